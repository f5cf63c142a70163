#include "testflight/views/TFFeedbackPage.h"

#include "kit/KeyedListModel.h"
#include "kit/RowFilterProxy.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "testflight/TFFeedbackDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/TFCommonViews.h"
#include "testflight/views/TFFeedbackDetail.h"
#include "testflight/views/TFGroupParts.h"
#include "testflight/views/TFRelativeDate.h"
#include "ui/ShellPage.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskRowList.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskSymbolButton.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHash>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const QList<std::optional<TFFeedback::Kind>> tfFeedbackChipKinds{std::nullopt, TFFeedback::Kind::screenshot,
                                                                 TFFeedback::Kind::crash};

// A one-point line in the hairline colour, across or down.
class TFFeedbackRule : public QWidget {
public:
    explicit TFFeedbackRule(Qt::Orientation orientation) {
        if (orientation == Qt::Horizontal) setFixedHeight(1);
        else setFixedWidth(1);
        VeskStyle::follow(this);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), VeskPalette::hairline()); }
};

// The page background behind the list column.
// As wide as its content asks (the kind chips, the build picker and the title row's actions
// each whole on one line, however long their words are in the language shown), never narrower
// than the column's own width at the text size.
class TFFeedbackColumn : public QWidget {
public:
    TFFeedbackColumn() {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        VeskStyle::follow(this);
    }

    QSize sizeHint() const override {
        const QSize content = QWidget::sizeHint();
        return {std::max(content.width(), VeskTextScale::grownLength(340)), content.height()};
    }
    QSize minimumSizeHint() const override { return {sizeHint().width(), QWidget::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), VeskPalette::canvas()); }
};

// The kind chips and the build picker: the picker at the row's end while both fit the column,
// under the chips where they do not. It asks the column only for the wider of the two, so longer
// words move the picker down rather than widen the column.
class TFFeedbackFilters : public TFSplitRow {
public:
    TFFeedbackFilters(QWidget *chips, QWidget *picker) : TFSplitRow(chips, picker, 8) {}
    QSize sizeHint() const override { return minimumSizeHint(); }
};

QFont feedbackTitleFont() {
    return VeskFont::scaled(13, QFont::DemiBold);
}
QFont feedbackAgeFont() {
    return VeskFont::scaled(11);
}
QFont feedbackCommentFont() {
    return VeskFont::scaled(12);
}
QFont feedbackDetailFont() {
    return VeskFont::scaled(11.5);
}

// One feedback item on a row card: the kind mark, then the title (up to three lines) with the
// new dot and the age, the comment (up to two lines) and the build, device and OS. Its height
// follows the wrapped lines at the list's width, measured once per width and text.
class FeedbackRowDelegate : public VeskRowDelegate {
public:
    // now: the moment the page words the ages as, read once for all rows at each tick of its clock.
    FeedbackRowDelegate(QObject *parent, std::function<QDateTime()> now)
        : VeskRowDelegate(parent), m_now(std::move(now)) {}

    struct Layout {
        QList<VeskLabel::Line> title;
        QList<VeskLabel::Line> comment;
        double ageWidth = 0;
        int height = 0;
    };

    // The card's content width in a list row width wide.
    static double contentWidth(int width) { return std::max(40.0, width - 2 * 10.0 - 2 * 12.0 - 18 - 10); }

