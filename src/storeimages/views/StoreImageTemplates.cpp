#include "storeimages/views/StoreImageTemplates.h"

#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "platform/PlatformWords.h"
#include "ui/VeskFont.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

StoreImageTemplate::StoreImageTemplate(QSizeF size, double cornerRadius, QString title, QString subtitle,
                                       bool enabled, QWidget *parent)
    : QAbstractButton(parent), m_size(size), m_cornerRadius(cornerRadius), m_title(std::move(title)),
      m_subtitle(std::move(subtitle)) {
    setEnabled(enabled);
    setFixedSize(sizeHint());
    setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (enabled) {
        const QString tip = tr("눌러서 파일 고르기 — %1에서 끌어다 놓아도 됩니다");
        setToolTip(tip.arg(PlatformWords::fileManagerNameIn(tip)));
    }
    setAccessibleName(m_title);
    VeskStyle::follow(this, [this] { update(); });
}

QSize StoreImageTemplate::sizeHint() const {
    return {int(std::ceil(m_size.width())), int(std::ceil(m_size.height()))};
}

void StoreImageTemplate::enterEvent(QEnterEvent *event) {
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void StoreImageTemplate::leaveEvent(QEvent *event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void StoreImageTemplate::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.6);
    const bool highlighted = isHighlighted();
    const QRectF box(QPointF(0, 0), m_size);
    // The border lies inside the edge: the path runs half a line width in.
    const QPainterPath shape = VeskStyle::rounded(box.adjusted(0.75, 0.75, -0.75, -0.75), std::max(0.0, m_cornerRadius - 0.75));
    painter.fillPath(VeskStyle::rounded(box, m_cornerRadius),
                     VeskPalette::resolve(highlighted ? VeskColor::accentSoft : VeskColor::surface));
    QPen dashes(VeskPalette::resolve(highlighted ? VeskColor::accent : VeskColor::hairlineStrong), 1.5);
    dashes.setDashPattern({6 / 1.5, 4 / 1.5}); // in line widths
    painter.setPen(dashes);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);

    const QColor ink = VeskPalette::resolve(highlighted ? VeskColor::accent : VeskColor::inkSecondary);
    const QFont titleFont = VeskFont::scaled(12, QFont::DemiBold);
    const QFont subtitleFont = VeskFont::scaled(10.5, QFont::Normal, true);
    const double symbol = VeskSymbol::sideFor(22);
    const QFontMetricsF titleMetrics(titleFont);
    const QFontMetricsF subtitleMetrics(subtitleFont);
    const double spacing = 6;
    const double stack = symbol + spacing + titleMetrics.height() + spacing + subtitleMetrics.height();
    const QRectF inner = box.adjusted(8, 8, -8, -8);
    double y = box.center().y() - stack / 2;
    VeskSymbol::paint(painter, QStringLiteral("plus.circle"), QRectF(box.center().x() - symbol / 2, y, symbol, symbol), ink);
    y += symbol + spacing;
    painter.setPen(ink);
    painter.setFont(titleFont);
    painter.drawText(QRectF(inner.left(), y, inner.width(), titleMetrics.height()), Qt::AlignHCenter | Qt::AlignVCenter,
                     titleMetrics.elidedText(m_title, Qt::ElideRight, inner.width()));
    y += titleMetrics.height() + spacing;
    painter.setPen(VeskPalette::resolve(VeskColor::inkTertiary));
    painter.setFont(subtitleFont);
    painter.drawText(QRectF(inner.left(), y, inner.width(), subtitleMetrics.height()), Qt::AlignHCenter | Qt::AlignVCenter,
                     subtitleMetrics.elidedText(m_subtitle, Qt::ElideRight, inner.width()));
}

StoreImageTemplates::Frame StoreImageTemplates::frameSize(double aspect, double cornerRatio) {
    QSizeF size(200, 200);
    if (aspect < 0.95) {
        size = QSizeF(300 * aspect, 300);
    } else if (aspect > 1.05) {
        const double width = aspect > 1.9 ? 440 : 360;
        size = QSizeF(width, width / aspect);
    }
    return {size, std::min(size.width(), size.height()) * cornerRatio};
}

StoreImageTemplates::StoreImageTemplates(double aspect, int count, double cornerRatio, std::function<QString(int)> title,
                                         const QString &subtitle, bool enabled, std::function<void()> action,
                                         QWidget *parent)
    : VeskSidewaysScroll(new QWidget, parent) {
    setObjectName(QStringLiteral("storeImageTemplates"));
    QWidget *row = widget();
    // setWidget turns the row's background filling on; the page's own background must show
    // through it. A row that claims to fill its background without painting one keeps whatever
    // was drawn there before, such as the tiles of the previous set.
    row->setAutoFillBackground(false);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(22, 2, 22, 2);
    layout->setSpacing(16);
    const Frame frame = frameSize(aspect, cornerRatio);
    for (int index = 0; index < count; ++index) {
        auto *button = new StoreImageTemplate(frame.size, frame.cornerRadius, title ? title(index + 1) : QString(),
                                              subtitle, enabled, row);
        connect(button, &QAbstractButton::clicked, this, [action] {
            if (action) action();
        });
        layout->addWidget(button, 0, Qt::AlignTop);
    }
    layout->addStretch(1);
}

QList<StoreImageTemplate *> StoreImageTemplates::frames() const {
    return widget()->findChildren<StoreImageTemplate *>();
}
