#include "platform/JavaProperties.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

QString utf8(const char *bytes) { return QString::fromUtf8(bytes); }

using Pairs = QList<std::pair<QString, QString>>;

Pairs pairsOf(const QString &text) {
    Pairs pairs;
    if (const auto entries = JavaProperties::read(text))
        for (const JavaProperties::Entry &entry : *entries)
            pairs.append({entry.key, entry.value});
    return pairs;
}

} // namespace

// Files as Gradle, the Android Gradle plugin, Android Studio and the SDK write them, read as
// java.util.Properties reads them.
TEST(JavaProperties, ReadsWhatJavaReads) {
    const struct {
        const char *name;
        const char *text;
        Pairs entries;
    } cases[] = {
        {"gradle-wrapper.properties",
         "#Mon Apr 29 10:12:00 CEST 2024\ndistributionBase=GRADLE_USER_HOME\ndistributionPath=wrapper/dists\n"
         "distributionUrl=https\\://services.gradle.org/distributions/gradle-8.7-bin.zip\n",
         {{utf8("distributionBase"), utf8("GRADLE_USER_HOME")},
          {utf8("distributionPath"), utf8("wrapper/dists")},
          {utf8("distributionUrl"), utf8("https://services.gradle.org/distributions/gradle-8.7-bin.zip")}}},
        {"local.properties from Android Studio on Windows",
         "## This file must *NOT* be checked into Version Control Systems,\r\n"
         "sdk.dir=C\\:\\\\Users\\\\dev\\\\AppData\\\\Local\\\\Android\\\\Sdk\r\n",
         {{utf8("sdk.dir"), utf8("C:\\Users\\dev\\AppData\\Local\\Android\\Sdk")}}},
        {"gradle.properties with a continued JVM line",
         "org.gradle.jvmargs=-Xmx2048m \\\n    -Dfile.encoding=UTF-8\nandroid.useAndroidX=true\n",
         {{utf8("org.gradle.jvmargs"), utf8("-Xmx2048m -Dfile.encoding=UTF-8")}, {utf8("android.useAndroidX"), utf8("true")}}},
        {"source.properties of an SDK package", "Pkg.Desc = Android NDK\nPkg.Revision = 21.4.7075529\n",
         {{utf8("Pkg.Desc"), utf8("Android NDK")}, {utf8("Pkg.Revision"), utf8("21.4.7075529")}}},
        {"separators: colon, blanks, and a blank before the equals sign",
         "a:1\nb 2\nc\t=\t3\nd = = 4\ne\n", {{utf8("a"), utf8("1")}, {utf8("b"), utf8("2")}, {utf8("c"), utf8("3")}, {utf8("d"), utf8("= 4")}, {utf8("e"), QString()}}},
        {"comments with # and !, blank lines, trailing blanks kept",
         "! a comment\n   # another\n\n\t\f\nkey=value  \n", {{utf8("key"), utf8("value  ")}}},
        {"escapes in keys and values",
         "my\\ key\\:x=tab\\there\\u00e9\\n\nunknown=\\q\\\\\n",
         {{utf8("my key:x"), utf8("tab\there\u00e9\n")}, {utf8("unknown"), utf8("q\\")}}},
        {"an even number of backslashes ends the line", "path=C\\:\\\\\nnext=1\n",
         {{utf8("path"), utf8("C:\\")}, {utf8("next"), utf8("1")}}},
        {"CR alone and CR LF end lines; a comment line never goes on", "a=1\rb=2\r\n# c \\\nd=4",
         {{utf8("a"), utf8("1")}, {utf8("b"), utf8("2")}, {utf8("d"), utf8("4")}}},
        {"a backslash at the end of the file", "a=1\\", {{utf8("a"), utf8("1")}}},
        {"a repeated key stays twice, in order", "v=1\nv=2\n", {{utf8("v"), utf8("1")}, {utf8("v"), utf8("2")}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pairsOf(utf8(c.text)), c.entries) << c.name;

    // Java refuses the whole file for a broken \u escape.
    EXPECT_FALSE(JavaProperties::read(utf8("a=1\nb=\\u12g4\n")));
    EXPECT_FALSE(JavaProperties::read(utf8("b=\\u12")));
}

// Where each entry is written, so that one value can be replaced and the file kept otherwise.
TEST(JavaProperties, SaysWhereEachValueIsWritten) {
    const QString text = utf8("  kotlin.version : \"1.9.24\"  \nlong=a\\\n  b\nescaped=\\u0031\nv=1\nv=2\n");
    const auto entries = JavaProperties::read(text);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 5);
    const JavaProperties::Entry &kotlin = entries->at(0);
    EXPECT_EQ(text.mid(kotlin.valueStart, kotlin.end - kotlin.valueStart), utf8("\"1.9.24\"  "));
    EXPECT_EQ(text.mid(kotlin.start, kotlin.end - kotlin.start), utf8("  kotlin.version : \"1.9.24\"  "));
    EXPECT_TRUE(kotlin.verbatim);
    EXPECT_EQ(kotlin.line, 1);
    EXPECT_FALSE(entries->at(1).verbatim) << "a value going on over lines";
    EXPECT_EQ(text.mid(entries->at(1).start, entries->at(1).end - entries->at(1).start), utf8("long=a\\\n  b"));
    EXPECT_FALSE(entries->at(2).verbatim) << "a value written with an escape";
    EXPECT_EQ(entries->at(2).line, 4);
    EXPECT_EQ(JavaProperties::last(*entries, utf8("v"))->value, utf8("2"));
    EXPECT_EQ(JavaProperties::last(*entries, utf8("missing")), nullptr);
}
