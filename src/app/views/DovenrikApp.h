#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class AppContext;
class AppDelegate;
class Defaults;
class DesktopNotifications;
class QMessageBox;
#include "app/views/MainWindow.h"
class QSystemTrayIcon;
#include "app/views/SettingsWindow.h"
#include "platform/SoftwareUpdater.h"

// The application: the long-lived controllers, the application delegate, the main window "main"
// (closed and reopened at will, from the Window menu or the tray), the settings window and the
// appearance. Closing the last window leaves the program running in the tray.
class DovenrikApp : public QObject {
    Q_OBJECT
public:
    explicit DovenrikApp(Defaults &defaults, QObject *parent = nullptr);
    ~DovenrikApp() override;

    // Launch: the delegate's work, then the main window.
    void start();

    AppContext &context() const { return *m_context; }
    MainWindow *mainWindow() const { return m_window; }
    SettingsWindow *settingsWindow() const { return m_settings; }
    QSystemTrayIcon *trayIcon() const { return m_tray; }

    void openMainWindow();
    void openSettings();
    // Quits after asking when builds are queued or running.
    void requestQuit();

    static void applyAppearance(const QString &appearanceMode);

    // What a finished update check says, in a box not yet shown: none for an offer without its
    // file. The box of an offer reveals the file when its accepting button is clicked.
    static std::unique_ptr<QMessageBox> updateCheckBox(const SoftwareUpdater::Result &result, QWidget *parent);
    // The box naming the program's files found but not readable (UnreadableFiles::text).
    static std::unique_ptr<QMessageBox> unreadableFilesBox(const QString &text, QWidget *parent);

    // Without a tray icon a closed window could never be reopened, so closing it then ends the
    // program (after the quit question). Tests that close windows turn this off.
    void setQuitsWithoutTray(bool quits) { m_quitsWithoutTray = quits; }

private:
    void setUpTray();
    void showUnreadableFiles();
    void showAbout();

    Defaults &m_defaults;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<DesktopNotifications> m_notifications;
    std::unique_ptr<AppDelegate> m_delegate;
    QPointer<MainWindow> m_window;
    QPointer<SettingsWindow> m_settings;
    QSystemTrayIcon *m_tray = nullptr;
    QPointer<QMessageBox> m_unreadableBox;
    bool m_quitsWithoutTray = true;
    bool m_quitting = false;
};
