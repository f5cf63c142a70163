#include "android/APKFormController.h"

#include "android/APKFormGitBridge.h"
#include "base/TextRules.h"
#include "platform/OffThreadTask.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString apkGitText(const char *text) { return QCoreApplication::translate("APKFormController", text); }

// "." and ".." removed, no trailing "/".
QString apkGitStandardised(const QString &text) { return QDir::cleanPath(text); }

QString apkGitResolved(const QString &text) {
    const QString clean = QDir::cleanPath(text);
    const QString canonical = QFileInfo(clean).canonicalFilePath();
    return canonical.isEmpty() ? clean : QDir::cleanPath(canonical);
}

bool apkGitContains(const QString &outer, const QString &inner) {
    return inner.startsWith(outer == QLatin1String("/") ? outer : outer + QLatin1Char('/'));
}

} // namespace

// ---- the project bar's view of the form -------------------------------------------------------------

APKFormGitBridge::APKFormGitBridge(APKFormController &form) : m_form(form) {
    connect(&form, &APKFormController::gitChanged, this, &GitStatusProviding::gitChanged);
}
ProjectGitState APKFormGitBridge::git() const { return m_form.git(); }
bool APKFormGitBridge::hasProject() const { return m_form.hasProject(); }
QCoro::Task<void> APKFormGitBridge::refreshGit() { return m_form.refreshGitStatus(); }
void APKFormGitBridge::switchBranch(const QString &name) { m_form.switchBranch(name); }

// ---- repository identity ---------------------------------------------------------------------------

QStringList APKFormController::repositoryPaths(const QString &projectFolder, const QString &repositoryRoot) {
    if (repositoryRoot.isEmpty())
        return {};
    const QString root = apkGitStandardised(repositoryRoot);
    if (projectFolder.isEmpty())
        return {root};
    const QString project = apkGitResolved(projectFolder);
    qsizetype depth = 0;
    if (project != root) {
        if (!apkGitContains(root, project))
            return {root};
        depth = project.mid(root == QLatin1String("/") ? 1 : root.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts).size();
    }
    const QString chosen = apkGitStandardised(projectFolder);
    // Components of the chosen path, the leading "/" counted as one.
    const qsizetype components = chosen.split(QLatin1Char('/'), Qt::SkipEmptyParts).size() + (chosen.startsWith('/') ? 1 : 0);
    if (depth >= components - 1)
        return {root};
    QString alias = chosen;
    for (qsizetype i = 0; i < depth; ++i)
        alias = QFileInfo(alias).path();
    alias = apkGitStandardised(alias);
    if (alias == root || alias == QLatin1String("/"))
        return {root};
    if (apkGitResolved(alias) == root)
        return {root, alias};
    return {root};
}

bool APKFormController::jobSharesRepository(const QueueJob &job, const QString &gradleRoot, const QStringList &paths) {
    if (!gradleRoot.isEmpty() && job.projectPath == gradleRoot)
        return true;
    if (job.folder.isEmpty())
        return false;
    const QString a = apkGitStandardised(job.folder);
    for (const QString &entry : paths) {
        if (entry.isEmpty())
            continue;
        const QString b = apkGitStandardised(entry);
        if (a == b || apkGitContains(b, a) || apkGitContains(a, b))
            return true;
    }
    return false;
}

QString APKFormController::gitSwitchBlockedMessage(const QueueJob &job) {
    const QString kind = job.isAndroid ? QStringLiteral("Android") : QStringLiteral("iOS");
    return (job.status == IPAJobStatus::running
                ? apkGitText("같은 Git 저장소의 작업(%1 %2)이 빌드 중이라 브랜치를 바꾸지 않았습니다. 작업이 끝나거나 취소한 뒤 "
                             "바꾸세요.")
                : apkGitText("같은 Git 저장소의 작업(%1 %2)이 대기 중이라 브랜치를 바꾸지 않았습니다. 작업이 끝나거나 취소한 뒤 "
                             "바꾸세요."))
        .arg(kind, job.displayTitle);
}

std::optional<APKFormController::QueueJob> APKFormController::findConflictingJob(const QList<QueueJob> &jobs,
                                                                               const QStringList &paths,
                                                                               const QString &gradleRoot) {
    QList<QueueJob> active;
    for (const QueueJob &job : jobs)
        if (job.status == IPAJobStatus::queued || job.status == IPAJobStatus::running)
            active << job;
    for (const QueueJob &job : active)
        if (job.status == IPAJobStatus::running && jobSharesRepository(job, gradleRoot, paths))
            return job;
    for (const QueueJob &job : active)
        if (jobSharesRepository(job, gradleRoot, paths))
            return job;
    return std::nullopt;
}

