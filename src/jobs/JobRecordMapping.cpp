#include "jobs/JobRecordMapping.h"

#include "jobs/JobPostProcessing.h"

#include <QCoreApplication>

#include <cmath>
#include <tuple>

namespace {

// One fact both sides hold with the same type; a pair of differing types does not compile.
template <typename T> struct SameField {
    T IPAJob::*job;
    T BuildRecord::*record;
};
template <typename T> SameField(T IPAJob::*, T BuildRecord::*) -> SameField<T>;

// What the two sides hold alike. The facts held differently (the id, the result, the finish
// time, the size, the build request and what is derived from it) are mapped by hand below, each way.
constexpr std::tuple sameFields{
    SameField{&IPAJob::artifactPath, &BuildRecord::artifactPath},
    SameField{&IPAJob::extraArtifactPaths, &BuildRecord::extraArtifactPaths},
    SameField{&IPAJob::metadataPath, &BuildRecord::metadataPath},
    SameField{&IPAJob::archivePath, &BuildRecord::archivePath},
    SameField{&IPAJob::artifactFingerprint, &BuildRecord::artifactFingerprint},
    SameField{&IPAJob::errorMessage, &BuildRecord::error},
    SameField{&IPAJob::startedAt, &BuildRecord::startedAt},
    SameField{&IPAJob::resolvedTeamID, &BuildRecord::resolvedTeamID},
    SameField{&IPAJob::installLink, &BuildRecord::installLink},
    SameField{&IPAJob::otaManifestURL, &BuildRecord::otaManifestURL},
    SameField{&IPAJob::otaInstallPageURL, &BuildRecord::otaInstallPageURL},
    SameField{&IPAJob::otaQRPath, &BuildRecord::otaQRPath},
    SameField{&IPAJob::uploadSummary, &BuildRecord::uploadSummary},
    SameField{&IPAJob::uploadSucceeded, &BuildRecord::uploadSucceeded},
};

template <typename Visit> void forEachSameField(Visit &&visit) {
    std::apply([&](const auto &...field) { (visit(field), ...); }, sameFields);
}

} // namespace

namespace JobRecordMapping {

BuildRecord recordFromJob(const IPAJob &job, std::optional<qint64> artifactSize, const QString &logFilePath,
                          IsoDate::Micros finishDate) {
    BuildRecord r;
    forEachSameField([&](const auto &field) { r.*field.record = job.*field.job; });
    r.id = job.historyRecordID.value_or(job.id);
    r.title = job.spec.displayTitle();
    r.subtitle = job.spec.storedKindLabel();
    if (const IPAJobSpec *s = job.spec.ipa()) {
        r.platform = AppPlatform::ios;
        r.projectIdentity = s->projectFilePath;
        r.projectFolderPath = s->projectFolderPath;
        r.target = s->scheme;
        r.version = s->marketingVersion;
        r.build = s->buildVersion;
        r.method = IPAExportMethods::rawValue(s->exportMethod);
    } else {
        const APKJobSpec *a = job.spec.apk();
        r.platform = AppPlatform::android;
        r.projectIdentity = a->gradleRootPath;
        r.projectFolderPath = a->gradleRootPath;
        r.target = a->module;
        r.version = a->versionName;
        r.build = a->versionCode;
        r.variant = a->variantLabel();
        r.method = a->buildType;
    }
    r.finishedAt = job.finishedAt.value_or(finishDate);
    if (job.startedAt) {
        const double seconds = std::chrono::duration<double>(r.finishedAt - *job.startedAt).count();
        if (std::isfinite(seconds) && seconds >= 0 && seconds <= BuildRecord::maximumDuration) r.duration = seconds;
    }
    switch (job.status) {
    case IPAJobStatus::succeeded:
        r.result = BuildRecord::Result::succeeded;
        break;
    case IPAJobStatus::failed:
    case IPAJobStatus::running:
        r.result = BuildRecord::Result::failed;
        break;
    case IPAJobStatus::cancelled:
    case IPAJobStatus::queued:
        r.result = BuildRecord::Result::cancelled;
        break;
    }
    if (artifactSize && *artifactSize >= 0) r.artifactSize = artifactSize;
    r.logFilePath = logFilePath;
    r.inspectionSummary =
        job.inspection ? job.inspection->summaryLine : JobPostProcessing::inspectionFailureSummary(job.inspectionError);
    r.spec = job.spec;
    return r;
}

IPAJob jobFromRecord(const BuildRecord &record, ArchiveJobSpec spec, IsoDate::Micros createdAt,
                     QList<StoredText> progressLines) {
    IPAJob job;
    forEachSameField([&](const auto &field) { job.*field.job = record.*field.record; });
    job.id = record.id;
    job.historyRecordID = record.id;
    job.createdAt = createdAt;
    job.spec = std::move(spec);
    switch (record.result) {
    case BuildRecord::Result::succeeded:
        job.status = IPAJobStatus::succeeded;
        job.phase = IPABuildPhase::done;
        job.message = QCoreApplication::translate("IPAJob", "완료");
        break;
    case BuildRecord::Result::failed:
        job.status = IPAJobStatus::failed;
        job.phase = IPABuildPhase::failed;
        job.message = QCoreApplication::translate("IPAJob", "실패");
        break;
    case BuildRecord::Result::cancelled:
        job.status = IPAJobStatus::cancelled;
        job.phase = IPABuildPhase::cancelled;
        job.message = QCoreApplication::translate("IPAJob", "취소됨");
        break;
    }
    job.progressLines = std::move(progressLines);
    job.logText = QCoreApplication::translate(
        "IPAJob", "앱을 다시 켜기 전에 끝난 작업입니다. 「로그 복사」는 저장된 전체 로그를 복사합니다.");
    job.finishedAt = record.finishedAt;
    if (record.artifactSize && !record.artifactPath.isEmpty())
        job.artifactSizes.insert(record.artifactPath, *record.artifactSize);
    return job;
}

} // namespace JobRecordMapping
