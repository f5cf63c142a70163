#include "jobs/StoreUpload.h"

#include "appstoreconnect/AppStoreUploadRuns.h"
#include "appstoreconnect/AppleConnectStore.h"
#include "jobs/JobPostProcessing.h"
#include "base/TextRules.h"
#include "play/PlayPublishSettings.h"
#include "play/PlayPublisher.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

namespace {

using StoreOutcome = JobPostProcessingUploadOutcome;
using Kind = StoreOutcome::Kind;

StoreOutcome outcomeOf(Kind kind) {
    StoreOutcome outcome;
    outcome.kind = kind;
    return outcome;
}

StoreOutcome appStoreOutcome(AppStoreUploader::Result result) {
    StoreOutcome outcome = outcomeOf(Kind::appStore);
    outcome.appStoreResult = std::move(result);
    return outcome;
}

StoreOutcome playFailedOutcome(StoredText detail) {
    StoreOutcome outcome = outcomeOf(Kind::playFailed);
    outcome.detail = std::move(detail);
    return outcome;
}

QMap<QString, QString> applicationEnvironment() {
    QMap<QString, QString> environment;
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    for (const QString &name : system.keys())
        environment.insert(name, system.value(name));
    return environment;
}

// The program has no altool runner of its own yet: the upload fails with this instead of
// pretending to succeed.
class AltoolUnavailable : public DovenrikError {
public:
    AltoolUnavailable()
        : DovenrikError(StoredText::translated(
              "StoreUpload",
              QT_TRANSLATE_NOOP("StoreUpload",
                                "이 버전의 Dovenrik 에는 altool 업로드가 없어 App Store 에 올릴 수 없습니다"))) {}
};

// How an App Store upload that threw ends: a cancellation with the exporter's cancel line, an
// error after a cancel silently, any other error as a failed result naming it.
StoreOutcome appStoreFailure(const std::exception_ptr &error, const CancellationToken &cancellation,
                             const AppStoreUploader::LogLine &log) {
    StoredText description;
    try {
        std::rethrow_exception(error);
    } catch (const CancellationError &) {
        log(StoredText::translated("StoreUpload",
                                   QT_TRANSLATE_NOOP("StoreUpload", "⏹ App Store 업로드를 취소했습니다.")));
        return outcomeOf(Kind::cancelled);
    } catch (const std::exception &e) {
        description = DovenrikError::storedDescription(e);
    } catch (...) {
        description = StoredText::translated("StoreUpload", QT_TRANSLATE_NOOP("StoreUpload", "알 수 없는 오류"));
    }
    if (cancellation.isCancelled())
        return outcomeOf(Kind::cancelled);
    log(StoredText::translated("StoreUpload", QT_TRANSLATE_NOOP("StoreUpload", "❌ App Store 업로드 실패: %1"))
            .arg(description));
    AppStoreUploader::Result failed;
    failed.method = AppStoreUploader::Method::altool;
    failed.success = false;
    failed.errors = {description};
    return appStoreOutcome(failed);
}

} // namespace

StoreUpload::StoreUpload(Defaults &defaults, std::shared_ptr<AppStoreAltoolUploader> appStore,
                         std::shared_ptr<PlayPublishStep> play)
    : m_defaults(defaults), m_appStore(std::move(appStore)), m_play(std::move(play)) {}

StoredText StoreUpload::appStoreHeader(bool legacyEngine, bool validateFirst) {
    return AppStoreUploader::altoolHeader(legacyEngine, validateFirst);
}

std::optional<AppStoreUploader::Credentials> StoreUpload::credentialsFor(const AppStoreUploadOptions &options,
                                                                         const QString &effectiveTeam) {
    const QString team = TextRules::trimmed(effectiveTeam);
    if (options.credentials && !options.credentials->keyID.isEmpty()) {
        const auto stored = JobPostProcessing::keySet(options.credentials->keyID, AppleConnectStore::loadKeySets(m_defaults));
        if (stored)
            if (auto credentials = JobPostProcessing::uploaderCredentials(*stored))
                return credentials;
    }
    if (!team.isEmpty())
        if (const auto teamSet = AppleConnectStore::keySetForTeam(team, m_defaults))
            if (auto credentials = JobPostProcessing::uploaderCredentials(*teamSet))
                return credentials;
    if (options.credentials)
        return options.credentials;
    // The selected key belongs to whichever team the user picked last; only use it when it
    // cannot be another team's key.
    const AppleConnectCredentials selected = AppleConnectStore::selectedCredentials(m_defaults);
    const QString selectedTeam = TextRules::trimmed(selected.teamID);
    if (team.isEmpty() || selectedTeam.isEmpty() || selectedTeam == team)
        return JobPostProcessing::uploaderCredentials(selected);
    return std::nullopt;
}

QCoro::Task<JobPostProcessingUploadOutcome>
StoreUpload::uploadToStore(QString artifactPath, ArchiveJobSpec spec, QStringList extraArtifactPaths,
                           QString resolvedTeamID, std::shared_ptr<IPALogBatcher> log,
                           ProcessRunner::ProcessHolder holder, std::shared_ptr<CancellationToken> cancellation) {
    if (!cancellation)
        cancellation = CancellationToken::create();
    if (const IPAJobSpec *ipa = spec.ipa()) {
        auto uploading = uploadIPA(artifactPath, *ipa, resolvedTeamID, log, holder, cancellation);
        co_return co_await std::move(uploading);
    }
    auto publishing = uploadAAB(artifactPath, *spec.apk(), extraArtifactPaths, log, cancellation);
    co_return co_await std::move(publishing);
}

