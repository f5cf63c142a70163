#include "app/views/AppPages.h"

#include "android/APKFormController.h"
#include "android/AndroidToolsController.h"
#include "android/views/APKExportFormView.h"
#include "android/views/AndroidNativeOverview.h"
#include "app/AppAndroidToolsNeighbours.h"
#include "app/AppCleanupNeighbours.h"
#include "app/AppContext.h"
#include "app/InspectionServices.h"
#include "app/KeyCheckProbes.h"
#include "app/RootNavigation.h"
#include "app/views/LanguageMenu.h"
#include "appstoreconnect/views/AppleAPIKeysPage.h"
#include "cleanup/IPACleanupController.h"
#include "cleanup/views/CleanupPage.h"
#include "credentials/views/GoogleAPIKeyManagerPage.h"
#include "dependencies/DependencyController.h"
#include "dependencies/DependencyScans.h"
#include "dependencies/LibraryProjectController.h"
#include "dependencies/views/DependencyListView.h"
#include "devices/DeviceInstaller.h"
#include "history/BuildHistoryStore.h"
#include "history/views/BuildHistoryView.h"
#include "history/views/HistoryPage.h"
#include "inspection/ArtifactCheckController.h"
#include "inspection/views/InspectPage.h"
#include "ios/IPAFormController.h"
#include "ios/IPAFormSigning.h"
#include "ios/views/ExportFormView.h"
#include "ios/views/ResignSheet.h"
#include "jobs/IPAJobQueue.h"
#include "jobs/ResignQueueAdapter.h"
#include "jobs/views/BuildPage.h"
#include "jobs/views/JobQueueView.h"
#include "jobspec/ArchiveJobSpec.h"
#include "news/NewsStore.h"
#include "ota/AndroidOTAController.h"
#include "ota/OTAGeneratorController.h"
#include "ota/views/OTAPage.h"
#include "platform/Defaults.h"
#include "playlisting/PlayStoreReleaseController.h"
#include "playlisting/views/PlayStoreReleaseView.h"
#include "portal/PortalProfileBrowser.h"
#include "portal/views/PortalProfilePage.h"
#include "provisioning/ProfileLibraryController.h"
#include "provisioning/ProfileSection.h"
#include "provisioning/views/ProfilesTabPage.h"
#include "store/StoreReleaseController.h"
#include "releaseeditor/views/StoreReleaseView.h"
#include "releaseeditor/views/StoreSectionBar.h"
#include "playlisting/views/PlayStoreSectionBar.h"
#include "ui/VeskDialog.h"

#include <QDir>
#include <QLayout>

namespace {

// The profiles tab's two sections, in the order of ProfileSection: the navigation keeps the
// chosen one by its position.
QList<VeskSubMenuBar::Item> profileSections() {
    return {{ProfileSections::title(ProfileSection::library), QStringLiteral("list.bullet.rectangle")},
            {ProfileSections::title(ProfileSection::download), QStringLiteral("arrow.down.circle")}};
}

} // namespace

const QList<PageEntry> &AppPages::table() {
    using P = AppPlatform;
    using T = RootTab;
    static const QList<PageEntry> rows{
        {T::build, P::ios, makePage<BuildPage>},
        {T::build, P::android, makePage<BuildPage>},
        {T::profiles, P::ios, makePage<ProfilesTabPage>, profileSections},
        {T::artifactCheck, P::ios, makePage<InspectPage>},
        {T::artifactCheck, P::android, makePage<InspectPage>},
        {T::ota, P::ios, makePage<OTAPage>},
        {T::ota, P::android, makePage<OTAPage>},
        {T::store, P::ios, StoreReleaseView::page, StoreSectionBar::plainItems},
        {T::store, P::android, makePage<PlayStoreReleaseView>, PlayStoreSectionBar::plainItems},
        {T::apiKeys, P::ios, makePage<AppleAPIKeysPage>},
        {T::apiKeys, P::android, makePage<GoogleAPIKeyManagerPage>},
        {T::library, P::ios, makePage<DependencyListView>},
        {T::library, P::android, makePage<DependencyListView>},
        {T::cleanup, P::ios, makePage<CleanupPage>},
        {T::history, P::ios, makePage<HistoryPage>},
        {T::history, P::android, makePage<HistoryPage>},
    };
    return rows;
}

