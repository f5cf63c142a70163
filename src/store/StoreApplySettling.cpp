// An App Store apply whose answers never came, settled against the listing: the journal's record
// of what was sent, what the listing holds of it, and the after-write rule that carries it into the
// draft, the same rule that carries an answer that came.

#include "store/StoreReleaseTexts.h"
#include "store/StoreSync.h"
#include "storeediting/AfterWrite.h"
#include "storeediting/PlanRules.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <utility>

namespace StoreSync {

namespace {

QJsonArray itemsToJson(const QList<StoreShotItem> &items) {
    QJsonArray list;
    for (const StoreShotItem &item : items)
        list.append(item.toJson());
    return list;
}

QList<StoreShotItem> itemsFromJson(const QJsonValue &value) {
    QList<StoreShotItem> items;
    for (const QJsonValue &entry : value.toArray())
        if (const std::optional<StoreShotItem> item = StoreShotItem::fromJson(entry.toObject())) items << *item;
    return items;
}

QStringList stringsFromJson(const QJsonValue &value) {
    QStringList strings;
    for (const QJsonValue &entry : value.toArray())
        if (entry.isString()) strings << entry.toString();
    return strings;
}

QJsonObject textsToJson(const StoreTexts &texts) {
    QJsonObject json;
    for (auto it = texts.begin(); it != texts.end(); ++it)
        json.insert(storeFieldKey(it.key()), it.value());
    return json;
}

StoreTexts textsFromJson(const QJsonValue &value) {
    StoreTexts texts;
    const QJsonObject json = value.toObject();
    for (auto it = json.begin(); it != json.end(); ++it)
        if (const std::optional<StoreField> field = storeFieldFromKey(it.key()); field && it.value().isString())
            texts.insert(*field, it.value().toString());
    return texts;
}

// What an apply sends and the draft it began from, as far as the after-write rule reads it: the
// store screenshots each set was edited against (its marks are those the journal keeps).
struct Sent {
    Plan plan;
    StoreDraft began;
};

std::optional<Sent> sentFromRecord(const QJsonObject &record) {
    if (record.isEmpty()) return std::nullopt;
    Sent sent;
    for (const QJsonValue &entry : record.value(QLatin1String("changes")).toArray()) {
        const QJsonObject c = entry.toObject();
        const std::optional<StoreField> field = storeFieldFromKey(c.value(QLatin1String("field")).toString());
        if (!field) continue;
        sent.plan.changes << Change{c.value(QLatin1String("locale")).toString(), *field,
                                    c.value(QLatin1String("old")).toString(), c.value(QLatin1String("new")).toString()};
    }
    if (const QJsonValue notes = record.value(QLatin1String("notes")); notes.isString())
        sent.plan.notes = notes.toString();
    for (const QJsonValue &entry : record.value(QLatin1String("newLocales")).toArray()) {
        const QJsonObject l = entry.toObject();
        sent.plan.newLocales << NewLocale{l.value(QLatin1String("locale")).toString(),
                                          textsFromJson(l.value(QLatin1String("fields")))};
    }
    for (const QJsonValue &entry : record.value(QLatin1String("shotChanges")).toArray()) {
        const QJsonObject s = entry.toObject();
        ShotChange change;
        change.locale = s.value(QLatin1String("locale")).toString();
        change.displayType = s.value(QLatin1String("displayType")).toString();
        change.deleteIDs = stringsFromJson(s.value(QLatin1String("deleteIDs")));
        change.uploads = itemsFromJson(s.value(QLatin1String("uploads")));
        change.reorder = s.value(QLatin1String("reorder")).toBool();
        change.items = itemsFromJson(s.value(QLatin1String("items")));
        if (!sent.began.shotEdits) sent.began.shotEdits = QMap<QString, StoreShotEdit>();
        sent.began.shotEdits->insert(change.key(),
                                     StoreShotEdit{stringsFromJson(s.value(QLatin1String("base"))), change.items});
        sent.plan.shotChanges << change;
    }
    return sent;
}

// What an apply of the draft as it stands would send: for a journal that kept no record of its
// own (an earlier program's, or one whose file could not be read), every edit counts as sent
// against the base it was made against.
Sent sentOfDraft(const StoreDraft &draft) {
    Sent sent;
    sent.began = draft;
    sent.began.marks = {};
    for (auto locale = draft.edits.begin(); locale != draft.edits.end(); ++locale) {
        if (draft.addedLocales && draft.addedLocales->contains(locale.key())) continue;
        for (auto field = locale->begin(); field != locale->end(); ++field)
            sent.plan.changes << Change{locale.key(), field.key(), draft.base.value(locale.key()).value(field.key()),
                                        field.value()};
    }
    sent.plan.notes = draft.editedNotes;
    if (draft.addedLocales)
        for (const QString &locale : *draft.addedLocales) {
            NewLocale added{locale, {}};
            for (StoreField field : allStoreFields())
                if (const QString text = draft.text(locale, field); !text.isEmpty()) added.fields.insert(field, text);
            sent.plan.newLocales << added;
        }
    if (draft.shotEdits)
        for (auto it = draft.shotEdits->begin(); it != draft.shotEdits->end(); ++it) {
            const auto parts = splitStoreShotKey(it.key());
            if (!parts) continue;
            ShotChange change;
            change.locale = parts->first;
            change.displayType = parts->second;
            change.items = it->items;
            change.deleteIDs = StoreEditing::removedRemoteIDs(it->base, it->items);
            change.uploads = storeLocalItems(it->items);
            change.reorder = true;
            sent.plan.shotChanges << change;
        }
    return sent;
}

// Every request an apply of sent names: what a journal whose file could not be read may have left
// under way.
QStringList everyStep(const Plan &plan) {
    QStringList steps;
    for (const NewLocale &added : plan.newLocales)
        steps << StoreApplyStep::newLanguage(added.locale);
    for (const Change &change : plan.changes)
        steps << StoreApplyStep::text(change.locale, change.field);
    if (plan.notes) steps << StoreApplyStep::notes();
    for (const ShotChange &change : plan.shotChanges) {
        for (const QString &id : change.deleteIDs)
            steps << StoreApplyStep::deletion(id);
        for (const StoreShotItem &upload : change.uploads)
            if (const StoreShotItem::Local *file = upload.localFile())
                steps << StoreApplyStep::reserving(file->fileName);
        steps << StoreApplyStep::reorder(change.key());
    }
    return steps;
}

// The context of the history's words: the App Store editor's.
const char *const context = "StoreReleaseController";

} // namespace

QJsonObject sentRecord(const Plan &plan, const StoreDraft &began) {
    QJsonArray changes;
    for (const Change &change : plan.changes)
        changes.append(QJsonObject{{QStringLiteral("locale"), change.locale},
                                   {QStringLiteral("field"), storeFieldKey(change.field)},
                                   {QStringLiteral("old"), change.oldValue},
                                   {QStringLiteral("new"), change.newValue}});
    QJsonArray newLocales;
    for (const NewLocale &added : plan.newLocales)
        newLocales.append(QJsonObject{{QStringLiteral("locale"), added.locale},
                                      {QStringLiteral("fields"), textsToJson(added.fields)}});
    QJsonArray shotChanges;
    for (const ShotChange &change : plan.shotChanges) {
        const QStringList base = began.shotEdits ? began.shotEdits->value(change.key()).base : QStringList();
        shotChanges.append(QJsonObject{{QStringLiteral("locale"), change.locale},
                                       {QStringLiteral("displayType"), change.displayType},
                                       {QStringLiteral("deleteIDs"), QJsonArray::fromStringList(change.deleteIDs)},
                                       {QStringLiteral("uploads"), itemsToJson(change.uploads)},
                                       {QStringLiteral("reorder"), change.reorder},
                                       {QStringLiteral("items"), itemsToJson(change.items)},
                                       {QStringLiteral("base"), QJsonArray::fromStringList(base)}});
    }
    QJsonObject record{{QStringLiteral("changes"), changes},
                       {QStringLiteral("newLocales"), newLocales},
                       {QStringLiteral("shotChanges"), shotChanges}};
    if (plan.notes) record.insert(QStringLiteral("notes"), *plan.notes);
    return record;
}

Settled settleApply(const StoreDraft &now, const StoreSnapshot &snapshot) {
    Settled settled{now, {}, {}};
    if (!now.applying) return settled;
    const StoreEditing::ApplyJournal &journal = *now.applying;
    StoreCutShortApply &told = settled.told;
    told.landed = journal.landed;
    const auto landedLine = [&](const StoredText &line) {
        if (!line.isEmpty() && !told.landed.contains(line)) told.landed << line;
    };
    const auto unsure = [&](const StoredText &step) {
        if (!told.unsure.contains(step)) told.unsure << step;
    };
    const auto setLine = [&](const QString &locale, const QString &displayType) {
        return StoredText::translated(context, QT_TRANSLATE_NOOP("StoreReleaseController", "스크린샷 %1 · %2"))
            .arg(StoredText::outside(locale), StoreDisplayType::lookup(displayType).title);
    };
    const auto shotOnStore = [&](const QString &id) -> const StoreScreenshot * {
        for (const QList<StoreScreenshot> &shots : snapshot.screenshots)
            for (const StoreScreenshot &shot : shots)
                if (shot.id == id) return &shot;
        return nullptr;
    };
    const auto awaiting = [](const StoreScreenshot &shot) { return shot.state == QLatin1String("AWAITING_UPLOAD"); };
    QStringList strays;
    const auto stray = [&](const QString &id) {
        if (!strays.contains(id)) strays << id;
    };

    const std::optional<Sent> recorded = sentFromRecord(journal.sends);
    const Sent sent = recorded ? *recorded : sentOfDraft(now);
    const QStringList steps = journal.unread ? everyStep(sent.plan) + journal.underWay : journal.underWay;
    const QSet<QString> underWay(steps.begin(), steps.end());

    Landed landed;
    QSet<QString> done;
    int texts = 0;
    for (const NewLocale &added : sent.plan.newLocales) {
        const StoreLocale *remote = snapshot.localization(added.locale);
        // A language whose creation was answered is the draft's already.
        if (!underWay.contains(StoreApplyStep::newLanguage(added.locale)) || !remote ||
            (now.base.contains(added.locale) && !(now.addedLocales && now.addedLocales->contains(added.locale))))
            continue;
        done.insert(added.locale);
        // A text the store does not hold as sent (a subtitle with nowhere to go) stays an edit.
        for (auto it = added.fields.begin(); it != added.fields.end(); ++it)
            if (!storeTextsEqual(remote->fields.value(it.key()), it.value()))
                landed.unsent << Change{added.locale, it.key(), QString(), it.value()};
        landedLine(StoredText::translated(context, QT_TRANSLATE_NOOP("StoreReleaseController", "새 언어 %1"))
                       .arg(StoredText::outside(added.locale)));
    }
    for (const Change &change : sent.plan.changes) {
        const StoreLocale *remote = snapshot.localization(change.locale);
        const bool named = underWay.contains(StoreApplyStep::text(change.locale, change.field));
        const QString onStore = remote ? remote->fields.value(change.field) : QString();
        if (named && remote && storeTextsEqual(onStore, change.newValue)) {
            done.insert(change.locale);
            ++texts;
            continue;
        }
        // Not sent, or not there: what the draft holds of it stays as it is.
        landed.unsent << change;
        if (named && remote && !storeTextsEqual(onStore, change.oldValue))
            unsure(StoredText::translated(context, QT_TRANSLATE_NOOP("StoreReleaseController", "텍스트 %1 · %2"))
                       .arg(StoredText::outside(change.locale), storedStoreFieldTitle(change.field)));
    }
    if (sent.plan.notes && underWay.contains(StoreApplyStep::notes())) {
        const QString onStore = snapshot.reviewNotes();
        if (storeTextsEqual(onStore, *sent.plan.notes)) {
            landed.notes = true;
            landedLine(StoredText::translated(context, QT_TRANSLATE_NOOP("StoreReleaseController", "심사 노트")));
        } else if (!storeTextsEqual(onStore, now.baseNotes)) {
            unsure(StoredText::translated(context, QT_TRANSLATE_NOOP("StoreReleaseController", "심사 노트")));
        }
    }

    // Each reservation the journal names, with the file it was made for: an upload names the
    // file before its reservation goes and the screenshot once the reservation was answered.
    QMap<QString, QString> reservedFile;
    QString reserving;
    for (const QString &step : journal.sent) {
        const auto parts = StoreEditing::splitDraftKey(step);
        if (!parts) continue;
        if (parts->first == QLatin1String("reserving")) reserving = parts->second;
        if (parts->first == QLatin1String("reservation"))
            reservedFile.insert(parts->second, std::exchange(reserving, {}));
    }
    for (const ShotChange &change : sent.plan.shotChanges) {
        StoreEditing::SlotLanding landing;
        bool known = false;
        const QList<StoreScreenshot> inSet = [&] {
            QList<StoreScreenshot> shots;
            for (const StoreScreenshot &shot : snapshot.screenshots.value(change.locale))
                if (shot.displayType == change.displayType) shots << shot;
            return shots;
        }();
        for (const QString &id : change.deleteIDs)
            if (underWay.contains(StoreApplyStep::deletion(id)) && !shotOnStore(id)) {
                landing.removed << id;
                known = true;
            }
        if (!landing.removed.isEmpty()) landedLine(setLine(change.locale, change.displayType));
        QSet<QString> taken;
        for (const StoreShotItem &upload : change.uploads) {
            const StoreShotItem::Local *file = upload.localFile();
            if (!file) continue;
            // A reservation whose commit landed is the screenshot the file became; one still
            // waiting for its file never gets it now.
            bool uploaded = false;
            for (auto it = reservedFile.begin(); it != reservedFile.end() && !uploaded; ++it) {
                const auto shot = std::find_if(inSet.begin(), inSet.end(),
                                               [&](const StoreScreenshot &s) { return s.id == it.key(); });
                if (it.value() != file->fileName || taken.contains(it.key()) || shot == inSet.end() ||
                    !underWay.contains(StoreApplyStep::reservation(it.key())))
                    continue;
                taken.insert(it.key());
                if (awaiting(*shot)) {
                    stray(shot->id);
                    continue;
                }
                landing.uploaded.insert(file->path, shot->id);
                landedLine(
                    StoredText::translated(context, QT_TRANSLATE_NOOP("StoreReleaseController", "스크린샷 %1 · %2"))
                        .arg(StoredText::outside(change.locale), StoredText::outside(file->fileName)));
                uploaded = known = true;
            }
            // Its reservation's answer never came: one of that file's name, still waiting, in the
            // set is the one it made.
            if (!uploaded && underWay.contains(StoreApplyStep::reserving(file->fileName)))
                for (const StoreScreenshot &shot : inSet)
                    if (shot.fileName == file->fileName && awaiting(shot) && !taken.contains(shot.id)) stray(shot.id);
        }
        QStringList wanted;
        for (const StoreShotItem &item : StoreEditing::itemsAfter(change.items, landing))
            if (item.isRemote()) wanted << item.remoteID();
        const bool reorders =
            wanted.size() >= 2 && (!change.deleteIDs.isEmpty() || !change.uploads.isEmpty() || change.reorder);
        if (reorders && underWay.contains(StoreApplyStep::reorder(change.key())) &&
            wanted == snapshot.screenshotIDs(change.locale, change.displayType)) {
            landing.order = wanted;
            known = true;
            landedLine(setLine(change.locale, change.displayType));
        }
        landing.whole = landing.removed.size() == change.deleteIDs.size() &&
                        landing.uploaded.size() == change.uploads.size() && (!reorders || landing.order);
        if (known) landed.shots.insert(change.key(), landing);
    }
    if (texts > 0)
        landedLine(
            StoredText::translated(context, QT_TRANSLATE_NOOP("StoreReleaseController", "텍스트 %1개")).arg(texts));

    landed.locales = QStringList(done.begin(), done.end());
    // The marks the apply kept of what the user did meanwhile: a start has none of its own.
    StoreDraft current = now;
    current.marks = journal.meanwhileMarks();
    settled.removedLanguages = removedWhileCreated(sent.began, sent.plan, landed, current);
    settled.draft = afterWrite(sent.began, sent.plan, landed, current);
    for (const QString &id : strays) {
        if (!settled.draft.strayReservations) settled.draft.strayReservations = QStringList();
        if (!settled.draft.strayReservations->contains(id)) settled.draft.strayReservations->append(id);
    }
    return settled;
}

} // namespace StoreSync
