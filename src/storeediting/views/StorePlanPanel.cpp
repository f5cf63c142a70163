#include "storeediting/views/StorePlanPanel.h"

#include "base/TextRules.h"
#include "platform/OffThreadTask.h"
#include "platform/ResultGuard.h"
#include "storeediting/views/StoreListingParts.h"
#include "storeediting/views/StorePlanRows.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/WidgetBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QVBoxLayout>

#include <algorithm>

namespace {

VeskLabel *wrapped(const QString &text, double points, VeskColor color) {
    auto *label = new VeskLabel(text, points, QFont::Normal, color);
    label->setWrap(true);
    return label;
}

// The texts the compared rows showed when each was a widget of its own; their translations stay.
struct PanelComparisonTexts {
    Q_DECLARE_TR_FUNCTIONS(StorePlanComparisonRow)
};

// A row's key in the list: its card's, then its own.
QString rowKeyOf(const QString &card, const QString &row) { return card + QLatin1Char('\n') + row; }

} // namespace

StorePlanSource::~StorePlanSource() = default;

StorePlanPanel::StorePlanPanel(std::unique_ptr<StorePlanSource> source, QWidget *parent)
    : QWidget(parent), m_source(std::move(source)) {
    m_source->attach(this);
    m_body = new QVBoxLayout(this);
    m_body->setContentsMargins(16, 16, 16, 16);
    m_body->setSpacing(12);
    m_body->addWidget(new VeskSectionTitle(tr("적용할 변경"), QStringLiteral("tray.and.arrow.up")));
    m_body->addStretch(1);
    m_keep = new QWidget(this);
    m_keep->hide();
    connect(m_source.get(), &StorePlanSource::changed, this, &StorePlanPanel::scheduleRebuild);
    connect(m_source.get(), &StorePlanSource::busyChanged, this, &StorePlanPanel::refreshBusy);
    rebuild();
}

StorePlanPanel::~StorePlanPanel() = default;

bool StorePlanPanel::isSettled() const { return !m_rebuildQueued; }

const QStringList &StorePlanPanel::problemTexts() const {
    static const QStringList none;
    return m_frame ? m_frame->problems : none;
}

void StorePlanPanel::scheduleRebuild() {
    // A revert's own click changes the draft: the rows go once that click is over.
    if (m_rebuildQueued)
        return;
    m_rebuildQueued = true;
    QMetaObject::invokeMethod(this, [this] { rebuild(); }, Qt::QueuedConnection);
}

void StorePlanPanel::rebuild() {
    m_rebuildQueued = false;
    const StorePlanSource::Reading reading = m_source->read();
    const StorePlanSource::Frame &frame = reading.frame;
    const bool showsEmpty = frame.empty && frame.problems.isEmpty();
    const QList<StorePlanSource::Card> shapes = showsEmpty ? QList<StorePlanSource::Card>() : reading.cards;
    // Nothing it shows has changed (a toast, a change no card shows, a draft saved as it was):
    // the content stays as it is, cards, folding and scroll position alike.
    const bool cardsKept = std::all_of(shapes.cbegin(), shapes.cend(), [this](const StorePlanSource::Card &shape) {
        return reusable(shape) != nullptr;
    });
    if (m_content && m_frame == frame && m_shapes == shapes && cardsKept) {
        refreshBusy();
        return;
    }
    // While there is a plan to show, the content stays and only what changed in it is made anew.
    const bool inPlace = m_content && m_frame && !m_showsEmpty && !showsEmpty;
    const std::optional<StorePlanSource::Frame> before = m_frame;
    m_frame = frame;
    m_shapes = shapes;
    m_shownRows.clear();
    m_shownParts.clear();
    m_shownCards.clear();
    m_reverts.clear();
    m_showsEmpty = showsEmpty;
    if (inPlace) {
        if (before->tags != frame.tags || before->languages != frame.languages) {
            QWidget *made = summary(frame);
            delete m_column->replaceWidget(m_summary, made);
            delete m_summary;
            m_summary = made;
        }
        if (before->problems != frame.problems) fillProblems(frame.problems);
    } else {
        if (m_content) {
            // The parts the list shows outlive it, for the cards that take them over.
            for (const KeptCard &card : std::as_const(m_cards))
                for (const QPointer<QWidget> &part : card.ownParts)
                    if (part) part->setParent(m_keep);
            for (const QPointer<QWidget> &part : std::as_const(m_parts))
                if (part) part->setParent(m_keep);
            m_body->removeWidget(m_content);
            m_content->hide();
            m_content->deleteLater();
        }
        m_source->forgetActions();
        m_list = nullptr;
        m_column = nullptr;
        m_summary = nullptr;
        m_problems = nullptr;
        m_summaryTags.clear();
        m_content = buildContent(frame);
        m_body->insertWidget(1, m_content);
    }
    // The parts of the cards made anew go once the rows that replace them stand.
    QList<QPointer<QWidget>> retired;
    for (const StorePlanSource::Card &shape : std::as_const(shapes))
        if (!reusable(shape))
            if (const auto old = m_cards.constFind(shape.key); old != m_cards.constEnd()) retired << old->ownParts;
    const QList<StorePlanItem> items = itemsOf(shapes);
    // The list lays its rows out when it next draws, a few cards a turn.
    if (m_list) m_list->items()->setRows(items);
    for (const QPointer<QWidget> &part : std::as_const(retired))
        if (part) part->deleteLater();
    forgetUnshownRows();
    refreshBusy();
    emit rebuilt();
}

