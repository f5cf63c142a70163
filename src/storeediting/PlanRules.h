#pragma once

#include "storeediting/DraftEdits.h"

#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>

// The rules both store editors plan by, for a draft measured against the listing the store holds
// now: when two texts are the same, when an edited text goes to the store, clashes with a change
// made on the store meanwhile or is too long, and what an edited image list deletes, uploads and
// reorders. Each store words the problems itself and gives its own limits; an image item has
// isRemote(), remoteReference() and stagedPath() (the file to upload, none for a store image).
namespace StoreEditing {

// Texts compare as people read them: canonically equivalent forms are the same text, so a text
// typed in another normal form is no change (it could never reach the store as one).
bool sameText(const QString &a, const QString &b);

// The length in user-perceived characters of a text over its limit; none within it, or without one.
std::optional<int> lengthOverLimit(const QString &text, std::optional<int> limit);

// What the plan does with one edited field of a language the store has.
struct TextStep {
    enum class Kind {
        none,      // the store holds the edited text already
        send,      // the edit goes to the store
        conflict,  // the store changed the text since the edit was made, to something else
        overLimit, // the edit is too long to send
    };
    Kind kind = Kind::none;
    int length = 0; // overLimit: the edit's length
    friend bool operator==(const TextStep &, const TextStep &) = default;
};
// The limit is checked first: a text too long is never sent, whatever the store holds.
TextStep planText(const QString &edit, const QString &base, const QString &remote, std::optional<int> limit);

// What the editor shows under one field.
struct FieldVerdict {
    enum class Kind { unchanged, edited, conflict, overLimit };
    Kind kind = Kind::unchanged;
    int length = 0;     // overLimit
    int limit = 0;      // overLimit
    QString remoteText; // conflict: what the store holds now
    friend bool operator==(const FieldVerdict &, const FieldVerdict &) = default;
};
// effective: what the field shows (the edit, else the base); edited: the field has an edit;
// remote: the store's text of a language it has, none for a language it does not have yet.
FieldVerdict fieldVerdict(const QString &effective, bool edited, const QString &base,
                          const std::optional<QString> &remote, std::optional<int> limit);

// What applying one edited image list does to the store's images of one language and kind.
template <typename Item> struct SlotChange {
    QStringList removedIDs;   // store images the list no longer holds, in the base's order
    QList<Item> uploads;      // the staged files, in list order
    bool reordered = false;   // the wanted order is not the remaining images followed by the uploads
    QList<Item> missingFiles; // staged items whose file is gone
    int overCount = 0;        // items beyond the kind's limit
    bool hasWork() const { return !removedIDs.isEmpty() || !uploads.isEmpty() || reordered; }
};

// A rebuilt order that still holds images only the store has: rebuilding means deleting every
// image of the kind and uploading files, so those images would be lost.
template <typename Item> bool reorderLosesStoreImages(bool reordered, const QList<Item> &items) {
    return reordered && std::any_of(items.begin(), items.end(), [](const Item &item) { return item.isRemote(); });
}

// base: the store's images when the list was first edited; remote: the store's images now, in
// its order; limit: the most images the kind takes.
template <typename Item>
SlotChange<Item> planSlot(const QStringList &base, const QList<Item> &items, const QStringList &remote, int limit) {
    SlotChange<Item> change;
    change.removedIDs = removedRemoteIDs(base, items);
    const QSet<QString> removed(change.removedIDs.begin(), change.removedIDs.end());
    QList<Item> expected;
    for (const QString &id : remote)
        if (!removed.contains(id)) expected << Item::remote(id);
    for (const Item &item : items)
        if (const std::optional<QString> path = item.stagedPath()) {
            change.uploads << item;
            if (!QFileInfo::exists(*path)) change.missingFiles << item;
        }
    expected += change.uploads;
    change.reordered = items != expected;
    change.overCount = std::max(0, int(items.size()) - limit);
    return change;
}

// "ko · 부제: 31 / 30 자로 한도를 넘었습니다."
QString overLimitProblem(const QString &language, const QString &fieldTitle, int length, int limit);
// "ko · shot.png: 담아 둔 파일이 없습니다. 지우고 다시 추가하세요."
QString missingFileProblem(const QString &language, const QString &fileName);

} // namespace StoreEditing
