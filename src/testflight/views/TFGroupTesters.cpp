#include "testflight/views/TFGroupTesters.h"

#include "base/TextRules.h"
#include "kit/VeskTextScale.h"
#include "testflight/TFTesterDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/TFCommonViews.h"
#include "testflight/views/TFGroupParts.h"
#include "ui/FieldLength.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskSymbolButton.h"
#include "ui/VeskTextSelection.h"

#include "kit/RowFilterProxy.h"
#include "platform/OffThreadTask.h"
#include "ui/VeskFont.h"
#include "ui/VeskRowList.h"

#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The testers of group whose removal mark differs between two sets of marks, with whether they
// are marked in after.
QList<std::pair<QString, bool>> changedMarks(const QMap<QString, TFTesterRemovalDraft> &before,
                                             const QMap<QString, TFTesterRemovalDraft> &after, const QString &group) {
    QList<std::pair<QString, bool>> changed;
    const auto note = [&](const TFTesterRemovalDraft &entry, bool marked) {
        if (entry.groupID == group) changed.append({entry.testerID, marked});
    };
    auto old = before.cbegin();
    auto now = after.cbegin();
    while (old != before.cend() || now != after.cend()) {
        if (now == after.cend() || (old != before.cend() && old.key() < now.key())) {
            note(old.value(), false);
            ++old;
        } else if (old == before.cend() || now.key() < old.key()) {
            note(now.value(), true);
            ++now;
        } else {
            ++old;
            ++now;
        }
    }
    return changed;
}
constexpr double testerStateWidth = 96;
constexpr double testerMethodWidth = 80;
constexpr double testerControlWidth = 28;
constexpr int testerColumnSpacing = 12;

// A column's width: its points, grown with the text so its texts stay whole.
int testerColumnWidth(double points) {
    return int(std::lround(points * std::max(1.0, VeskTextScale::factor())));
}

// A column of the header line.
QWidget *testerColumn(QWidget *content, double points) {
    auto *cell = new QWidget;
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content) layout->addWidget(content, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addStretch(1);
    VeskStyle::follow(cell, [cell, points] { cell->setFixedWidth(testerColumnWidth(points)); });
    return cell;
}

QFont testerNameFont() {
    return VeskFont::scaled(13, QFont::DemiBold);
}
QFont testerEmailFont() {
    return VeskFont::scaled(11.5);
}
QFont testerMethodFont() {
    return VeskFont::scaled(12);
}

// Where the parts of a row lie: the name block, the tag, the method and the control.
struct TesterRowGeometry {
    QRectF name, email, tag, method, control;
    double divider = 0;

    explicit TesterRowGeometry(const QRect &rect) {
        const double nameLine = VeskLabel::lineHeight(testerNameFont());
        const double emailLine = VeskLabel::lineHeight(testerEmailFont());
        const double controlWidth = testerColumnWidth(testerControlWidth);
        const double methodWidth = testerColumnWidth(testerMethodWidth);
        const double stateWidth = testerColumnWidth(testerStateWidth);
        const double right = rect.left() + rect.width();
        control = QRectF(right - controlWidth, rect.top(), controlWidth, rect.height() - 1);
        method = QRectF(control.left() - testerColumnSpacing - methodWidth, rect.top(), methodWidth, rect.height() - 1);
        tag = QRectF(method.left() - testerColumnSpacing - stateWidth, rect.top(), stateWidth, rect.height() - 1);
        const double nameWidth = std::max(0.0, tag.left() - testerColumnSpacing - rect.left());
        name = QRectF(rect.left(), rect.top() + 8, nameWidth, nameLine);
        email = QRectF(rect.left(), name.bottom() + 2, nameWidth, emailLine);
        divider = rect.top() + rect.height() - 1;
    }
    static int height() {
        return 8 + int(VeskLabel::lineHeight(testerNameFont())) + 2 + int(VeskLabel::lineHeight(testerEmailFont())) +
               8 + 1;
    }
};

enum TesterControl { noControl, rowControl };

// The row behind an index of the table's filter.
const TFTesterListRow *testerRowAt(const QModelIndex &index) {
    return TFTesterListModel::rowAt(index);
}

// Paints a tester or an invitation as the table's columns, with the rule under it.
class TesterRowDelegate : public VeskRowDelegate {
public:
    using VeskRowDelegate::VeskRowDelegate;

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override {
        return {0, TesterRowGeometry::height()};
    }

