#pragma once

#include "kit/VeskPalette.h"

#include <QListView>
#include <QStyledItemDelegate>

#include <functional>
#include <limits>
#include <optional>

// A delegate that paints a whole row of a VeskRowList, with controls (buttons, menus) drawn in
// it that the list reports by number when clicked.
class VeskRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The control of the row painted in rowRect under pos; 0 over the row itself.
    virtual int controlAt(const QRect &rowRect, const QModelIndex &index, const QPoint &pos) const;
};

// The rows painters share: the card a list row stands on, a tag, a dot, a line of text.
namespace VeskRowPaint {
// A rounded card in the surface colour with a hairline border; accent-soft with an accent border
// of 1.5 while selected; a faint accent border while it has the keyboard's focus. rect is the
// card's outer edge.
void card(QPainter &painter, const QRectF &rect, bool selected, bool focused = false, double radius = 10);
// A tag as VeskTag draws it, with its left edge at x and centred on centreY; returns its width.
// A text too long for maxWidth ends in "…" (see tagText).
double tag(QPainter &painter, double x, double centreY, const QString &text, const QColor &color,
           const std::optional<QColor> &fill = std::nullopt,
           double maxWidth = std::numeric_limits<double>::infinity());
double tagWidth(const QString &text);
// What a tag at most maxWidth wide shows of text: all of it, or its start and "…".
QString tagText(const QString &text, double maxWidth);
// A filled circle of diameter side, with its left edge at x and centred on centreY.
void dot(QPainter &painter, double x, double centreY, double side, const QColor &color);
// One line of text in area, cut with elide when it is too long, vertically centred; returns the
// width drawn.
double line(QPainter &painter, const QRectF &area, const QString &text, const QFont &font, const QColor &color,
            Qt::TextElideMode elide = Qt::ElideRight, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
} // namespace VeskRowPaint

// A list of rows a delegate paints, for lists that grow with the account: the view paints only
// the rows in sight, and a model change redraws only the rows it touched. The rows act as
// buttons: a click, Return or Space on a row, or moving to it with the arrow keys reports it;
// a click on a control the delegate drew reports the control. The list draws no selection of
// its own: a row shows itself chosen from its data, which the screen's state decides.
class VeskRowList : public QListView {
    Q_OBJECT
public:
    explicit VeskRowList(QWidget *parent = nullptr);

    // Makes row the current row (where the arrow keys go on from) without reporting it.
    void setCurrentRow(const QModelIndex &index);
    // Grows with its rows up to the height limit gives (the room a page around it has), so a
    // short list shows whole inside the page and a long one scrolls in place.
    void setGrowsWithRows(std::function<int()> limit);
    // The area a row's control takes, in the list's viewport coordinates; for a menu to open
    // under it.
    QRect rowRect(const QModelIndex &index) const { return visualRect(index); }

signals:
    void rowClicked(const QModelIndex &index);
    void controlClicked(const QModelIndex &index, int control);
    // The context-menu key or a right click on a row.
    void rowMenuRequested(const QModelIndex &index, const QPoint &globalPos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int controlUnder(const QModelIndex &index, const QPoint &pos) const;
    bool keepsHeights(const QModelIndex &topLeft, const QModelIndex &bottomRight) const;
    void fitHeight();

    bool m_settingCurrent = false;
    bool m_pressedOnRow = false;
    QPersistentModelIndex m_pressed;
    int m_pressedControl = 0;
    std::function<int()> m_heightLimit;
};
