// Finding the Gradle root and its application modules.
#include "ProjectFixture.h"

#include "android/GradleProjectDiscovery.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace AndroidProjectInspector;

namespace {
const char *appScript = "plugins { id 'com.android.application' }\n";
const char *libraryScript = "plugins { id 'com.android.library' }\n";
} // namespace

TEST(ProjectDiscovery, FindsTheRootFromWhereTheUserPointed) {
    ProjectFixture project({
        {"settings.gradle", "include ':app'\n"},
        {"app/build.gradle", appScript},
        {"app/src/main/java/Main.kt", "class Main\n"},
        {"gradlew", "#!/bin/sh\n"},
    });
    for (const char *chosen : {"", "app", "app/src/main/java/Main.kt", "app/src/../src/main"}) {
        const std::optional<DiscoverResult> result = discover(project.path(qs(chosen)));
        ASSERT_TRUE(result) << chosen;
        EXPECT_EQ(result->root, QDir(project.root()).canonicalPath()) << chosen;
        EXPECT_EQ(result->modules, QStringList{qs("app")}) << chosen;
        EXPECT_TRUE(result->usesWrapper) << chosen;
    }
}

TEST(ProjectDiscovery, RootRules) {
    // A wrapper alone is no root; a child holding a settings script is.
    ProjectFixture crossPlatform({
        {"gradlew", ""},
        {"android/settings.gradle.kts", "include(\":app\")\n"},
        {"android/app/build.gradle.kts", appScript},
    });
    EXPECT_EQ(findGradleRoot(crossPlatform.root()), QDir(crossPlatform.path(qs("android"))).canonicalPath());

    // A wrapper with a build script beside it is a root without settings.
    ProjectFixture wrapperOnly({{"gradlew", ""}, {"build.gradle", ""}, {"app/build.gradle", appScript},
                                {"wear/build.gradle", appScript}, {"lib/build.gradle", libraryScript},
                                {"buildSrc/build.gradle", appScript}, {".hidden/build.gradle", appScript}});
    const std::optional<DiscoverResult> result = discover(wrapperOnly.root());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->modules, QStringList({qs("app"), qs("wear")}));

    // Every examined folder has its children looked at, so a pick beside the Android project of
    // a cross-platform checkout (its ios folder) finds it.
    ProjectFixture beside({{"a/b/c/d/e/f/ios/keep", ""}, {"a/b/c/d/e/f/android/settings.gradle", ""}});
    EXPECT_EQ(findGradleRoot(beside.path(qs("a/b/c/d/e/f/ios"))), beside.path(qs("a/b/c/d/e/f/android")));

    // Only eight folders are examined, the chosen one included.
    ProjectFixture deep({{"settings.gradle", ""}, {"a/b/c/d/e/f/g/h/keep", ""}});
    EXPECT_TRUE(findGradleRoot(deep.path(qs("a/b/c/d/e/f/g"))));
    EXPECT_FALSE(findGradleRoot(deep.path(qs("a/b/c/d/e/f/g/h"))));

    // Deep enough that the walk never leaves the test's own folder: a project script in the
    // shared temporary folder or above it would otherwise be a root.
    ProjectFixture nothing({{"a/b/c/d/e/f/g/h/readme.txt", ""}});
    EXPECT_FALSE(discover(nothing.path(qs("a/b/c/d/e/f/g/h/readme.txt"))));
}

