#include "releaseeditor/views/StoreReleasePlan.h"

#include "releaseeditor/views/StorePlanParts.h"
#include "releaseeditor/views/StorePlanTestFlightRows.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseParts.h"
#include "store/StoreReleasePublishing.h"
#include "store/StoreReleaseShots.h"
#include "store/StoreReleaseStatus.h"
#include "storeediting/LanguageChoice.h"
#include "storeimages/StorePreviewImages.h"
#include "testflight/TFChanges.h"
#include "testflight/TestFlightController.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/WidgetBox.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString localePrefix = QStringLiteral("locale:");

VeskLabel *wrapped(const QString &text, double points, VeskColor color) {
    auto *label = new VeskLabel(text, points, QFont::Normal, color);
    label->setWrap(true);
    return label;
}

} // namespace

StoreReleasePlan::StoreReleasePlan(const StoreReleaseParts &parts, TestFlightController &testFlight,
                                   StorePreviewImages &images)
    : m_status(parts.status), m_listing(parts.listing), m_drafts(parts.drafts), m_shots(parts.shots),
      m_publishing(parts.publishing), m_testFlight(testFlight), m_images(images) {
    connect(&m_drafts, &StoreReleaseDrafts::draftsChanged, this, &StorePlanSource::changed);
    connect(&m_listing, &StoreReleaseListing::snapshotChanged, this, &StorePlanSource::changed);
    connect(&m_status, &StoreReleaseStatus::statusChanged, this, &StorePlanSource::busyChanged);
    connect(&testFlight, &TestFlightController::draftChanged, this, &StorePlanSource::changed);
    connect(&testFlight, &TestFlightController::listsChanged, this, &StorePlanSource::changed);
    connect(&testFlight.status(), &EditorStatus::statusChanged, this, &StorePlanSource::busyChanged);
}

StorePlanPanel *StoreReleasePlan::makePanel(const StoreReleaseParts &parts, TestFlightController &testFlight,
                                            StorePreviewImages &images, QWidget *parent) {
    return new StorePlanPanel(std::make_unique<StoreReleasePlan>(parts, testFlight, images), parent);
}

StoreReleasePlan &StoreReleasePlan::of(const StorePlanPanel &panel) {
    return static_cast<StoreReleasePlan &>(panel.source());
}

QStringList StoreReleasePlan::planLocales(const StoreSync::Plan &plan, const StoreSnapshot *snapshot) {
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

StoreSync::Plan StoreReleasePlan::currentPlan() const {
    return m_drafts.plan().value_or(StoreSync::Plan{});
}

QStringList StoreReleasePlan::problems() const { return currentPlan().problems + m_testFlight.changes().draftProblems(); }

bool StoreReleasePlan::isEmpty() const {
    return !currentPlan().hasPendingItems() && m_testFlight.draft().changeCount() == 0;
}

bool StoreReleasePlan::isBusy() const {
    return !m_status.busyAction().isEmpty() || !m_testFlight.busyAction().isEmpty();
}

QString StoreReleasePlan::emptyText() const { return tr("고친 것이 없습니다. 지금 값이 App Store Connect 와 같습니다."); }

// ---- The frame and the cards --------------------------------------------------------------------

StorePlanSource::Reading StoreReleasePlan::read() const {
    // The plan checks every language's texts: it is made once a rebuild.
    const StoreSync::Plan plan = currentPlan();
    const int testFlightChanges = m_testFlight.draft().changeCount();
    Reading reading;
    Frame &frame = reading.frame;
    frame.empty = !plan.hasPendingItems() && testFlightChanges == 0;
    frame.problems = plan.problems + m_testFlight.changes().draftProblems();
    if (frame.empty && frame.problems.isEmpty()) return reading;
    int deletions = 0;
    int uploads = 0;
    int reorders = 0;
    for (const StoreSync::ShotChange &change : plan.shotChanges) {
        deletions += int(change.deleteIDs.size());
        uploads += int(change.uploads.size());
        reorders += change.reorder ? 1 : 0;
    }
    if (!plan.newLocales.isEmpty())
        frame.tags.append({tr("새 언어 %1").arg(plan.newLocales.size()), VeskColor::ok});
    if (!plan.changes.isEmpty())
        frame.tags.append({tr("문구 %1").arg(plan.changes.size()), VeskColor::accent});
    if (testFlightChanges != 0)
        frame.tags.append({QStringLiteral("TestFlight ") + QString::number(testFlightChanges), VeskColor::accent});
    if (deletions >= 1)
        frame.tags.append({tr("스크린샷 지움 %1").arg(deletions), VeskColor::bad});
    if (uploads >= 1)
        frame.tags.append({tr("스크린샷 올림 %1").arg(uploads), VeskColor::ok});
    if (reorders >= 1)
        frame.tags.append({tr("순서 변경 %1").arg(reorders), VeskColor::inkSecondary});
    if (plan.notes)
        frame.tags.append({tr("심사 노트"), VeskColor::accent});

    const StoreSnapshot *snapshot = m_listing.snapshot() ? &*m_listing.snapshot() : nullptr;
    const QStringList locales = planLocales(plan, snapshot);
    frame.languages = int(locales.size());
    for (const QString &locale : locales) {
        CardShape shape;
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
                shape.remoteShots << (snapshot ? m_shots.remoteShots(change.locale, change.displayType)
                                               : QList<StoreScreenshot>());
            }
        reading.cards << Card{localePrefix + locale, QVariant::fromValue(shape)};
    }
    if (plan.notes) {
        CardShape shape;
        shape.oldNotes = snapshot ? snapshot->reviewNotes() : QString();
        shape.notes = plan.notes;
        reading.cards << Card{QStringLiteral("notes"), QVariant::fromValue(shape)};
    }
    for (const TFPlanSection &section : m_testFlight.changes().planSections()) {
        CardShape shape;
        shape.testFlight = section;
        reading.cards << Card{QStringLiteral("testflight:") + section.id, QVariant::fromValue(shape)};
    }
    return reading;
}

