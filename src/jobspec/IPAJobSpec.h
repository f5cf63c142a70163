#pragma once

#include "base/IPAReleaseMetadata.h"
#include "jobspec/AppStoreUploadOptions.h"
#include "jobspec/IPAExportMethod.h"
#include "jobspec/IPASigningStyle.h"
#include "jobspec/OTAConfig.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <optional>

// One requested iOS build: everything needed to archive and export the app and what to do
// with the IPA. Field names are the stored JSON keys, in their stored order.
struct IPAJobSpec {
    QString projectFilePath; // required
    bool isWorkspace = false;
    QString projectFolderPath;
    QString scheme; // required
    QString configuration;
    QString marketingVersion; // empty keeps the project's own value
    QString buildVersion;     // empty keeps the project's own value
    IPASigningStyle signingStyle = IPASigningStyle::project;
    IPAExportMethod exportMethod = IPAExportMethod::appStore; // required
    QString teamID;
    QString identity;
    QString profileName;
    QString bundleID;
    QMap<QString, QString> exportProvisioningMap; // bundle id -> profile name
    QString outputFolderPath;                     // required
    QString jobName;
    QString ipaBaseName; // empty means the default name
    IPAReleaseMetadata metadata;
    bool keepDSYMs = true;
    OTAConfig ota;
    AppStoreUploadOptions appStoreUpload;
    bool inspectAfterBuild = true;
    bool notify = true;
    bool revealInFinder = true;

    // The IPA's file name: ipaBaseName as given, else the default template rendered.
    QString resolvedIPABaseName() const;

    QJsonObject toJson() const;
    // Strict on the four required keys (the first failure is reported in *error), lenient on the rest.
    static std::optional<IPAJobSpec> fromJson(const QJsonValue &json, QString *error = nullptr);

    friend bool operator==(const IPAJobSpec &, const IPAJobSpec &) = default;
};

size_t qHash(const IPAJobSpec &spec, size_t seed = 0);
