// The customer-review side of the App Store editor: reading the reviews, telling the user of new
// ones, the developer's replies, and the check for news every five minutes.

#include "store/StoreReleaseReviews.h"

#include "appstoreconnect/AppleConnectClient.h"
#include "base/TextRules.h"
#include "platform/Defaults.h"
#include "store/StoreCustomerReview.h"
#include "store/StoreReleaseEnvironment.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseNavigation.h"
#include "store/StoreReleaseSettings.h"
#include "store/StoreReleaseStatus.h"
#include "store/StoreReleaseTexts.h"
#include "storeediting/ReviewDesk.h"

#include <algorithm>
#include <chrono>

StoreReleaseReviews::StoreReleaseReviews(Defaults &defaults, const StoreReleaseEnvironment &env,
                                         const StoreReleaseNavigation &navigation, StoreReleaseListing &listing,
                                         StoreReleaseStatus &status, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_env(env), m_navigation(navigation), m_listing(listing), m_status(status),
      m_desk(std::make_unique<ReviewDesk>(
          defaults,
          StoreEditing::ReviewKeys{StoreReleaseSettings::seenReviews, StoreReleaseSettings::knownReviews,
                                   StoreReleaseSettings::replyDrafts},
          // An app chosen but not listed for the key is none yet: after a switch of key the old
          // choice stays until the new key's apps are read.
          [this] {
              const std::optional<StoreApp> app = m_listing.selectedApp();
              return app ? std::optional<QString>(app->id) : std::nullopt;
          },
          [this] { return m_listing.selectedKeyID().value_or(QString()); }, [this] { emit reviewsChanged(); },
          [this] { emit replyDraftsChanged(); })),
      m_autoCheck(defaults.boolean(StoreReleaseSettings::autoCheck, true)) {
    // Every change of key or app tells the snapshot's watchers, whichever path made it: the
    // reviews follow it there, before any page redraws.
    connect(&listing, &StoreReleaseListing::snapshotChanged, this, &StoreReleaseReviews::followOwner);
}

StoreReleaseReviews::~StoreReleaseReviews() {
    if (m_pollCall) m_pollCall->cancel();
}

StoreReleaseReviews::ReviewDesk &StoreReleaseReviews::reviewDesk() {
    return *m_desk;
}

const StoreReleaseReviews::ReviewDesk &StoreReleaseReviews::reviewDesk() const {
    return *m_desk;
}

QCoro::Task<void> StoreReleaseReviews::loadReviews(bool silent) {
    const std::optional<AppleConnectCredentials> key = m_listing.selectedKeySet();
    const std::optional<StoreApp> app = m_listing.selectedApp();
    if (!key || !app) co_return;
    const ResultGuard load = m_desk->beginLoad(this, !silent);
    QList<StoreCustomerReview> fetched;
    std::exception_ptr failure;
    try {
        fetched = co_await m_env.api.reviews(app->id, *key);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!load.ownerAlive()) co_return;
    // A list of another key or app, or one a newer load replaces, is dropped; the desk following
    // the other owner took the loading mark with it.
    if (!load.stillCurrent()) {
        m_desk->follow();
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
            m_desk->failed(StoreReleaseTexts::tr(
                "이 키로는 리뷰를 볼 수 없습니다. Admin · App Manager · Customer Support 역할의 키가 필요합니다."));
        else if (!(silent && !m_desk->reviews().isEmpty()))
            m_desk->failed(StoreReleaseStatus::applyErrorText(failure));
        else
            m_desk->failed(std::nullopt);
    } else {
        const QList<StoreCustomerReview> fresh = m_desk->landed(app->id, fetched);
        if (!fresh.isEmpty()) announceNewReviews(fresh, *app);
    }
    if (const std::optional<QString> held = m_desk->takeHeldFailure()) m_status.setErrorText(*held);
}

QCoro::Task<void> StoreReleaseReviews::loadReviewsIfNeeded() {
    const std::optional<QString> &appID = m_listing.selectedAppID();
    if (appID && m_desk->loadedOwner() != appID && !m_desk->isLoading()) co_await loadReviews(false);
}

void StoreReleaseReviews::followOwner() {
    const bool wanted = m_desk->isLoading() || m_navigation.section() == StoreReleaseNavigation::Section::reviews;
    if (m_desk->follow() && wanted) loadReviewsIfNeeded();
}

void StoreReleaseReviews::tellReplyFailure(const QString &appID, std::exception_ptr failure) {
    if (m_listing.selectedAppID() == appID)
        m_status.setErrorText(StoreReleaseStatus::applyErrorText(failure));
    else
        m_desk->holdFailure(appID, StoreReleaseStatus::applyErrorText(failure));
}

void StoreReleaseReviews::announceNewReviews(const QList<StoreCustomerReview> &fresh, const StoreApp &app) {
    QStringList stars;
    for (qsizetype i = 0; i < std::min<qsizetype>(5, fresh.size()); ++i)
        stars << QStringLiteral("★") + QString::number(fresh[i].rating);
    m_status.setToast(StoreReleaseTexts::tr("새 리뷰 %1개가 들어왔습니다 · %2")
                          .arg(fresh.size())
                          .arg(stars.join(QStringLiteral(" · "))));
    if (!m_autoCheck) return;
    const StoreCustomerReview &first = fresh.first();
    const QString text = first.title.isEmpty() ? first.body
                                               : QStringLiteral("「") + first.title + QStringLiteral("」 ") + first.body;
    // Shown as plain text: the desktop poster escapes markup in the body.
    m_env.notify(StoreReleaseTexts::tr("%1: 새 리뷰 %n개", nullptr, int(fresh.size())).arg(app.name),
                 TextRules::graphemePrefix(text, 140));
}

QCoro::Task<void> StoreReleaseReviews::postReply(QString reviewID) {
    using Session = StoreReleaseListing::Session;
    const std::optional<AppleConnectCredentials> key = m_listing.selectedKeySet();
    if (!key || m_status.isBusy()) co_return;
    const QString text = TextRules::trimmed(m_desk->replyDrafts().value(reviewID));
    if (text.isEmpty() || TextRules::graphemeCount(text) > storeReviewResponseLimit) co_return;
    m_status.setErrorText(QString());
    QCoro::Task<std::optional<Session::Sent<StoreReviewResponse>>> sending =
        m_listing.session().send<StoreReviewResponse>(
            StoreReleaseTexts::tr("답변을 게시하는 중…"),
            [&](const StoreReleaseListing::Selection &) { return m_env.api.respond(reviewID, text, *key); });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<Session::Sent<StoreReviewResponse>> sent = co_await std::move(sending);
    if (!sent) co_return;
    const QString appID = sent->write.owner().appID.value_or(QString());
    if (sent->failure) {
        tellReplyFailure(appID, sent->failure);
        co_return;
    }
    // The review's id names it in whichever app's list it is; only the list of its app shows it.
    const bool shown = m_listing.selectedAppID() == appID;
    if (shown) {
        m_desk->change(reviewID, [&](StoreCustomerReview &review) { review.response = sent->result; });
        emit reviewsChanged();
    }
    m_desk->replyPosted(reviewID, text);
    if (shown) m_status.setToast(StoreReleaseTexts::tr("답변을 보냈습니다. Apple 검토 후 App Store 에 표시됩니다."));
}

QCoro::Task<void> StoreReleaseReviews::deleteReply(QString reviewID) {
    using Session = StoreReleaseListing::Session;
    const std::optional<AppleConnectCredentials> key = m_listing.selectedKeySet();
    if (!key || m_status.isBusy()) co_return;
    const StoreCustomerReview *review = m_desk->find(reviewID);
    if (!review || !review->response || review->response->id.isEmpty()) co_return;
    const QString responseID = review->response->id;
    m_status.setErrorText(QString());
    QCoro::Task<std::optional<Session::Sent<StoreEditing::Done>>> sending =
        m_listing.session().send<StoreEditing::Done>(
            StoreReleaseTexts::tr("답변을 지우는 중…"), [&](const StoreReleaseListing::Selection &) {
                return StoreEditing::answered(m_env.api.deleteResponse(responseID, *key));
            });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<Session::Sent<StoreEditing::Done>> sent = co_await std::move(sending);
    if (!sent) co_return;
    const QString appID = sent->write.owner().appID.value_or(QString());
    if (sent->failure) {
        tellReplyFailure(appID, sent->failure);
        co_return;
    }
    if (m_listing.selectedAppID() != appID) co_return;
    m_desk->change(reviewID, [](StoreCustomerReview &r) { r.response.reset(); });
    emit reviewsChanged();
    m_status.setToast(StoreReleaseTexts::tr("답변을 지웠습니다."));
}

// ---- The five-minute check ----------------------------------------------------------------------

void StoreReleaseReviews::setAutoCheck(bool on) {
    if (m_autoCheck == on) return;
    m_autoCheck = on;
    m_defaults.setBoolean(StoreReleaseSettings::autoCheck, on);
    // Desktop notifications need no permission here; the check only restarts.
    restartCheck();
    emit autoCheckChanged();
}

void StoreReleaseReviews::restartCheck() {
    if (m_pollCall) m_pollCall->cancel();
    m_pollCall.reset();
    m_checks.invalidate();
    if (!m_autoCheck) return;
    scheduleCheck(ResultGuard(this, m_checks));
}

void StoreReleaseReviews::scheduleCheck(ResultGuard check) {
    m_pollCall = m_env.timers->after(std::chrono::seconds(StoreReleaseSettings::reviewCheckSeconds), this,
                                     [this, check] { runCheck(check); });
}

QCoro::Task<void> StoreReleaseReviews::runCheck(ResultGuard check) {
    if (!check.stillCurrent()) co_return;
    if (m_autoCheck) {
        // Never while a write runs: the listing read now could hold less than the write has sent,
        // and carried onto the draft it would undo the write's own steps there.
        if (!m_listing.session().isWriting()) {
            co_await m_listing.reload(true);
            if (!check.stillCurrent()) co_return;
        }
        co_await loadReviews(true);
        if (!check.stillCurrent()) co_return;
    }
    // The next check waits its full interval after this one ended.
    scheduleCheck(check);
}

bool StoreReleaseReviews::isCheckScheduled() const {
    return m_pollCall && m_pollCall->isPending();
}
