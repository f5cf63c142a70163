#!/usr/bin/env bash
# Lays out a small Android Gradle project for a try of the program: settings and an app module
# with its manifest, and for its gradlew the stand-in the Android build tests run
# (tests/support/android/fake-gradlew), which prints what an Android Gradle build prints and
# writes the release APK where the Android Gradle plugin writes it.
#
# Usage: tests/support/tries/make-android-project.sh FOLDER [success|fail]
#   FOLDER   made if missing; an existing project there is laid out again
#   success  (default) the build ends with BUILD SUCCESSFUL and app-release.apk
#   fail     the build ends with a Kotlin compile error and BUILD FAILED
# Change the outcome later by writing FAKE_MODE=success or FAKE_MODE=fail into
# FOLDER/.fake-gradle/plan; the wrapper reads it on each run.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
(($# >= 1)) || { sed -n '2,13p' "$0" >&2; exit 2; }
root=$1
mode=${2:-success}
[[ "$mode" == success || "$mode" == fail ]] || { echo "the outcome is success or fail, not $mode" >&2; exit 2; }

mkdir -p "$root/app/src/main" "$root/.fake-gradle"
cat >"$root/settings.gradle.kts" <<'GRADLE'
rootProject.name = "Walk"
include(":app")
GRADLE
cat >"$root/app/build.gradle.kts" <<'GRADLE'
plugins {
    id("com.android.application")
}

android {
    namespace = "com.example.app"
    compileSdk = 34
    defaultConfig {
        applicationId = "com.example.app"
        minSdk = 24
        targetSdk = 34
        versionCode = 1
        versionName = "1.0"
    }
}
GRADLE
cat >"$root/app/src/main/AndroidManifest.xml" <<'XML'
<?xml version="1.0" encoding="utf-8"?>
<manifest xmlns:android="http://schemas.android.com/apk/res/android">
    <application android:label="Walk" />
</manifest>
XML
install -m 755 "$here/../android/fake-gradlew" "$root/gradlew"
cat >"$root/.fake-gradle/plan" <<PLAN
FAKE_MODE=$mode
FAKE_TASKS=':app:preReleaseBuild
:app:compileReleaseKotlin
:app:packageRelease
:app:assembleRelease'
FAKE_OUTPUTS='app/build/outputs/apk/release/app-release.apk@0'
PLAN
echo "$root"
