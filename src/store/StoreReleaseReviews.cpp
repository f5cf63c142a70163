// The customer-review side of the App Store editor: loading, telling the user of new reviews,
// what was seen, and the developer's replies.

#include "store/StoreReleaseController.h"

#include "appstoreconnect/AppleConnectClient.h"
#include "base/TextRules.h"
#include "platform/Defaults.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

void StoreReleaseController::setReviewFilter(const StoreReviewFilter &filter) {
    if (m_reviewFilter == filter) return;
    m_reviewFilter = filter;
    emit reviewsChanged();
}

std::optional<StoreCustomerReview> StoreReleaseController::selectedReview() const {
    if (!m_selectedReviewID) return std::nullopt;
    for (const StoreCustomerReview &review : m_reviews)
        if (review.id == *m_selectedReviewID) return review;
    return std::nullopt;
}

QCoro::Task<void> StoreReleaseController::loadReviews(bool silent) {
    const std::optional<AppleConnectCredentials> key = selectedKeySet();
    const std::optional<StoreApp> app = selectedApp();
    if (!key || !app) co_return;
    const ResultGuard load(this, m_reviewLoads);
    if (!silent) {
        m_isLoadingReviews = true;
        emit reviewsChanged();
    }
    QList<StoreCustomerReview> fetched;
    std::exception_ptr failure;
    try {
        fetched = co_await m_env.api.reviews(app->id, *key);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!load.ownerAlive()) co_return;
    const bool current = load.stillCurrent();
    // A list of an app no longer selected, or one a newer load replaces, is dropped.
    if (!current || m_selectedAppID != app->id) {
        if (current) {
            m_isLoadingReviews = false;
            emit reviewsChanged();
        }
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
            m_reviewsError = tr("이 키로는 리뷰를 볼 수 없습니다. Admin · App Manager · Customer Support 역할의 키가 필요합니다.");
        else if (!(silent && !m_reviews.isEmpty()))
            m_reviewsError = applyErrorText(failure);
        m_isLoadingReviews = false;
        emit reviewsChanged();
        co_return;
    }
    m_reviews = fetched;
    m_reviewsAppID = app->id;
    m_reviewsError.clear();
    QSet<QString> ids;
    for (const StoreCustomerReview &review : fetched)
        ids.insert(review.id);
    const auto known = m_knownReviews.find(app->id);
    if (known != m_knownReviews.end()) {
        QList<StoreCustomerReview> fresh;
        for (const StoreCustomerReview &review : fetched)
            if (!known->contains(review.id)) fresh << review;
        known->unite(ids);
        if (!fresh.isEmpty()) announceNewReviews(fresh, *app);
    } else {
        // The first load of this app here: what is there now is neither new nor unseen.
        m_knownReviews.insert(app->id, ids);
        m_seenReviews.insert(app->id, ids);
        saveReviewSets(m_seenReviews, StoreReleaseSettings::seenReviews);
    }
    saveReviewSets(m_knownReviews, StoreReleaseSettings::knownReviews);
    if (!m_selectedReviewID || !ids.contains(*m_selectedReviewID)) {
        const QList<StoreCustomerReview> shown = m_reviewFilter.apply(m_reviews);
        m_selectedReviewID = shown.isEmpty() ? std::nullopt : std::optional<QString>(shown.first().id);
    }
    m_isLoadingReviews = false;
    emit reviewsChanged();
}

QCoro::Task<void> StoreReleaseController::loadReviewsIfNeeded() {
    if (m_selectedAppID && m_reviewsAppID != m_selectedAppID && !m_isLoadingReviews) co_await loadReviews(false);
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
    notify(tr("%1: 새 리뷰 %2개").arg(app.name).arg(fresh.size()), TextRules::graphemePrefix(text, 140));
}

void StoreReleaseController::saveReviewSets(const QMap<QString, QSet<QString>> &sets, const QString &key) {
    QJsonObject stored;
    for (auto it = sets.constBegin(); it != sets.constEnd(); ++it) {
        QStringList ids(it->begin(), it->end());
        ids.sort();
        stored.insert(it.key(), QJsonArray::fromStringList(ids));
    }
    // Behind: a selected review is a seen one.
    m_defaults.setValue(key, stored, Defaults::Write::Behind);
}

void StoreReleaseController::saveReplyDrafts() {
    QJsonObject stored;
    for (auto it = m_replyDrafts.constBegin(); it != m_replyDrafts.constEnd(); ++it)
        stored.insert(it.key(), it.value());
    // Behind: each key typed in a reply saves the drafts.
    m_defaults.setValue(StoreReleaseSettings::replyDrafts, stored, Defaults::Write::Behind);
}

