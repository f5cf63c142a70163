#pragma once

#include "ios/ExportTarget.h"
#include "ios/IPAToolPaths.h"
#include "ios/PbxProject.h"
#include "ios/ProjectFileCache.h"
#include "platform/ProcessRunner.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// What the project files say about one scheme's app target.
struct TargetBuildSettings {
    std::optional<QString> bundleIdentifier;
    std::optional<QString> marketingVersion;
    std::optional<QString> buildVersion; // the build number
    std::optional<QString> displayName;
    QStringList configurations; // the target's configuration names, in list order
    std::optional<QString> archiveConfiguration;
    std::optional<QString> defaultConfiguration;
    std::optional<QString> resolvedConfiguration; // the configuration whose values were read

    friend bool operator==(const TargetBuildSettings &, const TargetBuildSettings &) = default;
};

// Reads Xcode workspaces, projects, schemes and configuration files straight from disk for the
// build form. No step reports an error of its own: a file that cannot be read, a pattern that
// finds nothing or a missing object makes that step yield nothing and the caller falls back;
// only the xcodebuild listing throws. Every call reads files and may walk folders, so callers
// run it off the GUI thread; calls may run at the same time. The calls that read project files
// take an optional cache: with one, each file is read and parsed once for all the calls that
// share it (one load of the form), without one every call reads afresh.
namespace IPAProjectInspector {

struct ProjectLocation {
    QString path;
    bool isWorkspace = false;
    friend bool operator==(const ProjectLocation &, const ProjectLocation &) = default;
};

struct SchemeListing {
    QStringList allSchemes;
    QStringList configurations;
    QStringList appSchemes; // the schemes that build an app, or all of them when none does
};

// The product types that count as an app.
bool isApplicationProductType(const QString &productType);

// ---- project location, workspace members and app schemes -----------------------------------

// A workspace or project package chosen directly (extension in any case), else the search below.
std::optional<ProjectLocation> resolveProjectKind(const QString &path);
// The first workspace, else project, of a folder (by name), else of its subfolders, depth first.
// The walk looks at a bounded number of entries and never enters a folder twice (symbolic links
// that lead back are passed over).
std::optional<ProjectLocation> findProjectInFolder(const QString &folder);
// The .xcodeproj packages of a workspace (dependency checkouts left out), or the project itself.
QStringList workspaceProjects(const ProjectLocation &location);
// The names of the app targets of the projects.
QSet<QString> appTargets(const QStringList &projects, ProjectFileCache *files = nullptr);
// The schemes that build an app of the project itself, in listing order: a scheme whose file
// can be read is kept when a buildable reference names an ".app" outside a dependency manager's
// checkout; one without a readable file when an app target has its name.
QStringList filterAppSchemes(const QStringList &schemes, const QMap<QString, QString> &schemeFiles,
                             const QSet<QString> &appTargets);
// The xcodebuild listing with its app schemes first picked out. Throws what the listing throws.
SchemeListing appSchemes(const ProjectLocation &location, const IPAToolPaths &tools = {},
                         ProjectFileCache *files = nullptr);
struct Listing;
// The same for a listing already read.
SchemeListing appSchemes(const ProjectLocation &location, const Listing &listing, ProjectFileCache *files = nullptr);

// ---- scheme files and the xcodebuild listing -----------------------------------------------

struct Listing {
    QStringList schemes;
    QStringList configurations;
};
// A query run of xcodebuild: standard output when it ends with status 0. Throws IPABuildError
// for another status (with the first 800 characters of its error output when there are any),
// when the tool is missing, or when it outlives the time limit.
QByteArray runXcodebuild(const QString &executable, const QStringList &arguments,
                         std::chrono::milliseconds timeout = std::chrono::minutes(2));
// "xcodebuild -list -json" of a workspace or project.
Listing listSchemesAndConfigurations(const ProjectLocation &location, const IPAToolPaths &tools = {});
// The listing read from the files when xcodebuild is not there: the scheme files' names, or the
// app targets' names (Xcode makes a scheme per target until one is shared), and the project's
// configurations.
Listing listSchemesFromFiles(const ProjectLocation &location, ProjectFileCache *files = nullptr);
// Scheme name → scheme file: the chosen workspace first, then each container's shared schemes,
// then its users' schemes; the first file of a name wins.
QMap<QString, QString> schemeFiles(const QStringList &containers, const ProjectLocation &location);
// The BlueprintName of the buildable reference whose product ends in ".app".
std::optional<QString> appBlueprintName(const QString &schemeText);
// The "container:" path of the reference with that BlueprintName.
std::optional<QString> referencedContainer(const QString &schemeText, const QString &blueprintName);

// ---- scheme to target resolution -------------------------------------------------------------

// The app target a scheme builds, with the project file that declares it.
struct ResolvedTargetPbx {
    std::shared_ptr<const PbxProject> project;
    QString configListID;
    QString targetName;
    std::optional<QString> archiveConfiguration;
    QString projectDirectory; // the folder that holds the .xcodeproj package
    const QString &pbxprojText() const { return project->text(); }
};
// A scheme whose buildable references name no BlueprintName resolves through their target ids to
// the app it archives: the application target the other archived targets are embedded in.
std::optional<ResolvedTargetPbx> resolveTargetPbx(const ProjectLocation &location, const QString &scheme,
                                                  const QString &projectFolder, ProjectFileCache *files = nullptr);
std::optional<QString> findSchemeFile(const QString &scheme, const ProjectLocation &location,
                                      const QString &projectFolder);
std::optional<ResolvedTargetPbx> resolveTargetWithoutScheme(const ProjectLocation &location, const QString &scheme,
                                                            const QString &projectFolder,
                                                            ProjectFileCache *files = nullptr);
std::optional<ResolvedTargetPbx> resolveTargetInProjectFile(const QString &pbxprojPath, const QString &targetName,
                                                            const QSet<QString> &productTypes,
                                                            ProjectFileCache *files = nullptr);
std::optional<QString> findProjectFileNamingTarget(const QString &targetName, const QString &folder,
                                                   ProjectFileCache *files = nullptr);

// ---- target build settings -------------------------------------------------------------------

// The display name is what the app's built Info.plist would show: the generated-plist keys and
// the target's own Info.plist (INFOPLIST_FILE, settings expanded), display name before bundle
// name, else the product name. Only a target that names no Info.plist and generates none falls
// back to the first app Info.plist of the folder.
TargetBuildSettings targetSettings(const ProjectLocation &location, const QString &scheme,
                                   const QString &preferredConfiguration, bool preferArchiveConfiguration,
                                   const QString &projectFolder, ProjectFileCache *files = nullptr);
struct TargetConfigurations {
    QStringList names;
    std::optional<QString> defaultName;
};
std::optional<TargetConfigurations> targetConfigurations(const ProjectLocation &location, const QString &targetName,
                                                         ProjectFileCache *files = nullptr);

// Where one target's settings come from: its configuration (chosen by name in the target's list
// and, separately, in the project's list) and the configuration files they are based on.
struct SettingScope {
    std::shared_ptr<const PbxProject> project;
    QString targetListID;
    QString configuration;
    QString projectDirectory;
    QString targetName;
    ProjectFileCache *files = nullptr; // configuration files and Info.plists read through it
};
// One target's settings as Xcode resolves them: the project's configuration file, the project
// level, the target's configuration file and the target level, lowest first, the highest that
// sets a name wins; "$(NAME)", "${NAME}", "$(inherited)" and a setting's reference to its own
// name refer across them. A name set nowhere expands to nothing, as in Xcode; a value that
// still cannot be known from the files (a name only the signing step supplies, an operator
// Xcode's templates do not use, a cycle) is none, never a guess. Built once per target and
// configuration and asked for as many settings as needed.
class TargetSettingsResolver {
public:
    explicit TargetSettingsResolver(const SettingScope &scope);
    ~TargetSettingsResolver();
    TargetSettingsResolver(const TargetSettingsResolver &) = delete;
    TargetSettingsResolver &operator=(const TargetSettingsResolver &) = delete;

