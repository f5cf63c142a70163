#include "ui/VeskSymbolButton.h"

#include "kit/VeskTextScale.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QPainter>

#include <cmath>

VeskSymbolButton::VeskSymbolButton(QString symbol, double points, QFont::Weight weight, VeskTint color, QWidget *parent)
    : QAbstractButton(parent), m_symbol(std::move(symbol)), m_points(points), m_weight(weight), m_color(color) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    VeskAccessible::install();
    VeskStyle::follow(this);
}

VeskSymbolButton *VeskSymbolButton::make(const QString &symbol, double points, QFont::Weight weight, bool enabled,
                                         const QString &help, std::function<void()> action) {
    auto *b = new VeskSymbolButton(symbol, points, weight, VeskColor::inkSecondary);
    b->setEnabled(enabled);
    b->setToolTip(help.toHtmlEscaped());
    QObject::connect(b, &QAbstractButton::clicked, b, std::move(action));
    return b;
}

QSize VeskSymbolButton::sizeHint() const {
    const int side = static_cast<int>(std::ceil(m_points * VeskTextScale::factor() * 1.6));
    return {side, side};
}

void VeskSymbolButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? (isDown() ? 0.6 : 1.0) : 0.4);
    const double side = m_points * VeskTextScale::factor() * 1.1;
    VeskSymbol::paint(painter, m_symbol, QRectF((width() - side) / 2, (height() - side) / 2, side, side),
                      m_color.resolve(), m_weight);
}
