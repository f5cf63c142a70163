#pragma once

#include "base/StoredText.h"
#include "storeediting/DraftEdits.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

// What a store write kept of itself while it ran, stored with the draft it writes from, so that a
// start after a quit or a kill knows an apply was cut short and what may have reached the store.
// Each request is named in underWay before it goes and leaves it once its answer was read; what
// the store then holds is in landed, in the history's words. Beside them: what the apply sends (the
// writer's own record of it) and the entries the user set while it ran, so that a request whose
// answer never came (a kill, a quit, a dropped connection) is settled from what the store holds,
// while the program runs when it can and at the next start otherwise, by the same after-write rule
// as one that was answered, with what the user did meanwhile replayed onto it.
namespace StoreEditing {

struct ApplyJournal {
    QDateTime started;
    // What reached the store, each once, in the order it landed, as the history words it when
    // shown (what an earlier program wrote: its words as they are).
    QList<StoredText> landed;
    // The writer's own keys of the requests sent, or about to be, whose answers were not read.
    QStringList underWay;
    // Every request named so far, answered or not, in the order named.
    QStringList sent;
    // The writer's record of what the apply sends, from its start: the values a request whose
    // answer never came is looked for in the store. Empty in an earlier program's journal.
    QJsonObject sends = {};
    // The marks (EditMarks) of the entries the user set since the apply began and since a landing
    // last carried them: put back, removed, changed again. A start has no marks of its own.
    QStringList meanwhile = {};
    // The journal's own file could not be read: what was under way is unknown, so every request
    // the draft could have sent is settled against the store.
    bool unread = false;
    friend bool operator==(const ApplyJournal &, const ApplyJournal &) = default;

    // More requests than any apply names (a few per language, entry or picture, a tester each):
    // a list longer than this is not one of the program's journals.
    static constexpr qsizetype largestList = 100000;

    // Before a request goes.
    void sending(const QString &key);
    // The journal as the next start settles it from the journal's own file, which is written
    // before each request goes, while the draft that takes the answers in is written behind:
    // that draft may not hold an answer the journal has read, so every request sent counts as
    // under way, to be settled against what the store holds (which is the same for a request
    // whose answer the draft did take in).
    ApplyJournal resumed() const;
    // A request's answer was read: it leaves underWay, and line (when not empty) joins landed.
    void answered(const QString &key, const StoredText &line);
    void noteLanded(const StoredText &line);
    // The entries set in now since began (the draft the apply began from), as meanwhile keeps them.
    void noteMeanwhile(const EditMarks &now, const EditMarks &began) { meanwhile = now.keysSetSince(began); }
    // The marks a settling reads the draft with, against a draft the apply began from that has
    // none: each entry set meanwhile, and nothing else (what was set before the apply began is not
    // the user's doing meanwhile), whether the marks of this run are still there or not.
    EditMarks meanwhileMarks() const;

    // {"started": ISO 8601 UTC to the microsecond (the program's date codec), "landed": [the
    // words], "storedLanded": [what they say], "underWay": [...], "sent": [...], "sends": {...},
    // "meanwhile": [...]}, and "unread": true for a journal whose file could not be read.
    QJsonObject toJson() const;
    // Also "started" as seconds since 2001-01-01 UTC, as the App Store drafts kept it; a journal
    // without "underWay", "sent", "sends" or "meanwhile" (an earlier program's) had nothing recorded
    // there. None when value does not read as a journal, or names more than largestList entries in
    // a list. Linear in its size: a start reads it whatever it holds.
    static std::optional<ApplyJournal> fromJson(const QJsonValue &value);
};

} // namespace StoreEditing
