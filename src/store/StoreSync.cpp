#include "store/StoreSync.h"

#include "base/TextRules.h"
#include "storeediting/AfterWrite.h"
#include "storeediting/PlanRules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {
struct StoreSyncTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreSync)
};

QString overLimitText(const QString &locale, StoreField field, int length, int limit) {
    return StoreEditing::overLimitProblem(locale, storeFieldTitle(field), length, limit);
}

// The over-limit length of a text, when it has one.
std::optional<int> excess(StoreField field, const QString &text) {
    return StoreEditing::lengthOverLimit(text, storeFieldLimit(field));
}

QList<StoreField> fieldsByKey(QList<StoreField> fields) {
    std::sort(fields.begin(), fields.end(),
              [](StoreField a, StoreField b) { return storeFieldKey(a) < storeFieldKey(b); });
    return fields;
}

QList<StoreSync::ShotChange> shotChanges(const StoreDraft &draft, const StoreSnapshot &snapshot,
                                         QStringList &problems) {
    QList<StoreSync::ShotChange> changes;
    if (!draft.shotEdits) return changes;
    for (auto it = draft.shotEdits->begin(); it != draft.shotEdits->end(); ++it) {
        const auto parts = splitStoreShotKey(it.key());
        if (!parts || !snapshot.localization(parts->first)) continue;
        const auto &[locale, displayType] = *parts;
        QList<StoreScreenshot> remote;
        for (const StoreScreenshot &shot : snapshot.screenshots.value(locale))
            if (shot.displayType == displayType) remote << shot;
        const StoreEditing::SlotChange<StoreShotItem> slot = StoreEditing::planSlot(
            it->base, it->items, snapshot.screenshotIDs(locale, displayType), storeScreenshotsPerSet);
        if (!slot.hasWork()) continue;
        StoreSync::ShotChange change;
        change.locale = locale;
        change.displayType = displayType;
        change.items = it->items;
        change.deleteIDs = slot.removedIDs;
        change.uploads = slot.uploads;
        change.reorder = slot.reordered;
        for (const QString &id : change.deleteIDs) {
            const auto found =
                std::find_if(remote.begin(), remote.end(), [&](const StoreScreenshot &s) { return s.id == id; });
            change.deleteNames << (found != remote.end() ? found->fileName : id);
        }
        if (slot.overCount > 0)
            problems << StoreSyncTexts::tr("%1 · %2: 스크린샷은 10장까지입니다 (지금 %3장).")
                            .arg(locale, StoreDisplayType::lookup(displayType).title,
                                 QString::number(it->items.size()));
        for (const StoreShotItem &missing : slot.missingFiles)
            problems << StoreEditing::missingFileProblem(locale, missing.localFile()->fileName);
        changes << change;
    }
    return changes;
}
} // namespace

