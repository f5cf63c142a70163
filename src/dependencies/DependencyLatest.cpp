#include "dependencies/DependencyController.h"

#include "android/GradleText.h"
#include "base/SemanticVersion.h"
#include "base/TextRules.h"
#include "ios/IPAToolPaths.h"
#include "platform/PlatformWords.h"
#include "platform/GuiThread.h"
#include "platform/OffThreadTask.h"

namespace {

// Walks a batch of lookups on the GUI thread; holds the service, so the batch ends cleanly even
// when the controller goes first.
QCoro::Task<void> runLatestBatch(std::shared_ptr<const DependencyVersionService> service,
                                 QList<QPair<QString, ProjectDependency>> pairs,
                                 DependencyVersionService::Report report, std::shared_ptr<CancellationToken> token,
                                 std::function<void()> finish) {
    if (!pairs.isEmpty()) {
        auto lookups = service->lookupLatest(std::move(pairs), DependencyController::lookupConcurrency,
                                             std::move(report), token);
        co_await std::move(lookups);
    }
    finish();
}

} // namespace

void DependencyController::setLatest(QHash<QString, LatestAnswer> latest) {
    m_latest = std::move(latest);
    m_statusCache.clear();
    m_newerCache.clear();
    Q_EMIT changed();
}

std::optional<DependencyController::Progress> DependencyController::latestProgress(AppPlatform platform) const {
    const auto it = m_progress.find(platform);
    if (it == m_progress.end())
        return std::nullopt;
    return it->second;
}

QList<ProjectDependency> DependencyController::lookupCandidates(AppPlatform platform) const {
    const DependencyPlatformState &current = platform == AppPlatform::ios ? m_ios : m_android;
    // The declared ones first, then the Gradle run's entries that add a key; read in place, as
    // the header counts them after each run of two thousand libraries.
    QSet<QString> seen;
    QList<ProjectDependency> candidates = lookupDependencies(current.dependencies, seen);
    if (platform == AppPlatform::android && current.hasResolved)
        candidates += lookupDependencies(current.resolvedEntries, seen);
    return candidates;
}

void DependencyController::startLatestLookup(AppPlatform platform, bool ignoringCache) {
    DOVENRIK_ASSERT_GUI_THREAD();
    QList<ProjectDependency> chosen;
    for (const ProjectDependency &dependency : lookupCandidates(platform)) {
        const std::optional<QString> key = dependency.lookupKey();
        if (key && (ignoringCache || !m_latest.contains(*key)))
            chosen.append(dependency);
    }
    if (chosen.isEmpty())
        return;
    cancelLatestLookup(platform);
    // The batch of the platform now under way; cancelling it or starting another drops its answers.
    const ResultGuard guard = ResultGuard::current(this, latestGeneration(platform));
    if (ignoringCache) {
        QHash<QString, LatestAnswer> kept = m_latest;
        for (const ProjectDependency &dependency : chosen)
            kept.remove(*dependency.lookupKey());
        setLatest(std::move(kept));
    }
    m_progress[platform] = {0, static_cast<int>(chosen.size())};
    Q_EMIT changed();

    auto token = CancellationToken::create();
    m_latestTasks[platform] = token;
    QSet<QString> seen;
    auto report = [this, guard, platform](const QString &key, const DependencyVersionService::Outcome &outcome) {
        if (!guard.stillCurrent()) return;
        LatestAnswer answer;
        if (outcome.failed()) {
            answer.error = outcome.errorText();
            answer.unreachable = outcome.unreachable();
        } else
            answer.info = outcome.latest;
        receiveLatestResult(key, answer, platform);
    };
    auto finish = [this, guard, platform] {
        if (guard.stillCurrent()) finishLatestBatch(platform);
    };
    runLatestBatch(m_versionService, lookupPairs(chosen, seen), std::move(report), token, std::move(finish));
}

