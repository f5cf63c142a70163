#include "portal/views/AppleDevicesView.h"
#include "portal/views/DeviceRegistrationPane.h"

#include "platform/SyncWait.h"
#include "portal/AppleDevicesController.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "ui/VeskLabel.h"
#include "ui/VeskSelection.h"

#include "PortalRig.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct DevicesRig : PortalRig {
    ProvisioningActivityLog log;
    AppleDevicesController controller{api()};
    QList<QList<RemoteDevice>> handedOver;
    ConnectedDeviceReader reader;
    std::unique_ptr<AppleDevicesView> view;

    DevicesRig() {
        addDevice("D1", "Ann's iPhone", "00008101-000A1B2C3D4E5F61");
        addDevice("D2", "Test iPad", "00008101-000A1B2C3D4E5F62", "IPAD");
        addDevice("D3", "Old iPod", "00008101-000A1B2C3D4E5F63", "IPOD", "IOS", "DISABLED");
        addDevice("D4", "Build Mac", "01234567-89AB-CDEF-0123-456789ABCDEF", "MAC", "MAC_OS");
        controller.setActivityLog(&log);
    }
    void open() {
        view = std::make_unique<AppleDevicesView>(
            controller, [this] { return credentials(); },
            [this](const QList<RemoteDevice> &devices) { handedOver << devices; },
            [this] { return reader ? reader() : QList<ConnectedDevice>{}; });
        view->resize(1100, 640);
        view->show();
    }
    void load() { SyncWait::run(controller.load(credentials())); }
    DeviceRegistrationPane &pane() { return *view->registration(); }
    QStringList rowIDs() {
        QCoreApplication::processEvents();
        return view->shownDeviceIDs();
    }
};

QString labelText(const VeskLabel *label) {
    return label->isVisibleTo(label->parentWidget()) ? label->text() : QString();
}

} // namespace

TEST(AppleDevicesView, TheListFollowsFilterAndSearchAndTheFooterCountsEveryDevice) {
    DevicesRig rig;
    rig.open();
    ASSERT_TRUE(rig.rowIDs().isEmpty());
    rig.load();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.rowIDs().size() == 4; }));
    // Enabled first, by name; the disabled iPod last.
    EXPECT_EQ(rig.rowIDs(), (QStringList{"D1", "D4", "D2", "D3"}));
    QStringList capsules;
    for (QWidget *capsule : rig.view->slotCapsules())
        capsules << capsule->property("text").toString();
    EXPECT_EQ(capsules, (QStringList{"iPhone 1 / 100", "iPad 1 / 100", "Mac 1 / 100", "iPod 1 / 100"}));
    TestSupport::keepScreenshot(*rig.view, QStringLiteral("portal-devices"));

    const struct {
        PortalDeviceList::Filter filter;
        const char *search;
        QStringList shown;
    } cases[] = {
        {PortalDeviceList::Filter::iPhone, "", {"D1"}},     {PortalDeviceList::Filter::disabled, "", {"D3"}},
        {PortalDeviceList::Filter::all, " ipad\n", {"D2"}}, {PortalDeviceList::Filter::all, "5f61", {"D1"}},
        {PortalDeviceList::Filter::mac, "ipad", {}},
    };
    for (const auto &c : cases) {
        rig.view->setFilter(c.filter);
        rig.view->searchField()->setText(QString::fromUtf8(c.search));
        EXPECT_EQ(rig.rowIDs(), c.shown) << c.search;
    }
    auto notes = [&] {
        QStringList texts;
        for (VeskLabel *label : rig.view->findChildren<VeskLabel *>())
            if (label->text().endsWith(QStringLiteral("기기가 없습니다."))) texts << label->text();
        return texts;
    };
    EXPECT_EQ(notes(), QStringList{"조건에 맞는 기기가 없습니다."});
    // A chip's click commits the filter.
    rig.view->searchField()->clear();
    QTest::mouseClick(rig.view->filterChips(), Qt::LeftButton, {},
                      rig.view->filterChips()->itemRect(2).center().toPoint());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.view->filter() == PortalDeviceList::Filter::iPad; }));
    EXPECT_EQ(rig.rowIDs(), QStringList{"D2"});
}

TEST(AppleDevicesView, WithoutDevicesTheFooterStillShowsPhonesAndTablets) {
    DevicesRig rig;
    rig.fake.lists.insert(QStringLiteral("/v1/devices"), QJsonArray());
    rig.open();
    rig.load();
    ASSERT_TRUE(rig.controller.hasLoaded());
    QCoreApplication::processEvents();
    QStringList capsules;
    for (QWidget *capsule : rig.view->slotCapsules())
        capsules << capsule->property("text").toString();
    EXPECT_EQ(capsules, (QStringList{"iPhone 0 / 100", "iPad 0 / 100"}));
    EXPECT_TRUE(rig.rowIDs().isEmpty());
}

