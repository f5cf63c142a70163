#include "portal/AppleDevicesController.h"

#include "PortalRig.h"
#include "platform/SyncWait.h"
#include "platform/WebRequest.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

RemoteDevice listedDevice(const QString &id, const QString &name, const QString &status = QStringLiteral("ENABLED"),
                          const QString &udid = {}) {
    RemoteDevice d;
    d.id = id;
    d.name = name;
    d.udid = udid.isEmpty() ? QStringLiteral("UDID-") + id : udid;
    d.platform = QStringLiteral("IOS");
    d.deviceClass = QStringLiteral("IPHONE");
    d.status = status;
    return d;
}

QStringList deviceNames(const QList<RemoteDevice> &devices) {
    QStringList names;
    for (const auto &d : devices)
        names << d.name;
    return names;
}

WebRequest::WebError portalTimeout() {
    return WebRequest::WebError(WebRequest::WebError::Kind::timedOut, QNetworkReply::TimeoutError,
                                QStringLiteral("timed out"));
}

} // namespace

TEST(AppleDevicesController, RegistersPastedLinesAndNamesWhatItSkippedAndWhatFailed) {
    PortalRig rig;
    rig.addDevice(QStringLiteral("D1"), QStringLiteral("Old iPad"), QStringLiteral("00008101-000A1B2C3D4E5F61"),
                  QStringLiteral("IPAD"));
    ProvisioningActivityLog log;
    AppleDevicesController devices(rig.api());
    devices.setActivityLog(&log);
    SyncWait::run(devices.load(rig.credentials()));
    ASSERT_TRUE(devices.hasLoaded());

    const struct {
        const char *why;
        QString pasted;
        QList<int> invalidLines; // what the screen reports instead of sending
        QStringList registered;  // names, in line order
        QString notice;
    } cases[] = {
        {"a name and a UDID", "Kim's iPhone\t00008101-000A1B2C3D4E5F60", {}, {"Kim's iPhone"}, "1대를 등록했습니다"},
        {"a registered UDID in another letter case",
         "00008101-000a1b2c3d4e5f61 , New name",
         {},
         {},
         "이미 등록된 1대는 건너뜀 (Old iPad)"},
        {"the portal's own export with a header and a Mac",
         "Device ID\tDevice Name\tDevice Platform\n6F1C2B4A-0D3E-4F5A-9B8C-7D6E5F4A3B2C\tStudio\tmac\n"
         "0123456789abcdef0123456789abcdef01234567\tOld iPod\tios",
         {},
         {"Studio", "Old iPod"},
         "2대를 등록했습니다"},
        {"a line without a UDID and one too short",
         "no identifier\nShort\t00008101-000A1B2C3D4E5F6\nWatch\t00008101-000A1B2C3D4E5F70",
         {1, 2},
         {"Watch"},
         "1대를 등록했습니다"},
        {"the same UDID twice in one paste, then a known one",
         "A\t00008101-000A1B2C3D4E5F80\nB\t00008101-000a1b2c3d4e5f80\n"
         "C\t00008101-000A1B2C3D4E5F60",
         {},
         {"A"},
         "1대를 등록했습니다 · 이미 등록된 1대는 건너뜀 (Kim's iPhone)"},
    };
    for (const auto &c : cases) {
        const DeviceUDID::BulkResult parsed = DeviceUDID::parseBulk(c.pasted);
        QList<int> invalid;
        for (const auto &line : parsed.invalidLines)
            invalid << line.lineNumber;
        EXPECT_EQ(invalid, c.invalidLines) << c.why;
        const qsizetype logged = log.entries().size();
        const auto result =
            SyncWait::run(devices.registerDevices(parsed.entries, QStringLiteral("IOS"), rig.credentials()));
        EXPECT_EQ(deviceNames(result), c.registered) << c.why;
        EXPECT_EQ(devices.notice(), c.notice) << c.why;
        EXPECT_FALSE(devices.noticeIsError()) << c.why;
        EXPECT_FALSE(devices.isRegistering()) << c.why;
        for (const RemoteDevice &d : result)
            EXPECT_TRUE(devices.justRegisteredIDs().contains(d.id)) << c.why;
        EXPECT_EQ(log.entries().size(), logged + result.size()) << c.why;
    }
    EXPECT_TRUE(rig.fake.problems.isEmpty()) << rig.fake.problems.join(QLatin1Char(',')).toStdString();
}

