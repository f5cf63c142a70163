// The developer portal's devices with an account's real size: 300 devices served by the App Store
// Connect fake on this machine (and a tenth of them). Opening the list (until the devices are in
// and shown) and a key typed into its search, each until the page is quiet.
#include "ScreenBench.h"

#include "portal/AppleDevicesController.h"
#include "portal/views/AppleDevicesView.h"
#include "support/appstoreconnect/ConnectKeySet.h"
#include "support/appstoreconnect/FakeConnectAPI.h"

#include <QApplication>
#include <QJsonArray>
#include <QLineEdit>

#include <memory>

namespace {

void devices(int count) {
    ConnectKeySet keys;
    FakeConnectAPI fake(TestKeys::p256().publicPem, ConnectKeySet::issuer(), ConnectKeySet::keyID());
    const QStringList classes{QStringLiteral("IPHONE"), QStringLiteral("IPAD"), QStringLiteral("MAC")};
    const QStringList names{QStringLiteral("김민지의 iPhone 15 Pro"), QStringLiteral("QA iPad Air (5세대) 테스트 기기"),
                            QStringLiteral("Build Mac mini")};
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{
            {"type", "devices"},
            {"id", QStringLiteral("D%1").arg(i)},
            {"attributes",
             QJsonObject{{"name", QStringLiteral("%1 %2").arg(names[i % 3]).arg(i)},
                         {"udid", QStringLiteral("00008101-000A1B2C%1").arg(i, 8, 16, QLatin1Char('0')).toUpper()},
                         {"platform", i % 3 == 2 ? "MAC_OS" : "IOS"},
                         {"deviceClass", classes[i % 3]},
                         {"status", i % 11 == 0 ? "DISABLED" : "ENABLED"},
                         {"addedDate",
                          QStringLiteral("2025-%1-12T09:00:00.000+00:00").arg(1 + i % 12, 2, 10, QLatin1Char('0'))}}}});
    fake.lists.insert(QStringLiteral("/v1/devices"), list);
    const ProvisioningAPI api = ProvisioningAPI::live(keys.connectionTo(fake.baseURL()));
    const QString screen = QStringLiteral("Portal devices");
    std::unique_ptr<AppleDevicesController> controller;
    std::unique_ptr<AppleDevicesView> view;
    // From a controller that has loaded nothing, as the page first comes up.
    ScreenBench::measure(screen, QStringLiteral("open"), count,
                         ScreenBench::Action(
                             [&](int) {
                                 view = std::make_unique<AppleDevicesView>(
                                     *controller, [&keys] { return keys.credentials; },
                                     [](const QList<RemoteDevice> &) {}, [] { return QList<ConnectedDevice>{}; });
                                 view->resize(1280, 800);
                                 view->show();
                                 controller->load(keys.credentials);
                             },
                             [&] { return controller->hasLoaded() && !controller->isLoading(); })
                             .before([&](int) {
                                 view.reset();
                                 controller = std::make_unique<AppleDevicesController>(api);
                             }));
    ScreenBench::keystroke(screen, count, view->searchField(), QStringLiteral("keystroke in search"), Qt::Key_1);
    view.reset();
}

} // namespace

int main(int argc, char **argv) {
    return ScreenBench::run(argc, argv, [] {
        for (const int size : {30, 300})
            devices(size);
    });
}