void DependencyController::cancelLatestLookup(AppPlatform platform) {
    m_pendingLatest.erase(platform);
    if (auto task = m_latestTasks.find(platform); task != m_latestTasks.end()) {
        if (task->second)
            task->second->cancel();
        m_latestTasks.erase(task);
    }
    latestGeneration(platform).invalidate();
    if (m_progress.erase(platform) > 0)
        Q_EMIT changed();
}

void DependencyController::receiveLatestResult(const QString &key, const LatestAnswer &answer, AppPlatform platform) {
    m_pendingLatest[platform].insert(key, answer);
    if (m_pendingFlush && m_pendingFlush->isPending())
        return;
    m_pendingFlush = m_services.timers->after(flushDelay, this, [this] { flushPendingLatest(); });
}

void DependencyController::flushPendingLatest() {
    if (m_pendingFlush) {
        m_pendingFlush->cancel();
        m_pendingFlush.reset();
    }
    if (m_pendingLatest.empty())
        return;
    QHash<QString, LatestAnswer> latest = m_latest;
    std::map<AppPlatform, Progress> progress = m_progress;
    for (const auto &[platform, answers] : m_pendingLatest) {
        for (auto it = answers.cbegin(); it != answers.cend(); ++it)
            latest.insert(it.key(), it.value());
        if (auto entry = progress.find(platform); entry != progress.end())
            entry->second.done = std::min(entry->second.total, entry->second.done + static_cast<int>(answers.size()));
    }
    m_pendingLatest.clear();
    m_progress = std::move(progress);
    setLatest(std::move(latest));
}

void DependencyController::finishLatestBatch(AppPlatform platform) {
    flushPendingLatest();
    m_progress.erase(platform);
    m_latestTasks.erase(platform);
    Q_EMIT changed();
}

int DependencyController::unreachableLookups(AppPlatform platform) const {
    return lookupTally(platform).unreachable;
}

std::optional<LatestVersionInfo> DependencyController::latestInfo(const ProjectDependency &dependency) const {
    const std::optional<QString> key = dependency.lookupKey();
    if (!key)
        return std::nullopt;
    const auto answer = m_latest.constFind(*key);
    if (answer == m_latest.cend())
        return std::nullopt;
    return answer->info;
}

std::optional<QString> DependencyController::latestError(const ProjectDependency &dependency) const {
    const std::optional<QString> key = dependency.lookupKey();
    if (!key)
        return std::nullopt;
    const auto answer = m_latest.constFind(*key);
    if (answer == m_latest.cend())
        return std::nullopt;
    return answer->error;
}

// --- Comparison ------------------------------------------------------------------------------

QString DependencyController::memoKey(const ProjectDependency &dependency) {
    return dependency.id() + QLatin1Char('|') + dependency.version;
}

bool DependencyController::hasNewerVersion(const ProjectDependency &dependency) const {
    if (m_latest.isEmpty())
        return false;
    const QString memo = memoKey(dependency);
    if (auto it = m_newerCache.constFind(memo); it != m_newerCache.cend())
        return it.value();
    bool newer = false;
    const std::optional<LatestVersionInfo> found = latestInfo(dependency);
    const std::optional<QString> current = dependency.comparableVersion();
    if (found && current) {
        const std::optional<SemanticVersion> latest = SemanticVersion::parse(found->version);
        const std::optional<SemanticVersion> now = SemanticVersion::parse(*current);
        if (latest && now) {
            if (dependency.kind == ProjectDependency::Kind::swiftPackage)
                newer = SemanticVersion::compare(*latest, *now, true) > 0;
            else
                newer = SemanticVersion::compare(*now, *latest, false) < 0;
        }
    }
    m_newerCache.insert(memo, newer);
    return newer;
}

