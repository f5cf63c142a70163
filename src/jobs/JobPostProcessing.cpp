#include "jobs/JobPostProcessing.h"

#include "base/TextRules.h"
#include "history/BuildRecord.h"
#include "inspection/ArtifactInspector.h"
#include "inspection/InspectionSettings.h"

#include <QCoreApplication>
#include <QFileInfo>


namespace JobPostProcessing {
namespace {

QString tr(const char *text) { return QCoreApplication::translate("JobPostProcessing", text); }
// Kept as what it says: upload summaries are stored in the history and worded when shown.
StoredText postProcessingText(const char *text) { return StoredText::translated("JobPostProcessing", text); }

using TextRules::TrimSet;

std::optional<QString> nonEmptyTrimmed(const QString &s) {
    const QString t = TextRules::trimmed(s, TrimSet::whitespaceAndNewlines);
    return t.isEmpty() ? std::nullopt : std::optional(t);
}

} // namespace

// Each fixed text is localized on first use and kept for the life of the process.
#define FIXED_TEXT(name, text)                                                                                         \
    QString name() {                                                                                                   \
        static const QString value = tr(text);                                                                         \
        return value;                                                                                                  \
    }

FIXED_TEXT(appStoreNotInstallableText,
           QT_TRANSLATE_NOOP("JobPostProcessing", "App Store 배포용으로 서명한 IPA 는 기기에 직접 설치할 수 없습니다 "
                                                  "(Development · Ad Hoc · Enterprise 빌드를 쓰세요)"))
namespace {
const char *const injectedVersionNoteSource =
    QT_TRANSLATE_NOOP("JobPostProcessing", "※ 프로젝트 build.gradle 이 버전을 직접 정해 주입한 "
                                           "값(-Pandroid.injected.version.*)이 반영되지 않았습니다 · 파일 "
                                           "이름 · 사이드카는 폼 값 기준입니다");
const char *const waitingSource =
    QT_TRANSLATE_NOOP("JobPostProcessing", "같은 산출물의 검사 · 설치 · 업로드가 끝나면 시작합니다");
} // namespace
FIXED_TEXT(waitingText, waitingSource)
#undef FIXED_TEXT

StoredText waitingLine() { return StoredText::joined({QStringLiteral("※ "), postProcessingText(waitingSource)}); }
StoredText missingKeyLogLine() {
    return postProcessingText("❌ App Store API 키가 없습니다 · 프로파일 탭 › 프로파일 다운로드에서 팀 키를 추가하세요");
}
StoredText installFailureLine(const StoredText &message) {
    return StoredText::joined({postProcessingText("❌ 설치 실패: "), message.bounded()});
}
StoredText installToolStoppedText() {
    return postProcessingText("설치 도구가 예기치 않게 중단됐습니다");
}
StoredText sdkMissingText() {
    return postProcessingText(
        "Android SDK 를 찾지 못했습니다. 앱 빌드 › 도구 › Android SDK 에서 SDK 경로를 확인하세요.");
}
StoredText installCancelledLine() {
    return postProcessingText("⏹ 설치를 취소했습니다.");
}
StoredText legacyRetryNotice() {
    return postProcessingText("※ altool 새 엔진의 앱 조회 오류라 옛 엔진(--use-old-altool)으로 한 번 더 올립니다");
}
StoredText appStoreUploadProgressLine() { return postProcessingText("업로드: App Store 업로드 중…"); }
StoredText playUploadProgressLine() { return postProcessingText("업로드: Google Play 업로드 중…"); }

StoredText appStoreSkippedNoKeyText() { return postProcessingText("App Store 업로드 건너뜀 · API 키 없음"); }
StoredText appStoreFailedNoKeyText() { return postProcessingText("App Store 업로드 실패 · API 키 없음"); }

QString logCutNotice() {
    static const QString value =
        tr("… (로그가 길어 앞부분이 생략됐습니다 · 마지막 %1자만 남아 있습니다)").arg(300000);
    return value;
}

SuccessFields iosSuccessFields(const IPAJobSpec &spec, const IPAArchiveExporter::ExportResult &result) {
    SuccessFields f;
    const bool requested = spec.exportMethod == IPAExportMethod::appStore && spec.appStoreUpload.enabled;
    if (result.upload)
        f.upload = {result.upload->success ? UploadOutcome::Kind::uploaded : UploadOutcome::Kind::failed,
                    result.upload->storedSummaryTitle()};
    else if (requested)
        f.upload = {UploadOutcome::Kind::skipped, appStoreSkippedNoKeyText()};
    f.artifactPath = result.ipaPath;
    f.extraArtifactPaths = uniquePaths(result.extraArtifactPaths, result.archivePath);
    if (result.ota) {
        f.installLink = result.ota->installLink;
        f.otaManifestURL = result.ota->manifestURL;
        f.otaInstallPageURL = result.ota->installPageURL.value_or(QString());
        f.otaQRPath = result.ota->qrPath.value_or(QString());
    }
    f.resolvedTeamID = result.resolvedTeamID;
    if (f.upload.kind == UploadOutcome::Kind::failed)
        f.warningLine = postProcessingText("⚠️ App Store 업로드 실패");
    f.archivePath = result.archivePath.value_or(QString());
    return f;
}

SuccessFields androidSuccessFields(const APKJobSpec &spec, const APKArchiveExporter::ExportResult &result) {
    SuccessFields f;
    if (spec.product == APKBuildProduct::aab && spec.play.enabled) {
        if (result.playResult)
            f.upload = {UploadOutcome::Kind::uploaded, PlayPublisher::summaryLine(*result.playResult)};
        else if (result.playSkippedReason)
            f.upload = {UploadOutcome::Kind::skipped, playSkippedText(*result.playSkippedReason)};
        else
            f.upload = {UploadOutcome::Kind::failed, playFailureText(spec.play.track, {})};
    }
    f.artifactPath = result.artifactPath;
    f.extraArtifactPaths = uniquePaths(result.extraArtifactPaths, std::nullopt);
    if (f.upload.kind == UploadOutcome::Kind::failed)
        f.warningLine = postProcessingText("⚠️ Play 업로드 실패");
    return f;
}

void applySuccess(IPAJob &job, const SuccessFields &f) {
    job.status = f.status;
    job.phase = IPABuildPhase::done;
    job.message = tr("완료");
    job.artifactPath = f.artifactPath;
    job.extraArtifactPaths = f.extraArtifactPaths;
    job.installLink = f.installLink;
    job.otaManifestURL = f.otaManifestURL;
    job.otaInstallPageURL = f.otaInstallPageURL;
    job.otaQRPath = f.otaQRPath;
    switch (f.upload.kind) {
    case UploadOutcome::Kind::none:
        job.uploadSummary = {};
        job.uploadSucceeded.reset();
        break;
    case UploadOutcome::Kind::skipped:
        job.uploadSummary = f.upload.summary;
        job.uploadSucceeded.reset();
        break;
    case UploadOutcome::Kind::uploaded:
        job.uploadSummary = f.upload.summary;
        job.uploadSucceeded = true;
        break;
    case UploadOutcome::Kind::failed:
        job.uploadSummary = f.upload.summary;
        job.uploadSucceeded = false;
        break;
    }
    job.resolvedTeamID = f.resolvedTeamID;
    if (!f.archivePath.isEmpty())
        job.archivePath = f.archivePath;
}

namespace {

// A reason as a record keeps it: outside text trimmed and cut, the program's own worded when
// shown; none when it says nothing.
std::optional<StoredText> keptReason(const StoredText &reason) {
    if (TextRules::trimmed(reason.text(), TrimSet::whitespaceAndNewlines).isEmpty()) return std::nullopt;
    return reason.isVerbatim() ? StoredText::outside(TextRules::trimmed(reason.text(), TrimSet::whitespaceAndNewlines))
                               : reason.bounded();
}

} // namespace

StoredText playFailureText(const QString &track, const StoredText &detail) {
    const QString t = TextRules::trimmed(track, TrimSet::whitespaceAndNewlines);
    // The reason is a sentence: each language joins it to the label in one text of its own.
    if (const auto d = keptReason(detail))
        return t.isEmpty() ? postProcessingText("Play · 업로드 실패 · %1").arg(*d)
                           : postProcessingText("Play %1 · 업로드 실패 · %2").arg(t, *d);
    return t.isEmpty() ? postProcessingText("Play · 업로드 실패") : postProcessingText("Play %1 · 업로드 실패").arg(t);
}

StoredText playSkippedText(const StoredText &reason) {
    const auto r = keptReason(reason);
    return r ? postProcessingText("Play 업로드 건너뜀 · %1").arg(*r) : postProcessingText("Play 업로드 건너뜀");
}

UploadSummary uploadSummary(const RetryUploadOutcome &outcome, const QString &track, const StoredText &currentSummary,
                            std::optional<bool> currentSucceeded) {
    using K = RetryUploadOutcome::Kind;
    switch (outcome.kind) {
    case K::appStore: {
        const AppStoreUploader::Result r = outcome.appStoreResult.value_or(AppStoreUploader::Result{});
        if (r.success)
            return {r.storedSummaryTitle(), true, std::nullopt};
        return {r.storedSummaryTitle(), false, postProcessingText("⚠️ App Store 업로드 실패")};
    }
    case K::play:
        return {outcome.playResult ? StoredText(PlayPublisher::summaryLine(*outcome.playResult)) : StoredText(), true,
                std::nullopt};
    case K::playFailed:
        return {playFailureText(track, outcome.detail), false, postProcessingText("⚠️ Play 업로드 실패")};
    case K::noAPIKey:
        return {appStoreFailedNoKeyText(), false, postProcessingText("⚠️ App Store 업로드 실패")};
    case K::cancelled:
    case K::artifactChanged:
        break;
    }
    return {currentSummary, currentSucceeded, std::nullopt};
}

StoredText inspectionFailureSummary(const StoredText &error) {
    if (TextRules::trimmed(error.text(), TrimSet::whitespaceAndNewlines).isEmpty()) return {};
    // Outside text is shown trimmed; a kept text is worded when shown.
    const StoredText e =
        error.isVerbatim() ? StoredText(TextRules::trimmed(error.text(), TrimSet::whitespaceAndNewlines)) : error;
    return StoredText::translated("JobPostProcessing", QT_TRANSLATE_NOOP("JobPostProcessing", "검사 실패 · %1")).arg(e);
}

InspectionExpectation inspectionExpectation(const ArchiveJobSpec &spec, const QString &resolvedTeamID,
                                            int playMinTargetSdk) {
    InspectionExpectation e;
    if (const IPAJobSpec *s = spec.ipa()) {
        e.bundleID = nonEmptyTrimmed(s->bundleID);
        e.version = nonEmptyTrimmed(s->marketingVersion);
        e.build = nonEmptyTrimmed(s->buildVersion);
        e.methodOrBuildType = nonEmptyTrimmed(IPAExportMethods::rawValue(s->exportMethod));
        e.teamID = nonEmptyTrimmed(resolvedTeamID);
        if (!e.teamID)
            e.teamID = nonEmptyTrimmed(s->teamID);
        e.minTargetSdk = int(InspectionSettings::playMinTargetSdk.fallback);
    } else {
        const APKJobSpec *a = spec.apk();
        e.bundleID = nonEmptyTrimmed(a->applicationId);
        e.version = nonEmptyTrimmed(a->versionName);
        e.build = nonEmptyTrimmed(a->versionCode);
        e.methodOrBuildType = nonEmptyTrimmed(a->buildType);
        e.minTargetSdk = int(InspectionSettings::playMinTargetSdk.accepted(playMinTargetSdk));
    }
    return e;
}

QList<StoredText> inspectionLogLines(const ArtifactInspection &inspection, const std::optional<QString> &sidecarPath,
                                     const std::optional<QString> &writeError) {
    QList<StoredText> lines = inspection.logLines();
    if (auto note = injectedVersionNote(inspection))
        lines << *note;
    if (sidecarPath && !sidecarPath->isEmpty())
        lines << postProcessingText("복사: %1").arg(StoredText::outside(*sidecarPath));
    if (writeError && !writeError->isEmpty())
        lines << postProcessingText("⚠️ 검사 결과 저장 실패: %1").arg(StoredText::outside(*writeError));
    return lines;
}

std::optional<StoredText> injectedVersionNote(const ArtifactInspection &inspection) {
    if (inspection.platform != AppPlatform::android)
        return std::nullopt;
    // A sidecar an earlier version wrote holds its warnings as the words of their day.
    for (const StoredText &warning : inspection.warnings)
        if (ArtifactInspector::isVersionMismatch(warning) || warning.text().startsWith(tr("versionCode 불일치")) ||
            warning.text().startsWith(tr("versionName 불일치")))
            return postProcessingText(injectedVersionNoteSource);
    return std::nullopt;
}

IPABuildPhase phase(const IPAJob &job) {
    if (job.isInstalling)
        return IPABuildPhase::deviceInstall;
    if (job.isUploading)
        return job.uploadTarget() == JobUploadTarget::play ? IPABuildPhase::playUpload : IPABuildPhase::appStoreUpload;
    if (job.isInspecting)
        return IPABuildPhase::inspecting;
    switch (job.status) {
    case IPAJobStatus::queued: return IPABuildPhase::queued;
    case IPAJobStatus::running: return job.phase;
    case IPAJobStatus::succeeded: return IPABuildPhase::done;
    case IPAJobStatus::failed: return IPABuildPhase::failed;
    case IPAJobStatus::cancelled: return IPABuildPhase::cancelled;
    }
    return job.phase;
}

StoredText notDoneLine(SkippedStep step) {
    const StoredText why = IPAJob::storedArtifactReplacedText();
    switch (step) {
    case SkippedStep::inspection:
        return postProcessingText("❌ 검사하지 않았습니다: %1").arg(why);
    case SkippedStep::upload:
        return postProcessingText("❌ 업로드하지 않았습니다: %1").arg(why);
    case SkippedStep::install: break;
    }
    return postProcessingText("❌ 설치하지 않았습니다: %1").arg(why);
}

std::optional<QString> uploadNote(const IPAJob &job) {
    const auto target = job.uploadTarget();
    if (!target || job.uploadSucceeded == true)
        return std::nullopt;
    const QString store = *target == JobUploadTarget::play ? QStringLiteral("Google Play") : QStringLiteral("App Store");
    if (job.uploadSucceeded == false)
        return tr("⚠️ %1 업로드 실패").arg(store);
    if (TextRules::trimmed(job.uploadSummary.text(), TrimSet::whitespaceAndNewlines).isEmpty())
        return std::nullopt;
    return tr("⚠️ %1 업로드 건너뜀").arg(store);
}

QString notificationBody(const IPAJob &job) {
    switch (job.status) {
    case IPAJobStatus::succeeded: {
        QString name = QFileInfo(job.artifactPath).fileName();
        if (name.isEmpty())
            name = job.isIOS() ? QStringLiteral("IPA") : APKBuildProducts::rawValue(job.spec.apk()->product).toUpper();
        QString body = QStringLiteral("✅ ") + name;
        if (auto note = uploadNote(job))
            body += QStringLiteral(" · ") + *note;
        return body;
    }
    case IPAJobStatus::failed:
        return QStringLiteral("❌ ") + (job.errorMessage.isEmpty() ? tr("빌드 실패") : job.errorMessage.text());
    default:
        return tr("⏹ 취소됨");
    }
}

QVariantMap notificationUserInfo(const IPAJob &job) {
    QVariantMap info;
    // Only keys with a value: the response handler and the thread rule read an empty text as absent
    // anyway, and the server need not carry empty entries.
    auto insertText = [&info](const QString &key, const QString &value) {
        if (!value.isEmpty())
            info.insert(key, value);
    };
    insertText(QStringLiteral("artifactPath"), job.artifactPath);
    insertText(QStringLiteral("metadataPath"), job.metadataPath);
    insertText(QStringLiteral("projectIdentity"),
               job.isIOS() ? job.spec.ipa()->projectFilePath : job.spec.apk()->gradleRootPath);
    if (job.historyRecordID)
        info.insert(QStringLiteral("recordID"), BuildRecord::idText(*job.historyRecordID));
    info.insert(QStringLiteral("platform"), job.isAndroid() ? QStringLiteral("android") : QStringLiteral("ios"));
    info.insert(QStringLiteral("jobID"), BuildRecord::idText(job.id));
    return info;
}

ArtifactKind artifactKind(const QString &path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("ipa"))
        return ArtifactKind::ipa;
    if (ext == QLatin1String("apk"))
        return ArtifactKind::apk;
    if (ext == QLatin1String("aab"))
        return ArtifactKind::aab;
    return ArtifactKind::other;
}

