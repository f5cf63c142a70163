#pragma once

#include "kit/VeskPalette.h"
#include "ui/VeskItemBar.h"

#include <QKeySequence>
#include <QList>
#include <QRectF>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

class QPainter;
class QPainterPath;

// The one capsule a selection control slides between its items under the kit's spring.
class VeskSlidingCapsule : public QObject {
    Q_OBJECT
public:
    explicit VeskSlidingCapsule(QWidget *owner);
    // Moves to target: animated when it was showing somewhere else, at once otherwise.
    void moveTo(const QRectF &target, bool animated = true);
    void hide();
    bool isShown() const { return m_shown; }
    QRectF current() const;
    QRectF target() const { return m_target; }
    // 0 when a slide starts, 1 when it has arrived (and while resting).
    double progress() const;

private:
    QWidget *m_owner;
    QVariantAnimation m_animation;
    QRectF m_target;
    bool m_shown = false;
};

// A segmented control of text items in a capsule. A click moves the accent capsule at once;
// the selection is committed 0.19 s later, and only for the last of several quick clicks.
// setSelection() (a change from elsewhere) moves the capsule without a commit. The keyboard and a
// screen reader reach each item (VeskItemBar).
class VeskCapsuleTabs : public VeskItemBar {
    Q_OBJECT
public:
    explicit VeskCapsuleTabs(const QStringList &titles, int selection = 0, QWidget *parent = nullptr);

    QStringList titles() const { return m_titles; }
    void setTitles(const QStringList &titles);
    int selection() const { return m_selection; }
    void setSelection(int index);
    // The item drawn as chosen right now (a click not yet committed included).
    int displayedSelection() const { return m_pending >= 0 ? m_pending : m_selection; }
    void setDisabled(bool disabled);
    bool isControlDisabled() const { return m_disabled; }

    QSize sizeHint() const override;
    // Narrower than its titles need, the items share the room and cut their titles at the end
    // (the whole title in the tooltip), down to a few letters each.
    QSize minimumSizeHint() const override;
    QRectF itemRect(int index) const;

    int itemCount() const override { return int(m_titles.size()); }
    QString itemName(int index) const override { return m_titles.value(index); }
    QRectF itemBounds(int index) const override { return itemRect(index); }
    bool isItemChosen(int index) const override { return index == displayedSelection(); }
    bool isItemEnabled(int) const override { return isEnabled() && !m_disabled; }
    void pressItem(int index) override {
        if (!m_disabled)
            click(index);
    }

signals:
    // The committed choice, written back as a two-way binding would.
    void selectionChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void click(int index);
    QList<QRectF> layoutItems() const;
    // Each item's width with its whole title, and the least it gives way to.
    QList<double> wholeWidths() const;
    QList<double> leastWidths() const;
    QString shownTitle(int index, const QRectF &rect) const;

    QStringList m_titles;
    int m_selection;
    int m_pending = -1;
    int m_latestTap = -1;
    bool m_disabled = false;
    VeskSlidingCapsule m_capsule;
};

// A floating control whose body casts a soft shadow around it. Left to a layer beneath that
// takes no clicks, the shadow no longer widens the control's click area: it answers clicks on
// its body alone, and a click where the page shows through its shadow reaches the page.
class VeskFloatingBody {
public:
    virtual ~VeskFloatingBody() = default;
    // Its shadow alone, in its own coordinates, as it draws it around its body.
    virtual void paintShadow(QPainter &painter) const = 0;
    // Set before it is shown: the control then draws its body without the shadow.
    void setShadowBelow(bool below) { m_shadowBelow = below; }
    bool shadowBelow() const { return m_shadowBelow; }

private:
    bool m_shadowBelow = false;
};

// The row of icon-and-title items that switches between the pages of a tab. Inline it sits
// inside the tab bar; stacked it floats on its own accent capsule. The first nine items have
// the shortcuts Alt+1 … Alt+9. The keyboard and a screen reader reach each item (VeskItemBar).
class VeskSubMenuBar : public VeskItemBar, public VeskFloatingBody {
    Q_OBJECT
public:
    struct Item {
        QString title;
        QString systemImage;
        bool showsDot = false;
        // A count after the title (new reviews); none at 0. Shown in full, however large.
        int badge = 0;
        // What a screen reader says for the badge or the dot ("새 리뷰 3"); the count alone when empty.
        QString badgeName = QString();
    };

    VeskSubMenuBar(const QList<Item> &items, int selection, bool isInline, QWidget *parent = nullptr);

    void setItems(const QList<Item> &items);
    QList<Item> items() const { return m_items; }
    int selection() const { return m_selection; }
    void setSelection(int index);
    bool isInline() const { return m_inline; }
    void setInline(bool isInline);

    int itemHeight() const;
    QRectF itemRect(int index) const;
    // Alt+digit for the first nine items, none after.
    static QKeySequence shortcutFor(int index);
    QString helpText(int index) const;
    // Stacked only: inline, the tab bar around it casts the shadow.
    void paintShadow(QPainter &painter) const override;

    int itemCount() const override { return int(m_items.size()); }
    QString itemName(int index) const override;
    QString itemDescription(int index) const override { return helpText(index); }
    QRectF itemBounds(int index) const override { return itemRect(index); }
    bool isItemChosen(int index) const override { return index == m_selection; }
    void pressItem(int index) override { choose(index); }

    QSize sizeHint() const override;
    // Narrower than its titles need, the bar shows items by their symbols alone, from the last
    // one on, as far as it must (the chosen item keeps its title; the others' stay in their
    // tooltips).
    QSize minimumSizeHint() const override;

signals:
    void selectionChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void choose(int index);
    QList<QRectF> layoutItems() const;
    QList<QRectF> layoutItems(const QList<bool> &titled) const;
    // Which items show their titles in room points: all that fit, the last ones giving way first.
    QList<bool> titlesIn(double room) const;
    double itemsRoom() const;
    QSize sizeFor(const QList<bool> &titled) const;
    QRectF contentRect() const;
    // The stacked bar's accent capsule.
    QPainterPath bodyShape() const;
    void rebuildShortcuts();

    QList<Item> m_items;
    int m_selection;
    bool m_inline;
    VeskSlidingCapsule m_pill;
    QList<QObject *> m_shortcuts;
};

// The accent symbol used as the label of toolbar menus, with an optional chevron.
class VeskToolbarGlyph : public QWidget {
    Q_OBJECT
public:
    VeskToolbarGlyph(const QString &systemImage, bool showsChevron, QWidget *parent = nullptr);
    void setSystemImage(const QString &name);
    QString systemImage() const { return m_symbol; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    bool m_chevron;
};

class QToolBar;
// A break between toolbar groups: only newer macOS toolbars draw one; elsewhere it adds nothing.
namespace VeskToolbarGroupBreak {
void addTo(QToolBar *toolbar);
}

// The small round menu that switches the sub-menu bar between its stacked and inline layouts,
// stored under "Dovenrik.subMenuStyle".
class VeskSubMenuStyleMenu : public QWidget, public VeskFloatingBody {
    Q_OBJECT
public:
    explicit VeskSubMenuStyleMenu(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {32, 32}; }
    void paintShadow(QPainter &painter) const override;
    // The menu as it would open now (tests read its checked entry).
    class QMenu *menu() const { return m_menu; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void rebuild();
    // The round button inside the room its shadow takes.
    static QPainterPath bodyShape();
    class QMenu *m_menu;
};
