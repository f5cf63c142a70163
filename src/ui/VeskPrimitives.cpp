#include "ui/VeskPrimitives.h"

#include "kit/VeskKindColor.h"
#include "kit/VeskTextScale.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

VeskOverline::VeskOverline(const QString &text, QWidget *parent)
    : VeskLabel(text, 11, QFont::DemiBold, VeskColor::inkTertiary, parent) {
    setLetterSpacing(0.66);
}

// ---- VeskBadge

VeskBadge::VeskBadge(const QString &text, Tone tone, QWidget *parent) : QWidget(parent), m_text(text), m_tone(tone) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    VeskStyle::follow(this);
}

void VeskBadge::setText(const QString &text) {
    m_text = text;
    updateGeometry();
    update();
}

void VeskBadge::setTone(Tone tone) {
    m_tone = tone;
    update();
}

QSize VeskBadge::sizeHint() const {
    return sizeFor(m_text);
}

QSize VeskBadge::sizeFor(const QString &text) {
    const QFontMetricsF metrics(VeskFont::scaled(9, QFont::DemiBold));
    return {int(std::ceil(metrics.horizontalAdvance(text) + 12)), int(std::ceil(metrics.height() + 4))};
}

QSize VeskBadge::paint(QPainter &painter, const QPointF &topLeft, const QString &text, Tone tone) {
    const QSize size = sizeFor(text);
    const QRectF area(topLeft, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ink;
    QColor fill;
    switch (tone) {
    case Tone::neutral:
        ink = VeskPalette::inkTertiary();
        fill = VeskPalette::sunken();
        break;
    case Tone::ok:
        ink = VeskPalette::ok();
        fill = VeskPalette::resolve(VeskColor::ok, 0.12);
        break;
    case Tone::bad:
        ink = VeskPalette::bad();
        fill = VeskPalette::resolve(VeskColor::bad, 0.12);
        break;
    }
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(area, 4), fill, Qt::transparent);
    painter.setFont(VeskFont::scaled(9, QFont::DemiBold));
    painter.setPen(ink);
    painter.drawText(area, Qt::AlignCenter, text);
    painter.restore();
    return size;
}

void VeskBadge::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paint(painter, QPointF(0, 0), m_text, m_tone);
}

// ---- ProfileKindBadge

ProfileKindBadge::ProfileKindBadge(ProfileCertKind kind, int count, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_count(count) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    VeskStyle::follow(this);
}

namespace {
QString profileKindBadgeText(ProfileCertKind kind, int count) {
    const QString name = ProfileCertKinds::displayName(kind);
    return count >= 2 ? name + QLatin1Char(' ') + QString::number(count) : name;
}
} // namespace

QString ProfileKindBadge::text() const {
    return profileKindBadgeText(m_kind, m_count);
}

QSize ProfileKindBadge::sizeFor(ProfileCertKind kind, int count) {
    const QFontMetricsF metrics(VeskFont::scaled(10, QFont::DemiBold));
    return {int(std::ceil(metrics.horizontalAdvance(profileKindBadgeText(kind, count)) + 12)),
            int(std::ceil(metrics.height() + 4))};
}

QSize ProfileKindBadge::sizeHint() const {
    return sizeFor(m_kind, m_count);
}

QSize ProfileKindBadge::paint(QPainter &painter, const QPointF &topLeft, ProfileCertKind kind, int count) {
    const QSize size = sizeFor(kind, count);
    const QRectF area(topLeft, size);
    painter.save();
    const VeskColor color = VeskPalette::kindColor(kind, count);
    const QPainterPath shape = VeskStyle::rounded(area.adjusted(0.5, 0.5, -0.5, -0.5), 4);
    VeskStyle::fillAndStroke(painter, shape, VeskPalette::resolve(color, 0.14), VeskPalette::resolve(color, 0.35));
    painter.setFont(VeskFont::scaled(10, QFont::DemiBold));
    painter.setPen(VeskPalette::resolve(color));
    painter.drawText(area, Qt::AlignCenter, profileKindBadgeText(kind, count));
    painter.restore();
    return size;
}

void ProfileKindBadge::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paint(painter, QPointF(0, 0), m_kind, m_count);
}

