#include "storeediting/views/StorePlanPanel.h"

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

#include <QHBoxLayout>
#include <QMetaObject>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The card list: as tall as its cards up to a limit, then it scrolls.
class StorePlanList : public QScrollArea {
public:
    explicit StorePlanList(QWidget *content) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidget(content);
        content->installEventFilter(this);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
        setMaximumHeight(limit);
        viewport()->setAutoFillBackground(false);
        content->setAutoFillBackground(false);
    }
    QSize sizeHint() const override {
        const int width = viewport()->width() > 0 ? viewport()->width() : widget()->sizeHint().width();
        const int content = widget()->hasHeightForWidth() ? widget()->heightForWidth(width) : widget()->sizeHint().height();
        return {widget()->sizeHint().width(), std::min(limit, std::max(content, 1))};
    }
    // Under a button low in a short window the popover is cut to the room left: the list gives up
    // its height first and scrolls, down to a few rows.
    QSize minimumSizeHint() const override { return {0, std::min(shortest, sizeHint().height())}; }
    static constexpr int limit = 520;
    static constexpr int shortest = 120;

protected:
    // Cards come and go in place: the list's height follows its content's.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
    void resizeEvent(QResizeEvent *event) override {
        QScrollArea::resizeEvent(event);
        if (event->oldSize().width() != event->size().width())
            updateGeometry();
    }
};

VeskLabel *wrapped(const QString &text, double points, VeskColor color) {
    auto *label = new VeskLabel(text, points, QFont::Normal, color);
    label->setWrap(true);
    return label;
}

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
    m_batches = new StoreBatches(this);
    m_keep = new QWidget(this);
    m_keep->hide();
    connect(m_source.get(), &StorePlanSource::changed, this, &StorePlanPanel::scheduleRebuild);
    connect(m_source.get(), &StorePlanSource::busyChanged, this, &StorePlanPanel::refreshBusy);
    rebuild();
}

StorePlanPanel::~StorePlanPanel() = default;

bool StorePlanPanel::isSettled() const { return !m_rebuildQueued && !m_batches->isRunning(); }

const QStringList &StorePlanPanel::problemTexts() const {
    static const QStringList none;
    return m_frame ? m_frame->problems : none;
}

void StorePlanPanel::scheduleRebuild() {
    // A revert button's own click changes the draft: the rows go once that click is over.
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
    const bool foldingKept = std::all_of(m_shownCards.cbegin(), m_shownCards.cend(), [this](const QString &key) {
        const KeptCard card = m_cards.value(key);
        return std::all_of(card.rowIDs.cbegin(), card.rowIDs.cend(), [&](const QString &id) {
            return m_expanded.contains(id) == card.expandedRows.contains(id);
        });
    });
    if (m_content && m_frame == frame && m_shapes == shapes && foldingKept) {
        refreshBusy();
        return;
    }
    // While there is a plan to show, the content stays and only what changed in it is made anew.
    const bool inPlace = m_content && m_frame && !m_showsEmpty && !showsEmpty;
    const std::optional<StorePlanSource::Frame> before = m_frame;
    m_frame = frame;
    m_shapes = shapes;
    // Cards whose items did not change stay where they stand, with their rows; the rows and parts
    // of the others wait aside while their cards go, for the cards made anew to take them over.
    QList<QWidget *> keptCards;
    if (inPlace)
        for (const StorePlanSource::Card &shape : std::as_const(shapes))
            if (const KeptCard *kept = reusable(shape)) keptCards << kept->card;
    const auto inKeptCard = [&](const QWidget *widget) {
        return std::any_of(keptCards.cbegin(), keptCards.cend(),
                           [widget](const QWidget *card) { return card->isAncestorOf(widget); });
    };
    for (const KeptRow &kept : std::as_const(m_keptRows))
        if (kept.row && !inKeptCard(kept.row)) kept.row->setParent(m_keep);
    for (const QPointer<QWidget> &part : std::as_const(m_parts))
        if (part && !inKeptCard(part)) part->setParent(m_keep);
    for (auto card = m_cards.begin(); card != m_cards.end();) {
        if (card->card && keptCards.contains(card->card)) {
            ++card;
            continue;
        }
        if (card->card && inPlace) LayoutEmptying::remove(m_cardsLayout, card->card, LayoutEmptying::Disposal::later);
        card = m_cards.erase(card);
    }
    m_shownRows.clear();
    m_shownParts.clear();
    m_shownCards.clear();
    m_reverts.clear();
    m_showsEmpty = showsEmpty;
    QList<std::function<void()>> later;
    if (inPlace) {
        if (before->tags != frame.tags || before->languages != frame.languages) {
            QWidget *made = summary(frame);
            delete m_column->replaceWidget(m_summary, made);
            delete m_summary;
            m_summary = made;
        }
        if (before->problems != frame.problems) fillProblems(frame.problems);
        later = placeCards(shapes);
    } else {
        if (m_content) {
            m_body->removeWidget(m_content);
            m_content->hide();
            m_content->deleteLater();
        }
        m_source->forgetActions();
        m_listContent = nullptr;
        m_cardsLayout = nullptr;
        m_column = nullptr;
        m_summary = nullptr;
        m_problems = nullptr;
        m_summaryTags.clear();
        m_content = buildContent(frame, shapes, later);
        m_body->insertWidget(1, m_content);
    }
    refreshBusy();
    m_batches->start(
        later, 1, 1, [this] { refreshBusy(); }, [this] { forgetUnshownRows(); });
    emit rebuilt();
}

