#pragma once

#include "base/SemanticVersion.h"
#include "dependencies/lookup/DependencyLookupError.h"
#include "dependencymodel/SPMPackageInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The pure halves of the latest-version lookup: reading what a Maven repository or `git
// ls-remote` answers and choosing the version to offer against the one the project uses.
namespace VersionSources {

inline constexpr const char *googleMavenLabel = "Google Maven";
inline constexpr const char *mavenCentralLabel = "Maven Central";
inline constexpr const char *pluginPortalLabel = "Gradle Plugin Portal";
inline constexpr const char *gitTagLabel = "git tag";

// What one artifact's maven-metadata.xml lists.
struct MavenMetadata {
    std::optional<QString> release;
    std::optional<QString> latest;
    QStringList versions; // document order
    bool operator==(const MavenMetadata &) const = default;
};

MavenMetadata parseMavenMetadata(const QString &text);

// Whether Google's repository is asked before Maven Central for this group.
bool prefersGoogleMaven(const QString &group);

// The group as a repository path: "androidx.core" gives "androidx/core".
QString groupPath(const QString &group);

// The newest acceptable version of the metadata. Pre-releases only when the current version is
// one; a project on a "-jre" or "-android" flavour stays on it while the repository has one.
std::optional<LatestVersionInfo> pickLatest(const MavenMetadata &metadata, const std::optional<SemanticVersion> &current,
                                            const QString &source);

struct TagRef {
    QString name;
    QString commit; // the peeled commit of an annotated tag, else the ref's own object id
    bool operator==(const TagRef &) const = default;
};

// The tags of `git ls-remote --tags` output, in order of first appearance.
QList<TagRef> parseTagRefs(const QString &output);

// Whether a tag name is a three-number release tag (with an optional "v" and suffix).
bool isReleaseTagName(const QString &name);

std::optional<LatestVersionInfo> pickLatestTag(const QList<TagRef> &tags, const std::optional<SemanticVersion> &current);

// A failed host-key check worded as what the user has to do about it; other messages unchanged.
QString hostKeyHint(const QString &message, const QString &repositoryURL);

// Why `git ls-remote` failed, from what it printed: git and curl answer in English whatever the
// display language, so the failures a user can act on are said in the program's words (a host
// that could not be reached is of the unreachable kind); any other keeps git's first line.
DependencyLookupError gitFailure(const QString &standardError, int status, const QString &repositoryURL);

} // namespace VersionSources
