// The Play window's direct writes: releases and tracks, reviews and replies, the setup marks, the
// contact details and the data-safety form.

#include "playlisting/PlayStoreReleaseController.h"

#include "base/TextRules.h"
#include "platform/Defaults.h"
#include "play/PlayPublishStore.h"
#include "storeediting/LanguageChoice.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QPointer>

#include <algorithm>

namespace {

struct PlayStoreActionTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayStoreReleaseController)
};
using ATr = PlayStoreActionTexts;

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

QCoro::Task<std::optional<BusyGate::Hold>> PlayStoreReleaseController::runWrite(QString busyText,
                                                                              std::function<QCoro::Task<void>()> call) {
    BusyGate::Hold hold = m_busy.begin(busyText);
    if (!hold)
        co_return std::nullopt;
    const QPointer<PlayStoreReleaseController> self(this);
    m_errorText.clear();
    emit changed();
    std::exception_ptr failure;
    try {
        co_await call();
    } catch (...) {
        failure = std::current_exception();
    }
    // The controller went while the request ran (its page and tests end with it): the gate went
    // too, and nobody is left to tell.
    if (!self) {
        co_return std::nullopt;
    }
    if (failure) {
        setError(PlayAPI::userMessage(failure));
        co_return std::nullopt;
    }
    co_return std::optional<BusyGate::Hold>(std::move(hold));
}

// ---- releases and tracks ---------------------------------------------------------------------

QCoro::Task<void> PlayStoreReleaseController::releaseToTrack(PlayStoreReleaseDraft draft) {
    if (!hasServiceAccount() || !m_snapshot)
        co_return;
    const PlayStoreSnapshot before = *m_snapshot;
    const PlayStoreTrack *track = before.track(draft.track);
    const std::optional<PlayStoreRelease> live = track ? track->liveRelease() : std::nullopt;
    // Halting stops the rollout that is live: it names that release's versions, never a newer
    // bundle the form may have offered.
    if (draft.status.kind == PlayStoreTrackStatus::Kind::halted && live &&
        live->status.kind == PlayStoreTrackStatus::Kind::inProgress && !live->versionCodes.isEmpty())
        draft.versionCodes = live->versionCodes;
    if (const std::optional<QString> problem = playStoreReleaseProblem(draft, before)) {
        setError(*problem);
        co_return;
    }
    const PlayPublishConfig config = requestConfig();
    const QString busy = ATr::tr("릴리스 반영하는 중…");
    const std::function<QCoro::Task<void>()> call = [&]() -> QCoro::Task<void> { co_await m_api.release(draft, config); };
    const QPointer<PlayStoreReleaseController> self(this);
    std::optional<BusyGate::Hold> hold = co_await runWrite(busy, call);
    if (!hold)
        co_return;
    const QString status = draft.status.rawValue();
    const bool statusChange = draft.status.kind == PlayStoreTrackStatus::Kind::halted ||
                              (live ? live->status.rawValue() : QString()) != status;
    const QString fraction = draft.userFraction ? QString::number(*draft.userFraction, 'g', QLocale::FloatingPointShortest)
                                                : QString();
    recordHistory(statusChange ? PlayStoreHistoryEntry::Kind::trackStatus : PlayStoreHistoryEntry::Kind::release,
                  statusChange ? ATr::tr("%1 트랙 상태 변경").arg(draft.track) : ATr::tr("%1 트랙에 릴리스").arg(draft.track),
                  QString(),
                  QMap<QString, QString>{{QStringLiteral("track"), draft.track},
                                         {QStringLiteral("versionCode"), draft.versionCodes.value(0)},
                                         {QStringLiteral("status"), status},
                                         {QStringLiteral("userFraction"), fraction}});
    co_await load(true);
    if (!self)
        co_return;
    setToast(draft.status.kind == PlayStoreTrackStatus::Kind::halted
                 ? ATr::tr("단계적 출시를 중단했습니다.")
                 : ATr::tr("%1 트랙에 반영했습니다. 반영되는 데 몇 시간 걸릴 수 있습니다.").arg(draft.track));
}

PlayStoreReleaseFormDefaults PlayStoreReleaseController::releaseFormDefaults(const PlayStoreTrack *track) const {
    const PlayStoreBundle *latest = m_snapshot && !m_snapshot->bundles.isEmpty() ? &m_snapshot->bundles.first() : nullptr;
    return ::releaseFormDefaults(track, latest);
}

PlayStoreTrackChoice PlayStoreReleaseController::configuredUploadTrack() const {
    return PlayStoreTrackChoice::fromTrackName(config().track);
}

void PlayStoreReleaseController::setConfiguredUploadTrack(const PlayStoreTrackChoice &choice) {
    m_settings.update([&](PlayPublishConfig &config) { config.track = choice.trackName(); });
}

