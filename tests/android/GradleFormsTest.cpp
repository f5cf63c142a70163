// The Gradle project readers on the forms real projects take, answering as Gradle would: app
// names wherever a module defines them, variables that belong to the module, values a script
// computes, NDK versions built from templates, the module's own targetSdk and catalogs in
// single quotes.
#include "ProjectFixture.h"

#include "android/ModuleInspection.h"
#include "android/ModuleVariables.h"
#include "android/ToolVersions.h"
#include "android/VersionCatalog.h"

#include <gtest/gtest.h>

using namespace AndroidProjectInspector;

namespace {

std::string str(const QString &text) { return text.toStdString(); }

QByteArray resources(const char *entries) { return QByteArray("<resources>\n") + entries + "</resources>\n"; }

// The application's label names a string; a service's literal label is its own.
const char *labelledManifest =
    "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
    "  <application android:label=\"@string/app_name\">\n"
    "    <service android:name=\".TileService\" android:label=\"Compose Toot\"/>\n"
    "  </application>\n</manifest>\n";

// A Kotlin DSL application module whose android block holds the given lines.
void writeAndroidModule(const ProjectFixture &project, const char *android) {
    project.write(qs("app/build.gradle.kts"),
                  QByteArray("plugins { id(\"com.android.application\") }\nandroid {\n    ") + android + "\n}\n");
}

QString variantAppName(const ModuleInfo &info, const QStringList &flavors, const char *buildType) {
    return resolveAppName(flavors, qs(buildType), info.appName, info.applicationId, info.variantCatalog).appName;
}

} // namespace

TEST(GradleForms, AppNamesComeFromWhereverTheModuleDefinesThem) {
    // A resource file with another name, and a name that is a reference to another string.
    {
        ProjectFixture project({
            {"settings.gradle", "include ':app'\n"},
            {"app/build.gradle", "apply plugin: 'com.android.application'\nandroid {\n    defaultConfig {\n"
                                 "        applicationId 'org.example.wiki'\n    }\n    flavorDimensions 'default'\n"
                                 "    productFlavors {\n        dev { applicationIdSuffix '.dev' }\n        prod { }\n    }\n}\n"},
            {"app/src/main/AndroidManifest.xml", labelledManifest},
        });
        project.write(qs("app/src/main/res/values/strings_no_translate.xml"),
                      resources("  <string name=\"app_name\" translatable=\"false\">@string/app_name_prod</string>\n"));
        project.write(qs("app/src/main/res/values/strings.xml"), resources("  <string name=\"app_name_prod\">Wiki</string>\n"));
        project.write(qs("app/src/main/res/values-de/strings.xml"),
                      resources("  <string name=\"app_name_prod\">Wiki DE</string>\n"));
        project.write(qs("app/src/dev/res/values/strings_no_translate.xml"),
                      resources("  <string name=\"app_name\">Wiki Dev</string>\n"));
        const ModuleInfo info = inspectModule(project.root(), qs("app"));
        EXPECT_EQ(str(info.appName), "Wiki");
        EXPECT_EQ(str(variantAppName(info, {qs("prod")}, "release")), "Wiki");
        EXPECT_EQ(str(variantAppName(info, {qs("dev")}, "debug")), "Wiki Dev") << "a flavour's own resources";
    }
    // resValue declarations with the script's variables, and a build type's own resources.
    {
        ProjectFixture project({
            {"settings.gradle.kts", "include(\":app\")\n"},
            {"app/build.gradle.kts", R"(plugins { id("com.android.application") }

// The app name
val APP_NAME = "Tusky"
val APP_ID = "com.example.tusky"

android {
    defaultConfig {
        applicationId = APP_ID
        resValue("string", "app_name", APP_NAME)
    }
    flavorDimensions += "color"
    productFlavors {
        create("blue")
        create("green") {
            resValue("string", "app_name", "$APP_NAME Test")
            applicationIdSuffix = ".test"
        }
        create("red") {
            resValue("string", "app_name", "Tusky " + branchName())
        }
    }
}
)"},
            {"app/src/main/AndroidManifest.xml", labelledManifest},
        });
        project.write(qs("app/src/debug/res/values/strings.xml"), resources("  <string name=\"app_name\">Tusky Debug</string>\n"));
        const ModuleInfo info = inspectModule(project.root(), qs("app"));
        EXPECT_EQ(info.productFlavors, QStringList({qs("blue"), qs("green"), qs("red")})) << "blue needs no block";
        EXPECT_EQ(str(info.appName), "Tusky") << "defaultConfig's resValue, not a service's label";
        EXPECT_EQ(str(variantAppName(info, {qs("blue")}, "release")), "Tusky");
        EXPECT_EQ(resolveAppName({qs("green")}, qs("release"), info.appName, info.applicationId, info.variantCatalog),
                  (VariantIdentity{qs("Tusky Test"), qs("com.example.tusky.test")}));
        EXPECT_EQ(str(variantAppName(info, {qs("green")}, "debug")), "Tusky Debug") << "source sets go over resValues";
        EXPECT_EQ(str(variantAppName(info, {qs("red")}, "release")), "") << "computed: unknown, not defaultConfig's";
    }
    // Defined only in a translation, or only in another source set.
    {
        ProjectFixture project({
            {"settings.gradle", "include ':app'\n"},
            {"app/build.gradle", "apply plugin: 'com.android.application'\nandroid { defaultConfig { applicationId 'a.b' } }\n"},
        });
        project.write(qs("app/src/main/res/values-en/strings.xml"), resources("  <string name=\"app_name\">Only English</string>\n"));
        EXPECT_EQ(str(inspectModule(project.root(), qs("app")).appName), "Only English");
        project.write(qs("app/src/main/res/values-en/strings.xml"), resources(""));
        project.write(qs("app/src/release/res/values/strings.xml"), resources("  <string name=\"app_name\">Release</string>\n"));
        EXPECT_EQ(str(inspectModule(project.root(), qs("app")).appName), "Release");
    }
}