    static Layout layoutOf(const TFFeedbackRowModel &row, double width, const QDateTime &now) {
        Layout layout;
        layout.ageWidth = std::ceil(QFontMetricsF(feedbackAgeFont()).horizontalAdvance(row.age(now)));
        // The title keeps room for the dot and the age beside it.
        const double titleWidth = std::max(20.0, width - (row.unseen ? 6 + 7 : 0) - 6 - 4 - layout.ageWidth);
        // The title names the tester, often by address: broken between words only.
        layout.title = VeskLabel::wordLines(row.title, feedbackTitleFont(), titleWidth, 3);
        if (!row.comment.isEmpty())
            layout.comment = VeskLabel::shownLines(row.comment, feedbackCommentFont(), width, true, 2, Qt::ElideNone);
        const double titleLine = VeskLabel::lineHeight(feedbackTitleFont());
        const double first = std::max(layout.title.size() * titleLine, VeskLabel::lineHeight(feedbackAgeFont()));
        double height = 10 + first + 4;
        if (!layout.comment.isEmpty())
            height += layout.comment.size() * VeskLabel::lineHeight(feedbackCommentFont()) + 4;
        height += VeskLabel::lineHeight(feedbackDetailFont()) + 10;
        layout.height = int(std::ceil(height));
        return layout;
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        const TFFeedbackRowModel *row = KeyedListModel<TFFeedbackRowModel>::rowAt(index);
        if (!row) return {};
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        const int width = view ? view->viewport()->width() : 340;
        // Measured once per row, width and text size: a list of a thousand items is laid out
        // again after every filter change.
        const Measure key{width, VeskTextScale::factor(), row->title, row->comment, row->unseen};
        auto cached = m_heights.constFind(row->id);
        int height = 0;
        if (cached != m_heights.constEnd() && cached->first == key) {
            height = cached->second;
        } else {
            height = layoutOf(*row, contentWidth(width), m_now()).height;
            m_heights.insert(row->id, {key, height});
        }
        return {0, (index.row() == 0 ? 10 : 0) + height + 6};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        const TFFeedbackRowModel *row = KeyedListModel<TFFeedbackRowModel>::rowAt(index);
        if (!row) return;
        const QRectF card = QRectF(option.rect).adjusted(10, index.row() == 0 ? 10 : 0, -10, -6);
        painter->save();
        VeskRowPaint::card(*painter, card, row->selected, (option.state & QStyle::State_HasFocus) != 0);
        const QRectF content = card.adjusted(12, 10, -12, -10);
        const bool crash = row->kind == TFFeedback::Kind::crash;
        // The kind mark keeps its size at every text size, so the column of marks stays even.
        const double side = VeskSymbol::sideFor(14, false) * 1.15;
        VeskSymbol::paint(*painter, crash ? QStringLiteral("exclamationmark.triangle") : QStringLiteral("photo"),
                          QRectF(content.left() + (18 - side) / 2, content.top(), side, side),
                          VeskPalette::resolve(crash ? VeskColor::bad : VeskColor::inkSecondary), QFont::DemiBold);
        const QDateTime now = m_now();
        const double left = content.left() + 18 + 10;
        const double width = content.right() - left;
        const Layout layout = layoutOf(*row, width, now);
        const double titleLine = VeskLabel::lineHeight(feedbackTitleFont());
        const double firstHeight = std::max(layout.title.size() * titleLine, VeskLabel::lineHeight(feedbackAgeFont()));
        double titleWidth = 0;
        for (const VeskLabel::Line &line : layout.title)
            titleWidth = std::max(titleWidth, line.width);
        const QRectF titleArea(left, content.top() + (firstHeight - layout.title.size() * titleLine) / 2, width,
                               layout.title.size() * titleLine);
        VeskLabel::paintLines(*painter, titleArea, layout.title, feedbackTitleFont(), VeskPalette::ink());
        if (row->unseen)
            VeskRowPaint::dot(*painter, left + titleWidth + 6, content.top() + firstHeight / 2, 7,
                              VeskPalette::accent());
        VeskRowPaint::line(*painter,
                           QRectF(content.right() - layout.ageWidth, content.top(), layout.ageWidth, firstHeight),
                           row->age(now), feedbackAgeFont(), VeskPalette::inkTertiary(), Qt::ElideNone);
        double y = content.top() + firstHeight + 4;
        if (!layout.comment.isEmpty()) {
            const double height = layout.comment.size() * VeskLabel::lineHeight(feedbackCommentFont());
            VeskLabel::paintLines(*painter, QRectF(left, y, width, height), layout.comment, feedbackCommentFont(),
                                  VeskPalette::inkSecondary());
            y += height + 4;
        }
        VeskRowPaint::line(*painter, QRectF(left, y, width, VeskLabel::lineHeight(feedbackDetailFont())), row->detail,
                           feedbackDetailFont(), VeskPalette::inkTertiary());
        painter->restore();
    }

private:
    struct Measure {
        int width;
        double scale;
        QString title;
        QString comment;
        bool unseen;
        friend bool operator==(const Measure &, const Measure &) = default;
    };
    mutable QHash<QString, std::pair<Measure, int>> m_heights;
    std::function<QDateTime()> m_now;
};

} // namespace

TFFeedbackChip::TFFeedbackChip(const QString &text, QWidget *parent) : QAbstractButton(parent) {
    setText(text);
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    VeskStyle::follow(this);
}

void TFFeedbackChip::setSelected(bool selected) {
    if (m_selected == selected) return;
    m_selected = selected;
    update();
}

QSize TFFeedbackChip::sizeHint() const {
    // Measured semibold, so choosing a chip never makes it wider than its place.
    const QFontMetrics metrics(VeskFont::scaled(12, QFont::DemiBold));
    return {metrics.horizontalAdvance(text()) + 20, std::max(26, metrics.height() + 6)};
}

