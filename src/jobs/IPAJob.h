#pragma once

#include "platform/IsoDate.h"
#include "inspection/ArtifactInspection.h"
#include "jobspec/IPABuildPhase.h"
#include "jobspec/IPAJobStatus.h"
#include "jobspec/ArchiveJobSpec.h"
#include "jobspec/ArtifactFingerprint.h"
#include "jobs/InstallAvailability.h"
#include "jobs/JobUploadTarget.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

// One build in the queue, from the moment it is queued until it is cleared from the list:
// its request, status, logs, artifacts and the state of everything that can follow a build.
struct IPAJob {
    QUuid id = QUuid::createUuid();
    IsoDate::Micros createdAt = IsoDate::now();
    ArchiveJobSpec spec;
    IPAJobStatus status = IPAJobStatus::queued;
    IPABuildPhase phase = IPABuildPhase::queued;
    QString message;
    // The latest condensed progress lines, at most 4; kept as what they say, since a finished
    // job's lines come back from queue.json after a restart, under the language chosen since.
    QList<StoredText> progressLines;
    QString logText; // raw tool output as received, bounded by the log step
    QString artifactPath;
    QString metadataPath;
    StoredText errorMessage; // worded when shown: the history keeps it as what it says
    bool logCopied = false;
    std::optional<IsoDate::Micros> startedAt;
    std::optional<IsoDate::Micros> finishedAt;
    QStringList extraArtifactPaths;
    QMap<QString, qint64> artifactSizes;
    QString resolvedTeamID;
    std::optional<ArtifactFingerprint> artifactFingerprint;
    bool artifactReplaced = false;
    std::optional<ArtifactInspection> inspection;
    bool isInspecting = false;
    StoredText inspectionError; // worded when shown: the history's "check failed" line keeps it
    QString installLink;
    QString otaManifestURL;
    QString otaInstallPageURL;
    QString otaQRPath;
    StoredText uploadSummary;
    std::optional<bool> uploadSucceeded;
    bool isUploading = false;
    QString installOutput;
    bool isInstalling = false;
    std::optional<bool> installSucceeded;
    InstallAvailability installAvailability;
    QString archivePath;
    bool isResigning = false;
    std::optional<QUuid> historyRecordID;
    QString toastMessage;

    // A new queued job for a specification. A job rebuilt from its history record comes from
    // JobRecordMapping.
    static IPAJob make(ArchiveJobSpec spec);

    bool isIOS() const { return spec.isIPA(); }
    bool isAndroid() const { return spec.isAPK(); }

    std::optional<JobUploadTarget> uploadTarget() const;
    bool canStartUpload() const;
    bool canResign() const;
    bool matchesRecord(const QUuid &recordID) const { return id == recordID || historyRecordID == recordID; }
    // Why the file at artifactPath may not be this job's build, or nullopt.
    std::optional<QString> artifactReuseWarning(const QList<IPAJob> &jobs) const;
    static QString artifactReplacedText();
    static StoredText storedArtifactReplacedText();

    // Every field except createdAt and spec.
    bool operator==(const IPAJob &other) const;
};

// The form every comparison of artifact paths uses: trimmed, absolute, "." and ".." resolved.
namespace JobPaths {
QString standardized(const QString &path);
}
