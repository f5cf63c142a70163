#pragma once

#include "app/RootTabs.h"

#include <QList>
#include <QWidget>

class RootNavigation;
class AppContext;
class QToolButton;
class QHBoxLayout;
class QVBoxLayout;

// The tab bar row of a workspace: the tab items centred, balanced by a filler on the left and
// the sub-menu style menu on the right. A click commits 0.32 s later, for the last item only.
class TabBarRow : public QWidget {
    Q_OBJECT
public:
    explicit TabBarRow(QWidget *parent = nullptr);
    void setItems(const QList<RootTabItem> &items, RootTab selected);
    const QList<RootTabItem> &items() const { return m_items; }
    RootTab selectedTab() const { return m_pendingTab.value_or(m_selected); }
    void click(RootTab tab);

    static constexpr int commitDelayMs = 320;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void tapped(RootTab tab);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QList<QRectF> itemRects() const;
    QList<RootTabItem> m_items;
    RootTab m_selected = RootTab::build;
    std::optional<RootTab> m_pendingTab;
};

// A row of choices under or inside the tab bar (the profiles sections, the build group's pages).
class SubMenuBar : public QWidget {
    Q_OBJECT
public:
    struct Entry {
        int id;
        QString title;
        bool showsDot = false;
    };
    explicit SubMenuBar(QWidget *parent = nullptr);
    void setEntries(const QList<Entry> &entries, int selected);
    int selected() const { return m_selected; }
    QSize sizeHint() const override;

signals:
    void chosen(int id);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QList<QRectF> entryRects() const;
    QList<Entry> m_entries;
    int m_selected = -1;
};

// A light loading indicator shown over a page while it is switched in or built.
class LoadingOverlay : public QWidget {
    Q_OBJECT
public:
    explicit LoadingOverlay(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int m_timer = 0;
    int m_angle = 0;
};

// One platform's workspace: its pages over the bottom bar with the sub-menus and the tab row.
class Workspace : public QWidget {
    Q_OBJECT
public:
    Workspace(AppPlatform platform, RootNavigation &navigation, AppContext &context, QWidget *parent = nullptr);

    AppPlatform platform() const { return m_platform; }
    QWidget *pageArea() const { return m_pageArea; }
    TabBarRow *tabRow() const { return m_tabRow; }
    SubMenuBar *profilesBar() const { return m_profilesBar; }
    SubMenuBar *groupBar() const { return m_groupBar; }
    LoadingOverlay *loadingOverlay() const { return m_loading; }
    int bottomBarHeight() const;

    // Brings the bars and the indicator up to date with the navigation state.
    void refresh();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    AppPlatform m_platform;
    RootNavigation &m_navigation;
    AppContext &m_context;
    QWidget *m_pageArea;
    QWidget *m_bottomBar;
    SubMenuBar *m_profilesBar;
    SubMenuBar *m_groupBar;
    QHBoxLayout *m_rowLayout;
    TabBarRow *m_tabRow;
    QToolButton *m_styleMenu;
    LoadingOverlay *m_loading;
};
