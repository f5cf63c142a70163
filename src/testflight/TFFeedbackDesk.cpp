#include "testflight/TFFeedbackDesk.h"

#include "testflight/TestFlightController.h"

#include "platform/Defaults.h"

#include <QJsonArray>

#include <algorithm>

TFFeedbackDesk::TFFeedbackDesk(TestFlightController &owner, Defaults &defaults, TestFlightAPI api)
    : m_owner(owner), m_defaults(defaults), m_api(std::move(api)) {
    // What did not reach the disk is said on the page; the marks stay in memory and go with the
    // next write.
    QObject::connect(&m_defaults, &Defaults::unsavedChanged, &owner, [this] {
        if (m_owner.appID() && m_defaults.isUnsaved(seenKey(*m_owner.appID())))
            m_owner.setErrorText(tr("읽은 피드백 표시를 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 "
                                    "바뀔 때 다시 저장합니다."));
    });
}

QString TFFeedbackDesk::seenKey(const QString &appID) {
    return QStringLiteral("Dovenrik.testflight.seenFeedback.") + appID;
}

void TFFeedbackDesk::reset(const std::optional<QString> &appID) {
    m_feedback.clear();
    m_feedbackFilter = {};
    m_selectedFeedbackID.reset();
    m_crashLogs.clear();
    m_unreadableCrashLogs.clear();
    m_seenFeedback.clear();
    m_seenUnreadable = false;
    if (!appID) return;
    // Entry by entry: one mark that does not read leaves the others seen.
    const QJsonValue seen = m_defaults.value(seenKey(*appID));
    m_seenUnreadable = !seen.isArray() && !seen.isUndefined();
    for (const QJsonValue &id : seen.toArray()) {
        if (id.isString())
            m_seenFeedback.insert(id.toString());
        else
            m_seenUnreadable = true;
    }
}

void TFFeedbackDesk::adoptFeedback(const QString &appID, QList<TFFeedback> items) {
    if (!m_defaults.contains(seenKey(appID))) {
        for (const TFFeedback &item : items)
            m_seenFeedback.insert(item.id);
        saveSeenFeedback();
    }
    m_feedback = std::move(items);
}

void TFFeedbackDesk::setFeedbackFilter(const TFFeedbackFilter &filter) {
    if (m_feedbackFilter == filter) return;
    m_feedbackFilter = filter;
    Q_EMIT feedbackChanged();
}

QList<TFFeedback> TFFeedbackDesk::filteredFeedback() const {
    return TFFeedback::filtered(m_feedback, m_feedbackFilter.kind, m_feedbackFilter.buildID);
}

QList<TFBuild> TFFeedbackDesk::feedbackBuilds() const {
    QSet<QString> ids;
    for (const TFFeedback &f : m_feedback)
        if (f.buildID) ids.insert(*f.buildID);
    QList<TFBuild> builds;
    QSet<QString> listed;
    for (const TFBuild &b : m_owner.builds())
        if (ids.contains(b.id) && !listed.contains(b.id)) {
            builds << b;
            listed.insert(b.id);
        }
    return builds;
}

std::optional<TFFeedback> TFFeedbackDesk::selectedFeedback() const {
    if (!m_selectedFeedbackID) return std::nullopt;
    for (const TFFeedback &f : m_feedback)
        if (f.id == *m_selectedFeedbackID) return f;
    return std::nullopt;
}

void TFFeedbackDesk::selectFeedback(const QString &feedbackID) {
    m_selectedFeedbackID = feedbackID;
    if (!m_seenFeedback.contains(feedbackID)) {
        m_seenFeedback.insert(feedbackID);
        saveSeenFeedback();
    }
    Q_EMIT feedbackChanged();
    const auto item =
        std::find_if(m_feedback.begin(), m_feedback.end(), [&](const TFFeedback &f) { return f.id == feedbackID; });
    if (item == m_feedback.end() || item->kind == TFFeedback::Kind::screenshot || m_crashLogs.contains(feedbackID))
        return;
    if (m_unreadableCrashLogs.remove(feedbackID))
        Q_EMIT feedbackChanged(); // waiting again while it reads again
    loadCrashLog(*item);          // not awaited: the detail shows the log when it comes
}

int TFFeedbackDesk::unseenFeedbackCount() const {
    return int(std::count_if(m_feedback.begin(), m_feedback.end(),
                             [&](const TFFeedback &item) { return !m_seenFeedback.contains(item.id); }));
}

void TFFeedbackDesk::markAllFeedbackSeen() {
    for (const TFFeedback &f : m_feedback)
        m_seenFeedback.insert(f.id);
    saveSeenFeedback();
    Q_EMIT feedbackChanged();
}

void TFFeedbackDesk::saveSeenFeedback() {
    if (!m_owner.appID()) return;
    const QString key = seenKey(*m_owner.appID());
    if (std::exchange(m_seenUnreadable, false)) m_defaults.preserveUnreadable(key);
    QStringList ids(m_seenFeedback.begin(), m_seenFeedback.end());
    ids.sort();
    m_defaults.setStringList(key, ids, Defaults::Write::Behind);
}

QCoro::Task<void> TFFeedbackDesk::loadCrashLog(TFFeedback item) {
    if (!m_owner.credentials()) co_return;
    const ResultGuard guard = m_owner.forConfiguration();
    try {
        const QString log = co_await m_api.fetchCrashLog(item.id, *m_owner.credentials());
        if (!guard.stillCurrent()) co_return;
        m_crashLogs.insert(item.id, log);
        m_unreadableCrashLogs.remove(item.id);
        Q_EMIT feedbackChanged();
    } catch (...) {
        // No message: the log only enriches the page. The detail says it could not be read rather
        // than wait for good, and selecting the item again tries again.
        if (guard.stillCurrent() && !m_crashLogs.contains(item.id)) {
            m_unreadableCrashLogs.insert(item.id);
            Q_EMIT feedbackChanged();
        }
    }
}

QCoro::Task<void> TFFeedbackDesk::deleteFeedback(TFFeedback item) {
    TestFlightController::ActionBody body = [this, item](AppleConnectCredentials key) -> QCoro::Task<void> {
        const ResultGuard guard = m_owner.forConfiguration();
        co_await m_api.deleteFeedback(item, key);
        if (!guard.stillCurrent()) co_return;
        m_feedback.removeIf([&](const TFFeedback &f) { return f.id == item.id; });
        if (m_selectedFeedbackID == item.id) m_selectedFeedbackID.reset();
        Q_EMIT feedbackChanged();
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
    const TestFlightAPI api = m_api;
    try {
        co_return co_await api.downloadScreenshot(image.url);
    } catch (...) {
        co_return std::nullopt;
    }
}
