#include "storeediting/views/StoreMenuLabel.h"

#include "kit/VeskPalette.h"
#include "ui/VeskStyle.h"

#include <QHBoxLayout>
#include <QPainter>

StoreMenuLabel::StoreMenuLabel(QWidget *parent) : QAbstractButton(parent), m_row(new QHBoxLayout(this)) {
    m_row->setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this,
            [this] { emit menuRequested(mapToGlobal(QPoint(0, height() + 4))); });
}

void StoreMenuLabel::setHighlighted(bool highlighted) {
    if (m_highlighted == highlighted) return;
    m_highlighted = highlighted;
    m_row->setContentsMargins(highlighted ? QMargins(10, 4, 10, 4) : QMargins());
    updateGeometry();
    update();
}

QSize StoreMenuLabel::sizeHint() const {
    return m_row->sizeHint();
}

void StoreMenuLabel::paintEvent(QPaintEvent *) {
    if (!m_highlighted) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    VeskStyle::fillAndStroke(p, VeskStyle::capsule(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75)),
                             VeskPalette::accentSoft(), VeskPalette::accent(), 1.5);
}
