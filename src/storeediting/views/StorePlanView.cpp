#include "storeediting/views/StorePlanView.h"

#include "kit/VeskTextScale.h"
#include "ui/TextCut.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <utility>

// ---- One side ------------------------------------------------------------------------------------
//
// The rows' texts keep the words and translations they had when each row was a widget of its own
// (StorePlanComparisonRow, StoreMarkedText).

namespace {

QFont sideFont() {
    return VeskFont::scaled(12);
}

struct ViewRowTexts {
    Q_DECLARE_TR_FUNCTIONS(StorePlanComparisonRow)
};
struct ViewSideTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreMarkedText)
};
struct ViewPlayTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayStorePlan)
};
struct ViewPanelTexts {
    Q_DECLARE_TR_FUNCTIONS(StorePlanPanel)
};

} // namespace

struct StorePlanSide::Laid {
    int width = 0;  // laid out for widths from widest up to this
    int widest = 0; // of the lines shown
    int height = 0;
    qsizetype shown = 0; // of the runs' characters, the lines hold
    bool whole = true;
    std::shared_ptr<QTextLayout> layout; // a marked side's lines
    QList<VeskLabel::Line> lines;        // a plain side's
};

// What a side's copies share: its lines at the widths asked for, and the text's narrowest glyph.
struct StorePlanSide::Kept {
    std::mutex lock;
    QList<std::shared_ptr<Laid>> laid;
    std::optional<double> narrowest;
    QFont font; // the lines were laid out in
};

StorePlanSide::StorePlanSide(QList<Run> runs, bool elided, bool oldSide, VeskColor color, int maxLines, Style style)
    : m_runs(std::move(runs)), m_elided(elided), m_oldSide(oldSide), m_color(color), m_maxLines(maxLines),
      m_style(style), m_kept(std::make_shared<Kept>()) {
    for (Run &run : m_runs) {
        // A line ends at "\r\n" or a lone "\r" as it does at "\n"; a listing's text is read as a
        // paint reads any text from outside.
        run.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        run.text = TextCut::readable(run.text, 0);
        m_joined += run.text;
    }
}

namespace {
QString emptyText(StorePlanSide::Style style) {
    return style == StorePlanSide::Style::marked ? ViewSideTexts::tr("(비어 있음)")
                                                 : ViewPlayTexts::tr("(비어 있음)");
}
} // namespace

QString StorePlanSide::plainText() const {
    if (m_runs.isEmpty()) return emptyText(m_style);
    return (m_elided ? QStringLiteral("…\n") : QString()) + m_joined;
}

std::shared_ptr<StorePlanSide::Laid> StorePlanSide::layOutCut(int width, qsizetype length) const {
    auto made = std::make_shared<Laid>();
    made->width = width;
    const QFont font = sideFont();
    if (m_style == Style::plain) {
        const QString text = m_runs.isEmpty() ? emptyText(m_style) : m_joined;
        made->lines = VeskLabel::shownLines(text, font, width, true, m_maxLines, Qt::ElideRight);
        for (const VeskLabel::Line &line : std::as_const(made->lines))
            made->widest = std::max(made->widest, int(std::ceil(line.width)));
        made->height = int(made->lines.size()) * int(VeskLabel::lineHeight(font));
        made->shown = m_joined.size();
        return made;
    }
    // The elided start's mark on a line of its own, a line separator for each '\n', the changed
    // words bold (and struck through on the old side).
    const qsizetype kept = length < 0 ? m_joined.size() : std::min(length, m_joined.size());
    QString text;
    qsizetype lead = 0;
    QList<QTextLayout::FormatRange> formats;
    if (m_runs.isEmpty()) {
        text = emptyText(m_style);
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
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    auto layout = std::make_shared<QTextLayout>(text, font);
    layout->setTextOption(option);
    layout->setFormats(formats);
    double height = 0;
    double widest = 0;
    int lines = 0;
    qsizetype shownEnd = 0;
    bool more = false;
    // Only the lines shown: a folded side of a long text shapes its first few lines and the start
    // of the next, whatever follows them.
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine(), ++lines) {
        if (m_maxLines > 0 && lines == m_maxLines) {
            more = true;
            line.setNumColumns(0);
            line.setPosition(QPointF(0, -1e6));
            break;
        }
        line.setLineWidth(width);
        // As a document lays its lines out: the font's leading belongs to each line.
        line.setLeadingIncluded(true);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
        shownEnd = line.textStart() + line.textLength();
    }
    layout->endLayout();
    made->layout = layout;
    made->widest = int(std::ceil(widest));
    made->height = int(std::ceil(height));
    made->whole = !more;
    made->shown = more ? std::max<qsizetype>(0, shownEnd - lead) : kept;
    return made;
}

const StorePlanSide::Laid &StorePlanSide::laidOut(int width) const {
    static const Laid none;
    if (!m_kept) return none;
    width = std::max(1, width);
    const std::lock_guard<std::mutex> hold(m_kept->lock);
    const QFont font = sideFont();
    if (!(m_kept->font == font)) {
        m_kept->laid.clear();
        m_kept->narrowest.reset();
        m_kept->font = font;
    }
    // Lines laid out at one width are the same lines at any width down to the widest of them.
    for (const std::shared_ptr<Laid> &laid : std::as_const(m_kept->laid))
        if (laid->widest <= width && width <= laid->width) return *laid;
    if (m_kept->laid.size() > 16) m_kept->laid.clear();
    std::shared_ptr<Laid> made;
    if (m_style == Style::plain || m_maxLines <= 0 || m_runs.isEmpty()) {
        made = layOutCut(width, -1);
    } else {
        // What the lines can hold at most at the text's narrowest glyph, laid out: a cut that runs
        // out before the lines do was too short, and a longer one is laid out instead.
        if (!m_kept->narrowest) m_kept->narrowest = TextCut::narrowestAdvance(m_joined, QFontMetricsF(font));
        qsizetype length = TextCut::heldBy(m_joined, width, m_maxLines, *m_kept->narrowest);
        for (;;) {
            length = TextCut::cutAfter(m_joined, length);
            made = layOutCut(width, length);
            if (!made->whole || length >= m_joined.size()) break;
            length = std::max(2 * length, length + 64);
        }
    }
    m_kept->laid << made;
    return *made;
}

