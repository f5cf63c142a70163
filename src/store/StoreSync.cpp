#include "store/StoreSync.h"

#include "base/TextRules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {
struct StoreSyncTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreSync)
};

QString overLimitText(const QString &locale, StoreField field, int length, int limit) {
    return StoreSyncTexts::tr("%1 · %2: %3 / %4 자로 한도를 넘었습니다.")
        .arg(locale, storeFieldTitle(field), QString::number(length), QString::number(limit));
}

// The over-limit length of a text, when it has one.
std::optional<int> excess(StoreField field, const QString &text) {
    const std::optional<int> limit = storeFieldLimit(field);
    if (!limit) return std::nullopt;
    const int length = TextRules::graphemeCount(text);
    return length > *limit ? std::optional<int>(length) : std::nullopt;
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
        QSet<QString> wanted;
        for (const StoreShotItem &item : it->items)
            if (item.isRemote()) wanted.insert(item.remoteID());
        StoreSync::ShotChange change;
        change.locale = locale;
        change.displayType = displayType;
        change.items = it->items;
        for (const QString &id : it->base)
            if (!wanted.contains(id)) change.deleteIDs << id;
        const QSet<QString> deleted(change.deleteIDs.begin(), change.deleteIDs.end());
        QList<StoreShotItem> expected;
        for (const StoreScreenshot &shot : remote)
            if (!deleted.contains(shot.id)) expected << StoreShotItem::remote(shot.id);
        change.uploads = storeLocalItems(it->items);
        expected += change.uploads;
        change.reorder = it->items != expected;
        for (const QString &id : change.deleteIDs) {
            const auto found =
                std::find_if(remote.begin(), remote.end(), [&](const StoreScreenshot &s) { return s.id == id; });
            change.deleteNames << (found != remote.end() ? found->fileName : id);
        }
        if (change.deleteIDs.isEmpty() && change.uploads.isEmpty() && !change.reorder) continue;
        if (it->items.size() > storeScreenshotsPerSet)
            problems << StoreSyncTexts::tr("%1 · %2: 스크린샷은 10장까지입니다 (지금 %3장).")
                            .arg(locale, StoreDisplayType::lookup(displayType).title,
                                 QString::number(it->items.size()));
        for (const StoreShotItem &upload : change.uploads)
            if (!QFileInfo::exists(upload.localFile()->path))
                problems << StoreSyncTexts::tr("%1 · %2: 담아 둔 파일이 없습니다. 지우고 다시 추가하세요.")
                                .arg(locale, upload.localFile()->fileName);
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
            if (const std::optional<int> length = excess(field, text)) {
                plan.problems << overLimitText(l.locale, field, *length, *storeFieldLimit(field));
                continue;
            }
            const QString remote = l.fields.value(field);
            const QString base = draft.base.value(l.locale).value(field);
            if (!storeTextsEqual(remote, base) && !storeTextsEqual(remote, text)) {
                plan.problems << StoreSyncTexts::tr(
                                     "%1 · %2: App Store Connect 에서도 바뀌었습니다. 어느 쪽을 쓸지 고르세요.")
                                     .arg(l.locale, storeFieldTitle(field));
                continue;
            }
            if (!storeTextsEqual(text, remote)) plan.changes << Change{l.locale, field, remote, text};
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

StoreDraft withoutAppliedTexts(StoreDraft draft, const Plan &plan, const QStringList &doneLocales, bool notesApplied,
                               const QList<Change> &unsent) {
    const QSet<QString> done(doneLocales.begin(), doneLocales.end());
    const auto isUnsent = [&](const QString &locale, StoreField field) {
        return std::any_of(unsent.begin(), unsent.end(),
                           [&](const Change &c) { return c.locale == locale && c.field == field; });
    };
    for (const NewLocale &added : plan.newLocales) {
        if (!done.contains(added.locale)) continue;
        // Created with these texts: they are the language's remote texts now, all but one that
        // could not be sent, which stays an edit of the language.
        StoreTexts remote = added.fields;
        StoreTexts kept;
        for (auto it = added.fields.begin(); it != added.fields.end(); ++it)
            if (isUnsent(added.locale, it.key())) {
                remote.remove(it.key());
                kept.insert(it.key(), it.value());
            }
        draft.edits.remove(added.locale);
        if (!kept.isEmpty()) draft.edits.insert(added.locale, kept);
        draft.base.insert(added.locale, remote);
        if (draft.addedLocales) {
            draft.addedLocales->removeAll(added.locale);
            if (draft.addedLocales->isEmpty()) draft.addedLocales.reset();
        }
    }
    for (const Change &change : plan.changes) {
        if (!done.contains(change.locale) || isUnsent(change.locale, change.field)) continue;
        draft.base[change.locale].insert(change.field, change.newValue);
        if (auto edit = draft.edits.find(change.locale); edit != draft.edits.end()) {
            if (storeTextsEqual(edit->value(change.field), change.newValue)) edit->remove(change.field);
            if (edit->isEmpty()) draft.edits.erase(edit);
        }
    }
    if (notesApplied && plan.notes) {
        draft.baseNotes = *plan.notes;
        if (draft.editedNotes && storeTextsEqual(*draft.editedNotes, *plan.notes)) draft.editedNotes.reset();
    }
    return draft;
}

StoreDraft withoutAppliedShots(StoreDraft draft, const ShotChange &change) {
    if (draft.shotEdits) {
        draft.shotEdits->remove(change.key());
        if (draft.shotEdits->isEmpty()) draft.shotEdits.reset();
    }
    return draft;
}

std::optional<FieldIssue> fieldIssue(const StoreDraft &draft, const QString &locale, StoreField field,
                                     const StoreSnapshot *snapshot) {
    const QString current = draft.text(locale, field);
    if (const std::optional<int> length = excess(field, current)) return OverLimit{*length, *storeFieldLimit(field)};
    const bool edited = draft.edits.contains(locale) && draft.edits.value(locale).contains(field);
    const StoreLocale *remoteLocale = snapshot ? snapshot->localization(locale) : nullptr;
    if (!edited || !remoteLocale) return std::nullopt;
    const QString remote = remoteLocale->fields.value(field);
    const QString base = draft.base.value(locale).value(field);
    if (!storeTextsEqual(remote, base) && !storeTextsEqual(remote, current)) return Conflict{remote};
    return std::nullopt;
}

} // namespace StoreSync
