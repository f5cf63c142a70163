#include "store/StoreDraft.h"

#include "store/StoreReleaseTexts.h"
#include "storeediting/AfterWrite.h"
#include "storeediting/DraftEdits.h"
#include "storeediting/HistoryRecord.h"

#include <QJsonArray>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {
QJsonArray textsToJson(const StoreTexts &texts) {
    QJsonArray pairs;
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        pairs.append(storeFieldKey(it.key()));
        pairs.append(it.value());
    }
    return pairs;
}

std::optional<StoreTexts> textsFromJson(const QJsonValue &value) {
    if (!value.isArray() || value.toArray().size() % 2 != 0) return std::nullopt;
    const QJsonArray pairs = value.toArray();
    StoreTexts texts;
    for (qsizetype i = 0; i < pairs.size(); i += 2) {
        const std::optional<StoreField> field =
            pairs.at(i).isString() ? storeFieldFromKey(pairs.at(i).toString()) : std::nullopt;
        if (!field || !pairs.at(i + 1).isString()) return std::nullopt;
        texts.insert(*field, pairs.at(i + 1).toString());
    }
    return texts;
}

QJsonObject localesToJson(const QMap<QString, StoreTexts> &locales) {
    QJsonObject object;
    for (auto it = locales.begin(); it != locales.end(); ++it)
        object.insert(it.key(), textsToJson(it.value()));
    return object;
}

std::optional<QMap<QString, StoreTexts>> localesFromJson(const QJsonValue &value) {
    if (!value.isObject()) return std::nullopt;
    QMap<QString, StoreTexts> locales;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        std::optional<StoreTexts> texts = textsFromJson(it.value());
        if (!texts) return std::nullopt;
        locales.insert(it.key(), *texts);
    }
    return locales;
}
} // namespace

namespace StoreApplyStep {
QString newLanguage(const QString &locale) { return StoreEditing::draftKey(QStringLiteral("language"), locale); }
QString text(const QString &locale, StoreField field) {
    return StoreEditing::draftKey(QStringLiteral("text"), StoreEditing::draftKey(locale, storeFieldKey(field)));
}
QString notes() { return StoreEditing::draftKey(QStringLiteral("notes"), QStringLiteral("review")); }
QString deletion(const QString &screenshotID) { return StoreEditing::draftKey(QStringLiteral("delete"), screenshotID); }
QString reserving(const QString &fileName) { return StoreEditing::draftKey(QStringLiteral("reserving"), fileName); }
QString reservation(const QString &screenshotID) {
    return StoreEditing::draftKey(QStringLiteral("reservation"), screenshotID);
}
QString reorder(const QString &shotKey) { return StoreEditing::draftKey(QStringLiteral("reorder"), shotKey); }
} // namespace StoreApplyStep

double storeReferenceSeconds(const QDateTime &date) { return StoreEditing::referenceSeconds(date); }
QDateTime storeDateFromReferenceSeconds(double seconds) { return StoreEditing::dateFromReferenceSeconds(seconds); }

StoreDraft StoreDraft::imported(const StoreSnapshot &snapshot, const QDateTime &now) {
    StoreDraft draft;
    draft.appID = snapshot.app.id;
    draft.versionID = snapshot.version.id;
    for (const StoreLocale &l : snapshot.localizations)
        if (!draft.base.contains(l.locale)) draft.base.insert(l.locale, l.fields);
    draft.baseNotes = snapshot.reviewNotes();
    draft.importedAt = now;
    return draft;
}

QString StoreDraft::text(const QString &locale, StoreField field) const {
    return StoreEditing::effectiveText(edits, base, locale, field).value_or(QString());
}

void StoreDraft::setText(const QString &text, const QString &locale, StoreField field) {
    StoreEditing::setEditedText(edits, base, text, locale, field, storeTextsEqual);
}

void StoreDraft::revertText(const QString &locale, StoreField field) {
    setText(base.value(locale).value(field), locale, field);
}

void StoreDraft::setNotes(const QString &notes) {
    if (storeTextsEqual(notes, baseNotes))
        editedNotes.reset();
    else
        editedNotes = notes;
}

void StoreDraft::addLocale(const QString &locale, const std::optional<QString> &copyFrom) {
    if (locale.isEmpty() || base.contains(locale) || (addedLocales && addedLocales->contains(locale))) return;
    if (!addedLocales) addedLocales = QStringList();
    addedLocales->append(locale);
    marks.set(StoreEditing::languageMark(locale));
    StoreTexts copied;
    if (copyFrom)
        for (StoreField field : allStoreFields())
            if (field != StoreField::whatsNew)
                if (const QString t = text(*copyFrom, field); !t.isEmpty()) copied.insert(field, t);
    if (copied.isEmpty())
        edits.remove(locale);
    else
        edits.insert(locale, copied);
}

