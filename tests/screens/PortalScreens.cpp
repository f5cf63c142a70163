#include "PortalScreens.h"

#include "app/AppContext.h"
#include "app/RootNavigation.h"
#include "app/views/MainWindow.h"
#include "app/views/RootView.h"
#include "appstoreconnect/AppleConnectStore.h"
#include "credentials/KeyVaultBackend.h"
#include "portal/AppleDevicesController.h"
#include "portal/NewProfileController.h"
#include "portal/PortalProfileBrowser.h"
#include "portal/ProfileRegenerateController.h"
#include "portal/views/AppleDevicesView.h"
#include "portal/views/NewProfileSheet.h"
#include "portal/views/PortalProfileColumns.h"
#include "portal/views/PortalProfilePage.h"
#include "portal/views/ProfileRegenerateSheet.h"
#include "portal/views/ProvisioningHistoryView.h"
#include "provisioning/ProfileLibraryController.h"
#include "support/appstoreconnect/ConnectKeySet.h"
#include "support/appstoreconnect/FakeConnectAPI.h"
#include "support/OwnTools.h"
#include "support/TestSupport.h"
#include "ui/VeskSelection.h"

#include <QDir>
#include <QJsonArray>

namespace {

const QDateTime screenNow(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);

struct FakePortal {
    ConnectKeySet keys;
    FakeConnectAPI fake{TestKeys::p256().publicPem, ConnectKeySet::issuer(), ConnectKeySet::keyID()};
    void add(const QString &list, const QJsonObject &resource) {
        QJsonArray items = fake.lists.value(list);
        items.append(resource);
        fake.lists.insert(list, items);
    }
};

QList<RemoteDevice> sampleDevices() {
    const char *classes[] = {"IPHONE", "IPAD", "MAC", "APPLE_WATCH", "IPOD"};
    QList<RemoteDevice> devices;
    for (int i = 0; i < 36; ++i) {
        RemoteDevice d;
        d.id = QStringLiteral("D%1").arg(i);
        d.name = QStringLiteral("QA %1 테스트 기기 %2").arg(QString::fromLatin1(classes[i % 5])).arg(i);
        d.udid = QStringLiteral("00008101-000A1B2C3D4E%1").arg(i, 4, 10, QLatin1Char('0'));
        d.deviceClass = QString::fromLatin1(classes[i % 5]);
        d.platform = i % 5 == 2 ? QStringLiteral("MAC_OS") : QStringLiteral("IOS");
        d.status = i % 7 == 3 ? QStringLiteral("DISABLED") : QStringLiteral("ENABLED");
        d.addedDate = screenNow.addDays(-i * 9);
        devices << d;
    }
    return devices;
}

QList<RemoteProfileCertificate> sampleCertificates() {
    return {{QStringLiteral("C1"), QStringLiteral("Apple Distribution: Sprout Labs Co., Ltd. (ABCDE12345)"),
             QStringLiteral("DISTRIBUTION"), screenNow.addDays(200), QStringLiteral("AA")},
            {QStringLiteral("C2"), QStringLiteral("iPhone Distribution: Sprout Labs"),
             QStringLiteral("IOS_DISTRIBUTION"), screenNow.addDays(-3), QStringLiteral("BB")},
            {QStringLiteral("C3"), QString(), QStringLiteral("DISTRIBUTION"), std::nullopt, QStringLiteral("CC")}};
}

// certificates: false when the team holds no certificate a profile can use (the profile's own expired).
ProvisioningAPI preparedAPI(bool certificates = true) {
    ProvisioningAPI api;
    api.listBundleIDs = [](AppleConnectCredentials) -> QCoro::Task<QList<RemoteBundleID>> {
        co_return QList<RemoteBundleID>{
            {QStringLiteral("B1"), QStringLiteral("com.sproutlabs.garden.companion.app"), QStringLiteral("Garden"),
             QStringLiteral("IOS")},
            {QStringLiteral("B2"), QStringLiteral("com.sproutlabs.*"), QStringLiteral("Wildcard"),
             QStringLiteral("IOS")},
            {QStringLiteral("B3"), QStringLiteral("com.sproutlabs.notes"), QString(), QStringLiteral("IOS")}};
    };
    api.listCertificates = [certificates](AppleConnectCredentials) -> QCoro::Task<QList<RemoteProfileCertificate>> {
        co_return certificates ? sampleCertificates() : QList<RemoteProfileCertificate>{};
    };
    api.fetchSpec = [certificates](RemoteProvisioningProfile profile,
                                   AppleConnectCredentials) -> QCoro::Task<ProfileSpec> {
        ProfileSpec spec;
        spec.profileID = profile.id;
        spec.name = profile.name;
        spec.profileType = profile.profileType;
        spec.platform = QStringLiteral("IOS");
        spec.uuid = profile.uuid;
        spec.bundleIDResourceID = QStringLiteral("B1");
        spec.bundleIdentifier = profile.bundleIdentifier;
        spec.certificates = {sampleCertificates().at(1)};
        if (certificates) spec.certificates.prepend(sampleCertificates().at(0));
        spec.deviceIDs = {QStringLiteral("D0"), QStringLiteral("D1"), QStringLiteral("D5")};
        co_return spec;
    };
    return api;
}

ProfileInstaller noInstaller() {
    return [](QByteArray, QString, std::optional<QString>) -> QCoro::Task<ProfileInstallResult> {
        co_return ProfileInstallResult{};
    };
}

// Fourteen profiles of two kinds, some invalid, some expired as of now.
void addProfiles(FakePortal &portal, const QDateTime &now) {
    for (int i = 0; i < 14; ++i) {
        const bool adHoc = i % 3 != 0;
        portal.add(QStringLiteral("/v1/profiles"),
                   QJsonObject{{"type", "profiles"},
                               {"id", QStringLiteral("P%1").arg(i)},
                               {"attributes",
                                QJsonObject{{"name", QStringLiteral("Sprout Garden %1 %2")
                                                         .arg(adHoc ? QStringLiteral("AdHoc") : QStringLiteral("Store"))
                                                         .arg(i)},
                                            {"profileType", adHoc ? "IOS_APP_ADHOC" : "IOS_APP_STORE"},
                                            {"profileState", i % 5 == 4 ? "INVALID" : "ACTIVE"},
                                            {"uuid", QStringLiteral("0000-UUID-%1").arg(i)},
                                            {"platform", "IOS"},
                                            {"expirationDate", now.addDays(i * 20 - 30).toString(Qt::ISODate)}}}});
    }
}

struct Browsing {
    FakePortal portal;
    std::unique_ptr<PortalProfileBrowser> browser;
    explicit Browsing(ProfileLibraryController &library) {
        addProfiles(portal, screenNow);
        PortalProfileBrowser::Environment env;
        env.connection = portal.keys.connectionTo(portal.fake.baseURL());
        env.api = ProvisioningAPI::live(env.connection);
        env.now = [] { return screenNow; };
        browser = std::make_unique<PortalProfileBrowser>(library, env);
        browser->setCredentials(portal.keys.credentials);
    }
};

} // namespace

