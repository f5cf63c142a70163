#include "testflight/views/TFBuildsPage.h"

#include "ui/TextCut.h"

#include "kit/KeyedListModel.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "platform/PlatformWords.h"
#include "testflight/TFBuildDesk.h"
#include "testflight/TFGroupDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/TFBuildDetail.h"
#include "testflight/views/TFBuildRows.h"
#include "testflight/views/TFCommonViews.h"
#include "testflight/views/TFRelativeDate.h"
#include "ui/ShellPage.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskRowList.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbolButton.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QHelpEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QSet>
#include <QToolTip>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {
// A one-point line in the hairline colour, across or down.
class BuildListDivider : public QWidget {
public:
    explicit BuildListDivider(Qt::Orientation orientation) {
        if (orientation == Qt::Horizontal) setFixedHeight(1);
        else setFixedWidth(1);
        VeskStyle::follow(this);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), VeskPalette::hairline());
    }
};

// The list column on the page background.
class BuildListColumn : public QWidget {
public:
    BuildListColumn() { VeskStyle::follow(this); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), VeskPalette::canvas());
    }
};

QFont buildNumberFont() {
    return VeskFont::scaled(13.5, QFont::Bold);
}
QFont buildDetailFont() {
    return VeskFont::scaled(11.5);
}
QFont buildUploadFont() {
    return VeskFont::scaled(11);
}
QFont buildHeadingFont() {
    return VeskFont::scaled(11, QFont::DemiBold);
}

// "빌드 12": what a build's row leads with.
QString buildNumberText(const TFBuildListRow &row) {
    return TFBuildList::tr("빌드 %1").arg(row.title);
}

constexpr int listPadding = 10;
constexpr int rowGap = 6;

// The rows as the stacked rows of a card column: headings indented 4 and set 8 below what is
// above them, builds on a row card with their content 12 in from its sides and 10 from its top
// and bottom. A build's state tag follows its number on the first line, the upload time at its
// end; where they do not all fit (large text, a long state in the language shown) the tag takes a
// line of its own under the number, and only a tag wider than the whole row is cut, with "…" and
// its whole text under the pointer.
class BuildRowDelegate : public VeskRowDelegate {
public:
    // texts: what a row says, as the list worded it for its clock's last tick.
    BuildRowDelegate(QObject *parent, std::function<const QStringList &(const TFBuildListRow &)> texts)
        : VeskRowDelegate(parent), m_texts(std::move(texts)) {}

