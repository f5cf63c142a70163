#include "app/views/QueueStatusIcon.h"

#include "app/views/ShellStyle.h"
#include "kit/VeskPalette.h"

#include <QPainter>
#include <QPainterPath>

QueueStatusIcon::QueueStatusIcon(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setToolTip(helpText());
    ShellStyle::follow(this, [] {});
}

void QueueStatusIcon::setCounts(int running, int queued) {
    m_running = running;
    m_queued = queued;
    setToolTip(helpText());
    update();
}

QString QueueStatusIcon::symbolName() const {
    return m_running > 0 ? QStringLiteral("arrow.triangle.2.circlepath") : QStringLiteral("list.bullet.rectangle");
}

QString QueueStatusIcon::badgeText() const {
    const int total = m_running + m_queued;
    if (total <= 0)
        return {};
    return total < 10 ? QString::number(total) : QStringLiteral("9+");
}

QString QueueStatusIcon::helpText() const {
    return m_running > 0 ? tr("빌드 진행 중") : tr("작업 대기열");
}

void QueueStatusIcon::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF symbol(4, 6, 18, 16);
    const QColor color = m_running > 0 ? VeskPalette::accent() : VeskPalette::ink();
    p.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    if (m_running > 0) {
        // Two arcs chasing each other.
        p.drawArc(symbol.adjusted(1, 0, -1, 0), 30 * 16, 150 * 16);
        p.drawArc(symbol.adjusted(1, 0, -1, 0), 210 * 16, 150 * 16);
    } else {
        p.drawRoundedRect(symbol, 3, 3);
        for (int i = 0; i < 3; ++i) {
            const double y = symbol.top() + 4.5 + i * 3.5;
            p.drawPoint(QPointF(symbol.left() + 4, y));
            p.drawLine(QPointF(symbol.left() + 7, y), QPointF(symbol.right() - 3, y));
        }
    }
    const QString badge = badgeText();
    if (badge.isEmpty())
        return;
    p.setFont(ShellStyle::font(8, QFont::Bold));
    const QFontMetricsF fm(p.font());
    const double w = std::max(14.0, fm.horizontalAdvance(badge) + 6);
    const QRectF box(symbol.right() + 7 - w / 2, symbol.top() - 6 - 7 + 4, w, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(badgeOnAccent() ? VeskPalette::accent() : VeskPalette::warn());
    p.drawPath(ShellStyle::capsule(box));
    p.setPen(VeskPalette::onAccent());
    p.drawText(box, Qt::AlignCenter, badge);
}
