#include "platform/DesktopNotifications.h"

#include "platform/OffThreadTask.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QPointer>
#include <QUuid>

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
// Servers keep a closed notification's actions for a while; a bounded map keeps us from growing.
constexpr int maximumPending = 64;
QPointer<DesktopNotifications> g_instance;
} // namespace

DesktopNotifications *DesktopNotifications::instance() { return g_instance.data(); }

void DesktopNotifications::setInstance(DesktopNotifications *notifications) { g_instance = notifications; }

FreedesktopNotifications::FreedesktopNotifications(QObject *parent) : DesktopNotifications(parent) {
    // Joining the session bus waits for its handshake, and each subscription for the bus's own
    // thread: both happen off the start-up's path, so the window's first frame waits for neither.
    // A notification posted before then subscribes first.
    runOffThread([] { return QDBusConnection::sessionBus().isConnected(); })
        .then(this, [this](const Outcome<bool> &) { subscribe(); });
}

void FreedesktopNotifications::subscribe() {
    if (m_subscribed)
        return;
    m_subscribed = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint,QString)));
    bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                SLOT(onNotificationClosed(uint,uint)));
}

void FreedesktopNotifications::setCategories(const QList<Category> &categories) {
    m_categories.clear();
    for (const Category &category : categories)
        m_categories.insert(category.identifier, category);
}

DesktopNotifications::Request DesktopNotifications::request(const QString &categoryIdentifier, const QString &title,
                                                            const QVariantMap &userInfo, bool playSound) {
    Request r;
    r.identifier = categoryIdentifier + u'.' + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const QString project = userInfo.value(QStringLiteral("projectIdentity")).toString();
    const QString explicitThread = userInfo.value(QStringLiteral("threadIdentifier")).toString();
    r.threadIdentifier = !project.isEmpty()        ? project
                         : !explicitThread.isEmpty() ? explicitThread
                         : !title.isEmpty()          ? title
                                                     : QStringLiteral("build");
    r.playSound = playSound;
    return r;
}

QVariantMap FreedesktopNotifications::hints(const Request &request) {
    QVariantMap hints;
    // The server finds the program's name and icon, and its settings for it, by the desktop
    // entry's id: the one name the program gave itself at start.
    const QString desktopEntry = QGuiApplication::desktopFileName();
    if (!desktopEntry.isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), desktopEntry);
    hints.insert(QStringLiteral("category"), QStringLiteral("transfer.complete"));
    // The desktop's default sound for a new message, or silence; servers that know neither hint
    // keep their own habit.
    if (request.playSound)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    else
        hints.insert(QStringLiteral("suppress-sound"), true);
    // The protocol has no threads or request names: vendor hints carry them for servers and
    // tools that group by them.
    hints.insert(QStringLiteral("x-dovenrik-thread-id"), request.threadIdentifier);
    hints.insert(QStringLiteral("x-dovenrik-request-id"), request.identifier);
    return hints;
}

void FreedesktopNotifications::post(const QString &title, const QString &body, const QString &categoryIdentifier,
                                    const QVariantMap &userInfo, const Request &request) {
    subscribe();
    QStringList actions{QStringLiteral("default"), QString()};
    for (const Action &action : m_categories.value(categoryIdentifier).actions)
        actions << action.identifier << action.title;
    const QVariantMap hints = FreedesktopNotifications::hints(request);
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // The body is plain text: servers that understand markup would otherwise read tags in file names.
    QString escaped = body.toHtmlEscaped();
    call << QCoreApplication::applicationName() << uint(0) << QString() << title << escaped << actions << hints
         << int(-1);
    QDBusPendingCallWatcher *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    // The watcher is this object's child and the connection ends with this object: the reply is
    // only ever handled while it exists.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, userInfo](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        QDBusPendingReply<uint> reply = *w;
        if (reply.isError())
            return;  // No notification server: the notification is simply not shown.
        if (m_pending.size() >= maximumPending)
            m_pending.erase(m_pending.begin());
        m_pending.insert(reply.value(), userInfo);
        emit delivered(reply.value());
    });
}

void FreedesktopNotifications::onActionInvoked(uint id, const QString &actionKey) {
    const auto it = m_pending.constFind(id);
    if (it == m_pending.constEnd())
        return;  // Another program's notification.
    emit responded(actionKey, *it);
}

void FreedesktopNotifications::onNotificationClosed(uint id, uint) {
    m_pending.remove(id);
}
