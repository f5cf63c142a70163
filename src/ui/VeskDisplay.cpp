#include "ui/VeskDisplay.h"

#include "ui/TextCut.h"

#include "kit/VeskTextScale.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskTextSelection.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace VeskTones {
VeskColor color(VeskTone tone) {
    switch (tone) {
    case VeskTone::ok:
        return VeskColor::ok;
    case VeskTone::warn:
        return VeskColor::warn;
    case VeskTone::bad:
        return VeskColor::bad;
    case VeskTone::neutral:
        break;
    }
    return VeskColor::ink;
}

QString symbol(VeskTone tone) {
    switch (tone) {
    case VeskTone::ok:
        return QStringLiteral("checkmark");
    case VeskTone::warn:
        return QStringLiteral("exclamationmark");
    case VeskTone::bad:
        return QStringLiteral("xmark");
    case VeskTone::neutral:
        break;
    }
    return {};
}
} // namespace VeskTones

namespace {
// Puts the icon so its centre lies 4 points above the first baseline of text in font.
int iconTopForBaseline(const QFont &font, double iconSize) {
    const double baseline = QFontMetricsF(font).ascent();
    return std::max(0, int(std::round(baseline - 4 - iconSize / 2)));
}
} // namespace

// ---- VeskTag

VeskTag::VeskTag(const QString &text, VeskTint color, std::optional<VeskTint> background, QWidget *parent)
    : QWidget(parent), m_text(text), m_color(std::move(color)), m_background(std::move(background)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToolTip(QString());
    VeskStyle::follow(this);
}

QSize VeskTag::sizeHint() const {
    return sizeFor(m_text);
}

QSize VeskTag::sizeFor(const QString &text) {
    const QFontMetricsF metrics(VeskFont::scaled(11, QFont::DemiBold));
    return {int(std::ceil(TextCut::lineAdvance(text, metrics, TextCut::widestLine) + 14)), 20};
}

void VeskTag::paint(QPainter &painter, const QRect &rect, const QString &text, const VeskTint &color,
                    const std::optional<VeskTint> &background) {
    const QColor fill = background ? background->resolve() : color.resolve(0.12);
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(rect, 5), fill, Qt::transparent);
    const QFont font = VeskFont::scaled(11, QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(color.resolve());
    // A tag may name what came from outside (a project, a group): drawn as far as it can show.
    painter.drawText(rect, Qt::AlignCenter, TextCut::elidedLine(text, QFontMetricsF(font), rect.width(), Qt::ElideRight));
}

void VeskTag::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paint(painter, rect(), m_text, m_color, m_background);
}

// ---- VeskNumberBadge

VeskNumberBadge::VeskNumberBadge(const QString &text, Look look, double side, QWidget *parent)
    : QWidget(parent), m_text(text), m_look(std::move(look)), m_side(side) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    VeskStyle::follow(this);
}

QFont VeskNumberBadge::badgeFont() const {
    return VeskFont::scaled(m_look.points, m_look.weight, m_look.monospaced);
}

QSize VeskNumberBadge::sizeHint() const {
    const QFontMetricsF metrics(badgeFont());
    const int side = std::max(VeskTextScale::scaledHeight(m_side), VeskStyle::textHeight(badgeFont(), 2));
    // A circle while the digits fit one; a capsule around more of them.
    const int width = std::max(side, int(std::ceil(metrics.horizontalAdvance(m_text))) + side / 2);
    return {width, side};
}

void VeskNumberBadge::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_look.fill.resolve());
    painter.drawPath(VeskStyle::capsule(QRectF(rect())));
    painter.setFont(badgeFont());
    painter.setPen(m_look.ink.resolve());
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

// ---- VeskStatusIcon

VeskStatusIcon::VeskStatusIcon(VeskTone tone, double size, QWidget *parent) : QWidget(parent), m_tone(tone), m_size(size) {
    setFixedSize(int(std::ceil(size)), int(std::ceil(size)));
    VeskStyle::follow(this);
}

void VeskStatusIcon::setTone(VeskTone tone) {
    m_tone = tone;
    update();
}

QSize VeskStatusIcon::sizeHint() const {
    return {int(std::ceil(m_size)), int(std::ceil(m_size))};
}

void VeskStatusIcon::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paint(painter, QRectF(0, 0, m_size, m_size), m_tone);
}