QWidget *StorePlanPanel::buildContent(const StorePlanSource::Frame &frame) {
    auto *content = new QWidget;
    m_column = new QVBoxLayout(content);
    QVBoxLayout *column = m_column;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (m_showsEmpty) {
        column->addWidget(wrapped(m_source->emptyText(), 12, VeskColor::inkTertiary));
        m_source->addActions(column, true);
        return content;
    }
    m_summary = summary(frame);
    column->addWidget(m_summary);
    m_list = new StorePlanView;
    column->addWidget(m_list);

    auto *problems = new QWidget;
    m_problems = new QVBoxLayout(problems);
    m_problems->setContentsMargins(0, 0, 0, 0);
    m_problems->setSpacing(12);
    fillProblems(frame.problems);
    column->addWidget(problems);
    m_source->addActions(column, false);
    return content;
}

QList<StorePlanItem> StorePlanPanel::itemsOf(const QList<StorePlanSource::Card> &shapes) {
    QList<StorePlanItem> items;
    for (const StorePlanSource::Card &shape : shapes) {
        const KeptCard &kept = cardFor(shape);
        m_shownCards << shape.key;
        for (const QString &id : kept.rowIDs)
            m_shownRows.insert(id);
        m_shownParts << kept.parts;
        m_reverts << kept.reverts;
        StorePlanItem heading;
        heading.rowKey = rowKeyOf(shape.key, QString());
        heading.kind = StorePlanItem::Kind::heading;
        heading.look = kept.card.look;
        heading.title = kept.card.title;
        heading.detail = kept.card.detail;
        heading.first = true;
        heading.last = kept.card.rows.isEmpty();
        items << heading;
        for (qsizetype i = 0; i < kept.card.rows.size(); ++i) {
            StorePlanItem row = kept.card.rows.at(i);
            row.rowKey = rowKeyOf(shape.key, row.id.isEmpty() ? QString::number(i) : row.id);
            row.look = kept.card.look;
            row.first = false;
            row.last = i + 1 == kept.card.rows.size();
            items << row;
        }
    }
    return items;
}

void StorePlanPanel::fillProblems(const QStringList &problems) {
    LayoutEmptying::empty(m_problems, LayoutEmptying::Disposal::now);
    for (const QString &problem : problems)
        m_problems->addWidget(new VeskNotice(problem, VeskTone::bad));
    // Without problems the box takes no room, nor the spacing around it.
    m_problems->parentWidget()->setVisible(!problems.isEmpty());
}

const StorePlanPanel::KeptCard *StorePlanPanel::reusable(const StorePlanSource::Card &shape) const {
    const auto kept = m_cards.constFind(shape.key);
    if (kept == m_cards.constEnd() || !(kept->shape == shape)) return nullptr;
    for (const QString &id : kept->rowIDs)
        if (m_expanded.contains(id) != kept->expandedRows.contains(id)) return nullptr;
    for (const QPointer<QWidget> &part : kept->ownParts)
        if (!part) return nullptr;
    return &*kept;
}

const StorePlanPanel::KeptCard &StorePlanPanel::cardFor(const StorePlanSource::Card &shape) {
    // The same items as last time: the card is taken over whole, its rows and parts with it.
    if (const KeptCard *kept = reusable(shape)) return *kept;
    KeptCard made;
    made.shape = shape;
    m_building = &made;
    made.card = m_source->makeCard(shape, *this);
    m_building = nullptr;
    for (const StorePlanItem &row : std::as_const(made.card.rows))
        if (row.kind == StorePlanItem::Kind::part && row.part &&
            std::none_of(m_parts.cbegin(), m_parts.cend(), [&](const QPointer<QWidget> &kept) { return kept == row.part; }))
            made.ownParts << row.part;
    for (const QString &id : std::as_const(made.rowIDs))
        if (m_expanded.contains(id)) made.expandedRows.insert(id);
    return *m_cards.insert(shape.key, made);
}

