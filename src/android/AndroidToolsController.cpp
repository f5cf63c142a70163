#include "android/AndroidToolsController.h"

#include "android/AndroidToolRunners.h"
#include "android/GradleLauncher.h"
#include "base/TextRules.h"
#include "cleanup/CleanupSettings.h"
#include "inspection/AndroidDetailsPresentation.h"
#include "inspection/InspectionSettings.h"
#include "platform/AppPaths.h"
#include "platform/ByteCountText.h"
#include "platform/CancellationToken.h"
#include "platform/Defaults.h"
#include "platform/OffThreadTask.h"
#include "platform/TextLines.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

struct AndroidToolsControllerTexts {
    Q_DECLARE_TR_FUNCTIONS(AndroidToolsController)
};

QString relativeToProject(const QString &path, const QString &root) {
    return root.isEmpty() ? path : QString(path).replace(root + QLatin1Char('/'), QString());
}

// Links resolved as far as the path exists, the rest appended: an output folder that a build has
// not made yet still compares against the folder it will be made in.
QString resolvedAsFarAsItExists(const QString &path) {
    QString existing = QDir::cleanPath(QDir(path).absolutePath());
    QStringList rest;
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            return QDir::cleanPath(path);
        rest.prepend(QFileInfo(existing).fileName());
        existing = parent;
    }
    QString resolved = QFileInfo(existing).canonicalFilePath();
    for (const QString &part : rest)
        resolved += QLatin1Char('/') + part;
    return QDir::cleanPath(resolved);
}

} // namespace

// ---- BundletoolProgressRelay --------------------------------------------------------------------

bool BundletoolProgressRelay::shouldForward(qint64 received, std::optional<qint64> total) {
    std::lock_guard lock(m_lock);
    if (!total || *total <= 0) {
        if (m_lastReported >= 0 && received - m_lastReported < (1 << 20))
            return false;
    } else {
        const qint64 clamped = std::clamp<qint64>(received, 0, *total);
        const int percent = static_cast<int>(clamped * 100 / *total);
        const bool completes = received >= *total && m_lastReported < *total;
        if (percent == m_lastPercent && !completes)
            return false;
        m_lastPercent = percent;
    }
    m_lastReported = received;
    return true;
}

void BundletoolProgressRelay::report(qint64 received, std::optional<qint64> total) {
    if (shouldForward(received, total) && m_forward)
        m_forward(received, total);
}

// ---- AndroidToolsController ---------------------------------------------------------------------

AndroidToolsController::Loads AndroidToolsController::Loads::standard(const HostTools &host) {
    Loads loads;
    loads.versions = [](const QString &folder, const QString &module) {
        return std::optional<ToolVersions>(AndroidProjectInspector::toolVersions(folder, module));
    };
    loads.gradleInstalls = [host](const std::optional<QString> &folder) {
        return AndroidToolchain::discoverGradleInstalls(folder, host);
    };
    loads.daemonCount = [host] { return AndroidToolchain::countGradleDaemons(host); };
    loads.projectState = [host](const std::optional<QString> &folder) {
        ProjectState state;
        if (folder)
            state.wrapperVersion = AndroidToolchain::wrapperGradleVersion(*folder).value_or(QString());
        state.sdk = AndroidToolchain::discoverSDK(folder, host);
        if (folder)
            state.buildFolders = AndroidToolchain::projectBuildFolders(*folder, buildFolderDepth);
        return state;
    };
    loads.folderSize = &AndroidToolchain::folderSize;
    return loads;
}

