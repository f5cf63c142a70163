#include "releaseeditor/views/StorePlanPanel.h"

#include "platform/OffThreadTask.h"
#include "platform/ResultGuard.h"
#include "releaseeditor/views/StorePlanParts.h"
#include "releaseeditor/views/StorePlanTestFlightRows.h"
#include "store/StoreReleaseController.h"
#include "storeediting/LanguageChoice.h"
#include "storeediting/views/StoreListingParts.h"
#include "storeimages/StorePreviewImages.h"
#include "testflight/TFChanges.h"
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
    QSize minimumSizeHint() const override { return {0, std::min(limit, sizeHint().height())}; }
    static constexpr int limit = 520;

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

QStringList StorePlanPanel::problems() const { return currentPlan().problems + m_testFlight.changes().draftProblems(); }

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
    const StoreSync::Plan plan = currentPlan();
    const QStringList blockers = plan.problems + m_testFlight.changes().draftProblems();
    const bool empty = !plan.hasPendingItems() && m_testFlight.draft().changeCount() == 0;
    const bool showsEmpty = empty && blockers.isEmpty();
    Frame frame{showsEmpty, !empty && blockers.isEmpty(), {}, 0, blockers};
    QList<CardShape> shapes;
    if (!showsEmpty) {
        for (const auto &item : summaryItems(plan))
            frame.tags << item.first;
        shapes = cardShapes(plan, m_testFlight.changes().planSections());
        frame.languages = int(std::count_if(shapes.cbegin(), shapes.cend(), [](const CardShape &shape) {
            return !shape.testFlight && !shape.notes;
        }));
    }
    // Nothing it shows has changed (a toast, a TestFlight change no card shows, a draft saved as
    // it was): the content stays as it is, cards, folding and scroll position alike.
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
    const bool inPlace = m_content && m_frame && !m_frame->empty && !frame.empty;
    const std::optional<Frame> before = m_frame;
    m_frame = frame;
    m_shapes = shapes;
    // Cards whose items did not change stay where they stand, with their rows; the rows and lists
    // of the others wait aside while their cards go, for the cards made anew to take them over.
    QList<QWidget *> keptCards;
    if (inPlace)
        for (const CardShape &shape : std::as_const(shapes))
            if (const KeptCard *kept = reusable(shape)) keptCards << kept->card;
    const auto inKeptCard = [&](const QWidget *widget) {
        return std::any_of(keptCards.cbegin(), keptCards.cend(),
                           [widget](const QWidget *card) { return card->isAncestorOf(widget); });
    };
    for (const KeptRow &kept : std::as_const(m_keptRows))
        if (kept.row && !inKeptCard(kept.row)) kept.row->setParent(m_keep);
    for (const QPointer<StorePlanInfoList> &list : std::as_const(m_infoLists))
        if (list && !inKeptCard(list)) list->setParent(m_keep);
    for (auto card = m_cards.begin(); card != m_cards.end();) {
        if (card->card && keptCards.contains(card->card)) {
            ++card;
            continue;
        }
        if (card->card && inPlace) {
            m_cardsLayout->removeWidget(card->card);
            card->card->hide();
            card->card->deleteLater();
        }
        card = m_cards.erase(card);
    }
    m_shownRows.clear();
    m_shownInfoLists.clear();
    m_shownCards.clear();
    m_reverts.clear();
    m_showsEmpty = showsEmpty;
    m_planReady = frame.planReady;
    QList<std::function<void()>> later;
    if (inPlace) {
        if (before->tags != frame.tags || before->languages != frame.languages) {
            QWidget *made = summary(plan, frame.languages);
            delete m_column->replaceWidget(m_summary, made);
            delete m_summary;
            m_summary = made;
        }
        if (before->problems != frame.problems) fillProblems(frame.problems);
        later = placeCards(shapes, plan);
    } else {
        if (m_content) {
            m_body->removeWidget(m_content);
            m_content->hide();
            m_content->deleteLater();
        }
        m_apply = nullptr;
        m_discard = nullptr;
        m_listContent = nullptr;
        m_cardsLayout = nullptr;
        m_column = nullptr;
        m_summary = nullptr;
        m_problems = nullptr;
        if (m_showsEmpty) {
            m_summaryTags.clear();
            m_content =
                wrapped(tr("고친 것이 없습니다. 지금 값이 App Store Connect 와 같습니다."), 12, VeskColor::inkTertiary);
        } else {
            m_content = buildContent(plan, shapes, later);
        }
        m_body->insertWidget(1, m_content);
    }
    refreshBusy();
    m_batches->start(
        later, 1, 1, [this] { refreshBusy(); }, [this] { forgetUnshownRows(); });
}

QList<std::function<void()>> StorePlanPanel::placeCards(const QList<CardShape> &shapes, const StoreSync::Plan &plan) {
    // The cards kept take their places in order now; the ones made anew come one per turn.
    QList<std::function<void()>> pieces;
    int at = 0;
    for (const CardShape &shape : shapes) {
        if (!reusable(shape)) {
            pieces << [this, shape, plan] { insertCard(shape, plan); };
            continue;
        }
        QWidget *card = makeCard(shape, plan);
        if (m_cardsLayout->indexOf(card) != at) {
            m_cardsLayout->removeWidget(card);
            m_cardsLayout->insertWidget(at, card);
        }
        ++at;
    }
    return pieces;
}

void StorePlanPanel::insertCard(const CardShape &shape, const StoreSync::Plan &plan) {
    // After the cards of the items before it that stand in the list already.
    int at = 0;
    for (const CardShape &earlier : std::as_const(m_shapes)) {
        if (earlier.key == shape.key) break;
        const QWidget *card = m_cards.value(earlier.key).card;
        if (card && m_cardsLayout->indexOf(card) >= 0) ++at;
    }
    m_cardsLayout->insertWidget(at, makeCard(shape, plan));
}