int StorePlanSide::height(int width) const {
    return laidOut(width).height;
}

qsizetype StorePlanSide::shownLength(int width) const {
    return laidOut(width).shown;
}

void StorePlanSide::paint(QPainter &painter, const QPointF &topLeft, int width) const {
    const Laid &laid = laidOut(width);
    const QColor ink = m_runs.isEmpty() ? VeskPalette::inkTertiary() : VeskPalette::ink();
    if (m_style == Style::plain) {
        VeskLabel::paintLines(painter, QRectF(topLeft, QSizeF(width, laid.height)), laid.lines, sideFont(), ink);
        return;
    }
    if (!laid.layout) return;
    painter.save();
    painter.setPen(ink);
    // The marks' colours are the palette's of the moment: given as the draw's own formats.
    QList<QTextLayout::FormatRange> marks;
    const QColor side = VeskPalette::resolve(m_color);
    QColor fill = side;
    fill.setAlphaF(0.22);
    for (const QTextLayout::FormatRange &range : laid.layout->formats()) {
        QTextLayout::FormatRange mark = range;
        mark.format.setBackground(fill);
        mark.format.setForeground(side);
        marks << mark;
    }
    if (m_elided && !m_runs.isEmpty()) {
        QTextLayout::FormatRange dots{0, 1, {}};
        dots.format.setForeground(VeskPalette::inkTertiary());
        marks.prepend(dots);
    }
    laid.layout->draw(&painter, topLeft, marks, QRectF(topLeft, QSizeF(width, laid.height)));
    painter.restore();
}

// ---- Rows ----------------------------------------------------------------------------------------

void StorePlanItemModel::setRevertsEnabled(bool enabled) {
    if (m_revertsEnabled == enabled) return;
    m_revertsEnabled = enabled;
    if (!rows().isEmpty()) emit dataChanged(index(0), index(int(rows().size() - 1)));
}

int StorePlanItemModel::rowOfItem(const QString &id) const {
    for (int row = 0; row < rowCount(); ++row)
        if (rows().at(row).kind == StorePlanItem::Kind::comparison && rows().at(row).id == id) return row;
    return -1;
}

namespace {

// What a screen reader says of a row: all it shows, in the order it shows it.
QString spoken(const StorePlanItem &item) {
    switch (item.kind) {
    case StorePlanItem::Kind::heading:
        return item.detail ? item.title + QStringLiteral(", ") + *item.detail : item.title;
    case StorePlanItem::Kind::note:
        return item.title;
    case StorePlanItem::Kind::part:
        return item.part ? item.part->accessibleName() : QString();
    case StorePlanItem::Kind::comparison: {
        QStringList parts{item.title, item.counts};
        if (item.places >= 1) parts << ViewRowTexts::tr("바뀐 곳 %1").arg(item.places);
        parts << item.beforeLabel + QStringLiteral(": ") + item.before.plainText();
        parts << item.afterLabel + QStringLiteral(": ") + item.after.plainText();
        return parts.join(QStringLiteral(", "));
    }
    }
    return {};
}

} // namespace

QVariant StorePlanItemModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::AccessibleTextRole || role == Qt::DisplayRole) return spoken(rows().at(index.row()));
    return {};
}

// ---- Geometry ------------------------------------------------------------------------------------

namespace {

constexpr int cardPadding = 12;
constexpr int rowSpacing = 10; // between the rows of a card
constexpr int cardGap = 14;    // between two cards
constexpr int rightRoom = 4;   // beside the cards, for the scroll bar's edge
constexpr int headerGap = 6;
constexpr int sideMarginX = 10;
constexpr int sideMarginY = 7;
constexpr double buttonPoints = 11.5;
const char *const revertSymbol = "arrow.uturn.backward";

QFont headingFont() {
    return VeskFont::scaled(13, QFont::Bold);
}
QFont detailFont() {
    return VeskFont::scaled(11.5);
}
QFont titleFont() {
    return VeskFont::scaled(12, QFont::DemiBold);
}
QFont countsFont(bool monospaced) {
    return VeskFont::scaled(11, QFont::Normal, monospaced);
}
QFont buttonFont() {
    return VeskFont::scaled(buttonPoints, QFont::DemiBold);
}
QFont sideLabelFont() {
    return VeskFont::scaled(10.5, QFont::Bold);
}
QFont noteFont() {
    return VeskFont::scaled(11.5);
}

QString revertText() {
    return ViewRowTexts::tr("되돌리기");
}
QString toggleText(const StorePlanItem &item) {
    return item.expanded ? item.foldLabel : item.unfoldLabel;
}

double lineHeight(const QFont &font) {
    return VeskLabel::lineHeight(font);
}

QSizeF buttonSize(const QString &text, bool symbol) {
    const QFontMetricsF metrics(buttonFont());
    double width = metrics.horizontalAdvance(text) + 2;
    if (symbol) width += VeskSymbol::sideFor(buttonPoints) + 4;
    return {std::ceil(width), std::ceil(metrics.height()) + 4};
}

// Where the parts of a comparison row lie, in its content's coordinates (0 at the left of the
// card's inner area and at the row's top).
struct ComparisonGeometry {
    QRectF title, counts, tag, toggle, revert;
    QString shownTitle;
    QString tagText;
    double headerHeight = 0;
    QRectF oldBox, newBox;
    double labelWidth = 0;
    double bodyWidth = 0;
    double height = 0;

