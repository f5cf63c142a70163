// The Play window's direct writes: releases and tracks, reviews and replies, the setup marks, the
// contact details and the data-safety form.

#include "jobspec/PlayPublishConfig.h"
#include "playlisting/PlayStoreReleaseController.h"

#include "base/TextRules.h"
#include "platform/Defaults.h"
#include "play/PlayPublishStore.h"
#include "play/PlayStoreOperations.h"
#include "play/PlayStoreReadiness.h"
#include "play/PlayStoreReviews.h"
#include "play/PlayStoreSetup.h"
#include "storeediting/LanguageChoice.h"
#include "storeediting/ReviewDesk.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>

namespace {

struct PlayStoreActionTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayStoreReleaseController)
};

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

template <typename Result>
QCoro::Task<std::optional<PlayStoreReleaseController::Session::Sent<Result>>>
PlayStoreReleaseController::write(QString busyText, std::function<QCoro::Task<Result>(const QString &)> sent) {
    if (isBusy()) co_return std::nullopt;
    m_errorText.clear();
    m_writeSection = m_section;
    emit changed();
    QCoro::Task<std::optional<Session::Sent<Result>>> sending = m_session.send<Result>(busyText, std::move(sent));
    co_return co_await std::move(sending);
}

// ---- releases and tracks ---------------------------------------------------------------------

QCoro::Task<void> PlayStoreReleaseController::releaseToTrack(PlayStoreReleaseDraft draft) {
    if (!hasServiceAccount() || !m_snapshot)
        co_return;
    const PlayStoreSnapshot before = *m_snapshot;
    const PlayStoreTrack *track = before.track(draft.track);
    const std::optional<PlayStoreRelease> live = track ? track->liveRelease() : std::nullopt;
    // The draft goes as the user confirmed it: the form already named the running release's codes.
    if (const std::optional<QString> problem = playStoreReleaseProblem(draft, before)) {
        setError(*problem);
        co_return;
    }
    const PlayPublishConfig config = requestConfig();
    QCoro::Task<std::optional<Session::Sent<StoreEditing::Done>>> sending =
        write<StoreEditing::Done>(PlayStoreActionTexts::tr("릴리스 반영하는 중…"), [&](const QString &) {
            return StoreEditing::answered(m_api->release(draft, config));
        });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<Session::Sent<StoreEditing::Done>> sent = co_await std::move(sending);
    if (!sent) co_return;
    if (sent->failure) {
        showWriteFailure(sent->write, sent->failure);
        co_return;
    }
    const QString status = draft.status.rawValue();
    const bool statusChange = draft.status.kind == PlayStoreTrackStatus::Kind::halted ||
                              (live ? live->status.rawValue() : QString()) != status;
    const QString fraction = draft.userFraction ? QString::number(*draft.userFraction, 'g', QLocale::FloatingPointShortest)
                                                : QString();
    recordHistoryFor(sent->write.owner(),
                     statusChange ? PlayStoreHistoryEntry::Kind::trackStatus : PlayStoreHistoryEntry::Kind::release,
                     statusChange ? PlayStoreActionTexts::tr("%1 트랙 상태 변경").arg(draft.track)
                                  : PlayStoreActionTexts::tr("%1 트랙에 릴리스").arg(draft.track),
                     QString(),
                     QMap<QString, QString>{{QStringLiteral("track"), draft.track},
                                            {QStringLiteral("versionCode"), draft.versionCodes.value(0)},
                                            {QStringLiteral("status"), status},
                                            {QStringLiteral("userFraction"), fraction}});
    if (!sent->write.stillSelected()) co_return;
    co_await load(true);
    if (!sent->write.stillSelected()) co_return;
    setToast(draft.status.kind == PlayStoreTrackStatus::Kind::halted
                 ? PlayStoreActionTexts::tr("단계적 출시를 중단했습니다.")
                 : PlayStoreActionTexts::tr("%1 트랙에 반영했습니다. 반영되는 데 몇 시간 걸릴 수 있습니다.")
                       .arg(draft.track));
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
        return PlayStoreActionTexts::tr("패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요.");
    const QString trimmed = TextRules::trimmed(name);
    if (trimmed.isEmpty()) return PlayStoreActionTexts::tr("새 비공개 테스트 트랙 이름을 입력하세요.");
    if (m_snapshot && m_snapshot->track(trimmed))
        return PlayStoreActionTexts::tr("같은 이름의 트랙이 이미 있습니다. 다른 이름을 쓰거나 기존 트랙을 고르세요.");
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
    QCoro::Task<std::optional<Session::Sent<StoreEditing::Done>>> sending =
        write<StoreEditing::Done>(PlayStoreActionTexts::tr("비공개 테스트 트랙 만드는 중…"), [&](const QString &) {
            return StoreEditing::answered(m_api->createTrack(package, trimmed, config));
        });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<Session::Sent<StoreEditing::Done>> sent = co_await std::move(sending);
    if (!sent) co_return false;
    if (sent->failure) {
        showWriteFailure(sent->write, sent->failure);
        co_return false;
    }
    recordHistoryFor(
        package, PlayStoreHistoryEntry::Kind::trackCreated,
        PlayStoreActionTexts::tr("%1 비공개 테스트 트랙 만들기").arg(trimmed), QString(),
        QMap<QString, QString>{{QStringLiteral("track"), trimmed}, {QStringLiteral("packageName"), package}});
    // The upload track is the shown app's setting: a track of another app never becomes it.
    if (!sent->write.stillSelected()) co_return true;
    co_await load(true);
    if (!sent->write.stillSelected()) co_return true;
    m_settings.update([&](PlayPublishConfig &config) { config.track = trimmed; });
    setToast(PlayStoreActionTexts::tr("%1 비공개 테스트 트랙을 만들었습니다.").arg(trimmed));
    co_return true;
}

