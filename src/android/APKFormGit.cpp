#include "android/APKFormGit.h"

#include "android/APKFormController.h"

#include "base/TextRules.h"
#include "platform/OffThreadTask.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString apkGitText(const char *text) { return QCoreApplication::translate("APKFormController", text); }

// "." and ".." removed, no trailing "/".
QString apkGitStandardised(const QString &text) { return QDir::cleanPath(text); }

bool apkGitContains(const QString &outer, const QString &inner) {
    return inner.startsWith(outer == QLatin1String("/") ? outer : outer + QLatin1Char('/'));
}

// The guard's own texts, kept in the form's catalogue context.
struct APKGitGuardTexts {
    Q_DECLARE_TR_FUNCTIONS(APKFormController)
};

} // namespace

// ---- repository identity ---------------------------------------------------------------------------

namespace APKGitGuard {

bool jobSharesRepository(const APKQueueJob &job, const QString &gradleRoot, const QStringList &paths) {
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

QString gitSwitchBlockedMessage(const APKQueueJob &job) {
    const QString kind = job.isAndroid ? QStringLiteral("Android") : QStringLiteral("iOS");
    return (job.status == IPAJobStatus::running
                ? APKGitGuardTexts::tr("같은 Git 저장소의 작업(%1 %2)이 빌드 중이라 브랜치를 바꾸지 않았습니다. 작업이 끝나거나 "
                                       "취소한 뒤 바꾸세요.")
                : APKGitGuardTexts::tr("같은 Git 저장소의 작업(%1 %2)이 대기 중이라 브랜치를 바꾸지 않았습니다. 작업이 끝나거나 "
                                       "취소한 뒤 바꾸세요."))
        .arg(kind, job.displayTitle);
}

std::optional<APKQueueJob> findConflictingJob(const QList<APKQueueJob> &jobs, const QStringList &paths,
                                              const QString &gradleRoot) {
    QList<APKQueueJob> active;
    for (const APKQueueJob &job : jobs)
        if (job.status == IPAJobStatus::queued || job.status == IPAJobStatus::running)
            active << job;
    for (const APKQueueJob &job : active)
        if (job.status == IPAJobStatus::running && jobSharesRepository(job, gradleRoot, paths))
            return job;
    for (const APKQueueJob &job : active)
        if (jobSharesRepository(job, gradleRoot, paths))
            return job;
    return std::nullopt;
}

} // namespace APKGitGuard

std::optional<APKFormController::QueueJob> APKFormController::conflictingGitJob() const {
    const QStringList paths =
        m_gitBar->repositoryPaths().isEmpty() ? QStringList{git().repositoryPath} : m_gitBar->repositoryPaths();
    return APKGitGuard::findConflictingJob(queueJobs(), paths, m_state.gradleRootPath);
}

// ---- branch switch ---------------------------------------------------------------------------------

void APKFormController::setSwitching(bool switching) {
    if (m_state.isSwitchingGitBranch != switching)
        change([&](APKFormState &s) { s.isSwitchingGitBranch = switching; });
    m_gitBar->setSwitching(switching);
}

void APKFormController::switchBranch(const QString &name) {
    const QString branch = TextRules::trimmed(name);
    if (branch.isEmpty())
        return;
    if (branch == git().branch && !git().isDetached)
        return;
    if (git().repositoryPath.isEmpty() || git().isSwitching)
        return;
    if (const auto job = conflictingGitJob()) {
        setNotice(APKGitGuard::gitSwitchBlockedMessage(*job));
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
        setNotice(APKGitGuard::gitSwitchBlockedMessage(*job));
        setSwitching(false);
        co_return;
    }
    auto checkout = m_services.checkout;
    const QString folder = git().repositoryPath;
    auto checkingOut = runOffThread(WorkQueue::waiting(), [checkout, name, folder] { checkout(name, folder); });
    const auto outcome = co_await checkingOut;
    if (!guard.stillCurrent())
        co_return;
    if (!outcome) {
        setNotice(apkGitText("브랜치를 바꾸지 못했습니다. %1").arg(outcome.errorText()));
        m_gitBar->setSwitching(false);
        co_await m_gitBar->refreshGit();
        if (!guard.stillCurrent())
            co_return;
        setSwitching(false);
        co_return;
    }
    //: %1 is the branch with its particle: "main 으로".
    setNotice(apkGitText("브랜치를 %1 바꿨습니다.").arg(TextRules::withParticle(name, TextRules::Particle::toward)));
    co_await m_gitBar->refreshGit();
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