QStringList StoreReleaseController::reviewTerritories() const {
    QStringList codes;
    for (const StoreCustomerReview &review : m_reviews)
        if (!review.territory.isEmpty() && !codes.contains(review.territory)) codes << review.territory;
    std::stable_sort(codes.begin(), codes.end(), [](const QString &a, const QString &b) {
        return StoreCustomerReview::territoryName(a) < StoreCustomerReview::territoryName(b);
    });
    return codes;
}

bool StoreReleaseController::isNew(const StoreCustomerReview &review) const {
    if (!m_selectedAppID) return false;
    const auto seen = m_seenReviews.constFind(*m_selectedAppID);
    return seen == m_seenReviews.constEnd() || !seen->contains(review.id);
}

int StoreReleaseController::unseenReviewCount() const {
    if (!m_selectedAppID || m_reviewsAppID != m_selectedAppID) return 0;
    return int(std::count_if(m_reviews.begin(), m_reviews.end(), [&](const StoreCustomerReview &r) { return isNew(r); }));
}

void StoreReleaseController::selectReview(const std::optional<QString> &reviewID) {
    m_selectedReviewID = reviewID;
    if (reviewID && m_selectedAppID && !m_seenReviews.value(*m_selectedAppID).contains(*reviewID)) {
        m_seenReviews[*m_selectedAppID].insert(*reviewID);
        saveReviewSets(m_seenReviews, StoreReleaseSettings::seenReviews);
    }
    emit reviewsChanged();
}

void StoreReleaseController::markAllReviewsSeen() {
    if (!m_selectedAppID) return;
    QSet<QString> &seen = m_seenReviews[*m_selectedAppID];
    for (const StoreCustomerReview &review : m_reviews)
        seen.insert(review.id);
    saveReviewSets(m_seenReviews, StoreReleaseSettings::seenReviews);
    emit reviewsChanged();
}

void StoreReleaseController::setReplyDraft(const std::optional<QString> &text, const QString &reviewID) {
    if (!text || text->isEmpty())
        m_replyDrafts.remove(reviewID);
    else
        m_replyDrafts.insert(reviewID, *text);
    saveReplyDrafts();
    emit replyDraftsChanged();
}

QCoro::Task<void> StoreReleaseController::postReply(QString reviewID) {
    const std::optional<AppleConnectCredentials> key = selectedKeySet();
    if (!key || isBusy()) co_return;
    const QString text = TextRules::trimmed(m_replyDrafts.value(reviewID));
    if (text.isEmpty() || TextRules::graphemeCount(text) > storeReviewResponseLimit) co_return;
    setErrorText(QString());
    QCoro::Task<std::optional<Session::Sent<StoreReviewResponse>>> sending = m_session.send<StoreReviewResponse>(
        tr("답변을 게시하는 중…"), [&](const Selection &) { return m_env.api.respond(reviewID, text, *key); });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<Session::Sent<StoreReviewResponse>> sent = co_await std::move(sending);
    if (!sent) co_return;
    // The review's id names it in whichever app's list it is; only the list of its app shows it.
    const bool shown = m_selectedAppID == sent->write.owner().appID;
    if (sent->failure) {
        if (shown) setErrorText(applyErrorText(sent->failure));
        co_return;
    }
    if (shown) {
        for (StoreCustomerReview &review : m_reviews)
            if (review.id == reviewID) {
                review.response = sent->result;
                break;
            }
        emit reviewsChanged();
    }
    setReplyDraft(std::nullopt, reviewID);
    if (shown) setToast(tr("답변을 보냈습니다. Apple 검토 후 App Store 에 표시됩니다."));
}

QCoro::Task<void> StoreReleaseController::deleteReply(QString reviewID) {
    const std::optional<AppleConnectCredentials> key = selectedKeySet();
    if (!key || isBusy()) co_return;
    const auto review = std::find_if(m_reviews.cbegin(), m_reviews.cend(),
                                     [&](const StoreCustomerReview &r) { return r.id == reviewID; });
    if (review == m_reviews.cend() || !review->response || review->response->id.isEmpty()) co_return;
    const QString responseID = review->response->id;
    setErrorText(QString());
    QCoro::Task<std::optional<Session::Sent<StoreEditing::Done>>> sending =
        m_session.send<StoreEditing::Done>(tr("답변을 지우는 중…"), [&](const Selection &) {
            return StoreEditing::answered(m_env.api.deleteResponse(responseID, *key));
        });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<Session::Sent<StoreEditing::Done>> sent = co_await std::move(sending);
    if (!sent || m_selectedAppID != sent->write.owner().appID) co_return;
    if (sent->failure) {
        setErrorText(applyErrorText(sent->failure));
        co_return;
    }
    for (StoreCustomerReview &r : m_reviews)
        if (r.id == reviewID) {
            r.response.reset();
            break;
        }
    emit reviewsChanged();
    setToast(tr("답변을 지웠습니다."));
}