QWidget *StorePlanPanel::buildContent(const StorePlanSource::Frame &frame, const QList<StorePlanSource::Card> &shapes,
                                      QList<std::function<void()>> &later) {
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

    m_listContent = new QWidget;
    m_cardsLayout = new QVBoxLayout(m_listContent);
    m_cardsLayout->setContentsMargins(0, 0, 4, 0);
    m_cardsLayout->setSpacing(14);
    m_cardsLayout->addStretch(1);
    // Each card before the stretch, in order.
    QList<std::function<void()>> pieces;
    for (const StorePlanSource::Card &shape : shapes)
        pieces << [this, shape] { insertCard(shape); };
    // The cards the list shows without scrolling are made now; the others, one per turn.
    int height = 0;
    while (!pieces.isEmpty() && height <= StorePlanList::limit) {
        pieces.takeFirst()();
        height = m_listContent->sizeHint().height();
    }
    later = pieces;
    column->addWidget(new StorePlanList(m_listContent));

    auto *problems = new QWidget;
    m_problems = new QVBoxLayout(problems);
    m_problems->setContentsMargins(0, 0, 0, 0);
    m_problems->setSpacing(12);
    fillProblems(frame.problems);
    column->addWidget(problems);
    m_source->addActions(column, false);
    return content;
}

QList<std::function<void()>> StorePlanPanel::placeCards(const QList<StorePlanSource::Card> &shapes) {
    // The cards kept take their places in order now; the ones made anew come one per turn.
    QList<std::function<void()>> pieces;
    int at = 0;
    for (const StorePlanSource::Card &shape : shapes) {
        if (!reusable(shape)) {
            pieces << [this, shape] { insertCard(shape); };
            continue;
        }
        QWidget *card = makeCard(shape);
        if (m_cardsLayout->indexOf(card) != at) {
            m_cardsLayout->removeWidget(card);
            m_cardsLayout->insertWidget(at, card);
        }
        ++at;
    }
    return pieces;
}

void StorePlanPanel::insertCard(const StorePlanSource::Card &shape) {
    // After the cards of the items before it that stand in the list already.
    int at = 0;
    for (const StorePlanSource::Card &earlier : std::as_const(m_shapes)) {
        if (earlier.key == shape.key) break;
        const QWidget *card = m_cards.value(earlier.key).card;
        if (card && m_cardsLayout->indexOf(card) >= 0) ++at;
    }
    m_cardsLayout->insertWidget(at, makeCard(shape));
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
    if (kept == m_cards.constEnd() || !kept->card || !(kept->shape == shape)) return nullptr;
    for (const QString &id : kept->rowIDs)
        if (m_expanded.contains(id) != kept->expandedRows.contains(id)) return nullptr;
    return &*kept;
}

QWidget *StorePlanPanel::makeCard(const StorePlanSource::Card &shape) {
    m_shownCards << shape.key;
    if (const KeptCard *kept = reusable(shape)) {
        // The same items as last time: the card is taken over whole, and what the panel keeps
        // of its rows stays theirs.
        for (const QString &id : kept->rowIDs)
            m_shownRows.insert(id);
        m_shownParts << kept->parts;
        m_reverts << kept->reverts;
        return kept->card;
    }
    KeptCard made;
    made.shape = shape;
    m_building = &made;
    QWidget *built = m_source->makeCard(shape, *this);
    m_building = nullptr;
    made.card = built;
    for (const QString &id : std::as_const(made.rowIDs))
        if (m_expanded.contains(id)) made.expandedRows.insert(id);
    m_cards.insert(shape.key, made);
    return built;
}

