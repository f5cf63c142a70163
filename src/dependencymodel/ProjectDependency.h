#pragma once

#include "dependencymodel/GradleDeclarationSite.h"
#include "dependencymodel/VendorNote.h"

#include <QString>

#include <optional>

// One dependency of a project as a scanner found it. A value: scanners create it whole and the
// screens only read it.
struct ProjectDependency {
    // Titles are the stored identity and are not translated.
    enum class Kind {
        swiftPackage,
        cocoaPods,
        carthage,
        framework,
        staticLibrary,
        gradle,
        localArchive,
        gradlePlugin,
        internalModule,
        transitive,
    };

    QString name;
    QString version;
    Kind kind = Kind::gradle;
    QString detail; // where it comes from: group:artifact, plugin id, module path or file path
    QString source; // how it is declared (configuration, "plugins", depth label…)
    std::optional<VendorNote> vendorNote;
    QString folder;
    std::optional<QString> group;
    std::optional<QString> artifact;
    std::optional<GradleDeclarationSite> declarationSite;

    bool operator==(const ProjectDependency &) const = default;

    static QString title(Kind kind);
    static std::optional<Kind> kindFromTitle(const QString &title);
    // Kind title, name and detail joined with "|"; de-duplication and result maps go by it.
    QString id() const;
    // group:artifact for Gradle libraries, the plugin marker for plugins; none for catalog
    // aliases, unresolved entries and every other kind.
    std::optional<QString> lookupKey() const;
    // The localised text that stands in a record's detail when a catalog has no such entry.
    static QString missingCatalogEntryText();
};
