#pragma once

#include "store/StoreDraft.h"
#include "store/StoreListing.h"
#include "storeediting/SlotLanding.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <exception>
#include <memory>
#include <optional>
#include <variant>

// The plan: the difference between a draft and the snapshot it belongs to, as the steps that
// applying it to App Store Connect will take, with the problems that keep edits out of it.
namespace StoreSync {

struct Change {
    QString locale;
    StoreField field = StoreField::subtitle;
    QString oldValue;
    QString newValue;
    QString key() const { return locale + QLatin1Char('.') + storeFieldKey(field); }
    friend bool operator==(const Change &, const Change &) = default;
};

struct ShotChange {
    QString locale;
    QString displayType;
    QStringList deleteIDs;
    QStringList deleteNames;
    QList<StoreShotItem> uploads;
    bool reorder = false;
    QList<StoreShotItem> items;
    QString key() const { return storeShotKey(locale, displayType); }
    friend bool operator==(const ShotChange &, const ShotChange &) = default;
};

struct NewLocale {
    QString locale;
    StoreTexts fields; // the non-empty texts
    friend bool operator==(const NewLocale &, const NewLocale &) = default;
};

struct Plan {
    QList<Change> changes;
    std::optional<QString> notes;
    QList<ShotChange> shotChanges;
    QStringList problems;
    QList<NewLocale> newLocales;

    // Problems do not count.
    int count() const;
    bool hasPendingItems() const {
        return !changes.isEmpty() || notes || !shotChanges.isEmpty() || !newLocales.isEmpty();
    }
    friend bool operator==(const Plan &, const Plan &) = default;
};

// Pure apart from asking the file system whether staged files still exist.
Plan makePlan(const StoreDraft &draft, const StoreSnapshot &snapshot);

// What of a plan reached App Store Connect, so far.
struct Landed {
    QStringList locales;                            // languages whose texts were written, new ones included
    bool notes = false;                             // the review notes were written
    QList<Change> unsent;                           // texts of those languages that had nowhere to go
    QMap<QString, StoreEditing::SlotLanding> shots; // by screenshot set key
};

// The draft of the version once part of a plan landed, by the after-write rule: began is the
// draft the plan was made from, now the draft as the user left it meanwhile. Written texts and
// sets become the base; what the user typed, dropped or fitted since stays an edit against it;
// a language the plan created is one the version has; what did not land stays as it was.
StoreDraft afterWrite(const StoreDraft &began, const Plan &sent, const Landed &landed, StoreDraft now);
// The languages the plan created that the user removed while it ran: the version does not keep
// them, so the caller deletes them from App Store Connect.
QStringList removedWhileCreated(const StoreDraft &began, const Plan &sent, const Landed &landed, const StoreDraft &now);

// What an apply sends, as its journal keeps it (ApplyJournal::sends): the plan, with the store
// screenshots each set's edit was made against in the draft it began from.
QJsonObject sentRecord(const Plan &plan, const StoreDraft &began);

// An apply some of whose answers never came (a kill, a quit, a dropped connection), settled
// against a listing read since: what the journal names as sent is looked for there, and what
// landed is carried into the draft by the after-write rule, as an answer would have carried it,
// with the edits the user made meanwhile (the journal's marks) replayed onto it.
struct Settled {
    // The draft, its journal still in it (rebase the result).
    StoreDraft draft;
    StoreCutShortApply told;
    // Languages the apply created that the user removed while it ran: the caller deletes them.
    QStringList removedLanguages;
};
Settled settleApply(const StoreDraft &now, const StoreSnapshot &listing);

struct OverLimit {
    int length = 0;
    int limit = 0;
    friend bool operator==(const OverLimit &, const OverLimit &) = default;
};
struct Conflict {
    QString remoteText;
    friend bool operator==(const Conflict &, const Conflict &) = default;
};
using FieldIssue = std::variant<OverLimit, Conflict>;
// What the text editor shows under one field.
std::optional<FieldIssue> fieldIssue(const StoreDraft &draft, const QString &locale, StoreField field,
                                     const StoreSnapshot *snapshot);

// One checklist item before submission.
struct Check {
    QString title;
    QString detail;
    bool passed = false;
    friend bool operator==(const Check &, const Check &) = default;
};

} // namespace StoreSync