void PlayStoreReleaseController::setReleaseNotesLanguage(const QString &language) {
    m_settings.update([&](PlayPublishConfig &config) { config.releaseNotesLanguage = language; });
}

std::optional<QString> PlayStoreReleaseController::closedTrackNameProblem(const QString &name) const {
    if (trimmedPackageName().isEmpty())
        return ATr::tr("패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요.");
    const QString trimmed = TextRules::trimmed(name);
    if (trimmed.isEmpty())
        return ATr::tr("새 비공개 테스트 트랙 이름을 입력하세요.");
    if (m_snapshot && m_snapshot->track(trimmed))
        return ATr::tr("같은 이름의 트랙이 이미 있습니다. 다른 이름을 쓰거나 기존 트랙을 고르세요.");
    return std::nullopt;
}

QCoro::Task<bool> PlayStoreReleaseController::createClosedTrack(QString name) {
    if (!hasServiceAccount() || !m_snapshot)
        co_return false;
    const QString trimmed = TextRules::trimmed(name);
    if (const std::optional<QString> problem = closedTrackNameProblem(trimmed)) {
        setError(*problem);
        co_return false;
    }
    const QString package = trimmedPackageName();
    const PlayPublishConfig config = requestConfig();
    const QString busy = ATr::tr("비공개 테스트 트랙 만드는 중…");
    const std::function<QCoro::Task<void>()> call = [&]() -> QCoro::Task<void> { co_await m_api.createTrack(package, trimmed, config); };
    const QPointer<PlayStoreReleaseController> self(this);
    std::optional<BusyGate::Hold> hold = co_await runWrite(busy, call);
    if (!hold)
        co_return false;
    recordHistory(PlayStoreHistoryEntry::Kind::trackCreated, ATr::tr("%1 비공개 테스트 트랙 만들기").arg(trimmed), QString(),
                  QMap<QString, QString>{{QStringLiteral("track"), trimmed}, {QStringLiteral("packageName"), package}});
    co_await load(true);
    if (!self)
        co_return false;
    m_settings.update([&](PlayPublishConfig &config) { config.track = trimmed; });
    setToast(ATr::tr("%1 비공개 테스트 트랙을 만들었습니다.").arg(trimmed));
    co_return true;
}

// ---- reviews ---------------------------------------------------------------------------------

void PlayStoreReleaseController::setReviewFilter(const PlayStoreReviewFilter &filter) {
    if (m_reviewFilter == filter)
        return;
    m_reviewFilter = filter;
    emit changed();
}

int PlayStoreReleaseController::unansweredReviewCount() const {
    return int(std::count_if(m_reviews.begin(), m_reviews.end(), [](const PlayStoreReview &r) { return !r.reply; }));
}

std::optional<PlayStoreReview> PlayStoreReleaseController::selectedReview() const {
    if (!m_selectedReviewID)
        return std::nullopt;
    for (const PlayStoreReview &review : m_reviews)
        if (review.reviewId == *m_selectedReviewID)
            return review;
    return std::nullopt;
}

QStringList PlayStoreReleaseController::reviewLanguages() const {
    QStringList languages;
    for (const PlayStoreReview &review : m_reviews)
        if (!review.reviewerLanguage.isEmpty() && !languages.contains(review.reviewerLanguage))
            languages << review.reviewerLanguage;
    std::stable_sort(languages.begin(), languages.end(), [](const QString &a, const QString &b) {
        return LanguageChoice::displayName(a) < LanguageChoice::displayName(b);
    });
    return languages;
}

bool PlayStoreReleaseController::isUnseen(const PlayStoreReview &review) const {
    return !m_seenReviews.value(trimmedPackageName()).contains(review.reviewId);
}

int PlayStoreReleaseController::unseenReviewCount() const {
    if (!m_reviewsLoadedPackage || *m_reviewsLoadedPackage != trimmedPackageName())
        return 0;
    return int(std::count_if(m_reviews.begin(), m_reviews.end(), [this](const PlayStoreReview &r) { return isUnseen(r); }));
}

