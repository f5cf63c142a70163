#include "app/views/DovenrikApp.h"

#include "app/AppBundleInfo.h"
#include "app/AppContext.h"
#include "app/AppDelegate.h"
#include "app/AppUpdater.h"
#include "app/WindowHeightGuard.h"
#include "app/views/AboutBox.h"
#include "app/views/MainWindow.h"
#include "app/views/QuitGuard.h"
#include "app/views/SettingsWindow.h"
#include "app/views/ShellStyle.h"
#include "app/views/WindowHeightGuardProbe.h"
#include "history/BuildHistoryStore.h"
#include "kit/VeskSettings.h"
#include "platform/Defaults.h"
#include "platform/DesktopNotifications.h"
#include "platform/FileReveal.h"
#include "platform/UnreadableFiles.h"
#include "ui/FirstFrame.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskTextSelection.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>


DovenrikApp::DovenrikApp(Defaults &defaults, QObject *parent) : QObject(parent), m_defaults(defaults) {
    VeskSettings::instance().use(&defaults);
    ShellStyle::installStyle();
    VeskAccessible::install();
    m_context = std::make_unique<AppContext>(defaults);
    m_notifications = std::make_unique<FreedesktopNotifications>();
    DesktopNotifications::setInstance(m_notifications.get());
    m_delegate = std::make_unique<AppDelegate>(AppUpdater::shared(), *m_notifications, FileReveal::instance());

    // The appearance follows later changes of the setting; the first value is applied on appear.
    connect(&VeskSettings::instance(), &VeskSettings::styleChanged, this,
            [this] { applyAppearance(m_defaults.string(VeskSettings::appearanceModeKey, QStringLiteral("system"))); });

    // The history left its file alone (its lock could not be taken): say so, once at a time.
    connect(&m_context->history(), &BuildHistoryStore::fileWorkFailed, this,
            [this, shown = std::make_shared<QPointer<QMessageBox>>()](const QString &message) {
                if (*shown)
                    return;
                auto *box = new QMessageBox(QMessageBox::Warning, tr("빌드 히스토리"), message, QMessageBox::Ok, m_window);
                box->setTextFormat(Qt::PlainText);
                VeskTextSelection::breakAtPhrases(*box);
                box->setAttribute(Qt::WA_DeleteOnClose);
                *shown = box;
                box->open();
            });

    // The program's files found but not readable, kept as they are: named in one box that grows
    // with each one found later.
    connect(&UnreadableFiles::instance(), &UnreadableFiles::noted, this, &DovenrikApp::showUnreadableFiles);

    connect(&AppUpdater::shared(), &AppUpdater::checkFinished, this, [this](const SoftwareUpdater::Result &result) {
        QWidget *parent = m_window ? static_cast<QWidget *>(m_window) : m_settings.data();
        const std::unique_ptr<QMessageBox> box = updateCheckBox(result, parent);
        if (!box)
            return;
        box->exec();
        if (result.offer && box->clickedButton() && box->buttonRole(box->clickedButton()) == QMessageBox::AcceptRole)
            FileReveal::instance().reveal({result.offer->filePath});
    });
}

std::unique_ptr<QMessageBox> DovenrikApp::updateCheckBox(const SoftwareUpdater::Result &result, QWidget *parent) {
    if (result.outcome == SoftwareUpdater::Outcome::upToDate) {
        auto box = std::make_unique<QMessageBox>(QMessageBox::Information, tr("업데이트 확인"),
                                                 tr("지금 쓰는 버전이 최신입니다."), QMessageBox::Ok, parent);
        VeskTextSelection::breakAtPhrases(*box);
        return box;
    }
    if (result.outcome == SoftwareUpdater::Outcome::failed) {
        // The message can carry a server's own words (an HTTP reason phrase): never rich text.
        auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, tr("업데이트 확인"), result.message, QMessageBox::Ok, parent);
        box->setTextFormat(Qt::PlainText);
        VeskTextSelection::breakAtPhrases(*box);
        return box;
    }
    if (!result.offer)
        return nullptr;
    auto box = std::make_unique<QMessageBox>(parent);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(tr("업데이트 확인"));
    box->setText(tr("새 버전(%1)을 받았습니다.").arg(result.offer->displayVersion));
    box->setInformativeText(tr("서명을 확인했습니다. 앱을 종료한 뒤 받은 파일로 설치하세요."));
    VeskTextSelection::breakAtPhrases(*box);
    box->addButton(tr("폴더에서 보기"), QMessageBox::AcceptRole);
    box->addButton(tr("닫기"), QMessageBox::RejectRole);
    return box;
}