QCoro::Task<JobPostProcessingUploadOutcome>
StoreUpload::uploadIPA(QString artifactPath, IPAJobSpec spec, QString resolvedTeamID,
                       std::shared_ptr<IPALogBatcher> log, ProcessRunner::ProcessHolder holder,
                       std::shared_ptr<CancellationToken> cancellation) {
    const AppStoreUploader::LogLine sink = IPALogBatcher::lineSink(log);
    const AppStoreUploadOptions options = spec.appStoreUpload;
    const QString effectiveTeam =
        TextRules::trimmed(resolvedTeamID).isEmpty() ? spec.teamID : TextRules::trimmed(resolvedTeamID);
    const auto credentials = credentialsFor(options, effectiveTeam);
    if (!credentials)
        co_return outcomeOf(Kind::noAPIKey);

    const QMap<QString, QString> environment = applicationEnvironment();
    auto upload = [&](bool legacy) -> QCoro::Task<AppStoreUploader::Result> {
        if (!m_appStore)
            throw AltoolUnavailable();
        return m_appStore->uploadToAppStore(artifactPath, *credentials, sink, holder, environment, legacy,
                                            options.validateFirst, cancellation);
    };

    sink(appStoreHeader(options.useLegacyAltool, options.validateFirst));
    sink(QStringLiteral("· IPA: ") + artifactPath);
    AppStoreUploader::Result result;
    std::exception_ptr error;
    try {
        auto first = upload(options.useLegacyAltool);
        result = co_await std::move(first);
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        co_return appStoreFailure(error, *cancellation, sink);
    for (const StoredText &line : result.logLines())
        sink(line);
    if (!JobPostProcessing::shouldRetryWithLegacyAltool(result, options.useLegacyAltool))
        co_return appStoreOutcome(result);

    // A cancel during the first upload must not start a second one.
    if (cancellation->isCancelled())
        co_return outcomeOf(Kind::cancelled);
    sink(JobPostProcessing::legacyRetryNotice());
    sink(appStoreHeader(true, options.validateFirst));
    sink(QStringLiteral("· IPA: ") + artifactPath);
    AppStoreUploader::Result second;
    try {
        auto retry = upload(true);
        second = co_await std::move(retry);
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        co_return appStoreFailure(error, *cancellation, sink);
    for (const StoredText &line : second.logLines())
        sink(line);
    co_return appStoreOutcome(second);
}

QCoro::Task<JobPostProcessingUploadOutcome>
StoreUpload::uploadAAB(QString artifactPath, APKJobSpec spec, QStringList extraArtifactPaths,
                       std::shared_ptr<IPALogBatcher> log, std::shared_ptr<CancellationToken> cancellation) {
    const AppStoreUploader::LogLine sink = IPALogBatcher::lineSink(log);
    // Wrapped at 90 as the publisher's own lines are.
    auto logWrapped = [&](const StoredText &text) { PlayPublisher::log(text, sink); };
    const PlayPublishConfig &play = spec.play;
    const auto mapping = JobPostProcessing::firstPath(QStringLiteral(".mapping.txt"), extraArtifactPaths);
    const auto symbols = JobPostProcessing::firstPath(QStringLiteral(".native-debug-symbols.zip"), extraArtifactPaths);

    // A key from the vault needs no key file; the other settings are judged all the same.
    const bool keyInVault = PlayPublishSettings::serviceAccountEntry(play, m_defaults).has_value();
    const auto problem = keyInVault ? play.validate([](const QString &) { return true; }) : play.validate();
    if (problem) {
        logWrapped(StoredText::translated("StoreUpload",
                                          QT_TRANSLATE_NOOP("StoreUpload", "⚠️ Play 업로드 건너뜀: %1"))
                       .arg(*problem));
        co_return playFailedOutcome(PlayPublisher::failureSummary(PlayPublisher::InputError::message(*problem), play.track));
    }
    const QString packageName = play.resolvedPackageName(spec.applicationId);
    logWrapped(APKArchiveExporter::playUploadHeader(play.track, packageName));
    auto reporter = std::make_shared<APKArchiveExporter::PlayProgressReporter>(sink);

    APKArchiveExporter::PlayPublishArguments arguments;
    arguments.artifact = artifactPath;
    arguments.mappingFile = mapping;
    arguments.nativeSymbolsFile = symbols;
    arguments.packageName = packageName;
    arguments.config = play;
    arguments.releaseNotes = spec.effectiveReleaseNotes();
    arguments.log = sink;
    arguments.progress = [reporter](qint64 sent, qint64 total) { reporter->report(sent, total); };

    std::exception_ptr error;
    try {
        auto publishing = m_play->publishToPlay(arguments, cancellation);
        PlayPublisher::UploadResult result = co_await std::move(publishing);
        StoreOutcome outcome = outcomeOf(Kind::play);
        outcome.playResult = std::move(result);
        co_return outcome;
    } catch (...) {
        error = std::current_exception();
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        if (APKArchiveExporter::isCancellationError(e))
            co_return outcomeOf(Kind::cancelled);
        co_return playFailedOutcome(PlayPublisher::failureSummary(e, play.track));
    } catch (...) {
        co_return playFailedOutcome(
            StoredText::translated("StoreUpload", QT_TRANSLATE_NOOP("StoreUpload", "알 수 없는 오류")));
    }
}