    int controlAt(const QRect &rowRect, const QModelIndex &, const QPoint &pos) const override {
        return TesterRowGeometry(rowRect).control.contains(pos) ? rowControl : noControl;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        const TFTesterListRow *row = testerRowAt(index);
        if (!row) return;
        const TesterRowGeometry at(option.rect);
        painter->save();
        if (option.state & QStyle::State_HasFocus)
            painter->fillRect(option.rect.adjusted(0, 0, 0, -1), VeskPalette::resolve(VeskColor::accent, 0.08));
        const bool removing = row->isRemoving();
        const QColor nameColor = removing ? VeskPalette::inkTertiary() : VeskPalette::ink();
        const double nameWidth = VeskRowPaint::line(*painter, at.name, row->name, testerNameFont(), nameColor);
        if (removing) {
            // Struck through: the tester leaves the group once the draft is applied.
            const double y = std::round(at.name.center().y()) + 0.5;
            painter->setPen(QPen(VeskPalette::inkTertiary(), 1));
            painter->drawLine(QPointF(at.name.left(), y),
                              QPointF(at.name.left() + std::min(nameWidth, at.name.width()), y));
        }
        VeskRowPaint::line(*painter, at.email, row->email, testerEmailFont(), VeskPalette::inkTertiary());
        QString tag;
        VeskColor tagColor = VeskColor::inkSecondary;
        QString method = TFGroupTesters::tr("이메일");
        QString symbol;
        double symbolPoints = 12;
        if (const auto *tester = std::get_if<std::pair<TFTester, bool>>(&row->row.value)) {
            tag = removing ? TFGroupTesters::tr("뺄 예정") : tester->first.stateTitle();
            tagColor = removing ? VeskColor::bad : tfTesterStateColor(tester->first);
            method = tfInviteMethod(tester->first);
            symbol = QStringLiteral("ellipsis");
        } else {
            tag = TFGroupTesters::tr("초대 예정");
            tagColor = VeskColor::orange;
            symbol = QStringLiteral("xmark.circle");
            symbolPoints = 13;
        }
        painter->setClipRect(at.tag);
        VeskRowPaint::tag(*painter, at.tag.left(), at.tag.center().y(), tag, VeskPalette::resolve(tagColor));
        painter->setClipping(false);
        VeskRowPaint::line(*painter, at.method, method, testerMethodFont(), VeskPalette::inkSecondary());
        const double side = VeskSymbol::sideFor(symbolPoints, false);
        VeskSymbol::paint(
            *painter, symbol,
            QRectF(at.control.left() + (at.control.width() - side) / 2, at.control.center().y() - side / 2, side, side),
            VeskPalette::inkSecondary(), QFont::DemiBold);
        painter->fillRect(QRectF(option.rect.left(), at.divider, option.rect.width(), 1), VeskPalette::hairline());
        painter->restore();
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override {
        const TFTesterListRow *row = testerRowAt(index);
        if (row && row->isPendingAdd() && TesterRowGeometry(option.rect).control.contains(event->pos())) {
            QToolTip::showText(event->globalPos(), TFGroupTesters::tr("초대 취소"), view);
            return true;
        }
        QToolTip::hideText();
        return true;
    }
};
} // namespace

bool TFTesterListRow::isRemoving() const {
    const auto *tester = std::get_if<std::pair<TFTester, bool>>(&row.value);
    return tester && tester->second;
}

TFTesterListRow TFTesterListRow::of(const TFTesterDesk::TesterRow &row) {
    TFTesterListRow shown;
    shown.row = row;
    shown.id = row.id();
    if (const auto *tester = std::get_if<std::pair<TFTester, bool>>(&row.value)) {
        shown.name = tester->first.displayName();
        shown.email = tester->first.email;
    } else {
        const TFTesterAddDraft &add = std::get<TFTesterAddDraft>(row.value);
        shown.name = add.displayName();
        shown.email = add.email;
    }
    shown.search = searchText(shown.name, shown.email);
    // Searched as typed, drawn with its controls visible and its direction kept to itself.
    shown.name = TextRules::shownName(shown.name);
    return shown;
}

QString TFTesterListRow::searchText(const QString &name, const QString &email) {
    return SearchQuery::folded(name + QLatin1Char(' ') + email);
}

