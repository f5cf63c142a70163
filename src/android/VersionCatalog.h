#pragma once

#include "dependencymodel/GradleDeclarationSite.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class GradleProjectFiles;

// gradle/libs.versions.toml as the dependency, variable and tool-version readers and the version
// rewrite use it: read as TOML, as Gradle reads it, once per inspection.
namespace AndroidDependencyInspector {

struct CatalogLibrary {
    QString module; // group:name
    QString version; // resolved; "ref: name" when the reference is missing; may be empty
    bool operator==(const CatalogLibrary &) const = default;
};

struct CatalogPlugin {
    QString id;
    QString version;
    bool operator==(const CatalogPlugin &) const = default;
};

struct TextRange {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const TextRange &) const = default;
};

// Where one version is written in the catalog's text (UTF-16 offsets), so that an update changes
// those characters and nothing else: the range is replaced by before + the new version + after.
// A version written plainly has the range of its own characters and nothing around it; one
// written with escapes has the string's whole content, rewritten plainly.
struct CatalogValueSpot {
    TextRange range;
    QString before, after;
    bool operator==(const CatalogValueSpot &) const = default;
};

// Why the catalog file could not be read. line and column (1-based, the column in characters)
// are 0 when the file was refused before parsing.
struct CatalogFault {
    int line = 0, column = 0;
    QString reason; // the TOML parser's own words, or the refusal's sentence
    bool operator==(const CatalogFault &) const = default;
};

struct VersionCatalog {
    QHash<QString, QString> versions;
    QHash<QString, CatalogLibrary> libraries;
    QHash<QString, CatalogPlugin> plugins;
    QString path; // empty when no file was read
    QHash<QString, QString> libraryVersionRefs;
    QHash<QString, QString> pluginVersionRefs;
    // The keys of versions in the order the file writes them.
    QStringList versionOrder;
    // The versions written as strings, by [versions] key, and those written in a library or
    // plugin entry itself, by alias.
    QHash<QString, CatalogValueSpot> versionSpots;
    QHash<QString, CatalogValueSpot> librarySpots;
    QHash<QString, CatalogValueSpot> pluginSpots;
    // Set when the file is there but is not a catalog Gradle could read; every table is then empty.
    std::optional<CatalogFault> fault;

    bool operator==(const VersionCatalog &) const = default;

    // Where an entry's version is written: its [versions] key, or the entry itself.
    std::optional<GradleDeclarationSite> declarationSite(const QString &alias, const std::optional<QString> &versionRef,
                                                         const QString &version) const;
};

// The catalog under root; the empty catalog when there is no file. The form with files reads and
// parses it once for the whole inspection.
VersionCatalog readVersionCatalog(const QString &root);
const VersionCatalog &readVersionCatalog(GradleProjectFiles &files, const QString &root);
// text as read from path (stored in path unchanged); a text that is not TOML gives the catalog
// with only path and fault set.
VersionCatalog parseVersionCatalog(const QString &text, const QString &path);

// "gradle/libs.versions.toml 을 TOML 로 읽지 못했습니다 (3행 5열: …)": the fault as the dependency
// screen says it.
QString catalogFaultText(const CatalogFault &fault);

} // namespace AndroidDependencyInspector
