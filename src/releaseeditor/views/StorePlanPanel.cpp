#include "releaseeditor/views/StorePlanPanel.h"

#include "platform/OffThreadTask.h"
#include "platform/ResultGuard.h"
#include "releaseeditor/views/StorePlanParts.h"
#include "releaseeditor/views/StorePlanTestFlightRows.h"
#include "store/StoreReleaseController.h"
#include "storeediting/LanguageChoice.h"
#include "storeediting/views/StoreListingParts.h"
#include "storeimages/StorePreviewImages.h"
#include "testflight/TestFlightController.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"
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
    QSize minimumSizeHint() const override { return {0, std::min(limit, sizeHint().height())}; }
    static constexpr int limit = 520;

protected:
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

bool isNewLocale(const StoreSync::Plan &plan, const QString &locale) {
    return std::any_of(plan.newLocales.cbegin(), plan.newLocales.cend(),
                       [&](const StoreSync::NewLocale &entry) { return entry.locale == locale; });
}

} // namespace

StorePlanPanel::StorePlanPanel(StoreReleaseController &controller, TestFlightController &testFlight,
                               StorePreviewImages &images, QWidget *parent)
    : QWidget(parent), m_controller(controller), m_testFlight(testFlight), m_images(images) {
    m_body = new QVBoxLayout(this);
    m_body->setContentsMargins(16, 16, 16, 16);
    m_body->setSpacing(12);
    m_body->addWidget(new VeskSectionTitle(tr("적용할 변경"), QStringLiteral("tray.and.arrow.up")));
    m_body->addStretch(1);
    m_batches = new StoreBatches(this);
    m_keep = new QWidget(this);
    m_keep->hide();
    connect(&controller, &StoreReleaseController::draftsChanged, this, &StorePlanPanel::scheduleRebuild);
    connect(&controller, &StoreReleaseController::snapshotChanged, this, &StorePlanPanel::scheduleRebuild);
    connect(&controller, &StoreReleaseController::statusChanged, this, &StorePlanPanel::refreshBusy);
    connect(&testFlight, &TestFlightController::changed, this, &StorePlanPanel::scheduleRebuild);
    rebuild();
}

QStringList StorePlanPanel::planLocales(const StoreSync::Plan &plan, const StoreSnapshot *snapshot) {
    QSet<QString> codes;
    for (const StoreSync::Change &change : plan.changes)
        codes.insert(change.locale);
    for (const StoreSync::ShotChange &change : plan.shotChanges)
        codes.insert(change.locale);
    for (const StoreSync::NewLocale &entry : plan.newLocales)
        codes.insert(entry.locale);
    QStringList ordered;
    if (snapshot)
        for (const StoreLocale &localization : snapshot->localizations)
            if (codes.remove(localization.locale))
                ordered << localization.locale;
    QStringList rest(codes.cbegin(), codes.cend());
    std::sort(rest.begin(), rest.end());
    return ordered + rest;
}

StoreSync::Plan StorePlanPanel::currentPlan() const { return m_controller.plan().value_or(StoreSync::Plan{}); }

QStringList StorePlanPanel::problems() const { return currentPlan().problems + m_testFlight.draftProblems(); }

bool StorePlanPanel::isEmpty() const {
    return !currentPlan().hasPendingItems() && m_testFlight.draft().changeCount() == 0;
}

bool StorePlanPanel::isBusy() const { return !m_controller.busyAction().isEmpty() || !m_testFlight.busyAction().isEmpty(); }

bool StorePlanPanel::isSettled() const { return !m_rebuildQueued && !m_batches->isRunning(); }

void StorePlanPanel::scheduleRebuild() {
    // A revert button's own click changes the draft: the rows go once that click is over.
    if (m_rebuildQueued)
        return;
    m_rebuildQueued = true;
    QMetaObject::invokeMethod(this, [this] { rebuild(); }, Qt::QueuedConnection);
}

