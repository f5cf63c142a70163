#include "releaseform/views/FormStatusBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

FormStatusBox::FormStatusBox(std::function<void()> onClick, QWidget *parent) : QWidget(parent), m_onClick(std::move(onClick)) {
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("statusChip"));
}

void FormStatusBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(shape, VeskPalette::surface());
    painter.setPen(QPen(VeskPalette::hairline(), 1));
    painter.drawPath(shape);
}

void FormStatusBox::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onClick)
        m_onClick();
}

FormStatusDot::FormStatusDot(VeskColor color, QWidget *parent) : QWidget(parent), m_color(color) { setFixedSize(8, 8); }

void FormStatusDot::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VeskPalette::resolve(m_color));
    painter.drawEllipse(QRectF(rect()));
}