namespace {
QList<QString> testerSearchTexts(const QList<TFTester> &testers) {
    QList<QString> texts;
    texts.reserve(testers.size());
    for (const TFTester &tester : testers)
        texts << TFTesterListRow::searchText(tester.displayName(), tester.email);
    return texts;
}
} // namespace

VeskColor tfTesterStateColor(const TFTester &tester) {
    const QString state = tester.state.toUpper();
    if (state == QLatin1String("INSTALLED")) return VeskColor::ok;
    if (state == QLatin1String("INVITED") || state == QLatin1String("NOT_INVITED")) return VeskColor::orange;
    if (state == QLatin1String("REVOKED")) return VeskColor::bad;
    return VeskColor::inkSecondary;
}

QString tfInviteMethod(const TFTester &tester) {
    return tester.inviteType.toUpper() == QLatin1String("PUBLIC_LINK") ? TFGroupTesters::tr("공개 링크")
                                                                       : TFGroupTesters::tr("이메일");
}

TFTesterListModel::TFTesterListModel(QObject *parent)
    : LazyKeyedListModel([](const TFTesterDesk::TesterRow &row) { return row.id(); }, &TFTesterListRow::of,
                         parent) {
    spokenText = [](const TFTesterListRow &row) { return row.name + QLatin1Char(' ') + row.email; };
}

void TFTesterListModel::setSource(const QList<TFTesterAddDraft> &adds, const QList<TFTester> &testers,
                                  const QSet<QString> &removing) {
    const bool sameTesters = testers.isSharedWith(m_testers) && testers.size() == m_testers.size();
    if (sameTesters && adds == m_adds && rowCount() == adds.size() + testers.size()) {
        // Only testers marked or unmarked for removal: their rows alone, without going over the
        // ten thousand others, nor over the thousands marked before and still marked.
        const QSet<QString> before = std::exchange(m_removing, removing);
        const auto mark = [&](const QString &id, bool removed) {
            if (const int row = rowOf(id); row >= adds.size())
                setSourceAt(row, {std::pair(testers.at(row - adds.size()), removed)});
        };
        for (const QString &id : before)
            if (!removing.contains(id)) mark(id, false);
        for (const QString &id : removing)
            if (!before.contains(id)) mark(id, true);
        return;
    }
    m_removing = removing;
    if (!(adds == m_adds)) m_addSearch.clear();
    m_adds = adds;
    if (!sameTesters) {
        m_testers = testers;
        m_testerSearch.clear();
    }
    QList<TFTesterDesk::TesterRow> rows;
    rows.reserve(adds.size() + testers.size());
    for (const TFTesterAddDraft &add : adds)
        rows.append({add});
    for (const TFTester &tester : testers)
        rows.append({std::pair(tester, removing.contains(tester.id))});
    setSources(std::move(rows));
    if (!sameTesters) prepareTesterSearch();
}

void TFTesterListModel::setRemovals(const QList<std::pair<QString, bool>> &marks) {
    for (const auto &[id, removed] : marks) {
        if (removed) m_removing.insert(id);
        else m_removing.remove(id);
        if (const qsizetype row = rowOf(id); row >= m_adds.size())
            setSourceAt(row, {std::pair(m_testers.at(row - m_adds.size()), removed)});
    }
}

void TFTesterListModel::clear() {
    m_adds.clear();
    m_testers.clear();
    m_removing.clear();
    m_addSearch.clear();
    m_testerSearch.clear();
    m_testerSearchWording.invalidate();
    setSources({});
}

void TFTesterListModel::prepareTesterSearch() {
    if (m_testers.isEmpty()) {
        m_testerSearchWording.invalidate();
        return;
    }
    // The guard's generation moves on with every new list, so what arrives was worded from the
    // list the model holds.
    const ResultGuard guard(this, m_testerSearchWording);
    runOffThread([testers = m_testers] {
        return testerSearchTexts(testers);
    }).then(this, [this, guard](Outcome<QList<QString>> texts) {
        if (!guard.stillCurrent() || !texts || !m_testerSearch.isEmpty()) return;
        m_testerSearch = std::move(texts).value();
    });
}

