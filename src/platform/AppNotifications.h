#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// The program's in-app notifications: one signal per notification, carrying its user info.
// The names in the comments are the stored names other parts of the program post and match.
class AppNotifications : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The process-wide instance every controller posts to; owned by the application object.
    static AppNotifications &instance();

    // Posts by name, for callers that hold a name as data; unknown names are ignored.
    void post(const QString &name, const QVariantMap &userInfo = {});

signals:
    // "Dovenrik.openHistory": user info "platform" and "recordID" (strings).
    void openHistory(const QVariantMap &userInfo);
    // "Dovenrik.showFeedbackMail": no user info.
    void showFeedbackMail();
    // "Dovenrik.openInInspector": user info "path" and "platform" (strings).
    void openInInspector(const QVariantMap &userInfo);
    // "AppleAPIKeyAddRequest".
    void appleAPIKeyAddRequest(const QVariantMap &userInfo);
    // "AppleConnectStore.didChange".
    void appleConnectStoreDidChange();
    // "KeyVaultStore.didChange".
    void keyVaultStoreDidChange();

    // Every post, by name, after its own signal.
    void posted(const QString &name, const QVariantMap &userInfo);
};
