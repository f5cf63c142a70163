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

    virtual void setCategories(const QList<Category> &categories) = 0;
    // Shows a notification of a registered category; userInfo comes back with the response.
    virtual void post(const QString &title, const QString &body, const QString &categoryIdentifier,
                      const QVariantMap &userInfo) = 0;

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
              const QVariantMap &userInfo) override;

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    QHash<QString, Category> m_categories;
    QHash<uint, QVariantMap> m_pending;
};
