#include "storeediting/views/StorePlanRows.h"

#include "base/TextRules.h"
#include "kit/VeskTextScale.h"
#include "storeediting/views/StoreWordDiff.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/TextCut.h"
#include "ui/VeskTextSelection.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {


QString colorCss(const QColor &color) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(QString::number(color.alphaF(), 'f', 3));
}

QString escaped(const QString &text) {
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace

// ---- Side box -----------------------------------------------------------------------------------

StorePlanSideBox::StorePlanSideBox(const QString &label, VeskColor color, QWidget *body, int gap, QWidget *parent)
    : QWidget(parent), m_color(color) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 7, 10, 7);
    row->setSpacing(gap);
    auto *name = new VeskLabel(label, 10.5, QFont::Bold, color);
    // The label column grows with the text size and the label's font, so "이전" and "이후"
    // stay whole.
    VeskStyle::fitWidth(name, 30, label, [name] { return name->currentFont(); }, 1);
    name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    row->addWidget(name, 0, Qt::AlignTop);
    row->addWidget(body, 1);
    VeskStyle::follow(this);
}

void StorePlanSideBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(VeskStyle::rounded(QRectF(rect()), 7), VeskPalette::resolve(m_color, 0.08));
    painter.fillPath(VeskStyle::rounded(QRectF(0, 0, 3, height()), 1.5), VeskPalette::resolve(m_color, 0.7));
}

// ---- Plain button -------------------------------------------------------------------------------

StorePlainButton *storePlanRevertButton(bool enabled, std::function<void()> action) {
    auto *button = new StorePlainButton(StorePlanComparisonRow::tr("되돌리기"), QStringLiteral("arrow.uturn.backward"),
                                        11.5, QFont::DemiBold, VeskColor::inkSecondary);
    button->setEnabled(enabled);
    button->setToolTip(StorePlanComparisonRow::tr("이 변경만 취소합니다"));
    QObject::connect(button, &QAbstractButton::clicked, button, [action = std::move(action)] { action(); });
    return button;
}

// ---- Marked text --------------------------------------------------------------------------------

StoreMarkedText::StoreMarkedText(QList<Run> runs, bool elided, bool oldSide, VeskColor sideColor, QWidget *parent)
    : QLabel(parent), m_elided(elided), m_oldSide(oldSide), m_sideColor(sideColor) {
    takeRuns(std::move(runs));
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    VeskTextSelection::apply(this);
    VeskStyle::follow(this, [this] { restyle(); });
}

StoreMarkedText::~StoreMarkedText() = default;

void StoreMarkedText::setRuns(QList<Run> runs, bool elided) {
    takeRuns(std::move(runs));
    m_elided = elided;
    restyle();
}

void StoreMarkedText::takeRuns(QList<Run> runs) {
    m_runs = std::move(runs);
    m_joined.clear();
    for (Run &run : m_runs) {
        // A line ends at "\r\n" or a lone "\r" as it does at "\n": the marked text breaks the
        // line there, and the lines laid out here break where it does.
        run.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        m_joined += run.text;
    }
}

QString StoreMarkedText::plainText() const {
    if (m_runs.isEmpty())
        return tr("(비어 있음)");
    QString text = m_elided ? QStringLiteral("…\n") : QString();
    for (const Run &run : m_runs)
        text += run.text;
    return text;
}

QString StoreMarkedText::markedHtml(qsizetype length) const {
    QString html = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    if (m_runs.isEmpty()) {
        html += escaped(tr("(비어 있음)"));
    } else {
        if (m_elided)
            html += QStringLiteral("<span style=\"color:%1\">…</span><br>").arg(colorCss(VeskPalette::inkTertiary()));
        const QColor side = VeskPalette::resolve(m_sideColor);
        qsizetype left = length < 0 ? m_joined.size() : length;
        for (const Run &run : m_runs) {
            if (left <= 0) break;
            const QString text = run.text.left(left);
            left -= text.size();
            if (!run.changed) {
                html += escaped(text);
                continue;
            }
            QColor fill = side;
            fill.setAlphaF(0.22);
            html += QStringLiteral("<span style=\"background-color:%1;color:%2;font-weight:700;%3\">%4</span>")
                        .arg(colorCss(fill), colorCss(side),
                             m_oldSide ? QStringLiteral("text-decoration:line-through;") : QString(), escaped(text));
        }
    }
    html += QStringLiteral("</span>");
    return html;
}

