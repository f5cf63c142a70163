#pragma once

#include "testflight/TFDraft.h"
#include "testflight/TFPlanSection.h"
#include "testflight/TestFlightAPI.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

class TestFlightController;
struct AppleConnectCredentials;

// The TestFlight changes the draft keeps: shown as a plan, held back by what keeps them from
// going out, dropped one plan item at a time, and applied together entry by entry. It knows
// the app an apply of this run writes to; the draft and the lists an apply brings up to date
// are the controller's, which owns one.
class TFChanges {
    // Its texts stay in the controller's catalogue context.
    Q_DECLARE_TR_FUNCTIONS(TestFlightController)
public:
    TFChanges(TestFlightController &owner, TestFlightAPI api);

    // The plan of pending changes.
    QList<TFPlanSection> planSections() const;
    // What keeps the draft from being applied.
    QStringList draftProblems() const;
    // Drops the change behind one plan item (its id is the item's plan key) and saves the draft.
    void discardPlanItems(const QString &planKey);
    // Sends the draft entry by entry, dropping each entry once it went through.
    QCoro::Task<void> apply();
    // The same, telling whether every change went through.
    QCoro::Task<bool> applyChanges();
    // Once appID's lists were read (listsRead: its builds and groups both): a journal in its draft
    // that no apply of this run keeps is one whose answers never came (a quit, a kill, a dropped
    // connection). What the journal says it sent is looked for in the lists (and in the testers
    // of the groups whose testers it changed, read now), and what landed is carried into the draft
    // by the after-write rule, with what the user did meanwhile replayed onto it: a value put back
    // is sent back, a pending tester taken off is removed. Its history line is written now, with
    // the steps that landed and those that may have; and the journal leaves the draft. What the
    // lists cannot tell stays, and is read as done when App Store Connect answers that it has it.
    // The history line's detail, none when there was nothing to settle.
    QCoro::Task<std::optional<StoredText>> settleJournal(QString appID, bool listsRead);
    // The draft of appID as the user changed it: while its apply runs, its journal names what was
    // set since the apply began.
    void noteMeanwhile(const QString &appID, TFDraft &draft) const;

private:
    // landed collects the entries of snapshot that reached App Store Connect.
    // takenOff: the invitations that went while the user took them off.
    QCoro::Task<void> applySteps(TFDraft snapshot, AppleConnectCredentials credentials, QString appID, TFDraft &landed,
                                 QList<TFTesterAddDraft> &takenOff);
    void takeOutAgain(const QString &appID, const QList<TFTesterAddDraft> &adds);
    // Whether the lists shown hold what sent's entry of a journal's key asks for (false: what it
    // was before); none when they cannot tell.
    std::optional<bool> landedOn(const QString &mark, const TFDraft &sent) const;
    static StoredText stepName(const QString &mark);
    // An apply stopped by a switch of app or key: recorded for its app, and the user told which
    // steps ran and which did not.
    void reportCutShort(const QString &appID, const TFDraft &sent, const TFDraft &landed);
    // Whether the builds and the groups were both read.
    QCoro::Task<bool> refreshAfterApply(QString appID, QSet<QString> groupIDs);

    TestFlightController &m_owner;
    TestFlightAPI m_api;
    // The app an apply of this run writes to: the journal in its draft is that apply's own.
    std::optional<QString> m_applyingApp;
    // The marks of that app's draft as its apply began.
    StoreEditing::EditMarks m_beganMarks;
};
