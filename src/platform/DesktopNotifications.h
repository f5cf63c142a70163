#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

// Desktop notifications with actions. The program posts through this interface; the freedesktop
// implementation below talks to the session's notification server, tests use their own.
class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    struct Action {
        QString identifier;
        QString title;
    };
    struct Category {
        QString identifier;
        QList<Action> actions;
    };

    using QObject::QObject;

    // The process-wide poster that the build queue uses; the application installs the desktop's
    // implementation at start-up (tests install their own). Null until then.
    static DesktopNotifications *instance();
    static void setInstance(DesktopNotifications *notifications);

    // What one posted notification carries besides its texts.
    struct Request {
        QString identifier;       // new for every post, so no notification replaces another
        QString threadIdentifier; // notifications of one thread group together
        bool playSound = false;
    };

    virtual void setCategories(const QList<Category> &categories) = 0;
    // Shows a notification of a registered category; userInfo comes back with the response.
    virtual void post(const QString &title, const QString &body, const QString &categoryIdentifier,
                      const QVariantMap &userInfo, const Request &request) = 0;

    // The request of a notification of the category: identifier category + "." + a new UUID in
    // upper case, the thread from userInfo's "projectIdentity", else its "threadIdentifier",
    // else the title, else "build".
    static Request request(const QString &categoryIdentifier, const QString &title, const QVariantMap &userInfo,
                           bool playSound);

signals:
    // The user clicked the notification ("default") or one of its actions.
    void responded(const QString &actionIdentifier, const QVariantMap &userInfo);
};

// org.freedesktop.Notifications over the session bus.
class FreedesktopNotifications : public DesktopNotifications {
    Q_OBJECT
public:
    explicit FreedesktopNotifications(QObject *parent = nullptr);

    void setCategories(const QList<Category> &categories) override;
    void post(const QString &title, const QString &body, const QString &categoryIdentifier,
              const QVariantMap &userInfo, const Request &request) override;
    // The hints of a Notify call for a request (sound, grouping, identifier).
    static QVariantMap hints(const Request &request);

Q_SIGNALS:
    // The server took a notification under this id; for tests and diagnostics.
    void delivered(uint id);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    void subscribe();

    QHash<QString, Category> m_categories;
    QHash<uint, QVariantMap> m_pending;
    bool m_subscribed = false;
};
