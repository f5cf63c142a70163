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

namespace {
void paintExpiryBadge(QPainter &painter, const QRectF &area, const QString &text, bool expired) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tone = VeskPalette::resolve(expired ? VeskColor::bad : VeskColor::warn);
    QPainterPath shape;
    shape.addRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    QColor fill = tone;
    fill.setAlphaF(0.14);
    painter.fillPath(shape, fill);
    QColor stroke = tone;
    stroke.setAlphaF(0.35);
    painter.setPen(QPen(stroke, 1));
    // Only the outline: a row's painter may still hold the brush of what it drew before.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    painter.setPen(tone);
    painter.setFont(expiryBadgeFont());
    painter.drawText(area, Qt::AlignCenter, text);
    painter.restore();
}

QSizeF expiryBadgeSize(const QString &text) {
    const QFontMetricsF metrics(expiryBadgeFont());
    return QSizeF(metrics.horizontalAdvance(text) + 12, metrics.height() + 4).toSize() + QSize(1, 1);
}
} // namespace

void ExpiryBadge::paintEvent(QPaintEvent *) {
    if (!m_text) return;
    QPainter painter(this);
    paintExpiryBadge(painter, QRectF(rect()), *m_text, m_expired);
}

double ExpiryBadge::widthFor(const std::optional<QDateTime> &expiry, const QDateTime &now) {
    if (!expiry) return 0;
    const std::optional<QString> text = CodeSignIdentity::expiryText(expiry, now);
    return text ? expiryBadgeSize(*text).width() : 0;
}

double ExpiryBadge::paint(QPainter &painter, double x, double centreY, const std::optional<QDateTime> &expiry,
                          const QDateTime &now) {
    if (!expiry) return 0;
    const std::optional<QString> text = CodeSignIdentity::expiryText(expiry, now);
    if (!text) return 0;
    const QSizeF size = expiryBadgeSize(*text);
    paintExpiryBadge(painter, QRectF(QPointF(x, centreY - size.height() / 2), size), *text, *expiry < now);
    return size.width();
}
