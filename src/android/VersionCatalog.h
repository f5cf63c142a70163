#pragma once

#include "dependencymodel/GradleDeclarationSite.h"

#include <QHash>
#include <QString>

#include <optional>

class GradleProjectFiles;

// gradle/libs.versions.toml as the dependency and tool-version readers use it: the small part
// of TOML that version catalogs are written in, read one line at a time.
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

struct VersionCatalog {
    QHash<QString, QString> versions;
    QHash<QString, CatalogLibrary> libraries;
    QHash<QString, CatalogPlugin> plugins;
    QString path; // empty when no file was read
    QHash<QString, QString> libraryVersionRefs;
    QHash<QString, QString> pluginVersionRefs;

    bool operator==(const VersionCatalog &) const = default;

    // Where an entry's version is written: its [versions] key, or the entry itself.
    std::optional<GradleDeclarationSite> declarationSite(const QString &alias, const std::optional<QString> &versionRef,
                                                         const QString &version) const;
};

VersionCatalog readVersionCatalog(const QString &root);
VersionCatalog readVersionCatalog(GradleProjectFiles &files, const QString &root);
VersionCatalog parseVersionCatalog(const QString &text, const QString &path);
QString catalogEntryVersion(const QString &entryText, const QHash<QString, QString> &versions);
std::optional<CatalogLibrary> catalogLibraryEntry(const QString &entryText, const QHash<QString, QString> &versions);

struct TextRange {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const TextRange &) const = default;
};
// The body of the TOML table "[name]": from after its header line's "]" and trailing blanks to
// the next line that starts a table, or the end of the text.
std::optional<TextRange> tomlSectionRange(const QString &text, const QString &name);

} // namespace AndroidDependencyInspector
