#include "android/APKFormPlay.h"

#include "android/APKFormController.h"
#include "android/APKFormNames.h"

#include "base/TextRules.h"
#include "platform/CancellationToken.h"
#include "platform/Defaults.h"
#include "platform/FileBookmark.h"
#include "platform/OffThreadTask.h"
#include "platform/WebRequest.h"
#include "play/PlayPublishSettings.h"
#include "play/PlayPublisher.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString apkPlayText(const char *text) { return QCoreApplication::translate("APKFormController", text); }
QString playTrimmed(const QString &text) { return TextRules::trimmed(text); }
QString playTrimmedBlanks(const QString &text) { return TextRules::trimmed(text, TextRules::TrimSet::whitespace); }

} // namespace

APKFormPlay::APKFormPlay(APKFormController &form) : m_form(form) {}

APKFormPlay::~APKFormPlay() = default;

void APKFormPlay::announceTracks() {
    emit m_form.playTracksChanged();
    emit m_form.formChanged();
}

void APKFormPlay::setServiceAccountCheck(const PlayServiceAccountCheck &check) {
    if (m_serviceAccountCheck == check)
        return;
    m_serviceAccountCheck = check;
    emit m_form.playChanged();
    emit m_form.formChanged();
}

void APKFormPlay::checkServiceAccountNow() {
    m_serviceAccountGeneration.invalidate();
    const QString path = playTrimmed(m_form.state().play.serviceAccountPath);
    const std::optional<QString> problem = m_form.m_services.serviceAccountFileProblem
                                               ? m_form.m_services.serviceAccountFileProblem(m_form.state().play)
                                               : StoredText::textOf(m_form.state().play.serviceAccountFileProblem());
    setServiceAccountCheck({path, problem});
}

// ---- the configuration and its reaction ------------------------------------------------------------

void APKFormPlay::setPlay(const PlayPublishConfig &play) {
    const PlayPublishConfig previous = m_form.state().play;
    m_form.change([&](APKFormState &s) { s.play = play; });
    configDidChange(previous);
    PlayPublishSettings::save(m_form.state().play, m_form.defaults());
}

void APKFormPlay::configDidChange(const PlayPublishConfig &previous) {
    const QString before = playTrimmed(previous.serviceAccountPath);
    const QString now = playTrimmed(m_form.state().play.serviceAccountPath);
    if (before != now)
        checkServiceAccount();
    else if (!previous.enabled && m_form.state().play.enabled && !now.isEmpty())
        checkServiceAccount();
    if (m_isLoadingTracks) {
        if (!m_form.state().play.enabled || !m_tracksLoadingSource || *m_tracksLoadingSource != effectivePlayPackageName())
            cancelPlayTrackLoading(false);
    }
}

APKFormPlay::PlayTrackSource APKFormPlay::effectivePlayPackageName() const {
    return {playTrimmed(m_form.state().play.serviceAccountPath), m_form.state().play.resolvedPackageName(m_form.state().applicationId),
            m_form.state().play.serviceAccountEntryID};
}

// ---- the key ---------------------------------------------------------------------------------------

std::optional<KeyVaultEntry> APKFormPlay::selectedPlayKeyEntry() const {
    const QString id = m_form.state().play.serviceAccountEntryID;
    if (id.isEmpty() || !m_form.m_services.vaultEntry)
        return std::nullopt;
    std::optional<KeyVaultEntry> entry = m_form.m_services.vaultEntry(id);
    if (!entry || entry->kind != KeyVaultEntry::Kind::googleServiceAccount)
        return std::nullopt;
    return entry;
}

std::optional<QString> APKFormPlay::playVaultKeyProblem() const {
    if (!m_form.state().play.serviceAccountEntryID.isEmpty() && !selectedPlayKeyEntry())
        return apkPlayText("선택한 키가 보관함에 없습니다. 다시 고르세요.");
    return std::nullopt;
}