void TFFeedbackChip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_selected ? VeskPalette::accent() : VeskPalette::sunken());
    painter.drawPath(VeskStyle::capsule(QRectF(rect())));
    painter.setFont(VeskFont::scaled(12, m_selected ? QFont::DemiBold : QFont::Normal));
    painter.setPen(m_selected ? VeskPalette::onAccent() : VeskPalette::inkSecondary());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

TFFeedbackTextButton::TFFeedbackTextButton(const QString &text, QWidget *parent) : QAbstractButton(parent) {
    setText(text);
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    VeskStyle::follow(this);
}

QSize TFFeedbackTextButton::sizeHint() const {
    const QFontMetrics metrics(VeskFont::scaled(11.5, QFont::DemiBold));
    return {metrics.horizontalAdvance(text()) + 2, metrics.height()};
}

void TFFeedbackTextButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setFont(VeskFont::scaled(11.5, QFont::DemiBold));
    painter.setPen(VeskPalette::resolve(VeskColor::accent, isDown() ? 0.6 : 1.0));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

QString TFFeedbackRowModel::age(const QDateTime &now) const {
    return relativeDateText(createdDate, now);
}

QList<TFFeedbackRowModel> TFFeedbackRowModel::rows(const TestFlightController &controller) {
    const TFFeedbackDesk &desk = controller.feedbackDesk();
    const std::optional<QString> &current = desk.selectedFeedbackID();
    QHash<QString, QString> buildTitles;
    for (const TFBuild &build : controller.builds())
        if (!buildTitles.contains(build.id)) buildTitles.insert(build.id, build.displayTitle());
    QList<TFFeedbackRowModel> rows;
    for (const TFFeedback &item : TFFeedback::filtered(desk.feedback(), std::nullopt, std::nullopt)) {
        TFFeedbackRowModel row;
        row.id = item.id;
        row.kind = item.kind;
        row.buildID = item.buildID;
        row.title = ::title(item.kind) + QStringLiteral(" · ") + item.testerName();
        row.unseen = !desk.seenFeedback().contains(item.id);
        row.createdDate = item.createdDate;
        row.comment = item.comment;
        QStringList parts;
        if (item.buildID) parts << buildTitles.value(*item.buildID);
        parts << item.deviceModel << item.osVersion;
        parts.removeAll(QString());
        row.detail = parts.join(QStringLiteral(" · "));
        row.selected = current && *current == item.id;
        rows << row;
    }
    return rows;
}

TFFeedbackPage::TFFeedbackPage(TestFlightController &controller, QWidget *parent)
    : QWidget(parent), m_controller(controller),
      m_clock(this, [this] { m_rows->viewport()->update(); }, [this](const QDateTime &now) {
          return std::any_of(m_model->rows().cbegin(), m_model->rows().cend(), [&now](const TFFeedbackRowModel &row) {
              return row.createdDate && std::abs(row.createdDate->secsTo(now)) < 60;
          });
      }) {
    setObjectName(TestFlightController::rawValue(TestFlightController::Page::feedback));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(buildColumn());
    row->addWidget(new TFFeedbackRule(Qt::Vertical));
    m_detail = new TFFeedbackDetail(controller);
    row->addWidget(m_detail, 1);
    tfRedrawOn(m_controller, {TFShown::lists, TFShown::feedback}, this, [this] { refresh(); });
    refresh();
}

