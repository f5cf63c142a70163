#include "jobs/IPAJob.h"

#include "base/TextRules.h"

#include <QCoreApplication>
#include <QDir>

namespace JobPaths {
QString standardized(const QString &path) {
    const QString trimmed = TextRules::trimmed(path);
    if (trimmed.isEmpty())
        return {};
    const QString absolute = QDir::isAbsolutePath(trimmed) ? trimmed : QDir::currentPath() + QLatin1Char('/') + trimmed;
    return QDir::cleanPath(absolute);
}
} // namespace JobPaths

IPAJob IPAJob::make(ArchiveJobSpec spec) {
    IPAJob job;
    job.spec = std::move(spec);
    job.message = QCoreApplication::translate("IPAJob", "대기 중");
    return job;
}

std::optional<JobUploadTarget> IPAJob::uploadTarget() const {
    if (const IPAJobSpec *s = spec.ipa())
        return s->exportMethod == IPAExportMethod::appStore ? std::optional(JobUploadTarget::appStore) : std::nullopt;
    const APKJobSpec *s = spec.apk();
    if (s->product == APKBuildProduct::aab && s->play.enabled)
        return JobUploadTarget::play;
    return std::nullopt;
}

bool IPAJob::canStartUpload() const {
    return status == IPAJobStatus::succeeded && uploadTarget() && uploadSucceeded != true && !isUploading &&
           !artifactPath.isEmpty();
}

bool IPAJob::canResign() const {
    return isIOS() && (status == IPAJobStatus::failed || status == IPAJobStatus::cancelled) && !archivePath.isEmpty() &&
           !isInspecting && !isInstalling && !isUploading && !isResigning;
}

StoredText IPAJob::storedArtifactReplacedText() {
    return StoredText::translated(
        "IPAJob",
        QT_TRANSLATE_NOOP("IPAJob", "같은 파일 이름으로 나중에 만든 산출물이 이 작업의 파일을 덮어써서 이 작업의 "
                                    "빌드가 아닙니다. 이 빌드를 쓰려면 다시 빌드하세요."));
}

QString IPAJob::artifactReplacedText() {
    static const QString text = storedArtifactReplacedText().text();
    return text;
}

std::optional<QString> IPAJob::artifactReuseWarning(const QList<IPAJob> &jobs) const {
    if (TextRules::trimmed(artifactPath).isEmpty())
        return std::nullopt;
    if (artifactReplaced)
        return artifactReplacedText();
    const QString mine = JobPaths::standardized(artifactPath);
    for (const IPAJob &other : jobs) {
        if (other.id == id)
            continue;
        if (other.status != IPAJobStatus::running && other.status != IPAJobStatus::queued)
            continue;
        if (JobPaths::standardized(other.spec.expectedArtifactPath()) != mine)
            continue;
        if (other.status == IPAJobStatus::running)
            return QCoreApplication::translate("IPAJob", "같은 산출물을 다시 빌드하는 중이라 파일이 바뀔 수 있습니다. 빌드가 끝난 뒤 사용하세요.");
        return QCoreApplication::translate("IPAJob", "같은 산출물을 다시 빌드할 작업이 대기 중이라 파일이 바뀔 수 있습니다. 빌드가 끝난 뒤 사용하세요.");
    }
    return std::nullopt;
}

bool IPAJob::operator==(const IPAJob &o) const {
    return id == o.id && status == o.status && phase == o.phase && message == o.message &&
           progressLines == o.progressLines && logText == o.logText && artifactPath == o.artifactPath &&
           metadataPath == o.metadataPath && errorMessage == o.errorMessage && logCopied == o.logCopied &&
           startedAt == o.startedAt && finishedAt == o.finishedAt && extraArtifactPaths == o.extraArtifactPaths &&
           artifactSizes == o.artifactSizes && resolvedTeamID == o.resolvedTeamID &&
           artifactFingerprint == o.artifactFingerprint && artifactReplaced == o.artifactReplaced &&
           inspection == o.inspection && isInspecting == o.isInspecting && inspectionError == o.inspectionError &&
           installLink == o.installLink && otaManifestURL == o.otaManifestURL &&
           otaInstallPageURL == o.otaInstallPageURL && otaQRPath == o.otaQRPath && uploadSummary == o.uploadSummary &&
           uploadSucceeded == o.uploadSucceeded && isUploading == o.isUploading && installOutput == o.installOutput &&
           isInstalling == o.isInstalling && installSucceeded == o.installSucceeded &&
           installAvailability == o.installAvailability && archivePath == o.archivePath &&
           isResigning == o.isResigning && historyRecordID == o.historyRecordID && toastMessage == o.toastMessage;
}
