#include "app/views/MainWindow.h"

#include "app/AppContext.h"
#include "app/AppUpdater.h"
#include "app/TextSizeCommands.h"
#include "app/views/RootView.h"
#include "jobs/views/JobResultAnnouncer.h"
#include "kit/VeskSettings.h"
#include "kit/VeskTextScale.h"
#include "platform/AppNotifications.h"
#include "platform/Defaults.h"
#include "platform/FileReveal.h"
#include "ui/FirstFrame.h"
#include "ui/ShellPage.h"
#include "ui/VeskDialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("main"));
    setWindowTitle(tr("Dovenrik"));
    resize(defaultWidth, defaultHeight);
    // Not a size chosen for the window: it is fitted to the screen it shows on (showEvent).
    setAttribute(Qt::WA_Resized, false);
    // Only the canvas until content comes: no text, so nothing waits on the fonts.
    setCentralWidget(new QWidget(this));
}

MainWindow::MainWindow(AppContext &context, QWidget *parent) : MainWindow(context, ContentLater{}, parent) {
    buildContent();
}

MainWindow::MainWindow(AppContext &context, ContentLater, QWidget *parent) : MainWindow(parent) {
    m_context = &context;
    setAttribute(Qt::WA_DeleteOnClose);
}

MainWindow *MainWindow::withContentLater(AppContext &context) { return new MainWindow(context, ContentLater{}); }

QSize MainWindow::firstSize(const QRect &available, const QMargins &frame, const QSize &minimum) {
    const QSize room(available.width() - frame.left() - frame.right(), available.height() - frame.top() - frame.bottom());
    return QSize(defaultWidth, defaultHeight).boundedTo(room).expandedTo(minimum);
}

void MainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (m_fitted || event->spontaneous())
        return;
    m_fitted = true;
    // A size someone set before the window showed (a test's, a restored one) is theirs.
    if (testAttribute(Qt::WA_Resized))
        return;
    fitToScreen();
    // The frame a window manager puts around the window is known once the window is on screen.
    FirstFrame::after(this, this, [this] {
        if (isMaximized() || isFullScreen() || !screen())
            return;
        const QRect available = screen()->availableGeometry();
        const QRect frame = frameGeometry();
        if (available.contains(frame))
            return;
        const QMargins margins(geometry().left() - frame.left(), geometry().top() - frame.top(),
                               frame.right() - geometry().right(), frame.bottom() - geometry().bottom());
        const QSize fitted = firstSize(available, margins, minimumSizeHint().expandedTo(minimumSize()));
        if (fitted.width() > width() || fitted.height() > height())
            return;
        // Wholly inside the free area, where the fitted frame can be (a window's position is its frame's).
        const QSize outer = fitted.grownBy(margins);
        const QPoint corner(std::clamp(frame.left(), available.left(), std::max(available.left(), available.right() + 1 - outer.width())),
                            std::clamp(frame.top(), available.top(), std::max(available.top(), available.bottom() + 1 - outer.height())));
        resize(fitted);
        move(corner);
    });
}

void MainWindow::fitToScreen() {
    const QScreen *on = screen();
    if (!on)
        return;
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    resize(firstSize(on->availableGeometry(), frame, minimumSizeHint().expandedTo(minimumSize())));
}