bool TFTesterListModel::matches(int row, const SearchQuery &query) const {
    if (query.isEmpty()) return true;
    if (row < m_adds.size()) {
        if (m_addSearch.size() != m_adds.size()) {
            m_addSearch.clear();
            m_addSearch.reserve(m_adds.size());
            for (const TFTesterAddDraft &add : m_adds)
                m_addSearch << TFTesterListRow::searchText(add.displayName(), add.email);
        }
        return query.foundInFolded(m_addSearch.at(row));
    }
    if (m_testerSearch.size() != m_testers.size()) m_testerSearch = testerSearchTexts(m_testers);
    return query.foundInFolded(m_testerSearch.at(row - m_adds.size()));
}

TFGroupTesters::TFGroupTesters(TestFlightController &controller, const TFGroup &group, QString *search, QWidget *parent)
    : TFCard(QString(), QStringLiteral("person.2"), parent), m_controller(controller), m_group(group), m_searchText(search) {
    // The card's own title label is its first; it carries the count.
    const QList<VeskLabel *> labels = findChildren<VeskLabel *>(Qt::FindDirectChildrenOnly);
    if (!labels.isEmpty()) m_title = labels.first();
    m_search = TFGroupParts::field(tr("이름 · 이메일 검색"), 12);
    FieldLength::hold(m_search, FieldLength::search);
    m_search->setText(*m_searchText);
    QWidget *searchBox = TFGroupParts::framed(m_search);
    VeskStyle::follow(searchBox, [searchBox] { searchBox->setFixedWidth(int(std::lround(180 * VeskTextScale::factor()))); });
    trailingLayout()->addWidget(searchBox);
    m_reload = VeskSymbolButton::make(QStringLiteral("arrow.clockwise"), 12, QFont::DemiBold, true, tr("테스터 다시 읽기"),
                                      [this] { m_controller.testerDesk().loadTesters(m_group.id); });
    m_reload->setAccessibleName(tr("테스터 다시 읽기"));
    trailingLayout()->addWidget(m_reload);

    m_body = new QStackedWidget;
    auto *indicator = new VeskLoadingIndicator(std::nullopt, 36);
    indicator->setMinimumHeight(120);
    m_body->addWidget(indicator);
    m_note = new VeskLabel(QString(), 12.5, QFont::Normal, VeskColor::inkTertiary);
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setWrap(true);
    m_note->setMinimumHeight(80);
    m_body->addWidget(m_note);

    auto *tableBox = new QWidget;
    auto *tableColumn = new QVBoxLayout(tableBox);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->setSpacing(0);
    auto *header = new QWidget;
    auto *line = new QHBoxLayout(header);
    line->setContentsMargins(0, 6, 0, 6);
    line->setSpacing(testerColumnSpacing);
    const auto headerText = [](const QString &text) {
        return new VeskLabel(text, 11, QFont::DemiBold, VeskColor::inkTertiary);
    };
    line->addWidget(headerText(tr("테스터")), 1);
    line->addWidget(testerColumn(headerText(tr("상태")), testerStateWidth));
    line->addWidget(testerColumn(headerText(tr("초대 방식")), testerMethodWidth));
    line->addWidget(testerColumn(nullptr, testerControlWidth));
    tableColumn->addWidget(header);
    tableColumn->addWidget(new TFHairline(Qt::Horizontal));
    m_model = new TFTesterListModel(this);
    m_filter = new RowFilterProxy(this);
    m_filter->setSourceModel(m_model);
    m_table = new VeskRowList;
    m_table->setUniformItemSizes(true);
    m_table->setItemDelegate(new TesterRowDelegate(m_table));
    m_table->setModel(m_filter);
    m_table->viewport()->setCursor(Qt::ArrowCursor);
    // As tall as its rows inside the detail's scrolling column; past the height of that column
    // it scrolls in place, so ten thousand testers never make a page of half a million points.
    m_table->setGrowsWithRows([this] {
        for (QWidget *up = parentWidget(); up; up = up->parentWidget())
            if (auto *area = qobject_cast<QAbstractScrollArea *>(up))
                return std::max(240, area->viewport()->height() - 40);
        return 600;
    });
    connect(m_table, &VeskRowList::controlClicked, this, [this](const QModelIndex &index) { controlClicked(index); });
    connect(m_table, &VeskRowList::rowMenuRequested, this,
            [this](const QModelIndex &index, const QPoint &at) { actOnRow(index, at); });
    tableColumn->addWidget(m_table);
    m_body->addWidget(tableBox);
    contentLayout()->addWidget(m_body);

    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        *m_searchText = text;
        refilter();
        refresh();
    });
    VeskStyle::follow(m_table, [this] { m_table->reset(); });
    tfRedrawOn(controller, {TFShown::draft, TFShown::status, TFShown::testers}, this, [this] { refresh(); });
    refilter();
    refresh();
}