StorePlanCard StoreReleasePlan::makeCard(const Card &card, StorePlanPanel &panel) {
    const CardShape shape = card.items.value<CardShape>();
    if (shape.testFlight) return testFlightCard(*shape.testFlight, panel);
    if (shape.notes)
        return {tr("심사 노트"),
                std::nullopt,
                StorePlanItem::Look::raised,
                {panel.comparisonRow(QStringLiteral("notes"), tr("심사 노트"), shape.oldNotes.value_or(QString()),
                                     *shape.notes, [this] { revertNotes(); })}};
    return languageCard(card.key.mid(localePrefix.size()), shape, panel);
}

StorePlanCard StoreReleasePlan::languageCard(const QString &locale, const CardShape &shape, StorePlanPanel &panel) {
    const QString shown = LanguageChoice::displayName(locale);
    const std::optional<QString> name = shown == locale ? std::nullopt : std::optional<QString>(shown);
    std::optional<QString> detail = name;
    if (shape.added) detail = tr("%1 · 새로 추가").arg(name.value_or(locale));
    QList<StorePlanItem> rows;
    if (const std::optional<StoreSync::NewLocale> &added = shape.added) {
        for (StoreField field : allStoreFields()) {
            const auto text = added->fields.constFind(field);
            if (text == added->fields.constEnd())
                continue;
            rows << panel.comparisonRow(locale + QStringLiteral(".new.") + storeFieldKey(field), storeFieldTitle(field),
                                        QString(), *text, [this, locale] { m_drafts.cancelAddedLocale(locale); });
        }
        if (added->fields.isEmpty())
            rows << StorePlanPanel::note(tr("빈 언어로 만듭니다 — 문구는 나중에 채울 수 있습니다."));
    }
    for (const StoreSync::Change &change : shape.changes)
        rows << panel.comparisonRow(change.key(), storeFieldTitle(change.field), change.oldValue, change.newValue,
                                    [this, locale = change.locale, field = change.field] {
                                        std::optional<StoreDraft> draft = m_drafts.currentDraft();
                                        if (!draft)
                                            return;
                                        draft->revertText(locale, field);
                                        m_drafts.saveDraft(*draft);
                                    });
    for (qsizetype i = 0; i < shape.shotChanges.size(); ++i)
        rows << StorePlanPanel::part(shotChangeRow(shape.shotChanges.at(i), shape.remoteShots.value(i), panel));
    return {locale, detail, StorePlanItem::Look::raised, rows};
}

