#pragma once

#include "dependencymodel/GradleDeclarationSite.h"
#include "dependencymodel/SPMPackageInfo.h"
#include "dependencymodel/VendorNote.h"

#include <QString>
#include <QUrl>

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
    // The location column: where it comes from (repository URL, group:artifact, plugin id,
    // module path or file path).
    QString detail;
    // The remark column: how it is declared (configuration, "plugins", depth label, "로컬 패키지"…).
    QString source;
    std::optional<VendorNote> vendorNote;
    QString folder;
    std::optional<QString> group;
    std::optional<QString> artifact;
    std::optional<GradleDeclarationSite> declarationSite;
    std::optional<SPMPackageInfo> packageInfo; // Swift packages only

    bool operator==(const ProjectDependency &) const = default;

    static QString title(Kind kind);
    // The title in the display language (the stored title itself for the brand names).
    static QString localizedTitle(Kind kind);
    static std::optional<Kind> kindFromTitle(const QString &title);
    // Kind title, name and detail joined with "|"; de-duplication and result maps go by it.
    QString id() const;
    // Whether id() would give this text, without joining it: a list looks a row up by its id.
    bool hasID(QStringView id) const;
    // group:artifact for Gradle libraries, the plugin marker for plugins, the lower-case web
    // address of a remote Swift package; none for catalog aliases, unresolved entries, local
    // packages and every other kind.
    std::optional<QString> lookupKey() const;
    // The current version as written, when it can be compared as a version: none for pinned
    // branches and revisions, variables, dynamic versions and ranges.
    std::optional<QString> comparableVersion() const;
    // The location as the screen and the copied lists show it: an address's password masked.
    QString shownLocation() const;
    // The https address of a package's repository, for the browser; no user or password in it.
    std::optional<QUrl> repositoryURL() const;
    // Why this dependency cannot be updated in place (a localised text), or none when it can.
    std::optional<QString> updateBlockReason() const;
    // The text a local Swift package carries in its remark column.
    static QString localPackageText();
    // The localised text that stands in a record's detail when a catalog has no such entry.
    static QString missingCatalogEntryText();
};

// Whether a version text holds only the characters a version needs ([A-Za-z0-9._+-], at least
// one): a text from a registry or a tag list is offered or written into a build file only then.
bool isSafeVersionText(const QString &text);

// Whether text is the address of a remote Git repository (http, https, ssh, git or scp form).
bool isRemoteRepositoryURL(const QString &text);
// A Git remote address as its https web address without ".git", or none.
std::optional<QString> normalizedRepositoryURL(const QString &text);
// The file name of the site with the key, alias, coordinate or id it points at.
QString declarationSiteDisplayText(const GradleDeclarationSite &site);
// The build file or version catalog the site lies in.
QString declarationSiteFile(const GradleDeclarationSite &site);