void StoreDraft::cancelAddedLocale(const QString &locale) {
    if (!addedLocales || !addedLocales->contains(locale)) return;
    addedLocales->removeAll(locale);
    if (addedLocales->isEmpty()) addedLocales.reset();
    edits.remove(locale);
    StoreEditing::removeKeysWithPrefix(shotEdits, locale + QLatin1Char('|'));
    marks.set(StoreEditing::languageMark(locale));
}

StoreDraft StoreDraft::discarded(const StoreSnapshot &snapshot) const {
    StoreDraft next = imported(snapshot, importedAt);
    next.marks = marks;
    next.applying = applying;
    next.strayReservations = strayReservations;
    if (shotEdits)
        for (auto it = shotEdits->begin(); it != shotEdits->end(); ++it)
            next.marks.set(it.key());
    if (addedLocales)
        for (const QString &locale : *addedLocales)
            next.marks.set(StoreEditing::languageMark(locale));
    return next;
}

QList<StoreShotItem> StoreDraft::shotItems(const QString &locale, const QString &displayType,
                                           const QStringList &remoteIDs) const {
    if (shotEdits)
        if (const auto edit = shotEdits->constFind(storeShotKey(locale, displayType)); edit != shotEdits->constEnd())
            return edit->items;
    return storeRemoteItems(remoteIDs);
}

void StoreDraft::setShotItems(const QList<StoreShotItem> &items, const QString &locale, const QString &displayType,
                              const QStringList &remoteIDs) {
    StoreEditing::setImageSlot(shotEdits, storeShotKey(locale, displayType), items, remoteIDs);
    marks.set(storeShotKey(locale, displayType));
}

QStringList StoreDraft::localFilePaths() const {
    QStringList paths;
    if (shotEdits)
        for (const StoreShotEdit &edit : *shotEdits)
            for (const StoreShotItem &item : edit.items)
                if (const StoreShotItem::Local *file = item.localFile()) paths << file->path;
    return paths;
}

int StoreDraft::changeCount() const {
    int count = 0;
    for (const StoreTexts &texts : edits)
        count += int(texts.size());
    if (editedNotes) ++count;
    if (shotEdits) count += int(shotEdits->size());
    if (addedLocales)
        for (const QString &locale : *addedLocales)
            if (!edits.contains(locale)) ++count;
    return count;
}

std::optional<QMap<QString, StoreShotEdit>>
StoreDraft::rebaseShotEdits(const std::optional<QMap<QString, StoreShotEdit>> &edits, const StoreSnapshot &snapshot,
                            const QMap<QString, QString> &recognised) {
    if (!edits) return std::nullopt;
    QMap<QString, StoreShotEdit> kept;
    for (auto it = edits->begin(); it != edits->end(); ++it) {
        const auto parts = splitStoreShotKey(it.key());
        if (!parts || !snapshot.localization(parts->first)) continue;
        const QStringList remote = snapshot.screenshotIDs(parts->first, parts->second);
        QList<StoreShotItem> wanted = it->items;
        for (StoreShotItem &item : wanted)
            if (const StoreShotItem::Local *file = item.localFile()) {
                const QString id = recognised.value(file->path);
                if (!id.isEmpty() && remote.contains(id) && !wanted.contains(StoreShotItem::remote(id)))
                    item = StoreShotItem::remote(id);
            }
        if (std::optional<QList<StoreShotItem>> items = StoreEditing::rebasedImageItems(wanted, it->base, remote))
            kept.insert(it.key(), StoreShotEdit{remote, *items});
    }
    return kept.isEmpty() ? std::nullopt : std::optional<QMap<QString, StoreShotEdit>>(kept);
}

QList<StoreUploadCheck> StoreDraft::uploadChecks(const StoreSnapshot &snapshot) const {
    QList<StoreUploadCheck> checks;
    if (!shotEdits) return checks;
    for (auto it = shotEdits->begin(); it != shotEdits->end(); ++it) {
        const auto parts = splitStoreShotKey(it.key());
        if (!parts) continue;
        QList<StoreScreenshot> gained;
        for (const StoreScreenshot &shot : snapshot.screenshots.value(parts->first))
            if (shot.displayType == parts->second && !shot.checksum.isEmpty() && !it->base.contains(shot.id) &&
                !it->items.contains(StoreShotItem::remote(shot.id)))
                gained << shot;
        for (const StoreShotItem &item : it->items) {
            const StoreShotItem::Local *file = item.localFile();
            if (!file) continue;
            StoreUploadCheck check{file->path, {}};
            for (const StoreScreenshot &shot : gained)
                if (shot.fileName == file->fileName) check.candidates << shot;
            if (!check.candidates.isEmpty()) checks << check;
        }
    }
    return checks;
}

