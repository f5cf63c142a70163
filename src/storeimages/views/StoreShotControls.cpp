#include "storeimages/views/StoreShotControls.h"

#include "kit/VeskPalette.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"

#include <QHBoxLayout>
#include <QPainter>

StoreShotLocaleChip::StoreShotLocaleChip(QString code, int count, bool edited, bool current, QWidget *parent)
    : QAbstractButton(parent), m_code(std::move(code)), m_count(count), m_edited(edited), m_current(current) {
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(m_code);
    VeskStyle::follow(this);
}

QSize StoreShotLocaleChip::sizeHint() const {
    const QFontMetrics metrics(VeskFont::scaled(12, QFont::DemiBold));
    int width = 20 + metrics.horizontalAdvance(m_code) + 5 + metrics.horizontalAdvance(QString::number(m_count));
    if (m_edited) width += 5 + 6;
    return {width, std::max(28, metrics.height() + 10)};
}

void StoreShotLocaleChip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_current) {
        painter.fillPath(VeskStyle::rounded(box, 8), VeskPalette::accent());
    } else {
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(box, 8), VeskPalette::surface(),
                                 VeskPalette::hairlineStrong());
    }
    const QFont font = VeskFont::scaled(12, QFont::DemiBold);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    double x = 10;
    painter.setPen(m_current ? VeskPalette::onAccent() : VeskPalette::ink());
    painter.drawText(QRectF(x, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, m_code);
    x += metrics.horizontalAdvance(m_code) + 5;
    painter.setPen(m_current ? VeskPalette::resolve(VeskColor::onAccent, 0.6) : VeskPalette::inkTertiary());
    const QString count = QString::number(m_count);
    painter.drawText(QRectF(x, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, count);
    x += metrics.horizontalAdvance(count) + 5;
    if (m_edited) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(VeskPalette::orange());
        painter.drawEllipse(QRectF(x, height() / 2.0 - 3, 6, 6));
    }
}

StoreShotRule::StoreShotRule(QWidget *parent) : QWidget(parent) {
    setFixedSize(1, 20);
}

void StoreShotRule::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), VeskPalette::hairlineStrong());
}

QWidget *storeShotReorderHint(const QString &text, QWidget *parent) {
    auto *hint = new QWidget(parent);
    auto *line = new QHBoxLayout(hint);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    line->addWidget(new VeskSymbolView(QStringLiteral("hand.draw"), 11.5, QFont::Normal, VeskColor::inkTertiary, true,
                                       1.15, hint));
    line->addWidget(new VeskLabel(text, 11.5, QFont::Normal, VeskColor::inkTertiary, hint));
    return hint;
}