void TFGroupTesters::setGroup(const TFGroup &group) {
    if (group.id != m_group.id) m_made = false;
    m_group = group;
    refresh();
}

QString TFGroupTesters::title() const { return m_title ? m_title->text() : QString(); }

bool TFGroupTesters::matches(const TFTesterDesk::TesterRow &row, const SearchQuery &query) {
    return query.isEmpty() || query.foundInFolded(TFTesterListRow::of(row).search);
}

void TFGroupTesters::refilter() {
    const SearchQuery query(TextRules::trimmed(*m_searchText, TextRules::TrimSet::spacesAndTabs));
    if (query == m_query) return;
    m_query = query;
    m_filter->setTest(query.isEmpty() ? std::function<bool(int)>()
                                      : [this, query](int row) { return m_model->matches(row, query); });
}

void TFGroupTesters::refreshRows() {
    const auto loaded = m_controller.testerDesk().testers().constFind(m_group.id);
    const TFDraft &draft = m_controller.draft();
    const bool isLoaded = loaded != m_controller.testerDesk().testers().constEnd();
    // Most changes of the controller touch neither the testers nor the draft's tester lists.
    const bool sameRows = m_made && m_madeFromAdds.isSharedWith(draft.testerAdds) &&
                          isLoaded == m_madeFromTesters.has_value() &&
                          (!isLoaded || m_madeFromTesters->isSharedWith(*loaded));
    if (sameRows && m_madeFromRemovals.isSharedWith(draft.testerRemovals)) return;
    if (sameRows && isLoaded) {
        // Only marks came or went, one at a time as a user clicks: the two lists of marks, both in
        // key order, are walked side by side for the few that differ, however many stay marked.
        m_model->setRemovals(changedMarks(m_madeFromRemovals, draft.testerRemovals, m_group.id));
        m_madeFromRemovals = draft.testerRemovals;
        return;
    }
    m_made = true;
    m_madeFromAdds = draft.testerAdds;
    m_madeFromRemovals = draft.testerRemovals;
    if (!isLoaded) {
        m_madeFromTesters.reset();
        m_model->clear();
        return;
    }
    m_madeFromTesters = *loaded;
    QList<TFTesterAddDraft> adds;
    for (const TFTesterAddDraft &add : draft.testerAdds)
        if (add.groupID == m_group.id) adds << add;
    TFTesterAddDraft::sortByEmail(adds);
    QSet<QString> removing;
    for (const TFTesterRemovalDraft &removal : draft.testerRemovals)
        if (removal.groupID == m_group.id) removing.insert(removal.testerID);
    m_model->setSource(adds, *loaded, removing);
}

void TFGroupTesters::refresh() {
    m_reload->setEnabled(!m_controller.testerDesk().isLoadingTesters());
    const auto loaded = m_controller.testerDesk().testers().constFind(m_group.id);
    const bool isLoaded = loaded != m_controller.testerDesk().testers().constEnd();
    if (m_title) m_title->setText(tr("테스터 %1").arg(isLoaded ? loaded->size() : 0));
    refreshRows();
    const Content content = !isLoaded                  ? Content::loading
                            : m_filter->rowCount() > 0 ? Content::table
                            : m_model->rowCount() == 0 ? Content::noTesters
                                                       : Content::noMatch;
    m_content = content;
    if (content == Content::noMatch || content == Content::noTesters)
        m_note->setText(content == Content::noMatch ? tr("조건에 맞는 테스터가 없습니다.")
                                                    : tr("아직 테스터가 없습니다. 오른쪽에서 초대하세요."));
    m_body->setCurrentIndex(content == Content::loading ? 0 : content == Content::table ? 2 : 1);
}

QStringList TFGroupTesters::shownRowIDs() const {
    QStringList ids;
    if (m_content != Content::table) return ids;
    for (int row = 0; row < m_filter->rowCount(); ++row)
        ids << m_model->sourceAt(m_filter->mapToSource(m_filter->index(row, 0)).row()).id();
    return ids;
}

namespace {
QModelIndex shownIndex(const TFTesterListModel &model, const RowFilterProxy &filter, const QString &id) {
    const int row = model.rowOf(id);
    return row < 0 ? QModelIndex() : filter.mapFromSource(model.index(row));
}
} // namespace