TEST(AppleDevicesController, ARunWithSuccessSkipAndFailureReportsThemInThatOrderAndLogsEachRequest) {
    PortalRig rig;
    rig.addDevice(QStringLiteral("D1"), QStringLiteral("Known"), QStringLiteral("00008101-000A1B2C3D4E5F61"));
    ProvisioningActivityLog log;
    AppleDevicesController devices(rig.api());
    devices.setActivityLog(&log);
    SyncWait::run(devices.load(rig.credentials()));
    const QList<DeviceUDID::BulkEntry> entries{{QStringLiteral("Zed"), QStringLiteral("00008101-000A1B2C3D4E5F62")},
                                               {QStringLiteral("Again"), QStringLiteral("00008101-000A1B2C3D4E5F61")},
                                               {QStringLiteral("Broken"), QStringLiteral("BAD")},
                                               {QStringLiteral("Alpha"), QStringLiteral("00008101-000A1B2C3D4E5F63")}};
    const auto result = SyncWait::run(devices.registerDevices(entries, QStringLiteral("IOS"), rig.credentials()));
    EXPECT_EQ(deviceNames(result), (QStringList{"Zed", "Alpha"}));
    EXPECT_EQ(devices.notice(), QStringLiteral("2대를 등록했습니다 · 이미 등록된 1대는 건너뜀 (Known) · "
                                               "Broken: Apple API 오류 (409): Device UDID is not valid"));
    EXPECT_TRUE(devices.noticeIsError());
    // Fresh ones lead, by name; then the rest.
    EXPECT_EQ(deviceNames(devices.devices()), (QStringList{"Alpha", "Zed", "Known"}));

    ASSERT_EQ(log.entries().size(), 3);
    const ProvisioningActivity &failed = log.entries()[1];
    EXPECT_EQ(failed.kind, ProvisioningActivity::Kind::registerDevice);
    EXPECT_EQ(failed.title.text(), QStringLiteral("Broken"));
    EXPECT_EQ(failed.subtitle.text(), QStringLiteral("BAD"));
    EXPECT_FALSE(failed.succeeded);
    EXPECT_EQ(failed.failure.value_or(StoredText()).text(), QStringLiteral("Apple API 오류 (409): Device UDID is not valid"));
    EXPECT_EQ(failed.detail.text(), QString());
    EXPECT_EQ(log.entries()[0].detail.text(), QStringLiteral("iPhone"));
    EXPECT_TRUE(log.entries()[0].succeeded);
    EXPECT_EQ(log.entries()[0].account, rig.credentials().displayName());
}

TEST(AppleDevicesController, RefusedAndAllSkippedRunsSendNothing) {
    PortalRig rig;
    rig.addDevice(QStringLiteral("D1"), QStringLiteral("Known"), QStringLiteral("00008101-000A1B2C3D4E5F61"));
    ProvisioningActivityLog log;
    AppleDevicesController devices(rig.api());
    devices.setActivityLog(&log);
    SyncWait::run(devices.load(rig.credentials()));
    devices.setNotice(QStringLiteral("earlier"), true);

    EXPECT_TRUE(SyncWait::run(devices.registerDevices({}, QStringLiteral("IOS"), rig.credentials())).isEmpty());
    EXPECT_EQ(devices.notice(), QStringLiteral("earlier"));

    const QList<DeviceUDID::BulkEntry> known{{QStringLiteral("x"), QStringLiteral("00008101-000A1B2C3D4E5F61")}};
    EXPECT_TRUE(SyncWait::run(devices.registerDevices(known, QStringLiteral("IOS"), rig.credentials())).isEmpty());
    EXPECT_EQ(devices.notice(), QStringLiteral("이미 등록된 1대는 건너뜀 (Known)"));
    EXPECT_FALSE(devices.noticeIsError());
    EXPECT_TRUE(log.entries().isEmpty());
    EXPECT_TRUE(rig.fake.writes.isEmpty());
}