void StoreMarkedText::restyle() {
    setFont(VeskFont::scaled(12));
    VeskStyle::setTextColor(this, m_runs.isEmpty() ? VeskPalette::inkTertiary() : VeskPalette::ink());
    forgetSizes();
    // The marks' colours are the palette's of now: the label's text is made again.
    m_labelHolds = -2;
    showShownText();
    updateGeometry();
}

void StoreMarkedText::setMaxLines(int lines) {
    m_maxLines = lines;
    forgetSizes();
    showShownText();
    updateGeometry();
}

void StoreMarkedText::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    m_sized = true;
    showShownText();
}

void StoreMarkedText::showShownText() {
    qsizetype holds = -1;
    if (m_maxLines > 0 && !m_runs.isEmpty()) {
        // Before the label has a width of its own it shows what its size hint's width holds.
        const Layout shown = layoutFor(m_sized ? width() : sizeHint().width());
        holds = shown.whole ? -1 : shown.shown;
    }
    // The text of lines shown at a width gives the same lines at any narrower one, so the label
    // keeps what it holds while its lines show at least half of it: a drag of the window's edge
    // does not make its text again at every step.
    if (m_labelHolds != -2) {
        const bool enough = m_labelHolds == -1 || (holds != -1 && m_labelHolds >= holds);
        const qsizetype shownNow = holds == -1 ? m_joined.size() : holds;
        const qsizetype held = m_labelHolds == -1 ? m_joined.size() : m_labelHolds;
        if (enough && held <= 2 * shownNow + 64) return;
    }
    m_labelHolds = holds;
    setText(markedHtml(holds));
}

StoreMarkedText::Layout StoreMarkedText::layoutFor(int width) const {
    const QMargins margins = contentsMargins();
    const int textWidth = std::max(1, width - margins.left() - margins.right());
    // Lines laid out at one width are the same lines at any width down to the widest of them:
    // the layouts ask for many widths in between, and each layout shapes the text anew.
    const auto known = std::find_if(m_layouts.cbegin(), m_layouts.cend(), [textWidth](const Layout &layout) {
        return layout.widest <= textWidth && textWidth <= layout.width;
    });
    if (known != m_layouts.cend()) return *known;
    if (m_layouts.size() > 16) m_layouts.clear();
    m_layouts << layOut(textWidth);
    return m_layouts.last();
}

int StoreMarkedText::limitedHeight(int width, bool *whole, int *ideal) const {
    const QMargins margins = contentsMargins();
    const Layout layout = layoutFor(width);
    if (whole) *whole = layout.whole;
    if (ideal) *ideal = layout.widest + margins.left() + margins.right();
    // A text that all fits its lines is as tall as the label lays it out, if that is less.
    const int height = layout.whole ? std::min(layout.height, layout.wholeHeight) : layout.height;
    return height + margins.top() + margins.bottom();
}

StoreMarkedText::Layout StoreMarkedText::layOut(int textWidth) const {
    if (m_maxLines <= 0 || m_runs.isEmpty()) return layOutCut(textWidth, -1);
    // What the lines can hold at most, at the text's narrowest glyph, then laid out: a cut that
    // runs out before the lines do was too short (blanks hang past a line's end, a word longer
    // than the line stays whole), and a longer one is laid out instead.
    if (!m_narrowest) m_narrowest = TextCut::narrowestAdvance(m_joined, QFontMetricsF(font()));
    qsizetype length = TextCut::heldBy(m_joined, textWidth, m_maxLines, *m_narrowest);
    for (;;) {
        length = TextCut::cutAfter(m_joined, length);
        const Layout layout = layOutCut(textWidth, length);
        if (!layout.whole || length >= m_joined.size()) return layout;
        length = std::max(2 * length, length + 64);
    }
}

