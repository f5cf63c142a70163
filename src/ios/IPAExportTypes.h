#pragma once

#include "appstoreconnect/AppStoreUploadResult.h"
#include "ios/IPAExportMethod.h"
#include "ios/IPASigningStyle.h"
#include "appstoreconnect/AppStoreUploadOptions.h"
#include "ota/OTAConfig.h"
#include "ota/OTAOutput.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace IPAArchiveExporter {

// One iOS build request as the pipeline takes it.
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
    QStringList extraArtifactPaths;
    std::optional<OTADistribution::OTAOutput> ota;
    std::optional<AppStoreUploader::Result> upload;
    std::optional<QString> archivePath; // the kept .xcarchive
    QString resolvedTeamID;
};

} // namespace IPAArchiveExporter