TEST(GradleForms, ModuleVariablesStandOutsideEveryBlock) {
    ProjectFixture project({
        {"settings.gradle", "include ':app'\n"},
        {"build.gradle", "buildscript {\n    def localCode = 7\n    ext.kotlin_version = '1.9.24'\n}\n"},
        {"app/build.gradle", R"(apply plugin: 'com.android.application'
def releaseName = "3.0"
def offset = 1000 + 2
android {
    defaultConfig {
        versionCode computeVersionCode()
        versionName releaseName
    }
    productFlavors {
        free {
            versionCode = 1
        }
    }
    buildTypes {
        debug { def debugLevel = 4 }
    }
}
)"},
        {"gradle.properties", "org.gradle.jvmargs=-Xmx2g\n"},
    });
    const GradleVariables variables = moduleVariables(qs("app"), project.root());
    EXPECT_EQ(variables.value(qs("releaseName")), qs("3.0"));
    EXPECT_EQ(variables.value(qs("kotlin_version")), qs("1.9.24"));
    for (const char *name : {"versionCode", "debugLevel", "localCode", "offset"})
        EXPECT_FALSE(variables.value(qs(name))) << name;
    const ModuleInfo info = inspectModule(project.root(), qs("app"));
    EXPECT_EQ(str(info.versionCode), "") << "computed, not the flavour's 1";
    EXPECT_EQ(str(info.versionName), "3.0");
}