    ComparisonGeometry(const StorePlanItem &item, double width) {
        const QFontMetricsF titleMetrics(titleFont());
        const QFontMetricsF countsMetrics(countsFont(item.monospacedCounts));
        const double line = std::max(lineHeight(titleFont()), lineHeight(countsFont(item.monospacedCounts)));
        const double countsWidth = std::ceil(countsMetrics.horizontalAdvance(item.counts)) + 1;
        tagText = item.places >= 1 ? ViewRowTexts::tr("바뀐 곳 %1").arg(item.places) : QString();
        const QSizeF tagSize = tagText.isEmpty() ? QSizeF() : QSizeF(VeskTag::sizeFor(tagText));
        const QSizeF toggleSize = item.folds ? buttonSize(toggleText(item), false) : QSizeF();
        const QSizeF revertSize = buttonSize(revertText(), true);
        const double actions = (item.folds ? toggleSize.width() + headerGap : 0) + revertSize.width();
        const double titleWidth = std::ceil(TextCut::lineAdvance(item.title, titleMetrics, width)) + 1;
        const double lead =
            titleWidth + headerGap + countsWidth + (tagText.isEmpty() ? 0 : headerGap + tagSize.width());
        const double rowHeight = std::max({line, tagSize.height(), revertSize.height()});
        double y = 0;
        double actionsTop = 0;
        if (item.titleWrapsFirst) {
            // The title and its counts go onto two lines before the buttons beside them give way.
            const double room = std::max(0.0, width - actions - headerGap);
            const bool stacked = titleWidth + headerGap + countsWidth > room;
            title = QRectF(0, 0, std::min(titleWidth, room), line);
            counts = stacked ? QRectF(0, line, std::min(countsWidth, room), line)
                             : QRectF(title.right() + headerGap, 0, countsWidth, line);
            headerHeight = std::max(stacked ? 2 * line : line, revertSize.height());
        } else {
            // The buttons beside the title and counts where all fit on one line, else on a line
            // below.
            const bool beside = lead + headerGap + actions <= width;
            const double room = beside ? width - actions - headerGap : width;
            const double fixed = headerGap + countsWidth + (tagText.isEmpty() ? 0 : headerGap + tagSize.width());
            const double shownWidth = std::max(0.0, std::min(titleWidth, room - fixed));
            title = QRectF(0, (rowHeight - line) / 2, shownWidth, line);
            counts = QRectF(title.right() + headerGap, (rowHeight - line) / 2, countsWidth, line);
            if (!tagText.isEmpty())
                tag = QRectF(counts.right() + headerGap, (rowHeight - tagSize.height()) / 2, tagSize.width(),
                             tagSize.height());
            headerHeight = beside ? rowHeight : rowHeight + headerGap + revertSize.height();
            actionsTop = beside ? (rowHeight - revertSize.height()) / 2 : rowHeight + headerGap;
        }
        if (item.titleWrapsFirst) actionsTop = 0;
        double x = width - revertSize.width();
        revert = QRectF(x, actionsTop, revertSize.width(), revertSize.height());
        if (item.folds) {
            x -= headerGap + toggleSize.width();
            toggle = QRectF(x, actionsTop, toggleSize.width(), toggleSize.height());
        }
        shownTitle = TextCut::elidedLine(item.title, titleMetrics, title.width(), Qt::ElideRight);
        y = headerHeight + headerGap;
        // "이전" and "이후" stand in a column that grows with the text size and the label's font.
        const QFontMetricsF labelMetrics(sideLabelFont());
        labelWidth = std::max<double>(VeskTextScale::scaledHeight(30),
                                      std::ceil(std::max(labelMetrics.horizontalAdvance(item.beforeLabel),
                                                         labelMetrics.horizontalAdvance(item.afterLabel))) +
                                          1);
        bodyWidth = std::max(1.0, width - 2 * sideMarginX - labelWidth - item.sideGap);
        const double labelLine = lineHeight(sideLabelFont());
        const auto box = [&](const StorePlanSide &side) {
            const double inner = std::max<double>(labelLine, side.height(int(bodyWidth)));
            const QRectF made(0, y, width, inner + 2 * sideMarginY);
            y = made.bottom() + headerGap;
            return made;
        };
        oldBox = box(item.before);
        newBox = box(item.after);
        height = newBox.bottom();
    }
};

// How tall a row's content is at a width (without the card's padding and gaps).
double contentHeight(const StorePlanItem &item, double width) {
    switch (item.kind) {
    case StorePlanItem::Kind::heading:
        return std::max(lineHeight(headingFont()), lineHeight(detailFont()));
    case StorePlanItem::Kind::note:
        return int(VeskLabel::shownLines(item.title, noteFont(), width, true, 0, Qt::ElideNone).size()) *
               lineHeight(noteFont());
    case StorePlanItem::Kind::part:
        if (!item.part) return 0;
        return item.part->hasHeightForWidth() ? item.part->heightForWidth(int(width)) : item.part->sizeHint().height();
    case StorePlanItem::Kind::comparison:
        return ComparisonGeometry(item, width).height;
    }
    return 0;
}

int topRoom(const StorePlanItem &item) {
    return item.first ? cardPadding : 0;
}
int bottomRoom(const StorePlanItem &item) {
    return item.last ? cardPadding + cardGap : rowSpacing;
}

// The card's inner area within a row's rect: where its content goes.
QRectF contentArea(const StorePlanItem &item, const QRect &rect) {
    const double height = rect.height() - topRoom(item) - bottomRoom(item);
    return QRectF(rect.left() + cardPadding, rect.top() + topRoom(item),
                  std::max(0, rect.width() - rightRoom - 2 * cardPadding), std::max(0.0, height));
}

const StorePlanItem *itemAt(const QModelIndex &index) {
    return StorePlanItemModel::rowAt(index);
}

class StorePlanDelegate : public QStyledItemDelegate {
public:
    StorePlanDelegate(StorePlanView *view) : QStyledItemDelegate(view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override {
        const StorePlanItem *item = itemAt(index);
        if (!item) return {};
        const int width = std::max(1, m_view->viewport()->width());
        const double inner = std::max(1, width - rightRoom - 2 * cardPadding);
        return {width, int(std::ceil(contentHeight(*item, inner))) + topRoom(*item) + bottomRoom(*item)};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        const StorePlanItem *item = itemAt(index);
        if (!item) return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
        paintCard(*painter, *item, option.rect);
        const QRectF area = contentArea(*item, option.rect);
        switch (item->kind) {
        case StorePlanItem::Kind::heading:
            paintHeading(*painter, *item, area);
            break;
        case StorePlanItem::Kind::note:
            VeskLabel::paintLines(*painter, area,
                                  VeskLabel::shownLines(item->title, noteFont(), area.width(), true, 0, Qt::ElideNone),
                                  noteFont(), VeskPalette::inkTertiary());
            break;
        case StorePlanItem::Kind::comparison:
            paintComparison(*painter, *item, area, index.row());
            break;
        case StorePlanItem::Kind::part:
            break;
        }
        painter->restore();
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override {
        const StorePlanItem *item = itemAt(index);
        if (!item || item->kind != StorePlanItem::Kind::comparison)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QRectF area = contentArea(*item, option.rect);
        const ComparisonGeometry at(*item, area.width());
        if (at.revert.translated(area.topLeft()).contains(event->pos()))
            QToolTip::showText(event->globalPos(), ViewRowTexts::tr("이 변경만 취소합니다"), view);
        else
            QToolTip::hideText();
        return true;
    }

private:
    static void paintCard(QPainter &painter, const StorePlanItem &item, const QRect &rect) {
        // The card runs on past the rows between its first and its last: only its edges show here.
        const double radius = item.look == StorePlanItem::Look::raised ? 12 : 10;
        const double top = item.first ? rect.top() + 0.5 : rect.top() - 2 * radius;
        const double bottom = item.last ? rect.bottom() + 1 - cardGap - 0.5 : rect.bottom() + 1 + 2 * radius;
        const QRectF card(rect.left() + 0.5, top, rect.width() - rightRoom - 1.0, bottom - top);
        painter.save();
        painter.setClipRect(
            QRectF(rect.left(), rect.top(), rect.width(), item.last ? rect.height() - cardGap : rect.height()));
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(card, radius),
                                 item.look == StorePlanItem::Look::raised ? VeskPalette::surface()
                                                                          : VeskPalette::canvas(),
                                 VeskPalette::hairline());
        painter.restore();
    }

    static void paintHeading(QPainter &painter, const StorePlanItem &item, const QRectF &area) {
        const double line = std::max(lineHeight(headingFont()), lineHeight(detailFont()));
        const QFontMetricsF heading(headingFont());
        const QFontMetricsF detail(detailFont());
        // Both on one baseline, as the card's title and second text stood.
        const double baseline = area.top() + (line - std::max(heading.height(), detail.height())) / 2 +
                                std::max(heading.ascent(), detail.ascent());
        const QString title = TextCut::elidedLine(item.title, heading, area.width(), Qt::ElideRight);
        painter.setFont(headingFont());
        painter.setPen(VeskPalette::ink());
        painter.drawText(QPointF(area.left(), baseline), title);
        if (!item.detail) return;
        const double left = area.left() + heading.horizontalAdvance(title) + headerGap;
        const QString shown =
            TextCut::elidedLine(*item.detail, detail, std::max(0.0, area.right() - left), Qt::ElideRight);
        painter.setFont(detailFont());
        painter.setPen(VeskPalette::inkTertiary());
        painter.drawText(QPointF(left, baseline), shown);
    }

    void paintComparison(QPainter &painter, const StorePlanItem &item, const QRectF &area, int row) const {
        const ComparisonGeometry at(item, area.width());
        const auto placed = [&](const QRectF &rect) { return rect.translated(area.topLeft()); };
        VeskLabel::paintLines(painter, placed(at.title),
                              {{at.shownTitle, QFontMetricsF(titleFont()).horizontalAdvance(at.shownTitle)}},
                              titleFont(), VeskPalette::ink(), Qt::AlignLeft | Qt::AlignVCenter);
        VeskLabel::paintLines(
            painter, placed(at.counts),
            {{item.counts, QFontMetricsF(countsFont(item.monospacedCounts)).horizontalAdvance(item.counts)}},
            countsFont(item.monospacedCounts), VeskPalette::inkTertiary(), Qt::AlignLeft | Qt::AlignVCenter);
        if (!at.tagText.isEmpty())
            VeskTag::paint(painter, placed(at.tag).toAlignedRect(), at.tagText, VeskColor::orange);
        const bool enabled = m_view->items()->revertsEnabled();
        const auto [focusedRow, focused] = m_view->focusedControl();
        const auto button = [&](const QRectF &rect, const QString &text, const QString &symbol, VeskColor tint,
                                bool acts, StorePlanView::Control control) {
            QColor color = VeskPalette::resolve(tint);
            if (!acts) color.setAlphaF(color.alphaF() * 0.4);
            const QRectF box = placed(rect);
            double x = box.left() + 1;
            if (!symbol.isEmpty()) {
                const double side = VeskSymbol::sideFor(buttonPoints);
                VeskSymbol::paint(painter, symbol, QRectF(x, box.center().y() - side / 2, side, side), color,
                                  QFont::DemiBold);
                x += side + 4;
            }
            painter.setFont(buttonFont());
            painter.setPen(color);
            painter.drawText(QRectF(x, box.top(), box.right() - x, box.height()), Qt::AlignLeft | Qt::AlignVCenter,
                             text);
            if (m_view->showsFocusRing() && focusedRow == row && focused == control)
                VeskStyle::fillAndStroke(painter, VeskStyle::rounded(box.adjusted(-3, -1, 3, 1), 5), Qt::transparent,
                                         VeskPalette::resolve(VeskColor::accent, 0.8), 1.5);
        };
        if (item.folds)
            button(at.toggle, toggleText(item), QString(), VeskColor::accent, true, StorePlanView::Control::toggle);
        button(at.revert, revertText(), QString::fromLatin1(revertSymbol), VeskColor::inkSecondary, enabled,
               StorePlanView::Control::revert);
        const auto side = [&](const QRectF &box, const QString &label, VeskColor color, const StorePlanSide &text) {
            const QRectF placedBox = placed(box);
            painter.fillPath(VeskStyle::rounded(placedBox, 7), VeskPalette::resolve(color, 0.08));
            painter.fillPath(VeskStyle::rounded(QRectF(placedBox.left(), placedBox.top(), 3, placedBox.height()), 1.5),
                             VeskPalette::resolve(color, 0.7));
            const QRectF labelArea(placedBox.left() + sideMarginX, placedBox.top() + sideMarginY, at.labelWidth,
                                   lineHeight(sideLabelFont()));
            VeskLabel::paintLines(painter, labelArea,
                                  {{label, QFontMetricsF(sideLabelFont()).horizontalAdvance(label)}}, sideLabelFont(),
                                  VeskPalette::resolve(color));
            text.paint(painter, QPointF(labelArea.right() + item.sideGap, placedBox.top() + sideMarginY),
                       int(at.bodyWidth));
        };
        side(at.oldBox, item.beforeLabel, VeskColor::bad, item.before);
        side(at.newBox, item.afterLabel, VeskColor::ok, item.after);
    }

    StorePlanView *m_view;
};

// ---- For a screen reader -------------------------------------------------------------------------

// A button drawn in a row: named by its text, pressed by its action.
class PlanButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PlanButtonAccessible(StorePlanView *view, int row, StorePlanView::Control control)
        : m_view(view), m_row(row), m_control(control) {}
    bool isValid() const override { return m_view && m_row < m_view->items()->rowCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const StorePlanItem &item = m_view->items()->rows().at(m_row);
        if (t == QAccessible::Name)
            return m_control == StorePlanView::Control::toggle ? toggleText(item) : revertText();
        if (t == QAccessible::Description && m_control == StorePlanView::Control::revert)
            return ViewRowTexts::tr("이 변경만 취소합니다");
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect inView = m_view->controlRect(m_row, m_control);
        return QRect(m_view->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }
    QAccessible::Role role() const override { return QAccessible::PushButton; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        if (!isValid()) return state;
        const auto [row, control] = m_view->focusedControl();
        state.focused = row == m_row && control == m_control;
        state.disabled = m_control == StorePlanView::Control::revert && !m_view->items()->revertsEnabled();
        state.invisible = m_view->controlRect(m_row, m_control).isEmpty();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override {
        if (name == pressAction() && isValid()) m_view->press(m_row, m_control);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<StorePlanView> m_view;
    int m_row;
    StorePlanView::Control m_control;
};

// One row: heard with all its texts; a comparison holds its buttons.
class PlanRowAccessible : public QAccessibleInterface {
public:
    PlanRowAccessible(StorePlanView *view, int row) : m_view(view), m_row(row) {}
    ~PlanRowAccessible() override {
        for (QAccessible::Id id : m_buttons)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }
    bool isValid() const override { return m_view && m_row < m_view->items()->rowCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override {
        return m_view ? QAccessible::queryAccessibleInterface(m_view) : nullptr;
    }
    QAccessibleInterface *child(int index) const override {
        const QList<StorePlanView::Control> shown = controls();
        if (index < 0 || index >= shown.size()) return nullptr;
        QAccessible::Id &id = m_buttons[size_t(shown.at(index))];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new PlanButtonAccessible(m_view, m_row, shown.at(index)));
        return QAccessible::accessibleInterface(id);
    }
    int childCount() const override { return int(controls().size()); }
    QAccessibleInterface *childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface *button = child(i); button && button->rect().contains(x, y)) return button;
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        const QList<StorePlanView::Control> shown = controls();
        for (int i = 0; i < shown.size(); ++i)
            if (const QAccessible::Id id = m_buttons[size_t(shown.at(i))];
                id && QAccessible::accessibleInterface(id) == child)
                return i;
        return -1;
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        return spoken(m_view->items()->rows().at(m_row));
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect inView = m_view->visualRect(m_view->items()->index(m_row));
        return QRect(m_view->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !isValid() || m_view->visualRect(m_view->items()->index(m_row)).isEmpty();
        return state;
    }

private:
    QList<StorePlanView::Control> controls() const {
        if (!isValid()) return {};
        const StorePlanItem &item = m_view->items()->rows().at(m_row);
        if (item.kind != StorePlanItem::Kind::comparison) return {};
        if (item.folds) return {StorePlanView::Control::toggle, StorePlanView::Control::revert};
        return {StorePlanView::Control::revert};
    }

    QPointer<StorePlanView> m_view;
    int m_row;
    mutable std::array<QAccessible::Id, 3> m_buttons{};
};

QAccessibleInterface *PlanButtonAccessible::parent() const {
    if (!m_view) return nullptr;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_view);
    return list ? list->child(m_row) : nullptr;
}

// The list, its rows (a part row is the store's widget itself) in order.
class PlanViewAccessible : public QAccessibleWidget {
public:
    explicit PlanViewAccessible(StorePlanView *view) : QAccessibleWidget(view, QAccessible::List) {}
    ~PlanViewAccessible() override {
        for (QAccessible::Id id : std::as_const(m_rows))
            QAccessible::deleteAccessibleInterface(id);
    }
    StorePlanView *view() const { return static_cast<StorePlanView *>(widget()); }
    int childCount() const override { return view()->items()->rowCount(); }
    QAccessibleInterface *child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        const StorePlanItem &item = view()->items()->rows().at(index);
        if (item.kind == StorePlanItem::Kind::part && item.part)
            return QAccessible::queryAccessibleInterface(item.part);
        if (const QAccessible::Id id = m_rows.value(index)) return QAccessible::accessibleInterface(id);
        auto *row = new PlanRowAccessible(view(), index);
        m_rows.insert(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child) return i;
        return -1;
    }
    QAccessibleInterface *focusChild() const override {
        const auto [row, control] = view()->focusedControl();
        QAccessibleInterface *shown = row >= 0 ? child(row) : nullptr;
        if (!shown) return QAccessibleWidget::focusChild();
        for (int i = 0; i < shown->childCount(); ++i)
            if (shown->child(i)->state().focused) return shown->child(i);
        return shown;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return ViewPanelTexts::tr("적용할 변경");
        return QAccessibleWidget::text(t);
    }

private:
    mutable QHash<int, QAccessible::Id> m_rows;
};

QAccessibleInterface *planFactory(const QString &className, QObject *object) {
    if (className == QLatin1String("StorePlanView") && object && object->isWidgetType())
        return new PlanViewAccessible(static_cast<StorePlanView *>(object));
    return nullptr;
}

} // namespace

