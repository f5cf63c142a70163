#include "ui/VeskFitScroll.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

VeskFitScroll::VeskFitScroll(QWidget *content, int cap, Shrink shrink, QWidget *parent)
    : QScrollArea(parent), m_cap(cap), m_shrink(shrink) {
    setFrameShape(QFrame::NoFrame);
    // No Tab stop of its own: the keys go to the controls inside, and it scrolls to the one in focus.
    setFocusPolicy(Qt::ClickFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, shrink == Shrink::never ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    setWidget(content);
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    content->installEventFilter(this);
}

void VeskFitScroll::setCap(int cap) {
    if (cap == m_cap)
        return;
    m_cap = cap;
    updateGeometry();
}

int VeskFitScroll::contentHeight() const {
    const QWidget *content = widget();
    // Wrapped text is as tall as the width it gets; before the first layout that is its own.
    const int width = viewport()->width() > 0 ? viewport()->width() : content->sizeHint().width();
    return content->hasHeightForWidth() ? content->heightForWidth(width) : content->sizeHint().height();
}

QSize VeskFitScroll::sizeHint() const {
    return {widget()->sizeHint().width(), std::min(std::max(contentHeight(), 0), m_cap)};
}

QSize VeskFitScroll::minimumSizeHint() const {
    return {0, m_shrink == Shrink::never ? sizeHint().height() : 0};
}

bool VeskFitScroll::eventFilter(QObject *watched, QEvent *event) {
    // The content grew or shrank (rows came or went, the text size or a font changed): so does
    // the area, and whatever holds it.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

VeskColumnScroll::VeskColumnScroll(int least, QWidget *parent) : QScrollArea(parent), m_least(least) {
    // No Tab stop of its own: the keys go to the controls inside, and it scrolls to the one in focus.
    setFocusPolicy(Qt::ClickFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int VeskColumnScroll::columnWidth() const {
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int content = widget() ? widget()->minimumSizeHint().width() + bar + 2 * frameWidth() : 0;
    return std::max(m_least, content);
}

QSize VeskColumnScroll::sizeHint() const { return {columnWidth(), QScrollArea::sizeHint().height()}; }

QSize VeskColumnScroll::minimumSizeHint() const { return {columnWidth(), QScrollArea::minimumSizeHint().height()}; }

bool VeskColumnScroll::eventFilter(QObject *watched, QEvent *event) {
    // What it holds asked for another size (a text size, a longer text): so does the column.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
