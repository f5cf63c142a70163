// The Android project readers on a generated 100-module Gradle project (Groovy and Kotlin DSL
// modules, a version catalog, gradle.properties, buildSrc): discovery plus, for every module,
// module inspection, tool versions and the dependency scan, next to `cat` of the same files and
// `grep -E` of the readers' main patterns over them, in the same run. Then the native-library
// page-size scan of 300 aars in a fake Gradle cache next to `unzip -l` of the same archives.
// Target: the whole project read in well under a second, within a small factor of grep.
//
// Needs gcc, grep, cat, zip and unzip. The trees are generated once into
// $TMPDIR/dovenrik-bench-gradle and reused by later runs.
#include "android/AndroidNativeScan.h"
#include "android/GradleProjectDiscovery.h"
#include "android/ModuleDependencyScan.h"
#include "android/ModuleInspection.h"
#include "android/ToolVersions.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cstdio>

namespace {

using BenchSupport::reportMemory;
using BenchSupport::run;
using BenchSupport::write;

constexpr int moduleCount = 100;
constexpr int archiveCount = 300;

QString benchFolder() { return QDir::temp().filePath(QStringLiteral("dovenrik-bench-gradle")); }

QString moduleName(int i) { return i == 0 ? QStringLiteral("app") : QStringLiteral("m%1").arg(i, 2, 10, QLatin1Char('0')); }

QByteArray kotlinModule(int i, bool application) {
    QByteArray s = application ? "plugins {\n    alias(libs.plugins.android.application)\n" : "plugins {\n    alias(libs.plugins.android.library)\n";
    s += "    alias(libs.plugins.kotlin.android)\n    alias(libs.plugins.ksp)\n}\n\nandroid {\n";
    s += QStringLiteral("    namespace = \"com.bench.module%1\"\n").arg(i).toUtf8();
    s += "    compileSdk = libs.versions.compileSdk.get().toInt()\n    ndkVersion = \"27.1.12297006\"\n\n"
         "    defaultConfig {\n";
    if (application)
        s += QStringLiteral("        applicationId = \"com.bench.app%1\"\n").arg(i).toUtf8();
    s += "        minSdk = libs.versions.minSdk.get().toInt()\n        targetSdk = 35\n"
         "        versionCode = libs.versions.versionCode.get().toInt()\n"
         "        versionName = project.property(\"appVersionName\") as String\n"
         "        testInstrumentationRunner = \"androidx.test.runner.AndroidJUnitRunner\"\n    }\n\n"
         "    flavorDimensions += listOf(\"tier\", \"store\")\n    productFlavors {\n"
         "        create(\"free\") {\n            dimension = \"tier\"\n            applicationIdSuffix = \".free\"\n        }\n"
         "        create(\"paid\") { dimension = \"tier\" }\n        create(\"play\") { dimension = \"store\" }\n    }\n\n"
         "    buildTypes {\n        release {\n            isMinifyEnabled = true\n"
         "            proguardFiles(getDefaultProguardFile(\"proguard-android-optimize.txt\"), \"proguard-rules.pro\")\n"
         "        }\n        create(\"staging\") { initWith(getByName(\"debug\")) }\n    }\n"
         "    compileOptions {\n        sourceCompatibility = JavaVersion.VERSION_17\n"
         "        targetCompatibility = JavaVersion.VERSION_17\n    }\n    kotlinOptions { jvmTarget = \"17\" }\n}\n\n"
         "dependencies {\n";
    for (int d = 0; d < 8; ++d)
        s += QStringLiteral("    implementation(libs.androidx.lib%1)\n").arg(d).toUtf8();
    for (int d = 0; d < 8; ++d)
        s += QStringLiteral("    implementation(\"com.bench.vendor:artifact%1:1.%1.0\")\n").arg(d).toUtf8();
    s += "    implementation(\"org.jetbrains.kotlin:kotlin-stdlib:$kotlinVersion\")\n";
    s += QStringLiteral("    implementation(project(\":%1\"))\n").arg(moduleName((i + 1) % moduleCount)).toUtf8();
    s += "    ksp(libs.room.compiler)\n    testImplementation(\"junit:junit:4.13.2\")\n}\n";
    return s;
}

QByteArray groovyModule(int i, bool application) {
    QByteArray s = application ? "apply plugin: 'com.android.application'\n" : "apply plugin: 'com.android.library'\n";
    s += "apply plugin: 'kotlin-android'\n\nandroid {\n    compileSdkVersion rootProject.ext.compileSdkVersion\n"
         "    buildToolsVersion \"34.0.0\"\n    defaultConfig {\n";
    if (application)
        s += QStringLiteral("        applicationId \"com.bench.groovy%1\"\n").arg(i).toUtf8();
    s += "        minSdkVersion 21\n        targetSdkVersion 34\n        versionCode rootProject.ext.appVersionCode\n"
         "        versionName \"5.7\"\n    }\n    flavorDimensions \"market\"\n    productFlavors {\n        google { }\n"
         "        huawei {\n            applicationId \"com.bench.huawei\"\n            minSdkVersion 23\n        }\n    }\n"
         "    buildTypes {\n        debug { applicationIdSuffix '.debug' }\n        release { minifyEnabled true }\n    }\n"
         "    kotlinOptions { jvmTarget = '1.8' }\n}\n\ndependencies {\n";
    for (int d = 0; d < 16; ++d)
        s += QStringLiteral("    implementation \"com.bench.vendor:artifact%1:$vendor_version\"\n").arg(d).toUtf8();
    s += "    implementation fileTree(dir: 'libs', include: ['*.jar'])\n    implementation files('libs/vendor-2.1.aar')\n";
    s += QStringLiteral("    implementation project(':%1')\n}\n").arg(moduleName((i + 1) % moduleCount)).toUtf8();
    return s;
}

// Generates the project once; returns its root, or an empty text.
QString generatedProject() {
    const QString root = benchFolder() + QStringLiteral("/project");
    if (QFile::exists(root + QStringLiteral("/settings.gradle.kts")))
        return root;
    std::fprintf(stderr, "generating %s …\n", qPrintable(root));
    QDir(root).removeRecursively();
    QByteArray settings = "pluginManagement { repositories { google(); mavenCentral() } }\ninclude(\n";
    for (int i = 0; i < moduleCount; ++i)
        settings += QStringLiteral("    \":%1\",\n").arg(moduleName(i)).toUtf8();
    write(root + "/settings.gradle.kts", settings + ")\n");
    write(root + "/build.gradle.kts", "plugins {\n    alias(libs.plugins.android.application) apply false\n"
                                      "    alias(libs.plugins.android.library) apply false\n"
                                      "    alias(libs.plugins.kotlin.android) apply false\n}\n"
                                      "extra[\"compileSdkVersion\"] = \"34\"\nextra[\"appVersionCode\"] = \"57\"\n"
                                      "val vendor_version = \"3.2.1\"\n");
    QByteArray properties = "org.gradle.jvmargs=-Xmx4g\nandroid.useAndroidX=true\nappVersionName=2.3.1\nkotlinVersion=2.0.21\n";
    for (int p = 0; p < 20; ++p)
        properties += QStringLiteral("bench.setting%1=value%1\n").arg(p).toUtf8();
    write(root + "/gradle.properties", properties);
    QByteArray catalog = "[versions]\nagp = \"8.5.2\"\nkotlin = \"2.0.21\"\nksp = \"2.0.21-1.0.27\"\ncompileSdk = \"35\"\n"
                         "minSdk = \"24\"\nversionCode = \"2301\"\nroom = \"2.6.1\"\n\n[libraries]\n";
    for (int d = 0; d < 40; ++d)
        catalog += QStringLiteral("androidx-lib%1 = { module = \"androidx.bench:lib%1\", version = \"1.%1.0\" }\n").arg(d).toUtf8();
    catalog += "room-compiler = { module = \"androidx.room:room-compiler\", version.ref = \"room\" }\n\n[plugins]\n"
               "android-application = { id = \"com.android.application\", version.ref = \"agp\" }\n"
               "android-library = { id = \"com.android.library\", version.ref = \"agp\" }\n"
               "kotlin-android = { id = \"org.jetbrains.kotlin.android\", version.ref = \"kotlin\" }\n"
               "ksp = { id = \"com.google.devtools.ksp\", version.ref = \"ksp\" }\n";
    write(root + "/gradle/libs.versions.toml", catalog);
    write(root + "/gradle/wrapper/gradle-wrapper.properties",
          "distributionUrl=https\\://services.gradle.org/distributions/gradle-8.10.2-bin.zip\n");
    write(root + "/buildSrc/src/main/kotlin/Versions.kt", "object Versions {\n    const val vendor = \"3.2.1\"\n}\n");
    write(root + "/gradlew", "#!/bin/sh\n");
    for (int i = 0; i < moduleCount; ++i) {
        const QString folder = root + QLatin1Char('/') + moduleName(i);
        const bool application = i % 10 == 0;
        if (i % 2 == 0)
            write(folder + "/build.gradle.kts", kotlinModule(i, application));
        else
            write(folder + "/build.gradle", groovyModule(i, application));
        write(folder + "/src/main/AndroidManifest.xml",
              "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
              "  <application android:label=\"@string/app_name\"/>\n</manifest>\n");
        write(folder + "/src/main/res/values/strings.xml",
              QStringLiteral("<resources>\n  <string name=\"app_name\">Bench %1</string>\n</resources>\n").arg(i).toUtf8());
    }
    return root;
}

const QString &project() {
    static const QString root = generatedProject();
    return root;
}

// The build scripts and project files the readers look at, for the reference tools.
QStringList projectFiles() {
    QStringList files;
    for (QDirIterator it(project(), {QStringLiteral("*.gradle"), QStringLiteral("*.kts"), QStringLiteral("*.properties"),
                                     QStringLiteral("*.toml"), QStringLiteral("*.kt"), QStringLiteral("*.xml")},
                         QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        files << it.next();
    return files;
}

// Stored and deflated aars with real native libraries, in a fake Gradle module cache; a flat
// folder of links to the same archives lets one `unzip -l` list them all.
struct NativeCache {
    QString cache;
    QString flat;
    QStringList keys;
};

NativeCache generatedCache() {
    NativeCache native{benchFolder() + QStringLiteral("/cache/caches/modules-2/files-2.1"),
                       benchFolder() + QStringLiteral("/flat"), {}};
    for (int i = 0; i < archiveCount; ++i)
        native.keys << QStringLiteral("com.bench.native:lib%1:1.0").arg(i);
    if (QFile::exists(native.flat + QStringLiteral("/lib%1.aar").arg(archiveCount - 1)))
        return native;
    std::fprintf(stderr, "generating %s …\n", qPrintable(native.cache));
    const QString build = benchFolder() + QStringLiteral("/native");
    write(build + "/lib.c", "int dovenrik_answer(void) { return 42; }\n");
    QList<QByteArray> libraries;
    for (int pageSize : {16384, 4096}) {
        const QString out = build + QStringLiteral("/lib%1.so").arg(pageSize);
        if (run({"gcc", "-shared", "-nostdlib", "-fPIC", QStringLiteral("-Wl,-z,max-page-size=%1").arg(pageSize), "-o",
                 out, build + "/lib.c"}) != 0)
            return {};
        QFile file(out);
        file.open(QIODevice::ReadOnly);
        // About 400 KB each, as a typical dependency's library: the real ELF head, padded.
        libraries << file.readAll() + QByteArray(400 * 1024, '\x90');
    }
    QDir().mkpath(native.flat);
    for (int i = 0; i < archiveCount; ++i) {
        const QString stage = build + QStringLiteral("/stage%1").arg(i);
        write(stage + "/AndroidManifest.xml", "<manifest/>");
        write(stage + "/classes.jar", QByteArray(64 * 1024, 'c'));
        for (const char *abi : {"arm64-v8a", "x86_64", "armeabi-v7a", "x86"})
            write(stage + QStringLiteral("/jni/%1/libbench.so").arg(QString::fromLatin1(abi)), libraries[i % 5 == 0 ? 1 : 0]);
        const QString path = QStringLiteral("%1/com.bench.native/lib%2/1.0/0123abcd/lib%2-1.0.aar").arg(native.cache).arg(i);
        QDir().mkpath(QFileInfo(path).path());
        // Half the archives store their libraries, half deflate them.
        const QStringList level = i % 2 == 0 ? QStringList{QStringLiteral("-6")} : QStringList{QStringLiteral("-0")};
        if (run(QStringList{QStringLiteral("zip"), QStringLiteral("-q"), QStringLiteral("-r")} + level +
                    QStringList{path, QStringLiteral(".")},
                stage) != 0)
            return {};
        QDir(stage).removeRecursively();
        QFile::link(path, native.flat + QStringLiteral("/lib%1.aar").arg(i));
    }
    return native;
}

const NativeCache &nativeCache() {
    static const NativeCache native = generatedCache();
    return native;
}

void BM_ReadProject(benchmark::State &state) {
    if (project().isEmpty())
        return state.SkipWithError("could not generate the project");
    qsizetype dependencies = 0;
    for (auto _ : state) {
        const std::optional<DiscoverResult> found = AndroidProjectInspector::discover(project());
        if (!found)
            return state.SkipWithError("no root found");
        for (int i = 0; i < moduleCount; ++i) {
            const QString module = moduleName(i);
            benchmark::DoNotOptimize(AndroidProjectInspector::inspectModule(found->root, module));
            benchmark::DoNotOptimize(AndroidProjectInspector::toolVersions(found->root, module));
            dependencies += AndroidDependencyInspector::scanModule(found->root, module).size();
        }
    }
    state.counters["modules"] = moduleCount;
    state.counters["dependencies_per_pass"] = double(dependencies) / double(state.iterations());
    reportMemory(state);
}

void BM_CatProjectFiles(benchmark::State &state) {
    const QStringList files = projectFiles();
    for (auto _ : state)
        benchmark::DoNotOptimize(run(QStringList{QStringLiteral("cat")} + files));
    state.counters["files"] = double(files.size());
    reportMemory(state);
}

void BM_GrepProjectFiles(benchmark::State &state) {
    const QStringList files = projectFiles();
    const QStringList patterns{
        QStringLiteral("include[[:space:]]*\\(?[[:space:]]*[\"']:?[^\"']+[\"']"),
        QStringLiteral("versionName[[:space:]]*=?[[:space:]]*[\"']([^\"']+)[\"']"),
        QStringLiteral("versionCode[[:space:]]*=?[[:space:]]*[0-9]+"),
        QStringLiteral("applicationId[[:space:]]*=?[[:space:]]*[\"'][A-Za-z0-9_.]+[\"']"),
        QStringLiteral("(compileSdk|minSdk|targetSdk)(Version)?[[:space:]]*=?[[:space:]]*[0-9]+"),
        QStringLiteral("(productFlavors|buildTypes|defaultConfig)[[:space:]]*\\{"),
        QStringLiteral("^[[:space:]]*(implementation|api|kapt|ksp|testImplementation)[[:space:]]*\\(?[[:space:]]*[\"'][^\"']+[\"']"),
        QStringLiteral("id[[:space:]]*\\(?[[:space:]]*[\"'][A-Za-z0-9_.-]+[\"']"),
        QStringLiteral("alias\\(libs\\.plugins\\.[A-Za-z0-9_.]+\\)"),
        QStringLiteral("jvmToolchain[[:space:]]*\\([[:space:]]*[0-9]+"),
    };
    QStringList arguments{QStringLiteral("grep"), QStringLiteral("-E"), QStringLiteral("-o")};
    for (const QString &pattern : patterns)
        arguments << QStringLiteral("-e") << pattern;
    arguments << files;
    for (auto _ : state)
        benchmark::DoNotOptimize(run(arguments));
    state.counters["files"] = double(files.size());
    reportMemory(state);
}

void BM_NativeScan300Aars(benchmark::State &state) {
    const NativeCache &native = nativeCache();
    if (native.cache.isEmpty())
        return state.SkipWithError("could not generate the cache");
    qsizetype misaligned = 0;
    for (auto _ : state) {
        const QHash<QString, AndroidNativeScan::Result> results = AndroidNativeScan::scanKeys(native.keys, native.cache);
        misaligned = std::count_if(results.cbegin(), results.cend(),
                                   [](const AndroidNativeScan::Result &r) { return r.pageSizeVerdict() == false; });
    }
    state.counters["archives"] = archiveCount;
    state.counters["misaligned"] = double(misaligned);
    reportMemory(state);
}

void BM_UnzipList300Aars(benchmark::State &state) {
    const NativeCache &native = nativeCache();
    if (native.cache.isEmpty())
        return state.SkipWithError("could not generate the cache");
    for (auto _ : state)
        benchmark::DoNotOptimize(run({QStringLiteral("unzip"), QStringLiteral("-l"), native.flat + QStringLiteral("/*.aar")}));
    state.counters["archives"] = archiveCount;
    reportMemory(state);
}

BENCHMARK(BM_ReadProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatProjectFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrepProjectFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NativeScan300Aars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnzipList300Aars)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
