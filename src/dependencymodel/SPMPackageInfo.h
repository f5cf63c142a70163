#pragma once

#include <QList>
#include <QString>

#include <optional>

// One reference to a Swift package in one project file.
struct SPMPackageReference {
    QString pbxprojPath;
    QString objectID; // the 24-hex-digit object id
    bool operator==(const SPMPackageReference &) const = default;
};

// What the project files and the Package.resolved files say about one Swift package.
struct SPMPackageInfo {
    QString repositoryLocation;
    QString identity;
    std::optional<QString> resolvedVersion;
    std::optional<QString> resolvedRevision;
    std::optional<QString> resolvedBranch;
    QList<QString> resolvedFiles;
    std::optional<QString> pbxprojPath;
    std::optional<QString> referenceID;
    QList<SPMPackageReference> references;
    // As the project file writes it: upToNextMajorVersion, upToNextMinorVersion, versionRange,
    // exactVersion, branch or revision.
    std::optional<QString> requirementKind;
    std::optional<QString> minimumVersion;
    std::optional<QString> maximumVersion;
    std::optional<QString> exactVersion;
    std::optional<QString> branch;
    std::optional<QString> revision;

    bool operator==(const SPMPackageInfo &) const = default;

    // One line for the screen, e.g. "upToNextMajorVersion ≥ 5.0.0"; empty without a kind.
    QString requirementText() const;
};

// The newest published version of a dependency, as one lookup found it.
struct LatestVersionInfo {
    QString version;
    std::optional<QString> revision; // the commit of a chosen Git tag
    QString source;                  // "Google Maven", "Maven Central", "Gradle Plugin Portal" or "git tag"
    bool isPrerelease = false;
    bool operator==(const LatestVersionInfo &) const = default;
};