// ---- VeskCard

VeskCard::VeskCard(std::optional<QString> title, QWidget *parent) : QWidget(parent) {
    auto *stack = new QVBoxLayout(this);
    // The shadow (radius 3, offset 1) is drawn inside these extra 4 points.
    stack->setContentsMargins(26 + 4, 22 + 4, 26 + 4, 22 + 4);
    stack->setSpacing(16);
    if (title)
        stack->addWidget(new VeskOverline(*title, this));
    m_content = new QVBoxLayout();
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(0);
    stack->addLayout(m_content);
    stack->addStretch(1); // a card taller than its content keeps the content at the top
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    VeskStyle::follow(this);
}

void VeskCard::addContent(QWidget *widget) {
    m_content->addWidget(widget);
}

void VeskCard::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = VeskStyle::rounded(QRectF(rect()).adjusted(4, 4, -4, -4), 14);
    VeskStyle::shadow(painter, shape, QColor(0, 0, 0, 13), 3, QPointF(0, 1));
    VeskStyle::fillAndStroke(painter, shape, VeskPalette::surface(), Qt::transparent);
}

// ---- VeskFieldChrome

VeskFieldChrome::VeskFieldChrome(QWidget *field, bool emphasized, QWidget *parent)
    : QWidget(parent), m_field(field), m_emphasized(emphasized) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 9, 12, 9);
    layout->setSpacing(0);
    layout->addWidget(field);
    if (auto *edit = qobject_cast<QLineEdit *>(field)) {
        edit->setFrame(false);
        // Under an ancestor's style sheet Qt paints a line edit's panel in the application's base
        // colour and ignores the transparent base below, which leaves a light box in the dark.
        edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
    }
    field->setAutoFillBackground(false);
    field->setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    VeskStyle::follow(this, [this] {
        // Runs after what follows the text size alone, and on a change of colours too: a font set
        // here would undo the field's own and lay a long text out again for nothing.
        if (m_setsFont)
            m_field->setFont(VeskFont::scaled(13));
        QPalette palette = m_field->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        palette.setColor(QPalette::Text, VeskPalette::ink());
        palette.setColor(QPalette::PlaceholderText, VeskPalette::inkTertiary());
        palette.setColor(QPalette::WindowText, VeskPalette::ink());
        m_field->setPalette(palette);
    });
}

void VeskFieldChrome::setEmphasized(bool emphasized) {
    m_emphasized = emphasized;
    update();
}

void VeskFieldChrome::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QPainterPath shape = VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10);
    VeskStyle::fillAndStroke(painter, shape, VeskPalette::canvas(),
                             m_emphasized ? VeskPalette::accent() : VeskPalette::hairlineStrong());
}

// ---- buttons

void VeskButtonBase::keyPressEvent(QKeyEvent *event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && isEnabled()) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

VeskButtonBase::VeskButtonBase(const QString &text, double height, double padding, QFont::Weight weight, QWidget *parent)
    : QAbstractButton(parent), m_height(height), m_padding(padding), m_weight(weight) {
    setText(text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    VeskAccessible::install();
    VeskStyle::follow(this);
}

void VeskButtonBase::setBaseHeight(double height) {
    m_height = height;
    updateGeometry();
}

void VeskButtonBase::setSymbol(const QString &name) {
    m_symbol = name;
    updateGeometry();
    update();
}

QFont VeskButtonBase::labelFont() const {
    return VeskFont::scaled(13.5, m_weight);
}

void VeskButtonBase::setWrap(bool wrap) {
    if (wrap == m_wrap) return;
    m_wrap = wrap;
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(wrap);
    setSizePolicy(policy);
    updateGeometry();
}

QSize VeskButtonBase::sizeHint() const {
    return m_wrap ? minimumSizeHint() : sizeFor(text(), m_symbol, m_height, m_padding, m_weight);
}

QSize VeskButtonBase::minimumSizeHint() const {
    if (!m_wrap) return sizeHint();
    const QFontMetricsF metrics(labelFont());
    double widest = 0;
    for (const QString &word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A language written without spaces (Japanese, Chinese) breaks where the drawn label may
        // break, between most of its characters; Korean, which Qt would break between any two
        // syllables too, keeps its words whole.
        const bool korean = std::any_of(word.begin(), word.end(), [](QChar c) {
            return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3;
        });
        if (korean) {
            widest = std::max(widest, metrics.horizontalAdvance(word));
            continue;
        }
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, word);
        qsizetype from = 0;
        while (breaks.toNextBoundary() != -1) {
            widest = std::max(widest, metrics.horizontalAdvance(word.mid(from, breaks.position() - from)));
            from = breaks.position();
        }
    }
    double width = widest + 2 * m_padding;
    if (!m_symbol.isEmpty()) width += metrics.height() + 6;
    const int least = int(std::ceil(width));
    return {least, heightForWidth(least)};
}