QCoro::Task<void> PlayStoreReleaseController::loadReviews() {
    const QString package = trimmedPackageName();
    if (!hasServiceAccount() || package.isEmpty())
        co_return;
    m_isLoadingReviews = true;
    emit changed();
    const PlayPublishConfig config = requestConfig();
    std::optional<PlayStoreReviewList> read;
    std::exception_ptr failure;
    const QPointer<PlayStoreReleaseController> self(this);
    try {
        read = co_await m_api.reviews(package, config);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_isLoadingReviews = false;
    if (trimmedPackageName() != package) {
        emit changed();
        co_return;
    }
    if (failure) {
        m_reviewsError = playPermissionRefused(failure)
                             ? ATr::tr("이 서비스 계정으로는 리뷰를 볼 수 없습니다. Play Console 의 사용자 및 권한에서 "
                                       "「답변 달기」 권한을 확인하세요.")
                             : PlayAPI::userMessage(failure);
        emit changed();
        co_return;
    }
    m_reviews = read->reviews;
    m_reviewsLoadedPackage = package;
    m_reviewsError.clear();
    QSet<QString> ids;
    for (const PlayStoreReview &review : std::as_const(m_reviews))
        ids.insert(review.reviewId);
    if (!m_seenReviews.contains(package)) {
        // What is there at the first read is not news.
        m_seenReviews.insert(package, ids);
        saveStringSets(m_seenReviews, seenReviewsKey);
    }
    if (!m_selectedReviewID || !ids.contains(*m_selectedReviewID)) {
        const QList<PlayStoreReview> shown = m_reviewFilter.apply(m_reviews);
        m_selectedReviewID = shown.isEmpty() ? std::nullopt : std::optional(shown.first().reviewId);
    }
    emit changed();
}

QCoro::Task<void> PlayStoreReleaseController::loadReviewsIfNeeded() {
    const QString package = trimmedPackageName();
    if (package.isEmpty() || m_reviewsLoadedPackage == package || m_isLoadingReviews)
        co_return;
    co_await loadReviews();
}

void PlayStoreReleaseController::selectReview(const std::optional<QString> &reviewID) {
    m_selectedReviewID = reviewID;
    const QString package = trimmedPackageName();
    if (reviewID && !m_seenReviews.value(package).contains(*reviewID)) {
        m_seenReviews[package].insert(*reviewID);
        saveStringSets(m_seenReviews, seenReviewsKey);
    }
    emit changed();
}

void PlayStoreReleaseController::markAllReviewsSeen() {
    QSet<QString> &seen = m_seenReviews[trimmedPackageName()];
    for (const PlayStoreReview &review : std::as_const(m_reviews))
        seen.insert(review.reviewId);
    saveStringSets(m_seenReviews, seenReviewsKey);
    emit changed();
}

void PlayStoreReleaseController::setReplyDraft(const QString &text, const QString &reviewID) {
    if (text.isEmpty())
        m_replyDrafts.remove(reviewID);
    else
        m_replyDrafts.insert(reviewID, text);
    emit replyDraftsChanged();
}

QCoro::Task<void> PlayStoreReleaseController::sendReply(QString reviewID) {
    if (!hasServiceAccount())
        co_return;
    const QString text = TextRules::trimmed(m_replyDrafts.value(reviewID));
    if (text.isEmpty() || PlayStoreClient::visibleLength(text) > PlayStoreClient::replyLimit)
        co_return;
    const QString package = trimmedPackageName();
    const PlayPublishConfig config = requestConfig();
    std::optional<PlayStoreReviewReply> reply;
    const QString busy = ATr::tr("답변을 게시하는 중…");
    const std::function<QCoro::Task<void>()> call = [&]() -> QCoro::Task<void> {
        reply = co_await m_api.reply(package, reviewID, text, config);
    };
    std::optional<BusyGate::Hold> hold = co_await runWrite(busy, call);
    if (!hold)
        co_return;
    for (PlayStoreReview &review : m_reviews)
        if (review.reviewId == reviewID) {
            review.reply = reply;
            break;
        }
    m_replyDrafts.remove(reviewID);
    emit replyDraftsChanged();
    const std::optional<PlayStoreReview> selected = selectedReview();
    recordHistory(PlayStoreHistoryEntry::Kind::replied, ATr::tr("리뷰에 답변"), QString(),
                  QMap<QString, QString>{{QStringLiteral("rating"), QString::number(selected ? selected->starRating : 0)}});
    setToast(ATr::tr("답변을 보냈습니다."));
}

QMap<QString, QSet<QString>> PlayStoreReleaseController::readStringSets(const QString &key) const {
    const QJsonValue stored = m_defaults.value(key);
    QMap<QString, QSet<QString>> sets;
    if (!stored.isObject())
        return sets;
    const QJsonObject object = stored.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isArray())
            return {};
        QSet<QString> set;
        for (const QJsonValue &value : it.value().toArray()) {
            if (!value.isString())
                return {};
            set.insert(value.toString());
        }
        sets.insert(it.key(), set);
    }
    return sets;
}

void PlayStoreReleaseController::saveStringSets(const QMap<QString, QSet<QString>> &sets, const QString &key) {
    QJsonObject object;
    for (auto it = sets.begin(); it != sets.end(); ++it) {
        QStringList values(it.value().begin(), it.value().end());
        values.sort();
        object.insert(it.key(), QJsonArray::fromStringList(values));
    }
    m_defaults.setValue(key, object);
}

