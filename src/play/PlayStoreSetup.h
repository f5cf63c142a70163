#pragma once

#include "play/PlayStoreModel.h"
#include "play/PlayStoreTrackChoice.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The first-time checklist of a Google Play app: 22 steps in four groups, a guide for each, the
// state of a step and what can be read of it from the app's Google Play data, and the address of
// the app in Play Console. Pure values: nothing is stored or sent here.
namespace PlayStoreSetup {

enum class Step {
    developerAccount,
    createApp,
    appSigning,
    firstBundle,
    connectThisApp,
    privacyPolicy,
    appAccess,
    ads,
    contentRating,
    targetAudience,
    newsApp,
    dataSafety,
    governmentApp,
    financialFeatures,
    healthApps,
    advertisingID,
    otherDeclarations,
    categoryContact,
    storeListing,
    internalTesting,
    closedTesting,
    production,
};

enum class Group { beforeStart, appContent, storePresence, release };

// The 22 steps in checklist order; the four groups in order.
QList<Step> allSteps();
QList<Group> allGroups();
// The stored key of a step ("developerAccount"…); keys are compared exactly.
QString stepKey(Step step);
std::optional<Step> stepFromKey(const QString &key);
Group groupOf(Step step);
QString groupKey(Group group);
std::optional<Group> groupFromKey(const QString &key);
QString groupTitle(Group group);
QList<Step> stepsOf(Group group);
// "해당할 때만": only when it applies to the app.
bool appliesOnlySometimes(Step step);
// "앱에서": the step can also be done inside this program.
bool doableInApp(Step step);

struct State {
    // done: marked by hand; autoDone and partial: found in the app's data, with what was found;
    // todo: neither.
    enum class Kind { done, autoDone, partial, todo };
    Kind kind = Kind::todo;
    QString text;

    static State done() { return {Kind::done, {}}; }
    static State autoDone(QString text) { return {Kind::autoDone, std::move(text)}; }
    static State partial(QString text) { return {Kind::partial, std::move(text)}; }
    static State todo() { return {Kind::todo, {}}; }
    friend bool operator==(const State &, const State &) = default;
};

struct Term {
    QString term;
    QString explanation;
    friend bool operator==(const Term &, const Term &) = default;
};

struct Guide {
    QString title;
    QString summary;
    QList<Term> terms;
    QStringList prepare;
    QStringList notes;
    QString location;
    QStringList sources;
    friend bool operator==(const Guide &, const Guide &) = default;
};

// Looked up afresh on every call, in the interface's language.
Guide guide(Step step);

// What the app's data shows of a step: only autoDone or partial, none when nothing can be said.
// credentialsUsable: whether usable Google Play credentials are set.
std::optional<State> automaticState(Step step, const std::optional<PlayStoreSnapshot> &snapshot,
                                    const std::optional<PlayStoreAppDetails> &contactDetails, bool credentialsUsable);
// What the first listing still lacks, as labels in a fixed order; empty when nothing.
QStringList listingGaps(const PlayStoreSnapshot &snapshot);
// The snapshot's tracks of the choice's kind that hold a release, form-factor tracks left out.
QList<PlayStoreTrack> tracks(const PlayStoreTrackChoice &choice, const std::optional<PlayStoreSnapshot> &snapshot);
// The app's page in Play Console, or the console's start page without a read app.
QUrl consoleURL(const QString &packageName, bool hasSnapshot);
// The console's host, for the locations that name it.
QString consoleHost();

// The number of lines with something on them, and the problem of a data-safety CSV text: it
// needs a header line with commas and at least one more line.
int dataSafetyLineCount(const QString &csv);
std::optional<QString> dataSafetyCSVProblem(const QString &csv);

} // namespace PlayStoreSetup
