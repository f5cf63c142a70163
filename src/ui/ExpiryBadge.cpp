#include "ui/ExpiryBadge.h"

#include "base/CodeSignIdentity.h"
#include "kit/VeskPalette.h"
#include "ui/VeskFont.h"
#include "ui/VeskStyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {
QFont expiryBadgeFont() { return VeskFont::withTabularDigits(VeskFont::scaled(10, QFont::DemiBold)); }
} // namespace

ExpiryBadge::ExpiryBadge(const std::optional<QDateTime> &expiry, const QDateTime &now, QWidget *parent)
    : QWidget(parent) {
    if (expiry) {
        m_text = CodeSignIdentity::expiryText(expiry, now);
        m_expired = *expiry < now;
        if (m_text)
            setToolTip(tr("만료 %1").arg(CodeSignIdentity::expiryDateText(*expiry)));
    }
    setVisible(m_text.has_value());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    VeskStyle::follow(this, [this] { updateGeometry(); });
}

QSize ExpiryBadge::sizeHint() const {
    if (!m_text)
        return {0, 0};
    const QFontMetricsF metrics(expiryBadgeFont());
    return QSizeF(metrics.horizontalAdvance(*m_text) + 12, metrics.height() + 4).toSize() + QSize(1, 1);
}

void ExpiryBadge::paintEvent(QPaintEvent *) {
    if (!m_text)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tone = VeskPalette::resolve(m_expired ? VeskColor::bad : VeskColor::warn);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    QColor fill = tone;
    fill.setAlphaF(0.14);
    painter.fillPath(shape, fill);
    QColor stroke = tone;
    stroke.setAlphaF(0.35);
    painter.setPen(QPen(stroke, 1));
    painter.drawPath(shape);
    painter.setPen(tone);
    painter.setFont(expiryBadgeFont());
    painter.drawText(rect(), Qt::AlignCenter, *m_text);
}