TEST(AppleDevicesController, ASecondRunWhileOneIsUnderWayIsRefused) {
    PortalGate gate;
    ProvisioningAPI api;
    int sent = 0;
    api.registerDevice = [&](QString name, QString udid, QString,
                             AppleConnectCredentials) -> QCoro::Task<RemoteDevice> {
        ++sent;
        co_await gate.wait();
        co_return listedDevice(QStringLiteral("N-") + name, name, QStringLiteral("ENABLED"), udid);
    };
    AppleDevicesController devices(api);
    auto first = devices.registerDevices({{QStringLiteral("a"), QStringLiteral("U1")}}, QStringLiteral("IOS"), {});
    EXPECT_TRUE(devices.isRegistering());
    EXPECT_TRUE(
        SyncWait::run(devices.registerDevices({{QStringLiteral("b"), QStringLiteral("U2")}}, QStringLiteral("IOS"), {}))
            .isEmpty());
    gate.open();
    EXPECT_EQ(deviceNames(SyncWait::run(std::move(first))), QStringList{"a"});
    EXPECT_EQ(sent, 1);
}

TEST(AppleDevicesController, OnlyTheNewestLoadIsPublishedAndAResetDropsALateAnswer) {
    ConnectKeySet keys;
    PortalGate firstGate;
    PortalGate secondGate;
    int calls = 0;
    ProvisioningAPI api;
    api.listDevices = [&](AppleConnectCredentials) -> QCoro::Task<QList<RemoteDevice>> {
        const int call = ++calls;
        co_await (call == 1 ? firstGate : secondGate).wait();
        co_return QList<RemoteDevice>{listedDevice(QString::number(call), QStringLiteral("from load %1").arg(call))};
    };
    AppleDevicesController devices(api);
    auto first = devices.load(keys.credentials);
    auto second = devices.load(keys.credentials);
    secondGate.open();
    SyncWait::run(std::move(second));
    EXPECT_EQ(deviceNames(devices.devices()), QStringList{"from load 2"});
    firstGate.open();
    SyncWait::run(std::move(first));
    EXPECT_EQ(deviceNames(devices.devices()), QStringList{"from load 2"});

    // A reset while a load waits: the answer is dropped.
    auto third = devices.load(keys.credentials);
    EXPECT_TRUE(devices.isLoading());
    devices.reset();
    secondGate.open();
    SyncWait::run(std::move(third));
    EXPECT_TRUE(devices.devices().isEmpty());
    EXPECT_FALSE(devices.isLoading());
    EXPECT_FALSE(devices.hasLoaded());

    // An incomplete key does nothing at all.
    AppleConnectCredentials incomplete;
    SyncWait::run(devices.load(incomplete));
    EXPECT_EQ(calls, 3);
}

TEST(AppleDevicesController, AFailedLoadKeepsTheListAndItsNoticeOutlivesTheNextSuccess) {
    ConnectKeySet keys;
    PortalGate gate;
    bool fail = true;
    ProvisioningAPI api;
    api.listDevices = [&](AppleConnectCredentials) -> QCoro::Task<QList<RemoteDevice>> {
        if (fail) throw portalTimeout();
        co_return QList<RemoteDevice>{listedDevice("1", "one")};
    };
    AppleDevicesController devices(api);
    SyncWait::run(devices.load(keys.credentials));
    EXPECT_TRUE(devices.noticeIsError());
    EXPECT_EQ(devices.notice(), AppleConnectClient::userMessage(portalTimeout()));
    EXPECT_FALSE(devices.hasLoaded());
    fail = false;
    SyncWait::run(devices.load(keys.credentials));
    EXPECT_TRUE(devices.hasLoaded());
    EXPECT_TRUE(devices.noticeIsError());
    EXPECT_EQ(deviceNames(devices.devices()), QStringList{"one"});
}

