#include "history/views/HistoryWidgets.h"

#include "history/views/HistoryStyle.h"
#include "kit/VeskTextScale.h"
#include "ui/TextCut.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskStyle.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace HistoryBadge {

VeskBadge::Tone tone(BuildRecord::Result result) {
    switch (result) {
    case BuildRecord::Result::succeeded:
        return VeskBadge::Tone::ok;
    case BuildRecord::Result::failed:
        return VeskBadge::Tone::bad;
    case BuildRecord::Result::cancelled:
        return VeskBadge::Tone::neutral;
    }
    return VeskBadge::Tone::neutral;
}

QString text(BuildRecord::Result result) { return BuildRecord::label(result); }

} // namespace HistoryBadge

HistoryChip::HistoryChip(const QString &title, QWidget *parent) : QAbstractButton(parent) {
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    VeskStyle::follow(this);
}

void HistoryChip::setCount(std::optional<int> count) {
    if (m_count == count)
        return;
    m_count = count;
    updateGeometry();
    update();
}

void HistoryChip::setSelected(bool selected) {
    if (m_selected == selected)
        return;
    m_selected = selected;
    VeskAccessible::chosenChanged(this);
    updateGeometry();
    update();
}

QString HistoryChip::countText() const { return m_count ? QString::number(*m_count) : QStringLiteral("?"); }

QFont HistoryChip::titleFont() const { return HistoryStyle::font(11.5, m_selected ? QFont::DemiBold : QFont::Medium); }

QString HistoryChip::shownTitle() const {
    // A chip holds at most 180 points of title: one long project title would otherwise push the
    // chips after it out of view. The chip's tool tip names the whole project.
    const QFont font = titleFont();
    const int width = VeskTextScale::scaledHeight(180);
    if (!m_shown || m_shown->title != text() || m_shown->font != font || m_shown->width != width)
        m_shown = Shown{text(), font, width, TextCut::elidedLine(text(), QFontMetricsF(font), width, Qt::ElideMiddle)};
    return m_shown->shown;
}

QSize HistoryChip::sizeHint() const {
    const QFontMetrics title(titleFont());
    const QFontMetrics count(HistoryStyle::font(10.5, QFont::Medium, true));
    const int width = 10 + title.horizontalAdvance(shownTitle()) + 4 + count.horizontalAdvance(countText()) + 10;
    return {width, std::max(title.height(), count.height()) + 10};
}

void HistoryChip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(m_selected ? HistoryStyle::accent() : HistoryStyle::separator(), 1));
    painter.setBrush(m_selected ? HistoryStyle::accent() : HistoryStyle::surfaceSunken());
    painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);

    const QFont countFont = HistoryStyle::font(10.5, QFont::Medium, true);
    const QString title = shownTitle();
    const int titleWidth = QFontMetrics(titleFont()).horizontalAdvance(title);
    QRect titleRect = rect().adjusted(10, 0, 0, 0);
    titleRect.setWidth(titleWidth);
    painter.setFont(titleFont());
    painter.setPen(m_selected ? HistoryStyle::onAccent() : HistoryStyle::textSecondary());
    painter.drawText(titleRect, Qt::AlignVCenter | Qt::AlignLeft, title);
    QColor countColor = m_selected ? HistoryStyle::onAccent() : HistoryStyle::textTertiary();
    if (m_selected)
        countColor.setAlphaF(0.85);
    painter.setFont(countFont);
    painter.setPen(countColor);
    painter.drawText(rect().adjusted(10 + titleWidth + 4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, countText());
}

HistoryCapsuleLabel::HistoryCapsuleLabel(Look look, QWidget *parent) : QWidget(parent), m_look(look) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    VeskStyle::follow(this);
}

void HistoryCapsuleLabel::setText(const QString &text) {
    m_text = text;
    setToolTip(text.toHtmlEscaped());
    updateGeometry();
    update();
}

namespace {
QFont capsuleFont(HistoryCapsuleLabel::Look look) {
    return HistoryStyle::font(11, look == HistoryCapsuleLabel::Look::filled ? QFont::DemiBold : QFont::Medium);
}
} // namespace

QSize HistoryCapsuleLabel::sizeHint() const {
    const QFont font = capsuleFont(m_look);
    return {int(std::ceil(TextCut::lineAdvance(m_text, QFontMetricsF(font), TextCut::widestLine))) + 18,
            QFontMetrics(font).height() + 4};
}

QSize HistoryCapsuleLabel::minimumSizeHint() const {
    const QFontMetrics metrics(capsuleFont(m_look));
    return {std::min(sizeHint().width(), metrics.horizontalAdvance(QStringLiteral("…")) + 40), metrics.height() + 4};
}

void HistoryCapsuleLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_look == Look::filled ? HistoryStyle::accent() : HistoryStyle::accentSoft());
    painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    painter.setFont(capsuleFont(m_look));
    painter.setPen(m_look == Look::filled ? HistoryStyle::onAccent() : HistoryStyle::accent());
    const QString shown = TextCut::elidedLine(m_text, QFontMetricsF(painter.font()), width() - 14, Qt::ElideRight);
    painter.drawText(rect(), Qt::AlignCenter, shown);
}
