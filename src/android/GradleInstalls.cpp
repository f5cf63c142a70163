#include "android/GradleInstalls.h"

#include "android/GradleText.h"
#include "android/JVMHint.h"
#include "base/TextRules.h"
#include "platform/ProcessRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace AndroidToolchain {
namespace {

QString canonical(const QString &path) {
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? path : resolved;
}

} // namespace

QString GradleInstall::rawValue(Source source) {
    switch (source) {
    case Source::projectWrapper: return QStringLiteral("프로젝트 gradlew");
    case Source::wrapperDistribution: return QStringLiteral("Wrapper 배포판 (~/.gradle)");
    case Source::homebrew: return QStringLiteral("Homebrew");
    case Source::searchPath: return QStringLiteral("PATH");
    }
    return {};
}

std::optional<GradleInstall::Source> GradleInstall::sourceFromRawValue(const QString &raw) {
    for (const Source source : {Source::projectWrapper, Source::wrapperDistribution, Source::homebrew, Source::searchPath})
        if (rawValue(source) == raw)
            return source;
    return std::nullopt;
}

QString GradleInstall::displayName(Source source) {
    switch (source) {
    case Source::projectWrapper: return QCoreApplication::translate("AndroidToolchain", "프로젝트 gradlew");
    case Source::wrapperDistribution: return QCoreApplication::translate("AndroidToolchain", "Wrapper 배포판 (~/.gradle)");
    case Source::homebrew:
    case Source::searchPath: return rawValue(source);
    }
    return {};
}

size_t qHash(const GradleInstall &install, size_t seed) {
    return qHashMulti(seed, install.path, install.version, GradleInstall::rawValue(install.source));
}

QString gradleUserHome() {
    const QString configured = qEnvironmentVariable("GRADLE_USER_HOME");
    if (!configured.isEmpty())
        return QFileInfo(configured).absoluteFilePath();
    return QDir::homePath() + QStringLiteral("/.gradle");
}

std::optional<QString> wrapperGradleVersion(const QString &projectFolder) {
    GradleProjectFiles files;
    return AndroidProjectInspector::wrapperGradleVersion(files, projectFolder);
}

std::optional<QString> gradleHomeVersion(const QString &launcherPath) {
    const QString resolved = canonical(launcherPath);
    QDir home(QFileInfo(resolved).absolutePath());
    home.cdUp();
    const QString lib = home.absolutePath() + QStringLiteral("/lib");
    const QStringList entries = QDir(lib).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                    QDir::NoSort);
    const auto launcherJar = std::find_if(entries.begin(), entries.end(), [](const QString &name) {
        return name.startsWith(QLatin1String("gradle-launcher-"));
    });
    if (launcherJar != entries.end()) {
        static const QRegularExpression jarVersion(QStringLiteral(R"(gradle-launcher-([0-9]+(?:\.[0-9]+)*))"));
        if (const QRegularExpressionMatch match = jarVersion.match(*launcherJar); match.hasMatch())
            return match.captured(1);
    }
    static const QRegularExpression folderVersion(QStringLiteral(R"(/gradle/([0-9]+(?:\.[0-9]+)*)/)"));
    if (const QRegularExpressionMatch match = folderVersion.match(lib); match.hasMatch())
        return match.captured(1);
    return std::nullopt;
}

std::optional<QString> which(const QString &name, const HostTools &host) {
    const auto output = HostToolRun::run(host.which, {name});
    if (!output || output->status != 0)
        return std::nullopt;
    const QString path = TextRules::trimmed(output->standardOutput);
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

QList<GradleInstall> discoverGradleInstalls(const std::optional<QString> &projectFolder, const HostTools &host) {
    QList<GradleInstall> installs;
    if (projectFolder) {
        const QString gradlew = QDir(*projectFolder).filePath(QStringLiteral("gradlew"));
        if (QFileInfo::exists(gradlew))
            installs << GradleInstall{gradlew, wrapperGradleVersion(*projectFolder).value_or(QStringLiteral("?")),
                                      GradleInstall::Source::projectWrapper};
    }

    // Gradle's wrapper downloads always land in the home folder's .gradle here, whatever
    // GRADLE_USER_HOME says.
    const QString dists = host.home + QStringLiteral("/.gradle/wrapper/dists");
    QStringList names = QDir(dists).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::NoSort);
    std::sort(names.begin(), names.end());
    static const QRegularExpression distribution(QStringLiteral(R"(^gradle-([0-9]+(?:\.[0-9]+)*))"));
    for (const QString &name : names) {
        const QRegularExpressionMatch match = distribution.match(name);
        if (!match.hasMatch())
            continue;
        const QString version = match.captured(1);
        const QString folder = dists + QLatin1Char('/') + name;
        // One folder per download hash; an unfinished download has no bin/gradle yet.
        for (const QString &hash : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                              | QDir::NoDotAndDotDot,
                                                          QDir::NoSort)) {
            const QString launcher = folder + QLatin1Char('/') + hash + QStringLiteral("/gradle-") + version +
                                     QStringLiteral("/bin/gradle");
            if (QFileInfo::exists(launcher)) {
                installs << GradleInstall{launcher, version, GradleInstall::Source::wrapperDistribution};
                break;
            }
        }
    }

    for (const QString &launcher : host.homebrewGradle)
        if (ProcessRunner::isExecutableFile(launcher))
            installs << GradleInstall{launcher, gradleHomeVersion(launcher).value_or(QStringLiteral("?")),
                                      GradleInstall::Source::homebrew};

    if (const auto found = which(QStringLiteral("gradle"), host)) {
        const QString resolved = canonical(*found);
        const bool listed = std::any_of(installs.begin(), installs.end(), [&resolved](const GradleInstall &install) {
            return canonical(install.path) == resolved;
        });
        if (!listed)
            installs << GradleInstall{*found, gradleHomeVersion(*found).value_or(QStringLiteral("?")),
                                      GradleInstall::Source::searchPath};
    }
    return installs;
}

} // namespace AndroidToolchain
