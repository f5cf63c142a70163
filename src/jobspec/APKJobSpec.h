#pragma once

#include "base/APKBuildProduct.h"
#include "base/IPAReleaseMetadata.h"
#include "jobspec/PlayPublishConfig.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// One requested Android build (APK or AAB) and what to do with the result. Field names are
// the stored JSON keys, in their stored order.
struct APKJobSpec {
    QString gradleRootPath; // required
    QString module;         // required
    QString flavor;         // empty for none
    QString buildType;
    APKBuildProduct product = APKBuildProduct::apk; // required
    QString versionName; // empty keeps the project's own value
    QString versionCode; // as typed
    QString applicationId;
    QString javaHome;
    int jvmMajor = 0;
    bool forceJvmToolchain = false;
    bool cleanBeforeBuild = false;
    bool offlineMode = false;
    bool noDaemon = false;
    QString jvmMaxHeapMB; // as typed; empty leaves the project's setting
    QString androidSdkPath;
    QString outputFolderPath; // required
    QString jobName;
    QString artifactBaseName; // empty means the default name
    IPAReleaseMetadata metadata;
    bool keepDebugArtifacts = true;
    bool inspectAfterBuild = true;
    PlayPublishConfig play;
    QString playReleaseNotes;
    bool notify = true;
    bool revealInFinder = true;
    QString bundletoolJarPath;

    // The artifact's file name without extension: artifactBaseName as given, else the default template.
    QString resolvedArtifactBaseName() const;
    // "flavor·buildType", or the build type alone.
    QString variantLabel() const;
    // The release notes as stored when they hold anything but blanks, else "".
    QString effectiveReleaseNotes() const;

    QJsonObject toJson() const;
    static std::optional<APKJobSpec> fromJson(const QJsonValue &json, QString *error = nullptr);

    friend bool operator==(const APKJobSpec &, const APKJobSpec &) = default;
};

size_t qHash(const APKJobSpec &spec, size_t seed = 0);