StoreDraft StoreDraft::rebased(const StoreSnapshot &snapshot, const QMap<QString, QString> &recognised) const {
    StoreDraft next = *this;
    next.base.clear();
    for (const StoreLocale &l : snapshot.localizations) {
        if (next.base.contains(l.locale)) continue;
        next.base.insert(l.locale, StoreEditing::rebasedTexts(l.fields, base.value(l.locale), edits.value(l.locale)));
    }
    next.addedLocales = StoreEditing::remainingAddedLanguages(addedLocales, next.base);
    next.edits = StoreEditing::keptTextEdits(edits, next.base, next.addedLocales);
    if (!editedNotes) next.baseNotes = snapshot.reviewNotes();
    next.shotEdits = rebaseShotEdits(shotEdits, snapshot, recognised);
    return next;
}

QJsonObject StoreDraft::toJson() const {
    QJsonObject json{{QStringLiteral("appID"), appID},
                     {QStringLiteral("versionID"), versionID},
                     {QStringLiteral("base"), localesToJson(base)},
                     {QStringLiteral("edits"), localesToJson(edits)},
                     {QStringLiteral("baseNotes"), baseNotes},
                     {QStringLiteral("importedAt"), storeReferenceSeconds(importedAt)}};
    if (editedNotes) json.insert(QStringLiteral("editedNotes"), *editedNotes);
    if (shotEdits) {
        QJsonObject shots;
        for (auto it = shotEdits->begin(); it != shotEdits->end(); ++it)
            shots.insert(it.key(), it->toJson());
        json.insert(QStringLiteral("shotEdits"), shots);
    }
    if (addedLocales) json.insert(QStringLiteral("addedLocales"), QJsonArray::fromStringList(*addedLocales));
    if (applying) json.insert(QStringLiteral("applying"), applying->toJson());
    if (strayReservations)
        json.insert(QStringLiteral("strayReservations"), QJsonArray::fromStringList(*strayReservations));
    return json;
}

std::optional<StoreDraft> StoreDraft::fromJson(const QJsonObject &json) {
    StoreDraft draft;
    const QJsonValue appID = json.value(QLatin1String("appID"));
    const QJsonValue versionID = json.value(QLatin1String("versionID"));
    const QJsonValue baseNotes = json.value(QLatin1String("baseNotes"));
    const QJsonValue importedAt = json.value(QLatin1String("importedAt"));
    if (!appID.isString() || !versionID.isString() || !baseNotes.isString() || !importedAt.isDouble())
        return std::nullopt;
    std::optional<QMap<QString, StoreTexts>> base = localesFromJson(json.value(QLatin1String("base")));
    std::optional<QMap<QString, StoreTexts>> edits = localesFromJson(json.value(QLatin1String("edits")));
    if (!base || !edits) return std::nullopt;
    draft.appID = appID.toString();
    draft.versionID = versionID.toString();
    draft.base = *base;
    draft.edits = *edits;
    draft.baseNotes = baseNotes.toString();
    draft.importedAt = storeDateFromReferenceSeconds(importedAt.toDouble());
    if (const QJsonValue notes = json.value(QLatin1String("editedNotes")); !notes.isUndefined() && !notes.isNull()) {
        if (!notes.isString()) return std::nullopt;
        draft.editedNotes = notes.toString();
    }
    if (const QJsonValue shots = json.value(QLatin1String("shotEdits")); !shots.isUndefined() && !shots.isNull()) {
        if (!shots.isObject()) return std::nullopt;
        QMap<QString, StoreShotEdit> map;
        const QJsonObject object = shots.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            std::optional<StoreShotEdit> edit =
                it.value().isObject() ? StoreShotEdit::fromJson(it.value().toObject()) : std::nullopt;
            if (!edit) return std::nullopt;
            map.insert(it.key(), *edit);
        }
        draft.shotEdits = map;
    }
    if (const QJsonValue added = json.value(QLatin1String("addedLocales")); !added.isUndefined() && !added.isNull()) {
        if (!added.isArray()) return std::nullopt;
        QStringList codes;
        for (const QJsonValue &code : added.toArray()) {
            if (!code.isString()) return std::nullopt;
            codes << code.toString();
        }
        draft.addedLocales = codes;
    }
    // A journal that cannot be read costs only the history line of the apply it kept; the
    // earlier program's form (its start in seconds since 2001) reads as one with nothing under way.
    draft.applying = StoreEditing::ApplyJournal::fromJson(json.value(QLatin1String("applying")));
    // Ids that cannot be read are reservations this program does not know: they are left alone.
    for (const QJsonValue &id : json.value(QLatin1String("strayReservations")).toArray())
        if (id.isString() && !id.toString().isEmpty()) {
            if (!draft.strayReservations) draft.strayReservations = QStringList();
            draft.strayReservations->append(id.toString());
        }
    return draft;
}
