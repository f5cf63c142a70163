#include "ui/ReviewList.h"

#include "kit/VeskTextScale.h"
#include "ui/ReviewCards.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/TextCut.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {
// The App Store's reviews page named these texts first; both pages share its translations.
struct ReviewListTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreReviewsSection)
};

QFont dotFont() {
    return VeskFont::fixed(7);
}
QFont titleFont() {
    return VeskFont::scaled(13, QFont::Bold);
}
QFont bodyFont() {
    return VeskFont::scaled(12.5);
}
QFont metaFont() {
    return VeskFont::scaled(11.5);
}
const QString dot = QStringLiteral("●");
constexpr double starSize = 12;
constexpr int headerGap = 6;
constexpr int bodyMaxLines = 2;

// Where the header line's pieces sit in a card: as a row of the dot, the stars, the title taking
// what is left and the tag, 6 apart, each centred in the row's height.
struct HeaderLine {
    int height = 0;
    QRect dot, stars, title, tag;
};

HeaderLine headerLine(const ReviewCardContent &content, const QRect &inner) {
    HeaderLine line;
    const QSize dotSize(int(std::ceil(QFontMetricsF(dotFont()).horizontalAdvance(dot))) + 1,
                        int(VeskLabel::lineHeight(dotFont())));
    const QSize stars = StoreStars::sizeFor(starSize);
    const int titleHeight = int(VeskLabel::lineHeight(titleFont()));
    const QSize tag = content.tag ? VeskTag::sizeFor(content.tag->first) : QSize();
    // The new dot counts whether it shows or not: a card's height does not follow its mark, which
    // changes with every card read while the list keeps what it measured.
    line.height = std::max({stars.height(), titleHeight, dotSize.height(), content.tag ? tag.height() : 0});
    const auto centred = [&](int x, QSize size) {
        return QRect(x, inner.top() + (line.height - size.height()) / 2, size.width(), size.height());
    };
    int x = inner.left();
    if (content.isNew) {
        line.dot = centred(x, dotSize);
        x += dotSize.width() + headerGap;
    }
    line.stars = centred(x, stars);
    x += stars.width() + headerGap;
    int right = inner.right() + 1;
    if (content.tag) {
        line.tag = centred(right - tag.width(), tag);
        right -= tag.width() + headerGap;
    }
    line.title = centred(x, QSize(std::max(0, right - x), titleHeight));
    return line;
}

QString accessibleText(const ReviewCardContent &content) {
    QStringList parts{reviewStarsName(content.rating)};
    if (content.isNew) parts << ReviewListTexts::tr("새 리뷰");
    parts << content.headline;
    if (content.tag) parts << content.tag->first;
    parts << content.body << content.meta;
    return parts.join(QStringLiteral(", "));
}

} // namespace

// ---- Rows ----------------------------------------------------------------------------------------

QVariant ReviewRows::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    switch (role) {
    case Qt::DisplayRole:
        return content(index.row()).headline;
    case Qt::AccessibleTextRole:
        return accessibleText(content(index.row()));
    case contentRole:
        return QVariant::fromValue(content(index.row()));
    case selectedRole:
        return m_selected && *m_selected == content(index.row()).id;
    default:
        return {};
    }
}

void ReviewRows::setSelectedID(const std::optional<QString> &id) {
    if (m_selected == id) return;
    const std::optional<QString> previous = std::exchange(m_selected, id);
    for (const std::optional<QString> &changed : {previous, id})
        if (const int row = changed ? rowOfID(*changed) : -1; row >= 0)
            emit dataChanged(index(row), index(row), {selectedRole});
}

// ---- Delegate ------------------------------------------------------------------------------------

ReviewCardDelegate::ReviewCardDelegate(QListView *view) : QStyledItemDelegate(view), m_view(view) {}

void ReviewCardDelegate::forgetHeights() const {
    m_shown.clear();
    // The measures of the size shown now are looked up when next asked for.
    m_measures = nullptr;
}

ReviewCardDelegate::Measures &ReviewCardDelegate::measures() const {
    if (m_measures) return *m_measures;
    const double size = VeskTextScale::factor();
    auto kept = m_bySize.find(size);
    if (kept == m_bySize.end()) {
        if (m_bySize.size() >= keptSizes) m_bySize.clear();
        kept = m_bySize.emplace(size, Measures{}).first;
        kept->second.body = bodyFont();
    }
    m_measures = &kept->second;
    return *m_measures;
}

