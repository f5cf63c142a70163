#include "playlisting/PlayStoreReleaseSetup.h"

#include "jobspec/PlayPublishConfig.h"
#include "platform/Defaults.h"
#include "play/PlayStoreOperations.h"
#include "play/PlayStoreSetup.h"
#include "playlisting/PlayStoreReleaseHistory.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "playlisting/PlayStoreReleaseTexts.h"
#include "storeediting/ReviewDesk.h"

PlayStoreReleaseSetup::PlayStoreReleaseSetup(Defaults &defaults, PlayStoreReleaseStatus &status,
                                             PlayStoreReleaseListing &listing, PlayStoreReleaseHistory &history,
                                             QObject *parent)
    : QObject(parent), m_defaults(defaults), m_status(status), m_listing(listing), m_history(history),
      m_setupStep(PlayStoreSetup::Step::developerAccount) {
    connect(&m_listing, &PlayStoreReleaseListing::packageSwitched, this, &PlayStoreReleaseSetup::dropPackage);
    m_setupDone = StoreEditing::readIDSets(m_defaults, setupDoneKey).value(m_listing.trimmedPackageName());
}

void PlayStoreReleaseSetup::setSetupStep(PlayStoreSetup::Step step) {
    if (m_setupStep == step) return;
    m_setupStep = step;
    emit setupChanged();
}

void PlayStoreReleaseSetup::dropPackage() {
    m_contactDetails.reset();
    m_setupNotice.clear();
    m_setupDone = StoreEditing::readIDSets(m_defaults, setupDoneKey).value(m_listing.trimmedPackageName());
}

PlayStoreSetup::State PlayStoreReleaseSetup::setupState(PlayStoreSetup::Step step) const {
    // A hand mark wins over anything the app's data shows.
    if (m_setupDone.contains(PlayStoreSetup::stepKey(step))) return PlayStoreSetup::State::done();
    return PlayStoreSetup::automaticState(step, m_listing.snapshot(), m_contactDetails, m_listing.hasServiceAccount())
        .value_or(PlayStoreSetup::State::todo());
}

void PlayStoreReleaseSetup::markSetupStep(PlayStoreSetup::Step step, bool done) {
    markSetupStepFor(m_listing.trimmedPackageName(), step, done);
}

void PlayStoreReleaseSetup::markSetupStepFor(const QString &package, PlayStoreSetup::Step step, bool done) {
    if (package.isEmpty()) return;
    // The other apps' marks are taken from what is stored, never from memory.
    QMap<QString, QSet<QString>> stored = StoreEditing::readIDSets(m_defaults, setupDoneKey);
    QSet<QString> marks = package == m_listing.trimmedPackageName() ? m_setupDone : stored.value(package);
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
    if (package == m_listing.trimmedPackageName()) m_setupDone = marks;
    emit setupChanged();
}

QCoro::Task<void> PlayStoreReleaseSetup::loadContactDetails() {
    const QString package = m_listing.trimmedPackageName();
    if (!m_listing.hasServiceAccount() || package.isEmpty()) co_return;
    if (m_status.isBusy()) co_return;
    const PlayPublishConfig config = m_listing.requestConfig();
    m_status.clearError();
    emit setupChanged();
    // A read: the listing read under way stays good.
    QCoro::Task<std::optional<PlayStoreReleaseListing::Session::Sent<PlayStoreAppDetails>>> sending =
        m_listing.session().ask<PlayStoreAppDetails>(
            PlayStoreReleaseTexts::tr("연락처를 읽는 중…"),
            [&](const QString &) { return m_listing.api().details(package, config); });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<PlayStoreReleaseListing::Session::Sent<PlayStoreAppDetails>> sent = co_await std::move(sending);
    if (!sent) co_return;
    if (sent->failure) {
        m_listing.showWriteFailure(sent->write, sent->failure);
        co_return;
    }
    // Another app's details never show as this one's.
    if (sent->write.stillSelected()) m_contactDetails = sent->result;
    emit setupChanged();
}