    static int firstLine() {
        return std::max(
            20, int(std::max(VeskLabel::lineHeight(buildNumberFont()), VeskLabel::lineHeight(buildUploadFont()))));
    }
    static constexpr int tagLine = 20; // a tag's height, as the kit draws it
    static constexpr int lineGap = 5;
    static constexpr double pendingRoom = 8 + 6;
    static double contentWidth(double rowWidth) { return rowWidth - 2 * listPadding - 2 * 12; }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        const TFBuildListRow *row = KeyedListModel<TFBuildListRow>::rowAt(index);
        if (!row) return {};
        followTextSize();
        const int top = row->first ? listPadding : 0;
        if (row->heading) return {0, top + (row->first ? 0 : 8) + m_headingHeight + rowGap};
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        const double width = contentWidth(view ? view->viewport()->width() : VeskTextScale::grownLength(300));
        // From the row's texts as worded once for the list's clock, each width measured once.
        const QStringList &texts = m_texts(*row);
        const bool below = tagBelow(cachedWidth(m_numberWidths, *m_numberMetrics, texts.at(0)), cachedTagWidth(row->status),
                                    cachedWidth(m_uploadWidths, *m_uploadMetrics, texts.at(2)), row->pending, width);
        return {0, shortHeight(*row) + (below ? tagLine + lineGap : 0)};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        const TFBuildListRow *row = KeyedListModel<TFBuildListRow>::rowAt(index);
        if (!row) return;
        QRectF area = QRectF(option.rect).adjusted(listPadding, row->first ? listPadding : 0, -listPadding, -rowGap);
        painter->save();
        if (row->heading) {
            area.adjust(4, row->first ? 0 : 8, 0, 0);
            VeskRowPaint::line(*painter, area, row->title, buildHeadingFont(), VeskPalette::inkTertiary());
            painter->restore();
            return;
        }
        VeskRowPaint::card(*painter, area, row->selected, (option.state & QStyle::State_HasFocus) != 0);
        const QStringList &texts = m_texts(*row);
        const Geometry at = geometry(*row, texts, option.rect, isTall(*row, option.rect));
        const bool expired = row->status == TFBuildStatus::expired;
        // Number, state and mark keep their room; the upload time gives way first.
        VeskRowPaint::line(*painter, at.number, texts.at(0), buildNumberFont(),
                           expired ? VeskPalette::inkTertiary() : VeskPalette::ink(), Qt::ElideNone);
        VeskRowPaint::tag(*painter, at.tag.left(), at.tag.center().y(), texts.at(1),
                          VeskPalette::resolve(TFBuildRows::statusColor(row->status)), QColor(Qt::transparent),
                          at.tag.width());
        if (row->pending) VeskRowPaint::dot(*painter, at.pendingLeft, at.number.center().y(), 6, VeskPalette::orange());
        VeskRowPaint::line(*painter, at.upload, texts.at(2), buildUploadFont(), VeskPalette::inkTertiary(),
                           Qt::ElideRight, Qt::AlignRight | Qt::AlignVCenter);
        VeskRowPaint::line(*painter, at.detail, texts.at(3), buildDetailFont(), VeskPalette::inkSecondary());
        painter->restore();
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override {
        const TFBuildListRow *row = KeyedListModel<TFBuildListRow>::rowAt(index);
        if (!row || row->heading) return false;
        const QStringList &texts = m_texts(*row);
        const Geometry at = geometry(*row, texts, option.rect, isTall(*row, option.rect));
        if (at.tag.contains(event->pos()) && VeskRowPaint::tagText(texts.at(1), at.tag.width()) != texts.at(1))
            QToolTip::showText(event->globalPos(), texts.at(1).toHtmlEscaped(), view);
        else
            QToolTip::hideText();
        return true;
    }

private:
    // Whether the state tag goes under the number: number, tag, pending mark and upload time
    // together are wider than the content.
    static bool tagBelow(double numberWidth, double tagWidth, double uploadWidth, bool pending, double contentWidth) {
        return std::ceil(numberWidth) + 8 + tagWidth + (pending ? pendingRoom : 0) + 4 + 8 + std::ceil(uploadWidth) >
               contentWidth;
    }

    // Every row of a kind is as tall as the others but for the tag's line: the list lays out a
    // thousand builds at once, and making their fonts for each would cost more than the layout
    // itself.
    void followTextSize() const {
        if (m_heightsScale == VeskTextScale::factor() && m_heightsFont == QGuiApplication::font()) return;
        m_heightsScale = VeskTextScale::factor();
        m_heightsFont = QGuiApplication::font();
        m_headingHeight = int(VeskLabel::lineHeight(buildHeadingFont()));
        m_buildHeight = 10 + firstLine() + lineGap + int(VeskLabel::lineHeight(buildDetailFont())) + 10;
        m_numberMetrics.emplace(buildNumberFont());
        m_uploadMetrics.emplace(buildUploadFont());
        m_tagWidths.clear();
        m_numberWidths.clear();
        m_uploadWidths.clear();
    }
    // A text's width in the metrics' font: the numbers are the builds', the upload times a few.
    static double cachedWidth(QHash<QString, double> &widths, const QFontMetricsF &metrics, const QString &text) {
        const auto found = widths.constFind(text);
        if (found != widths.constEnd()) return *found;
        if (widths.size() > 4096) widths.clear();
        return *widths.insert(text, TextCut::lineAdvance(text, metrics, TextCut::widestLine));
    }
    int shortHeight(const TFBuildListRow &row) const { return (row.first ? listPadding : 0) + m_buildHeight + rowGap; }
    // Whether the list laid the row out with the tag's line: what it measured then holds, though
    // the upload time's wording has changed since.
    bool isTall(const TFBuildListRow &row, const QRect &rect) const {
        followTextSize();
        return rect.height() > shortHeight(row);
    }

    double cachedTagWidth(TFBuildStatus status) const {
        const auto found = m_tagWidths.constFind(int(status));
        if (found != m_tagWidths.constEnd()) return *found;
        return *m_tagWidths.insert(int(status), VeskRowPaint::tagWidth(title(status)));
    }

