#pragma once

#include "android/AndroidToolchain.h"
#include "android/GradleInstalls.h"
#include "android/ToolVersions.h"
#include "android/ToolchainCleanup.h"
#include "inspection/Bundletool.h"
#include "platform/BusyGate.h"
#include "platform/ResultGuard.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

class CancellationToken;
class Defaults;

// Passes a download's progress on at most once per whole percent (once per MiB when the size is
// not known), so the screen redraws a bounded number of times per download. Any thread.
class BundletoolProgressRelay {
public:
    using Forward = std::function<void(qint64 received, std::optional<qint64> total)>;
    explicit BundletoolProgressRelay(Forward forward) : m_forward(std::move(forward)) {}

    void report(qint64 received, std::optional<qint64> total);
    bool shouldForward(qint64 received, std::optional<qint64> total);

private:
    std::mutex m_lock;
    int m_lastPercent = -1;
    qint64 m_lastReported = -1;
    Forward m_forward;
};

// The state of the Android tools tab and its actions: the toolchain overview of the chosen
// project (Gradle installations, daemons, caches, SDK, declared versions, build folders), the
// clean-ups, the sdk.dir writes and the bundletool jar, with a time-stamped log. Lives on the GUI
// thread; everything slow runs on its own pool and comes back here, and a result that a newer
// request has overtaken is dropped.
class AndroidToolsController : public QObject {
    Q_OBJECT
public:
    struct BundletoolProbe {
        QString jarPath;
        QString version;
        QString issue;
        bool operator==(const BundletoolProbe &) const = default;
    };
    struct BundletoolResolution {
        QString customPath;
        QString jarPath;
        bool isReady = false;
        bool operator==(const BundletoolResolution &) const = default;
    };
    // What one refresh reads, in the order it reads it. Tests put slow or counting ones in place.
    struct ProjectState {
        QString wrapperVersion;
        AndroidToolchain::SDKInfo sdk;
        QStringList buildFolders;
    };
    struct Loads {
        std::function<std::optional<ToolVersions>(const QString &folder, const QString &module)> versions;
        std::function<QList<AndroidToolchain::GradleInstall>(const std::optional<QString> &folder)> gradleInstalls;
        std::function<int()> daemonCount;
        std::function<ProjectState(const std::optional<QString> &folder)> projectState;
        // None when part of the folder could not be read: its size is not known.
        std::function<std::optional<qint64>(const QString &folder)> folderSize;
        // The real reads, looking for the Gradle, daemons and SDK where host says.
        static Loads standard(const HostTools &host = HostTools::current());
    };
    // An open panel: a file (with name filters) or a folder; onChosen runs only when the user
    // confirms. The screens provide it; without one the choose actions do nothing.
    struct PickRequest {
        enum class Kind { file, folder };
        Kind kind = Kind::file;
        QString message;
        QString buttonTitle;
        QString startFolder;
        QStringList nameFilters;
    };
    using Picker = std::function<void(const PickRequest &request, std::function<void(const QString &path)> onChosen)>;
    using Trasher = std::function<AndroidToolchain::TrashResult(const QStringList &paths)>;
    using BundletoolProber = std::function<BundletoolProbe(const QString &customPath, const QString &jdkHome)>;
    using BundletoolDownloader = std::function<QCoro::Task<QString>(QString jdkHome, Bundletool::Progress progress,
                                                                    std::shared_ptr<CancellationToken> cancellation)>;

    static constexpr int logLimit = 200;
    static constexpr int buildFolderDepth = 3;

    explicit AndroidToolsController(Defaults &defaults, QObject *parent = nullptr);
    ~AndroidToolsController() override;

    Defaults &defaults() const { return m_defaults; }

