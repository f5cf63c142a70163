#include "android/APKFormController.h"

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

// ---- the configuration and its reaction ------------------------------------------------------------

void APKFormController::setPlay(const PlayPublishConfig &play) {
    const PlayPublishConfig previous = m_state.play;
    change([&](APKFormState &s) { s.play = play; });
    playConfigDidChange(previous);
    PlayPublishSettings::save(m_state.play, m_defaults);
}

void APKFormController::playConfigDidChange(const PlayPublishConfig &previous) {
    const QString before = playTrimmed(previous.serviceAccountPath);
    const QString now = playTrimmed(m_state.play.serviceAccountPath);
    if (before != now)
        checkServiceAccount();
    else if (!previous.enabled && m_state.play.enabled && !now.isEmpty())
        checkServiceAccount();
    if (m_isLoadingPlayTracks) {
        if (!m_state.play.enabled || !m_playTracksLoadingSource || *m_playTracksLoadingSource != effectivePlayPackageName())
            cancelPlayTrackLoading(false);
    }
}

APKFormController::PlayTrackSource APKFormController::effectivePlayPackageName() const {
    return {playTrimmed(m_state.play.serviceAccountPath), m_state.play.resolvedPackageName(m_state.applicationId),
            m_state.play.serviceAccountEntryID};
}

// ---- the key ---------------------------------------------------------------------------------------

std::optional<KeyVaultEntry> APKFormController::selectedPlayKeyEntry() const {
    const QString id = m_state.play.serviceAccountEntryID;
    if (id.isEmpty() || !m_services.vaultEntry)
        return std::nullopt;
    std::optional<KeyVaultEntry> entry = m_services.vaultEntry(id);
    if (!entry || entry->kind != KeyVaultEntry::Kind::googleServiceAccount)
        return std::nullopt;
    return entry;
}

std::optional<QString> APKFormController::playVaultKeyProblem() const {
    if (!m_state.play.serviceAccountEntryID.isEmpty() && !selectedPlayKeyEntry())
        return apkPlayText("선택한 키가 보관함에 없습니다. 다시 고르세요.");
    return std::nullopt;
}

std::optional<QString> APKFormController::playKeyProblem() const {
    if (!m_state.play.serviceAccountEntryID.isEmpty())
        return playVaultKeyProblem();
    const QString path = playTrimmed(m_state.play.serviceAccountPath);
    if (!path.isEmpty()) {
        if (m_playServiceAccountCheck && m_playServiceAccountCheck->serviceAccountPath == path)
            return m_playServiceAccountCheck->problem;
        return std::nullopt;
    }
    return m_state.play.serviceAccountFileProblem();
}

void APKFormController::refreshPlayKeyCheck() {
    if (!m_state.play.enabled || playTrimmed(m_state.play.serviceAccountPath).isEmpty())
        return;
    checkServiceAccount();
}

void APKFormController::checkServiceAccount() {
    runServiceAccountCheck(m_state.play, ResultGuard(this, m_playServiceAccountGeneration),
                           playTrimmed(m_state.play.serviceAccountPath));
}

QCoro::Task<void> APKFormController::runServiceAccountCheck(PlayPublishConfig config, ResultGuard guard, QString path) {
    auto check = m_services.serviceAccountFileProblem;
    auto checking = runOffThread([check, config] { return check ? check(config) : config.serviceAccountFileProblem(); });
    const auto outcome = co_await checking;
    if (!guard.stillCurrent())
        co_return;
    const PlayServiceAccountCheck result{path, outcome ? *outcome : std::optional<QString>(outcome.errorText())};
    if (m_playServiceAccountCheck != result) {
        m_playServiceAccountCheck = result;
        emit playChanged();
        emit formChanged();
    }
}

bool APKFormController::playPackageNameMissing() const { return m_state.playPackageNameMissing(); }

std::optional<QString> APKFormController::playSettingsProblem() const { return m_state.playSettingsProblem(); }

std::optional<APKFormController::PlayField> APKFormController::playSettingsIssue() const {
    if (!isPlayUploadActive() || !playSettingsProblem())
        return std::nullopt;
    const PlayPublishConfig &play = m_state.play;
    if (m_state.playServiceAccountProblem())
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
    if (m_state.presumedPlayConfig().validate([](const QString &) { return true; }))
        return PlayField::rollout;
    if (playPackageNameMissing())
        return PlayField::packageName;
    return PlayField::rollout;
}

// ---- choosing the key ------------------------------------------------------------------------------

QList<KeyVaultEntry> APKFormController::googleServiceAccountEntries() const {
    QList<KeyVaultEntry> keys;
    if (m_services.vaultEntries)
        for (const KeyVaultEntry &entry : m_services.vaultEntries())
            if (entry.kind == KeyVaultEntry::Kind::googleServiceAccount)
                keys << entry;
    return keys;
}

