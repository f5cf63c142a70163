#pragma once

#include "android/AndroidToolchain.h"
#include "android/GradleInstalls.h"
#include "android/ToolVersions.h"
#include "base/InstalledJVM.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// What the tools tab reads of its neighbours: the build queue's jobs and the iOS build form's
// output folder. The composition root provides it; the tab redraws when it says changed().
class AndroidToolsNeighbours : public QObject {
    Q_OBJECT
public:
    struct Job {
        bool running = false;
        QString projectPath;      // an Android job's Gradle root, an iOS job's project file
        QString outputFolderPath;
        bool operator==(const Job &) const = default;
    };
    using QObject::QObject;
    virtual QList<Job> jobs() const = 0;
    virtual QString iosOutputFolderPath() const = 0;

signals:
    void changed();
};

// The tools tab's texts and decisions, worked out from the controller's and the forms' values
// without widgets, so the screen only lays them out.
namespace AndroidToolsPresentation {

using Job = AndroidToolsNeighbours::Job;

// "~" for home itself, "~/rest" inside it, any other path unchanged.
QString homeRelative(const QString &path, const QString &home);
// The path with every "<root>/" removed, so folders in the project read as relative paths.
QString relativeToRoot(const QString &path, const QString &root);

// A running job of this Gradle root (an iOS job's project file never is one).
bool isBuildingThisProject(const QList<Job> &jobs, const QString &gradleRoot);
bool anyJobRunning(const QList<Job> &jobs);
// The Android and iOS forms' output folders, then every job's, in that order.
QStringList protectedOutputFolders(const QString &androidOutput, const QString &iosOutput, const QList<Job> &jobs);

// ---- Shell ----
QString headerSubtitle(const QString &gradleRoot);
QString cacheConfirmationMessage(const QString &gradleUserHome, const QString &home);
// The build-folder confirmation: the recovery note, the kept folders, then the skipped ones.
QString buildFolderCleanMessage(const QStringList &targets, const QStringList &protectedFolders, const QString &gradleRoot);

// ---- Versions ----
struct Cell {
    QString label;
    QString value;
    bool operator==(const Cell &) const = default;
};
// "프로젝트를 선택하면…", "읽는 중…" or "모듈을 선택하면…" when the grid cannot be shown.
std::optional<QString> versionsMessage(const QString &gradleRoot, const std::optional<ToolVersions> &versions,
                                       bool refreshing);
// Three rows of five cells.
QList<QList<Cell>> versionGrid(const ToolVersions &versions, const std::optional<InstalledJVM> &jdk,
                               const AndroidToolchain::SDKInfo &sdk);
// "name version  ·  name version"; none without other plugins.
std::optional<QString> otherPluginsText(const ToolVersions &versions);
// The JDK majors the wrapper's Gradle runs on, when both ends are known.
std::optional<std::pair<int, int>> wrapperJDKRange(const QString &wrapperVersion);
std::optional<QString> jdkWarning(const std::optional<InstalledJVM> &jdk, const std::optional<ToolVersions> &versions,
                                  const QString &wrapperVersion);

// ---- Gradle ----
struct Styled {
    enum class Tone { primary, secondary, muted, danger };
    QString text;
    Tone tone = Tone::primary;
    bool operator==(const Styled &) const = default;
};
Styled wrapperText(const QString &wrapperVersion, const QString &gradleRoot, bool hasInstalledGradle);
std::optional<QString> wrapperRangeText(const QString &wrapperVersion);
QString noInstallationsText(bool refreshing);
Styled daemonCountText(int count);
QString stopDaemonsHelp(bool buildingThisProject);
bool canStopDaemons(const QString &gradleRoot, bool working, bool buildingThisProject);
// known: measured; size: none when part of the caches could not be read.
QString cacheSizeText(bool known, std::optional<qint64> size);
// What stands for a size that could not be measured: a folder of it this user may not read.
QString unknownSizeText();
QString cleanCacheHelp(bool anyRunning, const QString &cacheFolder, const QString &home);

// ---- SDK ----
bool sdkFound(const AndroidToolchain::SDKInfo &sdk);
QString sdkLocationText(const AndroidToolchain::SDKInfo &sdk);
// Where the SDK came from, or the search order with this machine's default folder.
Styled sdkSourceText(const AndroidToolchain::SDKInfo &sdk, const QString &defaultLocation = {});
// The first six entries, "—" for none, " 외 N" beyond six.
QString listText(const QStringList &entries);
Styled localPropertiesStatus(const QString &gradleRoot, const AndroidToolchain::SDKInfo &sdk);
bool canWriteDiscoveredSDKDir(const QString &gradleRoot, const AndroidToolchain::SDKInfo &sdk);

// ---- bundletool ----
struct BundletoolView {
    QString jarPath, version, customPath, customIssue, downloadError, managedJar, toolsDirectory;
    bool checked = false, checking = false, downloading = false;
    qint64 received = 0;
    std::optional<qint64> total;
};
bool usesManagedBundletool(const BundletoolView &view);
QString bundletoolCheckHelp(const BundletoolView &view);
Styled bundletoolExplanation(const BundletoolView &view);
QString downloadButtonTitle(const BundletoolView &view);
QString downloadButtonHelp(const BundletoolView &view, const QString &home);
// The line under the download button when no download runs: the error, or where the jar goes.
Styled downloadNote(const BundletoolView &view, const QString &home);
QString downloadProgressLine(const BundletoolView &view);
std::optional<double> downloadFraction(const BundletoolView &view); // none: indeterminate
QString customJarText(const BundletoolView &view);
std::optional<QString> customIssueText(const BundletoolView &view);

// ---- Project clean-up and log ----
// The message shown instead of the folder list, when there is one.
std::optional<QString> cleanupMessage(const QString &gradleRoot, const QString &scanRoot, const QStringList &targets);
QSet<QString> skippedTargets(const QStringList &targets, const QStringList &protectedFolders);
// The bytes the clean-up would free; none while the sizes are being measured, or when a folder
// could not be read (total is none then).
std::optional<qint64> cleanupByteTotal(const QStringList &targets, const QSet<QString> &skipped, bool sizesKnown,
                                       std::optional<qint64> total, const QHash<QString, qint64> &sizes);
struct CleanButton {
    bool enabled = false;
    QString help;
    bool operator==(const CleanButton &) const = default;
};
CleanButton cleanButton(bool canClean, bool buildingThisProject, bool refreshing, bool allSkipped);
// The last twelve lines, or the empty-log text (styled muted).
Styled logText(const QStringList &log);

} // namespace AndroidToolsPresentation
