#include "ui/VeskLabel.h"

#include "ui/LineBreaks.h"
#include "ui/TextCut.h"
#include "ui/VeskAccessible.h"

#include "ui/VeskFont.h"
#include "ui/VeskStyle.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

VeskLabel::VeskLabel(const QString &text, double points, QFont::Weight weight, VeskTint color, QWidget *parent)
    : QWidget(parent), m_text(text), m_points(points), m_weight(weight), m_color(std::move(color)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TranslucentBackground);
    VeskStyle::follow(this);
    VeskAccessible::install();
}

void VeskLabel::setText(const QString &text) {
    if (text == m_text)
        return;
    m_text = text;
    // A one-line label whose width its layout ignores takes the same room whatever it says (its
    // height comes from the font): asking the layout again made every caption of a grid of them
    // measure all its texts anew at each change of one.
    if (m_wrap || sizePolicy().horizontalPolicy() != QSizePolicy::Ignored) updateGeometry();
    update();
    textChangedForReaders();
}

void VeskLabel::textChangedForReaders() {
    if (!QAccessible::isActive() || !accessibleName().isEmpty())
        return;
    // Pages stay alive while hidden, and their counters and statuses keep changing: only what
    // shows is told, so a reader is not flooded with changes it cannot see.
    m_changedUnseen = !isVisible();
    if (m_changedUnseen)
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void VeskLabel::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (m_changedUnseen)
        textChangedForReaders();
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

void VeskLabel::setWholeWords(bool wholeWords) {
    m_wholeWords = wholeWords;
    updateGeometry();
    update();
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

namespace {
// The text as wrapped lines at width; the last allowed line takes the rest, cut at its end.
struct Wrapped {
    QList<QPair<QString, double>> lines;
    bool cut = false;
};

// What the last line shows of the rest of a text from where it starts: as much as fits, with
// "…" when it does not all fit. Only what one line can hold at the narrowest glyph is shaped,
// unless that all fits while more follows.
QString elidedRest(const QString &rest, const QFontMetricsF &metrics, double width, double narrowest) {
    const qsizetype held = TextCut::cutAfter(rest, TextCut::heldBy(rest, width, 1, narrowest));
    if (held < rest.size()) {
        const QString start = rest.left(held);
        const QString shown = metrics.elidedText(start, Qt::ElideRight, width);
        if (shown != start) return shown;
    }
    return metrics.elidedText(rest, Qt::ElideRight, width);
}

// The lines of text's first length characters; none when they run out before maxLines lines
// while more of the text follows (the cut held too little).
std::optional<Wrapped> wrapCut(const QString &text, qsizetype length, const QFont &font, double width, int maxLines,
                               bool wholeWords, double narrowest) {
    Wrapped result;
    const QFontMetricsF metrics(font);
    // A text layout breaks only at the Unicode line separator; a '\n' in a text is meant as one.
    QString broken = text.left(length);
    broken.replace(QLatin1Char('\n'), QChar::LineSeparator);
    // Japanese breaks between its phrases only (LineBreaks): the layout gets the text with word
    // joiners inside them, and each line is read back from the text as it is.
    const LineBreaks::Joined laid = LineBreaks::joined(broken);
    QTextLayout layout(laid.text, font);
    QTextOption option;
    option.setWrapMode(wholeWords ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const qsizetype start = laid.original(line.textStart());
        if (maxLines > 0 && result.lines.size() == maxLines - 1) {
            // The last line takes the rest of the whole text, not of the cut.
            QString rest = text.mid(start);
            rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
            const QString shown = elidedRest(rest, metrics, width, narrowest);
            result.cut = shown != rest;
            result.lines.append({shown, metrics.horizontalAdvance(shown)});
            layout.endLayout();
            return result;
        }
        QString piece = text.mid(start, laid.original(line.textStart() + line.textLength()) - start);
        while (piece.endsWith(QLatin1Char('\n')) || piece.endsWith(QLatin1Char(' ')))
            piece.chop(1);
        if (wholeWords && line.naturalTextWidth() > width) {
            const QString shown = metrics.elidedText(piece, Qt::ElideRight, width);
            result.cut = true;
            result.lines.append({shown, metrics.horizontalAdvance(shown)});
            continue;
        }
        result.lines.append({piece, line.naturalTextWidth()});
    }
    layout.endLayout();
    if (length < text.size()) return std::nullopt;
    return result;
}

// wholeWords: never inside a word; a word longer than the line is cut at its end instead. With
// maxLines, only what the lines can hold is laid out: a text layout shapes a whole paragraph at
// its first line, and a description of 4,000 characters shows four lines of it.
Wrapped wrap(const QString &whole, const QFont &font, double width, int maxLines, bool wholeWords = false) {
    const QString text = TextCut::readable(whole, maxLines);
    if (maxLines <= 0) return *wrapCut(text, text.size(), font, width, maxLines, wholeWords, 0);
    const double narrowest = TextCut::narrowestAdvance(text, QFontMetricsF(font));
    qsizetype length = TextCut::heldBy(text, width, maxLines, narrowest);
    for (;;) {
        length = TextCut::cutAfter(text, length);
        if (std::optional<Wrapped> wrapped = wrapCut(text, length, font, width, maxLines, wholeWords, narrowest))
            return *wrapped;
        length = std::max(2 * length, length + 64);
    }
}
} // namespace

QList<VeskLabel::Line> VeskLabel::layoutLines(double width) const {
    // A layout pass asks a wrapped label for its height at the same few widths again and again,
    // and each answer shapes the whole text; the last answers are kept with all they depend on.
    const QFont font = currentFont();
    for (const LaidOut &kept : m_laidOut)
        if (kept.width == width && kept.wrap == m_wrap && kept.wholeWords == m_wholeWords &&
            kept.maxLines == m_maxLines && kept.elide == m_elide && kept.text == m_text && kept.font == font)
            return kept.lines;
    LaidOut made{width,   m_wrap, m_wholeWords, m_maxLines, m_elide, m_text, font,
                 m_wrap && m_wholeWords ? wordLines(m_text, font, width, m_maxLines)
                                        : shownLines(m_text, font, width, m_wrap, m_maxLines, m_elide)};
    m_laidOut[m_nextLaidOut] = made;
    m_nextLaidOut = (m_nextLaidOut + 1) % m_laidOut.size();
    return made.lines;
}

QList<VeskLabel::Line> VeskLabel::shownLines(const QString &text, const QFont &font, double width, bool wrapped,
                                             int maxLines, Qt::TextElideMode elide) {
    QList<Line> lines;
    const QFontMetricsF metrics(font);
    if (!wrapped) {
        const QString shown = TextCut::elidedLine(text, metrics, width, elide);
        lines.append({shown, metrics.horizontalAdvance(shown)});
        return lines;
    }
    Wrapped result = wrap(text, font, width, maxLines);
    if (result.cut && elide == Qt::ElideMiddle) {
        // Too long for its lines: keep the start and the end, and drop the middle (the end of a
        // path or a time says as much as its start).
        const QString read = TextCut::readable(text, 0);
        qsizetype low = 0;
        qsizetype high = read.size();
        Wrapped best = wrap(QStringLiteral("…"), font, width, maxLines);
        while (low < high) {
            const qsizetype keep = (low + high + 1) / 2;
            const QString candidate = read.left(keep / 2) + QStringLiteral("…") + read.right(keep - keep / 2);
            Wrapped attempt = wrap(candidate, font, width, maxLines);
            if (attempt.cut) {
                high = keep - 1;
            } else {
                low = keep;
                best = attempt;
            }
        }
        result = best;
    }
    for (const auto &line : std::as_const(result.lines))
        lines.append({line.first, line.second});
    if (lines.isEmpty())
        lines.append({QString(), 0});
    return lines;
}

QList<VeskLabel::Line> VeskLabel::wordLines(const QString &text, const QFont &font, double width, int maxLines) {
    QList<Line> lines;
    for (const auto &line : wrap(text, font, width, maxLines, true).lines)
        lines.append({line.first, line.second});
    if (lines.isEmpty())
        lines.append({QString(), 0});
    return lines;
}

void VeskLabel::paintLines(QPainter &painter, const QRectF &area, const QList<Line> &lines, const QFont &font,
                           const QColor &color, Qt::Alignment alignment) {
    painter.setFont(font);
    painter.setPen(color);
    const QFontMetricsF metrics(font);
    const double step = lineHeight(font);
    const double total = step * lines.size();
    double y = area.top();
    if (alignment & Qt::AlignVCenter)
        y = area.top() + (area.height() - total) / 2;
    else if (alignment & Qt::AlignBottom)
        y = area.bottom() - total;
    const double ascentOffset = (step - metrics.height()) / 2 + metrics.ascent();
    for (const Line &line : lines) {
        double x = area.left();
        if (alignment & Qt::AlignHCenter)
            x = area.left() + (area.width() - line.width) / 2;
        else if (alignment & Qt::AlignRight)
            x = area.right() - line.width;
        painter.drawText(QPointF(x, y + ascentOffset), line.text);
        y += step;
    }
}

bool VeskLabel::isCut() const {
    const QRect area = contentsRect();
    QString shown;
    for (const Line &line : layoutLines(area.width()))
        shown += line.text;
    QString whole = m_text;
    whole.remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
    shown.remove(QLatin1Char(' '));
    if (shown != whole)
        return true;
    // Wrapped lines that do not fit the height are cut at the bottom.
    return m_wrap && heightForWidth(width()) > height() + 1;
}

QSize VeskLabel::sizeHint() const {
    const QFontMetricsF metrics(currentFont());
    double widest = 0;
    for (const QString &piece : m_text.split(QLatin1Char('\n')))
        widest = std::max(widest, TextCut::lineAdvance(piece, metrics, TextCut::widestLine));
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
        const int narrowest = int(std::ceil(metrics.averageCharWidth() * 6));
        if (!m_wholeWords) return {narrowest, int(lineHeight())};
        // Lines that break between words only are as wide as their longest word at least.
        double word = 0;
        for (const QString &piece : m_text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            word = std::max(word, TextCut::lineAdvance(piece, metrics, TextCut::widestLine));
        const QMargins margins = contentsMargins();
        return {std::max(narrowest, int(std::ceil(word)) + 1 + margins.left() + margins.right()), int(lineHeight())};
    }
    // An elided label may shrink to a few dots, but never asks for more than its text: a short
    // text would otherwise get a box wider than itself and push what follows it away.
    if (m_elide != Qt::ElideNone) {
        const int dots = int(std::ceil(QFontMetricsF(currentFont()).horizontalAdvance(QStringLiteral("…")) * 3));
        return {std::min(dots, sizeHint().width()), int(lineHeight())};
    }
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