std::optional<APKFormController::QueueJob> APKFormController::conflictingGitJob() const {
    const QStringList paths = m_gitRepositoryPaths.isEmpty() ? QStringList{m_git.repositoryPath} : m_gitRepositoryPaths;
    return findConflictingJob(queueJobs(), paths, m_state.gradleRootPath);
}

// ---- branch switch ---------------------------------------------------------------------------------

void APKFormController::setSwitching(bool switching) {
    if (m_state.isSwitchingGitBranch != switching)
        change([&](APKFormState &s) { s.isSwitchingGitBranch = switching; });
    if (m_git.isSwitching != switching) {
        ProjectGitState git = m_git;
        git.isSwitching = switching;
        setGit(git);
    }
}

void APKFormController::switchBranch(const QString &name) {
    const QString branch = TextRules::trimmed(name);
    if (branch.isEmpty())
        return;
    if (branch == m_git.branch && !m_git.isDetached)
        return;
    if (m_git.repositoryPath.isEmpty() || m_git.isSwitching)
        return;
    if (const auto job = conflictingGitJob()) {
        setNotice(gitSwitchBlockedMessage(*job));
        return;
    }
    setSwitching(true);
    runBranchSwitch(branch);
}

QCoro::Task<void> APKFormController::runBranchSwitch(QString name) {
    const ResultGuard guard(this);
    setSwitching(true);
    // The queue may have started a job of this repository since the request.
    if (const auto job = conflictingGitJob()) {
        setNotice(gitSwitchBlockedMessage(*job));
        setSwitching(false);
        co_return;
    }
    auto checkout = m_services.checkout;
    const QString folder = m_git.repositoryPath;
    auto checkingOut = runOffThread([checkout, name, folder] { checkout(name, folder); });
    const auto outcome = co_await checkingOut;
    if (!guard.stillCurrent())
        co_return;
    if (!outcome) {
        setNotice(apkGitText("브랜치를 바꾸지 못했습니다. %1").arg(outcome.errorText()));
        ProjectGitState git = m_git;
        git.isSwitching = false;
        setGit(git);
        co_await refreshGitStatus();
        if (!guard.stillCurrent())
            co_return;
        setSwitching(false);
        co_return;
    }
    //: %1 is the branch with its particle: "main 으로".
    setNotice(apkGitText("브랜치를 %1 바꿨습니다.").arg(TextRules::withParticle(name, TextRules::Particle::toward)));
    co_await refreshGitStatus();
    if (!guard.stillCurrent())
        co_return;
    if (!m_state.gradleRootPath.isEmpty()) {
        const QString root = m_state.gradleRootPath;
        co_await loadProject(root, true);
        if (!guard.stillCurrent())
            co_return;
    }
    setSwitching(false);
}

// ---- bundletool jar --------------------------------------------------------------------------------

void APKFormController::applyBundletoolJar(const QString &customPath, const QString &resolvedPath) {
    m_bundletoolGeneration.invalidate();
    if (m_state.customBundletoolJarPath == customPath && m_state.resolvedBundletoolJarPath == resolvedPath)
        return;
    change([&](APKFormState &s) {
        s.customBundletoolJarPath = customPath;
        s.resolvedBundletoolJarPath = resolvedPath;
    });
}

void APKFormController::loadBundletoolJarSetting() {
    resolveBundletoolJar(m_state.customBundletoolJarPath, ResultGuard(this, m_bundletoolGeneration));
}

QCoro::Task<void> APKFormController::resolveBundletoolJar(QString customPath, ResultGuard guard) {
    auto locator = m_services.bundletoolLocator;
    auto locating = runOffThread([locator, customPath] { return locator ? locator(customPath) : std::optional<QString>(); });
    const auto outcome = co_await locating;
    if (!guard.stillCurrent())
        co_return;
    const QString path = outcome.valueOr(std::nullopt).value_or(QString());
    if (m_state.resolvedBundletoolJarPath != path)
        change([&](APKFormState &s) { s.resolvedBundletoolJarPath = path; });
}
