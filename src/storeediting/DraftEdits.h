#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

// The edits a store listing draft keeps, as both stores keep them: per language the texts read
// from the store (the base) and the texts the user changed (the edits), the languages added
// locally, and the wanted image lists per language and image kind. Field is the store's field
// enumeration; an image item has static remote(id), isRemote() and remoteReference(): the store
// image it stands for, none for a new file.
namespace StoreEditing {

// When the user last set each entry of a draft, and when a write last carried it, by a count the
// draft keeps. A draft models "the same as the store's value" as no entry, which alone cannot
// tell an entry the user put back as the store had it while a write sent it (an edit: the store
// holds what was sent now) from one the write's own landing or a read took out. The write keeps
// the draft as it began; an entry the user set since then, and since the write last carried it,
// was the user's doing. Kept in memory only: a write does not outlive the program, and a draft
// read from disk has no marks.
class EditMarks {
public:
    // The user set the entry.
    void set(const QString &key) { m_set.insert(key, ++m_count); }
    // A write's landing carried the entry (or took it out).
    void landed(const QString &key) { m_landed.insert(key, ++m_count); }
    // Set in this draft after began was taken from it (or from the draft it came from) and after
    // the entry last landed.
    bool setSince(const EditMarks &began, const QString &key) const {
        return m_set.value(key) > std::max(began.m_set.value(key), m_landed.value(key));
    }
    // Every key setSince(began, key) holds for, sorted: what a write's journal keeps of them.
    QStringList keysSetSince(const EditMarks &began) const {
        QStringList keys;
        for (auto it = m_set.cbegin(); it != m_set.cend(); ++it)
            if (setSince(began, it.key())) keys << it.key();
        keys.sort();
        return keys;
    }
    // When the edits were made does not make two drafts that hold the same edits differ.
    friend bool operator==(const EditMarks &, const EditMarks &) { return true; }

private:
    QHash<QString, quint64> m_set;
    QHash<QString, quint64> m_landed;
    quint64 m_count = 0;
};

// The one form of a draft's keys: two parts joined by "|". An image edit is kept under its
// language and image kind ("ko-KR|phoneScreenshots") in the drafts stored on disk, so the form
// never changes; the marks of the other entries (a language added, a TestFlight entry) are built
// the same way in memory.
inline QString draftKey(const QString &first, const QString &second) { return first + QLatin1Char('|') + second; }
// The two parts of a key, when it splits at its first "|" into two non-empty parts.
inline std::optional<std::pair<QString, QString>> splitDraftKey(const QString &key) {
    const qsizetype bar = key.indexOf(QLatin1Char('|'));
    if (bar <= 0 || bar == key.size() - 1)
        return std::nullopt;
    return std::make_pair(key.left(bar), key.mid(bar + 1));
}

// The mark of a language the user added or removed, apart from the marks of image slots (no
// language is called "language").
inline QString languageMark(const QString &language) { return draftKey(QStringLiteral("language"), language); }

template <typename Field> using FieldTexts = QMap<Field, QString>;
template <typename Field> using LanguageTexts = QMap<QString, FieldTexts<Field>>;

// Records the text as the field's edit when equal() says it differs from the base text (the
// empty text when there is none); otherwise drops the edit, and the language's entry once empty.
template <typename Field, typename Equal>
void setEditedText(LanguageTexts<Field> &edits, const LanguageTexts<Field> &base, const QString &text,
                   const QString &language, Field field, Equal equal) {
    if (!equal(text, base.value(language).value(field))) {
        edits[language].insert(field, text);
        return;
    }
    if (auto edit = edits.find(language); edit != edits.end()) {
        edit->remove(field);
        if (edit->isEmpty())
            edits.erase(edit);
    }
}

// The effective text: the edit, else the base text; none when neither has one.
template <typename Field>
std::optional<QString> effectiveText(const LanguageTexts<Field> &edits, const LanguageTexts<Field> &base,
                                     const QString &language, Field field) {
    if (const auto edit = edits.constFind(language); edit != edits.constEnd() && edit->contains(field))
        return edit->value(field);
    if (const auto texts = base.constFind(language); texts != base.constEnd() && texts->contains(field))
        return texts->value(field);
    return std::nullopt;
}

// The base of a language as the store now has it, except that an edited field keeps the text it
// was edited against, so a change made on the store meanwhile shows as a conflict.
template <typename Field>
FieldTexts<Field> rebasedTexts(FieldTexts<Field> storeTexts, const FieldTexts<Field> &oldBase,
                               const FieldTexts<Field> &edited) {
    for (auto edit = edited.begin(); edit != edited.end(); ++edit)
        if (oldBase.contains(edit.key()))
            storeTexts.insert(edit.key(), oldBase.value(edit.key()));
    return storeTexts;
}

// The text edits that outlive a rebase: those of languages the store lists now or that are still
// added locally.
template <typename Field>
LanguageTexts<Field> keptTextEdits(const LanguageTexts<Field> &edits, const LanguageTexts<Field> &newBase,
                                   const std::optional<QStringList> &addedLanguages) {
    LanguageTexts<Field> kept;
    for (auto it = edits.begin(); it != edits.end(); ++it)
        if (newBase.contains(it.key()) || (addedLanguages && addedLanguages->contains(it.key())))
            kept.insert(it.key(), it.value());
    return kept;
}

// The added languages the store still does not list; none rather than empty.
template <typename Field>
std::optional<QStringList> remainingAddedLanguages(std::optional<QStringList> added, const LanguageTexts<Field> &base) {
    if (!added)
        return std::nullopt;
    added->removeIf([&](const QString &language) { return base.contains(language); });
    if (added->isEmpty())
        return std::nullopt;
    return added;
}

// Drops the entries of a map kept as "absent rather than empty" whose key starts with prefix.
template <typename T> void removeKeysWithPrefix(std::optional<QMap<QString, T>> &map, const QString &prefix) {
    if (!map)
        return;
    for (auto it = map->begin(); it != map->end();)
        it = it.key().startsWith(prefix) ? map->erase(it) : std::next(it);
    if (map->isEmpty())
        map.reset();
}

template <typename Item> QList<Item> remoteItems(const QStringList &ids) {
    QList<Item> items;
    for (const QString &id : ids)
        items << Item::remote(id);
    return items;
}

// Stores the wanted list of one slot, or drops the slot when the list is just the store's own
// images in the store's order. A slot keeps the base it was first edited against. Edit has the
// fields base (the store's image ids) and items.
template <typename Edit, typename Item>
void setImageSlot(std::optional<QMap<QString, Edit>> &edits, const QString &key, const QList<Item> &items,
                  const QStringList &remoteIDs) {
    if (items == remoteItems<Item>(remoteIDs)) {
        if (edits) {
            edits->remove(key);
            if (edits->isEmpty())
                edits.reset();
        }
        return;
    }
    if (!edits)
        edits = QMap<QString, Edit>();
    const QStringList base = edits->contains(key) ? edits->value(key).base : remoteIDs;
    edits->insert(key, Edit{base, items});
}

// A wanted image list carried onto the store's current images: new files stay, store images stay
// while the store still has them, images the store gained since the edit join the end. None
// when the result is just the store's list.
template <typename Item>
std::optional<QList<Item>> rebasedImageItems(const QList<Item> &items, const QStringList &oldBase,
                                             const QStringList &current) {
    const QSet<QString> currentSet(current.begin(), current.end());
    const QSet<QString> baseSet(oldBase.begin(), oldBase.end());
    QList<Item> kept;
    QSet<QString> keptRemote;
    for (const Item &item : items) {
        const std::optional<QString> reference = item.remoteReference();
        if (reference && !currentSet.contains(*reference))
            continue;
        kept << item;
        if (item.isRemote())
            keptRemote.insert(*reference);
    }
    for (const QString &id : current)
        if (!baseSet.contains(id) && !keptRemote.contains(id))
            kept << Item::remote(id);
    if (kept == remoteItems<Item>(current))
        return std::nullopt;
    return kept;
}

// The store images of base that no item of the wanted list refers to any more, in base order.
template <typename Item> QStringList removedRemoteIDs(const QStringList &base, const QList<Item> &items) {
    QSet<QString> used;
    for (const Item &item : items)
        if (const std::optional<QString> reference = item.remoteReference())
            used.insert(*reference);
    QStringList removed;
    for (const QString &id : base)
        if (!used.contains(id))
            removed << id;
    return removed;
}

} // namespace StoreEditing