int VeskButtonBase::heightForWidth(int width) const {
    const QSize line = sizeFor(text(), m_symbol, m_height, m_padding, m_weight);
    if (!m_wrap || width >= line.width()) return line.height();
    const QFont font = labelFont();
    const QFontMetricsF metrics(font);
    const double room = width - 2 * m_padding - (m_symbol.isEmpty() ? 0 : metrics.height() + 6);
    const qsizetype lines = VeskLabel::shownLines(text(), font, std::max(room, 1.0), true, 0, Qt::ElideNone).size();
    // More than one line keeps clear of the rounded border above and below.
    return std::max(line.height(), int(std::ceil(lines * VeskLabel::lineHeight(font))) + 12);
}

QSize VeskButtonBase::sizeFor(const QString &text, const QString &symbol, double height, double padding,
                              QFont::Weight weight) {
    const QFontMetricsF metrics(VeskFont::scaled(13.5, weight));
    double width = metrics.horizontalAdvance(text) + 2 * padding;
    if (!symbol.isEmpty()) width += metrics.height() + 6;
    // As drawn at the text size, taller where the font's lines need more (2 points clear above
    // and below the label).
    return {int(std::ceil(width)), std::max(VeskTextScale::scaledHeight(height), int(std::ceil(metrics.height())) + 4)};
}

void VeskButtonBase::paintLabel(QPainter &painter, const QRectF &rect, const QColor &color) const {
    paintLabel(painter, rect, color, text(), m_symbol, m_weight, m_padding, m_wrap);
}

void VeskButtonBase::paintLabel(QPainter &painter, const QRectF &rect, const QColor &color, const QString &text,
                                const QString &symbol, QFont::Weight weight, double padding, bool wrap) {
    const QFont font = VeskFont::scaled(13.5, weight);
    const QFontMetricsF metrics(font);
    const double symbolSide = symbol.isEmpty() ? 0 : metrics.height() * 0.9;
    const double gap = symbol.isEmpty() ? 0 : 6;
    // Narrower than its line (a wrapping button in a narrow column), the label breaks where a
    // label's lines break: at words, and between the phrases of a Japanese title.
    const double room = rect.width() - 2 * padding - (symbol.isEmpty() ? 0 : metrics.height() + 6);
    const double line = metrics.horizontalAdvance(text);
    const bool wraps = wrap && line > room + 0.5 && room > 0;
    QList<VeskLabel::Line> lines;
    double textWidth = line;
    if (wraps) {
        lines = VeskLabel::shownLines(text, font, room, true, 0, Qt::ElideNone);
        textWidth = 0;
        for (const VeskLabel::Line &each : std::as_const(lines)) textWidth = std::max(textWidth, each.width);
    }
    double x = rect.center().x() - (symbolSide + gap + textWidth) / 2;
    if (!symbol.isEmpty()) {
        VeskSymbol::paint(painter, symbol, QRectF(x, rect.center().y() - symbolSide / 2, symbolSide, symbolSide), color,
                          weight);
        x += symbolSide + gap;
    }
    if (wraps) {
        VeskLabel::paintLines(painter, QRectF(x, rect.top(), textWidth, rect.height()), lines, font, color,
                              Qt::AlignHCenter | Qt::AlignVCenter);
        return;
    }
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRectF(x, rect.top(), textWidth + 1, rect.height()), Qt::AlignVCenter | Qt::AlignLeft, text);
}

