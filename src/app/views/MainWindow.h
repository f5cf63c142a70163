#pragma once

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class AppContext;
class QAction;
class QMenu;
class QToolBar;
class RootView;
class ShellPage;

// The main window "main": titled with the product name, 1280×860 when first opened where the
// screen it opens on holds that (else as much as the screen holds, down to its minimum), holding
// the root view. Its menus carry the application's commands (Ctrl where the Mac uses ⌘); its toolbar
// shows the active page's items only.
class VeskDialog;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int defaultWidth = 1280;
    static constexpr int defaultHeight = 860;

    // Without a context the window shows only its title (the test host and the tests of the
    // window's identity use that form).
    explicit MainWindow(QWidget *parent = nullptr);
    explicit MainWindow(AppContext &context, QWidget *parent = nullptr);

    // The window alone, its title, size and canvas, so that it can be on screen before the
    // toolbar, the menus and the root view are made: buildContent() adds them.
    static MainWindow *withContentLater(AppContext &context);
    // Adds the toolbar, the menus and the root view; once.
    void buildContent();
    bool hasContent() const { return m_root != nullptr; }

    RootView *rootView() const { return m_root; }
    QToolBar *pageToolbar() const { return m_toolbar; }
    QWidget *installedToolbarContent() const { return m_toolbarContent; }

    QAction *largerTextAction() const { return m_larger; }
    QAction *smallerTextAction() const { return m_smaller; }
    QAction *defaultTextAction() const { return m_defaultSize; }
    QAction *updateCheckAction() const { return m_updateCheck; }
    QAction *toolbarToggleAction() const { return m_toolbarToggle; }
    // The View menu's items that open the iOS and Android workspaces and the news page, in that
    // order, on Ctrl+Alt+1 … 3.
    const QList<QAction *> &platformActions() const { return m_platformItems; }
    static QKeySequence platformShortcut(int index);
    // The size the window first opens at on a screen whose free area is available, in a frame of
    // frame: the default size where that fits, else what the free area leaves inside the frame,
    // never below minimum.
    static QSize firstSize(const QRect &available, const QMargins &frame, const QSize &minimum);

    // The sheet that says nothing could show path in a file manager, with the path to copy:
    // made, or presented over host's window.
    static std::unique_ptr<VeskDialog> revealFailureSheet(const QString &path, QWidget *parent = nullptr);
    static VeskDialog *presentRevealFailure(QWidget *host, const QString &path);

signals:
    void settingsRequested();
    void reopenRequested();
    void quitRequested();
    void aboutRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Fits the window to its screen once, when it first shows: before it is on screen with the
    // frame the platform knows so far, and again once the frame around it is known.
    void fitToScreen();
    bool m_fitted = false;
    struct ContentLater {};
    MainWindow(AppContext &context, ContentLater, QWidget *parent = nullptr);

    void buildMenus(AppContext &context);
    void refreshTextSizeCommands();
    void installChrome(ShellPage *page);

    AppContext *m_context = nullptr;
    RootView *m_root = nullptr;
    QToolBar *m_toolbar = nullptr;
    QPointer<QWidget> m_toolbarContent;
    QPointer<QWidget> m_toolbarOwner;
    QAction *m_larger = nullptr;
    QAction *m_smaller = nullptr;
    QAction *m_defaultSize = nullptr;
    QAction *m_updateCheck = nullptr;
    QAction *m_toolbarToggle = nullptr;
    QList<QAction *> m_platformItems;
};