// ---- View ----------------------------------------------------------------------------------------

StorePlanView::StorePlanView(QWidget *parent) : QListView(parent), m_model(new StorePlanItemModel(this)) {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(planFactory); });
    setModel(m_model);
    setItemDelegate(new StorePlanDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(false);
    // The rows are measured a few cards a turn: a plan of forty languages opens as fast as one of
    // a few, and the rest are measured while the first ones show.
    setLayoutMode(QListView::Batched);
    setBatchSize(16);
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    // Rows follow the text size and the palette: measured and drawn again.
    VeskStyle::follow(this, [this] {
        scheduleDelayedItemsLayout();
        viewport()->update();
    });
}

QSize StorePlanView::sizeHint() const {
    const int content = std::max(m_contentHeight, 1);
    return {QListView::sizeHint().width(), std::min(limit, content)};
}

QSize StorePlanView::minimumSizeHint() const {
    return {0, std::min(shortest, sizeHint().height())};
}

void StorePlanView::fitHeight() {
    int height = 0;
    if (const int rows = m_model->rowCount(); rows > 0) {
        // Once the last row is laid out; until then the list keeps the height it had.
        const QRect last = rectForIndex(m_model->index(rows - 1));
        if (!last.isValid()) return;
        height = last.bottom() + 1 + 2 * spacing();
    }
    if (height == m_contentHeight) return;
    m_contentHeight = height;
    // Told once the layout pass that measured the rows is over: a request made inside it (from a
    // resize the layout itself gave) is lost.
    QMetaObject::invokeMethod(
        this, [this] { updateGeometry(); }, Qt::QueuedConnection);
}