TEST(GradleForms, VariantBlocksInsideDefaultConfigAreTheVariants) {
    ProjectFixture project({
        {"settings.gradle", "include ':app'\n"},
        {"app/build.gradle", R"(apply plugin: 'com.android.application'
android {
    defaultConfig {
        applicationId "org.example.app"
        versionName "1.0"
        versionCode 10
        productFlavors {
            beta {
                versionName "2.0-beta"
                versionCode 20
                applicationIdSuffix ".beta"
            }
        }
        buildTypes {
            debug { applicationIdSuffix ".debug" }
        }
    }
}
)"},
    });
    const ModuleInfo info = inspectModule(project.root(), qs("app"));
    EXPECT_EQ(info.variantCatalog.defaultConfig.versionName, qs("1.0"));
    EXPECT_EQ(info.variantCatalog.defaultConfig.versionCode, qs("10"));
    EXPECT_FALSE(info.variantCatalog.defaultConfig.applicationIdSuffix);
    EXPECT_EQ(str(info.versionName), "1.0");
    EXPECT_EQ(variantVersions({qs("beta")}, info.variantCatalog), (VariantVersions{qs("2.0-beta"), qs("20")}));
    EXPECT_EQ(str(resolveAppName({}, qs("release"), info.appName, info.applicationId, info.variantCatalog).applicationId),
              "org.example.app");
    EXPECT_EQ(str(resolveAppName({qs("beta")}, qs("debug"), info.appName, info.applicationId, info.variantCatalog)
                    .applicationId),
              "org.example.app.beta.debug");
}

TEST(GradleForms, ComputedVersionsAreUnknown) {
    const struct {
        const char *name;
        const char *defaultConfig;
        const char *versionName, *versionCode;
    } cases[] = {
        {"a sum split over lines", "versionCode =\n            1 + gitCommitCount()\n        versionName = \"2.1\"", "2.1", ""},
        {"arithmetic on the line", "versionCode 100 * major + minor\n        versionName \"2.1\"", "2.1", ""},
        {"a function of the script", "versionCode buildVersionCode()\n        versionName buildVersionName()", "", ""},
        {"a literal that starts a computed text", "versionCode 3\n        versionName \"2.1.\" + buildNumber", "", "3"},
        {"a template of two values", "versionCode 3\n        versionName \"${major}.${minor}\"", "", "3"},
        {"plain literals", "versionCode 42\n        versionName \"2.1\"", "2.1", "42"},
        {"literals in a one-line block", "versionCode 42; versionName \"2.1\" }\n    dummy {", "2.1", "42"},
    };
    for (const auto &c : cases) {
        // A likely variable name elsewhere must not stand in for the computed value.
        ProjectFixture project({
            {"settings.gradle", "include ':app'\n"},
            {"gradle.properties", "VERSION_CODE=5\nVERSION_NAME=0.5\n"},
            {"build.gradle", "ext { versionCode = 6 }\n"},
        });
        project.write(qs("app/build.gradle"), QByteArray("apply plugin: 'com.android.application'\nandroid {\n    defaultConfig {\n        ") +
                                                   c.defaultConfig + "\n    }\n    productFlavors {\n        free { }\n    }\n}\n");
        const ModuleInfo info = inspectModule(project.root(), qs("app"));
        EXPECT_EQ(str(info.versionName), c.versionName) << c.name;
        EXPECT_EQ(str(info.versionCode), c.versionCode) << c.name;
        // The variant's own version says the same: unknown, not another block's value.
        const VariantVersions variant = variantVersions({qs("free")}, info.variantCatalog);
        EXPECT_EQ(str(variant.name.value_or(info.versionName)), c.versionName) << c.name;
        EXPECT_EQ(str(variant.code.value_or(info.versionCode)), c.versionCode) << c.name;
    }
}

TEST(GradleForms, NdkVersionsBuiltFromTemplatesAreUnknown) {
    const struct {
        const char *line;
        const char *ndk;
    } cases[] = {
        {"ndkVersion = \"27.0.12077973\"", "27.0.12077973"},
        {"ndkVersion '26.1.10909125'", "26.1.10909125"},
        {"ndkVersion \"${rootProject.ext.ndkVersion}\"", ""},
        {"ndkVersion = \"${libs.versions.ndk.get()}\"", ""},
        {"ndkVersion = \"27.0.${property(\"ndkBuild\")}\"", ""},
        {"ndkVersion = \"r\" + \"27\"", ""},
        {"ndkVersion = libs.versions.ndk.get()", "27.2.12479018"},
    };
    for (const auto &c : cases) {
        ProjectFixture project({
            {"settings.gradle", "include ':app'\n"},
            {"gradle/libs.versions.toml", "[versions]\nndk = \"27.2.12479018\"\n"},
        });
        writeAndroidModule(project, c.line);
        EXPECT_EQ(str(toolVersions(project.root(), qs("app")).ndk), c.ndk) << c.line;
    }
}