QStringList TFGroupTesters::rowTexts(const QString &id) const {
    const TFTesterListRow *row = testerRowAt(shownIndex(*m_model, *m_filter, id));
    if (!row) return {};
    if (const auto *tester = std::get_if<std::pair<TFTester, bool>>(&row->row.value))
        return {row->name, row->email, row->isRemoving() ? tr("뺄 예정") : tester->first.stateTitle(),
                tfInviteMethod(tester->first)};
    return {row->name, row->email, tr("초대 예정"), tr("이메일")};
}

QRect TFGroupTesters::controlRect(const QString &id) const {
    const QModelIndex index = shownIndex(*m_model, *m_filter, id);
    if (!index.isValid()) return {};
    m_table->scrollTo(index);
    return TesterRowGeometry(m_table->rowRect(index)).control.toAlignedRect();
}

QString TFGroupTesters::controlLabel(const QString &id) const {
    const TFTesterListRow *row = testerRowAt(shownIndex(*m_model, *m_filter, id));
    if (!row) return {};
    return row->isPendingAdd() ? tr("%1 초대 취소").arg(row->email) : tr("%1 더 보기").arg(row->name);
}

QMenu *TFGroupTesters::menu(const QString &id) {
    const TFTesterListRow *row = testerRowAt(shownIndex(*m_model, *m_filter, id));
    if (!row) return nullptr;
    if (row->isPendingAdd()) return pendingMenu(std::get<TFTesterAddDraft>(row->row.value));
    const auto &tester = std::get<std::pair<TFTester, bool>>(row->row.value);
    return testerMenu(tester.first, tester.second);
}

void TFGroupTesters::controlClicked(const QModelIndex &index) {
    const TFTesterListRow *row = testerRowAt(index);
    if (row && row->isPendingAdd()) {
        // The row's own control is the cancel button. A copy: the removal makes the rows anew.
        const TFTesterAddDraft add = std::get<TFTesterAddDraft>(row->row.value);
        m_controller.testerDesk().removePendingAdd(add);
        return;
    }
    const QRect control = TesterRowGeometry(m_table->rowRect(index)).control.toAlignedRect();
    actOnRow(index, m_table->viewport()->mapToGlobal(control.bottomLeft()));
}

// A right click or the menu key only offers: taking an invitation out is the control's press
// or a choice in this menu, never the opening of a menu.
void TFGroupTesters::actOnRow(const QModelIndex &index, const QPoint &menuAt) {
    const TFTesterListRow *row = testerRowAt(index);
    if (!row) return;
    if (row->isPendingAdd()) {
        pendingMenu(std::get<TFTesterAddDraft>(row->row.value))->popup(menuAt);
        return;
    }
    const auto &tester = std::get<std::pair<TFTester, bool>>(row->row.value);
    testerMenu(tester.first, tester.second)->popup(menuAt);
}

QMenu *TFGroupTesters::pendingMenu(const TFTesterAddDraft &add) {
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString cancel = tr("%1 초대 취소").arg(add.email);
    menu->setAccessibleName(cancel);
    menu->addAction(cancel, this, [this, add] { m_controller.testerDesk().removePendingAdd(add); });
    return menu;
}

QMenu *TFGroupTesters::testerMenu(const TFTester &tester, bool removing) {
    // Made when it opens, so it offers what holds now (an action that started meanwhile).
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(tr("%1 더 보기").arg(tester.displayName()));
    QAction *resend =
        menu->addAction(tr("초대 다시 보내기"), this, [c = &m_controller, tester] { c->testerDesk().resendInvitation(tester); });
    resend->setEnabled(!removing && tester.state.toUpper() != QLatin1String("INSTALLED") &&
                       m_controller.busyAction().isEmpty());
    menu->addAction(tr("이메일 복사"), this, [email = tester.email] { TFGroupParts::copyText(email); });
    menu->addSeparator();
    const TFGroup group = m_group;
    if (removing)
        menu->addAction(tr("빼기 취소"), this,
                        [this, tester, group] { m_controller.testerDesk().setTesterRemoval(tester, group, false); });
    else
        menu->addAction(tr("그룹에서 빼기"), this,
                        [this, tester, group] { m_controller.testerDesk().setTesterRemoval(tester, group, true); });
    return menu;
}
