// One module read whole: the build form's record, the tool versions and the JDK hints, on
// projects written the ways real ones are (Groovy and Kotlin DSL, catalogs, gradle.properties).
#include "ProjectFixture.h"

#include "android/JVMHint.h"
#include "android/ModuleInspection.h"
#include "android/ToolVersions.h"

#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

using namespace AndroidProjectInspector;

namespace {

// A Kotlin DSL module in the shape of current Android Studio templates: plugins by catalog
// alias, SDK levels and versions from the catalog and gradle.properties, flavours by create().
ProjectFixture kotlinProject() {
    return ProjectFixture({
        {"settings.gradle.kts", "pluginManagement { repositories { google() } }\ninclude(\n    \":app\",\n    \":core\"\n)\n"},
        {"build.gradle.kts", "plugins {\n    alias(libs.plugins.android.application) apply false\n"
                             "    alias(libs.plugins.kotlin.android) apply false\n    alias(libs.plugins.ksp) apply false\n}\n"},
        {"gradle.properties", "org.gradle.jvmargs=-Xmx2048m\nappVersionName=2.3.1\nRELEASE_STORE_PASSWORD=hunter2\n"},
        {"gradle/libs.versions.toml",
         "[versions]\nagp = \"8.5.2\"\nkotlin = \"2.0.21\"\nksp = \"2.0.21-1.0.27\"\ncompileSdk = \"35\"\n"
         "min-sdk = \"24\"\nversionCode = \"2301\"\n\n[libraries]\nandroidx-core-ktx = { group = \"androidx.core\", name = "
         "\"core-ktx\", version = \"1.13.1\" }\n\n[plugins]\nandroid-application = { id = \"com.android.application\", "
         "version.ref = \"agp\" }\nkotlin-android = { id = \"org.jetbrains.kotlin.android\", version.ref = \"kotlin\" }\n"
         "ksp = { id = \"com.google.devtools.ksp\", version.ref = \"ksp\" }\nkotlin-compose = { id = "
         "\"org.jetbrains.kotlin.plugin.compose\", version.ref = \"kotlin\" }\n"},
        {"gradle/wrapper/gradle-wrapper.properties",
         "distributionUrl=https\\://services.gradle.org/distributions/gradle-8.10.2-bin.zip\r\n"},
        {"app/build.gradle.kts", R"(plugins {
    alias(libs.plugins.android.application)
    alias(libs.plugins.kotlin.android)
    alias(libs.plugins.kotlin.compose)
}

android {
    namespace = "test.sample.shop"
    compileSdk = libs.versions.compileSdk.get().toInt()
    ndkVersion = "27.0.12077973"

    defaultConfig {
        applicationId = "test.sample.shop"
        minSdk = libs.versions.min.sdk.get().toInt()
        targetSdk = 35
        versionCode = libs.versions.versionCode.get().toInt()
        versionName = project.property("appVersionName") as String
    }

    flavorDimensions += listOf("tier", "store")
    productFlavors {
        create("free") {
            dimension = "tier"
            applicationIdSuffix = ".free"
            versionNameSuffix = "-free"
        }
        create("paid") { dimension = "tier" }
        create("play") { dimension = "store" }
    }

    buildTypes {
        release {
            isMinifyEnabled = true
        }
        create("staging") {
            initWith(getByName("debug"))
        }
    }
    compileOptions {
        sourceCompatibility = JavaVersion.VERSION_17
        targetCompatibility = JavaVersion.VERSION_17
    }
    kotlinOptions {
        jvmTarget = "17"
    }
}

kotlin {
    jvmToolchain(17)
}
)"},
        {"app/src/main/AndroidManifest.xml", "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
                                             "  <application android:label=\"@string/app_name\"/>\n</manifest>\n"},
        {"app/src/main/res/values/strings.xml", "<resources>\n  <string name=\"app_name\">Shop</string>\n</resources>\n"},
    });
}