QCoro::Task<void> PlayStoreReleaseSetup::saveContactDetails(PlayStoreAppDetails details) {
    const QString package = m_listing.trimmedPackageName();
    if (!m_listing.hasServiceAccount() || package.isEmpty() || m_status.isBusy()) co_return;
    if (const std::optional<QString> problem = details.problem()) {
        m_status.setError(*problem);
        co_return;
    }
    const PlayPublishConfig config = m_listing.requestConfig();
    m_setupNotice.clear();
    QCoro::Task<std::optional<PlayStoreReleaseListing::Session::Sent<bool>>> sending =
        m_listing.write<bool>(PlayStoreReleaseTexts::tr("연락처를 저장하는 중…"),
                              [&](const QString &) { return m_listing.api().updateDetails(package, details, config); });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<PlayStoreReleaseListing::Session::Sent<bool>> sent = co_await std::move(sending);
    if (!sent) co_return;
    if (sent->failure) {
        m_listing.showWriteFailure(sent->write, sent->failure);
        co_return;
    }
    const bool sentForReview = *sent->result;
    m_history.recordHistoryFor(package, PlayStoreHistoryEntry::Kind::setup,
                               StoredText::translated("PlayStoreReleaseController",
                                                      QT_TRANSLATE_NOOP("PlayStoreReleaseController", "연락처 변경")),
                               details.contactEmail,
                               QMap<QString, QString>{{QStringLiteral("setup"), QStringLiteral("contact")},
                                                      {QStringLiteral("sentForReview"),
                                                       sentForReview ? QStringLiteral("1") : QStringLiteral("0")}});
    if (!sent->write.stillSelected()) co_return;
    m_contactDetails = details;
    if (!sentForReview)
        m_setupNotice = PlayStoreReleaseTexts::tr(
            "Google Play 가 이 변경을 검토로 자동으로 보내지 않아 저장만 했습니다. Play Console 「게시 개요」 "
            "에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).");
    m_status.setToast(PlayStoreReleaseTexts::tr("연락처를 저장했습니다."));
}

QCoro::Task<void> PlayStoreReleaseSetup::uploadDataSafetyCSV(QString csv, QString fileName) {
    const QString package = m_listing.trimmedPackageName();
    if (!m_listing.hasServiceAccount() || package.isEmpty() || m_status.isBusy()) co_return;
    const PlayPublishConfig config = m_listing.requestConfig();
    m_setupNotice.clear();
    QCoro::Task<std::optional<PlayStoreReleaseListing::Session::Sent<StoreEditing::Done>>> sending =
        m_listing.write<StoreEditing::Done>(PlayStoreReleaseTexts::tr("데이터 보안을 올리는 중…"), [&](const QString &) {
            return StoreEditing::answered(m_listing.api().uploadDataSafety(package, csv, config));
        });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<PlayStoreReleaseListing::Session::Sent<StoreEditing::Done>> sent = co_await std::move(sending);
    if (!sent) co_return;
    if (sent->failure) {
        m_listing.showWriteFailure(sent->write, sent->failure);
        co_return;
    }
    m_history.recordHistoryFor(package, PlayStoreHistoryEntry::Kind::setup,
                               StoredText::translated("PlayStoreReleaseController",
                                                      QT_TRANSLATE_NOOP("PlayStoreReleaseController",
                                                                        "데이터 보안 CSV 올림")),
                               StoredText::outside(fileName),
                               QMap<QString, QString>{{QStringLiteral("setup"), QStringLiteral("dataSafety")}});
    markSetupStepFor(package, PlayStoreSetup::Step::dataSafety, true);
    if (!sent->write.stillSelected()) co_return;
    m_setupNotice = PlayStoreReleaseTexts::tr(
        "올린 내용은 Play Console 「앱 콘텐츠 › 데이터 보안」 에서 확인하세요. Google Play 는 이 정보를 앱 "
        "검토 때 함께 검토합니다.");
    m_status.setToast(PlayStoreReleaseTexts::tr("데이터 보안을 올렸습니다."));
}
