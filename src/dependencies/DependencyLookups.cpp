#include "dependencies/DependencyLookups.h"

#include "base/SemanticVersion.h"
#include "dependencies/DependencyController.h"
#include "dependencies/lookup/DependencyVersionService.h"
#include "platform/CancellationToken.h"
#include "platform/GuiThread.h"

namespace {

// Walks a batch of lookups on the GUI thread; holds the service, so the batch ends cleanly even
// when the controller goes first.
QCoro::Task<void> runLatestBatch(std::shared_ptr<const DependencyVersionService> service,
                                 QList<QPair<QString, ProjectDependency>> pairs,
                                 DependencyVersionService::Report report, std::shared_ptr<CancellationToken> token,
                                 std::function<void()> finish) {
    if (!pairs.isEmpty()) {
        auto lookups = service->lookupLatest(std::move(pairs), DependencyLookups::lookupConcurrency,
                                             std::move(report), token);
        co_await std::move(lookups);
    }
    finish();
}

// Hands on the first dependency of each lookup key not in seen, in list order; seen gains the keys.
template <typename Take>
void takeNewLookups(const QList<ProjectDependency> &dependencies, QSet<QString> &seen, Take take) {
    for (const ProjectDependency &dependency : dependencies) {
        std::optional<QString> key = dependency.lookupKey();
        if (!key || seen.contains(*key))
            continue;
        seen.insert(*key);
        take(std::move(*key), dependency);
    }
}

// The answer kept for the dependency's look-up key; none for a library that is not looked up or
// has no answer yet.
const DependencyLookups::LatestAnswer *keptAnswer(const QHash<QString, DependencyLookups::LatestAnswer> &latest,
                                                  const ProjectDependency &dependency) {
    const std::optional<QString> key = dependency.lookupKey();
    if (!key)
        return nullptr;
    const auto answer = latest.constFind(*key);
    return answer == latest.cend() ? nullptr : &*answer;
}

} // namespace

DependencyLookups::DependencyLookups(DependencyController &owner)
    : m_owner(owner), m_versionService(std::make_shared<const DependencyVersionService>(owner.m_services.lookup)) {}

void DependencyLookups::abandon() {
    for (auto &[platform, token] : m_latestTasks)
        if (token)
            token->cancel();
    if (m_pendingFlush)
        m_pendingFlush->cancel();
}

QList<QPair<QString, ProjectDependency>> DependencyLookups::lookupPairs(const QList<ProjectDependency> &dependencies,
                                                                        QSet<QString> &seen) {
    QList<QPair<QString, ProjectDependency>> pairs;
    takeNewLookups(dependencies, seen, [&](QString key, const ProjectDependency &dependency) {
        pairs.append({std::move(key), dependency});
    });
    return pairs;
}

QList<ProjectDependency> DependencyLookups::lookupDependencies(const QList<ProjectDependency> &dependencies,
                                                               QSet<QString> &seen) {
    QList<ProjectDependency> result;
    takeNewLookups(dependencies, seen,
                   [&](QString, const ProjectDependency &dependency) { result.append(dependency); });
    return result;
}

DependencyLookups::LookupTally DependencyLookups::lookupTally(AppPlatform platform) const {
    const DependencyPlatformState &current = m_owner.stateRefConst(platform);
    // The same candidates as lookupCandidates(), counted where they stand: the header counts
    // them after every Gradle run of two thousand libraries, from the keys its lists were read
    // with.
    LookupTally tally;
    const auto count = [&](const DependencyListIndex &index, const QSet<QString> *counted) {
        for (const QString &key : index.distinctLookupKeys) {
            if (counted && counted->contains(key)) continue;
            ++tally.candidates;
            const auto answer = m_latest.constFind(key);
            if (answer == m_latest.cend())
                ++tally.unchecked;
            else if (answer->unreachable)
                ++tally.unreachable;
        }
    };
    const DependencyListIndex &declared = m_owner.declaredIndex(platform);
    count(declared, nullptr);
    if (platform == AppPlatform::android && current.hasResolved)
        count(m_owner.listedIndex(platform), &declared.lookupKeySet);
    return tally;
}

void DependencyLookups::setLatest(QHash<QString, LatestAnswer> latest) {
    m_latest = std::move(latest);
    m_statusCache.clear();
    m_newerCache.clear();
    Q_EMIT m_owner.changed();
}

