#include "platform/AppNotifications.h"

#include <QCoreApplication>

AppNotifications &AppNotifications::instance() {
    static AppNotifications *center = new AppNotifications(QCoreApplication::instance());
    return *center;
}

void AppNotifications::post(const QString &name, const QVariantMap &userInfo) {
    if (name == QLatin1String("Dovenrik.openHistory"))
        emit openHistory(userInfo);
    else if (name == QLatin1String("Dovenrik.showFeedbackMail"))
        emit showFeedbackMail();
    else if (name == QLatin1String("Dovenrik.openInInspector"))
        emit openInInspector(userInfo);
    else if (name == QLatin1String("AppleAPIKeyAddRequest"))
        emit appleAPIKeyAddRequest(userInfo);
    else if (name == QLatin1String("AppleConnectStore.didChange"))
        emit appleConnectStoreDidChange();
    else if (name == QLatin1String("KeyVaultStore.didChange"))
        emit keyVaultStoreDidChange();
    else
        return;
    emit posted(name, userInfo);
}