    // The setting's value when it passes acceptedSettingValue.
    std::optional<QString> value(const QString &key) const;
    // A text (an Info.plist value, a path) with its references expanded.
    std::optional<QString> expand(const QString &text) const;

private:
    struct Stack;
    std::unique_ptr<Stack> m_stack;
};
// TargetSettingsResolver(scope).value(key).
std::optional<QString> buildSetting(const QString &key, const SettingScope &scope);

// ---- bundle identifiers of a project ---------------------------------------------------------

// The most likely app bundle identifier among the application targets of every project file
// below a folder (at most 8000 entries looked at), each resolved in the given configuration
// (else its list's default): test and UI-test bundles never count, and when no application
// target gives an identifier the answer is none.
std::optional<QString> bundleIDFromProjectFiles(const QString &folder, const QString &configuration = {},
                                                ProjectFileCache *files = nullptr);
// The bundles embedded in the app a scheme builds, each with its identifier, sorted by name, one
// per identifier; none when the scheme's app target cannot be found. Extensions, App Clips and
// watch apps count; a plain application target counts when a copy-files phase embeds it (a watch
// app copied in by "Embed Watch Content").
std::optional<QList<ExportTarget>> embeddedExportTargets(const ProjectLocation &location, const QString &scheme,
                                                         const QString &configuration, const QString &projectFolder,
                                                         ProjectFileCache *files = nullptr);

// ---- project file objects and file references ------------------------------------------------

// The file a file reference names, walking up its groups; found by name below the project
// folder when the computed place holds nothing.
std::optional<QString> fileReferenceURL(const QString &id, const PbxProject &project, const QString &projectFolder);
// Generated, checkout or dependency folders (case-sensitive fragments such as "/Pods/").
bool isSkippedPath(const QString &path);
// A dependency manager's checkout (Pods, Carthage, source packages, .build), any case.
bool isDependencyManagerPath(const QString &path);

// ---- configuration files, setting values and variables --------------------------------------

// The raw value of "name = value;" in a configuration body, or none.
std::optional<QString> settingValue(const QString &name, const QString &body);
// A build configuration file with its includes, later lines winning. Include cycles and files
// read twice cost nothing: each file is read once per cache. Only regular files are read.
struct XcconfigCache {
    QHash<QString, QMap<QString, QString>> files;
    QSet<QString> reading;
    ProjectFileCache *texts = nullptr; // where the file texts come from, when set
};
QMap<QString, QString> readXcconfig(const QString &path, int depth = 0, XcconfigCache *cache = nullptr);
// References to names the map holds are replaced, "$(inherited)" removed; others stay.
QString expandVariables(const QString &value, const QMap<QString, QString> &settings);
// The trimmed value when it holds no reference (and, for a bundle identifier, is usable).
std::optional<QString> acceptedSettingValue(const QString &value, const QString &name);
// Not empty, no reference, dotted, and no empty part: an identifier that an expansion left
// starting or ending with "." (a prefix or suffix setting that is not defined) is no identifier.
bool isUsableBundleID(const QString &value);

// ---- embedded products, Info.plist names and bundle-identifier choice ------------------------

bool isEmbeddableProductType(const QString &productType);
std::optional<QString> appNameFromInfoPlist(const QVariantMap &info);
std::optional<QString> appNameFromInfoPlists(const QString &folder);
std::optional<QString> bestBundleID(const QStringList &bundleIDs);
// Only Info.plist files that can belong to an app count: no extension's, none whose literal
// package type is not "APPL" (a test bundle's "BNDL").
std::optional<QString> bundleIDFromInfoPlists(const QString &folder);

} // namespace IPAProjectInspector