std::optional<DependencyLookups::Progress> DependencyLookups::latestProgress(AppPlatform platform) const {
    const auto it = m_progress.find(platform);
    if (it == m_progress.end())
        return std::nullopt;
    return it->second;
}

QList<ProjectDependency> DependencyLookups::lookupCandidates(AppPlatform platform) const {
    const DependencyPlatformState &current = m_owner.stateRefConst(platform);
    // The declared ones first, then the Gradle run's entries that add a key; read in place, as
    // the header counts them after each run of two thousand libraries.
    QSet<QString> seen;
    QList<ProjectDependency> candidates = lookupDependencies(current.dependencies, seen);
    if (platform == AppPlatform::android && current.hasResolved)
        candidates += lookupDependencies(current.resolvedEntries, seen);
    return candidates;
}

void DependencyLookups::startLatestLookup(AppPlatform platform, bool ignoringCache) {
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
    const ResultGuard guard = ResultGuard::current(&m_owner, latestGeneration(platform));
    if (ignoringCache) {
        QHash<QString, LatestAnswer> kept = m_latest;
        for (const ProjectDependency &dependency : chosen)
            kept.remove(*dependency.lookupKey());
        setLatest(std::move(kept));
    }
    m_progress[platform] = {0, static_cast<int>(chosen.size())};
    Q_EMIT m_owner.changed();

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

void DependencyLookups::cancelLatestLookup(AppPlatform platform) {
    m_pendingLatest.erase(platform);
    if (auto task = m_latestTasks.find(platform); task != m_latestTasks.end()) {
        if (task->second)
            task->second->cancel();
        m_latestTasks.erase(task);
    }
    latestGeneration(platform).invalidate();
    if (m_progress.erase(platform) > 0)
        Q_EMIT m_owner.changed();
}

void DependencyLookups::receiveLatestResult(const QString &key, const LatestAnswer &answer, AppPlatform platform) {
    m_pendingLatest[platform].insert(key, answer);
    if (m_pendingFlush && m_pendingFlush->isPending())
        return;
    m_pendingFlush = m_owner.m_services.timers->after(flushDelay, &m_owner, [this] { flushPendingLatest(); });
}

void DependencyLookups::flushPendingLatest() {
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

void DependencyLookups::finishLatestBatch(AppPlatform platform) {
    flushPendingLatest();
    m_progress.erase(platform);
    m_latestTasks.erase(platform);
    Q_EMIT m_owner.changed();
}

int DependencyLookups::unreachableLookups(AppPlatform platform) const {
    return lookupTally(platform).unreachable;
}

std::optional<LatestVersionInfo> DependencyLookups::latestInfo(const ProjectDependency &dependency) const {
    const LatestAnswer *answer = keptAnswer(m_latest, dependency);
    return answer ? answer->info : std::nullopt;
}

std::optional<QString> DependencyLookups::latestError(const ProjectDependency &dependency) const {
    const LatestAnswer *answer = keptAnswer(m_latest, dependency);
    return answer ? answer->error : std::nullopt;
}

// --- Comparison ------------------------------------------------------------------------------

QString DependencyLookups::memoKey(const ProjectDependency &dependency) {
    return dependency.id() + QLatin1Char('|') + dependency.version;
}

bool DependencyLookups::hasNewerVersion(const ProjectDependency &dependency) const {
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

DependencyLookups::LatestStatus DependencyLookups::latestStatus(const ProjectDependency &dependency) const {
    using Kind = LatestStatus::Kind;
    const std::optional<QString> key = dependency.lookupKey();
    if (!key)
        return {Kind::notApplicable, {}, {}};
    const auto answer = m_latest.constFind(*key);
    if (answer == m_latest.cend()) {
        const bool running = m_progress.find(DependencyController::platformOf(dependency.kind)) != m_progress.end();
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

std::optional<QString> DependencyLookups::latestText(const ProjectDependency &dependency) const {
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

QHash<QString, QString> DependencyLookups::latestTextsByID(const QList<ProjectDependency> &dependencies) const {
    QHash<QString, QString> texts;
    for (const ProjectDependency &dependency : dependencies) {
        const std::optional<QString> key = dependency.lookupKey();
        if (!key)
            continue;
        const auto answer = m_latest.constFind(*key);
        if (answer == m_latest.cend() || answer->error || !answer->info)
            continue;
        if (const std::optional<QString> text = latestText(dependency))
            texts.insert(dependency.id(), *text);
    }
    return texts;
}
