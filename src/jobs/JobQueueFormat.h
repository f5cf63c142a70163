#pragma once

#include "base/AppPlatform.h"
#include "devices/DeviceInstallerDevice.h"
#include "jobs/IPAJob.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>
#include <utility>

// The texts, symbols and small rows of the job-queue panel, worked out from a job and what lies
// around it. Pure functions: they keep nothing and never fail, so the panel can call them at
// every redraw. The re-sign sheet borrows stripStatusPrefix.
namespace JobQueueFormat {

struct InspectionDisplay {
    enum class Kind { inspected, missing, failed, inspecting };
    Kind kind = Kind::missing;
    std::optional<ArtifactInspection> inspection; // inspected
    bool rerunning = false;                       // inspected: a new inspection runs over it
    QString text;                                 // missing: the note; failed: the message
    bool operator==(const InspectionDisplay &other) const;
};

enum class UploadState { uploaded, failed, uploading, notUploaded };

struct UploadRow {
    JobUploadTarget target = JobUploadTarget::appStore;
    UploadState state = UploadState::notUploaded;
    QString summary;
    std::optional<QString> actionTitle; // none while no upload can start
    bool isUploading = false;
    QString targetDescription;
    friend bool operator==(const UploadRow &, const UploadRow &) = default;
};

struct FileEntry {
    QString path;
    QString name;
    QString kind;
    QString symbol;
    QString sizeText;
    friend bool operator==(const FileEntry &, const FileEntry &) = default;
};

InspectionDisplay inspectionDisplay(const IPAJob &job);
std::optional<QString> reinspectFailureText(const IPAJob &job);
std::optional<QString> activityText(const IPAJob &job);
// "HH:mm:ss" of the time of day in zone.
QString clockText(IsoDate::Micros date, const QTimeZone &zone = QTimeZone::systemTimeZone());
std::optional<QString> timeRangeText(std::optional<IsoDate::Micros> start, std::optional<IsoDate::Micros> end,
                                     IPAJobStatus status, const QTimeZone &zone = QTimeZone::systemTimeZone());
bool hasClearableJobs(const QList<IPAJob> &jobs);
QString clearFinishedLabel(const QList<IPAJob> &jobs);
QString uploadTargetText(const IPAJob &job, bool isPlay);
std::optional<UploadRow> uploadRow(const IPAJob &job);
// The kind label and the symbol name of a file, by its name's ending.
std::pair<QString, QString> fileKind(const QString &path);
QList<FileEntry> fileEntries(const QString &artifactPath, const QString &metadataPath, const QStringList &extraPaths,
                             const QMap<QString, qint64> &sizes);
QString stripStatusPrefix(const QString &line);
QStringList lastLines(const QString &text, int count);
QString installHelpText(const IPAJob &job, const std::optional<QString> &reuseWarning);
std::optional<QString> preferredDeviceID(const std::optional<QString> &selectedID,
                                         const QList<DeviceInstaller::Device> &devices);
bool canInstall(const IPAJob &job, const std::optional<DeviceInstaller::Device> &device,
                const std::optional<QString> &blockingText);
std::optional<QString> deviceStateHint(const DeviceInstaller::Device &device);
QString noDeviceHint(AppPlatform platform);
std::optional<QString> aabInstallNote(const QString &artifactPath);

} // namespace JobQueueFormat