namespace {
// The pictures of a strip as a screen reader hears them: each with its place after the apply and
// its file, a new one marked as the strip marks it.
QString spokenThumbs(const QList<StorePlanThumb> &thumbs) {
    QStringList said;
    for (const StorePlanThumb &thumb : thumbs) {
        QString one = thumb.number ? QString::asprintf("%02d ", *thumb.number) + thumb.name : thumb.name;
        if (thumb.kind == StorePlanThumb::Kind::added)
            one += QStringLiteral(" (") + QCoreApplication::translate("StorePlanThumbView", "새로") + QLatin1Char(')');
        said << one;
    }
    return said.join(QStringLiteral(", "));
}
} // namespace

QWidget *StoreReleasePlan::shotChangeRow(const StoreSync::ShotChange &change, const QList<StoreScreenshot> &remote,
                                         StorePlanPanel &panel) {
    const StoreDisplayType type = StoreDisplayType::lookup(change.displayType);
    StorePlanThumbs::Lookup lookup;
    for (const StoreScreenshot &shot : remote)
        lookup.insert(shot.id, shot);
    const double aspect = type.aspect();
    const int height = StorePlanThumbs::height(aspect);

    auto *row = new QWidget;
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // The title, its tags and the counts flow onto a second line where one is too narrow for
    // them, so the display type is always named in full (in longer languages and larger text
    // the three no longer fit beside the revert button).
    const QString title = tr("스크린샷 · %1").arg(type.title);
    QStringList said{title};
    QList<QWidget *> lead{new VeskLabel(title, 12, QFont::DemiBold, VeskColor::ink)};
    const auto tag = [&](const QString &text, VeskTint tone) {
        lead << new VeskTag(text, tone);
        said << text;
    };
    if (!change.deleteIDs.isEmpty())
        tag(tr("지움 %1").arg(change.deleteIDs.size()), VeskColor::bad);
    if (!change.uploads.isEmpty())
        tag(tr("올림 %1").arg(change.uploads.size()), VeskColor::ok);
    if (change.reorder)
        tag(tr("순서 변경"), VeskColor::inkSecondary);
    const QString counts = tr("%1장 → %n장", nullptr, int(change.items.size())).arg(remote.size());
    said << counts;
    lead << new VeskLabel(counts, 11, QFont::Normal, VeskColor::inkTertiary);
    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(WidgetBox::flow(nullptr, 6, lead), 1);
    QWidget *revert = panel.revertButton([this, locale = change.locale, displayType = change.displayType] {
        m_shots.revertShots(locale, displayType);
    });
    header->addWidget(revert, 0, Qt::AlignTop);
    column->addLayout(header);
    const QString orderTitle = tr("적용 후 순서");
    column->addWidget(new VeskLabel(orderTitle, 11, QFont::DemiBold, VeskColor::inkSecondary));
    if (change.items.isEmpty()) {
        const QString none = tr("(스크린샷 없음)");
        said << orderTitle + QStringLiteral(": ") + none;
        column->addWidget(new VeskLabel(none, 11.5, QFont::Normal, VeskColor::inkTertiary));
    } else {
        const QList<StorePlanThumb> after = StorePlanThumbs::afterApply(change, lookup);
        said << orderTitle + QStringLiteral(": ") + spokenThumbs(after);
        column->addWidget(storePlanThumbStrip(after, height, aspect, m_images));
    }
    if (!change.deleteIDs.isEmpty()) {
        const QString removedTitle = tr("지울 장");
        const QList<StorePlanThumb> removed = StorePlanThumbs::removed(change, lookup);
        said << removedTitle + QStringLiteral(": ") + spokenThumbs(removed);
        column->addWidget(new VeskLabel(removedTitle, 11, QFont::DemiBold, VeskColor::bad));
        column->addWidget(storePlanThumbStrip(removed, height, aspect, m_images));
    }
    // The pictures say nothing to a screen reader: the row is an item of the plan's list that
    // tells the change in words, and its revert says which change it takes back.
    const QString spoken = said.join(QStringLiteral(", "));
    VeskAccessible::setRole(row, QAccessible::ListItem);
    row->setAccessibleName(spoken);
    revert->setAccessibleDescription(spoken);
    return row;
}

