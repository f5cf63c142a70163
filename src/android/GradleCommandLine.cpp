#include "android/APKArchiveExporter.h"
#include "base/TextRules.h"

#include <QDir>
#include <QProcessEnvironment>

namespace APKArchiveExporter {
namespace {

// A line of the job's log, kept as what it says.
StoredText gradleText(const char *text) {
    return StoredText::translated("APKArchiveExporter", text);
}

QString projectPath(const QString &module) {
    return module.startsWith(QLatin1Char(':')) ? module : QLatin1Char(':') + module;
}

} // namespace

std::optional<qint64> heapMegabytes(const QString &typed) {
    // Blanks and tabs only: a line break typed into the field makes the value unreadable.
    const QString text = TextRules::trimmed(typed, TextRules::TrimSet::whitespace);
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<qint64> value = TextRules::strictInteger(text);
    if (!value || *value < 1) return std::nullopt;
    return value;
}

QStringList gradleArguments(const Request &r, const std::optional<QString> &initScript) {
    QStringList args;
    if (initScript)
        args << QStringLiteral("--init-script") << *initScript
             << QStringLiteral("-Dorg.gradle.java.installations.auto-download=true");
    if (r.cleanBeforeBuild)
        args << projectPath(r.module) + QStringLiteral(":clean");
    args << taskPath(r.module, r.flavor, r.buildType, r.product);
    args << QStringLiteral("--stacktrace") << QStringLiteral("--console=plain");
    if (r.offlineMode)
        args << QStringLiteral("--offline");
    if (r.noDaemon)
        args << QStringLiteral("--no-daemon");
    if (const auto heap = heapMegabytes(r.jvmMaxHeapMB))
        args << QStringLiteral("-Dorg.gradle.jvmargs=-Xmx%1m -Dfile.encoding=UTF-8").arg(*heap);
    if (!r.versionName.isEmpty())
        for (const char *key : {"-Pandroid.injected.version.name=", "-PversionName=", "-PVERSION_NAME="})
            args << QLatin1String(key) + r.versionName;
    if (!r.versionCode.isEmpty())
        for (const char *key : {"-Pandroid.injected.version.code=", "-PversionCode=", "-PVERSION_CODE="})
            args << QLatin1String(key) + r.versionCode;
    return args;
}

StoredText jvmLine(const Request &r, bool initScriptWritten) {
    if (!r.forceJvmToolchain)
        return gradleText("※ Kotlin/Java target 강제 안 함 — 프로젝트 compileOptions/kotlinOptions 유지");
    if (initScriptWritten)
        return gradleText("※ Kotlin/Java toolchain %1 강제 (init-script)").arg(r.jvmMajor);
    return gradleText("⚠️ JVM %1 init-script 생성 실패 — 프로젝트 기본 JVM 설정을 사용합니다.").arg(r.jvmMajor);
}

StoredText buildOptionsLine(const Request &r) {
    QList<StoredText> options;
    if (r.cleanBeforeBuild)
        options << gradleText("clean 선행");
    if (r.offlineMode)
        options << QStringLiteral("offline");
    if (r.noDaemon)
        options << QStringLiteral("no-daemon");
    if (const auto heap = heapMegabytes(r.jvmMaxHeapMB))
        options << QStringLiteral("Xmx%1m").arg(*heap);
    return gradleText("빌드 옵션: %1")
        .arg(options.isEmpty() ? gradleText("기본") : StoredText::joined(options, QStringLiteral(" · ")));
}

QList<StoredText> summaryLines(const Request &r) {
    QList<StoredText> lines;
    lines
        << gradleText("Gradle 작업: %1").arg(StoredText::outside(taskPath(r.module, r.flavor, r.buildType, r.product)));
    lines << QStringLiteral("cwd: ") + r.gradleRoot;
    lines << QStringLiteral("JAVA_HOME=%1 (JDK %2)").arg(r.javaHome).arg(r.jvmMajor);
    lines << buildOptionsLine(r);
    if (!r.androidSdkPath.isEmpty())
        lines << QStringLiteral("ANDROID_HOME=") + r.androidSdkPath;
    return lines;
}

QMap<QString, QString> gradleEnvironment(const QString &javaHome, const QString &androidSdkPath,
                                         const QMap<QString, QString> &base) {
    QMap<QString, QString> env = base;
    env.insert(QStringLiteral("JAVA_HOME"), javaHome);
    const QString bin = QDir::cleanPath(javaHome + QStringLiteral("/bin"));
    const QString oldPath = base.value(QStringLiteral("PATH"));
    env.insert(QStringLiteral("PATH"), oldPath.isEmpty() ? bin : bin + QLatin1Char(':') + oldPath);
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    if (!androidSdkPath.isEmpty()) {
        env.insert(QStringLiteral("ANDROID_HOME"), androidSdkPath);
        env.insert(QStringLiteral("ANDROID_SDK_ROOT"), androidSdkPath);
    }
    return env;
}

QMap<QString, QString> processEnvironment() {
    QMap<QString, QString> env;
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    for (const QString &key : system.keys())
        env.insert(key, system.value(key));
    return env;
}

} // namespace APKArchiveExporter