void StorePlanPanel::forgetUnshownRows() {
    // Cards, parts and pairs of items that are gone are not kept.
    for (auto kept = m_cards.begin(); kept != m_cards.end();) {
        if (m_shownCards.contains(kept.key())) {
            ++kept;
            continue;
        }
        for (const QPointer<QWidget> &part : std::as_const(kept->ownParts))
            if (part) part->deleteLater();
        kept = m_cards.erase(kept);
    }
    for (auto compared = m_comparisons.begin(); compared != m_comparisons.end();)
        compared = m_shownRows.contains(compared.key()) ? std::next(compared) : m_comparisons.erase(compared);
    for (auto pending = m_pendingComparisons.begin(); pending != m_pendingComparisons.end();)
        pending = m_shownRows.contains(pending.key()) ? std::next(pending) : m_pendingComparisons.erase(pending);
    for (auto part = m_parts.begin(); part != m_parts.end();) {
        if (m_shownParts.contains(part.key()) && *part) {
            ++part;
            continue;
        }
        if (*part) (*part)->deleteLater();
        part = m_parts.erase(part);
    }
}

QWidget *StorePlanPanel::keptPart(const QString &key, const std::function<QWidget *()> &make) {
    QPointer<QWidget> &part = m_parts[key];
    if (!part) part = make();
    // Shown with the card that holds it.
    if (m_building)
        m_building->parts << key;
    else
        m_shownParts << key;
    return part;
}

QList<QWidget *> StorePlanPanel::shownParts() const {
    QList<QWidget *> parts;
    for (const QString &key : m_shownParts)
        if (QWidget *part = m_parts.value(key)) parts << part;
    return parts;
}

QWidget *StorePlanPanel::summary(const StorePlanSource::Frame &frame) {
    m_summaryTags.clear();
    QList<QWidget *> tags;
    for (const auto &[text, color] : frame.tags) {
        m_summaryTags << text;
        tags << new VeskTag(text, color);
    }
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    line->addWidget(WidgetBox::flow(nullptr, 6, tags), 1);
    if (frame.languages != 0)
        line->addWidget(new VeskLabel(tr("언어 %1개").arg(frame.languages), 11.5, QFont::Normal, VeskColor::inkTertiary), 0,
                        Qt::AlignTop);
    return row;
}

StorePlanItem StorePlanPanel::note(const QString &text) {
    StorePlanItem item;
    item.kind = StorePlanItem::Kind::note;
    item.title = text;
    return item;
}

StorePlanItem StorePlanPanel::part(QWidget *widget) {
    StorePlanItem item;
    item.kind = StorePlanItem::Kind::part;
    item.part = widget;
    return item;
}

bool StorePlanPanel::unfolds(const QString &id) {
    m_shownRows.insert(id);
    if (m_building && !m_building->rowIDs.contains(id)) m_building->rowIDs << id;
    return m_expanded.contains(id);
}

