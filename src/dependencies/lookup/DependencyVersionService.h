#pragma once

#include "base/SemanticVersion.h"
#include "dependencymodel/ProjectDependency.h"
#include "platform/CancellationToken.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

// Where the lookups go and how long they may take.
struct DependencyLookupSettings {
    // Repository roots, each ending in "/": tests point them at a local server.
    QUrl googleMaven{QStringLiteral("https://dl.google.com/dl/android/maven2/")};
    QUrl mavenCentral{QStringLiteral("https://repo1.maven.org/maven2/")};
    QUrl pluginPortal{QStringLiteral("https://plugins.gradle.org/m2/")};
    // The git to run; looked up on PATH when none, and an empty text means there is none.
    std::optional<QString> gitExecutable;
    std::chrono::milliseconds downloadTimeout{20000};
    std::chrono::milliseconds gitTimeout{25000};
    std::chrono::milliseconds killGrace{2000};
};

// Finds the newest published version of dependencies: Gradle libraries and plugins in Google's
// Maven repository, Maven Central and the Gradle plugin portal, Swift packages among their
// repository's Git tags. Keeps nothing between calls; the caller caches outcomes.
class DependencyVersionService {
public:
    using Settings = DependencyLookupSettings;

    // One lookup's end: a value, nothing to report, or the error that stopped it.
    struct Outcome {
        std::optional<LatestVersionInfo> latest;
        std::exception_ptr error;
        bool failed() const { return error != nullptr; }
        // The error as the dependency list shows it; empty for a success.
        QString errorText() const;
        // Whether the lookup failed because the repository's host was out of reach.
        bool unreachable() const;
    };
    using Report = std::function<void(const QString &lookupKey, const Outcome &outcome)>;

    struct MetadataSource {
        QUrl url;
        QString label;
    };

    explicit DependencyVersionService(Settings settings = {});

    // Looks up every (lookup key, dependency) pair with at most maxConcurrent lookups in flight,
    // started in list order; report is called on the calling thread as each one ends. After a
    // cancel nothing more starts and nothing more is reported; returns once every started
    // lookup has ended.
    QCoro::Task<void> lookupLatest(QList<QPair<QString, ProjectDependency>> items, qint64 maxConcurrent, Report report,
                                   std::shared_ptr<CancellationToken> cancellation = {}) const;

    // Routes one dependency to the source that can answer for its kind; nothing for kinds that
    // are not looked up and for keys that are not group:artifact.
    QCoro::Task<std::optional<LatestVersionInfo>> latestVersion(ProjectDependency dependency,
                                                                std::shared_ptr<CancellationToken> cancellation = {}) const;

    QCoro::Task<std::optional<LatestVersionInfo>> latestMavenVersion(QString group, QString artifact,
                                                                     std::optional<SemanticVersion> current,
                                                                     std::shared_ptr<CancellationToken> cancellation = {}) const;
    QCoro::Task<std::optional<LatestVersionInfo>> latestPluginVersion(QString id, std::optional<SemanticVersion> current,
                                                                      std::shared_ptr<CancellationToken> cancellation = {}) const;
    QCoro::Task<std::optional<LatestVersionInfo>> latestGitTagVersion(QString repositoryURL,
                                                                      std::optional<SemanticVersion> current,
                                                                      std::shared_ptr<CancellationToken> cancellation = {}) const;

    // The metadata addresses to try, in order.
    QList<MetadataSource> metadataURLs(const QString &group, const QString &artifact) const;

    // The body of one GET as text (invalid UTF-8 replaced); a status outside 2xx throws httpStatus.
    QCoro::Task<QString> fetchText(QUrl url, std::shared_ptr<CancellationToken> cancellation = {}) const;

    // The arguments and environment additions of the tag listing.
    static QStringList gitArguments(const QString &repositoryURL);
    static QList<QPair<QString, QString>> gitEnvironment();

private:
    Settings m_settings;
};