int ReviewCardDelegate::bodyLines(const QString &body, int textWidth) const {
    Measures &at = measures();
    if (!at.lines.count(textWidth) && at.lines.size() >= 2) at.lines.clear();
    QHash<QString, int> &known = at.lines[textWidth];
    if (const auto found = known.constFind(body); found != known.constEnd()) return *found;
    const int lines = bodyLineCount(body, at.body, textWidth);
    ++m_measuredTexts;
    known.insert(body, lines);
    return lines;
}

int ReviewCardDelegate::bodyLineCount(const QString &body, const QFont &font, int textWidth) {
    // The card shows one line of a text that fits in one and two of any other (the second cut
    // short). Whether it fits shows in the first line's worth of the text: no line more can fit
    // in the width than it holds of the narrowest common character, so a prefix of that many
    // that is already too wide settles it without shaping the rest of a long review.
    const auto isBreak = [](QChar c) {
        return c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    };
    // Blanks at the end hang past the width; a break there still starts a line.
    qsizetype end = body.size();
    while (end > 0 && body.at(end - 1).isSpace() && !isBreak(body.at(end - 1)))
        --end;
    const QStringView text = QStringView(body).left(end);
    if (text.isEmpty()) return 1;
    const bool breaks = std::any_of(text.begin(), text.end(), isBreak);
    if (!breaks) {
        const QFontMetricsF metrics(font);
        const double narrowest = std::max(1.0, metrics.horizontalAdvance(QLatin1Char(' ')));
        const qsizetype room = qsizetype(textWidth / narrowest) + 2;
        const QStringView prefix = text.left(room);
        const double advance = metrics.horizontalAdvance(prefix.toString());
        if (advance > textWidth) return bodyMaxLines;
        if (prefix.size() == text.size()) return 1;
    }
    // A line break, or a line of characters narrower than a blank (or marks, which take no room):
    // laid out as the card paints it, from what its two lines can show.
    return int(VeskLabel::shownLines(body, font, textWidth, true, bodyMaxLines, Qt::ElideRight).size());
}

int ReviewCardDelegate::headerHeight(const ReviewCardShape &shape) const {
    // One of a few: the header's height follows only the tag's text.
    const QString &key = shape.tag;
    QHash<QString, int> &heights = measures().headerHeights;
    if (const auto known = heights.constFind(key); known != heights.constEnd()) return *known;
    ReviewCardContent header;
    if (!shape.tag.isEmpty()) header.tag = std::pair(shape.tag, VeskColor::ok);
    const int height = headerLine(header, QRect(0, 0, 1000, 1)).height;
    heights.insert(key, height);
    return height;
}

int ReviewCardDelegate::cardHeight(const ReviewCardShape &shape, int width) const {
    std::optional<std::pair<int, int>> &lineHeights = measures().lineHeights;
    if (!lineHeights)
        lineHeights = std::pair(int(VeskLabel::lineHeight(bodyFont())), int(VeskLabel::lineHeight(metaFont())));
    const int textWidth = std::max(1, width - 2 * paddingX);
    const int body = bodyLines(shape.body, textWidth) * lineHeights->first;
    return paddingY + headerHeight(shape) + lineGap + body + lineGap + lineHeights->second + paddingY;
}

namespace {
// The card behind an index of the list's rows or the filter over them, without a copy.
const ReviewCardContent *cardAt(const QModelIndex &index) {
    const auto [rows, row] = KeyedRows::sourceRow<ReviewRows>(index);
    return rows && row >= 0 && row < rows->rowCount() ? &rows->content(row) : nullptr;
}
} // namespace

QSize ReviewCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const {
    const int width = std::max(1, m_view->viewport()->width() - 2 * m_view->spacing());
    // Measured from what the review says, not from its card made whole.
    const auto [rows, row] = KeyedRows::sourceRow<ReviewRows>(index);
    if (!rows || row < 0 || row >= rows->rowCount()) return {width, 0};
    return {width, cardHeight(rows->shape(row), width)};
}

void ReviewCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const ReviewCardContent *shown = cardAt(index);
    if (!shown) return;
    const ReviewCardContent &content = *shown;
    const bool selected = index.data(ReviewRows::selectedRole).toBool();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    const QRect card = option.rect;
    VeskStyle::fillAndStroke(*painter, VeskStyle::rounded(QRectF(card).adjusted(0.75, 0.75, -0.75, -0.75), 10),
                             selected ? VeskPalette::accentSoft() : VeskPalette::surface(),
                             selected ? VeskPalette::accent() : VeskPalette::hairline(), selected ? 1.5 : 1);
    const QRect inner = card.adjusted(paddingX, paddingY, -paddingX, -paddingY);
    const HeaderLine line = headerLine(content, inner);
    if (content.isNew)
        VeskLabel::paintLines(*painter, line.dot, shownLines(Text::dot, dot, line.dot.width()), dotFont(),
                              VeskPalette::accent());
    StoreStars::paint(*painter, line.stars.topLeft(), line.stars.height(), content.rating, starSize);
    VeskLabel::paintLines(*painter, line.title, shownLines(Text::title, content.headline, line.title.width()),
                          titleFont(), VeskPalette::ink());
    if (content.tag)
        VeskTag::paint(*painter, line.tag, content.tag->first, content.tag->second);
    const int bodyTop = inner.top() + line.height + lineGap;
    const QList<VeskLabel::Line> body = shownLines(Text::body, content.body, inner.width());
    const int bodyHeight = int(body.size()) * int(VeskLabel::lineHeight(bodyFont()));
    VeskLabel::paintLines(*painter, QRectF(inner.left(), bodyTop, inner.width(), bodyHeight), body, bodyFont(),
                          VeskPalette::inkSecondary());
    const int metaTop = bodyTop + bodyHeight + lineGap;
    VeskLabel::paintLines(*painter, QRectF(inner.left(), metaTop, inner.width(), VeskLabel::lineHeight(metaFont())),
                          shownLines(Text::meta, content.meta, inner.width()), metaFont(), VeskPalette::inkTertiary());
    painter->restore();
}

QList<VeskLabel::Line> ReviewCardDelegate::shownLines(Text kind, const QString &text, int width) const {
    ShownKey key{kind, text, width};
    if (const auto kept = m_shown.constFind(key); kept != m_shown.constEnd()) return *kept;
    if (m_shown.size() >= keptShown) m_shown.clear();
    // Each text as its label in the card widget drew it: one line cut at the end, or the text's
    // first two lines.
    const QFont font = kind == Text::dot ? dotFont() : kind == Text::title ? titleFont() : kind == Text::body ? bodyFont() : metaFont();
    const bool wrapped = kind == Text::body;
    QList<VeskLabel::Line> lines =
        VeskLabel::shownLines(text, font, width, wrapped, wrapped ? bodyMaxLines : 0, Qt::ElideRight);
    return *m_shown.insert(std::move(key), std::move(lines));
}

// ---- View ----------------------------------------------------------------------------------------

ReviewListView::ReviewListView(QWidget *parent) : QListView(parent) {
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(false);
    // The rows' heights follow the width their text wraps at.
    setResizeMode(QListView::Adjust);
    // Thousands of rows are measured a batch at a time between other events, not in one go. A
    // row costs one measure of its text's first line, so a batch of 200 takes a few milliseconds:
    // well inside a frame, with room left for painting and the keys.
    setLayoutMode(QListView::Batched);
    setBatchSize(200);
    // Rows 8 apart and 10 from the edges, as the cards of the page always stood.
    setSpacing(4);
    setViewportMargins(6, 6, 6, 6);
    viewport()->setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);
    VeskStyle::follow(this, [this] {
        QPalette p = palette();
        p.setColor(QPalette::Base, VeskPalette::canvas());
        p.setColor(QPalette::Window, VeskPalette::canvas());
        setPalette(p);
    });
    // The cards' heights follow the fonts alone: a theme keeps them, and a list behind another
    // page measures its thousands of cards again when it is shown, not at the change.
    VeskStyle::followTextSize(this, [this] {
        if (auto *delegate = qobject_cast<ReviewCardDelegate *>(itemDelegate())) delegate->forgetHeights();
        scheduleDelayedItemsLayout();
    });
    connect(this, &QListView::clicked, this, &ReviewListView::chosen);
}

QRect ReviewListView::laidOutRect(const QModelIndex &index) {
    executeDelayedItemsLayout();
    return visualRect(index);
}

void ReviewListView::keyPressEvent(QKeyEvent *event) {
    m_keyMoving = true;
    QListView::keyPressEvent(event);
    m_keyMoving = false;
}

