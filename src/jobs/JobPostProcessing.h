#pragma once

#include "appstoreconnect/AppleConnectCredentials.h"
#include "base/StoredText.h"
#include "jobs/IPAJob.h"
#include "jobs/JobEngineServices.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <variant>

// The pure rules and fixed texts the queue uses to turn finished builds, uploads, inspections
// and installs into job fields, history records and user-facing lines.
namespace JobPostProcessing {

// The store-upload result a build leaves in its job.
struct UploadOutcome {
    enum class Kind { skipped, uploaded, failed, none };
    Kind kind = Kind::none;
    StoredText summary;
    friend bool operator==(const UploadOutcome &, const UploadOutcome &) = default;
};

// Everything a successful export contributes to its job.
struct SuccessFields {
    IPAJobStatus status = IPAJobStatus::succeeded;
    QString artifactPath;
    QStringList extraArtifactPaths;
    QString installLink;
    QString otaManifestURL;
    QString otaInstallPageURL;
    QString otaQRPath;
    UploadOutcome upload;
    QString resolvedTeamID;
    std::optional<StoredText> warningLine; // a progress line
    QString archivePath;
    friend bool operator==(const SuccessFields &, const SuccessFields &) = default;
};

using RetryUploadOutcome = JobPostProcessingUploadOutcome;

struct UploadSummary {
    StoredText summary;
    std::optional<bool> succeeded;
    std::optional<StoredText> progressLine;
};

enum class ArtifactKind { ipa, apk, aab, other };

// Fixed texts, localized once.
// Kept as what they say, as upload summaries are.
StoredText appStoreSkippedNoKeyText();
StoredText appStoreFailedNoKeyText();
StoredText missingKeyLogLine();
StoredText legacyRetryNotice();
StoredText appStoreUploadProgressLine();
StoredText playUploadProgressLine();
// "❌ 설치 실패: " and the installer's message, its outside text bounded.
StoredText installFailureLine(const StoredText &message);
StoredText installCancelledLine();
StoredText installToolStoppedText();
StoredText sdkMissingText();
QString appStoreNotInstallableText();
QString logCutNotice();
QString waitingText();
// The progress line of a job waiting for waitingText().
StoredText waitingLine();

SuccessFields iosSuccessFields(const IPAJobSpec &spec, const IPAArchiveExporter::ExportResult &result);
SuccessFields androidSuccessFields(const APKJobSpec &spec, const APKArchiveExporter::ExportResult &result);
void applySuccess(IPAJob &job, const SuccessFields &fields);
StoredText playFailureText(const QString &track, const StoredText &detail);
StoredText playSkippedText(const StoredText &reason);
UploadSummary uploadSummary(const RetryUploadOutcome &outcome, const QString &track, const StoredText &currentSummary,
                            std::optional<bool> currentSucceeded);

StoredText inspectionFailureSummary(const StoredText &error);
InspectionExpectation inspectionExpectation(const ArchiveJobSpec &spec, const QString &resolvedTeamID,
                                            int playMinTargetSdk);
QList<StoredText> inspectionLogLines(const ArtifactInspection &inspection, const std::optional<QString> &sidecarPath,
                                     const std::optional<QString> &writeError);
std::optional<StoredText> injectedVersionNote(const ArtifactInspection &inspection);

IPABuildPhase phase(const IPAJob &job);
// The step a job left out because a later build replaced its file.
enum class SkippedStep { inspection, upload, install };
StoredText notDoneLine(SkippedStep step);
QString notificationBody(const IPAJob &job);
std::optional<QString> uploadNote(const IPAJob &job);
QVariantMap notificationUserInfo(const IPAJob &job);
ArtifactKind artifactKind(const QString &path);
InstallAvailability installAvailability(const IPAJob &job, bool artifactExists, bool bundletoolReady,
                                        const std::function<std::optional<QString>(const QString &, bool)> &validate);
QList<IPAJob> overwrittenJobs(const IPAJob &job, const QList<IPAJob> &jobs);
QStringList revealPaths(const IPAJob &job);
QStringList appendUnique(QStringList list, const QString &path);
QStringList uniquePaths(const QStringList &paths, const std::optional<QString> &extra);
QString logCopyText(const QString &log, const QString &errorMessage, IPAJobStatus status, bool truncated);

struct PhaseTexts {
    QString message;
    std::optional<StoredText> progressLine;
};
PhaseTexts phaseTexts(IPABuildPhase phase, bool isAndroid, const QString &task, int jvmMajor);
QString androidSdkHint(const QList<IPAJob> &jobs);

// The key set whose trimmed key ID equals keyID (trimmed), or none for an empty ID.
std::optional<AppleConnectCredentials> keySet(const QString &keyID, const QList<AppleConnectCredentials> &sets);
// Uploader credentials of a key set when all three values are there after cleaning.
std::optional<AppStoreUploader::Credentials> uploaderCredentials(const AppleConnectCredentials &set);
// altool's new engine fails on two known lookup errors; one retry with the old engine helps,
// unless the output shows the upload went through after all.
bool shouldRetryWithLegacyAltool(const AppStoreUploader::Result &result, bool legacyUsed);
// The first path ending with suffix (exact, case-sensitive).
std::optional<QString> firstPath(const QString &suffix, const QStringList &paths);

// The first queued job, in list order, whose expected artifact no post-process is using.
std::optional<QUuid> nextRunnableJob(const QList<IPAJob> &jobs, const QSet<QString> &busyPaths);

} // namespace JobPostProcessing