    // --- Toolchain overview ---
    const QList<AndroidToolchain::GradleInstall> &gradleInstalls() const { return m_gradleInstalls; }
    const QString &wrapperVersion() const { return m_wrapperVersion; }
    int daemonCount() const { return m_daemonCount; }
    // Once measured (cacheSizeKnown), none when part of the caches could not be read.
    std::optional<qint64> cacheSize() const { return m_cacheSize; }
    bool cacheSizeKnown() const { return m_cacheSizeKnown; }
    const QStringList &projectCleanTargets() const { return m_projectCleanTargets; }
    const QString &projectCleanRoot() const { return m_projectCleanRoot; }
    // Once measured (projectBuildSizeKnown), none when part of a folder could not be read; a
    // folder whose size is not known has none in projectCleanTargetSizes.
    std::optional<qint64> projectBuildSize() const { return m_projectBuildSize; }
    bool projectBuildSizeKnown() const { return m_projectBuildSizeKnown; }
    const QHash<QString, qint64> &projectCleanTargetSizes() const { return m_projectCleanTargetSizes; }
    const AndroidToolchain::SDKInfo &sdk() const { return m_sdk; }
    const std::optional<ToolVersions> &versions() const { return m_versions; }
    bool isRefreshing() const { return m_isRefreshing; }
    bool isWorking() const { return m_work.isBusy(); }
    // The action under way: the build form's project and module wait for it.
    const BusyGate &work() const { return m_work; }
    const QStringList &log() const { return m_log; }
    qint64 refreshGeneration() const { return qint64(m_refreshGeneration.current()); }
    const QString &lastModule() const { return m_lastModule; }

    // A module (even "") replaces the remembered one; none keeps it.
    void refreshToolchain(const QString &projectRoot, const std::optional<QString> &module);
    // Reads the toolchain for this project and module unless it has been read for them or is
    // being read now. Views call it whenever they come on screen: they are made again on every
    // redraw of the form, and a read for each of them would restart the one before it.
    void ensureToolchain(const QString &projectRoot, const QString &module);
    // "[HH:mm:ss] " + text; the oldest lines go beyond 200.
    void appendLog(const QString &text);

    // --- Maintenance ---
    void stopGradleDaemons(const QString &projectRoot, const QString &jdkHome);
    void cleanGradleCaches(const QString &projectRoot, bool buildRunning);
    bool canCleanProjectBuildFolders(const QString &projectRoot) const;
    void cleanProjectBuildFolders(const QString &projectRoot, const QStringList &protectedFolders, bool buildingThisProject);
    void writeDiscoveredSDKDir(const QString &projectRoot);
    void chooseSDKFolder(const QString &projectRoot);
    void writeSDKDir(const QString &sdkPath, const QString &projectRoot);

    // The form paths are compared in: standardized, links resolved or "/private" dropped.
    static QString normalizedCleanupPath(const QString &path, bool resolveLinks);
    // The targets that are, or hold, one of the protected folders.
    static QSet<QString> protectedTargetPaths(const QStringList &targets, const QStringList &protectedFolders,
                                              bool resolveLinks);
    struct CleanupOutcome {
        QStringList skipped;
        std::optional<AndroidToolchain::TrashResult> result; // none on failure
        QString error;
    };
    static CleanupOutcome trashUnprotectedTargets(const QStringList &targets, const QStringList &protectedFolders,
                                                  const Trasher &trasher);

    // --- bundletool ---
    const QString &bundletoolCustomPath() const { return m_bundletoolCustomPath; }
    const QString &bundletoolJarPath() const { return m_bundletoolJarPath; }
    const QString &bundletoolVersion() const { return m_bundletoolVersion; }
    const QString &bundletoolCustomIssue() const { return m_bundletoolCustomIssue; }
    bool bundletoolChecked() const { return m_bundletoolChecked; }
    bool isCheckingBundletool() const { return m_isCheckingBundletool; }
    bool isDownloadingBundletool() const { return m_isDownloadingBundletool; }
    qint64 bundletoolDownloadReceived() const { return m_bundletoolDownloadReceived; }
    std::optional<qint64> bundletoolDownloadTotal() const { return m_bundletoolDownloadTotal; }
    const QString &bundletoolDownloadError() const { return m_bundletoolDownloadError; }
    BundletoolResolution bundletoolResolution() const;

    void refreshBundletool(const QString &jdkHome, bool keepDownloadError);
    // Checks the jar unless it has been checked or is being checked now.
    void ensureBundletool(const QString &jdkHome);
    void downloadBundletool(const QString &jdkHome);
    void cancelBundletoolDownload();
    void chooseBundletoolJar(const QString &jdkHome);
    void setBundletoolCustomPath(const QString &path, const QString &jdkHome);