void MainWindow::buildContent() {
    if (m_root)
        return;
    AppContext &context = *m_context;
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("pageToolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->toggleViewAction()->setEnabled(false);
    addToolBar(Qt::TopToolBarArea, m_toolbar);
    auto *holder = new QWidget(m_toolbar);
    holder->setObjectName(QStringLiteral("toolbarHolder"));
    holder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *holderLayout = new QHBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    m_toolbar->addWidget(holder);

    m_root = new RootView(context, this);
    new JobResultAnnouncer(context.jobQueue(), this);
    // Replacing the placeholder deletes it.
    setCentralWidget(m_root);
    connect(m_root, &RootView::chromeChanged, this, &MainWindow::installChrome);
    // A reveal that found no file manager would otherwise end without a word (xdg-open only
    // prints its "no method available" on a terminal).
    connect(&FileReveal::instance(), &FileReveal::revealFailed, this, [this](const QString &path) {
        if (isVisible()) presentRevealFailure(this, path);
    });
    buildMenus(context);
    installChrome(m_root->activePage());
}

void MainWindow::installChrome(ShellPage *page) {
    // The window shows one page's items: the active page's. The previous page gets its items back.
    auto *holder = m_toolbar->findChild<QWidget *>(QStringLiteral("toolbarHolder"));
    QWidget *content = page ? page->toolbarContent() : nullptr;
    if (m_toolbarContent != content) {
        if (m_toolbarContent) {
            holder->layout()->removeWidget(m_toolbarContent);
            m_toolbarContent->hide();
            m_toolbarContent->setParent(m_toolbarOwner ? m_toolbarOwner.data() : nullptr);
        }
        m_toolbarContent = content;
        m_toolbarOwner = page;
        if (content) {
            content->setParent(holder);
            holder->layout()->addWidget(content);
            content->show();
        }
    }
    m_toolbar->setVisible(content != nullptr && (!m_toolbarToggle || m_toolbarToggle->isChecked()));
    setWindowTitle(page ? page->effectiveTitle() : tr("Dovenrik"));
}

void MainWindow::buildMenus(AppContext &context) {
    Defaults &defaults = context.defaults();
    QMenuBar *bar = menuBar();

    // The application menu of the Mac: information, update check, settings, quit.
    QMenu *app = bar->addMenu(tr("Dovenrik"));
    app->addAction(tr("Dovenrik 정보"), this, &MainWindow::aboutRequested);
    AppUpdater &updater = AppUpdater::shared();
    m_updateCheck = app->addAction(tr("업데이트 확인…"), &updater, &AppUpdater::checkForUpdates);
    m_updateCheck->setEnabled(updater.canCheckForUpdates());
    connect(&updater, &AppUpdater::canCheckForUpdatesChanged, m_updateCheck, &QAction::setEnabled);
    app->addSeparator();
    QAction *settings = app->addAction(tr("설정…"), this, &MainWindow::settingsRequested);
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    app->addSeparator();
    QAction *quit = app->addAction(tr("Dovenrik 종료"), this, &MainWindow::quitRequested);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    // No New item: the program has no documents.
    QMenu *file = bar->addMenu(tr("파일"));
    QAction *close = file->addAction(tr("창 닫기"), this, &QWidget::close);
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));

    QMenu *view = bar->addMenu(tr("보기"));
    // The toolbar group: show or hide the page toolbar, whichever page is active.
    m_toolbarToggle = view->addAction(tr("도구 막대 보기"));
    m_toolbarToggle->setCheckable(true);
    m_toolbarToggle->setChecked(true);
    connect(m_toolbarToggle, &QAction::toggled, this, [this] { installChrome(m_root->activePage()); });
    view->addSeparator();
    // The platform switcher's three items by key, from any page and from the start page: Ctrl and
    // Alt with a digit already choose tabs and pages, so both together choose the workspace.
    for (AppPlatform platform : AppPlatforms::allCases()) {
        QAction *item = view->addAction(platform == AppPlatform::ios ? QStringLiteral("iOS") : QStringLiteral("Android"), this,
                                        [this, platform] { m_root->navigation().switchPlatform(platform); });
        item->setShortcut(platformShortcut(int(m_platformItems.size())));
        m_platformItems << item;
    }
    QAction *news = view->addAction(tr("소식"), this, [this] { m_root->navigation().openNews(); });
    news->setShortcut(platformShortcut(int(m_platformItems.size())));
    m_platformItems << news;
    view->addSeparator();
    m_larger = view->addAction(tr("텍스트 크게"), this, [&defaults] { TextSizeCommands::larger(defaults); });
    m_larger->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_smaller = view->addAction(tr("텍스트 작게"), this, [&defaults] { TextSizeCommands::smaller(defaults); });
    m_smaller->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    m_defaultSize = view->addAction(tr("기본 텍스트 크기 (%1)").arg(VeskTextScale::percentText(1.0)), this,
                                    [&defaults] { TextSizeCommands::reset(defaults); });
    m_defaultSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(&defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == VeskSettings::textScaleKey)
            refreshTextSizeCommands();
    });
    refreshTextSizeCommands();

    QMenu *windowMenu = bar->addMenu(tr("윈도우"));
    windowMenu->addAction(tr("Dovenrik"), this, &MainWindow::reopenRequested);

    QMenu *help = bar->addMenu(tr("도움말"));
    help->addAction(tr("문의 · 제안 보내기…"), this,
                    [] { AppNotifications::instance().post(QStringLiteral("Dovenrik.showFeedbackMail")); });
}

QKeySequence MainWindow::platformShortcut(int index) {
    return QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key(Qt::Key_1 + index));
}

void MainWindow::refreshTextSizeCommands() {
    const Defaults &defaults = m_context->defaults();
    m_larger->setEnabled(TextSizeCommands::canEnlarge(defaults));
    m_smaller->setEnabled(TextSizeCommands::canShrink(defaults));
    m_defaultSize->setEnabled(TextSizeCommands::canReset(defaults));
}

std::unique_ptr<VeskDialog> MainWindow::revealFailureSheet(const QString &path, QWidget *parent) {
    return std::make_unique<VeskDialog>(
        tr("파일 관리자를 열지 못했습니다"),
        tr("이 컴퓨터에서 폴더를 열어 줄 파일 관리자를 찾지 못했습니다. 경로를 복사해 직접 여세요.") + QStringLiteral("\n\n") +
            path,
        std::nullopt,
        QList<VeskDialogAction>{{tr("닫기"), VeskDialogAction::Role::cancel, {}},
                                {tr("경로 복사"), VeskDialogAction::Role::normal,
                                 [path] { QGuiApplication::clipboard()->setText(path); }}},
        parent);
}

VeskDialog *MainWindow::presentRevealFailure(QWidget *host, const QString &path) {
    VeskDialog *dialog = revealFailureSheet(path, host ? host->window() : nullptr).release();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    return dialog;
}
