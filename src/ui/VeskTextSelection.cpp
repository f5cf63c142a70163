#include "ui/VeskTextSelection.h"

#include "ui/TextCut.h"

#include "kit/VeskAppearance.h"
#include "ui/VeskFont.h"
#include "ui/VeskStyle.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>

namespace VeskTextSelection {

QColor highlight(bool dark) {
    return dark ? QColor(72, 72, 72) : QColor(200, 200, 200);
}

void apply(QLabel *label) {
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setCursor(Qt::IBeamCursor);
    auto paint = [label] {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Highlight, highlight(VeskAppearance::isDark()));
        palette.setColor(QPalette::HighlightedText, VeskPalette::ink());
        label->setPalette(palette);
    };
    VeskStyle::follow(label, paint);
}

} // namespace VeskTextSelection

VeskSelectableText::VeskSelectableText(const QString &text, double points, QFont::Weight weight, VeskTint color,
                                       QWidget *parent)
    : QLabel(parent), m_points(points), m_weight(weight), m_color(std::move(color)) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    VeskTextSelection::apply(this);
    VeskStyle::follow(this, [this] { restyle(); });
}

void VeskSelectableText::restyle() {
    QFont font = VeskFont::scaled(m_points, m_weight, m_monospaced);
    setFont(font);
    VeskStyle::setTextColor(this, m_color.resolve());
    elideToWidth();
    updateGeometry();
}

void VeskSelectableText::setElide(Qt::TextElideMode mode) {
    if (mode == m_elide) return;
    if (!m_fullText.isNull()) setText(m_fullText);
    m_fullText = mode == Qt::ElideNone ? QString() : text();
    m_elide = mode;
    setWordWrap(mode == Qt::ElideNone);
    elideToWidth();
    updateGeometry();
}

void VeskSelectableText::elideToWidth() {
    if (m_elide == Qt::ElideNone) return;
    const QString shown = TextCut::elidedLine(m_fullText, QFontMetricsF(font()), std::max(0, contentsRect().width()), m_elide);
    if (shown != text()) setText(shown);
}

void VeskSelectableText::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    elideToWidth();
}

int VeskSelectableText::limitedHeight(int width) const {
    const QMargins margins = contentsMargins();
    QTextLayout layout(text(), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    for (int n = 0; n < m_maxLines; ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max(1, width - margins.left() - margins.right()));
        height += line.height();
    }
    layout.endLayout();
    return int(std::ceil(height)) + margins.top() + margins.bottom();
}

int VeskSelectableText::heightForWidth(int width) const {
    if (m_elide != Qt::ElideNone) return sizeHint().height();
    const int full = QLabel::heightForWidth(width);
    return m_maxLines > 0 ? std::min(full, limitedHeight(width)) : full;
}

QSize VeskSelectableText::sizeHint() const {
    if (m_elide != Qt::ElideNone) {
        const QMargins margins = contentsMargins();
        // The height of the line as drawn: a fallback font for Hangul is taller than this one.
        return {int(std::ceil(TextCut::lineAdvance(m_fullText, QFontMetricsF(font()), TextCut::widestLine))) +
                    margins.left() + margins.right() + 1,
                QLabel::sizeHint().height()};
    }
    QSize hint = QLabel::sizeHint();
    if (m_maxLines > 0)
        hint.setHeight(std::min(hint.height(), limitedHeight(hint.width())));
    return hint;
}

QSize VeskSelectableText::minimumSizeHint() const {
    if (m_elide != Qt::ElideNone) {
        const QMargins margins = contentsMargins();
        return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + margins.left() + margins.right(),
                QLabel::sizeHint().height()};
    }
    QSize hint = QLabel::minimumSizeHint();
    if (m_maxLines > 0)
        hint.setHeight(std::min(hint.height(), limitedHeight(std::max(hint.width(), 1))));
    return hint;
}

void VeskSelectableText::setColor(VeskTint color) {
    m_color = std::move(color);
    restyle();
}

void VeskSelectableText::setFontSpec(double points, QFont::Weight weight, bool monospaced) {
    m_points = points;
    m_weight = weight;
    m_monospaced = monospaced;
    restyle();
}

void VeskSelectableText::setMaxLines(int lines) {
    m_maxLines = lines;
    restyle();
}
