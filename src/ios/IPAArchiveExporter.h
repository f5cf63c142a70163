#pragma once

#include "base/IPAProvisioningProfile.h"
#include "ios/IPAExportTypes.h"
#include "ios/IPAToolPaths.h"
#include "platform/IPALogBatcher.h"
#include "platform/ProcessRunner.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// The iOS build pipeline: archive with xcodebuild, keep the archive in Xcode's archives folder,
// export the IPA, name and copy it, then the steps after the export (debug-symbol zip, OTA
// files, App Store upload); and the same export again from a kept archive. Every way out of a
// build cleans the job's work folder.
namespace IPAArchiveExporter {

// ---- what the pipeline runs with -------------------------------------------------------------

struct OTAWriteRequest {
    QString ipaPath;
    QString baseName;
    QString bundleID;
    QString version;
    QString build;
    QString title;
    QStringList releaseNotes;
    OTAConfig config;
};

// The OTA install-page writer the pipeline calls (OTAWriter::standard() in the program; tests plug
// in their own). Without one, the OTA step reports that it cannot write and the export options
// carry no manifest.
struct OTAWriter {
    // Both kept as what they say: the export's log shows them again after a restart.
    std::function<std::optional<StoredText>(const OTAConfig &)> validateURLs;
    std::function<QList<StoredText>(const OTAConfig &)> consistencyWarnings;
    // "appURL", "displayImageURL", "fullSizeImageURL"; none when the URLs are not usable.
    std::function<std::optional<QVariantMap>(const OTAConfig &)> normalizedURLMap;
    // Throws DovenrikError when the files cannot be written.
    std::function<OTADistribution::OTAOutput(const OTAWriteRequest &)> write;

    // The OTA area's own writer and URL rules.
    static OTAWriter standard();
};

struct Environment {
    IPAToolPaths tools;
    QStringList profileDirectories;
    // The archives folder to use when the request names none; empty: Xcode's (archivesDirectory).
    QString archivesDirectory;
    OTAWriter ota;
    AppStoreUploader::KeyBodySource keyBodies;
    std::function<QDateTime()> now;
    // The program's environment as the post-export steps hand it to the uploads.
    std::function<QMap<QString, QString>()> processEnvironment;

    // The user's profile folders, Xcode's archives folder, the real clock and environment.
    static Environment standard();
};

// The job a run belongs to: its log, its phase, the holder of its running tool and its cancel.
struct JobContext {
    std::shared_ptr<IPALogBatcher> log;
    PhaseSetter setPhase;
    ProcessRunner::ProcessHolder holder;
    std::shared_ptr<CancellationToken> cancellation;

