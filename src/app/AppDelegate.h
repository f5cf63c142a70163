#pragma once

#include <QObject>
#include <QProcessEnvironment>
#include <QVariantMap>

class AppUpdater;
class DesktopNotifications;
class FileReveal;

// Launch-time work of the application: starts the update checker, registers the build-finished
// notification category and routes the user's response to a notification.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    AppDelegate(AppUpdater &updater, DesktopNotifications &notifications, FileReveal &reveal,
                QObject *parent = nullptr);

    // bundleInfo is the program's property list; environment the process environment.
    void applicationDidFinishLaunching(const QVariantMap &bundleInfo, const QProcessEnvironment &environment);

    // The program keeps running when its last window closes.
    static bool applicationShouldTerminateAfterLastWindowClosed() { return false; }

    // The only category: "build.finished" with the action "build.finished.reveal".
    void registerCategories();

    // A click on a build-finished notification or its action: shows the artifact in the file
    // manager when it still exists, else asks the window to open the history. Only string
    // entries of the user info count.
    void didReceiveResponse(const QVariantMap &userInfo);
    static QVariantMap stringEntries(const QVariantMap &userInfo);
    void handleBuildFinishedResponse(const QVariantMap &userInfo);

    bool isNotificationDelegate() const { return m_isNotificationDelegate; }
    bool permissionRequested() const { return m_permissionRequested; }

private:
    AppUpdater &m_updater;
    DesktopNotifications &m_notifications;
    FileReveal &m_reveal;
    bool m_isNotificationDelegate = false;
    bool m_permissionRequested = false;
};
