#include "android/APKArchiveExporter.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace APKArchiveExporter {
namespace {

// Every step sits in its own catch-all: a project the script does not fit still builds with
// its own settings instead of failing on the script.
constexpr char initScriptTemplate[] = R"GRADLE(// Dovenrik: force Java/Kotlin @N@ for APK builds
def jvmMajor = @N@
def jvmTargetStr = "@N@"
def applyJvm = { Project p ->
    try {
        def kotlinExt = p.extensions.findByName("kotlin")
        if (kotlinExt != null) {
            try {
                kotlinExt.jvmToolchain(jvmMajor)
                println "[Dovenrik] ${p.path}: kotlin.jvmToolchain(@N@)"
            } catch (Throwable t) {
                println "[Dovenrik] ${p.path}: jvmToolchain skip · ${t.message}"
            }
        }
    } catch (Throwable ignored) {}
    p.afterEvaluate {
        try {
            p.tasks.matching { t ->
                def n = t.name.toLowerCase()
                n.contains("kotlin") || n.startsWith("kapt")
            }.configureEach { t ->
                try {
                    if (t.hasProperty("kotlinOptions") && t.kotlinOptions.hasProperty("jvmTarget")) {
                        t.kotlinOptions.jvmTarget = jvmTargetStr
                    }
                } catch (Throwable ignored2) {}
                try {
                    if (t.hasProperty("compilerOptions")) {
                        def co = t.compilerOptions
                        if (co.hasProperty("jvmTarget")) {
                            co.jvmTarget.set(
                                org.jetbrains.kotlin.gradle.dsl.JvmTarget.fromTarget(jvmTargetStr)
                            )
                        }
                    }
                } catch (Throwable ignored3) {}
            }
        } catch (Throwable ignored4) {}
        try {
            def android = p.extensions.findByName("android")
            if (android != null && android.hasProperty("compileOptions")) {
                def jv = JavaVersion.toVersion(jvmTargetStr)
                android.compileOptions.sourceCompatibility = jv
                android.compileOptions.targetCompatibility = jv
            }
        } catch (Throwable ignored5) {}
        try {
            p.tasks.withType(JavaCompile).configureEach {
                sourceCompatibility = jvmTargetStr
                targetCompatibility = jvmTargetStr
            }
        } catch (Throwable ignored6) {}
    }
}

allprojects { p ->
    applyJvm(p)
    p.plugins.whenPluginAdded { applyJvm(p) }
})GRADLE";

} // namespace

QString jvmInitScriptText(int jvmMajor) {
    return QString::fromUtf8(initScriptTemplate).replace(QStringLiteral("@N@"), QString::number(jvmMajor));
}

std::optional<QString> writeJvmInitScript(int jvmMajor, const QString &directory) {
    const QString folder = directory.isEmpty() ? QDir::tempPath() : directory;
    // A name of its own per build: two forced builds at once never share or delete each other's script.
    const QString name = QStringLiteral("quorvane-android-jvm%1-%2.gradle")
                             .arg(jvmMajor)
                             .arg(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    const QString path = QDir(folder).filePath(name);
    if (!AtomicFile::write(path, jvmInitScriptText(jvmMajor).toUtf8()))
        return std::nullopt;
    return path;
}

void removeInitScript(const std::optional<QString> &path) {
    if (path)
        QFile::remove(*path);
}

} // namespace APKArchiveExporter