const PageEntry *AppPages::entry(const PageID &page) {
    for (const PageEntry &row : table())
        if (row.tab == page.tab && row.platform == page.platform)
            return &row;
    return nullptr;
}

AppPages::AppPages(AppContext &context, QObject *parent) : QObject(parent), m_context(context) { registerServices(); }

void AppPages::registerServices() {
    AppContext &c = m_context;
    m_services.add(c.defaults());
    m_services.add(c.ipaForm());
    m_services.add(c.apkForm());
    m_services.add(c.androidTools());
    m_services.add(c.dependencies());
    m_services.add(c.libraryProject());
    m_services.add(c.cleanup());
    m_services.add(c.jobQueue());
    m_services.add(c.history());
    m_services.add(c.profileLibrary());
    m_services.add(c.artifactCheck());
    m_services.add(c.storeRelease());
    m_services.keep(c.testFlightEnvironment());
    m_services.add(c.playStoreRelease());
    m_services.add(c.otaGenerator());
    m_services.add(c.androidOTA());
    m_services.add(c.news());

    // The ports the screens reach the layers above them through.
    m_services.add<AndroidToolsNeighbours>(*new AppAndroidToolsNeighbours(c, this));
    m_services.add<CleanupNeighbours>(*new AppCleanupNeighbours(c, this));
    m_services.keep(KeyCheckProbes::make(c.defaults()));

    IPAFormController *form = &c.ipaForm();
    m_services.keep(ProfilesTabPage::FormPort{[form] { form->signing().reloadSigningAssets(); }});

    IPAJobQueue *queue = &c.jobQueue();
    const auto failedJobs = [queue](const QList<QUuid> &jobs) {
        int failed = 0;
        for (const QUuid &id : jobs)
            if (const std::optional<IPAJob> job = queue->job(id); job && job->status == IPAJobStatus::failed)
                ++failed;
        return failed;
    };
    const auto isBuilding = [queue](const QString &projectFile) {
        for (const IPAJob &job : queue->jobs())
            if (job.status == IPAJobStatus::running)
                if (const IPAJobSpec *ipa = job.spec.ipa(); ipa && ipa->projectFilePath == projectFile)
                    return true;
        return false;
    };
    ExportFormView::QueuePort iosPort;
    iosPort.enqueue = [queue](const IPAJobSpec &spec) { return queue->enqueue(ArchiveJobSpec(spec)); };
    iosPort.failedJobs = failedJobs;
    iosPort.runningJobs = [queue] { return queue->runningJobs(); };
    iosPort.queuedJobs = [queue] { return queue->queuedJobs(); };
    iosPort.isBuilding = isBuilding;
    iosPort.openQueue = [queue] { queue->setQueuePresented(true); };
    m_services.keep(std::move(iosPort));

    APKExportFormView::QueuePort androidPort;
    androidPort.enqueue = [queue](const APKJobSpec &spec) { return queue->enqueue(ArchiveJobSpec(spec)); };
    androidPort.failedJobs = failedJobs;
    androidPort.runningJobs = [queue] { return queue->runningJobs(); };
    androidPort.queuedJobs = [queue] { return queue->queuedJobs(); };
    androidPort.openQueue = [queue] { queue->setQueuePresented(true); };
    m_services.keep(std::move(androidPort));

    // The library screen: the project each platform looks at, the forms' project names, and
    // whether a build of the same iOS project runs (an update then waits).
    AppContext *app = &c;
    DependencyListView::Port libraryPort;
    libraryPort.resolveTarget = [app](AppPlatform platform) {
        return app->libraryProject().resolveTarget(platform, app->ipaForm().state(), app->apkForm().state());
    };
    libraryPort.formProjectName = [app](AppPlatform platform) {
        return platform == AppPlatform::ios ? app->ipaForm().state().projectDisplayName
                                            : app->apkForm().state().projectDisplayName;
    };
    // An update or a Gradle run waits for a running build of the same project, on either platform.
    libraryPort.isBuilding = [queue](const QString &projectPath) {
        const QString path = QDir::cleanPath(projectPath);
        for (const IPAJob &job : queue->jobs()) {
            if (job.status != IPAJobStatus::running) continue;
            const IPAJobSpec *ipa = job.spec.ipa();
            const APKJobSpec *apk = job.spec.apk();
            if ((ipa && QDir::cleanPath(ipa->projectFilePath) == path) ||
                (apk && QDir::cleanPath(apk->gradleRootPath) == path))
                return true;
        }
        return false;
    };
    libraryPort.watchBuilds = [queue](QObject *receiver, std::function<void()> changed) {
        QObject::connect(queue, &IPAJobQueue::jobsChanged, receiver, changed);
    };
    libraryPort.formKey = [app](AppPlatform platform) {
        if (platform == AppPlatform::ios)
            return app->ipaForm().state().projectFilePath + QLatin1Char('|') + app->ipaForm().git().branch;
        const APKFormController &form = app->apkForm();
        return form.state().gradleRootPath + QLatin1Char('|') + form.state().selectedModule + QLatin1Char('|') + form.git().branch;
    };
    libraryPort.watchForms = [app](QObject *receiver, std::function<void()> changed) {
        QObject::connect(&app->ipaForm(), &IPAFormController::formChanged, receiver, changed);
        QObject::connect(&app->ipaForm().gitProvider(), &FormGitBar::gitChanged, receiver, changed);
        QObject::connect(&app->apkForm(), &APKFormController::gradleRootPathChanged, receiver, changed);
        QObject::connect(&app->apkForm(), &APKFormController::selectedModuleChanged, receiver, changed);
        QObject::connect(&app->apkForm().gitProvider(), &FormGitBar::gitChanged, receiver, changed);
    };
    libraryPort.nativeOverview = [app](const QList<ProjectDependency> &dependencies,
                                       std::function<void(const ProjectDependency &)> onSelect,
                                       QWidget *parent) -> QWidget * {
        return new AndroidNativeOverview(app->dependencies().scans().nativeState(), dependencies, std::move(onSelect),
                                         parent);
    };
    m_services.keep(std::move(libraryPort));

    Defaults *defaults = &c.defaults();
    m_services.keep(JobQueueView::ResignOpener([queue, defaults](const QUuid &jobID, QWidget *parent) {
        presentResignSheet(*queue, *defaults, jobID, parent, {});
    }));
    // The history screen's re-sign: the queue finds or rebuilds the record's job, the sheet opens.
    m_services.keep(BuildHistoryView::ResignServices{
        [queue](const BuildRecord &record) { return queue->ensureJob(record); },
        [queue, defaults](const QUuid &jobID, QWidget *parent, std::function<void()> done) {
            presentResignSheet(*queue, *defaults, jobID, parent, std::move(done));
        }});

    BuildHistoryStore *history = &c.history();
    m_services.keep(InspectPage::RecentBuildSource{[history](AppPlatform platform) {
        // The history is read the first time the menu is asked for.
        if (!history->hasLoaded() && !history->isLoading())
            history->reload();
        QList<ArtifactCheckView::RecentBuild> builds;
        for (const BuildRecord &record : InspectionServices::recentBuilds(history->records(platform), platform))
            builds.append({record.artifactPath, record.artifactFileName() + QStringLiteral(" \u00b7 ") + record.versionText()
                                                    + QStringLiteral(" \u00b7 ") + BuildHistoryStore::dateText(record.finishedAt)});
        return builds;
    }});
}