    static BundletoolProbe probeBundletool(const QString &customPath, const QString &jdkHome, const QString &managedJar,
                                           const QString &expectedSHA256 = QString::fromLatin1(Bundletool::pinnedSHA256));
    static bool isDownloadCancellation(const std::exception &error);
    static QString bundletoolStatusText(const QString &jarPath, const QString &version);
    static QString downloadProgressText(qint64 received, std::optional<qint64> total);

    // --- Services ---
    void setLoads(Loads loads) { m_loads = std::move(loads); }
    void setTrasher(Trasher trasher) { m_trasher = std::move(trasher); }
    void setBundletoolProber(BundletoolProber prober) { m_bundletoolProber = std::move(prober); }
    void setBundletoolDownloader(BundletoolDownloader downloader) { m_bundletoolDownloader = std::move(downloader); }
    void setPicker(Picker picker) { m_picker = std::move(picker); }
    bool hasPicker() const { return static_cast<bool>(m_picker); }

signals:
    // Any published value changed.
    void changed();
    // The jar settled on (or its readiness) changed: the build form follows it.
    void bundletoolResolutionChanged(const AndroidToolsController::BundletoolResolution &resolution);

private:
    QCoro::Task<void> refreshBody(ResultGuard guard, std::optional<QString> folder, QString module, QString root,
                                  Loads loads);
    QCoro::Task<void> downloadBody(ResultGuard guard, QString jdkHome, std::shared_ptr<BundletoolProgressRelay> relay,
                                   std::shared_ptr<CancellationToken> token, BundletoolDownloader downloader);
    void publish();
    // The one maintenance action under way; empty while another runs.
    std::shared_ptr<BusyGate::Hold> beginWork();
    void finishAction(std::shared_ptr<BusyGate::Hold> &hold, const QString &projectRoot);
    // The lines of a clean-up that stopped part way: where and why, and what it did not touch.
    void appendStopLines(const QString &failed, const AndroidToolchain::TrashResult &result);
    void storeCleanupDate();

    Defaults &m_defaults;

    QList<AndroidToolchain::GradleInstall> m_gradleInstalls;
    QString m_wrapperVersion;
    int m_daemonCount = 0;
    std::optional<qint64> m_cacheSize = 0;
    bool m_cacheSizeKnown = false;
    QStringList m_projectCleanTargets;
    QString m_projectCleanRoot;
    std::optional<qint64> m_projectBuildSize = 0;
    bool m_projectBuildSizeKnown = false;
    QHash<QString, qint64> m_projectCleanTargetSizes;
    AndroidToolchain::SDKInfo m_sdk;
    std::optional<ToolVersions> m_versions;
    bool m_isRefreshing = false;
    BusyGate m_work{[this] { publish(); }};
    QStringList m_log;

    QString m_bundletoolCustomPath;
    QString m_bundletoolJarPath;
    QString m_bundletoolVersion;
    QString m_bundletoolCustomIssue;
    bool m_bundletoolChecked = false;
    bool m_isCheckingBundletool = false;
    bool m_isDownloadingBundletool = false;
    qint64 m_bundletoolDownloadReceived = 0;
    std::optional<qint64> m_bundletoolDownloadTotal;
    QString m_bundletoolDownloadError;

    Generation m_refreshGeneration;
    QString m_lastModule;
    // The project and module the latest toolchain read was for; none before the first.
    std::optional<std::pair<QString, QString>> m_readFor;
    Generation m_bundletoolGeneration;
    Generation m_bundletoolDownloadGeneration;
    std::shared_ptr<CancellationToken> m_bundletoolDownloadTask;
    BundletoolResolution m_publishedResolution;

    Loads m_loads;
    Trasher m_trasher;
    BundletoolProber m_bundletoolProber;
    BundletoolDownloader m_bundletoolDownloader;
    Picker m_picker;
};

Q_DECLARE_METATYPE(AndroidToolsController::BundletoolResolution)