std::unique_ptr<QMessageBox> DovenrikApp::unreadableFilesBox(const QString &text, QWidget *parent) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, tr("읽을 수 없는 파일"), text, QMessageBox::Ok, parent);
    // Paths are the user's: never rich text.
    box->setTextFormat(Qt::PlainText);
    VeskTextSelection::breakAtPhrases(*box);
    return box;
}

DovenrikApp::~DovenrikApp() {
    m_quitting = true;
    delete m_window;
    delete m_settings;
}

void DovenrikApp::start() {
    openMainWindow();
    // The update check, the notification actions and the tray icon (each a round trip to the
    // session bus) follow the window's content onto the screen, and so does the icon (its drawing
    // is read and rendered when it is first asked for).
    FirstFrame::after(m_window, this, [this] {
        FirstFrame::afterNextPaint(m_window, this, [this] {
            QApplication::setWindowIcon(AppBundleInfo::icon());
            m_delegate->applicationDidFinishLaunching(AppBundleInfo::values(), QProcessEnvironment::systemEnvironment());
            setUpTray();
        });
    });
}

void DovenrikApp::showUnreadableFiles() {
    const QList<UnreadableFiles::File> files = UnreadableFiles::instance().files();
    if (files.isEmpty())
        return;
    const QString text = UnreadableFiles::text(files);
    if (!m_unreadableBox) {
        m_unreadableBox = unreadableFilesBox(text, m_window).release();
        m_unreadableBox->setAttribute(Qt::WA_DeleteOnClose);
        m_unreadableBox->open();
        return;
    }
    m_unreadableBox->setText(text);
    VeskTextSelection::breakAtPhrases(*m_unreadableBox);
}

void DovenrikApp::applyAppearance(const QString &appearanceMode) { ShellStyle::applyAppearance(appearanceMode); }

void DovenrikApp::openMainWindow() {
    if (m_window) {
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    // The window comes on screen with its canvas alone; its content follows on the turn after
    // the first frame.
    auto *window = MainWindow::withContentLater(*m_context);
    m_window = window;
    connect(window, &MainWindow::reopenRequested, this, &DovenrikApp::openMainWindow);
    connect(window, &MainWindow::settingsRequested, this, &DovenrikApp::openSettings);
    connect(window, &MainWindow::quitRequested, this, &DovenrikApp::requestQuit);
    connect(window, &MainWindow::aboutRequested, this, &DovenrikApp::showAbout);
    new WindowHeightGuardProbe(window, WindowHeightGuard::shared());
    connect(window, &QObject::destroyed, this, [this] {
        if (m_tray || !m_quitsWithoutTray || m_quitting)
            return;
        // No way back to a closed window: end the program, unless builds should go on.
        if (QuitGuard::mayQuit(*m_context, nullptr)) {
            m_quitting = true;
            QCoreApplication::quit();
        }
        else
            QTimer::singleShot(0, this, &DovenrikApp::openMainWindow);
    });
    applyAppearance(m_defaults.string(VeskSettings::appearanceModeKey, QStringLiteral("system")));
    window->show();
    // The steps of the window's content coming on screen (the queue's restore from the history,
    // the key vault's one-time move into the keyring with its settings write, the App Store
    // editor's first read) follow the content once it is drawn; each tolerates running again.
    FirstFrame::after(window, this, [this, window = QPointer<MainWindow>(window)] {
        if (!window)
            return;
        window->buildContent();
        FirstFrame::afterNextPaint(window, this, [this] {
            m_context->runAppearSteps();
            // Those found before the window was there (the settings) are named over it.
            showUnreadableFiles();
        });
    });
}

void DovenrikApp::openSettings() {
    if (!m_settings)
        m_settings = new SettingsWindow(m_defaults, AppUpdater::shared());
    m_settings->show();
    m_settings->raise();
    m_settings->activateWindow();
}

void DovenrikApp::requestQuit() {
    if (QuitGuard::mayQuit(*m_context, m_window)) {
        m_quitting = true;
        QCoreApplication::quit();
    }
}

void DovenrikApp::showAbout() {
    AboutBox box(AppUpdater::shared().versionDescription(), m_window);
    box.exec();
}

void DovenrikApp::setUpTray() {
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_tray = new QSystemTrayIcon(QApplication::windowIcon(), this);
    m_tray->setToolTip(tr("Dovenrik"));
    auto *menu = new QMenu();
    connect(this, &QObject::destroyed, menu, &QObject::deleteLater);
    menu->addAction(tr("Dovenrik 열기"), this, &DovenrikApp::openMainWindow);
    menu->addSeparator();
    menu->addAction(tr("종료"), this, &DovenrikApp::requestQuit);
    m_tray->setContextMenu(menu);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            openMainWindow();
    });
    m_tray->show();
}