AndroidToolsController::AndroidToolsController(Defaults &defaults, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_loads(Loads::standard()), m_trasher(&AndroidToolchain::trashItems) {
    m_bundletoolCustomPath = InspectionSettings::bundletoolJar.read(defaults);
    m_bundletoolProber = [](const QString &customPath, const QString &jdkHome) {
        return probeBundletool(customPath, jdkHome, Bundletool::managedJarPath());
    };
    m_bundletoolDownloader = [](QString jdkHome, Bundletool::Progress progress, std::shared_ptr<CancellationToken> token) {
        return Bundletool::download(Bundletool::downloadURL(), Bundletool::toolsDirectory(), std::move(jdkHome),
                                    std::move(progress), std::move(token));
    };
    m_publishedResolution = bundletoolResolution();
}

AndroidToolsController::~AndroidToolsController() {
    if (m_bundletoolDownloadTask)
        m_bundletoolDownloadTask->cancel();
}

void AndroidToolsController::publish() {
    emit changed();
    const BundletoolResolution resolution = bundletoolResolution();
    if (resolution != m_publishedResolution) {
        m_publishedResolution = resolution;
        emit bundletoolResolutionChanged(resolution);
    }
}

void AndroidToolsController::appendLog(const QString &text) {
    m_log << QStringLiteral("[%1] %2").arg(QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss")), text);
    if (m_log.size() > logLimit)
        m_log.remove(0, m_log.size() - logLimit);
    publish();
}

// ---- Refresh ------------------------------------------------------------------------------------

void AndroidToolsController::refreshToolchain(const QString &projectRoot, const std::optional<QString> &module) {
    if (module)
        m_lastModule = *module;
    m_readFor = std::pair(projectRoot, m_lastModule);
    const ResultGuard guard(this, m_refreshGeneration);
    m_isRefreshing = true;
    if (m_projectCleanRoot != projectRoot) {
        m_projectCleanTargets.clear();
        m_projectCleanRoot.clear();
        m_projectBuildSize = 0;
        m_projectCleanTargetSizes.clear();
        m_projectBuildSizeKnown = false;
    }
    const std::optional<QString> folder = projectRoot.isEmpty() ? std::nullopt : std::optional<QString>(projectRoot);
    publish();
    refreshBody(guard, folder, m_lastModule, projectRoot, m_loads);
}

void AndroidToolsController::ensureToolchain(const QString &projectRoot, const QString &module) {
    if (m_readFor != std::pair(projectRoot, module))
        refreshToolchain(projectRoot, module);
}

QCoro::Task<void> AndroidToolsController::refreshBody(ResultGuard guard, std::optional<QString> folder, QString module,
                                                      QString root, Loads loads) {
    // One load after another, each off the GUI thread; a load that fails counts as empty. Before
    // each one: a controller that is gone, or a newer refresh, ends this one.
    auto versionsLoad = runOffThread([loads, folder, module] {
        return folder && !module.isEmpty() ? loads.versions(*folder, module) : std::nullopt;
    });
    const auto versions = co_await versionsLoad;
    if (!guard.stillCurrent())
        co_return;
    // Finding Gradle's installs and daemons starts tools (which, ps): on the workers for waits.
    auto installsLoad = runOffThread(WorkQueue::waiting(), [loads, folder] { return loads.gradleInstalls(folder); });
    const auto installs = co_await installsLoad;
    if (!guard.stillCurrent())
        co_return;
    auto daemonsLoad = runOffThread(WorkQueue::waiting(), [loads] { return loads.daemonCount(); });
    const auto daemons = co_await daemonsLoad;
    if (!guard.stillCurrent())
        co_return;
    auto stateLoad = runOffThread([loads, folder] { return loads.projectState(folder); });
    const auto state = co_await stateLoad;
    if (!guard.stillCurrent())
        co_return;

    const ProjectState project = state.valueOr(ProjectState{});
    m_gradleInstalls = installs.valueOr(QList<AndroidToolchain::GradleInstall>{});
    m_wrapperVersion = project.wrapperVersion;
    m_daemonCount = daemons.valueOr(0);
    m_sdk = project.sdk;
    m_versions = versions.valueOr(std::nullopt);
    if (m_projectCleanTargets != project.buildFolders || m_projectCleanRoot != root)
        m_projectBuildSizeKnown = false;
    m_projectCleanTargets = project.buildFolders;
    m_projectCleanRoot = root;
    m_isRefreshing = false;
    publish();

    const QStringList targets = project.buildFolders;
    auto sizesLoad = runOffThread([loads, targets] {
        QList<std::pair<QString, std::optional<qint64>>> sizes;
        for (const QString &target : targets)
            sizes.append({target, loads.folderSize(target)});
        return sizes;
    });
    const auto sizes = co_await sizesLoad;
    if (!guard.stillCurrent())
        co_return;
    m_projectCleanTargetSizes.clear();
    std::optional<qint64> total = 0;
    for (const auto &[path, size] : sizes.valueOr(QList<std::pair<QString, std::optional<qint64>>>{})) {
        if (size && !m_projectCleanTargetSizes.contains(path))
            m_projectCleanTargetSizes.insert(path, *size);
        // One folder that could not be read makes the sum unknown, never smaller.
        total = total && size ? std::optional(*total + *size) : std::nullopt;
    }
    m_projectBuildSize = total;
    m_projectBuildSizeKnown = true;
    publish();

    const QString caches = AndroidToolchain::gradleUserHome() + QStringLiteral("/caches");
    auto cacheLoad = runOffThread([loads, caches] { return loads.folderSize(caches); });
    const auto cache = co_await cacheLoad;
    if (!guard.stillCurrent())
        co_return;
    m_cacheSize = cache.valueOr(std::nullopt);
    m_cacheSizeKnown = true;
    publish();
}

// ---- Maintenance --------------------------------------------------------------------------------

std::shared_ptr<BusyGate::Hold> AndroidToolsController::beginWork() {
    auto hold = std::make_shared<BusyGate::Hold>(m_work.begin(AndroidToolsControllerTexts::tr("작업 중…")));
    return *hold ? hold : nullptr;
}

void AndroidToolsController::finishAction(std::shared_ptr<BusyGate::Hold> &hold, const QString &projectRoot) {
    hold.reset();
    // What the action changed shows in the overview of the project on screen now, which the form
    // may have moved to while it ran; the Gradle home it cleans is every project's.
    refreshToolchain(m_readFor ? m_readFor->first : projectRoot, std::nullopt);
}

void AndroidToolsController::appendStopLines(const QString &failed, const AndroidToolchain::TrashResult &result) {
    // After what went (said above), the folder it stopped at with why, and what it left as it was.
    if (result.stoppedAt.isEmpty())
        return;
    appendLog(failed + result.stopReason);
    if (const auto untouched = Trash::notTriedReport(result))
        appendLog(*untouched);
}

void AndroidToolsController::storeCleanupDate() {
    CleanupSettings::lastCleanupDate.write(m_defaults, QDateTime::currentDateTimeUtc());
}

void AndroidToolsController::stopGradleDaemons(const QString &projectRoot, const QString &jdkHome) {
    if (projectRoot.isEmpty()) return;
    auto hold = beginWork();
    if (!hold) return;
    // Gradle takes seconds to start and stop: never on a shared worker.
    runOffThread(WorkQueue::waiting(), [projectRoot, jdkHome] {
        const QString gradle = APKArchiveExporter::gradleExecutable(projectRoot);
        return AndroidToolchain::runCapturingOutput(gradle, {QStringLiteral("--stop")}, projectRoot, jdkHome);
    }).then(this, [this, hold, projectRoot](const Outcome<QString> &outcome) mutable {
        if (!outcome) {
            appendLog(AndroidToolsControllerTexts::tr("❌ 데몬 종료 실패: ") + outcome.errorText());
        } else {
            appendLog(AndroidToolsControllerTexts::tr("✅ gradlew --stop 완료"));
            const QStringList lines = TextLines::split(*outcome, {TextLines::Ends::lfCr});
            for (const QString &line : lines.mid(0, 6))
                appendLog(QStringLiteral("  ") + line);
        }
        finishAction(hold, projectRoot);
    });
}

void AndroidToolsController::cleanGradleCaches(const QString &projectRoot, bool buildRunning) {
    if (isWorking()) return;
    if (buildRunning) {
        appendLog(AndroidToolsControllerTexts::tr(
            "⚠️ 빌드가 실행 중이라 Gradle 캐시를 정리하지 않았습니다 — 빌드가 "
            "끝난 뒤 다시 시도하세요"));
        return;
    }
    auto hold = beginWork();
    const QString home = AndroidToolchain::gradleUserHome();
    // Only these two: the rest of the Gradle home (wrapper downloads, properties) stays.
    const QStringList targets{home + QStringLiteral("/caches"), home + QStringLiteral("/daemon")};
    runOffThread([trasher = m_trasher, targets] { return trasher(targets); })
        .then(this, [this, hold, projectRoot, targets](const Outcome<AndroidToolchain::TrashResult> &outcome) mutable {
            if (!outcome) {
                appendLog(AndroidToolsControllerTexts::tr("❌ 캐시 정리 실패: ") + outcome.errorText());
            } else {
                const QStringList moved = outcome->trashed + outcome->deletedWithoutTrash;
                if (moved.isEmpty() && outcome->stoppedAt.isEmpty()) {
                    appendLog(AndroidToolsControllerTexts::tr("⚠️ 정리할 Gradle 캐시가 없습니다: ") +
                              targets.join(QStringLiteral(", ")));
                } else if (!moved.isEmpty()) {
                    appendLog((outcome->intoTrash() ? AndroidToolsControllerTexts::tr("✅ Gradle 캐시를 휴지통으로 옮겼습니다: %1")
                                                    : AndroidToolsControllerTexts::tr("✅ Gradle 캐시를 정리했습니다: %1"))
                                  .arg(moved.join(QStringLiteral(", "))));
                    if (const auto report = AndroidToolchain::trashReport(outcome->deletedWithoutTrash))
                        appendLog(*report);
                    storeCleanupDate();
                }
                appendStopLines(AndroidToolsControllerTexts::tr("❌ 캐시 정리 실패: "), *outcome);
            }
            finishAction(hold, projectRoot);
        });
}

bool AndroidToolsController::canCleanProjectBuildFolders(const QString &projectRoot) const {
    return !projectRoot.isEmpty() && !isWorking() && !m_isRefreshing && m_projectCleanRoot == projectRoot &&
           !m_projectCleanTargets.isEmpty();
}

void AndroidToolsController::cleanProjectBuildFolders(const QString &projectRoot, const QStringList &protectedFolders,
                                                      bool buildingThisProject) {
    if (!canCleanProjectBuildFolders(projectRoot))
        return;
    if (buildingThisProject) {
        appendLog(AndroidToolsControllerTexts::tr(
            "⚠️ 이 프로젝트 빌드가 실행 중이라 빌드 폴더를 정리하지 않았습니다 "
            "— 빌드가 끝난 뒤 다시 시도하세요"));
        return;
    }
    auto hold = beginWork();
    const QStringList targets = m_projectCleanTargets;
    runOffThread([targets, protectedFolders, trasher = m_trasher] {
        return trashUnprotectedTargets(targets, protectedFolders, trasher);
    }).then(this, [this, hold, projectRoot, targets](const Outcome<CleanupOutcome> &done) mutable {
        CleanupOutcome outcome = done.valueOr(CleanupOutcome{});
        if (!done)
            outcome.error = done.errorText();
        if (!outcome.skipped.isEmpty()) {
            QStringList names;
            for (const QString &path : outcome.skipped)
                names << relativeToProject(path, projectRoot);
            appendLog(AndroidToolsControllerTexts::tr(
                          "⚠️ 저장 폴더(산출물)가 들어 있어 건너뛰었습니다: ") +
                      AndroidToolchain::listPreview(names, 5, QStringLiteral(", ")));
        }
        if (!outcome.result) {
            appendLog(AndroidToolsControllerTexts::tr("❌ 빌드 폴더 정리 실패: ") + outcome.error);
        } else {
            const qsizetype moved = outcome.result->trashed.size() + outcome.result->deletedWithoutTrash.size();
            if (moved == 0 && outcome.skipped.size() < targets.size() && outcome.result->stoppedAt.isEmpty()) {
                appendLog(AndroidToolsControllerTexts::tr(
                    "⚠️ 빌드 폴더가 이미 없습니다 — 다시 읽습니다"));
            } else if (moved > 0) {
                appendLog(outcome.result->intoTrash()
                              ? AndroidToolsControllerTexts::tr("✅ 프로젝트 빌드 폴더 %n개를 휴지통으로 옮겼습니다", nullptr,
                                                                int(moved))
                              : AndroidToolsControllerTexts::tr("✅ 프로젝트 빌드 폴더 %n개를 정리했습니다", nullptr, int(moved)));
                if (const auto report = AndroidToolchain::trashReport(outcome.result->deletedWithoutTrash))
                    appendLog(*report);
                storeCleanupDate();
            }
            appendStopLines(AndroidToolsControllerTexts::tr("❌ 빌드 폴더 정리 실패: "), *outcome.result);
        }
        finishAction(hold, projectRoot);
    });
}

QString AndroidToolsController::normalizedCleanupPath(const QString &path, bool resolveLinks) {
    if (resolveLinks)
        return resolvedAsFarAsItExists(path);
    const QString standardized = QDir::cleanPath(QDir(path).absolutePath());
    // macOS shows these three folders both with and without their "/private" prefix.
    for (const char *prefix : {"/private/tmp", "/private/var", "/private/etc"}) {
        const QString p = QLatin1String(prefix);
        if (standardized == p || standardized.startsWith(p + QLatin1Char('/')))
            return standardized.mid(8);
    }
    return standardized;
}

QSet<QString> AndroidToolsController::protectedTargetPaths(const QStringList &targets, const QStringList &protectedFolders,
                                                           bool resolveLinks) {
    QStringList folders;
    for (const QString &folder : protectedFolders) {
        const QString trimmed = TextRules::trimmed(folder);
        if (!trimmed.isEmpty())
            folders << normalizedCleanupPath(trimmed, resolveLinks);
    }
    QSet<QString> protectedTargets;
    if (folders.isEmpty())
        return protectedTargets;
    for (const QString &target : targets) {
        const QString normalized = normalizedCleanupPath(target, resolveLinks);
        const bool holds = std::any_of(folders.begin(), folders.end(), [&normalized](const QString &folder) {
            return folder == normalized || folder.startsWith(normalized + QLatin1Char('/'));
        });
        if (holds)
            protectedTargets.insert(target);
    }
    return protectedTargets;
}

AndroidToolsController::CleanupOutcome AndroidToolsController::trashUnprotectedTargets(const QStringList &targets,
                                                                                      const QStringList &protectedFolders,
                                                                                      const Trasher &trasher) {
    // Both ways: an output folder reached through a link protects the folder the link leads into.
    const QSet<QString> skippedSet =
        protectedTargetPaths(targets, protectedFolders, true) | protectedTargetPaths(targets, protectedFolders, false);
    CleanupOutcome outcome;
    QStringList remaining;
    for (const QString &target : targets)
        (skippedSet.contains(target) ? outcome.skipped : remaining) << target;
    if (remaining.isEmpty()) {
        outcome.result = AndroidToolchain::TrashResult{};
        return outcome;
    }
    try {
        outcome.result = trasher(remaining);
    } catch (const std::exception &error) {
        outcome.error = DovenrikError::describe(error);
    }
    return outcome;
}

void AndroidToolsController::writeDiscoveredSDKDir(const QString &projectRoot) {
    if (projectRoot.isEmpty() || !m_sdk.exists || m_sdk.path.isEmpty())
        return;
    writeSDKDir(m_sdk.path, projectRoot);
}

void AndroidToolsController::chooseSDKFolder(const QString &projectRoot) {
    if (!m_picker)
        return;
    PickRequest request;
    request.kind = PickRequest::Kind::folder;
    request.message =
        AndroidToolsControllerTexts::tr("Android SDK 폴더(platforms, build-tools 가 있는 곳)를 선택하세요");
    request.buttonTitle = AndroidToolsControllerTexts::tr("선택");
    if (m_sdk.exists)
        request.startFolder = m_sdk.path;
    m_picker(request, [this, guard = ResultGuard(this), projectRoot](const QString &folder) {
        if (!guard.stillCurrent())
            return;
        if (projectRoot.isEmpty()) {
            appendLog(AndroidToolsControllerTexts::tr("⚠️ 프로젝트를 먼저 선택하세요."));
            return;
        }
        writeSDKDir(folder, projectRoot);
    });
}

void AndroidToolsController::writeSDKDir(const QString &sdkPath, const QString &projectRoot) {
    runOffThread([sdkPath, projectRoot] { AndroidToolchain::writeLocalPropertiesSDKDir(projectRoot, sdkPath); })
        .then(this, [this, sdkPath, projectRoot](const Outcome<void> &outcome) {
            if (!outcome)
                appendLog(AndroidToolsControllerTexts::tr("❌ local.properties 쓰기 실패: ") + outcome.errorText());
            else
                appendLog(AndroidToolsControllerTexts::tr("✅ local.properties 에 sdk.dir=%1 기록").arg(sdkPath));
            refreshToolchain(projectRoot, std::nullopt);
        });
}

// ---- bundletool ---------------------------------------------------------------------------------

AndroidToolsController::BundletoolResolution AndroidToolsController::bundletoolResolution() const {
    return {m_bundletoolCustomPath, m_bundletoolJarPath, m_bundletoolChecked && !m_isCheckingBundletool};
}

void AndroidToolsController::refreshBundletool(const QString &jdkHome, bool keepDownloadError) {
    const ResultGuard guard(this, m_bundletoolGeneration);
    const QString customPath = m_bundletoolCustomPath;
    m_isCheckingBundletool = true;
    publish();
    runOffThread(WorkQueue::waiting(), [prober = m_bundletoolProber, customPath, jdkHome] { return prober(customPath, jdkHome); })
        .then(this, [this, guard, keepDownloadError](const Outcome<BundletoolProbe> &outcome) {
            if (!guard.stillCurrent())
                return;
            const BundletoolProbe probe = outcome.valueOr(BundletoolProbe{});
            m_bundletoolJarPath = probe.jarPath;
            m_bundletoolVersion = probe.version;
            m_bundletoolCustomIssue = probe.issue;
            if (!keepDownloadError && !probe.jarPath.isEmpty() && !m_isDownloadingBundletool)
                m_bundletoolDownloadError.clear();
            m_bundletoolChecked = true;
            m_isCheckingBundletool = false;
            publish();
        });
}

void AndroidToolsController::ensureBundletool(const QString &jdkHome) {
    if (!m_bundletoolChecked && !m_isCheckingBundletool)
        refreshBundletool(jdkHome, false);
}

void AndroidToolsController::downloadBundletool(const QString &jdkHome) {
    if (m_isDownloadingBundletool)
        return;
    const ResultGuard guard(this, m_bundletoolDownloadGeneration);
    m_isDownloadingBundletool = true;
    m_bundletoolDownloadError.clear();
    m_bundletoolDownloadReceived = 0;
    m_bundletoolDownloadTotal.reset();
    appendLog(AndroidToolsControllerTexts::tr("· bundletool %1 내려받는 중… (%2)")
                  .arg(QLatin1String(Bundletool::version), Bundletool::downloadURL().toString()));
    // Reports may come from any thread; the state changes on the GUI thread only.
    auto relay = std::make_shared<BundletoolProgressRelay>([this, guard](qint64 received, std::optional<qint64> total) {
        guard.post([this, received, total] {
            if (!m_isDownloadingBundletool)
                return;
            m_bundletoolDownloadReceived = received;
            m_bundletoolDownloadTotal = total;
            publish();
        });
    });
    m_bundletoolDownloadTask = CancellationToken::create();
    downloadBody(guard, jdkHome, relay, m_bundletoolDownloadTask, m_bundletoolDownloader);
}

QCoro::Task<void> AndroidToolsController::downloadBody(ResultGuard guard, QString jdkHome,
                                                       std::shared_ptr<BundletoolProgressRelay> relay,
                                                       std::shared_ptr<CancellationToken> token,
                                                       BundletoolDownloader downloader) {
    std::optional<QString> jar;
    QString error;
    bool cancelled = false;
    try {
        auto download = downloader(jdkHome, [relay](qint64 received, std::optional<qint64> total) { relay->report(received, total); },
                                   token);
        jar = co_await std::move(download);
    } catch (const std::exception &failure) {
        cancelled = isDownloadCancellation(failure);
        error = DovenrikError::describe(failure);
    }
    if (!guard.stillCurrent())
        co_return;
    m_bundletoolDownloadTask.reset();
    m_isDownloadingBundletool = false;
    if (cancelled) {
        appendLog(AndroidToolsControllerTexts::tr("⏹ bundletool 내려받기를 취소했습니다"));
    } else if (!jar) {
        m_bundletoolDownloadError = error;
        appendLog(AndroidToolsControllerTexts::tr("❌ bundletool 내려받기 실패: ") + error);
    } else {
        appendLog(AndroidToolsControllerTexts::tr("✅ bundletool %1 내려받기 완료: %2")
                      .arg(QLatin1String(Bundletool::version), *jar));
    }
    refreshBundletool(jdkHome, true);
}

void AndroidToolsController::cancelBundletoolDownload() {
    if (m_bundletoolDownloadTask)
        m_bundletoolDownloadTask->cancel();
}

void AndroidToolsController::chooseBundletoolJar(const QString &jdkHome) {
    if (!m_picker)
        return;
    PickRequest request;
    request.kind = PickRequest::Kind::file;
    request.message = AndroidToolsControllerTexts::tr("java -jar 로 실행되는 bundletool-all-<버전>.jar 를 선택하세요");
    request.buttonTitle = AndroidToolsControllerTexts::tr("선택");
    request.nameFilters = {QStringLiteral("*.jar")};
    if (!m_bundletoolCustomPath.isEmpty())
        request.startFolder = QFileInfo(AppPaths::expandTilde(m_bundletoolCustomPath)).absolutePath();
    m_picker(request, [this, guard = ResultGuard(this), jdkHome](const QString &path) {
        if (guard.stillCurrent())
            setBundletoolCustomPath(path, jdkHome);
    });
}

void AndroidToolsController::setBundletoolCustomPath(const QString &path, const QString &jdkHome) {
    const QString trimmed = TextRules::trimmed(path);
    m_bundletoolCustomPath = trimmed;
    m_bundletoolDownloadError.clear();
    if (!trimmed.isEmpty()) {
        InspectionSettings::bundletoolJar.write(m_defaults, trimmed);
        appendLog(AndroidToolsControllerTexts::tr("· bundletool jar 지정: ") + trimmed);
    } else {
        InspectionSettings::bundletoolJar.remove(m_defaults);
        appendLog(AndroidToolsControllerTexts::tr("· bundletool 직접 지정을 해제했습니다 — 기본 위치의 jar 를 씁니다"));
    }
    refreshBundletool(jdkHome, false);
}

AndroidToolsController::BundletoolProbe AndroidToolsController::probeBundletool(const QString &customPath,
                                                                                const QString &jdkHome,
                                                                                const QString &managedJar,
                                                                                const QString &expectedSHA256) {
    const QString trimmed = TextRules::trimmed(customPath);
    QString issue;
    if (!trimmed.isEmpty()) {
        const QString expanded = AppPaths::expandTilde(trimmed);
        if (!QFileInfo::exists(expanded))
            issue = AndroidToolsControllerTexts::tr("지정한 jar 가 없습니다: ") + trimmed;
        else if (!Bundletool::verifyJar(expanded))
            issue = AndroidToolsControllerTexts::tr(
                        "java -jar 로 실행되는 bundletool jar 가 아닙니다 (Main-Class 없음): ") +
                    trimmed;
    }
    const std::optional<QString> jar = Bundletool::resolveJar(trimmed, managedJar, expectedSHA256);
    if (!jar)
        return {QString(), QString(), issue};
    static const QRegularExpression named(QStringLiteral(R"(^bundletool(?:-all)?-(\d+(?:\.\d+)+)\.jar$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString version;
    if (const QRegularExpressionMatch match = named.match(QFileInfo(*jar).fileName()); match.hasMatch()) {
        version = match.captured(1);
    } else {
        try {
            version = Bundletool::filterJavaNoise(Bundletool::run(*jar, jdkHome, {QStringLiteral("version")}));
        } catch (const std::exception &) {
            version.clear();
        }
    }
    return {*jar, version, issue};
}

bool AndroidToolsController::isDownloadCancellation(const std::exception &error) {
    return dynamic_cast<const CancellationError *>(&error) != nullptr;
}

QString AndroidToolsController::bundletoolStatusText(const QString &jarPath, const QString &version) {
    if (jarPath.isEmpty()) return AndroidToolsControllerTexts::tr("없음");
    return jarPath + QStringLiteral(" · ") +
           (version.isEmpty() ? AndroidToolsControllerTexts::tr("버전 확인 실패") : version);
}

QString AndroidToolsController::downloadProgressText(qint64 received, std::optional<qint64> total) {
    const QString receivedText = ByteCountText::file(received);
    if (!total || *total < 1)
        return receivedText;
    const qint64 percent = std::clamp<qint64>(received, 0, *total) * 100 / *total;
    return QStringLiteral("%1 / %2 (%3%)").arg(receivedText, ByteCountText::file(*total)).arg(percent);
}