void StorePlanPanel::rebuild() {
    m_rebuildQueued = false;
    // Rows that may be shown again wait aside while the old content goes; the cards not built at
    // once take them over in later turns.
    for (const KeptRow &kept : std::as_const(m_keptRows))
        if (kept.row) kept.row->setParent(m_keep);
    for (const QPointer<StorePlanInfoList> &list : std::as_const(m_infoLists))
        if (list) list->setParent(m_keep);
    if (m_content) {
        m_body->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    m_shownRows.clear();
    m_shownInfoLists.clear();
    m_apply = nullptr;
    m_discard = nullptr;
    m_listContent = nullptr;
    m_reverts.clear();
    const StoreSync::Plan plan = currentPlan();
    const QStringList blockers = plan.problems + m_testFlight.draftProblems();
    const bool empty = !plan.hasPendingItems() && m_testFlight.draft().changeCount() == 0;
    m_showsEmpty = empty && blockers.isEmpty();
    m_planReady = !empty && blockers.isEmpty();
    QList<std::function<void()>> later;
    if (m_showsEmpty) {
        m_content = wrapped(tr("고친 것이 없습니다. 지금 값이 App Store Connect 와 같습니다."), 12, VeskColor::inkTertiary);
    } else {
        m_content = buildContent(plan, later);
    }
    m_body->insertWidget(1, m_content);
    refreshBusy();
    m_batches->start(
        later, 1, 1, [this] { refreshBusy(); }, [this] { forgetUnshownRows(); });
}

void StorePlanPanel::forgetUnshownRows() {
    // Rows and pairs of items that are gone are not kept.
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
    for (auto list = m_infoLists.begin(); list != m_infoLists.end();) {
        if (m_shownInfoLists.contains(list.key()) && *list) {
            ++list;
            continue;
        }
        if (*list && (*list)->parentWidget() == m_keep) (*list)->deleteLater();
        list = m_infoLists.erase(list);
    }
}

QList<StorePlanInfoList *> StorePlanPanel::testFlightLists() const {
    QList<StorePlanInfoList *> lists;
    for (const QString &key : m_shownInfoLists)
        if (StorePlanInfoList *list = m_infoLists.value(key)) lists << list;
    return lists;
}

QWidget *StorePlanPanel::buildContent(const StoreSync::Plan &plan, QList<std::function<void()>> &later) {
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    const StoreSnapshot *snapshot = m_controller.snapshot() ? &*m_controller.snapshot() : nullptr;
    const QStringList locales = planLocales(plan, snapshot);
    column->addWidget(summary(plan, int(locales.size())));

    m_listContent = new QWidget;
    auto *cards = new QVBoxLayout(m_listContent);
    cards->setContentsMargins(0, 0, 4, 0);
    cards->setSpacing(14);
    cards->addStretch(1);
    // Each card before the stretch, in order.
    QList<std::function<void()>> pieces;
    for (const QString &locale : locales)
        pieces << [this, cards, locale, plan] { cards->insertWidget(cards->count() - 1, languageCard(locale, plan)); };
    if (plan.notes) {
        const QString old = snapshot ? snapshot->reviewNotes() : QString();
        pieces << [this, cards, old, notes = *plan.notes] {
            cards->insertWidget(cards->count() - 1, card(tr("심사 노트"), std::nullopt,
                                                         {comparisonRow(QStringLiteral("notes"), tr("심사 노트"), old,
                                                                        notes, [this] { revertNotes(); })}));
        };
    }
    pieces << [this, cards] { testFlightCards(cards); };
    // The cards the list shows without scrolling are made now; the others, one per turn.
    int height = 0;
    while (!pieces.isEmpty() && height <= StorePlanList::limit) {
        pieces.takeFirst()();
        height = m_listContent->sizeHint().height();
    }
    later = pieces;
    column->addWidget(new StorePlanList(m_listContent));

    for (const QString &problem : plan.problems + m_testFlight.draftProblems())
        column->addWidget(new VeskNotice(problem, VeskTone::bad));

    m_apply = new VeskFilledButton(tr("적용"), 36);
    connect(m_apply, &QAbstractButton::clicked, this, &StorePlanPanel::applyAll);
    m_discard = new VeskOutlineButton(tr("모두 취소"), false, 36);
    connect(m_discard, &QAbstractButton::clicked, this, &StorePlanPanel::discardAllRequested);
    auto *hint = wrapped(tr("항목마다 「되돌리기」로 하나씩 뺄 수도 있습니다."), 11.5, VeskColor::inkTertiary);
    hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addWidget(m_apply);
    actions->addWidget(m_discard);
    actions->addWidget(hint, 1);
    column->addLayout(actions);
    column->addWidget(wrapped(tr("고친 필드와 스크린샷 변경만 보냅니다. 스크린샷은 지우기 → 올리기 → 순서 맞추기 순으로 "
                                 "반영합니다. 적용 내역은 홈의 활동에 남습니다."),
                              11.5, VeskColor::inkTertiary));
    return content;
}

QWidget *StorePlanPanel::summary(const StoreSync::Plan &plan, int languages) {
    int deletions = 0;
    int uploads = 0;
    int reorders = 0;
    for (const StoreSync::ShotChange &change : plan.shotChanges) {
        deletions += int(change.deleteIDs.size());
        uploads += int(change.uploads.size());
        reorders += change.reorder ? 1 : 0;
    }
    QList<std::pair<QString, VeskColor>> items;
    if (!plan.newLocales.isEmpty())
        items.append({tr("새 언어 %1").arg(plan.newLocales.size()), VeskColor::ok});
    if (!plan.changes.isEmpty())
        items.append({tr("문구 %1").arg(plan.changes.size()), VeskColor::accent});
    if (const int count = m_testFlight.draft().changeCount(); count != 0)
        items.append({QStringLiteral("TestFlight ") + QString::number(count), VeskColor::accent});
    if (deletions >= 1)
        items.append({tr("스크린샷 지움 %1").arg(deletions), VeskColor::bad});
    if (uploads >= 1)
        items.append({tr("스크린샷 올림 %1").arg(uploads), VeskColor::ok});
    if (reorders >= 1)
        items.append({tr("순서 변경 %1").arg(reorders), VeskColor::inkSecondary});
    if (plan.notes)
        items.append({tr("심사 노트"), VeskColor::accent});
    m_summaryTags.clear();
    QList<QWidget *> tags;
    for (const auto &[text, color] : std::as_const(items)) {
        m_summaryTags << text;
        tags << new VeskTag(text, color);
    }
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    line->addWidget(WidgetBox::flow(nullptr, 6, tags), 1);
    if (languages != 0)
        line->addWidget(new VeskLabel(tr("언어 %1개").arg(languages), 11.5, QFont::Normal, VeskColor::inkTertiary), 0,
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

QWidget *StorePlanPanel::languageCard(const QString &locale, const StoreSync::Plan &plan) {
    const QString shown = LanguageChoice::displayName(locale);
    const std::optional<QString> name = shown == locale ? std::nullopt : std::optional<QString>(shown);
    std::optional<QString> detail = name;
    const StoreSync::NewLocale *added = nullptr;
    for (const StoreSync::NewLocale &entry : plan.newLocales)
        if (entry.locale == locale) {
            added = &entry;
            break;
        }
    if (isNewLocale(plan, locale))
        detail = tr("%1 · 새로 추가").arg(name.value_or(locale));
    QList<StoreSync::Change> changes;
    for (const StoreSync::Change &change : plan.changes)
        if (change.locale == locale)
            changes << change;
    QList<StoreSync::ShotChange> shotChanges;
    for (const StoreSync::ShotChange &change : plan.shotChanges)
        if (change.locale == locale)
            shotChanges << change;
    return card(locale, detail, languageContent(locale, added, changes, shotChanges));
}

QList<QWidget *> StorePlanPanel::languageContent(const QString &locale, const StoreSync::NewLocale *added,
                                                 const QList<StoreSync::Change> &changes,
                                                 const QList<StoreSync::ShotChange> &shotChanges) {
    QList<QWidget *> rows;
    if (added) {
        for (StoreField field : allStoreFields()) {
            const auto text = added->fields.constFind(field);
            if (text == added->fields.constEnd())
                continue;
            rows << comparisonRow(locale + QStringLiteral(".new.") + storeFieldKey(field), storeFieldTitle(field),
                                  QString(), *text, [this, locale] { m_controller.cancelAddedLocale(locale); });
        }
        if (added->fields.isEmpty())
            rows << wrapped(tr("빈 언어로 만듭니다 — 문구는 나중에 채울 수 있습니다."), 11.5, VeskColor::inkTertiary);
    }
    for (const StoreSync::Change &change : changes)
        rows << comparisonRow(change.key(), storeFieldTitle(change.field), change.oldValue, change.newValue,
                              [this, locale = change.locale, field = change.field] {
                                  std::optional<StoreDraft> draft = m_controller.currentDraft();
                                  if (!draft)
                                      return;
                                  draft->revertText(locale, field);
                                  m_controller.saveDraft(*draft);
                              });
    for (const StoreSync::ShotChange &change : shotChanges)
        rows << shotChangeRow(change);
    return rows;
}

QWidget *StorePlanPanel::shotChangeRow(const StoreSync::ShotChange &change) {
    const StoreDisplayType type = StoreDisplayType::lookup(change.displayType);
    const QList<StoreScreenshot> remote =
        m_controller.snapshot() ? m_controller.remoteShots(change.locale, change.displayType) : QList<StoreScreenshot>();
    StorePlanThumbs::Lookup lookup;
    for (const StoreScreenshot &shot : remote)
        lookup.insert(shot.id, shot);
    const double aspect = type.aspect();
    const int height = StorePlanThumbs::height(aspect);

    auto *row = new QWidget;
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    QList<QWidget *> tags;
    auto *title = new VeskLabel(tr("스크린샷 · %1").arg(type.title), 12, QFont::DemiBold, VeskColor::ink);
    title->setElide(Qt::ElideRight);
    if (!change.deleteIDs.isEmpty())
        tags << new VeskTag(tr("지움 %1").arg(change.deleteIDs.size()), VeskColor::bad);
    if (!change.uploads.isEmpty())
        tags << new VeskTag(tr("올림 %1").arg(change.uploads.size()), VeskColor::ok);
    if (change.reorder)
        tags << new VeskTag(tr("순서 변경"), VeskColor::inkSecondary);
    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(title);
    for (QWidget *tag : tags)
        header->addWidget(tag);
    header->addStretch(1);
    header->addWidget(new VeskLabel(tr("%1장 → %2장").arg(remote.size()).arg(change.items.size()), 11, QFont::Normal,
                                    VeskColor::inkTertiary));
    header->addWidget(revertButton([this, locale = change.locale, displayType = change.displayType] {
        m_controller.revertShots(locale, displayType);
    }));
    column->addLayout(header);
    column->addWidget(new VeskLabel(tr("적용 후 순서"), 11, QFont::DemiBold, VeskColor::inkSecondary));
    if (change.items.isEmpty())
        column->addWidget(new VeskLabel(tr("(스크린샷 없음)"), 11.5, QFont::Normal, VeskColor::inkTertiary));
    else
        column->addWidget(storePlanThumbStrip(StorePlanThumbs::afterApply(change, lookup), height, aspect, m_images));
    if (!change.deleteIDs.isEmpty()) {
        column->addWidget(new VeskLabel(tr("지울 장"), 11, QFont::DemiBold, VeskColor::bad));
        column->addWidget(storePlanThumbStrip(StorePlanThumbs::removed(change, lookup), height, aspect, m_images));
    }
    return row;
}

QWidget *StorePlanPanel::comparisonRow(const QString &id, const QString &title, const QString &oldText,
                                       const QString &newText, std::function<void()> revert) {
    const bool expanded = m_expanded.contains(id);
    m_shownRows.insert(id);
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
        m_reverts << kept->row->revertButton();
        return kept->row;
    }
    // A long rewritten text is compared off the GUI thread; its row shows the texts unmarked
    // until the marks arrive.
    if (!marked) compareLater(id, oldText, newText);
    auto *row = new StorePlanComparisonRow(
        id, title, oldText, newText, marked ? compared->comparison : StoreWordDiff::unmarked(oldText, newText),
        expanded, !isBusy(), std::move(revert), [this](const QString &rowID) { toggleExpanded(rowID); });
    KeptRow made = shape;
    made.row = row;
    // The row it replaces waits aside unshown: it goes now.
    if (const auto replaced = m_keptRows.constFind(id); replaced != m_keptRows.constEnd() && replaced->row)
        replaced->row->deleteLater();
    m_keptRows.insert(id, made);
    m_reverts << row->revertButton();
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

QWidget *StorePlanPanel::revertButton(std::function<void()> action) {
    StorePlainButton *button = storePlanRevertButton(!isBusy(), std::move(action));
    m_reverts << button;
    return button;
}

void StorePlanPanel::testFlightCards(QVBoxLayout *into) {
    for (const TFPlanSection &section : m_testFlight.planSections()) {
        QList<QWidget *> rows;
        QList<TFPlanSection::Info> infos;
        int runs = 0;
        // Each run of one-line changes (a group's testers: thousands of them) is one list of
        // painted rows, kept from the last build; a text change is a comparison row.
        const auto endRun = [&] {
            if (infos.isEmpty()) return;
            const QString key = section.id + QLatin1Char('#') + QString::number(runs++);
            QPointer<StorePlanInfoList> &list = m_infoLists[key];
            if (!list) {
                list = new StorePlanInfoList;
                connect(list, &StorePlanInfoList::revertRequested, this, [this](const QString &planKey) {
                    if (!isBusy()) m_testFlight.discardPlanItems(planKey);
                });
            }
            list->rows()->setRows(infos);
            list->rows()->setRevertsEnabled(!isBusy());
            m_shownInfoLists << key;
            rows << list;
            infos.clear();
        };
        for (const TFPlanSection::Item &item : section.items) {
            if (const auto *info = std::get_if<TFPlanSection::Info>(&item)) {
                infos << *info;
                continue;
            }
            endRun();
            const auto &change = std::get<TFPlanSection::Change>(item);
            rows << comparisonRow(change.id, change.label, change.from, change.to,
                                  [this, id = change.id] { m_testFlight.discardPlanItems(id); });
        }
        endRun();
        into->insertWidget(into->count() - 1, card(section.title, section.subtitle, rows));
    }
}

void StorePlanPanel::refreshBusy() {
    const bool busy = isBusy();
    if (m_apply)
        m_apply->setEnabled(!busy && m_planReady);
    // Discarding everything while a write runs would race it, as applying would.
    if (m_discard)
        m_discard->setEnabled(!busy);
    for (const QPointer<QAbstractButton> &button : std::as_const(m_reverts))
        if (button)
            button->setEnabled(!busy);
    for (const QPointer<StorePlanInfoList> &list : std::as_const(m_infoLists))
        if (list)
            list->rows()->setRevertsEnabled(!busy);
}

void StorePlanPanel::toggleExpanded(const QString &rowID) {
    if (!m_expanded.remove(rowID))
        m_expanded.insert(rowID);
    scheduleRebuild();
}

void StorePlanPanel::revertNotes() {
    std::optional<StoreDraft> draft = m_controller.currentDraft();
    if (!draft)
        return;
    draft->editedNotes.reset();
    m_controller.saveDraft(*draft);
}

void StorePlanPanel::applyAll() {
    if (isBusy() || isEmpty() || !problems().isEmpty())
        return;
    emit closeRequested();
    runApply(&m_controller, &m_testFlight, currentPlan(), this, ResultGuard(this));
}

bool StorePlanPanel::sendsTestFlight(const ApplyTarget &start, const ApplyTarget &now,
                                     const std::optional<StoreSync::Plan> &left, int testFlightChanges) {
    return start.appID && start == now && start.testFlightAppID == start.appID && left && !left->hasPendingItems()
           && testFlightChanges != 0;
}

QCoro::Task<void> StorePlanPanel::runApply(QPointer<StoreReleaseController> store,
                                           QPointer<TestFlightController> testFlight, StoreSync::Plan plan,
                                           StorePlanPanel *panel, ResultGuard guard) {
    // The TestFlight draft belongs to the app and key of this moment; after the store's wait it
    // is sent only while both are still the ones chosen.
    auto target = [&] {
        return ApplyTarget{store->selectedAppID(), store->selectedKeyID(), testFlight->appID()};
    };
    const ApplyTarget start = target();
    if (plan.hasPendingItems())
        co_await store->apply();
    // A store step that failed, or a listing that is gone, keeps TestFlight untouched.
    if (store && testFlight && sendsTestFlight(start, target(), store->plan(), testFlight->draft().changeCount()))
        co_await testFlight->apply();
    if (guard.stillCurrent())
        emit panel->applyFinished();
}
