#include "testflight/TestFlightController.h"

#include <algorithm>

QList<TFFeedback> TestFlightController::filteredFeedback() const {
    return TFFeedback::filtered(m_feedback, m_feedbackFilter.kind, m_feedbackFilter.buildID);
}

QList<TFBuild> TestFlightController::feedbackBuilds() const {
    QSet<QString> ids;
    for (const TFFeedback &f : m_feedback)
        if (f.buildID) ids.insert(*f.buildID);
    QList<TFBuild> builds;
    QSet<QString> listed;
    for (const TFBuild &b : m_builds)
        if (ids.contains(b.id) && !listed.contains(b.id)) {
            builds << b;
            listed.insert(b.id);
        }
    return builds;
}

std::optional<TFFeedback> TestFlightController::selectedFeedback() const {
    if (!m_selectedFeedbackID) return std::nullopt;
    for (const TFFeedback &f : m_feedback)
        if (f.id == *m_selectedFeedbackID) return f;
    return std::nullopt;
}

std::optional<TFBuild> TestFlightController::build(const std::optional<QString> &buildID) const {
    if (!buildID) return std::nullopt;
    for (const TFBuild &b : m_builds)
        if (b.id == *buildID) return b;
    return std::nullopt;
}

void TestFlightController::selectFeedback(const QString &feedbackID) {
    m_selectedFeedbackID = feedbackID;
    if (!m_seenFeedback.contains(feedbackID)) {
        m_seenFeedback.insert(feedbackID);
        saveSeenFeedback();
    }
    Q_EMIT changed();
    const auto item = std::find_if(m_feedback.begin(), m_feedback.end(), [&](const TFFeedback &f) { return f.id == feedbackID; });
    if (item == m_feedback.end() || item->kind == TFFeedback::Kind::screenshot || m_crashLogs.contains(feedbackID)) return;
    if (m_unreadableCrashLogs.remove(feedbackID)) Q_EMIT changed(); // waiting again while it reads again
    loadCrashLog(*item); // not awaited: the detail shows the log when it comes
}

void TestFlightController::markAllFeedbackSeen() {
    for (const TFFeedback &f : m_feedback)
        m_seenFeedback.insert(f.id);
    saveSeenFeedback();
    Q_EMIT changed();
}

QCoro::Task<void> TestFlightController::loadCrashLog(TFFeedback item) {
    if (!m_credentials) co_return;
    const ResultGuard guard = forConfiguration();
    try {
        const QString log = co_await m_api.fetchCrashLog(item.id, *m_credentials);
        if (!guard.stillCurrent()) co_return;
        m_crashLogs.insert(item.id, log);
        m_unreadableCrashLogs.remove(item.id);
        Q_EMIT changed();
    } catch (...) {
        // No message: the log only enriches the page. The detail says it could not be read rather
        // than wait for good, and selecting the item again tries again.
        if (guard.stillCurrent() && !m_crashLogs.contains(item.id)) {
            m_unreadableCrashLogs.insert(item.id);
            Q_EMIT changed();
        }
    }
}

QCoro::Task<void> TestFlightController::deleteFeedback(TFFeedback item) {
    ActionBody body = [this, item](AppleConnectCredentials key) -> QCoro::Task<void> {
        const ResultGuard guard = forConfiguration();
        co_await m_api.deleteFeedback(item, key);
        if (!guard.stillCurrent()) co_return;
        m_feedback.removeIf([&](const TFFeedback &f) { return f.id == item.id; });
        if (m_selectedFeedbackID == item.id) m_selectedFeedbackID.reset();
        Q_EMIT changed();
    };
    // A closure handed over inside the co_await expression is destroyed twice by g++ 12.
    co_await runAction(tr("피드백 지우는 중…"), tr("피드백을 지웠습니다"), std::move(body));
}

QCoro::Task<std::optional<QByteArray>> TestFlightController::screenshotForSaving(TFFeedback::Image image) {
    // The picture is another app's once the app was switched: nothing is saved or said of it.
    const ResultGuard guard = forConfiguration();
    const std::optional<TFScreenshot> shot = co_await screenshotForDisplay(image);
    if (!guard.stillCurrent()) co_return std::nullopt;
    if (!shot) {
        setToastMessage(tr("스크린샷을 받지 못했습니다"));
        co_return std::nullopt;
    }
    co_return shot->png;
}

QCoro::Task<std::optional<TFScreenshot>> TestFlightController::screenshotForDisplay(TFFeedback::Image image) {
    // The download holds a copy of the request functions, so it may outlive the controller.
    const TestFlightAPI api = m_api;
    try {
        co_return co_await api.downloadScreenshot(image.url);
    } catch (...) {
        co_return std::nullopt;
    }
}
