#pragma once

#include "ui/VeskItemBar.h"
#include "ui/VeskSelection.h"

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>

// One tab of the floating tab bar. tab is the caller's identity of the page (the root view's tab).
struct FloatingTabItem {
    int tab = 0;
    QString title;
    QString icon; // a symbol name
    std::optional<QString> badge;
    bool pulsing = false; // ongoing work: the icon pulses
    // What the badge stands for, in words, said after the title ("읽지 않은 기록 1개"); a badge
    // without it is said as its number alone.
    QString badgeName{};

    bool operator==(const FloatingTabItem &) const = default;
};

// The floating capsule of tab buttons at the bottom of the window. The selected tab widens into an
// accent capsule with its title; the first nine tabs answer Ctrl+1 … Ctrl+9 (⌘ on macOS). A click
// moves the highlight at once and reports the tab 0.32 s later, only if no other tab was clicked
// meanwhile. An inline accessory (a sub-menu bar) can follow the selected tab between separators.
// The bar draws its shadow inside shadowMargins() (or leaves it to a layer beneath); the tab row
// places it. The keyboard and a screen reader reach each tab (VeskItemBar), named by its title.
class FloatingTabBar : public VeskItemBar, public VeskFloatingBody {
    Q_OBJECT
public:
    FloatingTabBar(const QList<FloatingTabItem> &items, int selected, QWidget *inlineAccessory = nullptr,
                   QWidget *parent = nullptr);

    void setItems(const QList<FloatingTabItem> &items);
    QList<FloatingTabItem> items() const { return m_items; }
    // The caller's current tab; the highlight follows it without a report.
    void setSelected(int tab);
    int selected() const { return m_selected; }
    int displayedTab() const { return m_displayed ? *m_displayed : m_selected; }
    void setInlineAccessory(QWidget *accessory);
    QWidget *inlineAccessory() const { return m_accessory; }

    static QKeySequence shortcutFor(int index);
    QString toolTipFor(int index) const;
    QRectF buttonRect(int index) const;
    // Where a tab's title and its badge are drawn; empty for a tab without one.
    QRectF titleRect(int index) const;
    QRectF badgeRect(int index) const;
    QMarginsF shadowMargins() const;
    void paintShadow(QPainter &painter) const override;

    int itemCount() const override { return int(m_items.size()); }
    QString itemName(int index) const override;
    QString itemDescription(int index) const override { return toolTipFor(index); }
    QRectF itemBounds(int index) const override { return buttonRect(index); }
    bool isItemChosen(int index) const override { return index >= 0 && index < m_items.size() && isSelectedItem(index); }
    void pressItem(int index) override {
        if (index >= 0 && index < m_items.size())
            click(m_items[index].tab);
    }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The committed selection (the caller then calls setSelected).
    void tabSelected(int tab);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Layout {
        QList<QRectF> buttons;
        QList<QRectF> separators;
        QRectF accessory;
        QRectF body;
    };
    Layout computeLayout() const;
    QPainterPath bodyShape() const;
    QRectF iconRect(const Layout &layout, int index) const;
    QRectF titleRect(const Layout &layout, int index) const;
    QRectF badgeRect(const Layout &layout, int index) const;
    bool isSelectedItem(int index) const;
    bool showsAccessory(int index) const;
    void click(int tab);
    // A new size hint for the layout around, then the items placed.
    void relayout(bool animated);
    // The capsule and the accessory placed at the bar's present size.
    void placeItems(bool animated);
    void rebuildShortcuts();
    int indexAt(const QPointF &pos) const;

    QList<FloatingTabItem> m_items;
    int m_selected;
    std::optional<int> m_displayed;
    std::optional<int> m_requested;
    QPointer<QWidget> m_accessory;
    int m_hovered = -1;
    VeskSlidingCapsule m_capsule;
    QVariantAnimation m_pulse;
    QList<QObject *> m_shortcuts;
};