TEST(AppleDevicesController, AResetDuringARunStopsItAndKeepsItsDevicesOutOfTheNewKeysList) {
    PortalGate gate;
    ProvisioningAPI api;
    int sent = 0;
    api.registerDevice = [&](QString name, QString udid, QString,
                             AppleConnectCredentials) -> QCoro::Task<RemoteDevice> {
        ++sent;
        co_await gate.wait();
        co_return listedDevice(QStringLiteral("N-") + name, name, QStringLiteral("ENABLED"), udid);
    };
    ProvisioningActivityLog log;
    AppleDevicesController devices(api);
    devices.setActivityLog(&log);
    auto run = devices.registerDevices(
        {{QStringLiteral("a"), QStringLiteral("U1")}, {QStringLiteral("b"), QStringLiteral("U2")}},
        QStringLiteral("IOS"), {});
    devices.reset();
    gate.open();
    const auto registered = SyncWait::run(std::move(run));
    EXPECT_EQ(deviceNames(registered), QStringList{"a"});
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(devices.devices().isEmpty());
    EXPECT_TRUE(devices.justRegisteredIDs().isEmpty());
    EXPECT_TRUE(devices.notice().isEmpty());
    EXPECT_FALSE(devices.isRegistering());
    // What reached the portal is still on record.
    ASSERT_EQ(log.entries().size(), 1);
    EXPECT_EQ(log.entries()[0].title.text(), QStringLiteral("a"));
}

TEST(AppleDevicesController, AReturnedDeviceReplacesTheOneWithItsIdAndFreshOnesStayOnTopAfterALoad) {
    QList<RemoteDevice> portal{listedDevice("D1", "Beta", "DISABLED", "OLD"), listedDevice("D2", "alpha")};
    ProvisioningAPI api;
    api.listDevices = [&](AppleConnectCredentials) -> QCoro::Task<QList<RemoteDevice>> {
        co_return QList<RemoteDevice>(portal); // a copy: the list is the test's portal
    };
    api.registerDevice = [&](QString name, QString udid, QString,
                             AppleConnectCredentials) -> QCoro::Task<RemoteDevice> {
        co_return listedDevice(QStringLiteral("D1"), name, QStringLiteral("DISABLED"), udid);
    };
    ConnectKeySet keys;
    AppleDevicesController devices(api);
    SyncWait::run(devices.load(keys.credentials));
    EXPECT_EQ(deviceNames(devices.devices()), (QStringList{"alpha", "Beta"}));
    SyncWait::run(devices.registerDevices({{QStringLiteral("Renamed"), QStringLiteral("NEW")}}, QStringLiteral("IOS"),
                                          keys.credentials));
    EXPECT_EQ(deviceNames(devices.devices()), (QStringList{"Renamed", "alpha"}));
    portal[0] = listedDevice("D1", "Renamed", "DISABLED", "NEW");
    SyncWait::run(devices.load(keys.credentials));
    EXPECT_EQ(deviceNames(devices.devices()), (QStringList{"Renamed", "alpha"}));
    EXPECT_EQ(devices.registeredDevice(QStringLiteral(" new\n"))->id, QStringLiteral("D1"));
    EXPECT_FALSE(devices.registeredDevice(QStringLiteral("OLD")));
}

TEST(AppleDevicesController, SortsFreshFirstThenEnabledThenByNameKeepingTies) {
    QList<RemoteDevice> list{listedDevice("1", "b", "DISABLED"), listedDevice("2", "B"),
                             listedDevice("3", "a", "disabled"), listedDevice("4", "c"),
                             listedDevice("5", "z", "DISABLED")};
    AppleDevicesController::sortDevices(list, {QStringLiteral("5")});
    EXPECT_EQ(deviceNames(list), (QStringList{"z", "B", "c", "a", "b"}));
}
