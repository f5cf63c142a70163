#pragma once

#include <QAccessible>
#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPainter;

// A row of items a widget paints itself (tabs, a switcher, a segmented control), reachable as a
// real control is: Tab stops on the row, the arrow keys (and Home and End) move between its
// items, Space and Return press the one in focus; a screen reader finds each item as an element
// of its own, with its name, its description (the tooltip) and whether it is the chosen one, and
// can press it. The row keeps which item the keys are on; entering it with Tab starts on the
// chosen item. A mouse click leaves the focus where it was.
class VeskItemBar : public QWidget {
    Q_OBJECT
public:
    explicit VeskItemBar(QWidget *parent = nullptr);

    virtual int itemCount() const = 0;
    // What a screen reader says for the item: its title, and what its badge says.
    virtual QString itemName(int index) const = 0;
    virtual QString itemDescription(int index) const {
        Q_UNUSED(index)
        return {};
    }
    // Where the item is drawn, in the bar's coordinates.
    virtual QRectF itemBounds(int index) const = 0;
    virtual bool isItemChosen(int index) const = 0;
    virtual bool isItemEnabled(int index) const {
        Q_UNUSED(index)
        return isEnabled();
    }
    // What a click on the item does.
    virtual void pressItem(int index) = 0;
    virtual QAccessible::Role itemRole() const { return QAccessible::PageTab; }
    virtual QAccessible::Role barRole() const { return QAccessible::PageTabList; }

    // The item the keys act on: -1 while the bar has no focus.
    int focusedItem() const { return hasFocus() ? m_focused : -1; }
    void setFocusedItem(int index);

protected:
    // The ring around the item in focus, while the bar has the keyboard focus: ring in a colour that
    // stands out from what lies under the item (accent on the bar, the inverse on a chosen item).
    void paintFocusRing(QPainter &painter, const QColor &ring) const;
    // Items came, went or changed their names or their choice: the focus stays on an item that is
    // there, and a screen reader hears of it.
    void itemsChanged();

    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int firstChosen() const;
    void announceFocus();

    int m_focused = 0;
    // What a screen reader was last told of the items (each one's name, choice and state): a page
    // that sets the same items again at every refresh told it again each time, a flood in which
    // the reader dropped the results it was to announce.
    QStringList m_told;
};