// ---- setup -----------------------------------------------------------------------------------

PlayStoreSetup::State PlayStoreReleaseController::setupState(PlayStoreSetup::Step step) const {
    // A hand mark wins over anything the app's data shows.
    if (m_setupDone.contains(PlayStoreSetup::stepKey(step)))
        return PlayStoreSetup::State::done();
    return PlayStoreSetup::automaticState(step, m_snapshot, m_contactDetails, hasServiceAccount())
        .value_or(PlayStoreSetup::State::todo());
}

void PlayStoreReleaseController::markSetupStep(PlayStoreSetup::Step step, bool done) {
    const QString package = trimmedPackageName();
    if (package.isEmpty())
        return;
    const QString stepKey = PlayStoreSetup::stepKey(step);
    if (done)
        m_setupDone.insert(stepKey);
    else
        m_setupDone.remove(stepKey);
    // The other apps' marks are taken from what is stored, never from memory.
    QMap<QString, QSet<QString>> stored = readStringSets(setupDoneKey);
    if (m_setupDone.isEmpty())
        stored.remove(package);
    else
        stored.insert(package, m_setupDone);
    saveStringSets(stored, setupDoneKey);
    emit changed();
}

QCoro::Task<void> PlayStoreReleaseController::loadContactDetails() {
    const QString package = trimmedPackageName();
    if (!hasServiceAccount() || package.isEmpty())
        co_return;
    const PlayPublishConfig config = requestConfig();
    std::optional<PlayStoreAppDetails> details;
    const QString busy = ATr::tr("연락처를 읽는 중…");
    const std::function<QCoro::Task<void>()> call = [&]() -> QCoro::Task<void> {
        details = co_await m_api.details(package, config);
    };
    std::optional<BusyGate::Hold> hold = co_await runWrite(busy, call);
    if (!hold)
        co_return;
    if (trimmedPackageName() == package)
        m_contactDetails = details;
    emit changed();
}

QCoro::Task<void> PlayStoreReleaseController::saveContactDetails(PlayStoreAppDetails details) {
    const QString package = trimmedPackageName();
    if (!hasServiceAccount() || package.isEmpty())
        co_return;
    if (const std::optional<QString> problem = details.problem()) {
        setError(*problem);
        co_return;
    }
    const PlayPublishConfig config = requestConfig();
    std::optional<bool> sentForReview;
    const QString busy = ATr::tr("연락처를 저장하는 중…");
    const std::function<QCoro::Task<void>()> call = [&]() -> QCoro::Task<void> {
        m_setupNotice.clear();
        sentForReview = co_await m_api.updateDetails(package, details, config);
    };
    std::optional<BusyGate::Hold> hold = co_await runWrite(busy, call);
    if (!hold)
        co_return;
    m_contactDetails = details;
    recordHistory(PlayStoreHistoryEntry::Kind::setup, ATr::tr("연락처 변경"), details.contactEmail,
                  QMap<QString, QString>{{QStringLiteral("setup"), QStringLiteral("contact")},
                                         {QStringLiteral("sentForReview"), *sentForReview ? QStringLiteral("1") : QStringLiteral("0")}});
    if (!*sentForReview)
        m_setupNotice = ATr::tr("Google Play 가 이 변경을 검토로 자동으로 보내지 않아 저장만 했습니다. Play Console 「게시 개요」 "
                                "에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).");
    setToast(ATr::tr("연락처를 저장했습니다."));
}

QCoro::Task<void> PlayStoreReleaseController::uploadDataSafetyCSV(QString csv, QString fileName) {
    const QString package = trimmedPackageName();
    if (!hasServiceAccount() || package.isEmpty())
        co_return;
    const PlayPublishConfig config = requestConfig();
    const QString busy = ATr::tr("데이터 보안을 올리는 중…");
    const std::function<QCoro::Task<void>()> call = [&]() -> QCoro::Task<void> {
        m_setupNotice.clear();
        co_await m_api.uploadDataSafety(package, csv, config);
    };
    std::optional<BusyGate::Hold> hold = co_await runWrite(busy, call);
    if (!hold)
        co_return;
    recordHistory(PlayStoreHistoryEntry::Kind::setup, ATr::tr("데이터 보안 CSV 올림"), fileName,
                  QMap<QString, QString>{{QStringLiteral("setup"), QStringLiteral("dataSafety")}});
    markSetupStep(PlayStoreSetup::Step::dataSafety, true);
    m_setupNotice = ATr::tr("올린 내용은 Play Console 「앱 콘텐츠 › 데이터 보안」 에서 확인하세요. Google Play 는 이 정보를 앱 "
                            "검토 때 함께 검토합니다.");
    setToast(ATr::tr("데이터 보안을 올렸습니다."));
}
