#pragma once

#include "testflight/TFRecords.h"
#include "testflight/TestFlightAPI.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class TestFlightController;

// The feedback page's side of the TestFlight controller: the list as filtered, the chosen item
// and its crash log, the marks of what the user has seen and the screenshots' pictures. The
// controller owns one; the lists and marks it works on are the controller's, read with the rest.
class TFFeedbackDesk {
    // Its texts stay in the controller's catalogue context.
    Q_DECLARE_TR_FUNCTIONS(TestFlightController)
public:
    explicit TFFeedbackDesk(TestFlightController &owner) : m_owner(owner) {}

    QList<TFFeedback> filteredFeedback() const;
    // The builds the feedback names, each once, in the order of the build list.
    QList<TFBuild> feedbackBuilds() const;
    std::optional<TFFeedback> selectedFeedback() const;
    void selectFeedback(const QString &feedbackID);
    int unseenFeedbackCount() const;
    void markAllFeedbackSeen();
    void saveSeenFeedback();
    QCoro::Task<void> loadCrashLog(TFFeedback item);
    QCoro::Task<void> deleteFeedback(TFFeedback item);
    // A screenshot's picture as PNG for saving; none, with a toast, when it could not be had.
    QCoro::Task<std::optional<QByteArray>> screenshotForSaving(TFFeedback::Image image);
    // The same, with its picture, for showing it: none, without a word, when it could not be had.
    QCoro::Task<std::optional<TFScreenshot>> screenshotForDisplay(TFFeedback::Image image);

private:
    TestFlightController &m_owner;
};
