#include "app/AppContext.h"

#include "android/APKFormController.h"
#include "android/AndroidToolsController.h"
#include "android/GradleInstalls.h"
#include "cleanup/IPACleanupController.h"
#include "credentials/KeyVault.h"
#include "dependencies/DependencyController.h"
#include "dependencies/LibraryProjectController.h"
#include "app/InspectionServices.h"
#include "app/ShellJobServices.h"
#include "history/BuildHistoryStore.h"
#include "inspection/InspectionSettings.h"
#include "jobs/IPAJobQueue.h"
#include "kit/VeskColorTheme.h"
#include "inspection/ArtifactCheckController.h"
#include "ios/IPAArchiveExporter.h"
#include "ios/IPAFormController.h"
#include "news/NewsDownload.h"
#include "news/NewsStore.h"
#include "ota/AndroidOTAController.h"
#include "ota/OTAGeneratorController.h"
#include "ota/OTAInstallPage.h"
#include "platform/Defaults.h"
#include "play/PlayPublishStore.h"
#include "play/PlayStoreOperations.h"
#include "playlisting/PlayStoreReleaseController.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "provisioning/IPASigningStore.h"
#include "provisioning/ProfileLibraryController.h"
#include "store/StoreReleaseController.h"
#include "store/StoreReleaseEnvironment.h"
#include "store/StoreReleaseStatus.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QTimer>

namespace {
// The OTA pages read an artifact's details through the same inspector the build queue uses.
// Until one is plugged in the read fails with a message, and the user types the details.
InspectionExpectation otaExpectation() {
    InspectionExpectation expectation;
    expectation.minTargetSdk = int(InspectionSettings::playMinTargetSdk.fallback);
    return expectation;
}

void requireInspector(const std::shared_ptr<ArtifactInspectorService> &inspector) {
    if (!inspector)
        throw DovenrikError(QCoreApplication::translate("AppContext", "산출물 검사 도구가 아직 연결되지 않았습니다"));
}

OTAGeneratorController::Reader otaIPAReader(std::shared_ptr<ArtifactInspectorService> inspector) {
    return [inspector](const QString &path) {
        requireInspector(inspector);
        return inspector->inspectIPA(path, otaExpectation(), std::make_shared<ProcessRunner::RunControl>());
    };
}

AndroidOTAController::Reader otaAPKReader(std::shared_ptr<ArtifactInspectorService> inspector,
                                          std::shared_ptr<InspectionServices::ChosenSDK> chosenSDK) {
    return [inspector, chosenSDK](const QString &path) {
        requireInspector(inspector);
        const QString sdk = chosenSDK->folder();
        return inspector->inspectAPK(path, sdk, QString(), otaExpectation(), std::make_shared<ProcessRunner::RunControl>());
    };
}

// The library reads and writes the two profile folders through the iOS pipeline's profile store
// and reads the keychain through the build form's identity reader.
ProfileLibraryController::Backend liveProfileLibraryBackend() {
    ProfileLibraryController::Backend backend;
    backend.loadProfiles = [] { return IPASigningStore::loadProfiles(IPASigningStore::profileDirectories()); };
    backend.loadIdentities = [] { return SigningRules::loadSigningIdentities(); };
    backend.canReadIdentities = [] { return IPASigningStore::isToolAvailable(IPASigningStore::defaultSecurityPath()); };
    backend.readDetails = [](const QString &path) { return IPASigningStore::profileDetails(path); };
    backend.profileFiles = [](const QStringList &picked) { return IPASigningStore::profileFiles(picked); };
    backend.addFiles = [](const QStringList &files) {
        return IPASigningStore::installProfileFiles(files, IPASigningStore::profileDirectories());
    };
    backend.install = [](const QByteArray &bytes, const QString &name) {
        return IPASigningStore::installProfile(bytes, name, IPASigningStore::profileDirectories());
    };
    backend.deleteProfile = [](const QString &uuid) {
        return IPASigningStore::deleteProfiles(uuid, IPASigningStore::profileDirectories());
    };
    return backend;
}

} // namespace

IPACleanupController::Environment AppContext::cleanupEnvironment() {
    IPACleanupController::Environment environment;
    environment.home = QDir::homePath();
    // Every row of the screen is found, and shown as "~/…", under the one home folder.
    environment.archivesDirectory = [home = environment.home] { return IPAArchiveExporter::archivesDirectory(home); };
    environment.gradleCaches = [] { return QDir(AndroidToolchain::gradleUserHome()).filePath(QStringLiteral("caches")); };
    environment.busyFolders = [this] { return m_cleanupBusy ? m_cleanupBusy() : IPACleanupController::BusyFolders{}; };
    return environment;
}

AppContext::AppContext(Defaults &defaults, const QString &historyFolder, QObject *parent)
    : AppContext(defaults, historyFolder, AppleConnectClient::Connection{}, parent) {}

AppContext::AppContext(Defaults &defaults, const QString &historyFolder, AppleConnectClient::Connection connection,
                       QObject *parent)
    : AppContext(defaults, historyFolder, std::move(connection), QUrl(), Tools(), parent) {}