    // Where a build row's pieces go in its rect.
    struct Geometry {
        QRectF number, tag, upload, detail;
        double pendingLeft = 0;
    };
    static Geometry geometry(const TFBuildListRow &row, const QStringList &texts, const QRect &rect, bool below) {
        const QRectF area = QRectF(rect).adjusted(listPadding, row.first ? listPadding : 0, -listPadding, -rowGap);
        const QRectF content = area.adjusted(12, 10, -12, -10);
        const QRectF first(content.left(), content.top(), content.width(), firstLine());
        const double numberWidth = std::ceil(QFontMetricsF(buildNumberFont()).horizontalAdvance(texts.at(0)));
        const double tagWidth = VeskRowPaint::tagWidth(texts.at(1));
        Geometry at;
        at.number = QRectF(first.left(), first.top(), numberWidth + 1, first.height());
        double x = first.left() + numberWidth + 8;
        double detailTop = first.bottom() + lineGap;
        if (below) {
            at.tag = QRectF(content.left(), first.bottom() + lineGap, std::min(tagWidth, content.width()), tagLine);
            detailTop = at.tag.bottom() + lineGap;
        } else {
            at.tag = QRectF(x, std::round(first.center().y() - tagLine / 2.0), tagWidth, tagLine);
            x += tagWidth;
        }
        if (row.pending) {
            at.pendingLeft = below ? x : x + 8;
            x = at.pendingLeft + 6;
        }
        x += 4 + 8;
        const double uploadWidth = std::ceil(QFontMetricsF(buildUploadFont()).horizontalAdvance(texts.at(2)));
        const double uploadLeft = std::max(x, first.right() - uploadWidth);
        at.upload = QRectF(uploadLeft, first.top(), first.right() - uploadLeft, first.height());
        at.detail = QRectF(content.left(), detailTop, content.width(), VeskLabel::lineHeight(buildDetailFont()));
        return at;
    }

    mutable double m_heightsScale = 0;
    mutable QFont m_heightsFont;
    mutable int m_headingHeight = 0;
    mutable int m_buildHeight = 0;
    mutable std::optional<QFontMetricsF> m_numberMetrics;
    mutable std::optional<QFontMetricsF> m_uploadMetrics;
    mutable QHash<int, double> m_tagWidths; // by state, at the text size above
    mutable QHash<QString, double> m_numberWidths; // by text, at the text size above
    mutable QHash<QString, double> m_uploadWidths;
    std::function<const QStringList &(const TFBuildListRow &)> m_texts;
};
} // namespace

QList<TFBuildListRow> TFBuildListRow::rows(const TestFlightController &controller) {
    QHash<QString, int> groupCounts;
    for (const TFGroup &group : controller.groupDesk().effectiveGroups()) {
        QSet<QString> counted;
        for (const QString &id : group.buildIDs)
            if (!counted.contains(id)) {
                counted.insert(id);
                ++groupCounts[id];
            }
    }
    QList<TFBuildListRow> rows;
    for (const TFBuildDesk::BuildRow &section : controller.buildDesk().buildListRows()) {
        TFBuildListRow heading;
        heading.id = QStringLiteral("#") + section.version;
        heading.heading = true;
        heading.first = rows.isEmpty();
        heading.title = section.version.isEmpty() ? TFBuildList::tr("버전 모름") : section.version;
        rows << heading;
        for (const TFBuild &build : section.builds) {
            TFBuildListRow row;
            row.id = build.id;
            row.title = build.buildNumber;
            row.status = build.status();
            // Only what the row words: a new what-to-test text changes none of it.
            row.build.uploadedDate = build.uploadedDate;
            row.build.expirationDate = build.expirationDate;
            row.build.expired = build.expired;
            row.build.processingState = build.processingState;
            row.build.internalBuildState = build.internalBuildState;
            row.build.externalBuildState = build.externalBuildState;
            row.build.usesNonExemptEncryption = build.usesNonExemptEncryption;
            row.build.reviewSubmission = build.reviewSubmission;
            row.pending = controller.buildDesk().hasPendingBuildChanges(build.id);
            row.groupCount = groupCounts.value(build.id);
            row.selected = controller.buildDesk().selectedBuildID() == build.id;
            rows << row;
        }
    }
    return rows;
}

QStringList TFBuildList::textsOf(const TFBuildListRow &row, const QDateTime &now) {
    if (row.heading) return {row.title};
    return {buildNumberText(row), title(row.status), relativeDateText(row.build.uploadedDate, now),
            TFBuildRows::detailText(row.build, row.groupCount, now)};
}