// A Groovy module in the older style: ext versions in the root script, buildscript classpath,
// flavours without create(), a gradle.properties JDK home.
ProjectFixture groovyProject() {
    return ProjectFixture({
        {"settings.gradle", "include ':app'\r\n"},
        {"build.gradle", "buildscript {\r\n    ext.kotlin_version = '1.9.24'\r\n    ext {\r\n        agp_version = '8.1.0'\r\n"
                         "        compileSdkVersion = 34\r\n        appVersionCode = 57\r\n    }\r\n    dependencies {\r\n"
                         "        classpath \"com.android.tools.build:gradle:$agp_version\"\r\n"
                         "        classpath \"org.jetbrains.kotlin:kotlin-gradle-plugin:$kotlin_version\"\r\n"
                         "        classpath 'com.google.gms:google-services:4.4.2'\r\n    }\r\n}\r\n"},
        {"app/build.gradle", "apply plugin: 'com.android.application'\r\napply plugin: 'kotlin-android'\r\n\r\n"
                             "android {\r\n    compileSdkVersion rootProject.ext.compileSdkVersion\r\n"
                             "    buildToolsVersion \"34.0.0\"\r\n    defaultConfig {\r\n"
                             "        applicationId \"test.sample.legacy\"\r\n        minSdkVersion 21\r\n"
                             "        targetSdkVersion 34\r\n        versionCode rootProject.ext.appVersionCode\r\n"
                             "        versionName \"5.7\"\r\n    }\r\n    flavorDimensions \"market\"\r\n"
                             "    productFlavors {\r\n        google { }\r\n        huawei {\r\n"
                             "            applicationId \"test.sample.legacy.huawei\"\r\n            minSdkVersion 23\r\n"
                             "        }\r\n    }\r\n    buildTypes {\r\n        debug { applicationIdSuffix '.debug' }\r\n"
                             "    }\r\n    kotlinOptions { jvmTarget = '1.8' }\r\n}\r\n"},
        {"app/src/main/res/values/strings.xml", "<resources><string name=\"app_name\">Legacy</string></resources>"},
        {"gradle/wrapper/gradle-wrapper.properties", "distributionUrl=https\\://x/gradle-7.6.4-all.zip\n"},
    });
}

} // namespace

TEST(ModuleInspection, ReadsAKotlinDslModuleWithCatalogAndProperties) {
    ProjectFixture project = kotlinProject();
    const ModuleInfo info = inspectModule(project.root(), qs(":app"));
    EXPECT_EQ(inspectModule(project.root(), qs("app")), info);
    EXPECT_EQ(info.productFlavors, QStringList({qs("free"), qs("paid"), qs("play")}));
    EXPECT_EQ(info.flavorDimensions, QStringList({qs("tier"), qs("store")}));
    EXPECT_EQ(info.flavorsByDimension.value(qs("store")), QStringList{qs("play")});
    EXPECT_EQ(info.buildTypes, QStringList({qs("release"), qs("debug"), qs("staging")}));
    EXPECT_EQ(s(info.versionName), "2.3.1");
    EXPECT_EQ(s(info.versionCode), "2301");
    EXPECT_EQ(s(info.applicationId), "test.sample.shop");
    EXPECT_EQ(s(info.appName), "Shop");
    EXPECT_EQ(info.variantCatalog.productFlavors.value(qs("free")).applicationIdSuffix, qs(".free"));
    EXPECT_EQ(resolveAppName({qs("free"), qs("play")}, qs("release"), info.appName, info.applicationId,
                             info.variantCatalog),
              (VariantIdentity{qs("Shop"), qs("test.sample.shop.free")}));
    EXPECT_EQ(info.jvmHint.requiredMajor, 17);
    EXPECT_EQ(s(info.jvmHint.source), "jvmToolchain");
    EXPECT_EQ(info.jvmHint.compileTarget, 17);
    EXPECT_EQ(s(info.jvmHint.summary()), "JDK 17 (jvmToolchain) · 컴파일 target 17 · Gradle 8.10.2 (JDK 8~23)");

    const ToolVersions tools = toolVersions(project.root(), qs("app"));
    EXPECT_EQ(s(tools.gradle), "8.10.2");
    EXPECT_EQ(s(tools.androidGradlePlugin), "8.5.2");
    EXPECT_EQ(s(tools.kotlin), "2.0.21");
    EXPECT_EQ(s(tools.ksp), "2.0.21-1.0.27");
    EXPECT_EQ(s(tools.composeCompiler), "2.0.21 (plugin)");
    EXPECT_EQ(s(tools.compileSdk), "35");
    EXPECT_EQ(s(tools.minSdk), "24");
    EXPECT_EQ(s(tools.targetSdk), "35");
    EXPECT_EQ(s(tools.ndk), "27.0.12077973");
    EXPECT_EQ(s(tools.javaTarget), "17");
    EXPECT_EQ(s(tools.kotlinJvmTarget), "17");
    EXPECT_EQ(s(tools.jvmToolchain), "17");
    EXPECT_TRUE(tools.entries.isEmpty());
}