TEST(GradleForms, TargetSdkIsOnlyTheModulesOwn) {
    const struct {
        const char *android;
        const char *targetSdk;
    } cases[] = {
        {"lint {\n        targetSdk = 33\n    }\n    defaultConfig {\n        targetSdk = 35\n    }", "35"},
        {"testOptions {\n        targetSdk = 34\n    }\n    defaultConfig { targetSdk 35 }", "35"},
        {"lint.targetSdk = 33\n    testOptions.targetSdk = 34\n    defaultConfig.targetSdk = 35", "35"},
        {"lint {\n        targetSdk = 33\n    }", ""},
    };
    for (const auto &c : cases) {
        ProjectFixture project({{"settings.gradle", "include ':app'\n"}});
        writeAndroidModule(project, c.android);
        EXPECT_EQ(str(toolVersions(project.root(), qs("app")).targetSdk), c.targetSdk) << c.android;
    }
}

TEST(GradleForms, CatalogsAcceptSingleQuotedStrings) {
    const AndroidDependencyInspector::VersionCatalog catalog = AndroidDependencyInspector::parseVersionCatalog(
        qs("[versions]\nksp = '2.0.21-1.0.27'\n'gms' = '4.4.2'\n\n[libraries]\n"
           "room = { module = 'androidx.room:room-runtime', version.ref = 'room' }\n"
           "core = { group = 'androidx.core', name = 'core-ktx', version = '1.13.1' }\n\n[plugins]\n"
           "ksp = { id = 'com.google.devtools.ksp', version.ref = 'ksp' }\n"
           "google-services = { id = 'com.google.gms.google-services', version.ref = 'gms' }\n"
           "crashlytics = { id = \"com.google.firebase.crashlytics\", version = '3.0.2' }\n"),
        qs("libs.versions.toml"));
    EXPECT_EQ(catalog.versions.value(qs("gms")), qs("4.4.2"));
    EXPECT_EQ(catalog.plugins.value(qs("ksp")).id, qs("com.google.devtools.ksp"));
    EXPECT_EQ(catalog.plugins.value(qs("ksp")).version, qs("2.0.21-1.0.27"));
    EXPECT_EQ(catalog.plugins.value(qs("google-services")).version, qs("4.4.2"));
    EXPECT_EQ(catalog.pluginVersionRefs.value(qs("google-services")), qs("gms"));
    EXPECT_EQ(catalog.plugins.value(qs("crashlytics")).version, qs("3.0.2"));
    EXPECT_EQ(catalog.libraries.value(qs("core")).module, qs("androidx.core:core-ktx"));
    EXPECT_EQ(catalog.libraries.value(qs("room")).version, qs("ref: room"));

    ProjectFixture project({
        {"settings.gradle.kts", "include(\":app\")\n"},
        {"gradle/libs.versions.toml", "[versions]\nksp = '2.0.21-1.0.27'\ngms = '4.4.2'\n[plugins]\n"
                                      "ksp = { id = 'com.google.devtools.ksp', version.ref = 'ksp' }\n"
                                      "google-services = { id = 'com.google.gms.google-services', version.ref = 'gms' }\n"},
        {"app/build.gradle.kts", "plugins {\n    id(\"com.android.application\")\n    alias(libs.plugins.ksp)\n"
                                 "    alias(libs.plugins.google.services)\n}\n"},
    });
    const ToolVersions versions = toolVersions(project.root(), qs("app"));
    EXPECT_EQ(str(versions.ksp), "2.0.21-1.0.27");
    const auto services = std::find_if(versions.entries.begin(), versions.entries.end(), [](const ToolVersions::Entry &e) {
        return e.name == QLatin1String("com.google.gms.google-services");
    });
    ASSERT_NE(services, versions.entries.end());
    EXPECT_EQ(str(services->version), "4.4.2");
}
