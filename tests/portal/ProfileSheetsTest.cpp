#include "portal/views/NewProfileSheet.h"
#include "portal/views/PortalProfilePage.h"
#include "portal/views/ProfileRegenerateSheet.h"

#include "portal/NewProfileController.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "ui/VeskLabel.h"

#include "PortalBrowserRig.h"

#include <QAbstractButton>
#include <QTest>

namespace {

const QDateTime sheetNow(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);

template <typename T> T *named(QWidget *root, const char *name) {
    return root->findChild<T *>(QString::fromLatin1(name));
}

QString footerStatus(QWidget *sheet) {
    auto *label = named<VeskLabel>(sheet, "sheetStatus");
    return label ? label->text() : QString();
}

QStringList footerButtons(QWidget *sheet) {
    QStringList names;
    QWidget *footer = named<QWidget>(sheet, "sheetFooter");
    for (QAbstractButton *button : footer->findChildren<QAbstractButton *>())
        names << button->objectName();
    return names;
}

void pressEscape(QWidget *sheet) {
    QTest::keyClick(sheet, Qt::Key_Escape);
    QCoreApplication::processEvents();
}

// A portal account with one bundle ID, one distribution certificate and two devices, whose
// writes wait at a gate until the test opens it.
struct SheetRig : PortalRig {
    PortalGate gate;
    bool gateWrites = false;
    int installs = 0;
    int installFailures = 0;
    QWidget host;

    SheetRig() {
        addBundleID(QStringLiteral("B1"), QStringLiteral("com.acme.app"));
        addCertificate(QStringLiteral("C1"), QStringLiteral("Acme Distribution"), QStringLiteral("DISTRIBUTION"),
                       QStringLiteral("2027-03-01T00:00:00Z"));
        addDevice(QStringLiteral("D1"), QStringLiteral("Kim"), QStringLiteral("00008101-000A1B2C3D4E5F01"));
        addDevice(QStringLiteral("D2"), QStringLiteral("Lee"), QStringLiteral("00008101-000A1B2C3D4E5F02"));
        fake.profileContent = [](const QJsonObject &) { return std::optional<QByteArray>("profile bytes"); };
        host.resize(1100, 760);
        host.show();
    }
    ProvisioningAPI gatedAPI() {
        ProvisioningAPI portal = api();
        auto create = portal.createProfile;
        portal.createProfile = [this, create](ProfileSpec spec, QStringList certificates, QStringList devices,
                                              AppleConnectCredentials key) -> QCoro::Task<RemoteProvisioningProfile> {
            if (gateWrites) co_await gate.wait();
            co_return co_await create(spec, certificates, devices, key);
        };
        auto remove = portal.deleteProfile;
        portal.deleteProfile = [this, remove](QString id, AppleConnectCredentials key) -> QCoro::Task<void> {
            if (gateWrites) co_await gate.wait();
            co_await remove(id, key);
        };
        return portal;
    }
    ProfileInstaller installer() {
        return [this](QByteArray, QString name, std::optional<QString>) -> QCoro::Task<ProfileInstallResult> {
            ++installs;
            if (installFailures > 0) {
                --installFailures;
                throw DovenrikError(QStringLiteral("디스크에 쓰지 못했습니다."));
            }
            IPAProvisioningProfile installed;
            installed.name = name;
            installed.filePath = QStringLiteral("/tmp/") + name + QStringLiteral(".mobileprovision");
            co_return ProfileInstallResult{installed, 0};
        };
    }
    QList<RemoteDevice> devices() {
        QList<RemoteDevice> listed;
        for (const QJsonValue &v : fake.lists.value(QStringLiteral("/v1/devices")))
            listed << AppleConnectClient::parseDevices(QJsonDocument(QJsonObject{{"data", v}}).toJson()).first();
        return listed;
    }
};

} // namespace