void StorePlanPanel::forgetUnshownRows() {
    // Cards, rows and pairs of items that are gone are not kept.
    for (auto kept = m_cards.begin(); kept != m_cards.end();) {
        if (m_shownCards.contains(kept.key()) && kept->card) {
            ++kept;
            continue;
        }
        if (kept->card && kept->card->parentWidget() == m_keep) kept->card->deleteLater();
        kept = m_cards.erase(kept);
    }
    for (auto kept = m_keptRows.begin(); kept != m_keptRows.end();) {
        if (m_shownRows.contains(kept.key()) && kept->row) {
            ++kept;
            continue;
        }
        if (kept->row && kept->row->parentWidget() == m_keep) kept->row->deleteLater();
        kept = m_keptRows.erase(kept);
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
        if (*part && (*part)->parentWidget() == m_keep) (*part)->deleteLater();
        part = m_parts.erase(part);
    }
}

QWidget *StorePlanPanel::keptPart(const QString &key, const std::function<QWidget *()> &make) {
    QPointer<QWidget> &part = m_parts[key];
    if (!part) part = make();
    m_shownParts << key;
    if (m_building) m_building->parts << key;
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

QWidget *StorePlanPanel::card(const QString &title, const std::optional<QString> &detail, const QList<QWidget *> &rows) {
    auto *surface = new VeskSurface(QMargins(12, 12, 12, 12), 10);
    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(new VeskLabel(title, 13, QFont::Bold, VeskColor::ink), 0, Qt::AlignBaseline);
    if (detail) {
        auto *second = new VeskLabel(*detail, 11.5, QFont::Normal, VeskColor::inkTertiary);
        second->setElide(Qt::ElideRight);
        header->addWidget(second, 1, Qt::AlignBaseline);
    } else {
        header->addStretch(1);
    }
    surface->contentLayout()->addLayout(header);
    for (QWidget *row : rows)
        surface->addContent(row);
    return surface;
}

bool StorePlanPanel::unfolds(const QString &id) {
    m_shownRows.insert(id);
    if (m_building && !m_building->rowIDs.contains(id)) m_building->rowIDs << id;
    return m_expanded.contains(id);
}

QWidget *StorePlanPanel::comparisonRow(const QString &id, const QString &title, const QString &oldText,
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
    const KeptRow shape{title, oldText, newText, expanded, marked, nullptr};
    // A row whose texts did not change is the same widget again, taken over into the new card;
    // its revert and toggle act on its id, which names the same item.
    if (const auto kept = m_keptRows.constFind(id); kept != m_keptRows.constEnd() && kept->row && *kept == shape) {
        followBusy(kept->row->revertButton());
        return kept->row;
    }
    // A long rewritten text is compared off the GUI thread; its row shows the texts unmarked
    // until the marks arrive.
    if (!marked) compareLater(id, oldText, newText);
    auto *row = new StorePlanComparisonRow(
        id, title, oldText, newText, marked ? compared->comparison : StoreWordDiff::unmarked(oldText, newText),
        expanded, !m_source->isBusy(), std::move(revert), [this](const QString &rowID) { toggleExpanded(rowID); });
    KeptRow made = shape;
    made.row = row;
    // The row it replaces waits aside unshown: it goes now.
    if (const auto replaced = m_keptRows.constFind(id); replaced != m_keptRows.constEnd() && replaced->row)
        replaced->row->deleteLater();
    m_keptRows.insert(id, made);
    followBusy(row->revertButton());
    return row;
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
        // The row that waits for these marks takes them where it stands: building the whole
        // list again for them would lay out every other row's texts again too.
        const auto kept = m_keptRows.find(id);
        if (kept == m_keptRows.end() || !kept->row || kept->oldText != pair.first || kept->newText != pair.second) {
            scheduleRebuild();
            return;
        }
        kept->row->showComparison(outcome.value());
        kept->marked = true;
    });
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
    for (const QPointer<QAbstractButton> &button : std::as_const(m_reverts))
        if (button)
            button->setEnabled(!busy);
}

void StorePlanPanel::toggleExpanded(const QString &rowID) {
    if (!m_expanded.remove(rowID))
        m_expanded.insert(rowID);
    scheduleRebuild();
}