void APKFormController::useChosenServiceAccountFile(const QString &path) {
    if (path.isEmpty())
        return;
    const KeyVault::Outcome outcome = m_services.importServiceAccount ? m_services.importServiceAccount(path)
                                                                      : KeyVault::Outcome::failed(KeyVault::Reason::unreadableFile);
    if (outcome.kind != KeyVault::Outcome::Kind::failed) {
        useServiceAccountEntry(outcome.entry.id);
        return;
    }
    useServiceAccountFile(path);
    m_playServiceAccountNote = KeyVault::message(outcome.reason);
    emit playChanged();
    emit formChanged();
}

void APKFormController::useServiceAccountEntry(const QString &entryID) {
    PlayPublishConfig play = m_state.play;
    play.serviceAccountEntryID = entryID;
    play.serviceAccountPath.clear();
    play.serviceAccountBookmark.reset();
    setPlay(play);
}

void APKFormController::useServiceAccountFile(const QString &path) {
    const QString remembered = playTrimmed(m_state.play.serviceAccountPath);
    PlayPublishConfig play = m_state.play;
    play.serviceAccountPath = path;
    play.serviceAccountBookmark = FileBookmark::make(path);
    const PlayPublishConfig previous = m_state.play;
    change([&](APKFormState &s) { s.play = play; });
    playConfigDidChange(previous);
    // The same file again: the change reaction saw no new path, so the key is checked here.
    if (playTrimmed(path) == remembered && !remembered.isEmpty())
        checkServiceAccount();
    PlayPublishSettings::save(m_state.play, m_defaults);
}

void APKFormController::clearServiceAccount() {
    PlayPublishConfig play = m_state.play;
    play.serviceAccountPath.clear();
    play.serviceAccountBookmark.reset();
    play.serviceAccountEntryID.clear();
    setPlay(play);
}

// ---- the track list --------------------------------------------------------------------------------

QStringList APKFormController::playTrackOptions() const {
    if (m_playTracksSource && *m_playTracksSource == effectivePlayPackageName())
        return m_playTrackNames;
    return {};
}

bool APKFormController::isLoadingPlayTracksForCurrentSource() const {
    return m_isLoadingPlayTracks && m_playTracksLoadingSource && *m_playTracksLoadingSource == effectivePlayPackageName();
}

std::optional<QString> APKFormController::playTrackPickerHint() const {
    if (isLoadingPlayTracksForCurrentSource())
        return apkPlayText("트랙 목록을 불러오는 중입니다");
    if (const auto problem = playKeyProblem())
        return problem;
    if (effectivePlayPackageName().packageName.isEmpty())
        return apkPlayText("패키지명을 입력하거나 모듈을 선택하세요.");
    return std::nullopt;
}

void APKFormController::loadPlayTracks() {
    if (const auto hint = playTrackPickerHint()) {
        if (isLoadingPlayTracksForCurrentSource())
            return;
        m_playTracksFailed = true;
        m_playTracksMessage = *hint;
        m_playTracksMessageSource = effectivePlayPackageName();
        emit playTracksChanged();
        emit formChanged();
        return;
    }
    cancelPlayTrackLoading(false);
    const ResultGuard guard(this, m_playTracksGeneration);
    const PlayTrackSource source = effectivePlayPackageName();
    m_isLoadingPlayTracks = true;
    m_playTracksLoadingSource = source;
    m_playTracksFailed = false;
    m_playTracksMessage.clear();
    m_playTracksMessageSource = source;
    m_playTracksCancel = CancellationToken::create();
    emit playTracksChanged();
    emit formChanged();
    runTrackLoad(guard, source, m_state.play, m_playTracksCancel);
}

QCoro::Task<void> APKFormController::runTrackLoad(ResultGuard guard, PlayTrackSource source, PlayPublishConfig config,
                                                  std::shared_ptr<CancellationToken> cancellation) {
    std::optional<QStringList> names;
    QString error;
    try {
        auto lister = m_services.trackLister;
        if (!lister)
            throw DovenrikError(apkPlayText("트랙 목록을 불러올 수 없습니다."));
        auto task = lister(source.packageName, config, cancellation);
        names = co_await task;
    } catch (const std::exception &failure) {
        error = playTrackLoadErrorText(failure);
    }
    if (!guard.stillCurrent())
        co_return;
    m_playTracksCancel.reset();
    m_isLoadingPlayTracks = false;
    m_playTracksLoadingSource.reset();
    if (!names) {
        m_playTracksFailed = true;
        m_playTracksMessage = error;
    } else {
        m_playTrackNames = *names;
        m_playTracksSource = source;
        m_playTracksFailed = false;
        m_playTracksMessage = names->isEmpty() ? apkPlayText("트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱).") : QString();
    }
    emit playTracksChanged();
    emit formChanged();
}