InstallAvailability installAvailability(const IPAJob &job, bool artifactExists, bool bundletoolReady,
                                        const std::function<std::optional<QString>(const QString &, bool)> &validate) {
    if (job.status != IPAJobStatus::succeeded || job.artifactPath.isEmpty())
        return InstallAvailability::unavailable(tr("설치할 산출물이 없습니다"));
    if (const IPAJobSpec *s = job.spec.ipa(); s && s->exportMethod == IPAExportMethod::appStore)
        return InstallAvailability::unavailable(appStoreNotInstallableText());
    if (validate)
        if (auto message = validate(job.artifactPath, bundletoolReady))
            return InstallAvailability::unavailable(*message);
    if (artifactExists)
        return InstallAvailability::available();
    return InstallAvailability::unavailable(tr("산출물 파일을 찾을 수 없습니다"));
}

QList<IPAJob> overwrittenJobs(const IPAJob &job, const QList<IPAJob> &jobs) {
    QSet<QString> paths{JobPaths::standardized(job.spec.expectedArtifactPath())};
    if (!job.artifactPath.isEmpty())
        paths.insert(JobPaths::standardized(job.artifactPath));
    QList<IPAJob> out;
    for (const IPAJob &other : jobs) {
        if (other.id == job.id || other.status != IPAJobStatus::succeeded)
            continue;
        if (other.artifactPath.isEmpty() || !other.artifactFingerprint || other.artifactReplaced)
            continue;
        if (paths.contains(JobPaths::standardized(other.artifactPath)))
            out << other;
    }
    return out;
}