TEST(ModuleInspection, ReadsAGroovyModuleWithRootExtVersionsAndCrLf) {
    ProjectFixture project = groovyProject();
    const ModuleInfo info = inspectModule(project.root(), qs("app"));
    EXPECT_EQ(info.productFlavors, QStringList({qs("google"), qs("huawei")}));
    EXPECT_EQ(info.flavorDimensions, QStringList{qs("market")});
    EXPECT_EQ(s(info.versionName), "5.7");
    EXPECT_EQ(s(info.versionCode), "57");
    EXPECT_EQ(s(info.applicationId), "test.sample.legacy");
    EXPECT_EQ(s(info.appName), "Legacy");
    EXPECT_EQ(info.variantCatalog.productFlavors.value(qs("huawei")).applicationId, qs("test.sample.legacy.huawei"));
    EXPECT_EQ(info.jvmHint.compileTarget, 8);
    EXPECT_EQ(s(info.jvmHint.summary()), "컴파일 target 8 · Gradle 7.6.4 (JDK 8~19)");

    const ToolVersions tools = toolVersions(project.root(), qs("app"));
    EXPECT_EQ(s(tools.androidGradlePlugin), "8.1.0");
    EXPECT_EQ(s(tools.kotlin), "1.9.24");
    EXPECT_EQ(s(tools.compileSdk), "34");
    EXPECT_EQ(s(tools.minSdk), "21"); // the huawei flavour's 23 is that flavour's
    EXPECT_EQ(s(tools.targetSdk), "34");
    EXPECT_EQ(s(tools.buildTools), "34.0.0");
    EXPECT_EQ(s(tools.kotlinJvmTarget), "1.8");
    ASSERT_EQ(tools.entries.size(), 1);
    EXPECT_EQ(tools.entries[0], (ToolVersions::Entry{qs("com.google.gms:google-services"), qs("4.4.2"),
                                                     qs("buildscript classpath")}));
}

TEST(ModuleInspection, ModulesWithoutScriptsAndNestedModules) {
    ProjectFixture project({
        {"feature/login/build.gradle", "android { defaultConfig { applicationId 'test.sample.login' }\n"
                                       "buildTypes { staging { } } }"},
        {"bare/src/main/AndroidManifest.xml", "<manifest package=\"test.sample.bare\"/>"},
    });
    const ModuleInfo login = inspectModule(project.root(), qs(":feature:login"));
    EXPECT_EQ(s(login.applicationId), "test.sample.login");
    EXPECT_EQ(login.buildTypes, QStringList({qs("release"), qs("debug"), qs("staging")}));
    const ModuleInfo bare = inspectModule(project.root(), qs("bare"));
    EXPECT_EQ(bare.buildTypes, QStringList({qs("release"), qs("debug")}));
    EXPECT_TRUE(bare.productFlavors.isEmpty());
    EXPECT_EQ(s(bare.applicationId), "test.sample.bare");
}

