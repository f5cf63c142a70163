#pragma once

#include "base/AppPlatform.h"
#include "ui/PageContext.h"

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QWidget>

#include <functional>

class PlatformSwitcher;
struct NewsSwitch;

// A page of the main window. Pages stay alive while hidden, so a page never touches the window
// directly: the root view tells it whether it is the active page, which window title to show and
// how much room the tab bar takes; only the active page's title and toolbar reach the window,
// and only it receives shortcuts and opens sheets.
class ShellPage : public QWidget {
    Q_OBJECT
public:
    using SwitchPlatform = std::function<void(AppPlatform)>;

    explicit ShellPage(const PageContext &context);

    const QString &pageTitle() const { return m_title; }
    AppPlatform platform() const { return m_platform; }

    // The tab environment; defaults make a page used elsewhere active with its own title.
    void setTabEnvironment(bool active, const QString &windowTitle, int bottomBarInset);
    bool isTabActive() const { return m_active; }
    // The window title while active: the environment's when set, else the page's own.
    QString effectiveTitle() const { return m_windowTitle.isEmpty() ? m_title : m_windowTitle; }
    int bottomBarInset() const { return m_bottomInset; }
    // The page's scrolling content runs under the floating bottom bar: this scroll area reaches
    // the page's bottom edge and gets the bar's height as room after its content (a bottom
    // margin inside a scroll area's content, kept when it is replaced; extra scroll range after
    // a list's last row), so its end scrolls clear of the bar. While none of its named areas
    // shows, the page ends above the bar as a whole.
    void scrollUnderBottomBar(QAbstractScrollArea *area);
    // The same for an area that a view inside a page builds, perhaps long after the page: it
    // joins the page it first shows in.
    static void scrollUnderPageBottomBar(QAbstractScrollArea *area);
    int activationCount() const { return m_activations; }
    // The control the keys start on when the page comes on screen after a page switch: the first
    // in the Tab order. None while nothing in the page takes focus.
    QWidget *firstFocusable() const;

    // The items this page puts into the window toolbar while it is active; owned by the page.
    QWidget *toolbarContent();
    PlatformSwitcher *platformSwitcher() const { return m_switcher; }
    void setNewsSwitch(const NewsSwitch &newsSwitch);

signals:
    // The page became the active one (also when first shown active).
    void activated();
    // Title or toolbar should be (re)applied to the window.
    void chromeChanged();

protected:
    // Pages add their own toolbar items after the platform switcher.
    virtual void buildToolbar(QWidget *content);
    // The display-language and appearance menus that end a page's toolbar.
    void addDisplayMenus(QWidget *content);
    virtual void activeChanged(bool active) { Q_UNUSED(active) }
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyBottomBarInset();
    // A page switch puts the focus in the page, so its own shortcuts answer at once; content the
    // page builds a moment later is waited for.
    void takeFocusWhenShown();

    QString m_title;
    AppPlatform m_platform;
    SwitchPlatform m_switchPlatform;
    std::function<void(QWidget *)> m_addDisplayMenus;
    bool m_active = true;
    bool m_everShownActive = false;
    bool m_wantsFocus = false;
    QString m_windowTitle;
    int m_bottomInset = 0;
    QList<QPointer<QAbstractScrollArea>> m_underBottomBar;
    int m_activations = 0;
    QPointer<QWidget> m_toolbar;
    PlatformSwitcher *m_switcher = nullptr;
};