void ReviewListView::tellCurrent() {
    if (currentIndex().isValid()) QListView::currentChanged(currentIndex(), currentIndex());
}

void ReviewListView::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    // The list view tells its new current row as the focus, whether the list has the keys or
    // not: a filter or a choice made from the sidebar moved a screen reader to the row while the
    // keys stayed where they were. Without the keys the row only becomes current.
    if (hasFocus())
        QListView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
    // Only a move by key chooses; the page setting the current row to its choice does not.
    if (m_keyMoving && current.isValid()) emit chosen(current);
}

// ---- List ----------------------------------------------------------------------------------------

ReviewList::ReviewList(const QString &noneText, std::function<void(const QString &)> choose, QWidget *parent)
    : QWidget(parent), m_choose(std::move(choose)) {
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget;
    root->addWidget(m_pages);
    auto *none = new VeskLabel(noneText, 12.5, QFont::Normal, VeskColor::inkTertiary);
    none->setAlignment(Qt::AlignCenter);
    m_pages->addWidget(none);
    m_view = new ReviewListView;
    // Named for a screen reader, which read an unnamed list.
    m_view->setAccessibleName(ReviewListTexts::tr("리뷰 목록"));
    m_delegate = new ReviewCardDelegate(m_view);
    m_view->setItemDelegate(m_delegate);
    m_view->setModel(&m_proxy);
    m_pages->addWidget(m_view);
    connect(m_view, &ReviewListView::chosen, this, [this](const QModelIndex &index) {
        const QString id = index.data(ReviewRows::contentRole).value<ReviewCardContent>().id;
        // Choosing redraws the page, which the click's own signal is still part of.
        QMetaObject::invokeMethod(
            this, [this, id] { m_choose(id); }, Qt::QueuedConnection);
    });
    showRows();
}

void ReviewList::setRows(ReviewRows *rows) {
    m_rows = rows;
    m_proxy.setSourceModel(rows);
    showRows();
}

void ReviewList::setRule(std::function<bool(int)> passes, std::function<bool(int, int)> precedes) {
    m_proxy.setTest(std::move(passes));
    m_proxy.setOrder(std::move(precedes));
    showRows();
}

void ReviewList::refilter(bool orderChanged) {
    if (orderChanged) m_proxy.reorder();
    m_proxy.refilter();
    showRows();
}

void ReviewList::setSelectedID(const std::optional<QString> &id) {
    if (m_rows) m_rows->setSelectedID(id);
    showRows();
}

void ReviewList::showRows() {
    m_pages->setCurrentIndex(m_proxy.rowCount() == 0 ? 0 : 1);
    // The chosen card is where the keys move from.
    const int row = m_rows && m_rows->selectedID() ? m_rows->rowOfID(*m_rows->selectedID()) : -1;
    const QModelIndex current = row < 0 ? QModelIndex() : m_proxy.mapFromSource(m_rows->index(row));
    if (m_view->currentIndex() != current)
        m_view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

int ReviewList::shownCount() const {
    return m_proxy.rowCount();
}

ReviewCardContent ReviewList::shownContent(int row) const {
    return m_proxy.index(row, 0).data(ReviewRows::contentRole).value<ReviewCardContent>();
}

bool ReviewList::isShownSelected(int row) const {
    return m_proxy.index(row, 0).data(ReviewRows::selectedRole).toBool();
}

QRect ReviewList::shownRect(int row) {
    return m_view->laidOutRect(m_proxy.index(row, 0));
}

void ReviewList::chooseNext() {
    const int count = m_proxy.rowCount();
    if (count == 0)
        return;
    const int row = m_view->currentIndex().isValid() ? m_view->currentIndex().row() : -1;
    const int next = row + 1 < count ? row + 1 : std::max(0, row - 1);
    const QModelIndex index = m_proxy.index(next, 0);
    // The list takes the keys first, so its row says it has them as it becomes the current one:
    // a list that had them and no row told, and a reader heard only "리뷰 목록".
    m_view->setFocus(Qt::OtherFocusReason);
    if (m_view->currentIndex() == index)
        m_view->tellCurrent();
    else
        m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    m_choose(index.data(ReviewRows::contentRole).value<ReviewCardContent>().id);
}

bool ReviewList::showsNone() const {
    return m_pages->currentIndex() == 0;
}