void APKFormController::cancelPlayTrackLoading(bool showMessage) {
    if (!m_isLoadingPlayTracks && !m_playTracksCancel)
        return;
    const std::optional<PlayTrackSource> remembered = m_playTracksLoadingSource;
    m_playTracksGeneration.invalidate();
    if (m_playTracksCancel)
        m_playTracksCancel->cancel();
    m_playTracksCancel.reset();
    m_isLoadingPlayTracks = false;
    m_playTracksLoadingSource.reset();
    if (showMessage) {
        m_playTracksFailed = false;
        m_playTracksMessage = playTrackLoadErrorText(CancellationError());
        m_playTracksMessageSource = remembered ? *remembered : effectivePlayPackageName();
    }
    emit playTracksChanged();
    emit formChanged();
}

std::optional<QPair<QString, bool>> APKFormController::playTrackSourceSummary() const {
    if (!m_playTracksMessage.isEmpty() && m_playTracksMessageSource && *m_playTracksMessageSource == effectivePlayPackageName())
        return QPair<QString, bool>(m_playTracksMessage, m_playTracksFailed);
    return std::nullopt;
}

void APKFormController::setRolloutFraction(double fraction) {
    if (!std::isfinite(fraction))
        return;
    PlayPublishConfig play = m_state.play;
    if (play.releaseStatus.kind == PlayPublishConfig::ReleaseStatus::Kind::inProgress &&
        play.releaseStatus.userFraction != fraction) {
        play.releaseStatus = PlayPublishConfig::ReleaseStatus::inProgress(fraction);
        play.syncValue();
    }
    setPlay(play);
}

// ---- texts -----------------------------------------------------------------------------------------

QString APKFormController::playTrackLoadErrorText(const std::exception &error) {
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

std::optional<QString> APKFormController::playEditBusyMessage(const QueueJob &job) {
    if (!job.isAndroid || !job.apk)
        return std::nullopt;
    const QString package = job.apk->play.resolvedPackageName(job.apk->applicationId);
    return apkPlayText("Play 업로드(%1)가 편집 세션을 쓰는 중입니다. 끝난 뒤 트랙 목록을 불러올 수 있습니다.").arg(package);
}

QString APKFormController::rolloutPercentText(double fraction) {
    if (std::isnan(fraction) || fraction < 0 || fraction > 1)
        return apkPlayText("사용자 —");
    const double tenths = std::round(fraction * 1000.0) / 10.0;
    const QString number = tenths == std::floor(tenths) ? QString::number(static_cast<qint64>(tenths))
                                                        : QString::asprintf("%.1f", tenths);
    return apkPlayText("사용자 %1%").arg(number);
}

// ---- upload warnings and the edit holder -------------------------------------------------------------

QList<QPair<QString, QStringList>> APKFormController::variantsSharingPlayPackage() const {
    const QString configured = playTrimmedBlanks(m_state.play.packageName);
    QList<QPair<QString, QStringList>> groups;
    for (const Variant &variant : selectedVariants()) {
        if (variant.buildType == QLatin1String("debug"))
            continue;
        const QString package = configured.isEmpty() ? playTrimmedBlanks(m_state.variantApplicationId(variant)) : configured;
        if (package.isEmpty())
            continue;
        const QString name = gradleVariantName(variant.flavors, variant.buildType);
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

std::optional<APKFormController::PlayNotice> APKFormController::duplicateVersionCodeNotice() const {
    const QString code = playTrimmed(m_state.versionCode);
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

QList<APKFormController::PlayNotice> APKFormController::playUploadWarnings() const {
    if (!isPlayUploadActive())
        return {};
    QList<PlayNotice> notices;
    const QList<Variant> variants = selectedVariants();
    if (variants.size() >= 2)
        notices << PlayNotice{PlayNotice::Level::info,
                              apkPlayText("선택한 변형 %1개를 각각 업로드합니다 (대기열 순서대로).").arg(variants.size())};
    const QString package = playTrimmedBlanks(m_state.play.packageName);
    const QStringList ids = distinctApplicationIds(variants);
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
    if (m_state.selectedBuildTypes.contains(QStringLiteral("debug")))
        notices << PlayNotice{PlayNotice::Level::error,
                              apkPlayText("debug 빌드는 debuggable 이라 Play Console 이 거부합니다 — debug 변형은 업로드에 실패합니다.")};
    if (m_state.play.uploadMapping && !m_state.keepDebugArtifacts)
        notices << PlayNotice{PlayNotice::Level::warning,
                              apkPlayText("「mapping.txt·심볼 보관」이 꺼져 있어 mapping.txt 를 올리지 않습니다.")};
    return notices;
}

std::optional<APKFormController::QueueJob> APKFormController::playEditHolderJob(const QList<QueueJob> &jobs) {
    for (const QueueJob &job : jobs) {
        if (!job.isAndroid || !job.apk || job.apk->product != APKBuildProduct::aab || !job.apk->play.enabled)
            continue;
        if ((job.status == IPAJobStatus::running && job.isPlayUploadPhase) || job.isUploadRunning)
            return job;
    }
    return std::nullopt;
}