DependencyController::LatestStatus DependencyController::latestStatus(const ProjectDependency &dependency) const {
    using Kind = LatestStatus::Kind;
    const std::optional<QString> key = dependency.lookupKey();
    if (!key)
        return {Kind::notApplicable, {}, {}};
    const auto answer = m_latest.constFind(*key);
    if (answer == m_latest.cend()) {
        const bool running = m_progress.find(platformOf(dependency.kind)) != m_progress.end();
        return {running ? Kind::lookingUp : Kind::notLookedUp, {}, {}};
    }
    const QString memo = memoKey(dependency);
    if (auto it = m_statusCache.constFind(memo); it != m_statusCache.cend())
        return it.value();
    LatestStatus status;
    if (answer->error)
        status = {Kind::failed, *answer->error, {}};
    else if (answer->info && dependency.comparableVersion())
        status = {hasNewerVersion(dependency) ? Kind::newer : Kind::upToDate, {}, answer->info};
    else if (answer->info)
        status = {Kind::notComparable, {}, answer->info};
    else
        status = {Kind::noVersions, {}, {}};
    m_statusCache.insert(memo, status);
    return status;
}

std::optional<QString> DependencyController::latestText(const ProjectDependency &dependency) const {
    using Kind = LatestStatus::Kind;
    const LatestStatus status = latestStatus(dependency);
    switch (status.kind) {
    case Kind::newer:
        return tr("%1 (새 버전)").arg(status.info->version);
    case Kind::upToDate:
        return status.info->version;
    case Kind::notComparable:
        return tr("%1 (비교 불가)").arg(status.info->version);
    case Kind::noVersions:
        return tr("없음");
    case Kind::failed:
        return tr("조회 실패");
    default:
        return std::nullopt;
    }
}

std::optional<QString> DependencyController::updateDisabledReason(const ProjectDependency &dependency,
                                                                  bool buildRunning) const {
    if (m_updatingKey)
        return *m_updatingKey == dependency.id() ? tr("업데이트 중") : tr("다른 항목을 업데이트하는 중입니다");
    if (m_writes.isBusy())
        return m_writes.refusal();
    if (buildRunning)
        return tr("빌드 중");
    if (std::optional<QString> unavailable = updateUnavailableReason(dependency))
        return unavailable;
    if (const std::optional<QString> blocked = dependency.updateBlockReason())
        return blocked;
    if (latestInfo(dependency)) {
        if (dependency.comparableVersion())
            return hasNewerVersion(dependency) ? std::nullopt : std::optional<QString>(tr("이미 최신 버전입니다"));
        return tr("현재 버전을 비교할 수 없습니다");
    }
    if (latestError(dependency))
        return tr("최신 버전 조회에 실패했습니다");
    return tr("최신 버전을 먼저 확인하세요");
}

std::optional<QString> DependencyController::updateUnavailableReason(const ProjectDependency &dependency) const {
    if (dependency.kind != ProjectDependency::Kind::swiftPackage) return std::nullopt;
    if (!m_hasXcodebuild)
        m_hasXcodebuild = ProcessRunner::isExecutableFile(m_services.xcodebuild ? m_services.xcodebuild()
                                                                                : IPAToolPaths::xcodebuildPath());
    if (*m_hasXcodebuild) return std::nullopt;
    return tr("Swift 패키지 업데이트는 xcodebuild 로 패키지를 다시 맞춥니다. %1").arg(PlatformWords::macWithXcodeNeeded());
}

// --- The single update -----------------------------------------------------------------------

void DependencyController::startUpdate(const ProjectDependency &dependency, const LibraryTarget &target,
                                       AppPlatform platform) {
    DOVENRIK_ASSERT_GUI_THREAD();
    const std::optional<LatestVersionInfo> found = latestInfo(dependency);
    const std::optional<QString> key = dependency.lookupKey();
    // Off a Mac the files would be rewritten and the resolution that must follow could only fail.
    const std::optional<QString> unavailable =
        m_updatingKey || m_writes.isBusy() ? std::nullopt : updateUnavailableReason(dependency);
    if (unavailable) {
        m_updateLogItemID = dependency.id();
        m_updateLog = *unavailable;
        m_updateError = *unavailable;
        m_updateMessage = tr("업데이트하지 않음: %1").arg(dependency.name);
        m_updateFailed = true;
        Q_EMIT changed();
        return;
    }
    // Without a scheme xcodebuild cannot settle the pins, and an update would stop half done.
    if (m_updatingKey || m_writes.isBusy() || !found || !key ||
        (platform == AppPlatform::ios && dependency.kind == ProjectDependency::Kind::swiftPackage &&
         target.scheme.isEmpty()))
        return;
    m_updateLog = tr("%1 %2 → %3 업데이트 중…").arg(dependency.name, dependency.version, found->version);
    BusyGate::Hold hold = m_writes.begin(m_updateLog);
    m_updatingKey = dependency.id();
    m_updateLogItemID = dependency.id();
    m_updateError.reset();
    m_updateMessage.clear();
    m_updateFailed = false;
    Q_EMIT changed();
    runUpdate({platform, dependency, *found, *key, target}, std::move(hold));
}