void AppPages::attachNavigation(RootNavigation &navigation) {
    RootNavigation *nav = &navigation;
    ProfilesTabPage::SectionPort sections;
    sections.chosen = [nav] { return nav->selectedProfileSection(); };
    sections.show = [nav](ProfileSection section) { nav->setShownProfileSection(section); };
    sections.observe = [nav](QObject *receiver, std::function<void()> changed) {
        QObject::connect(nav, &RootNavigation::navigationChanged, receiver, std::move(changed));
    };
    m_services.keep(std::move(sections));

    // The App Store page: the key page it sends the user to, and its sections in the tab's bar.
    StoreReleaseView::Ports store;
    store.openKeyManager = [nav] { nav->openAPIKeys(); };
    StoreSectionBar::Port storeSections;
    storeSections.chosen = [nav] { return nav->subMenuSelection(RootTab::store); };
    storeSections.show = [nav](int index) {
        nav->setSubMenuSelection(RootTab::store, index);
        nav->setShownSubMenuItem(RootTab::store, index);
    };
    storeSections.observe = [nav](QObject *receiver, std::function<void()> changed) {
        QObject::connect(nav, &RootNavigation::navigationChanged, receiver, std::move(changed));
    };
    store.sections = std::move(storeSections);
    m_services.keep(std::move(store));

    // The download section: one page state per screen, living as long as the screen.
    ProfileLibraryController *library = &m_context.profileLibrary();
    IPAFormController *form = &m_context.ipaForm();
    Defaults *defaults = &m_context.defaults();
    const AppleConnectClient::Connection connection = m_context.appleConnection();
    const DeviceInstaller::ToolPaths deviceTools = m_context.tools().devices;
    m_services.keep(ProfilesTabPage::DownloadScreen([library, form, nav, defaults, connection, deviceTools](QWidget *parent) -> QWidget * {
        PortalProfileBrowser::Environment env;
        env.connection = connection;
        env.connection.defaults = defaults;
        env.api = ProvisioningAPI::live(env.connection);
        env.formTeamID = [form] { return form->state().teamID; };
        env.formProfileUUID = [form] { return form->signing().selectedProfileUUID(); };
        env.reloadSigningAssets = [form] { form->signing().reloadSigningAssets(); };
        env.setFormProfileUUID = [form](const QString &uuid) { form->signing().setSelectedProfileUUID(uuid); };
        env.readConnectedDevices = [deviceTools] {
            QList<ConnectedDevice> connected;
            for (const DeviceInstaller::Device &device : DeviceInstaller::listConnectedIOSDevices(nullptr, deviceTools))
                connected << ConnectedDevice{device.name, device.udid};
            return connected;
        };
        auto *browser = new PortalProfileBrowser(*library, std::move(env));
        auto *page = new PortalProfilePage(*browser, [nav] { nav->openAPIKeys(); }, parent);
        browser->setParent(page);
        QObject::connect(form, &ReleaseFormModel::formChanged, page, &PortalProfilePage::scheduleRefresh);
        return page;
    }));
}