AppContext::AppContext(Defaults &defaults, const QString &historyFolder, AppleConnectClient::Connection connection,
                       QUrl playAPIBase, Tools tools, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_connection(std::move(connection)), m_tools(std::move(tools)) {
    auto made = [this](const char *name) { m_creationOrder << QString::fromLatin1(name); };
    m_ipaForm = std::make_unique<IPAFormController>(defaults);
    made("IPAFormController");
    m_apkForm = std::make_unique<APKFormController>(defaults, APKFormController::standardServices(defaults, m_tools.host));
    made("APKFormController");
    m_androidTools = std::make_unique<AndroidToolsController>(defaults);
    m_androidTools->setLoads(AndroidToolsController::Loads::standard(m_tools.host));
    made("AndroidToolsController");
    m_dependencies = std::make_unique<DependencyController>(DependencyController::Services::standard(m_tools.host));
    made("DependencyController");
    m_libraryProject =
        std::make_unique<LibraryProjectController>(defaults, LibraryProjectController::Services::standard(m_tools.host));
    made("LibraryProjectController");
    m_cleanup = std::make_unique<IPACleanupController>(defaults, cleanupEnvironment());
    made("IPACleanupController");
    JobEngineServices services = ShellJobServices::make(defaults, m_tools.host, m_tools.devices);
    const std::shared_ptr<ArtifactInspectorService> inspector = services.inspector;
    const auto chosenSDK = std::make_shared<InspectionServices::ChosenSDK>(services.sdkLocator);
    // Until the build form has read its project (it does once first shown), its stored folder
    // stands in for the project's root.
    const auto followProject = [this, chosenSDK] {
        const QString root = m_apkForm->state().gradleRootPath;
        chosenSDK->setProjectFolder(root.isEmpty() ? m_apkForm->state().projectFolderPath : root);
    };
    followProject();
    connect(m_apkForm.get(), &APKFormController::gradleRootPathChanged, this, followProject);
    m_jobQueue = std::make_unique<IPAJobQueue>(std::move(services), &defaults);
    made("IPAJobQueue");
    // The cleanup never removes what a running build, upload, install, inspection or re-signing
    // still writes or reads; it asks again when each deletion starts.
    m_cleanupBusy = [queue = m_jobQueue.get()] {
        IPACleanupController::BusyFolders busy;
        for (const IPAJob &job : queue->jobs()) {
            const bool working = job.status == IPAJobStatus::running || job.status == IPAJobStatus::queued || job.isUploading
                                 || job.isInspecting || job.isInstalling || job.isResigning;
            if (!working)
                continue;
            if (const APKJobSpec *apk = job.spec.apk()) {
                busy.outputFolders << apk->outputFolderPath;
                busy.projectFolders << apk->gradleRootPath;
            } else if (const IPAJobSpec *ipa = job.spec.ipa()) {
                busy.outputFolders << ipa->outputFolderPath;
                busy.projectFolders << ipa->projectFolderPath;
            }
        }
        return busy;
    };
    connect(m_jobQueue.get(), &IPAJobQueue::jobsChanged, this, &AppContext::jobsChanged);
    // The Android form checks a branch switch and the Play edit session against the queue's jobs.
    m_apkForm->setQueueJobs([queue = m_jobQueue.get()] {
        QList<APKFormController::QueueJob> jobs;
        for (const IPAJob &job : queue->jobs()) {
            APKFormController::QueueJob entry;
            entry.id = job.id;
            entry.status = job.status;
            entry.displayTitle = job.spec.displayTitle();
            entry.isPlayUploadPhase = job.phase == IPABuildPhase::playUpload;
            entry.isUploadRunning = job.isUploading;
            if (const APKJobSpec *apk = job.spec.apk()) {
                entry.isAndroid = true;
                entry.projectPath = entry.folder = apk->gradleRootPath;
                entry.apk = *apk;
            } else if (const IPAJobSpec *ipa = job.spec.ipa()) {
                entry.projectPath = ipa->projectFilePath;
                entry.folder = ipa->projectFolderPath;
            }
            jobs << entry;
        }
        return jobs;
    });
    // While the form switches a branch, no build of that repository may start. The switch ends
    // in two flags, the form's and its Git bar's, cleared in either order (a failed checkout
    // clears the bar's first); the form announces both, so the last one cleared frees the queue.
    connect(m_apkForm.get(), &ReleaseFormModel::formChanged, this, [this] {
        QStringList repositories;
        if (m_apkForm->state().isSwitchingGitBranch)
            repositories = m_apkForm->gitProvider().repositoryPaths().isEmpty()
                               ? QStringList{m_apkForm->git().repositoryPath}
                               : m_apkForm->gitProvider().repositoryPaths();
        m_jobQueue->setSwitchingRepositories(repositories);
    });
    connect(m_jobQueue.get(), &IPAJobQueue::isQueuePresentedChanged, this,
            [this] { emit queuePresentedChanged(m_jobQueue->isQueuePresented()); });
    m_history = std::make_unique<BuildHistoryStore>(historyFolder.isEmpty() ? BuildHistoryStore::defaultDirectory()
                                                                             : historyFolder);
    // Only archives the iOS builds keep there are deleted along with their records.
    m_history->setArchivesFolders({IPAArchiveExporter::archivesDirectory()});
    made("BuildHistoryStore");
    connect(m_history.get(), &BuildHistoryStore::unreadChanged, this, &AppContext::unreadChanged);
    ProfileLibraryController::Environment libraryEnvironment;
    libraryEnvironment.copyText = [](const QString &text) {
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setText(text);
    };
    m_profileLibrary = std::make_unique<ProfileLibraryController>(
        liveProfileLibraryBackend(), defaults,
        std::make_unique<ProvisioningActivityLog>(ProvisioningActivityLog::standardFilePath()), libraryEnvironment);
    made("ProfileLibraryController");
    m_artifactCheck = std::make_unique<ArtifactCheckController>(InspectionServices::tabRunner(defaults, chosenSDK),
                                                                InspectionServices::sizeEstimator(defaults));
    made("ArtifactCheckController");
    StoreReleaseController::Environment storeEnvironment;
    storeEnvironment.api = StoreConnectAPI::live(m_connection);
    m_storeRelease = std::make_unique<StoreReleaseController>(defaults, std::move(storeEnvironment));
    made("StoreReleaseController");
    PlayStoreClient::Services playServices;
    playServices.keys = PlayPublisher::KeySource{&defaults, &KeyVault::sharedBackend()};
    if (!playAPIBase.isEmpty())
        playServices.apiBase = playAPIBase;
    m_playSettings = std::make_unique<PlayPublishStore>(defaults);
    m_playStoreRelease =
        std::make_unique<PlayStoreReleaseController>(defaults, *m_playSettings, PlayStoreAPI::live(playServices));
    made("PlayStoreReleaseController");
    // The install pages follow the kit's colour theme, which the OTA area cannot ask itself.
    OTAPageTheme::setBrandQuery(&VeskColorThemes::isBrand);
    m_otaGenerator = std::make_unique<OTAGeneratorController>(defaults, otaIPAReader(inspector));
    made("OTAGeneratorController");
    m_androidOTA = std::make_unique<AndroidOTAController>(defaults, otaAPKReader(inspector, chosenSDK));
    made("AndroidOTAController");
    m_news = std::make_unique<NewsStore>(defaults, NewsStore::defaultCachePath(), NewsStore::defaultFetch(),
                                         [] { return QDateTime::currentDateTimeUtc(); }, NewsStore::defaultAppVersion(),
                                         NewsDownload::feedURL(defaults));
    made("NewsStore");
}

TestFlightEnvironment AppContext::testFlightEnvironment() const {
    TestFlightEnvironment environment;
    environment.api = TestFlightAPI::live(m_connection);
    environment.busy = m_storeRelease->busyGate();
    return environment;
}

AppContext::~AppContext() {
    // The queue writes its finished jobs and pending logs before the history it writes into goes.
    m_jobQueue->flushPendingWrites();
    m_jobQueue.reset();
}

int AppContext::runningJobs() const { return m_jobQueue->runningJobs(); }
int AppContext::queuedJobs() const { return m_jobQueue->queuedJobs(); }

QStringList AppContext::storeWrites() const {
    QStringList writes;
    if (m_storeRelease->status().isBusy())
        writes << QStringLiteral("App Store Connect · ") + m_storeRelease->status().busyAction();
    if (const PlayStoreReleaseStatus &play = m_playStoreRelease->status(); play.isBusy())
        writes << QStringLiteral("Google Play · ") + play.busyAction();
    return writes;
}
bool AppContext::isQueuePresented() const { return m_jobQueue->isQueuePresented(); }
void AppContext::setQueuePresented(bool presented) { m_jobQueue->setQueuePresented(presented); }

int AppContext::unreadCount(AppPlatform platform) const { return m_history->unread(platform); }

void AppContext::markHistoryRead(AppPlatform platform) { m_history->markRead(platform); }

std::optional<AppPlatform> AppContext::recordPlatform(const QUuid &id) const {
    for (const BuildRecord &record : m_history->records())
        if (record.id == id)
            return record.platform;
    return std::nullopt;
}

void AppContext::runAppearSteps() {
    m_jobQueue->setHistory(m_history.get());
    // The restore runs on a later turn, so the reference above is in place; it restores once.
    QTimer::singleShot(0, m_jobQueue.get(), [queue = m_jobQueue.get()] { queue->attachHistory(); });
    // Once per launch, when the window's content first shows; after a failed keyring store the
    // flag stays unset and the next launch tries again.
    if (!m_keyVaultMigrationRan) {
        m_keyVaultMigrationRan = true;
        KeyVault::migrateIfNeeded(m_defaults, KeyVault::sharedBackend());
    }
    // Runs after this returns, as the queue's restore does, so the migration always comes first.
    QTimer::singleShot(0, m_storeRelease.get(), [store = m_storeRelease.get()] { store->start(); });
}
