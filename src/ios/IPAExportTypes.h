#pragma once

#include "appstoreconnect/AppStoreUploadResult.h"
#include "appstoreconnect/AppStoreUploadRuns.h"
#include "jobspec/AppStoreUploadOptions.h"
#include "jobspec/IPABuildPhase.h"
#include "jobspec/IPAExportMethod.h"
#include "jobspec/IPASigningStyle.h"
#include "jobspec/OTAConfig.h"
#include "ota/OTAOutput.h"
#include "platform/CancellationToken.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace IPAArchiveExporter {

// One iOS build request as the job queue fills it from the job's specification. Paths are
// absolute; workDir is the job's own folder, project folder + "build/Dovenrik/" + job prefix.
struct Request {
    QString projectFilePath;
    bool isWorkspace = false;
    QString scheme;
    QString configuration;
    IPASigningStyle signingStyle = IPASigningStyle::project;
    IPAExportMethod exportMethod = IPAExportMethod::appStore;
    QString teamID;
    QString identity;
    QString profileUUID;
    QString bundleID;
    QString marketingVersion;
    QString buildVersion;
    QMap<QString, QString> exportProvisioningMap;
    QString outputFolder;
    QString workDir;
    QString ipaBaseName;
    bool keepDSYMs = true;
    bool keepArchive = true;
    std::optional<QString> archivesFolder;
    OTAConfig ota;
    AppStoreUploadOptions appStoreUpload;
    QString appName;

    friend bool operator==(const Request &, const Request &) = default;
};

// What an iOS export produced.
struct ExportResult {
    QString ipaPath;
    QStringList extraArtifactPaths; // dSYM zip, OTA files
    std::optional<OTADistribution::OTAOutput> ota;
    std::optional<AppStoreUploader::Result> upload;
    std::optional<QString> archivePath; // where the .xcarchive was kept
    QString resolvedTeamID;             // the team the export signed with

    friend bool operator==(const ExportResult &, const ExportResult &) = default;
};

// How the export signs: named after the export-options keys they fill.
struct SigningSettings {
    QString signingStyle; // "manual" or "automatic"
    QMap<QString, QString> provisioningProfiles;
    std::optional<QString> signingCertificate;

    friend bool operator==(const SigningSettings &, const SigningSettings &) = default;
};

// What the export preparation decided and wrote.
struct PreparedExport {
    QMap<QString, QString> profileMap;
    QString teamID;
    SigningSettings signing;
    QString exportOptionsPath;

    friend bool operator==(const PreparedExport &, const PreparedExport &) = default;
};

// What the caller of the post-export steps knows once the IPA exists.
struct PostExportInput {
    Request request;
    QString archivePath; // the kept location when the archive was moved
    QString ipaPath;
    QString teamID;
    SigningSettings signing;
    QMap<QString, QString> environment; // the program's environment when the input was made
};

// What the post-export steps produced: files in the order written, the OTA and upload results.
struct PostExportOutput {
    QStringList extraArtifactPaths;
    std::optional<OTADistribution::OTAOutput> ota;
    std::optional<AppStoreUploader::Result> upload;

    friend bool operator==(const PostExportOutput &, const PostExportOutput &) = default;
};

using LogLine = AppStoreUploader::LogLine;
using PhaseSetter = std::function<void(IPABuildPhase)>;
using RunTool = AppStoreUploader::RunTool;

// The three functions the build run and the re-export hand to the post-export steps, with the
// job's cancel: log appends to the job log, setPhase sets the job's phase, run runs a tool with
// the job's log and cancel.
struct HandOver {
    LogLine log;
    PhaseSetter setPhase;
    RunTool run;
    std::shared_ptr<CancellationToken> cancellation;
};

} // namespace IPAArchiveExporter