TEST(AppleDevicesView, RegisteringATypedDeviceSendsItClearsTheFieldsAndHandsItOver) {
    DevicesRig rig;
    rig.load();
    rig.open();
    DeviceRegistrationPane &pane = rig.pane();
    EXPECT_FALSE(pane.registerButton()->isEnabled());
    EXPECT_EQ(pane.registerButton()->toolTip(), QStringLiteral("이름을 입력하세요."));
    EXPECT_TRUE(pane.pickProfileBox()->isChecked());

    QTest::keyClicks(pane.nameField(), QStringLiteral("QA iPhone"));
    QTest::keyClicks(pane.udidField(), QStringLiteral("00008101-000a1b2c3d4e5f6"));
    EXPECT_EQ(labelText(pane.udidCheckLabel()), QStringLiteral("UDID 형식이 아닙니다 (40자 · 8자-16자 · Mac UUID)"));
    EXPECT_EQ(pane.registerButton()->toolTip(), QStringLiteral("UDID 를 확인하세요."));
    QTest::keyClicks(pane.udidField(), QStringLiteral("1"));
    EXPECT_EQ(labelText(pane.udidCheckLabel()), QStringLiteral("이미 등록됨 · Ann's iPhone"));
    EXPECT_EQ(pane.registerButton()->toolTip(), QStringLiteral("이미 「Ann's iPhone」 으로 등록된 UDID 입니다."));
    QTest::keyClick(pane.udidField(), Qt::Key_Backspace);
    QTest::keyClicks(pane.udidField(), QStringLiteral("9"));
    EXPECT_EQ(labelText(pane.udidCheckLabel()), QStringLiteral("형식이 맞습니다 · 25자리"));
    ASSERT_TRUE(pane.registerButton()->isEnabled());
    EXPECT_EQ(pane.registerButton()->toolTip(), QStringLiteral("API 키 역할이 Admin 이어야 등록할 수 있습니다"));

    pane.registerButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.handedOver.size() == 1; }));
    const auto posts = rig.fake.requestsTo(QStringLiteral("/v1/devices"));
    ASSERT_FALSE(posts.isEmpty());
    const QJsonObject attributes =
        QJsonDocument::fromJson(posts.last().body).object().value("data").toObject().value("attributes").toObject();
    EXPECT_EQ(attributes.value("udid").toString(), QStringLiteral("00008101-000a1b2c3d4e5f69"));
    EXPECT_EQ(attributes.value("name").toString(), QStringLiteral("QA iPhone"));
    EXPECT_EQ(attributes.value("platform").toString(), QStringLiteral("IOS"));
    EXPECT_EQ(rig.handedOver.first().size(), 1);
    EXPECT_TRUE(pane.nameField()->text().isEmpty());
    EXPECT_TRUE(pane.udidField()->text().isEmpty());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return pane.notice() != nullptr; }));
    EXPECT_EQ(rig.controller.notice(), QStringLiteral("1대를 등록했습니다"));
    // The fresh device leads the list.
    const QString freshID = rig.handedOver.first().first().id;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !rig.rowIDs().isEmpty() && rig.rowIDs().first() == freshID; }));
    TestSupport::keepScreenshot(*rig.view, QStringLiteral("portal-devices-registered"));
}

TEST(AppleDevicesView, APasteWithAFailedLineKeepsTheOthersAndWithoutTheBoxHandsNothingOver) {
    DevicesRig rig;
    rig.load();
    // Registered elsewhere since the list was read: the portal refuses it.
    rig.addDevice("D9", "Elsewhere", "0000000000000000000000000000000000000000");
    rig.open();
    DeviceRegistrationPane &pane = rig.pane();
    pane.setMode(PortalDeviceList::AddMode::paste);
    pane.pickProfileBox()->setChecked(false);
    pane.bulkEditor()->setPlainText(QStringLiteral("Device ID\tName\n00008101-000A1B2C3D4E5F70\tOne\n"
                                                   "Broken, 0000000000000000000000000000000000000000\n"
                                                   "no udid here\n00008101-000A1B2C3D4E5F61, again"));
    EXPECT_EQ(labelText(pane.pasteSummaryLabel()),
              QStringLiteral("3대 인식 · 이미 등록된 1대는 건너뜀 · UDID 없는 줄: 4번"));
    EXPECT_EQ(pane.registerButton()->text(), QStringLiteral("Apple 에 3대 등록"));
    pane.registerButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return !rig.controller.isRegistering() && pane.bulkEditor()->toPlainText().isEmpty(); }));
    EXPECT_TRUE(rig.controller.noticeIsError());
    EXPECT_TRUE(rig.controller.notice().startsWith(
        QStringLiteral("1대를 등록했습니다 · 이미 등록된 1대는 건너뜀 (Ann's iPhone) · Broken: ")))
        << rig.controller.notice().toStdString();
    EXPECT_TRUE(rig.handedOver.isEmpty());
}

