#pragma once

#include "base/APKBuildProduct.h"
#include "play/PlayPublishConfig.h"
#include "play/PlayUploadResult.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace APKArchiveExporter {

// One Android build request as the build engine takes it.
struct Request {
    QString gradleRoot;
    QString module;
    QString flavor;
    QString buildType;
    APKBuildProduct product = APKBuildProduct::apk;
    QString versionName;
    QString versionCode;
    QString javaHome;
    int jvmMajor = 0;
    bool forceJvmToolchain = false;
    bool cleanBeforeBuild = false;
    bool offlineMode = false;
    bool noDaemon = false;
    QString jvmMaxHeapMB;
    QString androidSdkPath;
    QString outputFolder;
    QString artifactBaseName;
    bool keepDebugArtifacts = true;
    QString applicationId;
    PlayPublishConfig play;
    QString releaseNotes;

    friend bool operator==(const Request &, const Request &) = default;
};

// What an Android build produced.
struct ExportResult {
    QString artifactPath;
    QStringList extraArtifactPaths;
    std::optional<PlayPublisher::UploadResult> playResult;
    std::optional<QString> playSkippedReason;
};

// The module's project path + ":assemble" or ":bundle" + the variant (flavour then build type,
// capitalised). A module is named as Gradle names it, with or without its leading ":" (":app",
// "app", ":feature:login"); the path gets that colon once.
inline QString taskPath(const QString &module, const QString &flavor, const QString &buildType, APKBuildProduct product) {
    auto capitalized = [](const QString &s) { return s.isEmpty() ? s : s.left(1).toUpper() + s.mid(1); };
    const QString variant = flavor.isEmpty() ? capitalized(buildType) : capitalized(flavor) + capitalized(buildType);
    const QString project = module.startsWith(QLatin1Char(':')) ? module : QLatin1Char(':') + module;
    return project + (product == APKBuildProduct::aab ? QStringLiteral(":bundle") : QStringLiteral(":assemble")) + variant;
}

} // namespace APKArchiveExporter
