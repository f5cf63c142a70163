#include "ui/VeskRowList.h"

#include "ui/TextCut.h"

#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

int VeskRowDelegate::controlAt(const QRect &, const QModelIndex &, const QPoint &) const {
    return 0;
}

void VeskRowPaint::card(QPainter &painter, const QRectF &rect, bool selected, bool focused, double radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double stroke = selected ? 1.5 : 1;
    const double inset = stroke / 2;
    const QColor border = selected  ? VeskPalette::accent()
                          : focused ? VeskPalette::resolve(VeskColor::accent, 0.5)
                                    : VeskPalette::hairline();
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(rect.adjusted(inset, inset, -inset, -inset), radius),
                             selected ? VeskPalette::accentSoft() : VeskPalette::surface(), border, stroke);
    painter.restore();
}

double VeskRowPaint::tagWidth(const QString &text) {
    return std::ceil(TextCut::lineAdvance(text, QFontMetricsF(VeskFont::scaled(11, QFont::DemiBold)), TextCut::widestLine) + 14);
}

QString VeskRowPaint::tagText(const QString &text, double maxWidth) {
    // No wider than a line can be: a tag may name a group or a team from outside.
    const double room = std::max(0.0, std::min(maxWidth, TextCut::widestLine) - 14);
    return TextCut::elidedLine(text, QFontMetricsF(VeskFont::scaled(11, QFont::DemiBold)), room, Qt::ElideRight);
}

double VeskRowPaint::tag(QPainter &painter, double x, double centreY, const QString &text, const QColor &color,
                         const std::optional<QColor> &fill, double maxWidth) {
    const QString shown = tagText(text, maxWidth);
    const double width = tagWidth(shown);
    const QRectF area(x, std::round(centreY - 10), width, 20);
    painter.save();
    QColor tint = color;
    tint.setAlphaF(color.alphaF() * 0.12);
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(area, 5), fill.value_or(tint), Qt::transparent);
    painter.setFont(VeskFont::scaled(11, QFont::DemiBold));
    painter.setPen(color);
    painter.drawText(area, Qt::AlignCenter, shown);
    painter.restore();
    return width;
}

void VeskRowPaint::dot(QPainter &painter, double x, double centreY, double side, const QColor &color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(x, centreY - side / 2, side, side));
    painter.restore();
}

double VeskRowPaint::line(QPainter &painter, const QRectF &area, const QString &text, const QFont &font,
                          const QColor &color, Qt::TextElideMode elide, Qt::Alignment alignment) {
    if (area.width() <= 0) return 0;
    const QList<VeskLabel::Line> lines = VeskLabel::shownLines(text, font, area.width(), false, 1, elide);
    painter.save();
    VeskLabel::paintLines(painter, area, lines, font, color, alignment);
    painter.restore();
    return lines.isEmpty() ? 0 : lines.first().width;
}

VeskRowList::VeskRowList(QWidget *parent) : QListView(parent) {
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    setDragEnabled(false);
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::PointingHandCursor);
    // One wheel notch moves as far as it moved the rows of a scrolled page.
    verticalScrollBar()->setSingleStep(20);
}

void VeskRowList::setCurrentRow(const QModelIndex &index) {
    m_settingCurrent = true;
    if (selectionModel()) selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    m_settingCurrent = false;
}

void VeskRowList::setGrowsWithRows(std::function<int()> limit) {
    m_heightLimit = std::move(limit);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fitHeight();
}

int VeskRowList::controlUnder(const QModelIndex &index, const QPoint &pos) const {
    const auto *delegate = qobject_cast<const VeskRowDelegate *>(itemDelegateForIndex(index));
    return delegate ? delegate->controlAt(visualRect(index), index, pos) : 0;
}

void VeskRowList::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return QListView::mousePressEvent(event);
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    m_pressed = index;
    m_pressedControl = index.isValid() ? controlUnder(index, pos) : 0;
    if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
    if (index.isValid()) setCurrentRow(index);
    event->accept();
}

void VeskRowList::mouseDoubleClickEvent(QMouseEvent *event) {
    mousePressEvent(event);
}

