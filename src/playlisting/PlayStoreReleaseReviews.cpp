#include "playlisting/PlayStoreReleaseReviews.h"

#include "base/TextRules.h"
#include "jobspec/PlayPublishConfig.h"
#include "play/PlayStoreOperations.h"
#include "play/PlayStoreReviews.h"
#include "playlisting/PlayStoreReleaseHistory.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleaseNavigation.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "playlisting/PlayStoreReleaseTexts.h"
#include "storeediting/ReviewDesk.h"

#include <algorithm>

namespace {
bool playPermissionRefused(const std::exception_ptr &failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const PlayAPIError &error) {
        return error.kind() == PlayAPIError::Kind::api && (error.status() == 401 || error.status() == 403);
    } catch (...) {
    }
    return false;
}

} // namespace

PlayStoreReleaseReviews::PlayStoreReleaseReviews(Defaults &defaults, const PlayStoreReleaseNavigation &navigation,
                                                 PlayStoreReleaseStatus &status, PlayStoreReleaseListing &listing,
                                                 PlayStoreReleaseHistory &history, QObject *parent)
    : QObject(parent), m_navigation(navigation), m_status(status), m_listing(listing), m_history(history),
      m_reviewDesk(std::make_unique<ReviewDesk>(
          defaults, StoreEditing::ReviewKeys{seenReviewsKey, {}, {}},
          [this] { return std::optional<QString>(m_listing.trimmedPackageName()); },
          [this] {
              return m_listing.config().serviceAccountEntryID + QLatin1Char('\n') +
                     m_listing.config().serviceAccountPath;
          },
          [this] { emit reviewsChanged(); }, [this] { emit replyDraftsChanged(); })) {}

PlayStoreReleaseReviews::~PlayStoreReleaseReviews() = default;

PlayStoreReleaseReviews::ReviewDesk &PlayStoreReleaseReviews::reviewDesk() {
    return *m_reviewDesk;
}

const PlayStoreReleaseReviews::ReviewDesk &PlayStoreReleaseReviews::reviewDesk() const {
    return *m_reviewDesk;
}

std::optional<int> PlayStoreReleaseReviews::unansweredReviewCount() const {
    if (!m_reviewDesk->isLoadedForOwner()) return std::nullopt;
    const QList<PlayStoreReview> &reviews = m_reviewDesk->reviews();
    return int(std::count_if(reviews.begin(), reviews.end(), [](const PlayStoreReview &r) { return !r.reply; }));
}

QCoro::Task<void> PlayStoreReleaseReviews::loadReviews() {
    const QString package = m_listing.trimmedPackageName();
    if (!m_listing.hasServiceAccount() || package.isEmpty()) co_return;
    const ResultGuard load = m_reviewDesk->beginLoad(this, true);
    const PlayPublishConfig config = m_listing.requestConfig();
    std::optional<PlayStoreReviewList> read;
    std::exception_ptr failure;
    try {
        read = co_await m_listing.api().reviews(package, config);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!load.ownerAlive()) co_return;
    // A list of another app or key, or one a newer load replaces, is dropped; the desk following
    // the other owner took the loading mark with it.
    if (!load.stillCurrent()) {
        m_reviewDesk->follow();
        co_return;
    }
    if (failure)
        m_reviewDesk->failed(playPermissionRefused(failure)
                                 ? PlayStoreReleaseTexts::tr(
                                       "이 서비스 계정으로는 리뷰를 볼 수 없습니다. Play Console 의 사용자 및 권한에서 "
                                       "「답변 달기」 권한을 확인하세요.")
                                 : PlayAPI::userMessage(failure));
    else
        m_reviewDesk->landed(package, read->reviews);
    if (const std::optional<QString> held = m_reviewDesk->takeHeldFailure())
        m_status.setError(*held, PlayStoreReleaseNavigation::Section::reviews);
}

QCoro::Task<void> PlayStoreReleaseReviews::loadReviewsIfNeeded() {
    const QString package = m_listing.trimmedPackageName();
    if (package.isEmpty() || m_reviewDesk->loadedOwner() == package || m_reviewDesk->isLoading()) co_return;
    co_await loadReviews();
}

void PlayStoreReleaseReviews::followReviewOwner() {
    const bool wanted =
        m_reviewDesk->isLoading() || m_navigation.section() == PlayStoreReleaseNavigation::Section::reviews;
    if (m_reviewDesk->follow() && wanted) loadReviewsIfNeeded();
}

QCoro::Task<void> PlayStoreReleaseReviews::sendReply(QString reviewID) {
    if (!m_listing.hasServiceAccount()) co_return;
    const QString text = TextRules::trimmed(m_reviewDesk->replyDrafts().value(reviewID));
    if (text.isEmpty()) co_return;
    // The editor keeps its button off over the limit; a press that came through says why.
    if (const std::optional<QString> problem = PlayStoreClient::replyTextProblem(text)) {
        m_status.setError(*problem);
        co_return;
    }
    const QString package = m_listing.trimmedPackageName();
    const PlayPublishConfig config = m_listing.requestConfig();
    // The review answered, taken now: the history names its rating, not the one selected later.
    const PlayStoreReview *answered = m_reviewDesk->find(reviewID);
    const int rating = answered ? answered->starRating : 0;
    QCoro::Task<std::optional<PlayStoreReleaseListing::Session::Sent<PlayStoreReviewReply>>> sending =
        m_listing.write<PlayStoreReviewReply>(PlayStoreReleaseTexts::tr("답변을 게시하는 중…"), [&](const QString &) {
            return m_listing.api().reply(package, reviewID, text, config);
        });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<PlayStoreReleaseListing::Session::Sent<PlayStoreReviewReply>> sent =
        co_await std::move(sending);
    if (!sent) co_return;
    if (sent->failure) {
        if (sent->write.stillSelected())
            m_listing.showWriteFailure(sent->write, sent->failure);
        else
            m_reviewDesk->holdFailure(sent->write.owner(), PlayAPI::userMessage(sent->failure));
        co_return;
    }
    m_reviewDesk->replyPosted(reviewID, text);
    m_history.recordHistoryFor(package, PlayStoreHistoryEntry::Kind::replied, PlayStoreReleaseTexts::tr("리뷰에 답변"),
                               QString(), QMap<QString, QString>{{QStringLiteral("rating"), QString::number(rating)}});
    if (!sent->write.stillSelected()) co_return;
    m_reviewDesk->change(reviewID, [&](PlayStoreReview &review) { review.reply = sent->result; });
    m_status.setToast(PlayStoreReleaseTexts::tr("답변을 보냈습니다."));
}