QStringList appendUnique(QStringList list, const QString &path) {
    if (!path.isEmpty() && !list.contains(path))
        list << path;
    return list;
}

QStringList revealPaths(const IPAJob &job) {
    QStringList out;
    out = appendUnique(out, job.artifactPath);
    out = appendUnique(out, job.metadataPath);
    for (const QString &p : job.extraArtifactPaths)
        out = appendUnique(out, p);
    return out;
}

QStringList uniquePaths(const QStringList &paths, const std::optional<QString> &extra) {
    QStringList out;
    for (const QString &p : paths)
        out = appendUnique(out, p);
    if (extra)
        out = appendUnique(out, *extra);
    return out;
}

QString logCopyText(const QString &log, const QString &errorMessage, IPAJobStatus status, bool truncated) {
    if (log.isEmpty())
        return errorMessage.isEmpty() ? tr("(로그 없음)") : errorMessage;
    QString text = truncated ? logCutNotice() + QLatin1Char('\n') + log : log;
    if (status == IPAJobStatus::failed && !errorMessage.isEmpty())
        text += tr("\n\n── 요약 ──\n") + errorMessage;
    return text;
}

PhaseTexts phaseTexts(IPABuildPhase phase, bool isAndroid, const QString &task, int jvmMajor) {
    if (isAndroid) {
        switch (phase) {
        case IPABuildPhase::collectingArtifacts:
            return {tr("산출물 수집…"), postProcessingText("Gradle 완료 · 산출물 검색 중…")};
        case IPABuildPhase::playUpload: return {tr("Play 업로드…"), playUploadProgressLine()};
        case IPABuildPhase::gradleBuild:
            return {QStringLiteral("gradle ") + task + QStringLiteral("…"),
                    postProcessingText("빌드 중 · %1 · JDK %2").arg(StoredText::outside(task), jvmMajor)};
        default: return {QStringLiteral("gradle ") + task + QStringLiteral("…"), std::nullopt};
        }
    }
    switch (phase) {
    case IPABuildPhase::exportIPA:
        return {QStringLiteral("xcodebuild -exportArchive…"), postProcessingText("Archive 완료 · IPA Export 중…")};
    case IPABuildPhase::appStoreUpload: return {tr("App Store 업로드…"), appStoreUploadProgressLine()};
    case IPABuildPhase::archive: return {QStringLiteral("xcodebuild archive…"), postProcessingText("Archive 진행 중…")};
    default: return {QStringLiteral("xcodebuild archive…"), std::nullopt};
    }
}

