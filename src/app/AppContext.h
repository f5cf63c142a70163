#pragma once

#include "base/AppPlatform.h"
#include "cleanup/IPACleanupController.h"
#include "devices/DeviceInstaller.h"
#include "hosttools/HostTools.h"
#include "ota/OTAGenerators.h"
#include "store/StoreConnectAPI.h"
#include "testflight/TestFlightEnvironment.h"

#include <QHash>
#include <QObject>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class Defaults;
class IPAFormController;
class APKFormController;
class AndroidToolsController;
class DependencyController;
class LibraryProjectController;
class ProfileLibraryController;
class ArtifactCheckController;
class StoreReleaseController;
class PlayStoreReleaseController;
class PlayPublishStore;
class NewsStore;
class BuildHistoryStore;
class IPAJobQueue;

// Where the context's controllers look for the tools of this computer: the Gradle, JDKs,
// Android SDK and Gradle daemons through the host table's rows, connected devices through the
// device tools. This machine's unless told otherwise (the screen checks give stand-ins).
struct AppContextTools {
    HostTools host = HostTools::current();
    DeviceInstaller::ToolPaths devices;
};

// The fifteen long-lived controllers, created once in this order and alive for the whole
// process; the main window and its pages reach them through this object, never through globals.
// It also stands between the window and the build queue and history, so the views read job
// counts and unread counts in one place.
class AppContext : public QObject {
    Q_OBJECT
public:
    using Tools = AppContextTools;

    // defaults is the settings store every controller that keeps settings is created with;
    // historyFolder the build history's folder (the store's default folder when empty).
    explicit AppContext(Defaults &defaults, const QString &historyFolder = {}, QObject *parent = nullptr);
    // As above, with the App Store and TestFlight requests going where connection sends them (a
    // loopback fake of App Store Connect in the screen checks).
    AppContext(Defaults &defaults, const QString &historyFolder, AppleConnectClient::Connection connection,
               QObject *parent = nullptr);
    // As above, with the Google Play window's requests going to playAPIBase (a loopback fake of the
    // Publisher API in the screen checks); Google's own address when empty; and the tools found
    // where tools says.
    AppContext(Defaults &defaults, const QString &historyFolder, AppleConnectClient::Connection connection,
               QUrl playAPIBase, Tools tools = {}, QObject *parent = nullptr);
    ~AppContext() override;

    Defaults &defaults() const { return m_defaults; }
    // Where App Store Connect requests go (the real service unless the context was made with
    // another connection); every area that calls App Store Connect starts from it.
    const AppleConnectClient::Connection &appleConnection() const { return m_connection; }
    // Where the controllers look for this computer's tools; pages that list devices use its
    // device tools too.
    const Tools &tools() const { return m_tools; }
    // What the App Store page's TestFlight controller is made with: the same App Store Connect as
    // the listing's requests, and the listing editor's one-action gate.
    TestFlightEnvironment testFlightEnvironment() const;

    IPAFormController &ipaForm() const { return *m_ipaForm; }
    APKFormController &apkForm() const { return *m_apkForm; }
    AndroidToolsController &androidTools() const { return *m_androidTools; }
    DependencyController &dependencies() const { return *m_dependencies; }
    LibraryProjectController &libraryProject() const { return *m_libraryProject; }
    IPACleanupController &cleanup() const { return *m_cleanup; }
    IPAJobQueue &jobQueue() const { return *m_jobQueue; }
    BuildHistoryStore &history() const { return *m_history; }
    ProfileLibraryController &profileLibrary() const { return *m_profileLibrary; }
    ArtifactCheckController &artifactCheck() const { return *m_artifactCheck; }
    StoreReleaseController &storeRelease() const { return *m_storeRelease; }
    PlayStoreReleaseController &playStoreRelease() const { return *m_playStoreRelease; }
    PlayPublishStore &playSettings() const { return *m_playSettings; }
    OTAGeneratorController &otaGenerator() const { return *m_otaGenerator; }
    AndroidOTAController &androidOTA() const { return *m_androidOTA; }
    NewsStore &news() const { return *m_news; }

    // Class names in creation order, for the start-up log and the tests.
    const QStringList &creationOrder() const { return m_creationOrder; }

    // --- Build queue ---
    int runningJobs() const;
    int queuedJobs() const;
    // The writes to a store under way (the App Store editor's with TestFlight's, Google Play's),
    // each named by its store and its progress text; a quit cuts them short.
    QStringList storeWrites() const;
    bool isQueuePresented() const;
    void setQueuePresented(bool presented);

    // --- Build history ---
    int unreadCount(AppPlatform platform) const;
    void markHistoryRead(AppPlatform platform);
    // The platform of the history record with this id, when there is one.
    std::optional<AppPlatform> recordPlatform(const QUuid &id) const;

    // The steps run each time the main window's content comes on screen; each tolerates
    // repetition (the queue restores once, the release controller starts once).
    void runAppearSteps();

signals:
    void jobsChanged();
    void queuePresentedChanged(bool presented);
    void unreadChanged();

private:
    IPACleanupController::Environment cleanupEnvironment();
    Defaults &m_defaults;
    AppleConnectClient::Connection m_connection;
    Tools m_tools;
    QStringList m_creationOrder;
    std::unique_ptr<IPAFormController> m_ipaForm;
    std::unique_ptr<APKFormController> m_apkForm;
    std::unique_ptr<AndroidToolsController> m_androidTools;
    std::unique_ptr<DependencyController> m_dependencies;
    std::unique_ptr<LibraryProjectController> m_libraryProject;
    std::unique_ptr<IPACleanupController> m_cleanup;
    std::function<IPACleanupController::BusyFolders()> m_cleanupBusy;
    std::unique_ptr<IPAJobQueue> m_jobQueue;
    std::unique_ptr<BuildHistoryStore> m_history;
    std::unique_ptr<ProfileLibraryController> m_profileLibrary;
    std::unique_ptr<ArtifactCheckController> m_artifactCheck;
    std::unique_ptr<StoreReleaseController> m_storeRelease;
    // Before the Play window's controller, which holds on to it.
    std::unique_ptr<PlayPublishStore> m_playSettings;
    std::unique_ptr<PlayStoreReleaseController> m_playStoreRelease;
    std::unique_ptr<OTAGeneratorController> m_otaGenerator;
    std::unique_ptr<AndroidOTAController> m_androidOTA;
    std::unique_ptr<NewsStore> m_news;
    bool m_keyVaultMigrationRan = false;
};
