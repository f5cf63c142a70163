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
    // that no apply of this run keeps is one a quit or a kill cut short. The requests it left
    // under way that the lists show landed leave the draft; its history line is written now, with
    // the steps that landed and those that may have; and the journal leaves the draft. What the
    // lists cannot tell stays, and is read as done when App Store Connect answers that it has it.
    void settleStaleJournal(const QString &appID, bool listsRead);

private:
    // landed collects the entries of snapshot that reached App Store Connect.
    // takenOff: the invitations that went while the user took them off.
    QCoro::Task<void> applySteps(TFDraft snapshot, AppleConnectCredentials credentials, QString appID, TFDraft &landed,
                                 QList<TFTesterAddDraft> &takenOff);
    void takeOutAgain(const QString &appID, const QList<TFTesterAddDraft> &adds);
    // Whether the lists shown hold what the draft's entry of a journal's key asks for; none when
    // they cannot tell.
    std::optional<bool> holdsNow(const QString &mark) const;
    static StoredText stepName(const QString &mark);
    // An apply stopped by a switch of app or key: recorded for its app, and the user told which
    // steps ran and which did not.
    void reportCutShort(const QString &appID, const TFDraft &sent, const TFDraft &landed);
    QCoro::Task<void> refreshAfterApply(QString appID, QSet<QString> groupIDs);

    TestFlightController &m_owner;
    TestFlightAPI m_api;
    // The app an apply of this run writes to: the journal in its draft is that apply's own.
    std::optional<QString> m_applyingApp;
};
