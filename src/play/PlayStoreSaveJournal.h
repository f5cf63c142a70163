#pragma once

#include "play/PlayStoreModel.h"
#include "storeediting/ApplyJournal.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace PlayStoreSync {
struct Plan;
} // namespace PlayStoreSync

// One request of a save to Google Play, as the client tells it: before it goes (sending) and
// once its answer was read (answered). The edit's id comes with the insert's answer; an image's
// id with its upload's.
struct PlayStoreSaveStep {
    enum class Phase { sending, answered };
    Phase phase = Phase::sending;
    // "insert", "listing|<language>", "text|<language>.<field>", "images|<language>.<type>",
    // "upload|<language>.<type>|<n>", "commit".
    QString key;
    QString editID;
    QString imageID;
};
using PlayStoreSaveSteps = std::function<void(const PlayStoreSaveStep &)>;

// What a save to Google Play kept of itself while it ran, so that a start after a quit or a kill
// knows a save was cut short: the app, the edit it opened, each request named before it went (the
// apply journal), and what the listing holds once the commit landed. It is kept as the apply
// journals of the other writers are, in a file of its own (ApplyJournalFiles, one per app in the
// Google Play data folder), those fields as the writer's record of what it sends; an earlier
// program kept it in the settings. Nothing of a save is live before its commit, so the next start
// tells from the commit alone what reached Google Play, and settles a commit whose answer never
// came against the listing it reads anyway.
struct PlayStoreSaveJournal {
    // What the listing holds after the commit, and held before it where that differs.
    struct Expectation {
        enum class Kind { text, listing, imageGone, imageAdded };
        Kind kind = Kind::text;
        QString language;
        QString key; // the field's key for a text, the image type's for an image
        QString value; // the text sent, or the image's id
        QString before; // the text Google Play held when the plan was made
        friend bool operator==(const Expectation &, const Expectation &) = default;
    };
    // How a save cut short ended on Google Play, as the next start finds it.
    enum class Outcome {
        notSent,   // the commit never went: nothing reached Google Play
        landed,    // the commit went and the listing shows it
        notLanded, // the commit went and the listing shows nothing of it
        unknown,   // the commit went and the listing cannot tell
    };

    QString package;
    // Once the insert's answer was read: the edit to delete when its commit never landed.
    QString editID;
    StoreEditing::ApplyJournal journal;
    int texts = 0;
    int images = 0;
    QList<Expectation> expected;
    friend bool operator==(const PlayStoreSaveJournal &, const PlayStoreSaveJournal &) = default;

    // Where an earlier program kept the journal of its last save.
    static inline const QString settingsKey = QStringLiteral("Dovenrik.playStore.saveJournal");
    static inline const QString commitStep = QStringLiteral("commit");

    // The journal of a save of plan about to start.
    static PlayStoreSaveJournal begin(const QString &package, const PlayStoreSync::Plan &plan, const QDateTime &now);
    // Takes one step in: named while under way, the edit's and the uploads' ids as they come.
    void take(const PlayStoreSaveStep &step);

    bool commitSent() const;
    // What the listing read after the restart says of the save.
    Outcome settle(const PlayStoreSnapshot &after) const;
    // The history line's facts: "commit" "cutShort", "outcome", "texts" and "images".
    static QMap<QString, QString> historyFacts(Outcome outcome, int texts, int images);

    // As the settings kept it.
    QJsonObject toJson() const;
    // None when value is not a journal this program wrote; the save it kept then costs only its
    // history line.
    static std::optional<PlayStoreSaveJournal> fromJson(const QJsonValue &value);
    // As its file keeps it: the apply journal, with the rest as what the save sends.
    StoreEditing::ApplyJournal toApplyJournal() const;
    // None when journal is not one a save wrote. One whose file could not be read (unread) names
    // no app: package is filled in by the caller, and the commit counts as sent.
    static std::optional<PlayStoreSaveJournal> fromApplyJournal(const StoreEditing::ApplyJournal &journal);
};
