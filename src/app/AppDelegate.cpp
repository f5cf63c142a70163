#include "app/AppDelegate.h"

#include "app/AppUpdater.h"
#include "platform/PlatformWords.h"
#include "platform/AppNotifications.h"
#include "platform/DesktopNotifications.h"
#include "platform/FileReveal.h"

#include <QFileInfo>
#include <QTimer>

AppDelegate::AppDelegate(AppUpdater &updater, DesktopNotifications &notifications, FileReveal &reveal, QObject *parent)
    : QObject(parent), m_updater(updater), m_notifications(notifications), m_reveal(reveal) {}

void AppDelegate::applicationDidFinishLaunching(const QVariantMap &bundleInfo, const QProcessEnvironment &environment) {
    m_updater.startIfNeeded();
    const QString bundleIdentifier = bundleInfo.value(QStringLiteral("CFBundleIdentifier")).toString();
    if (bundleIdentifier.isEmpty())
        return;
    if (!m_isNotificationDelegate) {
        m_isNotificationDelegate = true;
        connect(&m_notifications, &DesktopNotifications::responded, this,
                [this](const QString &, const QVariantMap &userInfo) { didReceiveResponse(userInfo); });
    }
    registerCategories();
    if (environment.contains(QStringLiteral("XCTestConfigurationFilePath")))
        return;
    // Desktop notification servers ask no permission; the request is recorded and nothing more.
    m_permissionRequested = true;
}

void AppDelegate::registerCategories() {
    m_notifications.setCategories(
        {{QStringLiteral("build.finished"), {{QStringLiteral("build.finished.reveal"), PlatformWords::revealInFileManager()}}}});
}

QVariantMap AppDelegate::stringEntries(const QVariantMap &userInfo) {
    QVariantMap strings;
    for (auto it = userInfo.constBegin(); it != userInfo.constEnd(); ++it)
        if (it.value().typeId() == QMetaType::QString)
            strings.insert(it.key(), it.value());
    return strings;
}

void AppDelegate::didReceiveResponse(const QVariantMap &userInfo) {
    // Which action was chosen does not matter; the user info alone decides, on a later turn.
    const QVariantMap strings = stringEntries(userInfo);
    // The timer's context is this object: nothing runs once it is gone.
    QTimer::singleShot(0, this, [this, strings] { handleBuildFinishedResponse(strings); });
}

void AppDelegate::handleBuildFinishedResponse(const QVariantMap &userInfo) {
    const QString artifact = userInfo.value(QStringLiteral("artifactPath")).toString();
    // Anything at the path: an artifact can be a folder (an .app or an unpacked bundle).
    if (!artifact.isEmpty() && QFileInfo::exists(artifact)) {
        QStringList paths{artifact};
        const QString metadata = userInfo.value(QStringLiteral("metadataPath")).toString();
        if (!metadata.isEmpty() && QFileInfo::exists(metadata))
            paths << metadata;
        m_reveal.reveal(paths);
        return;
    }
    QVariantMap info;
    for (const char *key : {"platform", "recordID"}) {
        const QString value = userInfo.value(QString::fromLatin1(key)).toString();
        if (!value.isEmpty())
            info.insert(QString::fromLatin1(key), value);
    }
    AppNotifications::instance().post(QStringLiteral("Dovenrik.openHistory"), info);
}