void StorePlanPanel::fillProblems(const QStringList &problems) {
    while (QLayoutItem *item = m_problems->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString &problem : problems)
        m_problems->addWidget(new VeskNotice(problem, VeskTone::bad));
    // Without problems the box takes no room, nor the spacing around it.
    m_problems->parentWidget()->setVisible(!problems.isEmpty());
}

QList<StorePlanPanel::CardShape> StorePlanPanel::cardShapes(const StoreSync::Plan &plan,
                                                            const QList<TFPlanSection> &sections) const {
    QList<CardShape> shapes;
    const StoreSnapshot *snapshot = m_controller.snapshot() ? &*m_controller.snapshot() : nullptr;
    for (const QString &locale : planLocales(plan, snapshot)) {
        CardShape shape;
        shape.key = QStringLiteral("locale:") + locale;
        for (const StoreSync::NewLocale &entry : plan.newLocales)
            if (entry.locale == locale) {
                shape.added = entry;
                break;
            }
        for (const StoreSync::Change &change : plan.changes)
            if (change.locale == locale) shape.changes << change;
        for (const StoreSync::ShotChange &change : plan.shotChanges)
            if (change.locale == locale) {
                shape.shotChanges << change;
                shape.remoteShots << (snapshot ? m_controller.remoteShots(change.locale, change.displayType)
                                               : QList<StoreScreenshot>());
            }
        shapes << shape;
    }
    if (plan.notes) {
        CardShape shape;
        shape.key = QStringLiteral("notes");
        shape.oldNotes = snapshot ? snapshot->reviewNotes() : QString();
        shape.notes = plan.notes;
        shapes << shape;
    }
    for (const TFPlanSection &section : sections) {
        CardShape shape;
        shape.key = QStringLiteral("testflight:") + section.id;
        shape.testFlight = section;
        shapes << shape;
    }
    return shapes;
}

const StorePlanPanel::KeptCard *StorePlanPanel::reusable(const CardShape &shape) const {
    const auto kept = m_cards.constFind(shape.key);
    if (kept == m_cards.constEnd() || !kept->card || !(kept->shape == shape)) return nullptr;
    for (const QString &id : kept->rowIDs)
        if (m_expanded.contains(id) != kept->expandedRows.contains(id)) return nullptr;
    return &*kept;
}

QWidget *StorePlanPanel::makeCard(const CardShape &shape, const StoreSync::Plan &plan) {
    m_shownCards << shape.key;
    if (const KeptCard *kept = reusable(shape)) {
        // The same items as last time: the card is taken over whole, and what the panel keeps
        // of its rows stays theirs.
        for (const QString &id : kept->rowIDs)
            m_shownRows.insert(id);
        m_shownInfoLists << kept->infoLists;
        m_reverts << kept->reverts;
        return kept->card;
    }
    KeptCard made;
    made.shape = shape;
    m_building = &made;
    QWidget *built = nullptr;
    if (shape.testFlight) {
        built = testFlightCard(*shape.testFlight);
    } else if (shape.notes) {
        built = card(tr("심사 노트"), std::nullopt,
                     {comparisonRow(QStringLiteral("notes"), tr("심사 노트"), shape.oldNotes.value_or(QString()),
                                    *shape.notes, [this] { revertNotes(); })});
    } else {
        built = languageCard(shape.key.mid(int(qstrlen("locale:"))), plan);
    }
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

QWidget *StorePlanPanel::buildContent(const StoreSync::Plan &plan, const QList<CardShape> &shapes,
                                      QList<std::function<void()>> &later) {
    auto *content = new QWidget;
    m_column = new QVBoxLayout(content);
    QVBoxLayout *column = m_column;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_summary = summary(plan, m_frame ? m_frame->languages : 0);
    column->addWidget(m_summary);

    m_listContent = new QWidget;
    m_cardsLayout = new QVBoxLayout(m_listContent);
    m_cardsLayout->setContentsMargins(0, 0, 4, 0);
    m_cardsLayout->setSpacing(14);
    m_cardsLayout->addStretch(1);
    // Each card before the stretch, in order.
    QList<std::function<void()>> pieces;
    for (const CardShape &shape : shapes)
        pieces << [this, shape, plan] { insertCard(shape, plan); };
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
    fillProblems(plan.problems + m_testFlight.changes().draftProblems());
    column->addWidget(problems);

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

QList<std::pair<QString, VeskColor>> StorePlanPanel::summaryItems(const StoreSync::Plan &plan) const {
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
    return items;
}

QWidget *StorePlanPanel::summary(const StoreSync::Plan &plan, int languages) {
    const QList<std::pair<QString, VeskColor>> items = summaryItems(plan);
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
    if (m_building) m_building->rowIDs << id;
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
        if (m_building) m_building->reverts << kept->row->revertButton();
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
    if (m_building) m_building->reverts << row->revertButton();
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
    if (m_building) m_building->reverts << button;
    return button;
}

QWidget *StorePlanPanel::testFlightCard(const TFPlanSection &section) {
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
                if (!isBusy()) m_testFlight.changes().discardPlanItems(planKey);
            });
        }
        list->rows()->setRows(infos);
        list->rows()->setRevertsEnabled(!isBusy());
        m_shownInfoLists << key;
        if (m_building) m_building->infoLists << key;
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
                              [this, id = change.id] { m_testFlight.changes().discardPlanItems(id); });
    }
    endRun();
    return card(section.title, section.subtitle, rows);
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
        co_await testFlight->changes().apply();
    if (guard.stillCurrent())
        emit panel->applyFinished();
}