QString androidSdkHint(const QList<IPAJob> &jobs) {
    for (auto it = jobs.rbegin(); it != jobs.rend(); ++it)
        if (const APKJobSpec *s = it->spec.apk())
            if (auto path = nonEmptyTrimmed(s->androidSdkPath))
                return *path;
    return {};
}

std::optional<AppleConnectCredentials> keySet(const QString &keyID, const QList<AppleConnectCredentials> &sets) {
    const QString wanted = TextRules::trimmed(keyID, TrimSet::whitespaceAndNewlines);
    if (wanted.isEmpty())
        return std::nullopt;
    for (const AppleConnectCredentials &set : sets)
        if (TextRules::trimmed(set.keyID, TrimSet::whitespaceAndNewlines) == wanted)
            return set;
    return std::nullopt;
}

std::optional<AppStoreUploader::Credentials> uploaderCredentials(const AppleConnectCredentials &set) {
    const auto credentials = AppStoreUploader::Credentials::make(set.issuerID, set.keyID, set.keyPath);
    if (credentials.issuerID.isEmpty() || credentials.keyID.isEmpty() || credentials.keyPath.isEmpty())
        return std::nullopt;
    return credentials;
}

bool shouldRetryWithLegacyAltool(const AppStoreUploader::Result &result, bool legacyUsed) {
    if (legacyUsed || result.success || result.deliveryID)
        return false;
    if (!result.notes.contains(AppStoreUploader::Result::engineAdviceNote()))
        return false;
    for (const QString &line : result.outputLines) {
        const QString l = line.toLower();
        if (l.contains(QLatin1String("upload succeeded")) || l.contains(QLatin1String("no errors uploading")) ||
            l.contains(QLatin1String("uploaded asset is processing")) || l.contains(QLatin1String("delivery uuid")))
            return false;
    }
    return true;
}

std::optional<QString> firstPath(const QString &suffix, const QStringList &paths) {
    for (const QString &p : paths)
        if (p.endsWith(suffix))
            return p;
    return std::nullopt;
}

std::optional<QUuid> nextRunnableJob(const QList<IPAJob> &jobs, const QSet<QString> &busyPaths) {
    for (const IPAJob &job : jobs) {
        if (job.status != IPAJobStatus::queued)
            continue;
        if (busyPaths.isEmpty() || !busyPaths.contains(JobPaths::standardized(job.spec.expectedArtifactPath())))
            return job.id;
    }
    return std::nullopt;
}

} // namespace JobPostProcessing