TEST(ToolVersions, ClassifiesPluginDeclarations) {
    const struct {
        const char *module, *root, *catalog;
        const char *agp, *kotlin, *compose;
    } cases[] = {
        // The first Android declaration has no version; a later one does.
        {"plugins { id(\"com.android.application\") }", "plugins { id(\"com.android.library\") version \"8.5.2\" apply false }",
         "", "8.5.2", "", ""},
        // A classpath version through a variable that does not exist stays as written.
        {"", "buildscript { dependencies { classpath \"com.android.tools.build:gradle:$agp_version\" } }", "",
         "$agp_version", "", ""},
        // Only the catalog knows the plugin version.
        {"plugins { id(\"com.android.application\") }", "", "[versions]\nagp = \"8.6.0\"\n", "8.6.0", "", ""},
        // The Compose compiler plugin alone: Kotlin comes with the plugin.
        {"plugins { id(\"org.jetbrains.kotlin.plugin.compose\") version \"2.0.21\" }", "", "", "", "2.0.21 (AGP 내장)",
         "2.0.21 (plugin)"},
        // An explicit compiler extension version wins over the plugin.
        {"plugins { id(\"org.jetbrains.kotlin.plugin.compose\") version \"2.0.21\" }\n"
         "composeOptions { kotlinCompilerExtensionVersion = \"1.5.14\" }",
         "", "", "", "", "1.5.14"},
        {"plugins { id 'org.jetbrains.kotlin.plugin.serialization' version '1.9.24' }", "", "", "", "1.9.24", ""},
    };
    for (const auto &c : cases) {
        ProjectFixture project({{"app/build.gradle.kts", c.module}, {"build.gradle.kts", c.root}});
        if (*c.catalog)
            project.write(qs("gradle/libs.versions.toml"), c.catalog);
        const ToolVersions tools = toolVersions(project.root(), qs("app"));
        EXPECT_EQ(s(tools.androidGradlePlugin), c.agp) << c.module << c.root;
        EXPECT_EQ(s(tools.kotlin), c.kotlin) << c.module << c.root;
        EXPECT_EQ(s(tools.composeCompiler), c.compose) << c.module << c.root;
    }
}