std::optional<QString> APKFormPlay::playKeyProblem() const {
    if (!m_form.state().play.serviceAccountEntryID.isEmpty())
        return playVaultKeyProblem();
    const QString path = playTrimmed(m_form.state().play.serviceAccountPath);
    if (!path.isEmpty()) {
        if (m_serviceAccountCheck && m_serviceAccountCheck->serviceAccountPath == path)
            return m_serviceAccountCheck->problem;
        return std::nullopt;
    }
    return StoredText::textOf(m_form.state().play.serviceAccountFileProblem());
}

void APKFormPlay::refreshPlayKeyCheck() {
    if (!m_form.state().play.enabled || playTrimmed(m_form.state().play.serviceAccountPath).isEmpty())
        return;
    checkServiceAccount();
}

void APKFormPlay::checkServiceAccount() {
    runServiceAccountCheck(m_form.state().play, ResultGuard(&m_form, m_serviceAccountGeneration),
                           playTrimmed(m_form.state().play.serviceAccountPath));
}

QCoro::Task<void> APKFormPlay::runServiceAccountCheck(PlayPublishConfig config, ResultGuard guard, QString path) {
    auto check = m_form.m_services.serviceAccountFileProblem;
    auto checking = runOffThread(
        [check, config] { return check ? check(config) : StoredText::textOf(config.serviceAccountFileProblem()); });
    const auto outcome = co_await checking;
    if (!guard.stillCurrent())
        co_return;
    setServiceAccountCheck({path, outcome ? *outcome : std::optional<QString>(outcome.errorText())});
}

std::optional<APKFormPlay::PlayField> APKFormPlay::playSettingsIssue() const {
    if (!m_form.state().isPlayUploadActive() || !m_form.state().playSettingsProblem())
        return std::nullopt;
    const PlayPublishConfig &play = m_form.state().play;
    if (m_form.state().playServiceAccountProblem())
        return PlayField::serviceAccount;
    if (playTrimmed(play.track).isEmpty())
        return PlayField::track;
    if (play.releaseStatus.kind == PlayPublishConfig::ReleaseStatus::Kind::inProgress &&
        !(play.releaseStatus.userFraction > 0 && play.releaseStatus.userFraction < 1))
        return PlayField::rollout;
    const QString package = playTrimmed(play.packageName);
    if (!package.isEmpty() && !PlayPublishConfig::isValidPackageName(package))
        return PlayField::packageName;
    // The same settings the problem's text comes from: with a key from the vault the raw path is
    // empty, and checking it would point at the rollout while the text asks for the package name.
    if (m_form.state().presumedPlayConfig().validate([](const QString &) { return true; }))
        return PlayField::rollout;
    if (m_form.state().playPackageNameMissing())
        return PlayField::packageName;
    return PlayField::rollout;
}

// ---- choosing the key ------------------------------------------------------------------------------

QList<KeyVaultEntry> APKFormPlay::googleServiceAccountEntries() const {
    QList<KeyVaultEntry> keys;
    if (m_form.m_services.vaultEntries)
        for (const KeyVaultEntry &entry : m_form.m_services.vaultEntries())
            if (entry.kind == KeyVaultEntry::Kind::googleServiceAccount)
                keys << entry;
    return keys;
}

void APKFormPlay::useChosenServiceAccountFile(const QString &path) {
    if (path.isEmpty())
        return;
    const KeyVault::Outcome outcome = m_form.m_services.importServiceAccount ? m_form.m_services.importServiceAccount(path)
                                                                      : KeyVault::Outcome::failed(KeyVault::Reason::unreadableFile);
    if (outcome.kind != KeyVault::Outcome::Kind::failed) {
        useServiceAccountEntry(outcome.entry.id);
        return;
    }
    useServiceAccountFile(path);
    m_serviceAccountNote = KeyVault::message(outcome.reason);
    emit m_form.playChanged();
    emit m_form.formChanged();
}

void APKFormPlay::useServiceAccountEntry(const QString &entryID) {
    PlayPublishConfig play = m_form.state().play;
    play.serviceAccountEntryID = entryID;
    play.serviceAccountPath.clear();
    play.serviceAccountBookmark.reset();
    setPlay(play);
}