// Wider at the large text sizes, so a row's number, state and upload time keep one line; never
// narrower than at the normal size; and wider still where the header's count and check box ask
// for more in the language shown.
QSize TFBuildList::sizeHint() const {
    const QSize content = QWidget::sizeHint();
    return {std::max(content.width(), VeskTextScale::grownLength(300)), content.height()};
}

QSize TFBuildList::minimumSizeHint() const {
    return {sizeHint().width(), QWidget::minimumSizeHint().height()};
}

TFBuildList::TFBuildList(TestFlightController &controller, QWidget *parent)
    : QWidget(parent), m_controller(controller),
      m_clock(this, [this] { reword(); }, [this](const QDateTime &now) { return hasFreshUpload(now); }) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    VeskStyle::follow(this);
    auto *background = new BuildListColumn;
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(background);
    auto *column = new QVBoxLayout(background);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QWidget;
    // 44 high, taller where its texts' font needs it.
    header->setMinimumHeight(44);
    header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(14, 0, 14, 0);
    headerRow->setSpacing(8);
    m_count = new VeskLabel(QString(), 13, QFont::Bold, VeskColor::ink);
    headerRow->addWidget(m_count);
    headerRow->addWidget(tfReloadButton(controller));
    headerRow->addStretch(1);
    m_hideExpired = new QCheckBox(tr("만료 숨기기"));
    VeskStyle::follow(m_hideExpired, [box = m_hideExpired] {
        box->setFont(VeskFont::scaled(12));
        VeskStyle::setTextColor(box, VeskPalette::inkSecondary());
    });
    connect(m_hideExpired, &QCheckBox::clicked, this, [this](bool on) { m_controller.buildDesk().setHideExpired(on); });
    headerRow->addWidget(m_hideExpired);
    column->addWidget(header);
    column->addWidget(new BuildListDivider(Qt::Horizontal));

    m_model = new TFBuildListModel(this);
    m_model->spokenText = [this](const TFBuildListRow &row) {
        return row.heading ? row.title : shownTexts(row).join(QLatin1Char(' '));
    };
    m_model->isChoosable = [](const TFBuildListRow &row) { return !row.heading; };
    m_rows = new VeskRowList;
    m_rows->setItemDelegate(new BuildRowDelegate(m_rows, [this](const TFBuildListRow &row) -> const QStringList & {
        return shownTexts(row);
    }));
    m_rows->setModel(m_model);
    ShellPage::scrollUnderPageBottomBar(m_rows);
    connect(m_rows, &VeskRowList::rowClicked, this, [this](const QModelIndex &index) {
        const TFBuildListRow *row = KeyedListModel<TFBuildListRow>::rowAt(index);
        if (row && !row->heading) m_controller.buildDesk().selectBuild(row->id);
    });
    VeskStyle::follow(m_rows, [this] { m_rows->reset(); });
    column->addWidget(m_rows, 1);

    tfRedrawOn(m_controller, {TFShown::lists, TFShown::draft, TFShown::buildView}, this, [this] { refresh(); });
    refresh();
}

const TFBuildListRow *TFBuildList::row(const QString &buildID) const {
    const int at = m_model->rowOf(buildID);
    return at < 0 ? nullptr : &m_model->at(at);
}

QStringList TFBuildList::rowTexts(const QString &buildID) const {
    const TFBuildListRow *shown = row(buildID);
    return shown ? shownTexts(*shown) : QStringList();
}

const QStringList &TFBuildList::shownTexts(const TFBuildListRow &row) const {
    auto found = m_texts.constFind(row.id);
    if (found == m_texts.constEnd()) found = m_texts.insert(row.id, textsOf(row, m_clock.now()));
    return *found;
}

void TFBuildList::setClock(std::function<QDateTime()> now, std::shared_ptr<Timers> timers) {
    m_clock.use(std::move(now), std::move(timers));
}

void TFBuildList::reword() {
    m_texts.clear();
    m_rows->viewport()->update();
}

bool TFBuildList::hasFreshUpload(const QDateTime &now) const {
    return std::any_of(m_model->rows().cbegin(), m_model->rows().cend(), [&now](const TFBuildListRow &row) {
        return row.build.uploadedDate && std::abs(row.build.uploadedDate->secsTo(now)) < 60;
    });
}

QRect TFBuildList::rowRect(const QString &buildID) const {
    const int at = m_model->rowOf(buildID);
    if (at < 0) return {};
    m_rows->scrollTo(m_model->index(at));
    return m_rows->visualRect(m_model->index(at));
}