TEST(NewProfileSheet, LoadsOnShowAndWhileThePortalCreatesNeitherCancelNorEscapeCloses) {
    SheetRig rig;
    NewProfileController controller(rig.devices(), {}, {}, rig.credentials(), rig.gatedAPI(), rig.installer(),
                                    [] { return sheetNow; });
    NewProfileSheet sheet(controller, QStringLiteral("Acme key"), {}, &rig.host);
    int dismissed = 0;
    QObject::connect(&sheet, &PortalSheet::dismissed, [&] { ++dismissed; });
    EXPECT_TRUE(sheet.isWindow());
    EXPECT_EQ(sheet.windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet.size(), QSize(980, 680));
    sheet.open();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return sheet.contentPage() == QLatin1String("form"); }));
    EXPECT_EQ(sheet.title(), QStringLiteral("새 프로파일 만들기"));
    EXPECT_EQ(footerButtons(&sheet), (QStringList{"sheetCancel", "sheetCreate"}));
    // Nothing picked yet: the first problem in red, the create button off with all of them.
    auto *create = named<QAbstractButton>(&sheet, "sheetCreate");
    EXPECT_FALSE(create->isEnabled());
    EXPECT_EQ(footerStatus(&sheet), controller.validationIssues().value(0));

    QWidget *bundleRow = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return (bundleRow = named<QWidget>(&sheet, "bundleRow")) != nullptr; }));
    QTest::mouseClick(bundleRow, Qt::LeftButton, {}, bundleRow->rect().center());
    controller.selectAllDevices();
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        auto *button = named<QAbstractButton>(&sheet, "sheetCreate");
        return button && button->isEnabled();
    })) << controller.validationIssues().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(footerStatus(&sheet), QStringLiteral("Ad Hoc · com.acme.app · 인증서 1 · 기기 2 · 만료 예상 2027-03-01"));
    TestSupport::keepScreenshot(sheet, QStringLiteral("portal-new-profile-sheet"));

    rig.gateWrites = true;
    named<QAbstractButton>(&sheet, "sheetCreate")->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.gate.waiting == 1; }));
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        auto *cancel = named<QAbstractButton>(&sheet, "sheetCancel");
        return cancel && !cancel->isEnabled();
    }));
    EXPECT_FALSE(sheet.canDismiss());
    pressEscape(&sheet);
    sheet.close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(dismissed, 0);

    rig.gate.open();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return sheet.contentPage() == QLatin1String("done"); }));
    EXPECT_EQ(sheet.title(), QStringLiteral("만들었습니다"));
    EXPECT_EQ(rig.installs, 1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return named<QAbstractButton>(&sheet, "sheetDone"); }));
    EXPECT_TRUE(named<QWidget>(&sheet, "newProfileResult"));
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(sheet.isVisible());
}

TEST(NewProfileSheet, AProfileMadeButNotInstalledOffersInstallingItAgainWithTheFormClosed) {
    SheetRig rig;
    rig.installFailures = 1;
    NewProfileController controller(rig.devices(), {}, {}, rig.credentials(), rig.gatedAPI(), rig.installer(),
                                    [] { return sheetNow; });
    NewProfileSheet sheet(controller, QStringLiteral("Acme key"), {}, &rig.host);
    sheet.open();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return controller.phase().kind == NewProfileController::PhaseKind::ready; }));
    controller.setSelectedBundleID(QStringLiteral("B1"));
    controller.selectAllDevices();
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        auto *button = named<QAbstractButton>(&sheet, "sheetCreate");
        return button && button->isEnabled();
    }));
    auto *create = named<QAbstractButton>(&sheet, "sheetCreate");
    create->click();
    EXPECT_FALSE(create->isEnabled()); // closed at the press, before any redraw
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return footerButtons(&sheet) == QStringList({"sheetClose", "sheetInstallAgain"});
    }));
    EXPECT_TRUE(footerStatus(&sheet).startsWith(QStringLiteral("포털에 프로파일 ")));
    EXPECT_FALSE(named<QWidget>(&sheet, "bundleRow")->isEnabled());
    named<QAbstractButton>(&sheet, "sheetInstallAgain")->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return sheet.contentPage() == QLatin1String("done"); }));
    EXPECT_EQ(rig.installs, 2);
}