void APKFormPlay::useServiceAccountFile(const QString &path) {
    const QString remembered = playTrimmed(m_form.state().play.serviceAccountPath);
    PlayPublishConfig play = m_form.state().play;
    play.serviceAccountPath = path;
    play.serviceAccountBookmark = FileBookmark::make(path);
    const PlayPublishConfig previous = m_form.state().play;
    m_form.change([&](APKFormState &s) { s.play = play; });
    configDidChange(previous);
    // The same file again: the change reaction saw no new path, so the key is checked here.
    if (playTrimmed(path) == remembered && !remembered.isEmpty())
        checkServiceAccount();
    PlayPublishSettings::save(m_form.state().play, m_form.defaults());
}

void APKFormPlay::clearServiceAccount() {
    PlayPublishConfig play = m_form.state().play;
    play.serviceAccountPath.clear();
    play.serviceAccountBookmark.reset();
    play.serviceAccountEntryID.clear();
    setPlay(play);
}

// ---- the track list --------------------------------------------------------------------------------

QStringList APKFormPlay::playTrackOptions() const {
    if (m_tracksSource && *m_tracksSource == effectivePlayPackageName())
        return m_trackNames;
    return {};
}

bool APKFormPlay::isLoadingPlayTracksForCurrentSource() const {
    return m_isLoadingTracks && m_tracksLoadingSource && *m_tracksLoadingSource == effectivePlayPackageName();
}

std::optional<QString> APKFormPlay::playTrackPickerHint() const {
    if (isLoadingPlayTracksForCurrentSource())
        return apkPlayText("트랙 목록을 불러오는 중입니다");
    if (const auto problem = playKeyProblem())
        return problem;
    if (effectivePlayPackageName().packageName.isEmpty())
        return apkPlayText("패키지명을 입력하거나 모듈을 선택하세요.");
    return std::nullopt;
}

void APKFormPlay::loadPlayTracks() {
    if (const auto hint = playTrackPickerHint()) {
        if (isLoadingPlayTracksForCurrentSource())
            return;
        m_tracksFailed = true;
        m_tracksMessage = *hint;
        m_tracksMessageSource = effectivePlayPackageName();
        announceTracks();
        return;
    }
    cancelPlayTrackLoading(false);
    const ResultGuard guard(&m_form, m_tracksGeneration);
    const PlayTrackSource source = effectivePlayPackageName();
    m_isLoadingTracks = true;
    m_tracksLoadingSource = source;
    m_tracksFailed = false;
    m_tracksMessage.clear();
    m_tracksMessageSource = source;
    m_tracksCancel = CancellationToken::create();
    announceTracks();
    runTrackLoad(guard, source, m_form.state().play, m_tracksCancel);
}

QCoro::Task<void> APKFormPlay::runTrackLoad(ResultGuard guard, PlayTrackSource source, PlayPublishConfig config,
                                                  std::shared_ptr<CancellationToken> cancellation) {
    std::optional<QStringList> names;
    QString error;
    try {
        auto lister = m_form.m_services.trackLister;
        if (!lister)
            throw DovenrikError(apkPlayText("트랙 목록을 불러올 수 없습니다."));
        auto task = lister(source.packageName, config, cancellation);
        names = co_await task;
    } catch (const std::exception &failure) {
        error = playTrackLoadErrorText(failure);
    }
    if (!guard.stillCurrent())
        co_return;
    m_tracksCancel.reset();
    m_isLoadingTracks = false;
    m_tracksLoadingSource.reset();
    if (!names) {
        m_tracksFailed = true;
        m_tracksMessage = error;
    } else {
        m_trackNames = *names;
        m_tracksSource = source;
        m_tracksFailed = false;
        m_tracksMessage = names->isEmpty() ? apkPlayText("트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱).") : QString();
    }
    announceTracks();
}