void VeskStatusIcon::paint(QPainter &painter, const QRectF &square, VeskTone tone) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double size = square.width();
    if (tone == VeskTone::neutral) {
        const double d = 0.32 * size;
        painter.setBrush(VeskPalette::hairlineStrong());
        painter.drawEllipse(QRectF(square.center().x() - d / 2, square.center().y() - d / 2, d, d));
        painter.restore();
        return;
    }
    const VeskColor color = VeskTones::color(tone);
    painter.setBrush(VeskPalette::resolve(color, 0.14));
    painter.drawEllipse(square);
    // The square stays; the symbol grows with the text scale.
    const double side = 0.55 * size * VeskTextScale::factor();
    VeskSymbol::paint(painter, VeskTones::symbol(tone),
                      QRectF(square.center().x() - side / 2, square.center().y() - side / 2, side, side),
                      VeskPalette::resolve(color), QFont::Bold);
    painter.restore();
}

// ---- VeskCountTile

VeskCountTile::VeskCountTile(const QString &title, int count, VeskTint color, QWidget *parent)
    : QWidget(parent), m_count(count), m_color(std::move(color)) {
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(14, 9, 14, 9);
    stack->setSpacing(2);
    m_title = new VeskLabel(title, 11, QFont::DemiBold, VeskColor::inkTertiary, this);
    m_number = new VeskLabel(QString::number(count), 22, QFont::Bold, VeskColor::inkTertiary, this);
    stack->addWidget(m_title);
    stack->addWidget(m_number);
    setMinimumWidth(84);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    restyle();
}

void VeskCountTile::setCount(int count) {
    m_count = count;
    m_number->setText(QString::number(count));
    restyle();
    update();
}

void VeskCountTile::restyle() {
    const VeskTint text = m_count > 0 ? m_color : VeskTint(VeskColor::inkTertiary);
    m_title->setColor(text);
    m_number->setColor(text);
}

void VeskCountTile::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QColor fill = m_count >= 1 ? m_color.resolve(0.09) : VeskPalette::resolve(VeskColor::sunken, 0.6);
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(rect(), 10), fill, Qt::transparent);
}

// ---- VeskSurface

namespace {
// Content at the card's top left, as tall as it needs at the width it gets. A layout aligned by
// Qt keeps to its preferred height, worked out at its preferred width: in a card narrower than
// that (a column that lost room to its scroll bar, a longer translation) wrapped text takes more
// lines than that height holds, and every row above it is squeezed.
class SurfaceLayout : public QVBoxLayout {
public:
    explicit SurfaceLayout(QWidget *parent) : QVBoxLayout(parent) {}

    void setGeometry(const QRect &rect) override {
        const Qt::Orientations grows = expandingDirections();
        const int width = grows & Qt::Horizontal ? rect.width() : std::min(rect.width(), sizeHint().width());
        int height = rect.height();
        if (!(grows & Qt::Vertical)) {
            const int needed = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
            height = std::min(rect.height(), std::max(needed, minimumSize().height()));
        }
        QVBoxLayout::setGeometry(QRect(rect.topLeft(), QSize(width, height)));
    }
};
} // namespace

VeskSurface::VeskSurface(QMargins padding, int spacing, QWidget *parent) : QWidget(parent) {
    m_layout = new SurfaceLayout(this);
    m_layout->setContentsMargins(padding);
    m_layout->setSpacing(spacing);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    VeskStyle::follow(this);
}

void VeskSurface::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12),
                             VeskPalette::surface(), VeskPalette::hairline());
}

// ---- VeskSymbolView

VeskSymbolView::VeskSymbolView(QString name, double points, QFont::Weight weight, VeskTint color, bool scaled,
                               double boxFactor, QWidget *parent)
    : QWidget(parent), m_name(std::move(name)), m_points(points), m_weight(weight), m_color(std::move(color)),
      m_scaled(scaled), m_boxFactor(boxFactor) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    VeskStyle::follow(this);
}

QSize VeskSymbolView::sizeHint() const {
    const int side = int(std::ceil(m_points * (m_scaled ? VeskTextScale::factor() : 1.0) * m_boxFactor));
    return {side, side};
}

void VeskSymbolView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const double side = std::min(width(), height());
    VeskSymbol::paint(painter, m_name, QRectF((width() - side) / 2, (height() - side) / 2, side, side),
                      m_color.resolve(), m_weight);
}

// ---- VeskSectionTitle