namespace PortalScreens {

Opened profilePage(Defaults &defaults, const QString &folder, PagePane pane) {
    struct PortalWindowWorld {
        FakePortal portal;
        std::unique_ptr<AppContext> context;
    };
    auto world = std::make_shared<PortalWindowWorld>();
    // The page judges expiry by the real clock.
    addProfiles(world->portal, QDateTime::currentDateTimeUtc());
    for (const RemoteDevice &d : sampleDevices())
        world->portal.add(QStringLiteral("/v1/devices"),
                          QJsonObject{{"type", "devices"},
                                      {"id", d.id},
                                      {"attributes", QJsonObject{{"name", d.name},
                                                                 {"udid", d.udid},
                                                                 {"platform", d.platform},
                                                                 {"deviceClass", d.deviceClass},
                                                                 {"status", d.status},
                                                                 {"addedDate", d.addedDate->toString(Qt::ISODate)}}}});
    AppleConnectCredentials key = world->portal.keys.credentials;
    key.keyPath = QDir(folder).filePath(QStringLiteral("AuthKey_%1.p8").arg(key.keyID));
    TestSupport::writeFile(key.keyPath, TestKeys::p256().pkcs8Pem);
    AppleConnectStore::saveKeySets({key}, defaults);
    AppleConnectClient::Connection connection{world->portal.fake.baseURL(), &defaults,
                                              std::make_shared<InMemoryKeyVaultBackend>(), {}, {}, {}};
    world->context = std::make_unique<AppContext>(defaults, QDir(folder).filePath(QStringLiteral("history")), connection,
                                                  QUrl(), TestSupport::ownTools(QDir(folder).filePath(QStringLiteral("machine"))));

    auto window = std::make_unique<MainWindow>(*world->context);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    RootNavigation &navigation = window->rootView()->navigation();
    navigation.setTimings({40, 10});
    window->resize(ScreenRig::mainWindowSize);
    window->show();
    navigation.switchPlatform(AppPlatform::ios);
    navigation.selectTab(RootTab::profiles);
    navigation.setSelectedProfileSection(ProfileSection::download);
    Opened opened;
    opened.keep = world;
    QWidget *shownWindow = window.get();
    RootNavigation *nav = &navigation;
    opened.settled = [shownWindow, nav, pane] {
        if (nav->showsLoadingIndicator(AppPlatform::ios)) return false;
        auto *page = shownWindow->findChild<PortalProfilePage *>();
        if (!page || !page->isVisible() || page->list()->shownIDs().size() != 14) return false;
        if (pane == PagePane::profiles) return true;
        if (pane == PagePane::history) {
            auto *history = page->findChild<ProvisioningHistoryView *>();
            if (history && history->isVisible()) return true;
            emit page->paneTabs()->selectionChanged(2);
            return false;
        }
        if (!page->devicesView()) {
            // As a click on the pane tab commits it.
            emit page->paneTabs()->selectionChanged(1);
            return false;
        }
        return page->devicesView()->shownDeviceIDs().size() == 36;
    };
    opened.windows.push_back(std::move(window));
    return opened;
}

Opened devices(ProfileLibraryController &library) {
    auto browsing = std::make_shared<Browsing>(library);
    AppleDevicesController &controller = browsing->browser->devices();
    controller.setDevices(sampleDevices());
    controller.setJustRegisteredIDs({QStringLiteral("D4")});
    controller.setNotice(QStringLiteral("1대를 등록했습니다 · 이미 등록된 1대는 건너뜀 (QA IPHONE 테스트 기기 0)"),
                         false);
    auto view = std::make_unique<AppleDevicesView>(
        controller, [] { return AppleConnectCredentials(); }, AppleDevicesView::Registered(), ConnectedDeviceReader());
    view->resize(1180, 760);
    view->show();
    Opened opened;
    opened.keep = browsing;
    opened.windows.push_back(std::move(view));
    return opened;
}

Opened history() {
    QList<ProvisioningActivity> entries;
    const ProvisioningActivity::Kind kinds[] = {
        ProvisioningActivity::Kind::install, ProvisioningActivity::Kind::create, ProvisioningActivity::Kind::regenerate,
        ProvisioningActivity::Kind::registerDevice, ProvisioningActivity::Kind::deleteLocal};
    for (int i = 0; i < 12; ++i) {
        ProvisioningActivity a;
        a.kind = kinds[i % 5];
        a.date = screenNow.addSecs(-i * 3600 * 9);
        a.title = QStringLiteral("Sprout Garden AdHoc %1").arg(i);
        a.subtitle = QStringLiteral("com.sproutlabs.garden · 0000-UUID-%1").arg(i);
        a.detail = i % 2 ? QStringLiteral("기기 12대 · 인증서 1개") : QString();
        a.succeeded = i % 4 != 1;
        if (!a.succeeded) a.failure = QStringLiteral("Apple API 오류 (409): A profile with this name already exists.");
        a.account = QStringLiteral("Sprout Labs (2X9R4HXF34)");
        entries << a;
    }
    auto log = std::make_shared<ProvisioningActivityLog>();
    log->append(entries);
    auto view = std::make_unique<ProvisioningHistoryView>(*log, [] { return screenNow; });
    view->resize(1180, 760);
    view->show();
    Opened opened;
    opened.keep = log;
    opened.windows.push_back(std::move(view));
    return opened;
}

Opened newProfileSheet(bool certificates) {
    auto controller = std::make_shared<NewProfileController>(sampleDevices(), QSet<QString>{QStringLiteral("D4")},
                                                             QStringList(), AppleConnectCredentials(),
                                                             preparedAPI(certificates),
                                                             noInstaller(), [] { return screenNow; });
    auto sheet = std::make_unique<NewProfileSheet>(*controller, QStringLiteral("Sprout Labs (2X9R4HXF34)"),
                                                   QSet<QString>{QStringLiteral("AA")}, nullptr);
    sheet->show();
    NewProfileController *flow = controller.get();
    Opened opened;
    opened.keep = controller;
    opened.settled = [flow] { return flow->phase().kind == NewProfileController::PhaseKind::ready; };
    opened.windows.push_back(std::move(sheet));
    return opened;
}

// The portal made the profile and installing it failed: the form closed, "다시 설치" offered.
Opened newProfileInstallAgainSheet() {
    ProvisioningAPI api = preparedAPI();
    api.createProfile = [](ProfileSpec spec, QStringList, QStringList,
                           AppleConnectCredentials) -> QCoro::Task<RemoteProvisioningProfile> {
        RemoteProvisioningProfile created;
        created.id = QStringLiteral("P-NEW");
        created.name = spec.name;
        created.uuid = QStringLiteral("6F1C2B4A-0D3E-4F5A-9B8C-7D6E5F4A3B2C");
        created.profileContent = QString::fromLatin1(QByteArray("profile bytes").toBase64());
        co_return created;
    };
    ProfileInstaller failing = [](QByteArray, QString, std::optional<QString>) -> QCoro::Task<ProfileInstallResult> {
        throw DovenrikError(QStringLiteral("프로파일 설치 실패: Provisioning Profiles 폴더에 쓰지 못했습니다 (권한이 없습니다)"));
        co_return ProfileInstallResult{};
    };
    auto controller = std::make_shared<NewProfileController>(sampleDevices(), QSet<QString>{QStringLiteral("D4")},
                                                             QStringList(), AppleConnectCredentials(), std::move(api),
                                                             std::move(failing), [] { return screenNow; });
    auto sheet = std::make_unique<NewProfileSheet>(*controller, QStringLiteral("Sprout Labs (2X9R4HXF34)"),
                                                   QSet<QString>{QStringLiteral("AA")}, nullptr);
    sheet->show();
    NewProfileController *flow = controller.get();
    Opened opened;
    opened.keep = controller;
    // Once the form is ready it is filled in and sent; the screen settles on the failure.
    opened.settled = [flow] {
        if (flow->phase().kind == NewProfileController::PhaseKind::ready && !flow->created()) {
            if (!flow->selectedBundleID()) flow->setSelectedBundleID(QStringLiteral("B1"));
            if (flow->validationIssues().isEmpty()) flow->createAndInstall();
            else qWarning() << "new profile form:" << flow->validationIssues();
        }
        return flow->phase().kind == NewProfileController::PhaseKind::failed;
    };
    opened.windows.push_back(std::move(sheet));
    return opened;
}

Opened regenerateSheet(bool certificates) {
    RemoteProvisioningProfile old;
    old.id = QStringLiteral("P1");
    old.name = QStringLiteral("Sprout Garden AdHoc");
    old.profileType = QStringLiteral("IOS_APP_ADHOC");
    old.platform = QStringLiteral("IOS");
    old.uuid = QStringLiteral("6f1c2b4a-0d3e-4f5a-9b8c-7d6e5f4a3b2c");
    old.bundleIdentifier = QStringLiteral("com.sproutlabs.garden.companion.app");
    old.expirationDate = screenNow.addDays(20);
    auto controller = std::make_shared<ProfileRegenerateController>(
        old, sampleDevices(), QSet<QString>{QStringLiteral("D4")}, AppleConnectCredentials(), preparedAPI(certificates),
        noInstaller(), [](const QString &, const QString &) { return false; }, [] { return screenNow; });
    auto sheet = std::make_unique<ProfileRegenerateSheet>(*controller, QSet<QString>{QStringLiteral("AA")}, nullptr);
    sheet->show();
    ProfileRegenerateController *flow = controller.get();
    Opened opened;
    opened.keep = controller;
    opened.settled = [flow] {
        const ProfileRegenerateController::PhaseKind kind = flow->phase().kind;
        return kind == ProfileRegenerateController::PhaseKind::ready ||
               kind == ProfileRegenerateController::PhaseKind::loadFailed;
    };
    opened.windows.push_back(std::move(sheet));
    return opened;
}

} // namespace PortalScreens