void StorePlanView::updateGeometries() {
    QListView::updateGeometries();
    fitHeight();
    placeParts();
    // Rows that came or went since: the keys stay on a button that is still there, the nearest
    // one after where they were.
    const QList<std::pair<int, Control>> all = controls();
    if (m_focused.first >= 0 && !all.contains(m_focused)) {
        const auto after =
            std::find_if(all.cbegin(), all.cend(), [this](const auto &control) { return control >= m_focused; });
        m_focused = after != all.cend() ? *after
                    : all.isEmpty()     ? std::pair<int, Control>{-1, Control::none}
                                        : all.last();
    }
}

void StorePlanView::resizeEvent(QResizeEvent *event) {
    QListView::resizeEvent(event);
    // Rows are as tall as their texts at the list's width.
    scheduleDelayedItemsLayout();
}

void StorePlanView::scrollContentsBy(int dx, int dy) {
    QListView::scrollContentsBy(dx, dy);
    placeParts();
}

void StorePlanView::rowsInserted(const QModelIndex &parent, int start, int end) {
    QListView::rowsInserted(parent, start, end);
    // A part shows once its row is laid out (placeParts).
    for (int row = start; row <= end; ++row)
        if (QWidget *part = m_model->rows().value(row).part) adoptPart(part);
}