// ---- reviews ---------------------------------------------------------------------------------

std::optional<int> PlayStoreReleaseController::unansweredReviewCount() const {
    if (!m_reviewDesk->isLoadedForOwner()) return std::nullopt;
    const QList<PlayStoreReview> &reviews = m_reviewDesk->reviews();
    return int(std::count_if(reviews.begin(), reviews.end(), [](const PlayStoreReview &r) { return !r.reply; }));
}

QCoro::Task<void> PlayStoreReleaseController::loadReviews() {
    const QString package = trimmedPackageName();
    if (!hasServiceAccount() || package.isEmpty())
        co_return;
    const ResultGuard load = m_reviewDesk->beginLoad(this, true);
    const PlayPublishConfig config = requestConfig();
    std::optional<PlayStoreReviewList> read;
    std::exception_ptr failure;
    try {
        read = co_await m_api->reviews(package, config);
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
                                ? PlayStoreActionTexts::tr(
                                      "이 서비스 계정으로는 리뷰를 볼 수 없습니다. Play Console 의 사용자 및 권한에서 "
                                      "「답변 달기」 권한을 확인하세요.")
                                : PlayAPI::userMessage(failure));
    else
        m_reviewDesk->landed(package, read->reviews);
    if (const std::optional<QString> held = m_reviewDesk->takeHeldFailure()) setError(*held, Section::reviews);
}

QCoro::Task<void> PlayStoreReleaseController::loadReviewsIfNeeded() {
    const QString package = trimmedPackageName();
    if (package.isEmpty() || m_reviewDesk->loadedOwner() == package || m_reviewDesk->isLoading()) co_return;
    co_await loadReviews();
}

void PlayStoreReleaseController::followReviewOwner() {
    const bool wanted = m_reviewDesk->isLoading() || m_section == Section::reviews;
    if (m_reviewDesk->follow() && wanted) loadReviewsIfNeeded();
}

QCoro::Task<void> PlayStoreReleaseController::sendReply(QString reviewID) {
    if (!hasServiceAccount())
        co_return;
    const QString text = TextRules::trimmed(m_reviewDesk->replyDrafts().value(reviewID));
    if (text.isEmpty())
        co_return;
    // The editor keeps its button off over the limit; a press that came through says why.
    if (const std::optional<QString> problem = PlayStoreClient::replyTextProblem(text)) {
        setError(*problem);
        co_return;
    }
    const QString package = trimmedPackageName();
    const PlayPublishConfig config = requestConfig();
    // The review answered, taken now: the history names its rating, not the one selected later.
    const PlayStoreReview *answered = m_reviewDesk->find(reviewID);
    const int rating = answered ? answered->starRating : 0;
    QCoro::Task<std::optional<Session::Sent<PlayStoreReviewReply>>> sending =
        write<PlayStoreReviewReply>(PlayStoreActionTexts::tr("답변을 게시하는 중…"),
                                    [&](const QString &) { return m_api->reply(package, reviewID, text, config); });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<Session::Sent<PlayStoreReviewReply>> sent = co_await std::move(sending);
    if (!sent) co_return;
    if (sent->failure) {
        if (sent->write.stillSelected())
            showWriteFailure(sent->write, sent->failure);
        else
            m_reviewDesk->holdFailure(sent->write.owner(), PlayAPI::userMessage(sent->failure));
        co_return;
    }
    m_reviewDesk->replyPosted(reviewID, text);
    recordHistoryFor(package, PlayStoreHistoryEntry::Kind::replied, PlayStoreActionTexts::tr("리뷰에 답변"), QString(),
                     QMap<QString, QString>{{QStringLiteral("rating"), QString::number(rating)}});
    if (!sent->write.stillSelected()) co_return;
    m_reviewDesk->change(reviewID, [&](PlayStoreReview &review) { review.reply = sent->result; });
    setToast(PlayStoreActionTexts::tr("답변을 보냈습니다."));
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
    markSetupStepFor(trimmedPackageName(), step, done);
}

