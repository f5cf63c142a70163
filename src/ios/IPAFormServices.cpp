#include "ios/IPAFormController.h"

#include "appstoreconnect/AppleConnectStore.h"
#include "ios/IPAArchiveExporter.h"
#include "provisioning/IPASigningStore.h"

IPAFormController::Services IPAFormController::standardServices(Defaults &defaults, const IPAToolPaths &tools) {
    Services services;
    services.signingAssetsLoader = [tools] {
        return SigningAssets{SigningRules::loadSigningIdentities(tools.security),
                             IPASigningStore::loadProfiles(IPASigningStore::profileDirectories(), tools.security)};
    };
    // The settings store belongs to the GUI thread: the key sets are copied here, and only the
    // copies (and the key files they name) are looked at on the worker thread.
    services.connectKeyLookup = [&defaults] {
        const QList<AppleConnectCredentials> sets = AppleConnectStore::loadKeySets(defaults);
        const AppleConnectCredentials selected = AppleConnectStore::selectedCredentials(defaults);
        return ConnectKeyLookup{[sets](const QString &team) { return AppleConnectStore::keySetForTeam(team, sets); },
                                [selected] { return selected; }};
    };
    services.now = [] { return QDateTime::currentDateTime(); };
    // Looked up once: the form asks at every redraw, and Xcode does not come or go while it runs.
    services.archiveToolsPresent = [present = IPAToolPaths::isAvailable(tools.xcodebuild)] { return present; };
    services.resolveProject = [](const QString &path) { return IPAProjectInspector::resolveProjectKind(path); };
    services.readSchemeLists = [tools](const IPAProjectInspector::ProjectLocation &location, ProjectFileCache *files) {
        // Without Xcode the form can still be filled in from the files; the build itself then
        // says that xcodebuild is missing.
        const IPAProjectInspector::Listing listing =
            IPAToolPaths::isAvailable(tools.xcodebuild) ? IPAProjectInspector::listSchemesAndConfigurations(location, tools)
                                                        : IPAProjectInspector::listSchemesFromFiles(location, files);
        return IPAProjectInspector::appSchemes(location, listing, files);
    };
    services.readSchemeSettings = [](const SchemeSettingsRequest &request) {
        SchemeSettings result;
        ProjectFileCache *files = request.projectFiles.get();
        result.settings = IPAProjectInspector::targetSettings(request.location, request.scheme, request.configuration,
                                                              request.passThrough, request.projectFolder, files);
        const QString configuration = result.settings.resolvedConfiguration.value_or(request.configuration);
        // Only an application target's identifier can be the app's: when none gives one, the
        // identifier stays unknown rather than one read from some other bundle's Info.plist.
        std::optional<QString> &bundleID = result.settings.bundleIdentifier;
        if (!bundleID || bundleID->isEmpty())
            bundleID = IPAProjectInspector::bundleIDFromProjectFiles(request.projectFolder, configuration, files);
        result.targets = IPAProjectInspector::embeddedExportTargets(request.location, request.scheme, configuration,
                                                                    request.projectFolder, files);
        return result;
    };
    services.gitStatus = [](const QString &path, bool remotes) { return GitService::status(path, remotes); };
    services.checkout = [](const QString &branch, const QString &folder) { GitService::checkout(branch, folder); };
    services.archivesDirectory = [] { return IPAArchiveExporter::archivesDirectory(); };
    return services;
}