void StorePlanView::adoptPart(QWidget *part) {
    part->setParent(viewport());
    part->installEventFilter(this);
    // Its controls follow the list in the window's Tab order, not the window's last widget, and
    // the list hears when the keys come onto one of them.
    QWidget::setTabOrder(this, part);
    for (QWidget *each : part->findChildren<QWidget *>())
        if (each->focusPolicy() & Qt::TabFocus) each->installEventFilter(this);
}

void StorePlanView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
    QListView::dataChanged(topLeft, bottomRight, roles);
    // A row made anew may measure otherwise, and a part row may hold another widget.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        if (QWidget *part = m_model->rows().value(row).part; part && part->parentWidget() != viewport()) adoptPart(part);
    scheduleDelayedItemsLayout();
}

bool StorePlanView::eventFilter(QObject *watched, QEvent *event) {
    // A part that asks for another size: its row is measured again.
    if (event->type() == QEvent::LayoutRequest && !m_placing && watched->parent() == viewport()) scheduleDelayedItemsLayout();
    if (event->type() == QEvent::FocusIn && watched->isWidgetType())
        partControlFocused(static_cast<QWidget *>(watched), static_cast<QFocusEvent *>(event)->reason());
    return QListView::eventFilter(watched, event);
}

void StorePlanView::placeParts() {
    if (m_placing) return;
    m_placing = true;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const StorePlanItem &item = m_model->rows().at(row);
        if (item.kind != StorePlanItem::Kind::part || !item.part) continue;
        const QRect rect = visualRect(m_model->index(row));
        if (item.part->parentWidget() != viewport()) adoptPart(item.part);
        // A row not laid out yet shows its part once it is.
        if (!rect.isValid()) {
            item.part->hide();
            continue;
        }
        const QRect placed = contentArea(item, rect).toRect();
        if (item.part->geometry() != placed) item.part->setGeometry(placed);
        if (!item.part->isVisible()) item.part->show();
    }
    m_placing = false;
}

