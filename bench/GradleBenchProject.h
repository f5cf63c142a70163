#pragma once

// The generated 100-module Gradle project the project-reader benchmarks read: Groovy and Kotlin
// DSL modules, a version catalog, gradle.properties, buildSrc, manifests and string resources.
#include "BenchSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cstdio>

namespace GradleBenchProject {

using BenchSupport::write;

inline constexpr int moduleCount = 100;

inline QString moduleName(int i) { return i == 0 ? QStringLiteral("app") : QStringLiteral("m%1").arg(i, 2, 10, QLatin1Char('0')); }

inline QByteArray kotlinModule(int i, bool application) {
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

inline QByteArray groovyModule(int i, bool application) {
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

// Generates the project into root once; returns root.
inline QString generate(const QString &root) {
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
        write(folder + "/src/main/res/values-ko/strings.xml",
              QStringLiteral("<resources>\n  <string name=\"app_name\">벤치 %1</string>\n</resources>\n").arg(i).toUtf8());
        if (application)
            write(folder + (i % 2 == 0 ? "/src/free/res/values/strings.xml" : "/src/huawei/res/values/strings.xml"),
                  QStringLiteral("<resources>\n  <string name=\"app_name\">Bench %1 Lite</string>\n</resources>\n")
                      .arg(i)
                      .toUtf8());
    }
    return root;
}

// The build scripts and project files the readers look at, for the reference tools.
inline QStringList files(const QString &root) {
    QStringList files;
    for (QDirIterator it(root, {QStringLiteral("*.gradle"), QStringLiteral("*.kts"), QStringLiteral("*.properties"),
                                     QStringLiteral("*.toml"), QStringLiteral("*.kt"), QStringLiteral("*.xml")},
                         QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        files << it.next();
    return files;
}

} // namespace GradleBenchProject