void APKFormPlay::cancelPlayTrackLoading(bool showMessage) {
    if (!m_isLoadingTracks && !m_tracksCancel)
        return;
    const std::optional<PlayTrackSource> remembered = m_tracksLoadingSource;
    m_tracksGeneration.invalidate();
    if (m_tracksCancel)
        m_tracksCancel->cancel();
    m_tracksCancel.reset();
    m_isLoadingTracks = false;
    m_tracksLoadingSource.reset();
    if (showMessage) {
        m_tracksFailed = false;
        m_tracksMessage = playTrackLoadErrorText(CancellationError());
        m_tracksMessageSource = remembered ? *remembered : effectivePlayPackageName();
    }
    announceTracks();
}

std::optional<QPair<QString, bool>> APKFormPlay::playTrackSourceSummary() const {
    if (!m_tracksMessage.isEmpty() && m_tracksMessageSource && *m_tracksMessageSource == effectivePlayPackageName())
        return QPair<QString, bool>(m_tracksMessage, m_tracksFailed);
    return std::nullopt;
}

void APKFormPlay::setRolloutFraction(double fraction) {
    if (!std::isfinite(fraction))
        return;
    PlayPublishConfig play = m_form.state().play;
    if (play.releaseStatus.kind == PlayPublishConfig::ReleaseStatus::Kind::inProgress &&
        play.releaseStatus.userFraction != fraction) {
        play.releaseStatus = PlayPublishConfig::ReleaseStatus::inProgress(fraction);
        play.syncValue();
    }
    setPlay(play);
}

// ---- texts -----------------------------------------------------------------------------------------

QString APKFormPlay::playTrackLoadErrorText(const std::exception &error) {
    const QString cancelled = apkPlayText("트랙 목록 불러오기를 취소했습니다.");
    if (dynamic_cast<const CancellationError *>(&error))
        return cancelled;
    if (const auto *api = dynamic_cast<const PlayAPIError *>(&error); api && api->kind() == PlayAPIError::Kind::cancelled)
        return cancelled;
    if (const auto *web = dynamic_cast<const WebRequest::WebError *>(&error)) {
        if (web->kind() == WebRequest::WebError::Kind::cancelled)
            return cancelled;
        // The request layer's own sentence already opens with "네트워크 오류: " for a transport
        // failure: the network layer's words alone go after the form's prefix.
        const bool plain = web->kind() == WebRequest::WebError::Kind::transport && !web->isNotConnected();
        return apkPlayText("네트워크 오류: %1").arg(plain ? web->detail() : web->message());
    }
    return DovenrikError::describe(error);
}

std::optional<QString> APKFormPlay::playEditBusyMessage(const APKQueueJob &job) {
    if (!job.isAndroid || !job.apk)
        return std::nullopt;
    const QString package = job.apk->play.resolvedPackageName(job.apk->applicationId);
    return apkPlayText("Play 업로드(%1)가 편집 세션을 쓰는 중입니다. 끝난 뒤 트랙 목록을 불러올 수 있습니다.").arg(package);
}

QString APKFormPlay::rolloutPercentText(double fraction) {
    if (std::isnan(fraction) || fraction < 0 || fraction > 1)
        return apkPlayText("사용자 —");
    const double tenths = std::round(fraction * 1000.0) / 10.0;
    const QString number = tenths == std::floor(tenths) ? QString::number(static_cast<qint64>(tenths))
                                                        : QString::asprintf("%.1f", tenths);
    return apkPlayText("사용자 %1%").arg(number);
}

// ---- upload warnings and the edit holder -------------------------------------------------------------