bool VeskButtonBase::hitButton(const QPoint &pos) const {
    return VeskStyle::rounded(rect(), 10).contains(pos);
}

VeskFilledButton::VeskFilledButton(const QString &text, double height, QWidget *parent)
    : VeskButtonBase(text, height, 16, QFont::DemiBold, parent) {
    m_press.setDuration(120);
    m_press.setEasingCurve(QEasingCurve::OutCubic);
    m_press.setStartValue(1.0);
    m_press.setEndValue(1.0);
    connect(&m_press, &QVariantAnimation::valueChanged, this, [this] { update(); });
    auto animateTo = [this](double target) {
        const double current = m_press.currentValue().isValid() ? m_press.currentValue().toDouble() : 1.0;
        m_press.stop();
        m_press.setStartValue(current);
        m_press.setEndValue(target);
        m_press.start();
    };
    connect(this, &QAbstractButton::pressed, this, [this, animateTo] {
        if (isEnabled())
            animateTo(0.98);
    });
    connect(this, &QAbstractButton::released, this, [animateTo] { animateTo(1.0); });
}

void VeskFilledButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = isEnabled() && m_press.currentValue().isValid() ? m_press.currentValue().toDouble() : 1.0;
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = VeskPalette::accent();
    if (!isEnabled())
        fill = VeskPalette::sunken();
    else if (looksPressed())
        fill = VeskPalette::accentPressed();
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(body, 10), fill,
                             isEnabled() ? QColor(Qt::transparent) : VeskPalette::hairline());
    paintLabel(painter, body, isEnabled() ? VeskPalette::onAccent() : VeskPalette::inkTertiary());
    if (hasFocus()) {
        // A ring in the label's colour inside the accent fill: an accent ring on it would not show.
        painter.setPen(QPen(isEnabled() ? VeskPalette::onAccent() : VeskPalette::accent(), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(VeskStyle::rounded(body.adjusted(2.5, 2.5, -2.5, -2.5), 7.5));
    }
}

VeskOutlineButton::VeskOutlineButton(const QString &text, bool destructive, double height, QWidget *parent)
    : VeskButtonBase(text, height, 14, QFont::Medium, parent), m_destructive(destructive) {}

VeskOutlineButton *VeskOutlineButton::make(const QString &title, const QString &symbol, bool destructive, double height,
                                           bool enabled, const QString &help, std::function<void()> action) {
    auto *b = new VeskOutlineButton(title, destructive, height);
    if (!symbol.isEmpty()) b->setSymbol(symbol);
    b->setEnabled(enabled);
    if (!help.isEmpty()) b->setToolTip(help.toHtmlEscaped());
    QObject::connect(b, &QAbstractButton::clicked, b, std::move(action));
    return b;
}

void VeskOutlineButton::setDestructive(bool destructive) {
    m_destructive = destructive;
    update();
}

void VeskOutlineButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paint(painter, QRectF(rect()), text(), m_symbol, isEnabled(), looksPressed(), m_destructive, hasFocus(), wraps());
}

QSize VeskOutlineButton::sizeFor(const QString &text, const QString &symbol, double height) {
    return VeskButtonBase::sizeFor(text, symbol, height, 14, QFont::Medium);
}

void VeskOutlineButton::paint(QPainter &painter, const QRectF &rect, const QString &text, const QString &symbol,
                              bool enabled, bool pressed, bool destructive, bool focused, bool wrap) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = Qt::transparent;
    if (pressed) fill = destructive ? VeskPalette::resolve(VeskColor::bad, 0.08) : VeskPalette::sunken();
    QColor border = VeskPalette::hairline();
    if (pressed && destructive)
        border = VeskPalette::bad();
    else if (enabled)
        border = VeskPalette::hairlineStrong();
    if (focused) border = VeskPalette::accent();
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(body, 10), fill, border);
    painter.setOpacity(painter.opacity() * (enabled ? 1.0 : 0.4));
    paintLabel(painter, body, destructive ? VeskPalette::bad() : VeskPalette::ink(), text, symbol, QFont::Medium, 14, wrap);
    painter.restore();
}
