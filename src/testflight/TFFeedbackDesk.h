#pragma once

#include "testflight/TFRecords.h"
#include "testflight/TestFlightAPI.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class Defaults;
class TestFlightController;

// What the feedback page's desk tells its views. A base of its own, so the desk's texts keep the
// controller's catalogue context.
class TFFeedbackDeskSignals : public QObject {
    Q_OBJECT
Q_SIGNALS:
    // The feedback, its filter, the chosen item, the seen marks or the crash logs read changed.
    void feedbackChanged();
};

// The feedback page's side of the TestFlight controller: the feedback as read, the list as
// filtered, the chosen item and the crash logs read, the marks of what the user has seen (kept
// in the settings per app) and the screenshots' pictures. The controller owns one, reads the
// feedback with the rest of the app and hands it over; the builds it names are the controller's.
class TFFeedbackDesk : public TFFeedbackDeskSignals {
    // Its texts stay in the controller's catalogue context.
    Q_DECLARE_TR_FUNCTIONS(TestFlightController)
public:
    TFFeedbackDesk(TestFlightController &owner, Defaults &defaults, TestFlightAPI api);

    const QList<TFFeedback> &feedback() const { return m_feedback; }
    const TFFeedbackFilter &feedbackFilter() const { return m_feedbackFilter; }
    void setFeedbackFilter(const TFFeedbackFilter &filter);
    const std::optional<QString> &selectedFeedbackID() const { return m_selectedFeedbackID; }
    const QSet<QString> &seenFeedback() const { return m_seenFeedback; }
    const QHash<QString, QString> &crashLogs() const { return m_crashLogs; }
    // Crash items whose last log read failed, so the detail can say so instead of waiting for good;
    // selecting the item again reads again.
    const QSet<QString> &unreadableCrashLogs() const { return m_unreadableCrashLogs; }

    QList<TFFeedback> filteredFeedback() const;
    // The builds the feedback names, each once, in the order of the build list.
    QList<TFBuild> feedbackBuilds() const;
    std::optional<TFFeedback> selectedFeedback() const;
    void selectFeedback(const QString &feedbackID);
    int unseenFeedbackCount() const;
    void markAllFeedbackSeen();
    QCoro::Task<void> loadCrashLog(TFFeedback item);
    QCoro::Task<void> deleteFeedback(TFFeedback item);
    // A screenshot's picture as PNG for saving; none, with a toast, when it could not be had.
    QCoro::Task<std::optional<QByteArray>> screenshotForSaving(TFFeedback::Image image);
    // The same, with its picture, for showing it: none, without a word, when it could not be had.
    QCoro::Task<std::optional<TFScreenshot>> screenshotForDisplay(TFFeedback::Image image);

    // For the controller; neither announces the change, the controller does once the rest of its
    // own is whole.
    // Another app or key: what was read and chosen for the previous one goes, and the new app's
    // seen marks are read.
    void reset(const std::optional<QString> &appID);
    // The feedback of appID as just read. Feedback there when the app is first opened never
    // counts as new.
    void adoptFeedback(const QString &appID, QList<TFFeedback> items);

private:
    static QString seenKey(const QString &appID);
    void saveSeenFeedback();

    TestFlightController &m_owner;
    Defaults &m_defaults;
    TestFlightAPI m_api;
    QList<TFFeedback> m_feedback;
    TFFeedbackFilter m_feedbackFilter;
    std::optional<QString> m_selectedFeedbackID;
    QSet<QString> m_seenFeedback;
    // The stored marks held entries that do not read as ids: their raw form is kept aside before
    // the marks are written again.
    bool m_seenUnreadable = false;
    QHash<QString, QString> m_crashLogs;
    QSet<QString> m_unreadableCrashLogs;
};
