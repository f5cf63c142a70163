#include "ui/WidthCap.h"

#include <QEvent>
#include <QLayout>

WidthCap::WidthCap(QWidget *child, int maxWidth, QWidget *parent) : QWidget(parent), m_child(child), m_maxWidth(maxWidth) {
    child->setParent(this);
    child->installEventFilter(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WidthCap::setCapWidth(int maxWidth) {
    if (maxWidth == m_maxWidth)
        return;
    m_maxWidth = maxWidth;
    placeChild();
    updateGeometry();
}

int WidthCap::heightForWidth(int width) const { return childHeight(std::min(width, m_maxWidth)); }

QSize WidthCap::sizeHint() const {
    const int width = std::min(m_child->sizeHint().width(), m_maxWidth);
    return {width, childHeight(width)};
}

void WidthCap::setKeepsChildMinimum(bool keep) {
    m_keepsChildMinimum = keep;
    updateGeometry();
}

void WidthCap::setFloorWidth(int width) {
    if (width == m_floorWidth)
        return;
    m_floorWidth = width;
    updateGeometry();
}

QSize WidthCap::minimumSizeHint() const {
    if (!m_keepsChildMinimum)
        return m_floorWidth > 0 ? QSize(m_floorWidth, 0) : QWidget::minimumSizeHint();
    return {std::max(m_floorWidth, std::min(m_child->minimumSizeHint().width(), m_maxWidth)), 0};
}

void WidthCap::resizeEvent(QResizeEvent *) { placeChild(); }

bool WidthCap::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_child && event->type() == QEvent::LayoutRequest) {
        placeChild();
        updateGeometry();
    }
    return QWidget::eventFilter(watched, event);
}

void WidthCap::placeChild() {
    const int width = std::min(this->width(), m_maxWidth);
    m_child->setGeometry(0, 0, width, childHeight(width));
}

int WidthCap::childHeight(int width) const {
    return m_child->layout() ? m_child->layout()->totalHeightForWidth(width) : m_child->heightForWidth(width);
}