VeskSectionTitle::VeskSectionTitle(const QString &title, std::optional<QString> systemImage, QWidget *trailing,
                                   QWidget *parent)
    : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(7);
    if (systemImage)
        row->addWidget(new VeskSymbolView(*systemImage, 13, QFont::Medium, VeskColor::ink, true, 1.15, this), 0,
                       Qt::AlignVCenter);
    m_title = new VeskLabel(title, 13, QFont::DemiBold, VeskColor::ink, this);
    row->addWidget(m_title, 0, Qt::AlignVCenter);
    row->addSpacing(8);
    row->addStretch(1);
    if (trailing)
        row->addWidget(trailing, 0, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void VeskSectionTitle::setTitleElide(Qt::TextElideMode mode) {
    m_title->setElide(mode);
}

// ---- VeskKeyValueRow

VeskKeyValueRow::VeskKeyValueRow(const QString &key, const QString &value, std::optional<VeskTone> tone,
                                 bool monospaced, double keyWidth, QWidget *keyLabel, QWidget *parent)
    : QWidget(parent), m_keyWidth(keyWidth), m_monospaced(monospaced) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 6, 0, 6 + 1);
    row->setSpacing(8);

    // The tone cell is reserved even without a tone, so rows with and without one line up.
    m_toneCell = new QWidget(this);
    auto *toneLayout = new QVBoxLayout(m_toneCell);
    toneLayout->setContentsMargins(0, 0, 0, 0);
    toneLayout->setSpacing(0);
    m_toneCell->setFixedWidth(16);
    if (tone)
        toneLayout->addWidget(new VeskStatusIcon(*tone, 16, m_toneCell));
    else
        toneLayout->addSpacing(16);
    toneLayout->addStretch(1);
    row->addWidget(m_toneCell, 0);

    if (keyLabel) {
        keyLabel->setParent(this);
        m_key = keyLabel;
    } else {
        auto *plain = new VeskLabel(key, 12, QFont::Normal, VeskColor::inkSecondary, this);
        plain->setWrap(true);
        plain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_key = plain;
    }
    // No alignment flags: a layout item with one ignores the wrapped height of its widget.
    row->addWidget(m_key, 0);

    VeskColor valueColor = VeskColor::ink;
    if (tone == VeskTone::warn)
        valueColor = VeskColor::warn;
    else if (tone == VeskTone::bad)
        valueColor = VeskColor::bad;
    m_value = new VeskSelectableText(value, monospaced ? 12 : 12.5, QFont::Normal, valueColor, this);
    if (monospaced)
        m_value->setFontSpec(12, QFont::Normal, true);
    row->addWidget(m_value, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    VeskStyle::follow(this, [this] { restyle(); });
}

int VeskKeyValueRow::keyCellWidth() const {
    return VeskTextScale::scaledHeight(m_keyWidth);
}

void VeskKeyValueRow::restyle() {
    m_key->setFixedWidth(keyCellWidth());
    // Both the key and the value sit on the first baseline; the tone mark's centre 4 points above it.
    const QFont valueFont = VeskFont::scaled(m_monospaced ? 12 : 12.5, QFont::Normal, m_monospaced);
    const QFont keyFont = VeskFont::scaled(12);
    const double valueAscent = QFontMetricsF(valueFont).ascent();
    const double keyAscent = QFontMetricsF(keyFont).ascent();
    const double baseline = std::max(valueAscent, keyAscent);
    m_toneCell->setContentsMargins(0, std::max(0, int(std::round(baseline - 4 - 8))), 0, 0);
    m_key->setContentsMargins(0, int(std::round(baseline - keyAscent)), 0, 0);
    m_value->setContentsMargins(0, int(std::round(baseline - valueAscent)), 0, 0);
}

void VeskKeyValueRow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(QRectF(0, height() - 1, width(), 1), VeskPalette::hairline());
}

// ---- VeskNotice

VeskNotice::VeskNotice(const QString &text, VeskTone tone, QWidget *parent) : QWidget(parent), m_tone(tone) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 9, 12, 9);
    row->setSpacing(8);
    m_iconCell = new QWidget(this);
    auto *iconLayout = new QVBoxLayout(m_iconCell);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    iconLayout->addWidget(new VeskStatusIcon(tone, 15, m_iconCell));
    iconLayout->addStretch(1);
    row->addWidget(m_iconCell, 0);
    m_text = new VeskSelectableText(text, 12.5, QFont::Normal, VeskTones::color(tone), this);
    row->addWidget(m_text, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    VeskStyle::follow(this, [this] { restyle(); });
}

void VeskNotice::setText(const QString &text) { m_text->setText(text); }

void VeskNotice::restyle() {
    m_iconCell->setContentsMargins(0, iconTopForBaseline(VeskFont::scaled(12.5), 15), 0, 0);
}

void VeskNotice::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(rect(), 8),
                             VeskPalette::resolve(VeskTones::color(m_tone), 0.08), Qt::transparent);
}
