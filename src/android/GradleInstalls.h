#pragma once

#include "hosttools/HostTools.h"

#include <QList>
#include <QString>

#include <optional>

// The Gradle launchers a project can use on this machine and the Gradle versions they are.
// Reads the disk and may run which; stateless, any thread.
namespace AndroidToolchain {

struct GradleInstall {
    enum class Source { projectWrapper, wrapperDistribution, homebrew, searchPath };

    QString path;    // the gradlew script or gradle executable; a launcher is known by its path
    QString version; // "8.7", "?" when it cannot be read
    Source source = Source::projectWrapper;

    bool operator==(const GradleInstall &) const = default;

    static QString rawValue(Source source);
    static std::optional<Source> sourceFromRawValue(const QString &raw);
    // The label shown beside the launcher.
    static QString displayName(Source source);
};

size_t qHash(const GradleInstall &install, size_t seed = 0);

// GRADLE_USER_HOME when set (relative to the working folder when relative), else ~/.gradle.
QString gradleUserHome();
// The Gradle version the project's wrapper properties name.
std::optional<QString> wrapperGradleVersion(const QString &projectFolder);
// The version of the installation a launcher belongs to: from its lib/gradle-launcher-<v>.jar,
// else from a ".../gradle/<v>/..." folder in its resolved path.
std::optional<QString> gradleHomeVersion(const QString &launcherPath);
// What which prints for name; none when it prints nothing or fails.
std::optional<QString> which(const QString &name, const HostTools &host = HostTools::current());
// The project's gradlew, the finished wrapper distributions under ~/.gradle, the host's
// package-manager launchers and the gradle on the search path, in this order.
QList<GradleInstall> discoverGradleInstalls(const std::optional<QString> &projectFolder,
                                            const HostTools &host = HostTools::current());

} // namespace AndroidToolchain