void PlayStoreReleaseController::markSetupStepFor(const QString &package, PlayStoreSetup::Step step, bool done) {
    if (package.isEmpty())
        return;
    // The other apps' marks are taken from what is stored, never from memory.
    QMap<QString, QSet<QString>> stored = StoreEditing::readIDSets(m_defaults, setupDoneKey);
    QSet<QString> marks = package == trimmedPackageName() ? m_setupDone : stored.value(package);
    const QString stepKey = PlayStoreSetup::stepKey(step);
    if (done)
        marks.insert(stepKey);
    else
        marks.remove(stepKey);
    if (marks.isEmpty())
        stored.remove(package);
    else
        stored.insert(package, marks);
    StoreEditing::saveIDSets(m_defaults, setupDoneKey, stored);
    if (package == trimmedPackageName()) m_setupDone = marks;
    emit changed();
}

QCoro::Task<void> PlayStoreReleaseController::loadContactDetails() {
    const QString package = trimmedPackageName();
    if (!hasServiceAccount() || package.isEmpty())
        co_return;
    if (isBusy()) co_return;
    const PlayPublishConfig config = requestConfig();
    m_errorText.clear();
    emit changed();
    // A read: the listing read under way stays good.
    QCoro::Task<std::optional<Session::Sent<PlayStoreAppDetails>>> sending = m_session.ask<PlayStoreAppDetails>(
        PlayStoreActionTexts::tr("연락처를 읽는 중…"), [&](const QString &) { return m_api->details(package, config); });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<Session::Sent<PlayStoreAppDetails>> sent = co_await std::move(sending);
    if (!sent) co_return;
    if (sent->failure) {
        showWriteFailure(sent->write, sent->failure);
        co_return;
    }
    // Another app's details never show as this one's.
    if (sent->write.stillSelected()) m_contactDetails = sent->result;
    emit changed();
}

QCoro::Task<void> PlayStoreReleaseController::saveContactDetails(PlayStoreAppDetails details) {
    const QString package = trimmedPackageName();
    if (!hasServiceAccount() || package.isEmpty() || isBusy()) co_return;
    if (const std::optional<QString> problem = details.problem()) {
        setError(*problem);
        co_return;
    }
    const PlayPublishConfig config = requestConfig();
    m_setupNotice.clear();
    QCoro::Task<std::optional<Session::Sent<bool>>> sending =
        write<bool>(PlayStoreActionTexts::tr("연락처를 저장하는 중…"),
                    [&](const QString &) { return m_api->updateDetails(package, details, config); });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<Session::Sent<bool>> sent = co_await std::move(sending);
    if (!sent) co_return;
    if (sent->failure) {
        showWriteFailure(sent->write, sent->failure);
        co_return;
    }
    const bool sentForReview = *sent->result;
    recordHistoryFor(package, PlayStoreHistoryEntry::Kind::setup, PlayStoreActionTexts::tr("연락처 변경"),
                     details.contactEmail,
                     QMap<QString, QString>{
                         {QStringLiteral("setup"), QStringLiteral("contact")},
                         {QStringLiteral("sentForReview"), sentForReview ? QStringLiteral("1") : QStringLiteral("0")}});
    if (!sent->write.stillSelected()) co_return;
    m_contactDetails = details;
    if (!sentForReview)
        m_setupNotice = PlayStoreActionTexts::tr(
            "Google Play 가 이 변경을 검토로 자동으로 보내지 않아 저장만 했습니다. Play Console 「게시 개요」 "
            "에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).");
    setToast(PlayStoreActionTexts::tr("연락처를 저장했습니다."));
}

QCoro::Task<void> PlayStoreReleaseController::uploadDataSafetyCSV(QString csv, QString fileName) {
    const QString package = trimmedPackageName();
    if (!hasServiceAccount() || package.isEmpty() || isBusy()) co_return;
    const PlayPublishConfig config = requestConfig();
    m_setupNotice.clear();
    QCoro::Task<std::optional<Session::Sent<StoreEditing::Done>>> sending =
        write<StoreEditing::Done>(PlayStoreActionTexts::tr("데이터 보안을 올리는 중…"), [&](const QString &) {
            return StoreEditing::answered(m_api->uploadDataSafety(package, csv, config));
        });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<Session::Sent<StoreEditing::Done>> sent = co_await std::move(sending);
    if (!sent) co_return;
    if (sent->failure) {
        showWriteFailure(sent->write, sent->failure);
        co_return;
    }
    recordHistoryFor(package, PlayStoreHistoryEntry::Kind::setup, PlayStoreActionTexts::tr("데이터 보안 CSV 올림"),
                     fileName, QMap<QString, QString>{{QStringLiteral("setup"), QStringLiteral("dataSafety")}});
    markSetupStepFor(package, PlayStoreSetup::Step::dataSafety, true);
    if (!sent->write.stillSelected()) co_return;
    m_setupNotice = PlayStoreActionTexts::tr(
        "올린 내용은 Play Console 「앱 콘텐츠 › 데이터 보안」 에서 확인하세요. Google Play 는 이 정보를 앱 "
        "검토 때 함께 검토합니다.");
    setToast(PlayStoreActionTexts::tr("데이터 보안을 올렸습니다."));
}