PageContext AppPages::context(const QString &title, AppPlatform platform, ShellPage::SwitchPlatform switchPlatform,
                              QWidget *parent) const {
    PageContext context;
    context.title = title;
    context.platform = platform;
    context.switchPlatform = std::move(switchPlatform);
    context.parent = parent;
    context.addDisplayMenus = [app = &m_context](QWidget *toolbar) {
        toolbar->layout()->addWidget(new LanguageMenu(*app, toolbar));
        toolbar->layout()->addWidget(new AppearanceMenu(toolbar));
    };
    context.services = &m_services;
    return context;
}

ShellPage *AppPages::create(const PageID &page, const QString &title, ShellPage::SwitchPlatform switchPlatform,
                            QWidget *parent) const {
    const PageEntry *row = entry(page);
    if (!row)
        qFatal("The page table has no row for the %s tab of %s", qPrintable(RootTabs::caseName(page.tab)),
               qPrintable(AppPlatforms::rawValue(page.platform)));
    return row->create(context(title, page.platform, std::move(switchPlatform), parent));
}

void AppPages::presentResignSheet(IPAJobQueue &queue, Defaults &defaults, const QUuid &jobID, QWidget *parent,
                                  std::function<void()> done) {
    // The sheet reaches the queue through an adapter it owns; a re-sign it starts goes on in the
    // queue after the sheet has closed.
    auto *adapter = new ResignQueueAdapter(queue);
    ResignSheet *sheet = ResignSheet::present(parent, jobID, *adapter, defaults, std::move(done));
    adapter->setParent(sheet);
}