TEST(ToolVersions, SdkLevelsAndTargets) {
    const GradleVariables table = [] {
        GradleVariables t;
        t.set(qs("sdk"), qs("33"));
        t.set(qs("text"), qs("abc"));
        t.set(qs("compileSdk"), qs("34"));
        return t;
    }();
    const struct {
        const char *text, *expected;
    } cases[] = {
        {"compileSdkVersion 34", "34"},
        {"compileSdk = 35", "35"},
        {"compileSdk = rootProject.ext.sdk", "33"},
        {"compileSdk = text", ""},
        {"compileSdk = libs.versions.compileSdk.get().toInt()", "34"},
        {"compileSdk = libs.versions.unknown.get().toInt()", ""},
        {"compileSdk = (property(\"sdk\") as String).toInt()", "33"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(s(sdkLevel({qs("compileSdkVersion"), qs("compileSdk")}, qs(c.text), table)), c.expected) << c.text;

    for (const auto &[script, target] : std::initializer_list<std::pair<const char *, const char *>>{
             {"kotlinOptions { jvmTarget = JavaVersion.VERSION_17.toString() }", "17"},
             {"compilerOptions { jvmTarget.set(JvmTarget.JVM_1_8) }", "1.8"},
             {"kotlinOptions { jvmTarget = \"1.8\" }", "1.8"},
             {"// jvmTarget = \"11\"", ""},
         }) {
        ProjectFixture project({{"app/build.gradle", script}});
        EXPECT_EQ(s(toolVersions(project.root(), qs("app")).kotlinJvmTarget), target) << script;
    }
    // Build tools are read from the module only.
    ProjectFixture rootOnly({{"build.gradle", "buildToolsVersion \"34.0.0\""}, {"app/build.gradle", ""}});
    EXPECT_EQ(toolVersions(rootOnly.root(), qs("app")).buildTools, QString());
}

TEST(JVMHint, ReadsEachSourceInPriority) {
    const QString home = QDir::homePath();
    const struct {
        std::initializer_list<std::pair<const char *, const char *>> files;
        const char *module, *root;
        const char *summary;
    } cases[] = {
        {{}, "kotlin { jvmToolchain(17) }", "", "JDK 17 (jvmToolchain)"},
        {{}, "", "java { toolchain { languageVersion.set(JavaLanguageVersion.of(21)) } }", "JDK 21 (jvmToolchain)"},
        {{{".idea/gradle.xml", "<option name=\"gradleJvm\" value=\"x\"/><GradleProjectSettings gradleJvm=\"#GRADLE_LOCAL_JAVA_HOME\"/>"},
          {".java-version", "11\n"}},
         "", "", "JDK 11 (.java-version)"},
        {{{".idea/gradle.xml", "<GradleProjectSettings gradleJvm=\"jbr-17\"/>"}}, "", "", "jbr-17 (.idea/gradle.xml)"},
        {{{".idea/misc.xml", "<component project-jdk-name=\"corretto-21\" />"}}, "", "", "corretto-21 (.idea/misc.xml)"},
        {{{".java-version", "1.8"}}, "", "", "JDK 8 (.java-version)"},
        {{{".java-version", "temurin-21.0.2"}}, "", "", "JDK 21 (.java-version)"},
        {{{".java-version", "system"}, {".sdkmanrc", "# pinned\njava=17.0.9-tem\n"}}, "", "", "17.0.9-tem (.sdkmanrc)"},
        {{{".tool-versions", "nodejs 20\njava temurin-17.0.2+8\n"}}, "", "", "temurin-17.0.2+8 (.tool-versions)"},
        {{{".java-version", "\xff\xfe" "17"}}, "", "", ""},
        {{}, "jvmTarget = JvmTarget.JVM_1_8", "", "컴파일 target 8"},
        {{}, "sourceCompatibility = JavaVersion.VERSION_17", "", "컴파일 target 17"},
        {{}, "jvmTarget = \"11\"\nsourceCompatibility = JavaVersion.VERSION_17", "", "컴파일 target 11"},
        {{}, "", "jvmTarget = \"11\"", ""},
    };
    for (const auto &c : cases) {
        ProjectFixture project(c.files);
        const JVMHint hint = jvmHint(project.root(), qs(c.module), qs(c.root), {});
        EXPECT_EQ(s(hint.summary()), c.summary) << c.module << c.root << (c.files.size() ? c.files.begin()->first : "");
    }

    // org.gradle.java.home: used when the folder exists, with "~" expanded, and then no project
    // file is asked; ignored when it does not exist.
    ProjectFixture withHome({{".java-version", "11"}, {"jdk/bin/java", ""}});
    GradleVariables variables;
    variables.set(qs("org.gradle.java.home"), withHome.path(qs("jdk")));
    JVMHint hint = jvmHint(withHome.root(), QString(), QString(), variables);
    EXPECT_EQ(hint.javaHome, withHome.path(qs("jdk")));
    EXPECT_EQ(s(hint.source), "gradle.properties");
    EXPECT_FALSE(hint.requiredMajor);
    hint = jvmHint(withHome.root(), qs("jvmToolchain(17)"), QString(), variables);
    EXPECT_EQ(hint.requiredMajor, 17);
    EXPECT_EQ(s(hint.source), "jvmToolchain");
    EXPECT_EQ(s(hint.summary()), "org.gradle.java.home=" + s(withHome.path(qs("jdk"))));
    variables.set(qs("org.gradle.java.home"), qs("~/surely-not-a-jdk-folder-here"));
    hint = jvmHint(withHome.root(), QString(), QString(), variables);
    EXPECT_FALSE(hint.javaHome);
    EXPECT_EQ(s(hint.source), ".java-version");
    if (QFileInfo(home).isDir()) {
        variables.set(qs("org.gradle.java.home"), qs("~"));
        EXPECT_EQ(jvmHint(withHome.root(), QString(), QString(), variables).javaHome, home);
    }
}

TEST(JVMHint, GradleVersionsMapToJdkRanges) {
    const struct {
        const char *gradle;
        int low, high; // 0: no range
    } cases[] = {
        {"8.5", 8, 21},   {"8.10.2", 8, 23}, {"8.14.3", 8, 24}, {"8.4", 8, 20},  {"8.8", 8, 22},
        {"7.6.4", 8, 19}, {"7.4", 8, 17},    {"7.5", 8, 18},    {"6.9", 8, 15},  {"6.3", 8, 14},
        {"5.6", 8, 12},   {"9.0.0", 17, 24}, {"9.2", 17, 25},   {"8.5-rc-1", 8, 19}, {"abc", 0, 0},
    };
    for (const auto &c : cases) {
        const auto range = gradleJDKRange(qs(c.gradle));
        if (c.low == 0)
            EXPECT_FALSE(range) << c.gradle;
        else
            EXPECT_EQ(range, std::make_pair(c.low, c.high)) << c.gradle;
    }
    for (const auto &[text, major] : std::initializer_list<std::pair<const char *, int>>{
             {"1.8", 8}, {"17.0.2-tem", 17}, {"zulu64-21.0.1", 21}, {"11.0.2", 11}, {"1.4", 0}, {"", 0}, {"jdk-7", 0}}) {
        const std::optional<int> found = jdkMajor(qs(text));
        if (major)
            EXPECT_EQ(found, major) << text;
        else
            EXPECT_FALSE(found) << text;
    }
    JVMHint onlyGradle;
    onlyGradle.gradleVersion = qs("8.5");
    onlyGradle.gradleMinJDK = 8;
    onlyGradle.gradleMaxJDK = 21;
    EXPECT_EQ(s(onlyGradle.summary()), "Gradle 8.5 (JDK 8~21)");
    JVMHint full;
    full.javaHome = qs("/opt/jdk");
    full.requiredMajor = 17;
    full.compileTarget = 17;
    EXPECT_EQ(s(full.summary()), "org.gradle.java.home=/opt/jdk · 컴파일 target 17");
}

// Watches a project's folders for file opens while the readers run.
class OpenCounter {
public:
    explicit OpenCounter(const QStringList &folders) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        for (const QString &folder : folders) {
            const int wd = inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN);
            m_folders.insert(wd, folder);
        }
    }
    ~OpenCounter() { close(m_fd); }
    bool ok() const { return m_fd >= 0 && !m_folders.contains(-1); }
    // Opens of each file since the last call.
    QMap<QString, int> take() {
        QMap<QString, int> opens;
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t length = read(m_fd, buffer, sizeof buffer);
            if (length <= 0)
                break;
            for (ssize_t at = 0; at < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0 && !(event->mask & IN_ISDIR))
                    ++opens[m_folders.value(event->wd) + QLatin1Char('/') + QString::fromUtf8(event->name)];
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return opens;
    }

private:
    int m_fd;
    QHash<int, QString> m_folders;
};

TEST(ModuleInspection, ReadsEachProjectFileOncePerInspection) {
    ProjectFixture project = kotlinProject();
    OpenCounter counter({project.root(), project.path(qs("app")), project.path(qs("gradle")),
                         project.path(qs("gradle/wrapper"))});
    ASSERT_TRUE(counter.ok());
    counter.take();
    for (const auto &[label, run] : std::initializer_list<std::pair<const char *, std::function<void()>>>{
             {"inspectModule", [&] { inspectModule(project.root(), qs("app")); }},
             {"toolVersions", [&] { toolVersions(project.root(), qs("app")); }},
         }) {
        run();
        const QMap<QString, int> opens = counter.take();
        EXPECT_TRUE(opens.contains(project.path(qs("app/build.gradle.kts")))) << label;
        for (auto it = opens.cbegin(); it != opens.cend(); ++it)
            EXPECT_EQ(it.value(), 1) << label << ": " << s(it.key());
    }
}