namespace StoreSync {

int Plan::count() const {
    int total = int(changes.size()) + (notes ? 1 : 0) + int(newLocales.size());
    for (const ShotChange &shot : shotChanges)
        total += int(shot.deleteIDs.size() + shot.uploads.size()) + (shot.reorder ? 1 : 0);
    return total;
}

Plan makePlan(const StoreDraft &draft, const StoreSnapshot &snapshot) {
    Plan plan;
    for (const StoreLocale &l : snapshot.localizations) {
        const auto edited = draft.edits.constFind(l.locale);
        if (edited == draft.edits.constEnd()) continue;
        for (StoreField field : fieldsByKey(edited->keys())) {
            const QString text = edited->value(field);
            const QString remote = l.fields.value(field);
            const QString base = draft.base.value(l.locale).value(field);
            const StoreEditing::TextStep step = StoreEditing::planText(text, base, remote, storeFieldLimit(field));
            switch (step.kind) {
            case StoreEditing::TextStep::Kind::overLimit:
                plan.problems << overLimitText(l.locale, field, step.length, *storeFieldLimit(field));
                break;
            case StoreEditing::TextStep::Kind::conflict:
                plan.problems << StoreSyncTexts::tr(
                                     "%1 · %2: App Store Connect 에서도 바뀌었습니다. 어느 쪽을 쓸지 고르세요.")
                                     .arg(l.locale, storeFieldTitle(field));
                break;
            case StoreEditing::TextStep::Kind::send:
                plan.changes << Change{l.locale, field, remote, text};
                break;
            case StoreEditing::TextStep::Kind::none:
                break;
            }
        }
    }
    if (draft.editedNotes && !storeTextsEqual(*draft.editedNotes, snapshot.reviewNotes())) {
        const int length = TextRules::graphemeCount(*draft.editedNotes);
        if (length > storeReviewNotesLimit)
            plan.problems << StoreSyncTexts::tr("심사 노트: %1 / %2 자로 한도를 넘었습니다.")
                                 .arg(QString::number(length), QString::number(storeReviewNotesLimit));
        else
            plan.notes = *draft.editedNotes;
    }
    if (draft.addedLocales)
        for (const QString &locale : *draft.addedLocales) {
            if (snapshot.localization(locale)) continue;
            NewLocale added{locale, {}};
            for (StoreField field : allStoreFields()) {
                const QString text = draft.text(locale, field);
                if (const std::optional<int> length = excess(field, text))
                    plan.problems << overLimitText(locale, field, *length, *storeFieldLimit(field));
                if (!text.isEmpty()) added.fields.insert(field, text);
            }
            plan.newLocales << added;
        }
    plan.shotChanges = shotChanges(draft, snapshot, plan.problems);
    return plan;
}

StoreDraft afterWrite(const StoreDraft &began, const Plan &sent, const Landed &landed, StoreDraft now) {
    const QSet<QString> done(landed.locales.begin(), landed.locales.end());
    const auto isUnsent = [&](const QString &locale, StoreField field) {
        return std::any_of(landed.unsent.begin(), landed.unsent.end(),
                           [&](const Change &c) { return c.locale == locale && c.field == field; });
    };
    const QStringList removed = removedWhileCreated(began, sent, landed, now);
    for (const NewLocale &created : sent.newLocales) {
        if (!done.contains(created.locale)) continue;
        StoreTexts texts;
        for (auto it = created.fields.begin(); it != created.fields.end(); ++it)
            if (!isUnsent(created.locale, it.key())) texts.insert(it.key(), it.value());
        StoreEditing::landCreatedLanguage(now.base, now.edits, now.addedLocales, created.locale, allStoreFields(), texts,
                                          removed.contains(created.locale), storeTextsEqual);
    }
    QMap<QString, StoreTexts> written;
    for (const Change &change : sent.changes)
        if (done.contains(change.locale) && !isUnsent(change.locale, change.field))
            written[change.locale].insert(change.field, change.newValue);
    for (auto it = written.begin(); it != written.end(); ++it)
        StoreEditing::landTexts(now.base, now.edits, it.key(), it.value(), storeTextsEqual);
    if (landed.notes && sent.notes) {
        now.editedNotes = StoreEditing::landText(*sent.notes, now.notes(), storeTextsEqual);
        now.baseNotes = *sent.notes;
    }
    StoreEditing::landSlots<StoreShotEdit, StoreShotItem>(now.shotEdits, began.shotEdits, sent.shotChanges, landed.shots,
                                                          now.marks, began.marks);
    return now;
}

QStringList removedWhileCreated(const StoreDraft &began, const Plan &sent, const Landed &landed, const StoreDraft &now) {
    QStringList created;
    for (const NewLocale &added : sent.newLocales)
        if (landed.locales.contains(added.locale)) created << added.locale;
    return StoreEditing::removedWhileCreated(created, now.addedLocales, now.marks, began.marks);
}

std::optional<FieldIssue> fieldIssue(const StoreDraft &draft, const QString &locale, StoreField field,
                                     const StoreSnapshot *snapshot) {
    const bool edited = draft.edits.contains(locale) && draft.edits.value(locale).contains(field);
    const StoreLocale *remoteLocale = snapshot ? snapshot->localization(locale) : nullptr;
    const StoreEditing::FieldVerdict verdict = StoreEditing::fieldVerdict(
        draft.text(locale, field), edited, draft.base.value(locale).value(field),
        remoteLocale ? std::optional<QString>(remoteLocale->fields.value(field)) : std::nullopt,
        storeFieldLimit(field));
    switch (verdict.kind) {
    case StoreEditing::FieldVerdict::Kind::overLimit:
        return OverLimit{verdict.length, verdict.limit};
    case StoreEditing::FieldVerdict::Kind::conflict:
        return Conflict{verdict.remoteText};
    case StoreEditing::FieldVerdict::Kind::unchanged:
    case StoreEditing::FieldVerdict::Kind::edited:
        break;
    }
    return std::nullopt;
}

} // namespace StoreSync