QWidget *TFFeedbackPage::buildColumn() {
    auto *columnWidget = new TFFeedbackColumn;
    auto *column = new QVBoxLayout(columnWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QVBoxLayout;
    header->setContentsMargins(14, 10, 14, 10);
    header->setSpacing(8);
    m_titleRow = new QHBoxLayout;
    m_titleRow->setSpacing(8);
    m_title = new VeskLabel(QString(), 13, QFont::Bold, VeskColor::ink);
    m_titleRow->addWidget(m_title);
    m_titleRow->addWidget(tfReloadButton(m_controller));
    m_titleRow->addStretch(1);
    m_titleRow->addSpacing(8);
    header->addLayout(m_titleRow);

    auto *chipsBox = new QWidget;
    auto *chips = new QHBoxLayout(chipsBox);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(4);
    for (const std::optional<TFFeedback::Kind> &kind : tfFeedbackChipKinds) {
        auto *chip = new TFFeedbackChip(kind ? ::title(*kind) : tr("전체"));
        connect(chip, &QAbstractButton::clicked, this, [this, kind] {
            TFFeedbackFilter filter = m_controller.feedbackDesk().feedbackFilter();
            filter.kind = kind;
            m_controller.feedbackDesk().setFeedbackFilter(filter);
        });
        m_chips << chip;
        chips->addWidget(chip);
    }
    m_buildPicker = new QComboBox;
    // As wide as its longest item, so the build chosen (or all of them) reads whole.
    m_buildPicker->setMinimumWidth(84);
    m_buildPicker->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_buildPicker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_buildPicker->setAccessibleName(tr("빌드"));
    VeskStyle::follow(m_buildPicker, [box = m_buildPicker] { box->setFont(VeskFont::scaled(12)); });
    connect(m_buildPicker, &QComboBox::activated, this, [this](int index) {
        TFFeedbackFilter filter = m_controller.feedbackDesk().feedbackFilter();
        const QString id = m_buildPicker->itemData(index).toString();
        filter.buildID = index <= 0 || id.isEmpty() ? std::nullopt : std::optional<QString>(id);
        m_controller.feedbackDesk().setFeedbackFilter(filter);
    });
    header->addWidget(new TFFeedbackFilters(chipsBox, m_buildPicker));
    column->addLayout(header);
    column->addWidget(new TFFeedbackRule(Qt::Horizontal));

    m_listStack = new QStackedWidget;
    m_model = new TFFeedbackListModel(this);
    // Read as the row is drawn: the title, the new mark, the age, the comment and the build line.
    m_model->spokenText = [](const TFFeedbackRowModel &row) {
        QStringList parts{row.title};
        if (row.unseen) parts << tr("새 피드백");
        parts << row.age(QDateTime::currentDateTime()) << row.comment << row.detail;
        parts.removeAll(QString());
        return parts.join(QStringLiteral(", "));
    };
    m_filter = new RowFilterProxy(this);
    m_filter->setSourceModel(m_model);
    m_rows = new VeskRowList;
    m_rows->setItemDelegate(new FeedbackRowDelegate(m_rows, [this] { return m_clock.now(); }));
    // Each row's height wraps its texts, so a thousand items are measured a batch at a time
    // between other events rather than all before the page first shows.
    m_rows->setLayoutMode(QListView::Batched);
    m_rows->setBatchSize(100);
    m_rows->setModel(m_filter);
    ShellPage::scrollUnderPageBottomBar(m_rows);
    connect(m_rows, &VeskRowList::rowClicked, this, [this](const QModelIndex &index) {
        if (const TFFeedbackRowModel *row = KeyedListModel<TFFeedbackRowModel>::rowAt(index))
            m_controller.feedbackDesk().selectFeedback(row->id);
    });
    VeskStyle::follow(m_rows, [this] { m_rows->reset(); });
    m_listStack->addWidget(m_rows);
    m_empty = new VeskLabel(QString(), 12.5, QFont::Normal, VeskColor::inkTertiary);
    m_empty->setWrap(true);
    m_empty->setAlignment(Qt::AlignCenter);
    auto *emptyHolder = new QWidget;
    auto *emptyColumn = new QVBoxLayout(emptyHolder);
    emptyColumn->setContentsMargins(14, 14, 14, 14);
    emptyColumn->addStretch(1);
    emptyColumn->addWidget(m_empty);
    emptyColumn->addStretch(1);
    m_listStack->addWidget(emptyHolder);
    column->addWidget(m_listStack, 1);
    return columnWidget;
}

QList<TFFeedbackRowModel> TFFeedbackPage::rows() const {
    QList<TFFeedbackRowModel> rows;
    for (int i = 0; i < m_filter->rowCount(); ++i)
        if (const TFFeedbackRowModel *row = KeyedListModel<TFFeedbackRowModel>::rowAt(m_filter->index(i, 0)))
            rows << *row;
    return rows;
}

QRect TFFeedbackPage::rowRect(const QString &feedbackID) const {
    const int at = m_model->rowOf(feedbackID);
    const QModelIndex index = at < 0 ? QModelIndex() : m_filter->mapFromSource(m_model->index(at));
    if (!index.isValid()) return {};
    m_rows->scrollTo(index);
    return m_rows->visualRect(index);
}

QString TFFeedbackPage::emptyText() const { return m_listStack->currentIndex() == 1 ? m_empty->text() : QString(); }

void TFFeedbackPage::refresh() {
    refreshHeader();
    refreshPicker();
    refreshList();
}

void TFFeedbackPage::refreshHeader() {
    const Made inputs{m_controller.feedbackDesk().feedback(), {}, {}, {}, m_controller.feedbackDesk().feedbackFilter()};
    if (!m_countMade || !m_countMade->sameAs(inputs)) {
        m_countMade = inputs;
        m_filteredCount = m_controller.feedbackDesk().filteredFeedback().size();
    }
    m_title->setText(tr("피드백 %1").arg(m_filteredCount));
    const TFFeedbackFilter &filter = m_controller.feedbackDesk().feedbackFilter();
    for (int i = 0; i < m_chips.size(); ++i)
        m_chips.at(i)->setSelected(filter.kind == tfFeedbackChipKinds.at(i));
    const bool offerMarkAll = m_controller.feedbackDesk().unseenFeedbackCount() >= 1;
    if (offerMarkAll == bool(m_markAll)) return;
    if (!offerMarkAll) {
        // Its own click may be what got here: it goes once the click is over.
        m_markAll->hide();
        m_markAll->deleteLater();
        m_markAll = nullptr;
        return;
    }
    m_markAll = new TFFeedbackTextButton(tr("모두 읽음"));
    connect(m_markAll, &QAbstractButton::clicked, this, [this] { m_controller.feedbackDesk().markAllFeedbackSeen(); });
    m_titleRow->addWidget(m_markAll);
}

void TFFeedbackPage::refreshPicker() {
    QList<std::pair<QString, QString>> builds;
    for (const TFBuild &build : m_controller.feedbackDesk().feedbackBuilds())
        builds.append({build.id, build.displayTitle()});
    if (builds != m_pickerBuilds || m_buildPicker->count() == 0) {
        m_pickerBuilds = builds;
        m_buildPicker->clear();
        m_buildPicker->addItem(tr("모든 빌드"), QString());
        for (const auto &[id, title] : builds)
            m_buildPicker->addItem(title, id);
    }
    const std::optional<QString> &chosen = m_controller.feedbackDesk().feedbackFilter().buildID;
    // A chosen build that is no longer offered still filters; the picker then names none.
    const int index = chosen ? m_buildPicker->findData(*chosen) : 0;
    m_buildPicker->setCurrentIndex(index);
}

void TFFeedbackPage::refreshList() {
    const TFFeedbackDesk &desk = m_controller.feedbackDesk();
    const Made inputs{desk.feedback(), m_controller.builds(), desk.seenFeedback(), desk.selectedFeedbackID(), {}};
    if (!m_rowsMade || !m_rowsMade->sameAs(inputs)) {
        Made otherMarks = inputs;
        otherMarks.selected = m_rowsMade ? m_rowsMade->selected : std::nullopt;
        otherMarks.seen = m_rowsMade ? m_rowsMade->seen : QSet<QString>();
        if (m_rowsMade && m_rowsMade->sameAs(otherMarks)) {
            // Only the choice moved, and with it a seen mark: the rows stay as they were made,
            // the few whose marks changed marked anew.
            QList<TFFeedbackRowModel> rows = m_model->rows();
            for (TFFeedbackRowModel &row : rows) {
                row.selected = inputs.selected && *inputs.selected == row.id;
                row.unseen = !inputs.seen.contains(row.id);
            }
            m_model->setRows(std::move(rows));
        } else {
            m_model->setRows(TFFeedbackRowModel::rows(m_controller));
        }
        m_rowsMade = inputs;
        m_clock.read();
    }
    const TFFeedbackFilter &filter = m_controller.feedbackDesk().feedbackFilter();
    if (m_filterShown != filter) {
        m_filterShown = filter;
        m_filter->setTest([this, filter](int row) {
            const TFFeedbackRowModel &item = m_model->at(row);
            return (!filter.kind || item.kind == *filter.kind) && (!filter.buildID || item.buildID == filter.buildID);
        });
    }
    const std::optional<QString> &selected = m_controller.feedbackDesk().selectedFeedbackID();
    const int at = selected ? m_model->rowOf(*selected) : -1;
    m_rows->setCurrentRow(at < 0 ? QModelIndex() : m_filter->mapFromSource(m_model->index(at)));
    // The ages are worded when painted, as of the page's clock: the rows in sight say them anew.
    m_rows->viewport()->update();
    if (m_filter->rowCount() == 0) {
        m_empty->setText(m_controller.feedbackDesk().feedback().isEmpty() ? tr("아직 받은 피드백이 없습니다.")
                                                                          : tr("조건에 맞는 피드백이 없습니다."));
        m_listStack->setCurrentIndex(1);
    } else {
        m_listStack->setCurrentIndex(0);
    }
}