TEST(AppleDevicesView, EachModeTakesOnlyTheRoomOfItsOwnInputs) {
    DevicesRig rig;
    rig.open();
    DeviceRegistrationPane &pane = rig.pane();
    const auto platformTop = [&] {
        QCoreApplication::processEvents();
        pane.layout()->activate();
        return pane.platformPicker()->mapTo(&pane, QPoint()).y();
    };
    // Once round both modes first, so the pane has its polished fonts and final width.
    pane.setMode(PortalDeviceList::AddMode::paste);
    platformTop();
    pane.setMode(PortalDeviceList::AddMode::one);
    const int underOne = platformTop();
    pane.setMode(PortalDeviceList::AddMode::paste);
    const int underPaste = platformTop();
    // The paste box is taller than the single device's fields; no gap of its height is left
    // under them when one device is typed.
    EXPECT_GT(underPaste, underOne);
    EXPECT_TRUE(pane.bulkEditor()->isVisible());
    EXPECT_FALSE(pane.findChild<QLineEdit *>(QStringLiteral("deviceUDID"))->isVisible());
    pane.setMode(PortalDeviceList::AddMode::one);
    EXPECT_EQ(platformTop(), underOne);
    EXPECT_FALSE(pane.bulkEditor()->isVisible());
}

TEST(AppleDevicesView, ReadingConnectedDevicesFillsTheFormOrOffersAMenu) {
    const ConnectedDevice phone{QStringLiteral("Kim's iPhone"), QStringLiteral("00008130-000A1B2C3D4E5F60")};
    const ConnectedDevice pad{QStringLiteral("Lab iPad"), QStringLiteral("00008130-000A1B2C3D4E5F6A")};
    const ConnectedDevice noUDID{QStringLiteral("Locked"), QString()};
    const struct {
        const char *why;
        ConnectedDeviceReader reader;
        QString name; // filled in, when one device was found
        QString menu; // the menu's title, while any device was found
        QString error;
    } cases[] = {
        // One is applied at once; the menu stays for another choice.
        {"one",
         [&] {
             return QList<ConnectedDevice>{noUDID, phone};
         },
         phone.name,
         QStringLiteral("기기 1대"),
         {}},
        {"two",
         [&] {
             return QList<ConnectedDevice>{phone, pad};
         },
         {},
         QStringLiteral("기기 2대"),
         {}},
        {"none",
         [] { return QList<ConnectedDevice>{}; },
         {},
         {},
         QStringLiteral("연결된 기기가 없습니다. USB 로 연결하고 「이 컴퓨터 신뢰」 를 누른 뒤 다시 시도하세요.")},
        {"failing",
         []() -> QList<ConnectedDevice> { throw std::runtime_error("devicectl failed"); },
         {},
         {},
         QStringLiteral("devicectl failed")},
    };
    for (const auto &c : cases) {
        DevicesRig rig;
        rig.reader = c.reader;
        rig.load();
        rig.open();
        DeviceRegistrationPane &pane = rig.pane();
        pane.setMode(PortalDeviceList::AddMode::paste);
        pane.readButton()->click();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return pane.readButton()->isEnabled(); })) << c.why;
        EXPECT_EQ(pane.nameField()->text(), c.name) << c.why;
        EXPECT_EQ(pane.form().mode == PortalDeviceList::AddMode::one, !c.name.isEmpty()) << c.why;
        EXPECT_EQ(pane.connectedMenuButton()->isVisibleTo(&pane) ? pane.connectedMenuButton()->text() : QString(),
                  c.menu)
            << c.why;
        EXPECT_EQ(labelText(pane.readErrorLabel()), c.error) << c.why;
        if (c.menu == QStringLiteral("기기 2대")) {
            const QList<QAction *> items = pane.connectedMenuButton()->menu()->actions();
            ASSERT_EQ(items.size(), 2);
            EXPECT_EQ(items.at(1)->text(), QStringLiteral("Lab iPad · 4E5F6A"));
            items.at(1)->trigger();
            EXPECT_EQ(pane.udidField()->text(), pad.udid);
        }
    }

    // A device's name is what its owner typed on it: controls are written out, an override gone.
    DevicesRig rig;
    rig.reader = [&] {
        return QList<ConnectedDevice>{{QStringLiteral("Kim\u202Egpj.exe"), phone.udid},
                                      {QStringLiteral("Lab\x1B[31m\x07\tiPad"), pad.udid}};
    };
    rig.load();
    rig.open();
    DeviceRegistrationPane &pane = rig.pane();
    pane.readButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return pane.readButton()->isEnabled(); }));
    const QList<QAction *> items = pane.connectedMenuButton()->menu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0)->text(), QStringLiteral("Kimgpj.exe · 4E5F60"));
    EXPECT_EQ(items.at(1)->text(), QStringLiteral("Lab\\x1B[31m\\x07\\tiPad · 4E5F6A"));
}