void VeskRowList::mouseMoveEvent(QMouseEvent *event) {
    // A press carried over the rows is no drag and selects nothing: the release decides.
    if (event->buttons() != Qt::NoButton) return event->accept();
    QListView::mouseMoveEvent(event);
}

void VeskRowList::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return QListView::mouseReleaseEvent(event);
    const QPoint pos = event->position().toPoint();
    const QPersistentModelIndex pressed = m_pressed;
    const int control = m_pressedControl;
    m_pressed = QPersistentModelIndex();
    m_pressedControl = 0;
    event->accept();
    const QModelIndex index = indexAt(pos);
    if (!pressed.isValid() || index != pressed || controlUnder(index, pos) != control) return;
    if (control != 0)
        emit controlClicked(index, control);
    else
        emit rowClicked(index);
}

void VeskRowList::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (currentIndex().isValid()) {
            emit rowClicked(currentIndex());
            return event->accept();
        }
        break;
    default:
        break;
    }
    const QModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    // Moving with the arrow keys chooses the row moved to, as a click would.
    if (currentIndex().isValid() && currentIndex() != before) emit rowClicked(currentIndex());
}

void VeskRowList::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    QListView::currentChanged(current, previous);
    if (current.isValid() && !m_settingCurrent) scrollTo(current);
}

void VeskRowList::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
    // The list view lays every row out again after any change of data. A change that leaves the
    // changed rows as tall as they stand only needs them redrawn: choosing a row of thousands then
    // measures the rows it touched, not all of them.
    if (keepsHeights(topLeft, bottomRight)) return QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    QListView::dataChanged(topLeft, bottomRight, roles);
}

bool VeskRowList::keepsHeights(const QModelIndex &topLeft, const QModelIndex &bottomRight) const {
    // Wider changes are laid out whole, as they would be anyway.
    constexpr int checkedRows = 16;
    if (!isVisible() || !model() || !itemDelegate() || uniformItemSizes() || viewMode() != ListMode ||
        isWrapping() || gridSize().isValid() || !topLeft.isValid() || !bottomRight.isValid() ||
        topLeft.parent() != rootIndex() || topLeft.column() > modelColumn() || bottomRight.column() < modelColumn() ||
        bottomRight.row() - topLeft.row() >= checkedRows)
        return false;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        const QRect placed = visualRect(index);
        if (!placed.isValid() || isRowHidden(row)) return false;
        // A row's laid-out height is the distance to where the next one starts (or the list ends);
        // a row not laid out yet (a batch still to come) has no place to compare.
        const QModelIndex next = model()->index(row + 1, modelColumn(), rootIndex());
        int end = 0;
        if (next.isValid()) {
            const QRect after = visualRect(next);
            if (!after.isValid() || isRowHidden(row + 1)) return false;
            end = after.top() - spacing();
        } else {
            end = contentsSize().height() - verticalOffset();
        }
        if (itemDelegateForIndex(index)->sizeHint(option, index).height() != end - placed.top()) return false;
    }
    return true;
}

void VeskRowList::contextMenuEvent(QContextMenuEvent *event) {
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    const QModelIndex index = byMouse ? indexAt(event->pos()) : currentIndex();
    if (!index.isValid()) return QListView::contextMenuEvent(event);
    const QPoint at = byMouse ? event->globalPos() : viewport()->mapToGlobal(visualRect(index).center());
    emit rowMenuRequested(index, at);
    event->accept();
}

void VeskRowList::updateGeometries() {
    QListView::updateGeometries();
    fitHeight();
}

void VeskRowList::resizeEvent(QResizeEvent *event) {
    QListView::resizeEvent(event);
    // Rows as tall as their text wraps are measured again at a new width.
    if (!uniformItemSizes() && event->size().width() != event->oldSize().width()) scheduleDelayedItemsLayout();
}

void VeskRowList::fitHeight() {
    if (!m_heightLimit) return;
    const int content = contentsSize().height() + 2 * frameWidth();
    const int height = std::max(0, std::min(content, m_heightLimit()));
    if (height != this->height() || minimumHeight() != height) setFixedHeight(height);
}
