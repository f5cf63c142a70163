// The customer-review side of the App Store editor: reading the reviews, telling the user of new
// ones, and the developer's replies.

#include "store/StoreReleaseController.h"

#include "appstoreconnect/AppleConnectClient.h"
#include "base/TextRules.h"
#include "platform/Defaults.h"
#include "store/StoreCustomerReview.h"
#include "store/StoreReleaseEnvironment.h"
#include "storeediting/ReviewDesk.h"

#include <algorithm>

StoreReleaseController::ReviewDesk &StoreReleaseController::reviewDesk() {
    return *m_reviewDesk;
}

const StoreReleaseController::ReviewDesk &StoreReleaseController::reviewDesk() const {
    return *m_reviewDesk;
}

QCoro::Task<void> StoreReleaseController::loadReviews(bool silent) {
    const std::optional<AppleConnectCredentials> key = selectedKeySet();
    const std::optional<StoreApp> app = selectedApp();
    if (!key || !app) co_return;
    const ResultGuard load = m_reviewDesk->beginLoad(this, !silent);
    QList<StoreCustomerReview> fetched;
    std::exception_ptr failure;
    try {
        fetched = co_await m_env->api.reviews(app->id, *key);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!load.ownerAlive()) co_return;
    // A list of another key or app, or one a newer load replaces, is dropped; the desk following
    // the other owner took the loading mark with it.
    if (!load.stillCurrent()) {
        m_reviewDesk->follow();
        co_return;
    }
    if (failure) {
        bool refused = false;
        try {
            std::rethrow_exception(failure);
        } catch (const AppleConnectClient::ClientError &e) {
            refused = e.kind() == AppleConnectClient::ClientError::Kind::http && (e.status() == 401 || e.status() == 403);
        } catch (...) {
        }
        if (refused)
            m_reviewDesk->failed(
                tr("이 키로는 리뷰를 볼 수 없습니다. Admin · App Manager · Customer Support 역할의 키가 필요합니다."));
        else if (!(silent && !m_reviewDesk->reviews().isEmpty()))
            m_reviewDesk->failed(applyErrorText(failure));
        else
            m_reviewDesk->failed(std::nullopt);
    } else {
        const QList<StoreCustomerReview> fresh = m_reviewDesk->landed(app->id, fetched);
        if (!fresh.isEmpty()) announceNewReviews(fresh, *app);
    }
    if (const std::optional<QString> held = m_reviewDesk->takeHeldFailure()) setErrorText(*held);
}

QCoro::Task<void> StoreReleaseController::loadReviewsIfNeeded() {
    if (m_selectedAppID && m_reviewDesk->loadedOwner() != m_selectedAppID && !m_reviewDesk->isLoading())
        co_await loadReviews(false);
}

void StoreReleaseController::followReviewOwner() {
    const bool wanted = m_reviewDesk->isLoading() || m_section == Section::reviews;
    if (m_reviewDesk->follow() && wanted) loadReviewsIfNeeded();
}

void StoreReleaseController::tellReplyFailure(const QString &appID, std::exception_ptr failure) {
    if (m_selectedAppID == appID)
        setErrorText(applyErrorText(failure));
    else
        m_reviewDesk->holdFailure(appID, applyErrorText(failure));
}

void StoreReleaseController::announceNewReviews(const QList<StoreCustomerReview> &fresh, const StoreApp &app) {
    QStringList stars;
    for (qsizetype i = 0; i < std::min<qsizetype>(5, fresh.size()); ++i)
        stars << QStringLiteral("★") + QString::number(fresh[i].rating);
    setToast(tr("새 리뷰 %1개가 들어왔습니다 · %2").arg(fresh.size()).arg(stars.join(QStringLiteral(" · "))));
    if (!m_autoCheck) return;
    const StoreCustomerReview &first = fresh.first();
    const QString text = first.title.isEmpty() ? first.body
                                               : QStringLiteral("「") + first.title + QStringLiteral("」 ") + first.body;
    // Shown as plain text: the desktop poster escapes markup in the body.
    notify(tr("%1: 새 리뷰 %n개", nullptr, int(fresh.size())).arg(app.name), TextRules::graphemePrefix(text, 140));
}

QCoro::Task<void> StoreReleaseController::postReply(QString reviewID) {
    const std::optional<AppleConnectCredentials> key = selectedKeySet();
    if (!key || isBusy()) co_return;
    const QString text = TextRules::trimmed(m_reviewDesk->replyDrafts().value(reviewID));
    if (text.isEmpty() || TextRules::graphemeCount(text) > storeReviewResponseLimit) co_return;
    setErrorText(QString());
    QCoro::Task<std::optional<Session::Sent<StoreReviewResponse>>> sending = m_session.send<StoreReviewResponse>(
        tr("답변을 게시하는 중…"), [&](const Selection &) { return m_env->api.respond(reviewID, text, *key); });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<Session::Sent<StoreReviewResponse>> sent = co_await std::move(sending);
    if (!sent) co_return;
    const QString appID = sent->write.owner().appID.value_or(QString());
    if (sent->failure) {
        tellReplyFailure(appID, sent->failure);
        co_return;
    }
    // The review's id names it in whichever app's list it is; only the list of its app shows it.
    const bool shown = m_selectedAppID == appID;
    if (shown) {
        m_reviewDesk->change(reviewID, [&](StoreCustomerReview &review) { review.response = sent->result; });
        emit reviewsChanged();
    }
    m_reviewDesk->replyPosted(reviewID, text);
    if (shown) setToast(tr("답변을 보냈습니다. Apple 검토 후 App Store 에 표시됩니다."));
}

QCoro::Task<void> StoreReleaseController::deleteReply(QString reviewID) {
    const std::optional<AppleConnectCredentials> key = selectedKeySet();
    if (!key || isBusy()) co_return;
    const StoreCustomerReview *review = m_reviewDesk->find(reviewID);
    if (!review || !review->response || review->response->id.isEmpty()) co_return;
    const QString responseID = review->response->id;
    setErrorText(QString());
    QCoro::Task<std::optional<Session::Sent<StoreEditing::Done>>> sending =
        m_session.send<StoreEditing::Done>(tr("답변을 지우는 중…"), [&](const Selection &) {
            return StoreEditing::answered(m_env->api.deleteResponse(responseID, *key));
        });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<Session::Sent<StoreEditing::Done>> sent = co_await std::move(sending);
    if (!sent) co_return;
    const QString appID = sent->write.owner().appID.value_or(QString());
    if (sent->failure) {
        tellReplyFailure(appID, sent->failure);
        co_return;
    }
    if (m_selectedAppID != appID) co_return;
    m_reviewDesk->change(reviewID, [](StoreCustomerReview &r) { r.response.reset(); });
    emit reviewsChanged();
    setToast(tr("답변을 지웠습니다."));
}