TEST(ProfileRegenerateSheet, StepsRunWithoutAWayOutAndAFailureOffersRetryAndClose) {
    SheetRig rig;
    RemoteProvisioningProfile old;
    old.id = QStringLiteral("P1");
    old.name = QStringLiteral("Acme AdHoc");
    old.uuid = QStringLiteral("6f1c2b4a-0d3e-4f5a-9b8c-7d6e5f4a3b2c");
    old.profileType = QStringLiteral("IOS_APP_ADHOC");
    old.platform = QStringLiteral("IOS");
    old.bundleIdentifier = QStringLiteral("com.acme.app");
    rig.add(QStringLiteral("/v1/profiles"),
            QJsonObject{
                {"type", "profiles"},
                {"id", "P1"},
                {"attributes", QJsonObject{{"name", old.name}, {"profileType", old.profileType}, {"uuid", old.uuid}}}});
    rig.fake.documents.insert(QStringLiteral("/v1/profiles/P1/relationships/bundleId"),
                              QJsonObject{{"data", QJsonObject{{"type", "bundleIds"}, {"id", "B1"}}}});
    rig.fake.lists.insert(QStringLiteral("/v1/profiles/P1/certificates"),
                          rig.fake.lists.value(QStringLiteral("/v1/certificates")));
    rig.fake.lists.insert(QStringLiteral("/v1/profiles/P1/relationships/devices"),
                          QJsonArray{QJsonObject{{"type", "devices"}, {"id", "D1"}}});
    rig.installFailures = 1;
    ProfileRegenerateController::FormUpdater form = [](const QString &, const QString &) { return true; };
    ProfileRegenerateController controller(old, rig.devices(), {}, rig.credentials(), rig.gatedAPI(), rig.installer(),
                                           form, [] { return sheetNow; });
    ProfileRegenerateSheet sheet(controller, {}, &rig.host);
    int dismissed = 0;
    QObject::connect(&sheet, &PortalSheet::dismissed, [&] { ++dismissed; });
    EXPECT_EQ(sheet.size(), QSize(900, 660));
    sheet.open();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return sheet.contentPage() == QLatin1String("choices"); }))
        << controller.phase().message.text().toStdString();
    EXPECT_EQ(sheet.title(), QStringLiteral("프로파일 다시 만들기"));
    EXPECT_EQ(footerButtons(&sheet), (QStringList{"sheetCancel", "sheetStart"}));
    EXPECT_EQ(named<QAbstractButton>(&sheet, "sheetStart")->text(), QStringLiteral("지우고 다시 만들기"));
    EXPECT_EQ(sheet.deviceChangeValues(), (QStringList{"1 →", "1"}));
    EXPECT_EQ(sheet.certificateChangeValues(), (QStringList{"1 →", "1"}));
    TestSupport::keepScreenshot(sheet, QStringLiteral("portal-regenerate-sheet"));

    rig.gateWrites = true;
    named<QAbstractButton>(&sheet, "sheetStart")->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.gate.waiting == 1; }));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return sheet.contentPage() == QLatin1String("progress"); }));
    EXPECT_EQ(sheet.title(), QStringLiteral("다시 만드는 중…"));
    EXPECT_TRUE(footerButtons(&sheet).isEmpty());
    EXPECT_EQ(footerStatus(&sheet), QStringLiteral("창을 닫지 마세요"));
    pressEscape(&sheet);
    sheet.close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(sheet.isVisible());

    rig.gateWrites = false;
    rig.gate.open();
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return controller.phase().kind == ProfileRegenerateController::PhaseKind::failed; }));
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return footerButtons(&sheet) == QStringList({"sheetClose", "sheetRetry"});
    }));
    EXPECT_TRUE(sheet.canDismiss());
    TestSupport::keepScreenshot(sheet, QStringLiteral("portal-regenerate-failed"));
    named<QAbstractButton>(&sheet, "sheetRetry")->click();
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return controller.phase().kind == ProfileRegenerateController::PhaseKind::done; }));
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return sheet.title() == QStringLiteral("다시 만들었습니다") && footerButtons(&sheet).contains("sheetDone");
    }));
    int deletes = 0;
    for (const auto &request : rig.fake.requestsTo(QStringLiteral("/v1/profiles/P1")))
        if (request.method == "DELETE") ++deletes;
    EXPECT_EQ(deletes, 1); // the retry resumed at the install
    pressEscape(&sheet);
    EXPECT_EQ(dismissed, 1);
}

TEST(PortalProfilePage, TheNewProfileButtonOpensASheetOverTheWindowAndClosingItEndsTheFlow) {
    BrowserRig rig;
    rig.addCertificate(QStringLiteral("C1"), QStringLiteral("Distribution"), QStringLiteral("DISTRIBUTION"),
                       "2027-01-01T00:00:00Z");
    PortalProfilePage page(*rig.browser, {});
    page.resize(1100, 700);
    page.show();
    // The button is live once the first read is over; a click before that does nothing.
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return !rig.browser->isLoading() && page.newProfileButton()->isEnabled(); }, 20000));
    page.newProfileButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page.newProfileSheet() && page.newProfileSheet()->isVisible(); },
                                       20000));
    NewProfileSheet *sheet = page.newProfileSheet();
    EXPECT_EQ(sheet->parentWidget(), page.window());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return sheet->contentPage() == QLatin1String("form"); }));
    pressEscape(sheet);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !page.newProfileSheet() && !rig.browser->newProfile(); }));
    // A flow that ended before creating anything leaves no history entry.
    EXPECT_TRUE(rig.lib->activity().entries().isEmpty());
}