QCoro::Task<void> DependencyController::runUpdate(UpdateRequest request, BusyGate::Hold hold) {
    const ResultGuard owner(this);
    auto rewriting = runOffThread([request, swift = m_services.updateSwiftPackage, gradle = m_services.updateGradle] {
        if (request.platform == AppPlatform::android)
            return gradle(request.dependency, request.target, request.project);
        return swift(request.dependency, request.target, request.project);
    });
    const Outcome<DependencyUpdateReport> outcome = co_await rewriting;
    if (!owner.ownerAlive()) co_return;
    const QString &name = request.dependency.name;
    const QString &target = request.target.version;
    if (!outcome) {
        const QString description = outcome.errorText();
        m_updateLog = tr("업데이트 실패: %1").arg(description);
        m_updateError = description;
        m_updateMessage = tr("업데이트 실패: %1").arg(name);
        m_updateFailed = true;
    } else {
        const DependencyUpdateReport &report = *outcome;
        m_updateLog = report.logText();
        if (report.changedFiles.isEmpty()) {
            m_updateError = tr("변경된 파일이 없습니다 — 로그를 확인하세요");
            m_updateMessage = tr("업데이트 실패: %1 (변경된 파일 없음)").arg(name);
        } else if (report.resolveSucceeded == false) {
            m_updateError = tr("xcodebuild -resolvePackageDependencies 실패 — 파일은 수정됐습니다. 로그를 확인하세요.");
            m_updateMessage = tr("업데이트 후 resolve 실패: %1").arg(name);
        } else if (report.unexpectedResolvedVersion) {
            //: %1 is the package and %2 the version, each with its particle: "Alamofire 가", "5.8.1 로".
            m_updateError = tr("resolve 후 %1 %2 고정됐습니다 (목표 %3) — 다른 패키지나 프로젝트의 요구 범위를 "
                               "확인하세요. 로그에 파일별 결과가 있습니다.")
                                .arg(TextRules::withParticle(name, TextRules::Particle::subject),
                                     TextRules::withParticle(*report.unexpectedResolvedVersion, TextRules::Particle::toward),
                                     target);
            m_updateMessage = tr("업데이트 반영 안 됨: %1 → resolve 결과 %2").arg(name, *report.unexpectedResolvedVersion);
        } else {
            m_updateMessage = tr("업데이트 완료: %1 %2 → %3").arg(name, request.dependency.version, target);
        }
        m_updateFailed = m_updateError.has_value();
    }
    { const BusyGate::Hold ended = std::move(hold); }
    m_updatingKey.reset();
    Q_EMIT changed();

    const auto recorded = m_latestProjectKeys.find(request.platform);
    const bool known = recorded != m_latestProjectKeys.end();
    if (request.platform == AppPlatform::ios && known && recorded->second == request.project.projectFilePath) {
        scanIOS(request.project.projectFilePath, request.project.isWorkspace);
    } else if (request.platform == AppPlatform::android && known &&
               recorded->second == request.project.gradleRootPath && m_androidModuleKey == GradleText::trimColons(request.project.module)) {
        scanAndroid(request.project.gradleRootPath, request.project.module);
    } else {
        m_updateMessage += tr(" · 다른 프로젝트로 바뀌어 목록은 새로고침하지 않았습니다");
    }
    QHash<QString, LatestAnswer> latest = m_latest;
    latest.remove(request.lookupKey);
    setLatest(std::move(latest));
}