StoreMarkedText::Layout StoreMarkedText::layOutCut(int textWidth, qsizetype length) const {
    // The text as the label's document holds it, laid out here without the document: the elided
    // start's mark on a line of its own, a line separator for each '\n' (the marked text's
    // <br>), the changed words bold (and struck through on the old side).
    const qsizetype kept = length < 0 ? m_joined.size() : std::min(length, m_joined.size());
    QString text;
    qsizetype lead = 0;
    QList<QTextLayout::FormatRange> formats;
    if (m_runs.isEmpty()) {
        text = tr("(비어 있음)");
    } else {
        if (m_elided) text = QStringLiteral("…") + QChar::LineSeparator;
        lead = text.size();
        qsizetype at = 0;
        for (const Run &run : m_runs) {
            if (at >= kept) break;
            const qsizetype size = std::min(run.text.size(), kept - at);
            if (run.changed) {
                QTextCharFormat marked;
                marked.setFontWeight(700);
                if (m_oldSide) marked.setFontStrikeOut(true);
                formats.append({int(lead + at), int(size), marked});
            }
            at += size;
        }
        text += QStringView(m_joined).left(kept);
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    }
    // As the label wraps: at word boundaries only.
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    QTextLayout layout(text, font());
    layout.setTextOption(option);
    layout.setFormats(formats);
    double height = 0;
    double widest = 0;
    int lines = 0;
    bool more = false;
    qsizetype shownEnd = 0;
    // Only the lines still shown: a folded side of a long text shapes its first few lines and the
    // start of the next, whatever follows them.
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++lines) {
        if (m_maxLines > 0 && lines == m_maxLines) {
            more = true;
            break;
        }
        line.setLineWidth(textWidth);
        // As the document lays its lines out: the font's leading belongs to each line.
        line.setLeadingIncluded(true);
        height += line.height();
        // Only the lines shown decide where they break; what follows them is not shown.
        widest = std::max(widest, line.naturalTextWidth());
        shownEnd = line.textStart() + line.textLength();
    }
    layout.endLayout();
    Layout made{int(std::ceil(widest)), textWidth, int(std::ceil(height)), !more, kept, 0};
    if (made.whole) {
        // All of it fits the lines: as tall as the label's document makes it, if that is less.
        made.shown = m_joined.size();
        QTextDocument document;
        document.setDefaultFont(font());
        document.setDocumentMargin(0);
        document.setDefaultTextOption(option);
        document.setHtml(markedHtml(-1));
        document.setTextWidth(textWidth);
        made.wholeHeight = int(std::ceil(document.size().height()));
    } else {
        made.shown = std::max<qsizetype>(0, shownEnd - lead);
    }
    return made;
}

int StoreMarkedText::heightForWidth(int width) const {
    // Layouts ask again and again for the same widths; each answer lays the text out.
    if (const auto known = m_heights.constFind(width); known != m_heights.constEnd()) return *known;
    // A folded text is as tall as its lines: the label need not lay it all out.
    const int height = m_maxLines > 0 ? limitedHeight(width) : QLabel::heightForWidth(width);
    if (m_heights.size() > 16) m_heights.clear();
    m_heights.insert(width, height);
    return height;
}

QSize StoreMarkedText::sizeHint() const {
    if (m_sizeHint) return *m_sizeHint;
    if (m_maxLines <= 0) {
        m_sizeHint = QLabel::sizeHint();
        return *m_sizeHint;
    }
    // A folded side is sized by its own layouts: the label's own hints lay the text out some
    // ten times, at widths no one shows, and shaping the text is most of what opening the plan
    // costs. The width is narrow, as the label's is, so a box that sizes it by its hint rather
    // than by its width gives it at least the lines it shows. Lines that fit that width fit the
    // narrowest width that holds them all, so one layout gives both sizes.
    const QMargins margins = contentsMargins();
    const int most = fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40 + margins.left() + margins.right();
    int width = most;
    const int height = limitedHeight(most, nullptr, &width);
    m_sizeHint = QSize(std::min(width, most), height);
    return *m_sizeHint;
}

QSize StoreMarkedText::minimumSizeHint() const {
    if (m_minimumSizeHint) return *m_minimumSizeHint;
    if (m_maxLines <= 0) {
        m_minimumSizeHint = QLabel::minimumSizeHint();
        return *m_minimumSizeHint;
    }
    // As the label's: as narrow as the longest word, as low as one line; from its own layouts.
    const QMargins margins = contentsMargins();
    int width = 1;
    limitedHeight(1, nullptr, &width);
    const int line = fontMetrics().lineSpacing() + margins.top() + margins.bottom();
    m_minimumSizeHint = QSize(width, std::min(line, sizeHint().height()));
    return *m_minimumSizeHint;
}

void StoreMarkedText::forgetSizes() {
    m_layouts.clear();
    m_heights.clear();
    m_sizeHint.reset();
    m_minimumSizeHint.reset();
    m_narrowest.reset();
}

// ---- Comparison row -----------------------------------------------------------------------------

