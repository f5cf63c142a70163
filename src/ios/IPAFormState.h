#pragma once

#include "base/IPAReleaseMetadata.h"
#include "ios/ExportTarget.h"
#include "jobspec/AppStoreUploader.h"
#include "jobspec/IPAExportMethod.h"
#include "jobspec/IPASigningStyle.h"
#include "jobspec/OTAConfig.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the iOS build form shows and decides from, apart from the signing material: the project
// and its schemes, the versions, the signing choices, the output options and the release
// metadata. Plain values: the controller keeps one and announces every change.
struct IPAFormState {
    QString projectFolderPath;
    QString projectFilePath;
    bool isWorkspace = false;
    QStringList schemes; // the ones offered: all of them, or the app schemes only
    QStringList allSchemes;
    QStringList appSchemes;
    bool showAllSchemes = false;
    QStringList configurations;
    QString selectedScheme;
    QString selectedConfiguration;
    QString configurationWarning;
    bool isLoadingSchemes = false;
    bool isResolvingBundleID = false;
    QString marketingVersion;
    QString buildVersion;
    QString projectMarketingVersion;
    QString projectBuildVersion;
    IPASigningStyle signingStyle = IPASigningStyle::project;
    IPAExportMethod exportMethod = IPAExportMethod::enterprise;
    bool showAdvancedSigning = false;
    QString teamID;
    QString bundleIdentifier;
    // The app extensions and other bundles the selected scheme embeds; none until read.
    std::optional<QList<ExportTarget>> resolvedEmbeddedTargets;
    // Branch switches whose project reload has not ended yet.
    int pendingCheckoutReloads = 0;
    QString outputFolderPath;
    bool keepDSYMs = true;
    bool inspectAfterBuild = true;
    bool notifyWhenFinished = true;
    bool revealInFinder = true;
    OTAConfig ota;
    bool appStoreUploadEnabled = false;
    AppStoreUploader::Method appStoreUploadMethod = AppStoreUploader::Method::xcodebuild;
    bool appStoreValidateFirst = false;
    IPAReleaseMetadata metadata;
    QString projectDisplayName;
    QString notice;
    // The notice a refused build left, and the last plain information shown there: both give
    // way once a problem shows (visibleNotice).
    std::optional<QString> blockedNoticeReason;
    std::optional<QString> infoNoticeText;
};
