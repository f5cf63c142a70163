#include "ui/VeskLabel.h"

#include "ui/VeskFont.h"
#include "ui/VeskStyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

VeskLabel::VeskLabel(const QString &text, double points, QFont::Weight weight, VeskTint color, QWidget *parent)
    : QWidget(parent), m_text(text), m_points(points), m_weight(weight), m_color(std::move(color)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TranslucentBackground);
    VeskStyle::follow(this);
}

void VeskLabel::setText(const QString &text) {
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

void VeskLabel::setColor(VeskTint color) {
    m_color = std::move(color);
    update();
}

void VeskLabel::setFontSpec(double points, QFont::Weight weight, bool monospaced) {
    m_points = points;
    m_weight = weight;
    m_monospaced = monospaced;
    updateGeometry();
    update();
}

void VeskLabel::setScaled(bool scaled) {
    m_scaled = scaled;
    updateGeometry();
}

void VeskLabel::setWrap(bool wrap) {
    m_wrap = wrap;
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(wrap);
    policy.setHorizontalPolicy(wrap ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    policy.setVerticalPolicy(wrap ? QSizePolicy::Minimum : QSizePolicy::Fixed);
    setSizePolicy(policy);
    updateGeometry();
}

void VeskLabel::setMaxLines(int lines) {
    m_maxLines = std::max(0, lines);
    updateGeometry();
}

void VeskLabel::setElide(Qt::TextElideMode mode) {
    m_elide = mode;
    updateGeometry();
}

void VeskLabel::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void VeskLabel::setLetterSpacing(double points) {
    m_letterSpacing = points;
    updateGeometry();
}

void VeskLabel::setOpacity(double opacity) {
    m_opacity = opacity;
    update();
}

void VeskLabel::setLineSpacing(double extra) {
    m_lineSpacing = extra;
    updateGeometry();
}

QFont VeskLabel::currentFont() const {
    QFont font = m_scaled ? VeskFont::scaled(m_points, m_weight, m_monospaced)
                          : VeskFont::fixed(m_points, m_weight, m_monospaced);
    if (m_letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, m_letterSpacing);
    return font;
}

double VeskLabel::lineHeight() const {
    return std::ceil(QFontMetricsF(currentFont()).height() + m_lineSpacing);
}

QList<VeskLabel::Line> VeskLabel::layoutLines(double width) const {
    QList<Line> lines;
    const QFont font = currentFont();
    const QFontMetricsF metrics(font);
    if (!m_wrap) {
        QString shown = m_text;
        shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (m_elide != Qt::ElideNone && metrics.horizontalAdvance(shown) > width)
            shown = metrics.elidedText(shown, m_elide, width);
        lines.append({shown, metrics.horizontalAdvance(shown)});
        return lines;
    }
    QTextLayout layout(m_text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (m_maxLines > 0 && lines.size() == m_maxLines - 1) {
            // The last allowed line takes the rest of the text, cut with an ellipsis.
            QString rest = m_text.mid(line.textStart());
            rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
            const QString shown = metrics.elidedText(rest, Qt::ElideRight, width);
            lines.append({shown, metrics.horizontalAdvance(shown)});
            break;
        }
        QString piece = m_text.mid(line.textStart(), line.textLength());
        while (piece.endsWith(QLatin1Char('\n')) || piece.endsWith(QLatin1Char(' ')))
            piece.chop(1);
        lines.append({piece, line.naturalTextWidth()});
    }
    layout.endLayout();
    if (lines.isEmpty())
        lines.append({QString(), 0});
    return lines;
}

QSize VeskLabel::sizeHint() const {
    const QFontMetricsF metrics(currentFont());
    double widest = 0;
    for (const QString &piece : m_text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(piece));
    const QMargins margins = contentsMargins();
    const int width = int(std::ceil(widest)) + 1 + margins.left() + margins.right();
    if (!m_wrap)
        return {width, int(lineHeight()) + margins.top() + margins.bottom()};
    const int capped = std::min(width, 420);
    return {capped, heightForWidth(capped)};
}

QSize VeskLabel::minimumSizeHint() const {
    if (m_wrap) {
        const QFontMetricsF metrics(currentFont());
        return {int(std::ceil(metrics.averageCharWidth() * 6)), int(lineHeight())};
    }
    if (m_elide != Qt::ElideNone)
        return {int(std::ceil(QFontMetricsF(currentFont()).horizontalAdvance(QStringLiteral("…")) * 3)),
                int(lineHeight())};
    return sizeHint();
}

int VeskLabel::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    if (!m_wrap)
        return int(lineHeight()) + margins.top() + margins.bottom();
    const int inner = std::max(1, width - margins.left() - margins.right());
    return int(layoutLines(inner).size() * lineHeight()) + margins.top() + margins.bottom();
}

void VeskLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(currentFont());
    painter.setOpacity(m_opacity);
    painter.setPen(m_color.resolve());
    const QRect area = contentsRect();
    const QList<Line> lines = layoutLines(area.width());
    const double step = lineHeight();
    const double total = step * lines.size();
    double y = area.top();
    if (m_alignment & Qt::AlignVCenter)
        y = area.top() + (area.height() - total) / 2;
    else if (m_alignment & Qt::AlignBottom)
        y = area.bottom() + 1 - total;
    const double ascentOffset = (step - QFontMetricsF(currentFont()).height()) / 2 + QFontMetricsF(currentFont()).ascent();
    for (const Line &line : lines) {
        double x = area.left();
        if (m_alignment & Qt::AlignHCenter)
            x = area.left() + (area.width() - line.width) / 2;
        else if (m_alignment & Qt::AlignRight)
            x = area.right() + 1 - line.width;
        painter.drawText(QPointF(x, y + ascentOffset), line.text);
        y += step;
    }
}