QList<QPair<QString, QStringList>> APKFormPlay::variantsSharingPlayPackage() const {
    const QString configured = playTrimmedBlanks(m_form.state().play.packageName);
    QList<QPair<QString, QStringList>> groups;
    for (const APKFormState::Variant &variant : m_form.state().selectedVariants()) {
        if (variant.buildType == QLatin1String("debug"))
            continue;
        const QString package = configured.isEmpty() ? playTrimmedBlanks(m_form.state().variantApplicationId(variant)) : configured;
        if (package.isEmpty())
            continue;
        const QString name = APKFormNames::gradleVariantName(variant.flavors, variant.buildType);
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto &g) { return g.first == package; });
        if (group == groups.end())
            groups.append({package, {name}});
        else
            group->second << name;
    }
    QList<QPair<QString, QStringList>> shared;
    for (const auto &group : groups)
        if (group.second.size() > 1)
            shared << group;
    return shared;
}

std::optional<APKFormPlay::PlayNotice> APKFormPlay::duplicateVersionCodeNotice() const {
    const QString code = playTrimmed(m_form.state().versionCode);
    if (code.isEmpty())
        return std::nullopt;
    const QList<QPair<QString, QStringList>> groups = variantsSharingPlayPackage();
    if (groups.isEmpty())
        return std::nullopt;
    QStringList parts;
    for (const auto &group : groups)
        parts << group.first + QStringLiteral(" ← ") + group.second.join(QStringLiteral(" · "));
    return PlayNotice{PlayNotice::Level::error,
                      //: %1 is the version code with its particle: "12 로".
                      apkPlayText("같은 패키지에 같은 versionCode %1 올리는 변형이 여럿입니다 (%2). Play 는 먼저 올린 "
                                  "하나만 받고 나머지 업로드는 실패합니다 — 올릴 변형만 선택하세요.")
                          .arg(TextRules::withParticle(code, TextRules::Particle::toward),
                               parts.join(QStringLiteral(", ")))};
}

QList<APKFormPlay::PlayNotice> APKFormPlay::playUploadWarnings() const {
    if (!m_form.state().isPlayUploadActive())
        return {};
    QList<PlayNotice> notices;
    const QList<APKFormState::Variant> variants = m_form.state().selectedVariants();
    if (variants.size() >= 2)
        notices << PlayNotice{PlayNotice::Level::info,
                              apkPlayText("선택한 변형 %1개를 각각 업로드합니다 (대기열 순서대로).").arg(variants.size())};
    const QString package = playTrimmedBlanks(m_form.state().play.packageName);
    const QStringList ids = m_form.distinctApplicationIds(variants);
    if (!package.isEmpty() && ids.size() >= 2) {
        QStringList others;
        for (const QString &id : ids)
            if (id != package)
                others << id;
        notices << PlayNotice{PlayNotice::Level::error,
                              //: %1 is the package with its particle: "com.example.app 으로".
                              apkPlayText("모든 변형을 패키지명 %1 올리므로 applicationId 가 다른 변형(%2)은 업로드에 "
                                          "실패합니다.")
                                  .arg(TextRules::withParticle(package, TextRules::Particle::toward),
                                       others.join(QStringLiteral(", ")))};
    }
    if (const auto duplicate = duplicateVersionCodeNotice())
        notices << *duplicate;
    if (m_form.state().selectedBuildTypes.contains(QStringLiteral("debug")))
        notices << PlayNotice{PlayNotice::Level::error,
                              apkPlayText("debug 빌드는 debuggable 이라 Play Console 이 거부합니다 — debug 변형은 업로드에 실패합니다.")};
    if (m_form.state().play.uploadMapping && !m_form.state().keepDebugArtifacts)
        notices << PlayNotice{PlayNotice::Level::warning,
                              apkPlayText("「mapping.txt·심볼 보관」이 꺼져 있어 mapping.txt 를 올리지 않습니다.")};
    return notices;
}

std::optional<APKQueueJob> APKFormPlay::playEditHolderJob(const QList<APKQueueJob> &jobs) {
    for (const APKQueueJob &job : jobs) {
        if (!job.isAndroid || !job.apk || job.apk->product != APKBuildProduct::aab || !job.apk->play.enabled)
            continue;
        if ((job.status == IPAJobStatus::running && job.isPlayUploadPhase) || job.isUploadRunning)
            return job;
    }
    return std::nullopt;
}
