#include "android/JDKMatch.h"

#include "android/ProjectFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using AndroidProjectInspector::JVMHint;

namespace {

InstalledJVM jvm(const char *home, int major, const char *vendor = "OpenJDK") {
    return {qs(home), major, QString::number(major), qs(vendor)};
}

std::optional<QString> chosen(const JVMHint &hint, const QList<InstalledJVM> &jvms) {
    const auto match = JDKDiscovery::match(hint, jvms);
    return match ? std::optional<QString>(match->home) : std::nullopt;
}

} // namespace

TEST(JDKMatch, FollowsTheHintsRulesInOrder) {
    const QList<InstalledJVM> jvms = {
        jvm("/jdks/temurin-21", 21, "Eclipse Temurin"),
        jvm("/jdks/temurin-17", 17, "Eclipse Temurin"),
        jvm("/Applications/Android Studio.app/Contents/jbr/Contents/Home", 17, "Android Studio JBR"),
        jvm("/jdks/zulu-11", 11, "Azul Zulu"),
    };
    const auto hint = [](auto fill) {
        JVMHint h;
        fill(h);
        return h;
    };
    const struct {
        const char *what;
        JVMHint hint;
        std::optional<const char *> home;
    } cases[] = {
        {"Gradle Java home as written", hint([](JVMHint &h) { h.javaHome = qs("/jdks/zulu-11"); h.requiredMajor = 21; }), "/jdks/zulu-11"},
        {"version file names a folder", hint([](JVMHint &h) { h.requiredName = qs("Temurin-17"); h.requiredMajor = 21; }), "/jdks/temurin-17"},
        {"jbr version file falls back to Android Studio's runtime of that major",
         hint([](JVMHint &h) { h.requiredName = qs("jbr-17"); h.requiredMajor = 17; }),
         "/Applications/Android Studio.app/Contents/jbr/Contents/Home"},
        {"required major", hint([](JVMHint &h) { h.requiredMajor = 11; }), "/jdks/zulu-11"},
        {"compile target within the Gradle range", hint([](JVMHint &h) { h.compileTarget = 17; h.gradleMaxJDK = 19; }), "/jdks/temurin-17"},
        {"only a Gradle minimum: the preferred candidate", hint([](JVMHint &h) { h.gradleMinJDK = 17; }), "/jdks/temurin-21"},
        {"an unknown Gradle Java home and nothing else: every JDK a candidate",
         hint([](JVMHint &h) { h.javaHome = qs("/nowhere"); }), "/jdks/temurin-21"},
        {"a required major that is not installed falls to the range", hint([](JVMHint &h) { h.requiredMajor = 8; h.gradleMaxJDK = 11; }), "/jdks/zulu-11"},
        {"no JDK within the range", hint([](JVMHint &h) { h.compileTarget = 22; }), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(chosen(c.hint, jvms), c.home ? std::optional<QString>(qs(*c.home)) : std::nullopt) << c.what;
}

TEST(JDKMatch, ResolvesAGradleJavaHomeThatIsALink) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("real-17")));
    QFile::link(dir.filePath(QStringLiteral("real-17")), dir.filePath(QStringLiteral("current")));
    const QString real = QFileInfo(dir.filePath(QStringLiteral("real-17"))).canonicalFilePath();
    JVMHint hint;
    hint.javaHome = dir.filePath(QStringLiteral("current"));
    EXPECT_EQ(chosen(hint, {jvm("/jdks/21", 21), InstalledJVM{real, 17, qs("17"), qs("OpenJDK")}}), real);
}
