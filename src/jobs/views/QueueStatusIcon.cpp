#include "jobs/views/QueueStatusIcon.h"

#include "kit/VeskPalette.h"
#include "ui/VeskFont.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

QueueStatusIcon::QueueStatusIcon(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setToolTip(helpText());
    VeskStyle::follow(this, [] {});
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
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

namespace {
// The symbol at a toolbar's size, following the text scale; the badge hangs 7 points right of
// and 6 points above its top-trailing corner.
double queueSymbolSide() {
    return std::round(VeskSymbol::sideFor(17));
}
constexpr double queueIconLeft = 3;
constexpr double queueIconTop = 8;

QRectF queueBadgeRect(const QRectF &symbol, const QString &text) {
    const QFontMetricsF metrics(VeskFont::scaled(8, QFont::Bold));
    const double width = std::max(14.0, metrics.horizontalAdvance(text) + 6);
    const double height = std::max(14.0, std::ceil(metrics.height()));
    return {symbol.right() + 7 - width, symbol.top() - 6, width, height};
}
} // namespace

QSize QueueStatusIcon::sizeHint() const {
    const QRectF symbol(queueIconLeft, queueIconTop, queueSymbolSide(), queueSymbolSide());
    const QRectF badge = queueBadgeRect(symbol, QStringLiteral("9+"));
    return {int(std::ceil(std::max(symbol.right(), badge.right()) + 2)), int(std::ceil(symbol.bottom() + 3))};
}

void QueueStatusIcon::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF symbol(queueIconLeft, queueIconTop, queueSymbolSide(), queueSymbolSide());
    VeskSymbol::paint(p, symbolName(), symbol, m_running > 0 ? VeskPalette::accent() : VeskPalette::ink(), QFont::Medium);
    const QString badge = badgeText();
    if (badge.isEmpty())
        return;
    const QRectF box = queueBadgeRect(symbol, badge);
    p.setPen(Qt::NoPen);
    p.setBrush(badgeOnAccent() ? VeskPalette::accent() : VeskPalette::warn());
    p.drawPath(VeskStyle::capsule(box));
    p.setFont(VeskFont::scaled(8, QFont::Bold));
    p.setPen(VeskPalette::onAccent());
    p.drawText(box, Qt::AlignCenter, badge);
}
