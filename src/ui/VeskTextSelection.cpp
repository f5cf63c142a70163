#include "ui/VeskTextSelection.h"

#include "kit/VeskAppearance.h"
#include "ui/LineBreaks.h"
#include "ui/TextCut.h"
#include "ui/VeskFont.h"
#include "ui/VeskStyle.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTextLayout>

#include <cmath>

namespace {

// What the label's own menu copies holds the word joiners it lays out with: they are taken out
// as soon as it is on the clipboard, so a paste gets the text as it reads. Set up once, for every
// such text; only what this program put there is touched.
void keepJoinersOffTheClipboard() {
    static bool watching = false;
    if (watching || !QGuiApplication::clipboard()) return;
    watching = true;
    QClipboard *clipboard = QGuiApplication::clipboard();
    const auto clean = [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard ? !clipboard->ownsClipboard() : !clipboard->ownsSelection()) return;
        const QString copied = clipboard->text(mode);
        if (copied.contains(QChar(0x2060))) clipboard->setText(LineBreaks::withoutJoiners(copied), mode);
    };
    QObject::connect(clipboard, &QClipboard::dataChanged, clipboard, [clean] { clean(QClipboard::Clipboard); });
    QObject::connect(clipboard, &QClipboard::selectionChanged, clipboard, [clean] { clean(QClipboard::Selection); });
}

} // namespace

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

void breakAtPhrases(QMessageBox &box) {
    keepJoinersOffTheClipboard();
    box.setText(LineBreaks::joined(LineBreaks::withoutJoiners(box.text())).text);
    if (!box.informativeText().isEmpty())
        box.setInformativeText(LineBreaks::joined(LineBreaks::withoutJoiners(box.informativeText())).text);
}

} // namespace VeskTextSelection

VeskSelectableText::VeskSelectableText(const QString &text, double points, QFont::Weight weight, VeskTint color,
                                       QWidget *parent)
    : QLabel(parent), m_points(points), m_weight(weight), m_color(std::move(color)), m_fullText(text) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    keepJoinersOffTheClipboard();
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    VeskTextSelection::apply(this);
    VeskStyle::follow(this, [this] { restyle(); });
}

void VeskSelectableText::restyle() {
    QFont font = VeskFont::scaled(m_points, m_weight, m_monospaced);
    setFont(font);
    VeskStyle::setTextColor(this, m_color.resolve());
    fitToWidth();
    updateGeometry();
}

void VeskSelectableText::setText(const QString &text) {
    m_fullText = text;
    fitToWidth();
}

QString VeskSelectableText::text() const {
    return LineBreaks::withoutJoiners(QLabel::text());
}

QString VeskSelectableText::selectedText() const {
    return LineBreaks::withoutJoiners(QLabel::selectedText());
}

void VeskSelectableText::setElide(Qt::TextElideMode mode) {
    if (mode == m_elide) return;
    m_elide = mode;
    setWordWrap(mode == Qt::ElideNone);
    fitToWidth();
    updateGeometry();
}

void VeskSelectableText::fitToWidth() {
    const int width = std::max(0, contentsRect().width());
    const QString shown = m_elide == Qt::ElideNone
                              ? LineBreaks::joinedWithin(m_fullText, font(), width)
                              : TextCut::elidedLine(m_fullText, QFontMetricsF(font()), width, m_elide);
    // Set again only when it changed: setting it clears a selection.
    if (shown != QLabel::text()) QLabel::setText(shown);
}

void VeskSelectableText::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    fitToWidth();
}

void VeskSelectableText::keyPressEvent(QKeyEvent *event) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->matches(QKeySequence::Copy) && hasSelectedText()) {
        clipboard->setText(selectedText());
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
    // Selecting with the keyboard sets the selection as the mouse does.
    if (clipboard->supportsSelection() && hasSelectedText()) clipboard->setText(selectedText(), QClipboard::Selection);
}

void VeskSelectableText::mouseReleaseEvent(QMouseEvent *event) {
    QLabel::mouseReleaseEvent(event);
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && hasSelectedText()) clipboard->setText(selectedText(), QClipboard::Selection);
}

int VeskSelectableText::limitedHeight(int width) const {
    const QMargins margins = contentsMargins();
    QTextLayout layout(QLabel::text(), font());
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
