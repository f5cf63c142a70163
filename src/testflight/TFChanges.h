#pragma once

#include "testflight/TFDraft.h"
#include "testflight/TFPlanSection.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

class TestFlightController;
struct AppleConnectCredentials;

// The TestFlight changes the draft keeps: shown as a plan, held back by what keeps them from
// going out, dropped one plan item at a time, and applied together entry by entry. The
// controller owns one; the draft and the lists an apply brings up to date are the controller's.
class TFChanges {
    // Its texts stay in the controller's catalogue context.
    Q_DECLARE_TR_FUNCTIONS(TestFlightController)
public:
    explicit TFChanges(TestFlightController &owner) : m_owner(owner) {}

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

private:
    // landed collects the entries of snapshot that reached App Store Connect.
    QCoro::Task<void> applySteps(TFDraft snapshot, AppleConnectCredentials credentials, QString appID, TFDraft &landed);
    // An apply stopped by a switch of app or key: recorded for its app, and the user told which
    // steps ran and which did not.
    void reportCutShort(const QString &appID, const TFDraft &sent, const TFDraft &landed);
    QCoro::Task<void> refreshAfterApply(QString appID, QSet<QString> groupIDs);

    TestFlightController &m_owner;
};
