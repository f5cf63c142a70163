#pragma once

#include "base/APKBuildProduct.h"
#include "base/StoredText.h"
#include "jobspec/PlayPublishConfig.h"
#include "play/PlayUploadResult.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace APKArchiveExporter {

// The tasks one Gradle run printed, task path (":app:minifyReleaseWithR8") to the words Gradle
// printed after it ("UP-TO-DATE", "NO-SOURCE", "" for a task that simply ran). The debug-file
// copies ask it whether a producing task ran when the file itself looks older than the run.
struct GradleTaskLog {
    QMap<QString, QString> tasks;

    // A later line without an outcome does not wipe the outcome an earlier line gave.
    void record(const QString &taskPath, const QString &outcome);
    bool isEmpty() const { return tasks.isEmpty(); }
    friend bool operator==(const GradleTaskLog &, const GradleTaskLog &) = default;
};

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
    // Set by the export once Gradle has run: when it was started, and the tasks it printed.
    std::optional<QDateTime> gradleStartedAt;
    std::optional<GradleTaskLog> taskLog;

    friend bool operator==(const Request &, const Request &) = default;
};

// What an Android build produced.
struct ExportResult {
    QString artifactPath;                 // the main copy in the output folder
    QStringList extraArtifactPaths;       // debug-file copies beside it, the mapping file first
    std::optional<PlayPublisher::UploadResult> playResult; // the Play step ran and succeeded
    std::optional<StoredText> playSkippedReason;           // why the Play step was skipped or failed
    friend bool operator==(const ExportResult &, const ExportResult &) = default;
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
