#include "testflight/TFFeedbackDesk.h"

#include "testflight/TestFlightController.h"

#include "platform/Defaults.h"

#include <algorithm>

QList<TFFeedback> TFFeedbackDesk::filteredFeedback() const {
    return TFFeedback::filtered(m_owner.m_feedback, m_owner.m_feedbackFilter.kind, m_owner.m_feedbackFilter.buildID);
}

QList<TFBuild> TFFeedbackDesk::feedbackBuilds() const {
    QSet<QString> ids;
    for (const TFFeedback &f : m_owner.m_feedback)
        if (f.buildID) ids.insert(*f.buildID);
    QList<TFBuild> builds;
    QSet<QString> listed;
    for (const TFBuild &b : m_owner.m_builds)
        if (ids.contains(b.id) && !listed.contains(b.id)) {
            builds << b;
            listed.insert(b.id);
        }
    return builds;
}

std::optional<TFFeedback> TFFeedbackDesk::selectedFeedback() const {
    if (!m_owner.m_selectedFeedbackID) return std::nullopt;
    for (const TFFeedback &f : m_owner.m_feedback)
        if (f.id == *m_owner.m_selectedFeedbackID) return f;
    return std::nullopt;
}

void TFFeedbackDesk::selectFeedback(const QString &feedbackID) {
    m_owner.m_selectedFeedbackID = feedbackID;
    if (!m_owner.m_seenFeedback.contains(feedbackID)) {
        m_owner.m_seenFeedback.insert(feedbackID);
        saveSeenFeedback();
    }
    Q_EMIT m_owner.changed();
    const QList<TFFeedback> &feedback = m_owner.m_feedback;
    const auto item =
        std::find_if(feedback.begin(), feedback.end(), [&](const TFFeedback &f) { return f.id == feedbackID; });
    if (item == feedback.end() || item->kind == TFFeedback::Kind::screenshot ||
        m_owner.m_crashLogs.contains(feedbackID))
        return;
    if (m_owner.m_unreadableCrashLogs.remove(feedbackID))
        Q_EMIT m_owner.changed(); // waiting again while it reads again
    loadCrashLog(*item);          // not awaited: the detail shows the log when it comes
}

int TFFeedbackDesk::unseenFeedbackCount() const {
    const QList<TFFeedback> &feedback = m_owner.m_feedback;
    return int(std::count_if(feedback.begin(), feedback.end(),
                             [&](const TFFeedback &item) { return !m_owner.m_seenFeedback.contains(item.id); }));
}

void TFFeedbackDesk::markAllFeedbackSeen() {
    for (const TFFeedback &f : m_owner.m_feedback)
        m_owner.m_seenFeedback.insert(f.id);
    saveSeenFeedback();
    Q_EMIT m_owner.changed();
}

void TFFeedbackDesk::saveSeenFeedback() {
    if (!m_owner.m_appID) return;
    const QString key = m_owner.seenKey(*m_owner.m_appID);
    if (std::exchange(m_owner.m_seenUnreadable, false)) m_owner.m_defaults.preserveUnreadable(key);
    QStringList ids(m_owner.m_seenFeedback.begin(), m_owner.m_seenFeedback.end());
    ids.sort();
    m_owner.m_defaults.setStringList(key, ids, Defaults::Write::Behind);
}

QCoro::Task<void> TFFeedbackDesk::loadCrashLog(TFFeedback item) {
    if (!m_owner.m_credentials) co_return;
    const ResultGuard guard = m_owner.forConfiguration();
    try {
        const QString log = co_await m_owner.m_api.fetchCrashLog(item.id, *m_owner.m_credentials);
        if (!guard.stillCurrent()) co_return;
        m_owner.m_crashLogs.insert(item.id, log);
        m_owner.m_unreadableCrashLogs.remove(item.id);
        Q_EMIT m_owner.changed();
    } catch (...) {
        // No message: the log only enriches the page. The detail says it could not be read rather
        // than wait for good, and selecting the item again tries again.
        if (guard.stillCurrent() && !m_owner.m_crashLogs.contains(item.id)) {
            m_owner.m_unreadableCrashLogs.insert(item.id);
            Q_EMIT m_owner.changed();
        }
    }
}

QCoro::Task<void> TFFeedbackDesk::deleteFeedback(TFFeedback item) {
    TestFlightController::ActionBody body = [this, item](AppleConnectCredentials key) -> QCoro::Task<void> {
        const ResultGuard guard = m_owner.forConfiguration();
        co_await m_owner.m_api.deleteFeedback(item, key);
        if (!guard.stillCurrent()) co_return;
        m_owner.m_feedback.removeIf([&](const TFFeedback &f) { return f.id == item.id; });
        if (m_owner.m_selectedFeedbackID == item.id) m_owner.m_selectedFeedbackID.reset();
        Q_EMIT m_owner.changed();
    };
    // A closure handed over inside the co_await expression is destroyed twice by g++ 12.
    co_await m_owner.runAction(tr("피드백 지우는 중…"), tr("피드백을 지웠습니다"), std::move(body));
}

QCoro::Task<std::optional<QByteArray>> TFFeedbackDesk::screenshotForSaving(TFFeedback::Image image) {
    // The picture is another app's once the app was switched: nothing is saved or said of it.
    const ResultGuard guard = m_owner.forConfiguration();
    const std::optional<TFScreenshot> shot = co_await screenshotForDisplay(image);
    if (!guard.stillCurrent()) co_return std::nullopt;
    if (!shot) {
        m_owner.setToastMessage(tr("스크린샷을 받지 못했습니다"));
        co_return std::nullopt;
    }
    co_return shot->png;
}

QCoro::Task<std::optional<TFScreenshot>> TFFeedbackDesk::screenshotForDisplay(TFFeedback::Image image) {
    // The download holds a copy of the request functions, so it may outlive the controller.
    const TestFlightAPI api = m_owner.m_api;
    try {
        co_return co_await api.downloadScreenshot(image.url);
    } catch (...) {
        co_return std::nullopt;
    }
}
