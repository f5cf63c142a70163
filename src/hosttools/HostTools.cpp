#include "hosttools/HostTools.h"

#include "platform/ProcessRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>

namespace {

using Host = HostTools::Host;

enum class Kind { javaHomeTool, jdkHome, jdkContainer, androidSDKDefault, androidSDKPackaged, homebrewGradle, ps, which };

// One place a tool lives on one kind of host. A path starting with "~/" is inside the home
// folder. For a JDK container, extra is the suffix from an entry to its JDK home; for a JDK
// home or an SDK folder it is the label.
struct Row {
    std::optional<Host> host; // none: every host
    Kind kind;
    const char *path;
    const char *extra;
};

// clang-format off
const Row table[] = {
    {Host::macOS, Kind::javaHomeTool, "/usr/libexec/java_home", ""},

    {Host::macOS, Kind::jdkHome, "/Applications/Android Studio.app/Contents/jbr/Contents/Home", "Android Studio JBR"},
    {Host::macOS, Kind::jdkHome, "/Applications/Android Studio.app/Contents/jre/Contents/Home", "Android Studio JBR"},
    {Host::macOS, Kind::jdkHome, "/Applications/Android Studio Preview.app/Contents/jbr/Contents/Home", "Android Studio JBR"},
    {Host::macOS, Kind::jdkHome, "/opt/homebrew/opt/openjdk/libexec/openjdk.jdk/Contents/Home", "Homebrew OpenJDK"},
    {Host::macOS, Kind::jdkHome, "/opt/homebrew/opt/openjdk@21/libexec/openjdk.jdk/Contents/Home", "Homebrew OpenJDK"},
    {Host::macOS, Kind::jdkHome, "/opt/homebrew/opt/openjdk@17/libexec/openjdk.jdk/Contents/Home", "Homebrew OpenJDK"},
    {Host::macOS, Kind::jdkHome, "/opt/homebrew/opt/openjdk@11/libexec/openjdk.jdk/Contents/Home", "Homebrew OpenJDK"},
    {Host::macOS, Kind::jdkHome, "/usr/local/opt/openjdk/libexec/openjdk.jdk/Contents/Home", "Homebrew OpenJDK"},
    {Host::macOS, Kind::jdkHome, "/usr/local/opt/openjdk@21/libexec/openjdk.jdk/Contents/Home", "Homebrew OpenJDK"},
    {Host::macOS, Kind::jdkHome, "/usr/local/opt/openjdk@17/libexec/openjdk.jdk/Contents/Home", "Homebrew OpenJDK"},

    {Host::macOS, Kind::jdkContainer, "/Library/Java/JavaVirtualMachines", "/Contents/Home"},
    {Host::macOS, Kind::jdkContainer, "~/Library/Java/JavaVirtualMachines", "/Contents/Home"},
    // Where Debian's JDK packages, and those of Temurin and other vendors, put their JDKs.
    {Host::linux, Kind::jdkContainer, "/usr/lib/jvm", ""},

    {Host::macOS, Kind::androidSDKDefault, "~/Library/Android/sdk", QT_TRANSLATE_NOOP("AndroidToolchain", "기본 위치 (~/Library/Android/sdk)")},
    {Host::linux, Kind::androidSDKDefault, "~/Android/Sdk", QT_TRANSLATE_NOOP("AndroidToolchain", "기본 위치 (~/Android/Sdk)")},
    // Debian's android-sdk packages (aapt2, apksigner, zipalign) put their build-tools here.
    {Host::linux, Kind::androidSDKPackaged, "/usr/lib/android-sdk", QT_TRANSLATE_NOOP("AndroidToolchain", "Debian 패키지 (/usr/lib/android-sdk)")},

    {Host::macOS, Kind::homebrewGradle, "/opt/homebrew/bin/gradle", ""},
    {Host::macOS, Kind::homebrewGradle, "/usr/local/bin/gradle", ""},

    {std::nullopt, Kind::ps, "/bin/ps", ""},
    {std::nullopt, Kind::which, "/usr/bin/which", ""},
};
// clang-format on

QString expand(const char *path, const QString &home) {
    const QString text = QString::fromUtf8(path);
    return text.startsWith(QLatin1String("~/")) ? home + text.mid(1) : text;
}

} // namespace

HostTools::Host HostTools::currentHost() {
#ifdef Q_OS_MACOS
    return Host::macOS;
#else
    return Host::linux;
#endif
}

HostTools HostTools::forHost(Host host, const QString &home) {
    HostTools tools;
    tools.home = home;
    for (const Row &row : table) {
        if (row.host && *row.host != host)
            continue;
        const QString path = expand(row.path, home);
        switch (row.kind) {
        case Kind::javaHomeTool: tools.javaHomeTool = path; break;
        case Kind::jdkHome: tools.jdkHomes << Folder{path, QString::fromUtf8(row.extra)}; break;
        case Kind::jdkContainer: tools.jdkContainers << JDKContainer{path, QString::fromUtf8(row.extra)}; break;
        case Kind::androidSDKDefault:
            tools.androidSDKDefault = {path, QCoreApplication::translate("AndroidToolchain", row.extra)};
            break;
        case Kind::androidSDKPackaged:
            tools.androidSDKPackaged << Folder{path, QCoreApplication::translate("AndroidToolchain", row.extra)};
            break;
        case Kind::homebrewGradle: tools.homebrewGradle << path; break;
        case Kind::ps: tools.ps = path; break;
        case Kind::which: tools.which = path; break;
        }
    }
    return tools;
}

HostTools HostTools::current() { return forHost(currentHost(), QDir::homePath()); }

namespace HostToolRun {

QMap<QString, QString> environment(const QString &jdkHome) {
    QMap<QString, QString> result;
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    for (const QString &key : system.keys())
        result.insert(key, system.value(key));
    if (!jdkHome.isEmpty()) {
        result.insert(QStringLiteral("JAVA_HOME"), jdkHome);
        result.insert(QStringLiteral("PATH"), jdkHome + QStringLiteral("/bin:") + system.value(QStringLiteral("PATH")));
    }
    return result;
}

std::optional<Output> run(const QString &executable, const QStringList &arguments, std::chrono::milliseconds limit) {
    ProcessRunner::Options options;
    // The program's own environment, unlike the build tools, which get a fixed locale.
    options.environment = environment();
    options.captureStdout = true;
    options.captureStderr = true;
    options.timeout = limit;
    options.killGrace = std::chrono::seconds(3);
    options.pipeWait = std::chrono::seconds(2);
    try {
        const ProcessRunner::Result result =
            ProcessRunner::runBlocking(executable, arguments, options, {}, std::make_shared<ProcessRunner::RunControl>());
        return Output{result.status, result.standardOutput, result.standardError};
    } catch (const DovenrikError &) {
        // Could not start, ran out of time or was cancelled: the machine has nothing to say.
        return std::nullopt;
    }
}

} // namespace HostToolRun
