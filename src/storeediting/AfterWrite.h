#pragma once

#include "storeediting/DraftEdits.h"
#include "storeediting/SlotLanding.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// What a write leaves in a draft, the one rule both store editors and TestFlight follow. The user
// keeps working while a write runs, so the draft a write ends with is not the one it was planned
// from: each entry the write sent (a field's text, an image list, one pending TestFlight change)
// is measured again when what it sent reached the store. Entries the write did not send, or that
// did not reach the store, are not the rule's: they stay as the draft holds them, and the caller
// names what did not land.
namespace StoreEditing {

// One entry that a write sent and that reached the store. sent: the entry as it was sent; now: as
// the draft holds it now, read through entryNow (none once it left the draft by the write's own
// landing, a read, or a drop that has nothing to go back to). onto(entry) carries an entry onto
// what the store holds since the write: what was sent becomes its base. whole: every request of
// the entry landed. An entry left as it was sent is then done with; one the user typed, dropped,
// put back or fitted into meanwhile stays, as an edit against that new base, unless inLine(entry)
// says it now asks the store for nothing. Until the entry landed whole it stays either way: the
// rest of what was sent moves the store on (a set's next upload), and what the user wants of it
// is still to be measured against that.
template <typename Entry, typename Onto, typename InLine>
std::optional<Entry> afterWrite(const Entry &sent, const std::optional<Entry> &now, bool whole, Onto onto,
                                InLine inLine) {
    if (!now) return std::nullopt;
    Entry carried = onto(*now);
    if (!whole) return carried;
    if (carried == onto(sent)) return std::nullopt;
    if (inLine(carried)) return std::nullopt;
    return carried;
}

// The entry the rule reads from the draft now. held: the draft's entry, none when it holds none.
// putBack: the user set the entry since the write began (EditMarks), so one the draft no longer
// holds was put back as the store had it when the write began (asTheStoreHadIt, the entry that
// asks for that): the store holds what was sent now, and going back is an edit against it. One
// nobody set was taken out by the write's own landing or by a read, and stays out.
template <typename Entry>
std::optional<Entry> entryNow(const std::optional<Entry> &held, bool putBack, const Entry &asTheStoreHadIt) {
    if (held) return held;
    if (putBack) return asTheStoreHadIt;
    return std::nullopt;
}

// ---- Texts ----------------------------------------------------------------------------------

// One field across a write: the text it was edited against and the text it shows.
struct FieldAcrossWrite {
    QString base;
    QString shown;
    friend bool operator==(const FieldAcrossWrite &, const FieldAcrossWrite &) = default;
};

// One text whose sent value reached the store, such as the review notes: the edit it keeps
// against that new base, none when it shows the sent text.
template <typename Equal> std::optional<QString> landText(const QString &sent, const QString &shown, Equal equal) {
    const std::optional<FieldAcrossWrite> kept = afterWrite(
        FieldAcrossWrite{QString(), sent}, std::optional(FieldAcrossWrite{QString(), shown}), true,
        [&](const FieldAcrossWrite &field) { return FieldAcrossWrite{sent, field.shown}; },
        [&](const FieldAcrossWrite &field) { return equal(field.shown, field.base); });
    return kept ? std::optional(kept->shown) : std::nullopt;
}

// The fields of one language whose sent texts reached the store take those texts as their base;
// what each shows now stays an edit where it differs (typed again, or typed back to the old text
// while the write ran).
template <typename Field, typename Equal>
void landTexts(LanguageTexts<Field> &base, LanguageTexts<Field> &edits, const QString &language,
               const FieldTexts<Field> &landed, Equal equal) {
    for (auto it = landed.begin(); it != landed.end(); ++it) {
        const QString shown = effectiveText(edits, base, language, it.key()).value_or(QString());
        base[language].insert(it.key(), it.value());
        setEditedText(edits, base, landText(it.value(), shown, equal).value_or(it.value()), language, it.key(), equal);
    }
}

// A language the write created is one the store has from now on: its base is what it was created
// with (fields not sent are empty there), it leaves the added languages, and every field keeps
// what it shows now as an edit where that differs. A language the user removed while it was
// created is not the draft's (its texts went with it): the caller removes it from the store.
template <typename Field, typename Equal>
void landCreatedLanguage(LanguageTexts<Field> &base, LanguageTexts<Field> &edits, std::optional<QStringList> &added,
                         const QString &language, const QList<Field> &fields, const FieldTexts<Field> &landed,
                         bool removedMeanwhile, Equal equal) {
    if (removedMeanwhile) return;
    FieldTexts<Field> shown;
    for (Field field : fields)
        shown.insert(field, effectiveText(edits, base, language, field).value_or(QString()));
    base.insert(language, {});
    edits.remove(language);
    if (added) {
        added->removeAll(language);
        if (added->isEmpty()) added.reset();
    }
    for (auto it = shown.begin(); it != shown.end(); ++it)
        setEditedText(edits, base, it.value(), language, it.key(), equal);
    landTexts(base, edits, language, landed, equal);
}

// The languages of created that the user removed while the write created them (not added now,
// and marked since the write began); re-added meanwhile, a language is the draft's again.
inline QStringList removedWhileCreated(const QStringList &created, const std::optional<QStringList> &addedNow,
                                       const EditMarks &now, const EditMarks &began) {
    QStringList removed;
    for (const QString &language : created)
        if (!(addedNow && addedNow->contains(language)) && now.setSince(began, languageMark(language)))
            removed << language;
    return removed;
}

// ---- Image lists ----------------------------------------------------------------------------

// The store's images of a list once landing reached it: its own order when known, else the base
// less what was deleted, followed by the uploads in list order.
template <typename Item>
QStringList storeImagesAfter(const QStringList &base, const QList<Item> &sentItems, const SlotLanding &landing) {
    if (landing.order) return *landing.order;
    QStringList ids = base;
    for (const QString &id : landing.removed)
        ids.removeAll(id);
    for (const Item &item : sentItems)
        if (const std::optional<QString> path = item.stagedPath())
            if (const QString id = landing.uploaded.value(*path); !id.isEmpty() && !ids.contains(id)) ids << id;
    return ids;
}

// A wanted list carried onto what landed: an uploaded file stands as the store image it became
// (or leaves the list while that image is not known yet: the next read lists it), a deleted
// store image leaves it, and a store image appears once, where it first stands.
template <typename Item> QList<Item> itemsAfter(const QList<Item> &items, const SlotLanding &landing) {
    QList<Item> carried;
    QSet<QString> seen;
    for (const Item &item : items) {
        Item next = item;
        if (const std::optional<QString> path = item.stagedPath(); path && landing.uploaded.contains(*path)) {
            const QString id = landing.uploaded.value(*path);
            if (id.isEmpty()) continue;
            next = Item::remote(id);
        } else if (const std::optional<QString> reference = item.remoteReference();
                   reference && landing.removed.contains(*reference) && !item.stagedPath()) {
            continue;
        }
        if (next.isRemote()) {
            const QString id = *next.remoteReference();
            if (seen.contains(id)) continue;
            seen.insert(id);
        }
        carried << next;
    }
    return carried;
}

// One image list of a draft after a write landed (part of) its change. sent: the list as the
// write sent it, with the store images it was edited against. The edit leaves the draft once the
// store holds the list, and stays (with base and items carried onto what landed) while something
// is still missing or the user changed the list meanwhile. putBack: the user set the list since
// the write began, so a list without an edit was put back as the store had it then (a set
// reversed and put back, a new picture taken out while it uploads): that is an edit against what
// landed. A list nobody set without an edit asks for nothing. Edit has base and items.
template <typename Edit, typename Item>
void landSlot(std::optional<QMap<QString, Edit>> &edits, const QString &key, const Edit &sent,
              const SlotLanding &landing, bool putBack) {
    const QStringList after = storeImagesAfter(sent.base, sent.items, landing);
    const std::optional<Edit> now =
        entryNow(edits && edits->contains(key) ? std::optional(edits->value(key)) : std::nullopt, putBack,
                 Edit{sent.base, remoteItems<Item>(sent.base)});
    const std::optional<Edit> kept = afterWrite(
        sent, now, landing.whole,
        [&](const Edit &edit) { return Edit{after, itemsAfter(edit.items, landing)}; },
        [](const Edit &edit) { return edit.items == remoteItems<Item>(edit.base); });
    if (kept) {
        if (!edits) edits = QMap<QString, Edit>();
        edits->insert(key, *kept);
    } else if (edits) {
        edits->remove(key);
        if (edits->isEmpty()) edits.reset();
    }
}

// Every image list change a write sent whose landing is known (changes has key() and items):
// sent as the change's items, against the base of the edit the draft held when the write began;
// put back where the draft's marks say the user set the list since (now against began).
template <typename Edit, typename Item, typename Change>
void landSlots(std::optional<QMap<QString, Edit>> &edits, const std::optional<QMap<QString, Edit>> &began,
               const QList<Change> &changes, const QMap<QString, SlotLanding> &landings, EditMarks &now,
               const EditMarks &beganMarks) {
    for (const Change &change : changes) {
        const auto landing = landings.constFind(change.key());
        if (landing == landings.constEnd()) continue;
        const QStringList base = began ? began->value(change.key()).base : QStringList();
        landSlot<Edit, Item>(edits, change.key(), Edit{base, change.items}, *landing,
                             now.setSince(beganMarks, change.key()));
        // A list the rule took out from here on was left so by the landing, not by the user.
        now.landed(change.key());
    }
}

} // namespace StoreEditing
