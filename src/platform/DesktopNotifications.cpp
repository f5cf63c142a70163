#include "platform/DesktopNotifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>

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

void FreedesktopNotifications::post(const QString &title, const QString &body, const QString &categoryIdentifier,
                                    const QVariantMap &userInfo) {
    QStringList actions{QStringLiteral("default"), QString()};
    for (const Action &action : m_categories.value(categoryIdentifier).actions)
        actions << action.identifier << action.title;
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("dovenrik"));
    hints.insert(QStringLiteral("category"), QStringLiteral("transfer.complete"));
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // The body is plain text: servers that understand markup would otherwise read tags in file names.
    QString escaped = body.toHtmlEscaped();
    call << QCoreApplication::applicationName() << uint(0) << QString() << title << escaped << actions << hints
         << int(-1);
    QDBusPendingCallWatcher *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    QPointer<FreedesktopNotifications> self(this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [self, userInfo](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        QDBusPendingReply<uint> reply = *w;
        if (!self || reply.isError())
            return;  // No notification server: the notification is simply not shown.
        if (self->m_pending.size() >= maximumPending)
            self->m_pending.erase(self->m_pending.begin());
        self->m_pending.insert(reply.value(), userInfo);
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