StorePlanItem StorePlanPanel::comparisonRow(const QString &id, const QString &title, const QString &oldText,
                                            const QString &newText, std::function<void()> revert) {
    const bool expanded = unfolds(id);
    // A text compared before is not compared again: folding or unfolding a row keeps its pair.
    auto compared = m_comparisons.find(id);
    const bool known = compared != m_comparisons.end() && compared->oldText == oldText && compared->newText == newText;
    // The marks of the pair this row showed before belong to other texts.
    if (!known && compared != m_comparisons.end()) {
        m_comparisons.erase(compared);
        compared = m_comparisons.end();
    }
    if (!known && !StoreWordDiff::isCostly(oldText, newText))
        compared = m_comparisons.insert(id, {oldText, newText, StoreWordDiff::compare(oldText, newText)});
    const bool marked = known || compared != m_comparisons.end();
    // A long rewritten text is compared off the GUI thread; its row shows the texts unmarked
    // until the marks arrive.
    if (!marked) compareLater(id, oldText, newText);
    const StoreWordDiff::Comparison comparison =
        marked ? compared->comparison : StoreWordDiff::unmarked(oldText, newText);

    StorePlanItem item;
    item.kind = StorePlanItem::Kind::comparison;
    item.id = id;
    item.title = title;
    item.counts = PanelComparisonTexts::tr("%1자 → %n자", nullptr, int(TextRules::graphemeCount(newText)))
                      .arg(TextRules::graphemeCount(oldText));
    item.places = StoreWordDiff::changedPlaces(comparison);
    item.folds = StoreWordDiff::isLong(oldText, newText);
    item.expanded = expanded;
    item.unfoldLabel = PanelComparisonTexts::tr("전체 보기");
    item.foldLabel = PanelComparisonTexts::tr("접기");
    item.beforeLabel = PanelComparisonTexts::tr("이전");
    item.afterLabel = PanelComparisonTexts::tr("이후");
    const StoreWordDiff::Start start = expanded ? StoreWordDiff::Start{} : StoreWordDiff::collapsedStart(comparison);
    const auto side = [&](const QStringList &tokens, const QSet<int> &changed, int from, bool oldSide, VeskColor color) {
        QList<StorePlanSide::Run> runs;
        // Four lines show while folded; a few more than fit are laid out, never the whole text.
        const int lineLimit = expanded ? -1 : 5;
        const int characterLimit = expanded ? -1 : 800;
        for (const StoreWordDiff::Run &run : StoreWordDiff::runs(tokens, changed, from, lineLimit, characterLimit))
            runs << StorePlanSide::Run{run.text, run.changed};
        return StorePlanSide(runs, from > 0, oldSide, color, expanded ? 0 : 4);
    };
    item.before = side(comparison.oldTokens, comparison.oldChanged, start.oldStart, true, VeskColor::bad);
    item.after = side(comparison.newTokens, comparison.newChanged, start.newStart, false, VeskColor::ok);
    item.revert = std::move(revert);
    item.toggle = [this, id] { toggleExpanded(id); };
    return item;
}

void StorePlanPanel::compareLater(const QString &id, const QString &oldText, const QString &newText) {
    const std::pair<QString, QString> pair(oldText, newText);
    if (m_pendingComparisons.value(id) == pair) return;
    m_pendingComparisons.insert(id, pair);
    // The marks apply only while the row still compares the same pair.
    const ResultGuard guard =
        ResultGuard(this).whileSelected([this, id] { return m_pendingComparisons.value(id); }, pair);
    runOffThread([oldText, newText] {
        return StoreWordDiff::compare(oldText, newText);
    }).then(this, [this, guard, id, pair](const Outcome<StoreWordDiff::Comparison> &outcome) {
        if (!guard.stillCurrent() || !outcome.ok()) return;
        m_pendingComparisons.remove(id);
        m_comparisons.insert(id, {pair.first, pair.second, outcome.value()});
        // The card that waits for these marks is made again, and the list announces its rows
        // alone: every other card keeps its rows and their laid-out lines.
        for (auto card = m_cards.begin(); card != m_cards.end(); ++card)
            if (card->rowIDs.contains(id)) {
                for (const QPointer<QWidget> &part : std::as_const(card->ownParts))
                    if (part) part->deleteLater();
                m_cards.erase(card);
                break;
            }
        scheduleRebuild();
    });
}

QStringList StorePlanPanel::rowIDs() const {
    QStringList ids;
    if (m_list)
        for (const StorePlanItem &item : m_list->items()->rows())
            if (item.kind == StorePlanItem::Kind::comparison) ids << item.id;
    return ids;
}

const StorePlanItem *StorePlanPanel::row(const QString &id) const {
    if (!m_list) return nullptr;
    const int at = m_list->items()->rowOfItem(id);
    return at < 0 ? nullptr : &m_list->items()->rows().at(at);
}

void StorePlanPanel::followBusy(QAbstractButton *revert) {
    m_reverts << revert;
    if (m_building) m_building->reverts << revert;
}

QWidget *StorePlanPanel::revertButton(std::function<void()> action) {
    StorePlainButton *button = storePlanRevertButton(!m_source->isBusy(), std::move(action));
    followBusy(button);
    return button;
}

void StorePlanPanel::refreshBusy() {
    const bool busy = m_source->isBusy();
    if (m_frame) m_source->refreshActions(*m_frame, busy);
    if (m_list) m_list->items()->setRevertsEnabled(!busy);
    for (const QPointer<QAbstractButton> &button : std::as_const(m_reverts))
        if (button)
            button->setEnabled(!busy);
}

void StorePlanPanel::toggleExpanded(const QString &rowID) {
    if (!m_expanded.remove(rowID))
        m_expanded.insert(rowID);
    scheduleRebuild();
}