QRect StorePlanView::controlRect(int row, Control control) {
    if (row < 0 || row >= m_model->rowCount() || control == Control::none) return {};
    executeDelayedItemsLayout();
    const StorePlanItem &item = m_model->rows().at(row);
    if (item.kind != StorePlanItem::Kind::comparison || (control == Control::toggle && !item.folds)) return {};
    const QRectF area = contentArea(item, visualRect(m_model->index(row)));
    const ComparisonGeometry at(item, area.width());
    return (control == Control::toggle ? at.toggle : at.revert).translated(area.topLeft()).toAlignedRect();
}

StorePlanView::Control StorePlanView::controlAt(const QModelIndex &index, const QPoint &pos) {
    for (const Control control : {Control::toggle, Control::revert})
        if (controlRect(index.row(), control).adjusted(-2, -2, 2, 2).contains(pos)) return control;
    return Control::none;
}

void StorePlanView::press(int row, Control control) {
    if (row < 0 || row >= m_model->rowCount()) return;
    const StorePlanItem &item = m_model->rows().at(row);
    if (item.kind != StorePlanItem::Kind::comparison) return;
    // Refused here, not only faded: a click that lands while a write runs takes nothing back.
    if (control == Control::revert && m_model->revertsEnabled() && item.revert) {
        const std::function<void()> revert = item.revert;
        revert();
    } else if (control == Control::toggle && item.folds && item.toggle) {
        const std::function<void()> toggle = item.toggle;
        toggle();
    }
}

std::pair<int, StorePlanView::Control> StorePlanView::focusedControl() const {
    return hasFocus() ? m_focused : std::pair<int, Control>{-1, Control::none};
}

bool StorePlanView::showsFocusRing() const {
    return m_showsFocus && hasFocus();
}

QList<std::pair<int, StorePlanView::Control>> StorePlanView::controls() const {
    QList<std::pair<int, Control>> all;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const StorePlanItem &item = m_model->rows().at(row);
        if (item.kind != StorePlanItem::Kind::comparison) continue;
        if (item.folds) all.append({row, Control::toggle});
        all.append({row, Control::revert});
    }
    return all;
}

void StorePlanView::setFocusedControl(std::pair<int, Control> control) {
    m_focused = control;
    if (control.first >= 0) {
        const QModelIndex index = m_model->index(control.first);
        scrollTo(index);
        // The button itself in sight, where its row is taller than the list.
        const QRect button = controlRect(control.first, control.second);
        if (button.bottom() > viewport()->height())
            verticalScrollBar()->setValue(verticalScrollBar()->value() + button.bottom() - viewport()->height() + 4);
        else if (button.top() < 0)
            verticalScrollBar()->setValue(verticalScrollBar()->value() + button.top() - 4);
        if (QAccessible::isActive())
            if (QAccessibleInterface *list = QAccessible::queryAccessibleInterface(this))
                if (QAccessibleInterface *row = list->child(control.first))
                    for (int i = 0; i < row->childCount(); ++i)
                        if (QAccessibleInterface *each = row->child(i);
                            each &&
                            each->text(QAccessible::Name) == (control.second == Control::toggle
                                                                  ? toggleText(m_model->rows().at(control.first))
                                                                  : revertText())) {
                            QAccessibleEvent focus(each, QAccessible::Focus);
                            QAccessible::updateAccessibility(&focus);
                        }
    }
    viewport()->update();
}

namespace {
bool takesTab(const QWidget *widget) {
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->isVisible() && widget->isEnabled() &&
           !widget->focusProxy();
}
} // namespace

QList<StorePlanView::Stop> StorePlanView::stops() const {
    QList<Stop> all;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const StorePlanItem &item = m_model->rows().at(row);
        if (item.kind == StorePlanItem::Kind::comparison) {
            if (item.folds) all.append({{row, Control::toggle}, nullptr});
            all.append({{row, Control::revert}, nullptr});
        } else if (item.kind == StorePlanItem::Kind::part && item.part && item.part->isVisible()) {
            // The part's controls in the order its own Tab order has them: they follow it there.
            QWidget *part = item.part;
            if (takesTab(part)) all.append({{row, Control::none}, part});
            for (QWidget *each = part->nextInFocusChain(); each && each != part && part->isAncestorOf(each);
                 each = each->nextInFocusChain())
                if (takesTab(each)) all.append({{row, Control::none}, each});
        }
    }
    return all;
}

qsizetype StorePlanView::currentStop(const QList<Stop> &all) const {
    QWidget *focus = QApplication::focusWidget();
    for (qsizetype i = 0; i < all.size(); ++i) {
        const Stop &stop = all.at(i);
        if (stop.widget ? stop.widget == focus : hasFocus() && stop.control == m_focused) return i;
    }
    return -1;
}