TEST(ProjectDiscovery, ModulesComeFromTheSettingsScripts) {
    const struct {
        const char *settings;
        QStringList modules;
    } cases[] = {
        {"include ':app', ':wear'\n", {qs("app"), qs("wear")}},
        {"include(\":app\", \":wear\")\n", {qs("app"), qs("wear")}},
        // One project per line inside one include(…) call, as most Kotlin settings scripts list them.
        {"include(\n    \":app\",\n    \":core:data\",\n    \":wear\",\n    // \":legacy\",\n)\n", {qs("app"), qs("wear")}},
        // A Groovy list continued after trailing commas.
        {"include ':app',\n        ':wear'\n", {qs("app"), qs("wear")}},
        // Library modules are left out, also when applied by catalog alias or convention plugin.
        {"include ':app', ':lib', ':aliasLib', ':conventionLib', ':aliasApp'\n", {qs("app"), qs("aliasApp")}},
        // Every named project is a library: "app" stands in; child folders are not consulted.
        {"include ':lib'\n", {qs("app")}},
        {"includeBuild(\"build-logic\")\n", {qs("app"), qs("aliasApp"), qs("legacy"), qs("wear")}},
    };
    for (const auto &c : cases) {
        ProjectFixture project({
            {"app/build.gradle", appScript},
            {"wear/build.gradle.kts", "plugins {\n    id(\"com.android.application\")\n}\n"},
            {"legacy/build.gradle", appScript},
            {"core/data/build.gradle", libraryScript},
            {"core/data/src/main/AndroidManifest.xml", "<manifest/>"},
            {"lib/build.gradle", libraryScript},
            {"lib/src/main/AndroidManifest.xml", "<manifest/>"},
            {"aliasLib/build.gradle.kts", "plugins { alias(libs.plugins.android.library) }\n"},
            {"aliasLib/src/main/AndroidManifest.xml", "<manifest/>"},
            {"conventionLib/build.gradle.kts", "plugins { id(\"nowinandroid.android.library\") }\n"},
            {"conventionLib/src/main/AndroidManifest.xml", "<manifest/>"},
            {"aliasApp/build.gradle.kts", "plugins { alias(libs.plugins.android.application) }\n"},
        });
        project.write(qs("settings.gradle"), c.settings);
        const std::optional<DiscoverResult> result = discover(project.root());
        ASSERT_TRUE(result) << c.settings;
        EXPECT_EQ(result->modules, c.modules) << c.settings;
        EXPECT_FALSE(result->usesWrapper);
    }
}

TEST(ProjectDiscovery, ParsesIncludesAndApplicationModules) {
    EXPECT_EQ(parseIncludes(qs("include(\":core:ui\")")), QStringList({qs("core:ui"), qs("core"), qs("ui")}));
    EXPECT_EQ(parseIncludes(qs("includeBuild(\"../x\")")), QStringList());
    EXPECT_EQ(parseIncludes(qs("// include ':old'\ninclude ':app'")), QStringList({qs("old"), qs("app")}));

    ProjectFixture project({
        {"manifestOnly/build.gradle", "plugins { id 'kotlin-android' }\n"},
        {"manifestOnly/src/main/AndroidManifest.xml", "<manifest/>"},
        {"noScript/src/main/AndroidManifest.xml", "<manifest/>"},
        {"commented/build.gradle", "// apply plugin: 'com.android.application'\nplugins { id 'com.android.library' }\n"},
        {"nested/feature/login/build.gradle", appScript},
    });
    EXPECT_TRUE(isApplicationModule(project.path(qs("manifestOnly"))));
    EXPECT_FALSE(isApplicationModule(project.path(qs("noScript"))));
    EXPECT_FALSE(isApplicationModule(project.path(qs("commented"))));
    project.write(qs("settings.gradle"), "include ':nested:feature:login', ':../escape'\n");
    EXPECT_EQ(listModules(project.root()), QStringList{qs("nested:feature:login")});
}

TEST(ProjectDiscovery, UnreadableScriptsCountAsAbsent) {
    ProjectFixture project({
        {"app/build.gradle", appScript},
        {"wear/build.gradle", "plugins { id 'com.android.application' } \xff\xfe\n"},
    });
    project.write(qs("settings.gradle"), "include ':app'\ninclude ':wear'\n");
    EXPECT_EQ(listModules(project.root()), QStringList{qs("app")});
    project.write(qs("settings.gradle"), "include ':wear' // \xc3\x28\n");
    // The settings script itself is absent: the child folders are listed instead.
    EXPECT_EQ(listModules(project.root()), QStringList{qs("app")});
}
