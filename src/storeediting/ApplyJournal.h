#pragma once

#include "base/StoredText.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

// What a store write kept of itself while it ran, stored with the draft it writes from, so that a
// start after a quit or a kill knows an apply was cut short and what may have reached the store.
// Each request is named in underWay before it goes and leaves it once its answer was read; what
// the store then holds is in landed, in the history's words. The next start asks the store about
// the requests still under way (it reads what they wrote anyway) and settles them.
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
    friend bool operator==(const ApplyJournal &, const ApplyJournal &) = default;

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

    // {"started": ISO 8601 UTC to the microsecond (the program's date codec), "landed": [the
    // words], "storedLanded": [what they say], "underWay": [...], "sent": [...]}
    QJsonObject toJson() const;
    // Also "started" as seconds since 2001-01-01 UTC, as the App Store drafts kept it; a journal
    // without "underWay" or "sent" (an earlier program's) had nothing recorded there. None when value
    // does not read as a journal: that costs only the history line of the apply it kept.
    static std::optional<ApplyJournal> fromJson(const QJsonValue &value);
};

} // namespace StoreEditing
