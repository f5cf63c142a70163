#pragma once

#include "app/RootTabs.h"

#include <QList>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>

class AppContext;
class FloatingTabBar;
class QHBoxLayout;
class QVBoxLayout;
class RootNavigation;
class VeskLoadingIndicator;
class VeskSubMenuBar;
class VeskSubMenuStyleMenu;

// One platform's workspace: its pages under the floating bottom bar, which holds the stacked
// sub-menus and the tab row (the floating tab bar between a filler and the sub-menu style menu). The
// sub-menus are the selected tab's own sections, as its row of the page table lists them, and
// the build group's members.
class Workspace : public QWidget {
    Q_OBJECT
public:
    Workspace(AppPlatform platform, RootNavigation &navigation, AppContext &context, QWidget *parent = nullptr);

    AppPlatform platform() const { return m_platform; }
    QWidget *pageArea() const { return m_pageArea; }
    FloatingTabBar *tabBar() const { return m_tabBar; }
    // The sub-menu of the selected tab's sections; hidden for a tab without any.
    VeskSubMenuBar *tabMenuBar() const { return m_tabMenuBar; }
    VeskSubMenuBar *groupBar() const { return m_groupBar; }
    QWidget *loadingIndicator() const { return m_loading; }
    // The room the bottom bar takes over the lower edge of the pages, its margin included.
    int bottomBarHeight() const;
    // The build group's members as the group sub-menu lists them.
    const QList<RootTab> &groupTabs() const { return m_group; }
    // Whether the bar has slid down out of the way of a control of the page it lies over, the
    // one the keys are on or the pointer rests on; it comes back once neither is under it.
    bool isBarAside() const { return m_asideWanted; }
    // The bottom bar, its capsules and room, where it rests.
    QWidget *bottomBar() const { return m_bottomBar; }

    // Brings the bars and the indicator up to date with the navigation state.
    void refresh();

signals:
    // The bar grew or shrank (a sub-menu came or went, the text size changed).
    void bottomBarHeightChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeBottomBar();
    // The control a widget of the shown page belongs to (itself, or the button or field it is a
    // part of), when the bar at rest lies over some of it.
    QWidget *coveredControl(QWidget *widget) const;
    // Slides the bar aside while the focused or the hovered control is one it covers.
    void followCoveredControls();
    // How wide the tab row is with the tab bar as it is now, the style button beside it.
    int tabRowWidth() const;

    AppPlatform m_platform;
    RootNavigation &m_navigation;
    AppContext &m_context;
    QList<RootTab> m_group;
    QWidget *m_pageArea;
    QWidget *m_bottomBar;
    QVBoxLayout *m_stack;
    VeskSubMenuBar *m_tabMenuBar;
    // The tab whose sections the tab sub-menu holds now.
    std::optional<RootTab> m_tabMenuTab;
    VeskSubMenuBar *m_groupBar;
    FloatingTabBar *m_tabBar;
    QWidget *m_loading;
    QPointer<QWidget> m_inlineAccessory;
    int m_placedHeight = -1;
    QWidget *m_rowFiller = nullptr;
    QWidget *m_styleButton = nullptr;
    // Inline, the sub-menu widens the tab bar by all its items; where the window has no room for
    // that, it floats above the bar as stacked until the window is as wide as it needed.
    bool m_inlineOverflows = false;
    int m_inlineNeeds = 0;
    // Where the bar rests, and how far it has slid aside (0 at rest, 1 below the window's edge).
    QRect m_barRest;
    QPointer<QWidget> m_hovered;
    bool m_asideWanted = false;
    QVariantAnimation m_aside;
};