StorePlanCard StoreReleasePlan::testFlightCard(const TFPlanSection &section, StorePlanPanel &panel) {
    QList<StorePlanItem> rows;
    QList<TFPlanSection::Info> infos;
    int runs = 0;
    // Each run of one-line changes (a group's testers: thousands of them) is one list of
    // painted rows, kept from the last build; a text change is a comparison row.
    const auto endRun = [&] {
        if (infos.isEmpty()) return;
        const QString key = section.id + QLatin1Char('#') + QString::number(runs++);
        auto *list = static_cast<StorePlanInfoList *>(panel.keptPart(key, [this] {
            auto *made = new StorePlanInfoList;
            connect(made, &StorePlanInfoList::revertRequested, this, [this](const QString &planKey) {
                if (!isBusy()) m_testFlight.changes().discardPlanItems(planKey);
            });
            return made;
        }));
        list->rows()->setRows(infos);
        list->rows()->setRevertsEnabled(!isBusy());
        rows << StorePlanPanel::part(list);
        infos.clear();
    };
    for (const TFPlanSection::Item &item : section.items) {
        if (const auto *info = std::get_if<TFPlanSection::Info>(&item)) {
            infos << *info;
            continue;
        }
        endRun();
        const auto &change = std::get<TFPlanSection::Change>(item);
        rows << panel.comparisonRow(change.id, change.label, change.from, change.to,
                                    [this, id = change.id] { m_testFlight.changes().discardPlanItems(id); });
    }
    endRun();
    return {section.title, section.subtitle, StorePlanItem::Look::raised, rows};
}

QList<StorePlanInfoList *> StoreReleasePlan::testFlightLists() const {
    QList<StorePlanInfoList *> lists;
    if (panel())
        for (QWidget *part : panel()->shownParts())
            if (auto *list = qobject_cast<StorePlanInfoList *>(part)) lists << list;
    return lists;
}

// ---- The buttons --------------------------------------------------------------------------------

void StoreReleasePlan::addActions(QVBoxLayout *column, bool empty) {
    if (empty) return;
    m_apply = new VeskFilledButton(tr("적용"), 36);
    connect(m_apply, &QAbstractButton::clicked, this, &StoreReleasePlan::applyAll);
    m_discard = new VeskOutlineButton(tr("모두 취소"), false, 36);
    connect(m_discard, &QAbstractButton::clicked, this, &StoreReleasePlan::discardAllRequested);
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
}

void StoreReleasePlan::refreshActions(const Frame &frame, bool busy) {
    if (m_apply)
        m_apply->setEnabled(!busy && !frame.empty && frame.problems.isEmpty());
    // Discarding everything while a write runs would race it, as applying would.
    if (m_discard)
        m_discard->setEnabled(!busy);
    for (StorePlanInfoList *list : testFlightLists())
        list->rows()->setRevertsEnabled(!busy);
}

void StoreReleasePlan::forgetActions() {
    m_apply = nullptr;
    m_discard = nullptr;
}

// ---- Sending ------------------------------------------------------------------------------------

void StoreReleasePlan::revertNotes() {
    std::optional<StoreDraft> draft = m_drafts.currentDraft();
    if (!draft)
        return;
    draft->editedNotes.reset();
    m_drafts.saveDraft(*draft);
}

void StoreReleasePlan::applyAll() {
    if (isBusy() || isEmpty() || !problems().isEmpty())
        return;
    emit closeRequested();
    runApply(&m_publishing, &m_listing, &m_drafts, &m_testFlight, currentPlan(), this, ResultGuard(this));
}

bool StoreReleasePlan::sendsTestFlight(const ApplyTarget &start, const ApplyTarget &now,
                                       const std::optional<StoreSync::Plan> &left, int testFlightChanges) {
    return start.appID && start == now && start.testFlightAppID == start.appID && left && !left->hasPendingItems()
           && testFlightChanges != 0;
}

QCoro::Task<void> StoreReleasePlan::runApply(QPointer<StoreReleasePublishing> publishing,
                                             const StoreReleaseListing *listing, const StoreReleaseDrafts *drafts,
                                             QPointer<TestFlightController> testFlight, StoreSync::Plan plan,
                                             StoreReleasePlan *source, ResultGuard guard) {
    // The TestFlight draft belongs to the app and key of this moment; after the store's wait it
    // is sent only while both are still the ones chosen.
    auto target = [&] { return ApplyTarget{listing->selectedAppID(), listing->selectedKeyID(), testFlight->appID()}; };
    const ApplyTarget start = target();
    if (plan.hasPendingItems()) co_await publishing->apply();
    // A store step that failed, or a listing that is gone, keeps TestFlight untouched.
    if (publishing && testFlight && sendsTestFlight(start, target(), drafts->plan(), testFlight->draft().changeCount()))
        co_await testFlight->changes().apply();
    if (guard.stillCurrent())
        emit source->applyFinished();
}