void StorePlanView::goTo(const Stop &stop, Qt::FocusReason reason) {
    m_showsFocus = true;
    const bool steering = std::exchange(m_steering, true);
    if (stop.widget) {
        scrollTo(m_model->index(stop.control.first));
        stop.widget->setFocus(reason);
    } else {
        if (!hasFocus()) {
            m_focused = stop.control;
            setFocus(reason);
        }
        setFocusedControl(stop.control);
    }
    m_steering = steering;
}

void StorePlanView::leave(bool next) {
    // The window's Tab order from the list itself, past everything inside it.
    QWidget *each = this;
    for (;;) {
        each = next ? each->nextInFocusChain() : each->previousInFocusChain();
        if (!each || each == this) return;
        if (isAncestorOf(each) || each->window() != window() || !takesTab(each)) continue;
        each->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
}

void StorePlanView::partControlFocused(QWidget *control, Qt::FocusReason reason) {
    if (m_steering || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)) return;
    const QList<Stop> all = stops();
    if (all.isEmpty()) return;
    // The keys came from outside the list onto a part's control: they enter at the list's end
    // they came from, as onto the list itself.
    const Stop &entry = reason == Qt::BacktabFocusReason ? all.last() : all.first();
    if (entry.widget != control) enterLater(reason);
}

void StorePlanView::enterLater(Qt::FocusReason reason) {
    // Once the focus change under way is over: moved inside it, the keys land where they should
    // but Qt then tells a screen reader of the focus it was giving, and the reader stays there.
    QMetaObject::invokeMethod(
        this,
        [this, reason] {
            QWidget *focus = QApplication::focusWidget();
            if (!focus || (focus != this && !viewport()->isAncestorOf(focus))) return;
            const QList<Stop> all = stops();
            if (!all.isEmpty()) goTo(reason == Qt::BacktabFocusReason ? all.last() : all.first(), reason);
        },
        Qt::QueuedConnection);
}

bool StorePlanView::focusNextPrevChild(bool next) {
    const QList<Stop> all = stops();
    const qsizetype at = currentStop(all);
    if (at >= 0) {
        const qsizetype to = at + (next ? 1 : -1);
        if (to >= 0 && to < all.size())
            goTo(all.at(to), next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        else
            leave(next);
        return true;
    }
    if (hasFocus() && next && !all.isEmpty()) {
        goTo(all.first(), Qt::TabFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void StorePlanView::focusInEvent(QFocusEvent *event) {
    QListView::focusInEvent(event);
    m_showsFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
                   event->reason() == Qt::ShortcutFocusReason;
    if (m_steering) return;
    const QList<Stop> all = stops();
    const QList<std::pair<int, Control>> drawn = controls();
    // Tab comes onto the first stop, Shift+Tab onto the last, a part's control as a drawn button;
    // the button left before stays.
    if (!all.isEmpty() && (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)) {
        const Stop &entry = event->reason() == Qt::BacktabFocusReason ? all.last() : all.first();
        if (entry.widget)
            enterLater(event->reason());
        else
            goTo(entry, event->reason());
        return;
    }
    if (drawn.isEmpty()) {
        m_focused = {-1, Control::none};
        return;
    }
    if (!drawn.contains(m_focused))
        setFocusedControl(drawn.first());
    else
        viewport()->update();
}

void StorePlanView::focusOutEvent(QFocusEvent *event) {
    QListView::focusOutEvent(event);
    viewport()->update();
}

void StorePlanView::keyPressEvent(QKeyEvent *event) {
    const QList<std::pair<int, Control>> all = controls();
    m_showsFocus = true;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (all.contains(m_focused)) {
            press(m_focused.first, m_focused.second);
            return event->accept();
        }
        break;
    case Qt::Key_Down:
    case Qt::Key_Up: {
        // From row to row, onto the first button of the next or previous row that has one.
        const qsizetype at = all.indexOf(m_focused);
        const bool down = event->key() == Qt::Key_Down;
        for (qsizetype i = at + (down ? 1 : -1); i >= 0 && i < all.size(); i += down ? 1 : -1)
            if (all.at(i).first != m_focused.first) {
                const int row = all.at(i).first;
                qsizetype first = i;
                while (first > 0 && all.at(first - 1).first == row)
                    --first;
                setFocusedControl(all.at(first));
                return event->accept();
            }
        break;
    }
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

void StorePlanView::mousePressEvent(QMouseEvent *event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    m_pressed = {-1, Control::none};
    if (event->button() == Qt::LeftButton && index.isValid()) {
        const Control control = controlAt(index, event->position().toPoint());
        if (control != Control::none) {
            m_pressed = {index.row(), control};
            setFocus(Qt::MouseFocusReason);
            m_showsFocus = false;
            setFocusedControl(m_pressed);
            return event->accept();
        }
    }
    QListView::mousePressEvent(event);
}

void StorePlanView::mouseReleaseEvent(QMouseEvent *event) {
    const std::pair<int, Control> pressed = std::exchange(m_pressed, {-1, Control::none});
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && pressed.first >= 0) {
        // A press that ends on the button it began on.
        if (index.isValid() && index.row() == pressed.first &&
            controlAt(index, event->position().toPoint()) == pressed.second)
            press(pressed.first, pressed.second);
        return event->accept();
    }
    QListView::mouseReleaseEvent(event);
}

void StorePlanView::mouseMoveEvent(QMouseEvent *event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool over = index.isValid() && controlAt(index, event->position().toPoint()) != Control::none;
    viewport()->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (m_pressed.first >= 0) return event->accept();
    QListView::mouseMoveEvent(event);
}

bool StorePlanView::viewportEvent(QEvent *event) {
    if (event->type() == QEvent::Leave) viewport()->unsetCursor();
    return QListView::viewportEvent(event);
}