    // A verbatim line as a tool's; any other as the program's own, kept as what it says (a job
    // shows its last lines again after a restart, in the display language chosen since).
    void append(const StoredText &line) const {
        if (log)
            log->appendLine(line);
    }
    void throwIfCancelled() const;
};

// ---- the build run ---------------------------------------------------------------------------

// Prepares, archives, keeps the archive, exports, copies the IPA and runs the post-export steps.
// archiveKept receives the kept archive's path. Throws IPABuildError, CancellationError or the
// file system's DovenrikError.
QCoro::Task<ExportResult> run(Request request, JobContext job, std::function<void(QString)> archiveKept,
                              Environment environment);
// Runs the export of an archive and copies the IPA into the output folder; returns its path.
QCoro::Task<QString> exportIPA(Request request, QString archivePath, QString exportFolder, PreparedExport prepared,
                               JobContext job, Environment environment);
QStringList archiveArguments(const Request &request, const QString &archivePath, const QString &derivedDataPath);
QStringList exportArguments(const Request &request, const QString &archivePath, const QString &exportFolder,
                            const PreparedExport &prepared);
std::optional<StoredText> exportAuthenticationNote(const QStringList &arguments);
// The file name of the IPA: ipaBaseName, with ".ipa" appended unless it ends so (case-sensitive).
QString ipaFileName(const QString &ipaBaseName);

// ---- export preparation ----------------------------------------------------------------------

// Checks the profiles against the export method, aligns the team with the chosen profiles,
// decides the signing and writes "ExportOptions.plist" into workDir. Blocking; throws.
PreparedExport prepareExport(const Request &request, const QString &workDir, const LogLine &log,
                             const QList<IPAProvisioningProfile> &installed, const OTAWriter &ota = {});
QString effectiveTeamID(const QString &requestTeam, const QString &mainBundleID,
                        const QMap<QString, QString> &requestMap, const QMap<QString, QString> &mergedMap,
                        const QList<IPAProvisioningProfile> &installed,
                        std::optional<IPAExportMethod> method = std::nullopt);
QVariantMap exportOptions(IPAExportMethod method, const QString &teamID, const SigningSettings &signing,
                          const OTAConfig &ota, const OTAWriter &writer = {});
std::optional<QVariantMap> exportOptionsManifest(IPAExportMethod method, const OTAConfig &ota,
                                                 const OTAWriter &writer = {});
QString exportMethodLogLine(IPAExportMethod method);
// The label an export method has in messages ("Ad Hoc", "Enterprise (사내 배포)").
QString methodLabel(IPAExportMethod method);
using AppStoreUploader::credentialProblem;

// ---- archives folder and archive values ------------------------------------------------------

struct ArchiveAppInfo {
    QString bundleID;
    QString shortVersion;
    QString build;
    std::optional<QDateTime> creationDate;
    friend bool operator==(const ArchiveAppInfo &, const ArchiveAppInfo &) = default;
};

// Xcode's custom archives location when it names an absolute folder, else ~/Library/Developer/
// Xcode/Archives. The preference is read from Xcode's preferences file under home.
QString archivesDirectory(const QString &home = {});
// The archivesDirectory rule applied to a preference value.
QString archivesDirectoryFor(const std::optional<QString> &preference, const QString &home);
std::optional<ArchiveAppInfo> archiveAppInfo(const QString &archivePath);
QString archiveNameBase(const QString &name);
// Moves the archive to <folder>/<day>/<base> <stamp>[ n].xcarchive. An archive already there is
// never replaced, and a failed move removes only what it made. Logs and returns none on failure.
std::optional<QString> storeArchive(const QString &archivePath, const QString &name, const QString &archivesFolder,
                                    const QDateTime &date, const LogLine &log);
struct ManifestValues {
    QString bundleID;
    QString version;
    QString build;
};
ManifestValues otaManifestValues(const Request &request, const std::optional<ArchiveAppInfo> &info);
QList<StoredText> otaValueWarnings(const Request &request, const std::optional<ArchiveAppInfo> &info);
std::optional<StoredText> otaValueWarning(const StoredText &label, const QString &requested, const QString &archived);

// ---- tool runs -------------------------------------------------------------------------------

// Runs xcodebuild for the archive or the export with the build environment; its output goes to
// the job's log. Throws IPABuildError for a non-zero status or a missing xcodebuild, and
// CancellationError when the job is cancelled (even when the tool finished).
QCoro::Task<void> runXcodebuildStep(QStringList arguments, QString label, JobContext job, QString xcodebuildPath);
// "<tool> 종료 코드 <status>", then " · " and the last line of output that is not blank.
StoredText toolFailureText(const QString &tool, int status, const QString &output);
QStringList otaFileURLs(const OTADistribution::OTAOutput &output);
// A tool run bound to the job's log, holder and cancel, output captured (the hand-over's run).
RunTool toolRunner(JobContext job);

// ---- after the export ------------------------------------------------------------------------

// dSYM zip, OTA files, App Store upload, each under its own conditions. Throws only a cancel.
QCoro::Task<PostExportOutput> postExport(PostExportInput input, HandOver handOver, Environment environment);
std::optional<OTADistribution::OTAOutput> writeOTAFiles(const Request &request, const QString &ipaPath,
                                                        const std::optional<ArchiveAppInfo> &info, const LogLine &log,
                                                        const OTAWriter &writer);
QCoro::Task<AppStoreUploader::Result> uploadToAppStore(AppStoreUploadOptions options, PostExportInput input,
                                                       HandOver handOver, Environment environment);
using AppStoreUploader::joinedToolOutput;
using AppStoreUploader::uploadCancelledText;

// ---- a kept archive exported again -------------------------------------------------------------

QCoro::Task<ExportResult> reexportArchive(Request request, QString archivePath, JobContext job,
                                          Environment environment);

// ---- debug symbols and build folders ---------------------------------------------------------

// Zips the archive's dSYMs folder next to the IPA ("App.ipa" → "App.dSYMs.zip"). A zip that is
// replaced is first written under another name, so a failed run keeps the old one. Every failure
// is a log line; only a cancel is thrown.
QCoro::Task<std::optional<QString>> zipDebugSymbols(QString archivePath, QString ipaPath, HandOver handOver,
                                                    QString dittoPath);
QString debugSymbolsZipName(const QString &ipaFileName);
// Removes the program's "Dovenrik" folder above a work folder and the project's "build" folder
// when nothing else is left in it. Never throws; logs what it did.
void cleanBuildFiles(const QString &workDir, const LogLine &log);
QString buildFilesFolder(const QString &workDir);
void removeFolderIfEmpty(const QString &folder);

// ---- archive contents ------------------------------------------------------------------------

std::optional<ArchiveAppInfo> readArchiveAppInfo(const QByteArray &infoPlist);
// The app's bundle ID, then the distinct IDs of the apps and extensions nested in it, sorted.
QStringList archiveBundleIdentifiers(const QString &archivePath);
inline QStringList nestedBundles(const QString &archivePath) { return archiveBundleIdentifiers(archivePath); }
std::optional<QString> bundleIdentifier(const QString &bundlePath);
// The team of the installed profile a UUID (or a name) names; a name goes to a profile as
// IPASigningStore::profileNamed picks it for the method.
std::optional<QString> profileTeamID(const std::optional<QString> &uuidOrName,
                                     const QList<IPAProvisioningProfile> &installed,
                                     std::optional<IPAExportMethod> method = std::nullopt);

} // namespace IPAArchiveExporter