QStringList TFBuildList::headings() const {
    QStringList headings;
    for (const TFBuildListRow &row : m_model->rows())
        if (row.heading) headings << row.title;
    return headings;
}

bool TFBuildList::MadeFrom::isSameAs(const MadeFrom &other) const {
    return builds.isSharedWith(other.builds) && groups.isSharedWith(other.groups) &&
           autoNotify.isSharedWith(other.autoNotify) && groupBuilds.isSharedWith(other.groupBuilds) &&
           groupSettings.isSharedWith(other.groupSettings) && reworded == other.reworded &&
           selected == other.selected && hideExpired == other.hideExpired;
}

TFBuildList::MadeFrom TFBuildList::currentInputs() const {
    const TFDraft &draft = m_controller.draft();
    const TFBuildDesk &desk = m_controller.buildDesk();
    MadeFrom inputs{m_controller.builds(),  m_controller.groups(), draft.autoNotify,
                    draft.groupBuilds,      draft.groupSettings,   {},
                    desk.selectedBuildID(), desk.hideExpired()};
    for (const TFWhatsNewDraft &entry : draft.whatsNew)
        inputs.reworded.insert(entry.buildID);
    return inputs;
}

void TFBuildList::refresh() {
    MadeFrom inputs = currentInputs();
    // The upload times move on with the list's clock, not with a change elsewhere.
    if (m_madeFrom && m_madeFrom->isSameAs(inputs)) return;
    m_madeFrom = std::move(inputs);
    const QList<TFBuild> visible = m_controller.buildDesk().visibleBuilds();
    // A count, unlike a row's "빌드 %1" that names the build: a numerus form for the other languages.
    m_count->setText(tr("빌드 %n", nullptr, int(visible.size())));
    m_hideExpired->setChecked(m_controller.buildDesk().hideExpired());
    // A row that changed is measured anew as it is announced: with texts of its own, not its id's last.
    m_texts.clear();
    m_model->setRows(TFBuildListRow::rows(m_controller));
    // Each row worded as of now, once; the next tick set from the rows now listed.
    m_clock.read();
    m_texts.clear();
    const std::optional<QString> &chosen = m_controller.buildDesk().selectedBuildID();
    const int selected = chosen ? m_model->rowOf(*chosen) : -1;
    m_rows->setCurrentRow(selected < 0 ? QModelIndex() : m_model->index(selected));
}

TFBuildsPage::TFBuildsPage(TestFlightController &controller, StoreReleaseController &store, QWidget *parent)
    : QWidget(parent), m_controller(controller) {
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    m_empty = new QWidget;
    auto *emptyColumn = new QVBoxLayout(m_empty);
    emptyColumn->addStretch(1);
    auto *first = new VeskLabel(tr("아직 올린 빌드가 없습니다."), 13, QFont::Normal, VeskColor::inkSecondary);
    first->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(first, 0, Qt::AlignHCenter);
    emptyColumn->addSpacing(8);
    // Builds reach App Store Connect only from a Mac with Xcode: elsewhere the page says which one.
    auto *second = new VeskLabel(PlatformWords::current() == PlatformWords::Desktop::mac
                                     ? tr("Xcode 나 「빌드 › 내보내기」에서 App Store Connect 로 올리면 여기 나타납니다.")
                                     : tr("Xcode 가 설치된 Mac 에서 「IPA 생성」의 「Export 후 App Store Connect 업로드」를 "
                                          "켜고 빌드하면 여기 나타납니다."),
                                 12, QFont::Normal, VeskColor::inkTertiary);
    second->setAlignment(Qt::AlignCenter);
    second->setWrap(true);
    emptyColumn->addWidget(second);
    emptyColumn->addStretch(1);
    stack->addWidget(m_empty);

    m_content = new QWidget;
    auto *row = new QHBoxLayout(m_content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_list = new TFBuildList(controller);
    row->addWidget(m_list);
    row->addWidget(new BuildListDivider(Qt::Vertical));
    m_detail = new TFBuildDetail(controller, store);
    row->addWidget(m_detail, 1);
    stack->addWidget(m_content);

    tfRedrawOn(m_controller, {TFShown::lists, TFShown::loading}, this, [this] { refresh(); });
    refresh();
}

void TFBuildsPage::refresh() {
    // While a read runs the list and detail stay, under the section's loading overlay.
    const bool empty = m_controller.builds().isEmpty() && !m_controller.isLoading();
    m_empty->setVisible(empty);
    m_content->setVisible(!empty);
}
