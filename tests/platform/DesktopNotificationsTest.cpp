#include "platform/DesktopNotifications.h"

#include "support/TestSupport.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

// A notification server on a connection of its own, as the desktop's would be: it records each
// Notify call and answers with increasing ids.
class FakeServer : public QDBusVirtualObject {
public:
    struct Call {
        QString title;
        QStringList actions;
        QVariantMap hints;
    };
    explicit FakeServer(QDBusConnection bus) : m_bus(bus) {}
    QList<Call> calls;
    uint nextID = 7;

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override {
        if (message.member() != QLatin1String("Notify"))
            return false;
        const QList<QVariant> args = message.arguments();
        calls.append({args.value(3).toString(), args.value(5).toStringList(),
                      qdbus_cast<QVariantMap>(args.value(6))});
        m_bus.send(message.createReply(QVariant::fromValue(nextID++)));
        return true;
    }

private:
    QDBusConnection m_bus;
};

const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");

void emitAction(QDBusConnection &bus, uint id, const QString &action) {
    QDBusMessage signal = QDBusMessage::createSignal(objectPath, serviceName, QStringLiteral("ActionInvoked"));
    signal << id << action;
    bus.send(signal);
}

} // namespace

TEST(DesktopNotifications, RequestIdentifiersAndThreads) {
    const auto a = DesktopNotifications::request("build.finished", "App", {{"projectIdentity", "/p/App"}}, true);
    const auto b = DesktopNotifications::request("build.finished", "App", {{"projectIdentity", "/p/App"}}, false);
    EXPECT_NE(a.identifier, b.identifier);
    EXPECT_TRUE(a.identifier.startsWith("build.finished."));
    const QString uuid = a.identifier.mid(QStringLiteral("build.finished.").size());
    EXPECT_EQ(uuid, uuid.toUpper());
    EXPECT_FALSE(QUuid::fromString(uuid).isNull());
    EXPECT_TRUE(a.playSound);
    EXPECT_FALSE(b.playSound);

    const struct {
        QString title;
        QVariantMap info;
        QString thread;
    } cases[] = {
        {"App", {{"projectIdentity", "/p/App"}, {"threadIdentifier", "t"}}, "/p/App"},
        {"App", {{"projectIdentity", ""}, {"threadIdentifier", "t"}}, "t"},
        {"App", {{"projectIdentity", ""}}, "App"},
        {"", {}, "build"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DesktopNotifications::request("build.finished", c.title, c.info, true).threadIdentifier, c.thread);

    EXPECT_EQ(FreedesktopNotifications::hints(a).value("sound-name"), "message-new-instant");
    EXPECT_FALSE(FreedesktopNotifications::hints(a).contains("suppress-sound"));
    EXPECT_TRUE(FreedesktopNotifications::hints(b).value("suppress-sound").toBool());
    EXPECT_EQ(FreedesktopNotifications::hints(a).value("x-dovenrik-thread-id"), "/p/App");
}

// Over a private session bus: the post reaches the server with its action and hints, and only
// the server's action signals for notifications this process posted come back as responses.
TEST(DesktopNotifications, RespondsOnlyToTheServersSignalsForItsOwnNotifications) {
    QDBusConnection serverBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-notification-server");
    ASSERT_TRUE(serverBus.isConnected()) << "no session bus";
    FakeServer server(serverBus);
    ASSERT_TRUE(serverBus.registerVirtualObject(objectPath, &server));
    ASSERT_TRUE(serverBus.registerService(serviceName));
    QDBusConnection strangerBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "stranger");

    FreedesktopNotifications notifications;
    notifications.setCategories({{"build.finished", {{"build.finished.reveal", "파일 관리자에서 보기"}}}});
    QSignalSpy responded(&notifications, &DesktopNotifications::responded);
    QSignalSpy delivered(&notifications, &FreedesktopNotifications::delivered);
    const QVariantMap info{{"artifactPath", "/out/App.ipa"}};
    notifications.post("App", "빌드 성공", "build.finished", info,
                       DesktopNotifications::request("build.finished", "App", info, true));
    ASSERT_TRUE(delivered.wait(60000));
    EXPECT_EQ(delivered.first().at(0).toUInt(), 7u);
    ASSERT_EQ(server.calls.size(), 1);
    const FakeServer::Call call = server.calls.first();
    EXPECT_EQ(call.title, "App");
    EXPECT_TRUE(call.actions.contains("build.finished.reveal"));
    EXPECT_EQ(call.hints.value("sound-name"), "message-new-instant");
    EXPECT_TRUE(call.hints.value("x-dovenrik-request-id").toString().startsWith("build.finished."));

    // Another program sends the server's signal for our id, the server signals an id we never
    // posted, then the server's signal for ours: only the last is a response.
    emitAction(strangerBus, 7, "stranger");
    emitAction(serverBus, 99, "unknown");
    emitAction(serverBus, 7, "build.finished.reveal");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !responded.isEmpty(); }, 60000));
    QCoreApplication::processEvents();
    ASSERT_EQ(responded.count(), 1);
    EXPECT_EQ(responded.first().at(0).toString(), "build.finished.reveal");
    EXPECT_EQ(responded.first().at(1).toMap(), info);
    serverBus.unregisterService(serviceName);
    QDBusConnection::disconnectFromBus("fake-notification-server");
    QDBusConnection::disconnectFromBus("stranger");
}
