// The text readers of Gradle scripts: block cutting, flavours and build types, the version forms,
// the variable table, application ids and app names, and the per-variant catalog.
#include "ProjectFixture.h"

#include "android/ApplicationIdReader.h"
#include "android/GradleBlockReader.h"
#include "android/GradleFlavors.h"
#include "android/GradleText.h"
#include "android/GradleVersionReader.h"
#include "android/ModuleVariables.h"
#include "android/VariantCatalog.h"

#include <QDebug>

#include <gtest/gtest.h>

using namespace AndroidProjectInspector;

namespace {

GradleVariables variables(std::initializer_list<std::pair<const char *, const char *>> entries) {
    GradleVariables table;
    for (const auto &[name, value] : entries)
        table.set(qs(name), qs(value));
    return table;
}

} // namespace

TEST(GradleBlockReader, StripsCommentsButNotStringsAndNormalisesLineEnds) {
    const struct {
        const char *input, *expected;
    } cases[] = {
        {"a // b\nc", "a \nc"},
        {"a /* b */ c", "a   c"},
        {"a /* b\n */ c", "a \n c"},
        {"x = \"a//b\"", "x = \"a//b\""},
        {"x = 'a/*b*/'", "x = 'a/*b*/'"},
        {"s = \"open\nnext // gone\"", "s = \"open\nnext "},
        {"t = \"\"\"a // kept\n\"\"\" // gone", "t = \"\"\"a // kept\n\"\"\" "},
        {"a\r\nb\rc", "a\nb\nc"},
        {"esc = \"q\\\" // kept\" // gone", "esc = \"q\\\" // kept\" "},
        {"open /* never closed", "open  "},
        {"open /* never\nclosed", "open \n"},
        {"last'", "last'"},
        {"a / b", "a / b"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(s(stripComments(qs(c.input))), c.expected) << c.input;
}

TEST(GradleBlockReader, FindsBlocksAndNamesTheirChildren) {
    const QString script = qs("buildTypes { release { minifyEnabled true } debug { } }");
    const std::optional<QString> body = findBlock(qs("buildTypes"), script);
    ASSERT_TRUE(body);
    EXPECT_EQ(s(*body), " release { minifyEnabled true } debug { } ");
    EXPECT_EQ(childBlockNames(*body), QStringList({qs("release"), qs("debug")}));
    EXPECT_FALSE(findBlock(qs("buildTypes"), qs("buildTypes { release {")));
    // A name in a string that comes first is taken, as the brace count starts there.
    EXPECT_EQ(findBlock(qs("buildTypes"), qs("println(\"buildTypes {\")\nbuildTypes { a { } }\n}")),
              qs("\")\nbuildTypes { a { } }\n"));

    const struct {
        const char *header;
        const char *name; // nullptr: no name
    } headers[] = {
        {"create(\"staging\")", "staging"}, {"getByName(\"release\")", "release"}, {"register('qa')", "qa"},
        {"named(\"x\")", "x"},             {"maybeCreate(\"beta\")", "beta"},      {"release", "release"},
        {"'free'", "free"},                {"all", "all"},                         {"withType(JavaCompile)", nullptr},
        {"val release by getting", "release"}, {"val free by creating", "free"},
        {"named(\"x\").configure", nullptr},
    };
    for (const auto &h : headers) {
        const std::optional<QString> name = blockName(qs(h.header));
        if (h.name)
            EXPECT_EQ(name, qs(h.name)) << h.header;
        else
            EXPECT_FALSE(name) << h.header;
    }
    EXPECT_EQ(childBlockNames(qs("a { } b { } a { }")), QStringList({qs("a"), qs("b")}));
    // A stray closing brace leaves the depth below zero: nothing after it is a child.
    EXPECT_EQ(childBlockNames(qs("} a { }")), QStringList());
}

TEST(GradleFlavors, BuildTypesHaveTheirDefaultsAndOrder) {
    const struct {
        const char *script;
        QStringList expected;
    } cases[] = {
        {"android { }", {qs("release"), qs("debug")}},
        {"buildTypes { staging { } debug { } benchmark { } }", {qs("release"), qs("debug"), qs("benchmark"), qs("staging")}},
        {"buildTypes {\n  getByName(\"release\") { }\n  register(\"qa\") { }\n  create(\"Zeta\") { }\n}",
         {qs("release"), qs("debug"), qs("Zeta"), qs("qa")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(moduleBuildTypes(qs(c.script)), c.expected) << c.script;
}

TEST(GradleFlavors, FlavoursFallIntoTheirDimensions) {
    const struct {
        const char *script;
        QStringList dimensions;
        QHash<QString, QStringList> byDimension;
        QStringList flavors;
    } cases[] = {
        // No productFlavors block: nothing, even with dimensions declared.
        {"android { flavorDimensions \"tier\" }", {}, {}, {}},
        // One declared dimension takes every flavour without a dimension line.
        {"flavorDimensions \"tier\"\nproductFlavors { free { } paid { } }",
         {qs("tier")}, {{qs("tier"), {qs("free"), qs("paid")}}}, {qs("free"), qs("paid")}},
        // Two declared: a flavour without one goes to the empty dimension, listed last.
        {"flavorDimensions \"tier\", \"store\"\nproductFlavors { free { dimension \"tier\" } play { dimension = \"store\" } "
         "other { } }",
         {qs("tier"), qs("store"), QString()},
         {{qs("tier"), {qs("free")}}, {qs("store"), {qs("play")}}, {QString(), {qs("other")}}},
         {qs("free"), qs("play"), qs("other")}},
        // Declared without flavours is dropped; undeclared is appended; the last dimension line wins.
        {"android {\n flavorDimensions += listOf(\n  \"unused\",\n  \"tier\")\n productFlavors {\n  "
         "create(\"free\") { dimension(\"tier\") }\n  create(\"arm\") { dimension 'a'\n dimension 'abi' }\n }\n}",
         {qs("tier"), qs("abi")}, {{qs("tier"), {qs("free")}}, {qs("abi"), {qs("arm")}}}, {qs("free"), qs("arm")}},
        // One-line block: the statement stops at the brace; a trailing comma continues it.
        {"android { flavorDimensions \"tier\" productFlavors { a { } } }", {qs("tier")}, {{qs("tier"), {qs("a")}}},
         {qs("a")}},
        {"flavorDimensions \"tier\",\n  \"store\"\nproductFlavors { a { dimension \"store\" } }", {qs("store")},
         {{qs("store"), {qs("a")}}}, {qs("a")}},
        // A dimension after a dot is some other object's; a commented-out flavour is no flavour.
        {"flavorDimensions \"x\", \"y\"\nproductFlavors {\n a { flavor.dimension = \"y\" }\n // b { }\n}",
         {QString()}, {{QString(), {qs("a")}}}, {qs("a")}},
    };
    for (const auto &c : cases) {
        const FlavorLayout layout = readFlavors(qs(c.script));
        EXPECT_EQ(layout.dimensions, c.dimensions) << c.script;
        EXPECT_EQ(layout.flavorsByDimension, c.byDimension) << c.script;
        EXPECT_EQ(layout.flavors, c.flavors) << c.script;
    }
}

TEST(GradleFlavors, ModuleNamesPutAppFirst) {
    QStringList names{qs("wear"), qs("app"), qs("mobile"), qs("Core"), qs("benchmark")};
    sortModuleNames(names);
    EXPECT_EQ(names, QStringList({qs("app"), qs("Core"), qs("benchmark"), qs("mobile"), qs("wear")}));
}

// The twelve tabled forms of each property, then the single forms.
TEST(GradleVersionReader, ReadsTheTwentyFourTabledForms) {
    const GradleVariables table = variables({{"appVersion", "2.0"}, {"code", "77"}, {"versionName", "self"}});
    const struct {
        const char *script, *expected;
    } names[] = {
        {"versionName \"1.4.2\"", "1.4.2"},
        {"versionName = \"1.4.2\"", "1.4.2"},
        {"versionName rootProject.ext.appVersion", "2.0"},
        {"versionName = rootProject.ext.appVersion", "2.0"},
        {"versionName rootProject.appVersion", "2.0"},
        {"versionName = rootProject.appVersion", "2.0"},
        {"versionName project.appVersion", "2.0"},
        {"versionName = project.appVersion", "2.0"},
        {"versionName appVersion", "2.0"},
        {"versionName = appVersion", "2.0"},
        {"versionName \"${rootProject.ext.appVersion}\"", "2.0"},
        {"versionName = \"$appVersion\"", "2.0"},
    };
    for (const auto &c : names)
        EXPECT_EQ(s(readVersionName(qs(c.script), table, {})), c.expected) << c.script;
    const struct {
        const char *script, *expected;
    } codes[] = {
        {"versionCode 42", "42"},
        {"versionCode = 42", "42"},
        {"versionCode rootProject.ext.code", "77"},
        {"versionCode = rootProject.ext.code", "77"},
        {"versionCode rootProject.code", "77"},
        {"versionCode = rootProject.code", "77"},
        {"versionCode project.code", "77"},
        {"versionCode = project.code", "77"},
        {"versionCode code", "77"},
        {"versionCode = code", "77"},
        {"versionCode Integer.parseInt(project.code)", "77"},
        {"versionCode = project.properties.code.toInt()", "77"},
    };
    for (const auto &c : codes)
        EXPECT_EQ(s(readVersionCode(qs(c.script), table, {})), c.expected) << c.script;
}

TEST(GradleVersionReader, ReadsTheSingleFormsAndSkipsWhatLeadsNowhere) {
    const GradleVariables table = variables({{"appVersion", "2.0"},
                                             {"code", "9"},
                                             {"app-version", "3.0"},
                                             {"prodVersionName", " 5.1 "},
                                             {"VERSION_FROM_PROPS", "6.0"}});
    const struct {
        const char *script, *name;
    } names[] = {
        // A template that is not the whole string matches no form.
        {"versionName \"${major}.${minor}\"", ""},
        // The bare form takes "libs" first and finds nothing; the catalog form finds the key.
        {"versionName = libs.versions.appVersion.get()", "2.0"},
        {"versionName = libs.versions.app-version.get()", "3.0"},
        // Calls of a one-parameter function that builds the variable name.
        {"def versionFor(String f) { return project.property(\"${f}VersionName\") }\nversionName versionFor(\"prod\")",
         "5.1"},
        {"fun versionFor(flavor: String) = project.property(\"${flavor}VersionName\") as String\n"
         "versionName = versionFor(\"prod\")",
         "5.1"},
        // Read through the gradle.properties accessors.
        {"versionName = project.property(\"VERSION_FROM_PROPS\") as String", "6.0"},
        {"versionName = providers.gradleProperty(\"VERSION_FROM_PROPS\").get()", "6.0"},
        // Case-insensitive last resort of the lookup.
        {"versionName APPVERSION", "2.0"},
        // The quoted start of a computed text is not the version.
        {"versionName \"1.0.\" + buildNumber", ""},
        {"versionName = appVersion + \"-beta\"", ""},
    };
    for (const auto &c : names) {
        const QString script = qs(c.script);
        EXPECT_EQ(s(readVersionName(script, table, collectFunctionTemplates(script))), c.name) << c.script;
    }
    const struct {
        const char *script, *code;
    } codes[] = {
        {"versionCode Integer.parseInt(\"12\")", "12"},
        {"versionCode = libs.versions.code.get().toInt()", "9"},
        // Unlike the name, no second try without "-".
        {"versionCode = libs.versions.co-de.get()", ""},
        {"versionCode = gitCommitCount()", ""},
        // A computed code is no variable's value, even when its first name is one.
        {"versionCode = code * 100 + hotfix", ""},
        {"versionCode code + 1", ""},
    };
    for (const auto &c : codes)
        EXPECT_EQ(s(readVersionCode(qs(c.script), table, {})), c.code) << c.script;

    // A quoted template starting beyond the 600-unit window is not recognised.
    const QString far = qs("def versionFor(String f) {") + QString(600, QLatin1Char(' ')) +
                        qs("return property(\"${f}VersionName\") }\nversionName versionFor(\"prod\")");
    EXPECT_TRUE(collectFunctionTemplates(far).isEmpty());
}

TEST(GradleVersionReader, LooksVariablesUpThroughQualifiersAndCase) {
    const GradleVariables table = variables({{"foo", "1"}, {"c", "3"}, {"version_NAME", "3.1"}});
    EXPECT_EQ(lookupVariable(qs("project.ext.foo"), table), qs("1"));
    EXPECT_EQ(lookupVariable(qs("rootProject.project.foo"), table), qs("1"));
    EXPECT_EQ(lookupVariable(qs("a.b.c"), table), qs("3"));
    EXPECT_EQ(lookupVariable(qs("FOO"), table), qs("1"));
    EXPECT_FALSE(lookupVariable(qs("bar"), table));
    EXPECT_EQ(firstNamedVariable(table, {qs("VERSION_NAME")}), qs("3.1"));
}

TEST(GradleVersionReader, ModuleVersionsComeFromTheModuleThenTheRootThenFallbacks) {
    const struct {
        std::initializer_list<std::pair<const char *, const char *>> files;
        const char *name, *code;
    } cases[] = {
        {{{"app/build.gradle", "android { defaultConfig { versionName \"1.4.2\"\n versionCode 42 } }"}}, "1.4.2", "42"},
        {{{"app/build.gradle.kts", "android { defaultConfig { versionName = \"1.4.2\"\n versionCode = 42 } }"}},
         "1.4.2", "42"},
        // Name from the root script, code from the module.
        {{{"app/build.gradle", "versionCode 7"}, {"build.gradle", "ext { versionName = \"2.0\" }"}}, "2.0", "7"},
        // Codes are written in plain decimal when they are whole numbers.
        {{{"app/build.gradle", "versionCode code"}, {"gradle.properties", "code=+0012\n"}}, "", "12"},
        {{{"app/build.gradle", "versionCode code"}, {"gradle.properties", "code=\" 12 \"\n"}}, "", "12"},
        {{{"app/build.gradle", "versionCode = code"}, {"gradle.properties", "code=12a"}}, "", "12a"},
        {{{"gradle.properties", "VERSION_NAME=3.1\nVERSION_CODE=-0\n"}}, "3.1", "0"},
        // A commented-out declaration configures nothing.
        {{{"app/build.gradle", "// versionName \"0.9\"\n/* versionCode 1 */\nversionName \"1.0\"\nversionCode 2"}},
         "1.0", "2"},
        // A value one flavour or build type declares is not the module's.
        {{{"app/build.gradle",
           "android {\n productFlavors { free { versionName \"1.0-free\"\n versionCode 100 } }\n"
           " defaultConfig { versionCode 5 }\n}"}},
         "", "5"},
        // Kotlin DSL reading gradle.properties and the catalog.
        {{{"app/build.gradle.kts",
           "android { defaultConfig {\n versionName = project.property(\"appVersionName\") as String\n"
           " versionCode = libs.versions.versionCode.get().toInt()\n} }"},
          {"gradle.properties", "appVersionName=4.2.0\n"},
          {"gradle/libs.versions.toml", "[versions]\nversionCode = \"420\"\n"}},
         "4.2.0", "420"},
    };
    for (const auto &c : cases) {
        ProjectFixture project(c.files);
        const ModuleVersions versions = readVersions(qs(":app"), project.root());
        EXPECT_EQ(s(versions.name), c.name) << c.files.begin()->second;
        EXPECT_EQ(s(versions.code), c.code) << c.files.begin()->second;
    }
}

// The table holds gradle.properties, where signing passwords are kept: it must not become
// printable by accident.
template <class T>
concept DebugPrintable = requires(QDebug debug, const T &value) { debug << value; };
static_assert(DebugPrintable<QString> && !DebugPrintable<GradleVariables>);

TEST(ModuleVariables, CollectsEverySourceInOrder) {
    ProjectFixture project({
        {"gradle.properties", "# comment\n// also\nVERSION_NAME=\"1.2\"\nquote=\"\nsplit=a=b\n  spaced = v  \nnoequals\n"},
        {"version.properties", "shared=from-version-properties\n"},
        {"app/build.gradle", "ext.kotlin_version = '1.9.0'\next.compileSdkVersion = 34\ncompileSdkVersion = 33\n"
                             "compileSdk = 34\nshared = 'module'\nextra[\"compose\"] = \"1.5.0\"\n"},
        {"build.gradle", "ext {\n  agp = '8.5.0'\n  nested { x = 1 }\n  shared = 'root'\n}\ndef groovyDef = '1'\n"},
        {"buildSrc/src/main/kotlin/Versions.kt", "object Versions {\n    const val core = \"1.12.0\"\n}\n"},
        {"gradle/libs.versions.toml",
         "[versions]\ncompose-bom = \"2024.02.00\"\nagp = \"8.6.0\" # pinned\n[libraries]\nnot-a-version = \"g:a:1\"\n"},
    });
    const GradleVariables table = moduleVariables(qs("app"), project.root());
    const struct {
        const char *name;
        const char *value; // nullptr: absent
    } expected[] = {
        {"VERSION_NAME", "1.2"},
        {"quote", "\""},
        {"split", "a=b"},
        {"spaced", "v"},
        {"kotlin_version", "1.9.0"},
        {"compileSdkVersion", "33"},
        {"compileSdk", nullptr},
        {"compose", "1.5.0"},
        {"groovyDef", "1"},
        {"shared", "root"},
        {"core", "1.12.0"},
        {"compose-bom", "2024.02.00"},
        {"composeBom", "2024.02.00"},
        {"agp", "8.6.0"}, // TOML ends the value at its quote: the comment is no part of it
        {"not-a-version", nullptr},
    };
    for (const auto &e : expected) {
        if (e.value)
            EXPECT_EQ(table.value(qs(e.name)), qs(e.value)) << e.name;
        else
            EXPECT_FALSE(table.value(qs(e.name))) << e.name;
    }
    EXPECT_TRUE(moduleVariables(qs("app"), ProjectFixture().root()).isEmpty());
}

TEST(ApplicationIdReader, ReadsIdsNamespacesAndNames) {
    const GradleVariables table = variables({{"appId", "test.sample.x"}, {"APP_ID", "test.sample.props"}});
    const struct {
        const char *script;
        const char *id; // nullptr: none
    } ids[] = {
        {"applicationId \"test.sample.app\"", "test.sample.app"},
        {"applicationId = \"test.sample.app\"", "test.sample.app"},
        {"applicationId = appId", "test.sample.x"},
        {"applicationId rootProject.ext.appId", "test.sample.x"},
        {"applicationId = unknownVariable", nullptr},
        {"applicationIdSuffix \".debug\"\napplicationId = appId", nullptr},
        {"applicationId = project.property(\"APP_ID\") as String", "test.sample.props"},
    };
    for (const auto &c : ids) {
        const std::optional<QString> id = readApplicationId(qs(c.script), table);
        if (c.id)
            EXPECT_EQ(id, qs(c.id)) << c.script;
        else
            EXPECT_FALSE(id) << c.script;
    }

    ProjectFixture project({
        {"lib/src/main/AndroidManifest.xml", "<manifest package=\"test.sample.old\"/>"},
        {"named/src/main/res/values/strings.xml",
         "<resources><string name=\"app_name\" translatable=\"false\"> My App </string></resources>"},
        {"named/src/main/AndroidManifest.xml", "<application android:label=\"Other\"/>"},
        {"empty/src/main/res/values/strings.xml", "<resources><string name=\"app_name\"></string></resources>"},
        {"empty/src/main/AndroidManifest.xml", "<application android:label=\"Literal\"/>"},
        {"literal/src/main/AndroidManifest.xml", "<application android:label=\"Literal\"/>"},
        {"reference/src/main/AndroidManifest.xml", "<application android:label=\"@string/app_name\"/>"},
        {"placeholder/src/main/AndroidManifest.xml", "<application android:label=\"${appLabel}\"/>"},
    });
    GradleProjectFiles files;
    EXPECT_EQ(moduleApplicationId(files, qs("namespace = \"test.sample.lib\""), project.path(qs("x")), table),
              qs("test.sample.lib"));
    EXPECT_EQ(moduleApplicationId(files, QString(), project.path(qs("lib")), table), qs("test.sample.old"));
    EXPECT_EQ(moduleApplicationId(files, QString(), project.path(qs("none")), table), QString());
    const struct {
        const char *module, *name;
    } names[] = {{"named", "My App"}, {"empty", ""}, {"literal", "Literal"}, {"reference", ""}, {"placeholder", ""}};
    for (const auto &c : names)
        EXPECT_EQ(s(readAppName(project.path(qs(c.module)))), c.name) << c.module;
}

TEST(VariantCatalog, DerivesEachVariantsVersionsIdAndName) {
    ProjectFixture project({
        {"app/src/main/AndroidManifest.xml", "<manifest><application android:icon=\"@mipmap/i\"\n"
                                             " android:label=\"${appLabel}\"></application></manifest>"},
        {"app/src/main/res/values/strings.xml", "<resources><string name=\"app_name\">Shop</string></resources>"},
    });
    const QString script = qs(R"(android {
    defaultConfig {
        applicationId "test.sample.app"
        versionName "1.0"
        versionCode 10
        manifestPlaceholders = [appLabel: "Shop"]
    }
    buildTypes {
        getByName("debug") {
            applicationIdSuffix ".debug"
            manifestPlaceholders = [
                appLabel: "Shop Dev",
                icon: "@mipmap/dev"
            ]
        }
        release { versionName "9.9" }
        create("branch") {
            applicationIdSuffix ".debug." + normalizedWorkingBranch
            resValue "string", "app_name", "Shop " + workingBranch
        }
    }
    productFlavors {
        free { versionName "1.0-free"; versionCode 0042 }
        pro { applicationIdSuffix "pro" }
        paid {
            applicationId "test.sample.paid"
            resValue "string", "app_name", "Shop Paid"
            addManifestPlaceholders(mapOf("appLabel" to "Shop Paid"))
        }
        plain { applicationIdSuffix "" }
    }
})");
    GradleProjectFiles files;
    const VariantCatalog catalog = readVariantCatalog(files, script, project.path(qs("app")), {});
    EXPECT_EQ(catalog.productFlavors.value(qs("free")).versionCode, qs("42"));
    EXPECT_EQ(catalog.buildTypes.value(qs("debug")).manifestPlaceholders.value(qs("icon")), qs("@mipmap/dev"));
    EXPECT_EQ(catalog.productFlavors.value(qs("plain")).applicationIdSuffix, QString());
    EXPECT_EQ(catalog.strings.value(qs("app_name")), qs("Shop"));

    EXPECT_EQ(variantVersions({qs("free")}, catalog), (VariantVersions{qs("1.0-free"), qs("42")}));
    EXPECT_EQ(variantVersions({qs("pro")}, catalog), (VariantVersions{qs("1.0"), qs("10")}));
    const struct {
        QStringList flavors;
        const char *buildType, *name, *id;
    } variants[] = {
        {{qs("pro")}, "debug", "Shop Dev", "test.sample.app.pro.debug"},
        {{qs("pro")}, "release", "Shop", "test.sample.app.pro"},
        {{qs("paid")}, "release", "Shop Paid", "test.sample.paid"},
        {{qs("paid")}, "debug", "Shop Dev", "test.sample.paid.debug"},
        {{qs("plain")}, "release", "Shop", "test.sample.app"},
        // Values computed from a quoted start are not taken for the whole.
        {{qs("plain")}, "branch", "Shop", "test.sample.app"},
    };
    for (const auto &v : variants) {
        const VariantIdentity identity = resolveAppName(v.flavors, qs(v.buildType), qs("Module"), qs("m.id"), catalog);
        EXPECT_EQ(s(identity.appName), v.name) << v.flavors.join(',').toStdString() << v.buildType;
        EXPECT_EQ(s(identity.applicationId), v.id) << v.flavors.join(',').toStdString() << v.buildType;
    }

    // A placeholder no block defines falls to the module's name, not to strings.xml.
    VariantCatalog undefined = catalog;
    undefined.applicationLabel = qs("${missing}");
    EXPECT_EQ(resolveAppName({}, qs("release"), qs("Module"), QString(), undefined).appName, qs("Module"));
    VariantCatalog reference = catalog;
    reference.applicationLabel = qs("@string/app_name");
    EXPECT_EQ(resolveAppName({qs("paid")}, qs("release"), qs("M"), QString(), reference).appName, qs("Shop Paid"));
    EXPECT_EQ(resolveAppName({qs("free")}, qs("release"), qs("M"), QString(), reference).appName, qs("Shop"));
    VariantCatalog unlabelled;
    unlabelled.productFlavors.insert(qs("free"), VariantConfig{{}, {{qs("app_name"), qs("Shop Free")}}, {}, {}, {}, {}});
    EXPECT_EQ(resolveAppName({qs("free")}, qs("debug"), qs("M"), qs("id"), unlabelled).appName, qs("Shop Free"));
    EXPECT_EQ(resolveAppName({}, qs("debug"), qs("M"), qs("id"), unlabelled),
              (VariantIdentity{qs("M"), qs("id")}));
}

TEST(VariantCatalog, NamesAndMatchesFlavourCombinations) {
    EXPECT_EQ(variantName({qs("free"), qs("staging"), qs("release")}), qs("freeStagingRelease"));
    EXPECT_EQ(variantName({qs("free")}), qs("free"));
    EXPECT_EQ(variantName({}), QString());
    const QHash<QString, QStringList> byDimension{{qs("tier"), {qs("free"), qs("freemium")}}, {qs("abi"), {qs("arm")}}};
    EXPECT_EQ(matchFlavorCombination(qs("freemiumArm"), {qs("tier"), qs("abi")}, byDimension),
              QStringList({qs("freemium"), qs("arm")}));
    EXPECT_FALSE(matchFlavorCombination(qs("freeX86"), {qs("tier"), qs("abi")}, byDimension));
    EXPECT_EQ(matchFlavorCombination(QString(), {}, {}), QStringList());
    EXPECT_FALSE(matchFlavorCombination(qs("x"), {}, {}));
    EXPECT_EQ(joinApplicationIdSuffixes({qs(".pro"), qs("pro"), QString(), std::nullopt}), qs(".pro.pro"));
}