StorePlanComparisonRow::StorePlanComparisonRow(const QString &id, const QString &title, const QString &oldText,
                                               const QString &newText, const StoreWordDiff::Comparison &comparison,
                                               bool expanded, bool revertEnabled, std::function<void()> revert,
                                               std::function<void(const QString &)> toggle, QWidget *parent)
    : QWidget(parent), m_id(id), m_expanded(expanded) {
    m_long = StoreWordDiff::isLong(oldText, newText);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    m_headerBox = new QBoxLayout(QBoxLayout::LeftToRight);
    m_headerBox->setSpacing(6);
    m_lead = new QWidget;
    m_header = new QHBoxLayout(m_lead);
    m_header->setContentsMargins(0, 0, 0, 0);
    m_header->setSpacing(6);
    m_actions = new QWidget;
    auto *actions = new QHBoxLayout(m_actions);
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(6);
    auto *titleLabel = new VeskLabel(title, 12, QFont::DemiBold, VeskColor::ink);
    titleLabel->setElide(Qt::ElideRight);
    m_header->addWidget(titleLabel, 0);
    m_counts = new VeskLabel(
        tr("%1자 → %n자", nullptr, int(TextRules::graphemeCount(newText))).arg(TextRules::graphemeCount(oldText)), 11,
        QFont::Normal, VeskColor::inkTertiary);
    m_header->addWidget(m_counts);
    m_header->addStretch(1);
    if (m_long) {
        auto *button = new StorePlainButton(expanded ? tr("접기") : tr("전체 보기"), QString(), 11.5, QFont::DemiBold,
                                            VeskColor::accent);
        connect(button, &QAbstractButton::clicked, this, [toggle, id] { toggle(id); });
        m_toggle = button;
        actions->addWidget(button);
    }
    m_revert = storePlanRevertButton(revertEnabled, std::move(revert));
    actions->addWidget(m_revert);
    m_headerBox->addWidget(m_lead, 1);
    m_headerBox->addWidget(m_actions, 0, Qt::AlignRight);
    column->addLayout(m_headerBox);

    m_oldBody = new StoreMarkedText({}, false, true, VeskColor::bad);
    m_newBody = new StoreMarkedText({}, false, false, VeskColor::ok);
    if (!expanded) {
        m_oldBody->setMaxLines(4);
        m_newBody->setMaxLines(4);
    }
    showComparison(comparison);
    column->addWidget(new StorePlanSideBox(tr("이전"), VeskColor::bad, m_oldBody, 8));
    column->addWidget(new StorePlanSideBox(tr("이후"), VeskColor::ok, m_newBody, 8));
}

bool StorePlanComparisonRow::event(QEvent *event) {
    // A new text size or a new tag changes what the header needs.
    if (event->type() == QEvent::LayoutRequest) placeHeader();
    return QWidget::event(event);
}

void StorePlanComparisonRow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placeHeader();
}

void StorePlanComparisonRow::placeHeader() {
    const bool beside = m_lead->sizeHint().width() + m_headerBox->spacing() + m_actions->sizeHint().width() <= width();
    const QBoxLayout::Direction direction = beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_headerBox->direction() != direction) m_headerBox->setDirection(direction);
}

void StorePlanComparisonRow::showComparison(const StoreWordDiff::Comparison &comparison) {
    m_places = StoreWordDiff::changedPlaces(comparison);
    delete m_placesTag;
    m_placesTag = nullptr;
    if (m_places >= 1) {
        m_placesTag = new VeskTag(tr("바뀐 곳 %1").arg(m_places), VeskColor::orange);
        m_header->insertWidget(m_header->indexOf(m_counts) + 1, m_placesTag);
    }
    StoreWordDiff::Start start;
    if (!m_expanded)
        start = StoreWordDiff::collapsedStart(comparison);
    auto side = [&](StoreMarkedText *body, const QStringList &tokens, const QSet<int> &changed, int from) {
        QList<StoreMarkedText::Run> runs;
        // Four lines show while folded; a few more than fit are laid out, never the whole text.
        const int lineLimit = m_expanded ? -1 : 5;
        const int characterLimit = m_expanded ? -1 : 800;
        for (const StoreWordDiff::Run &run : StoreWordDiff::runs(tokens, changed, from, lineLimit, characterLimit))
            runs << StoreMarkedText::Run{run.text, run.changed};
        body->setRuns(runs, from > 0);
    };
    side(m_oldBody, comparison.oldTokens, comparison.oldChanged, start.oldStart);
    side(m_newBody, comparison.newTokens, comparison.newChanged, start.newStart);
}

