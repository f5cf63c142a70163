#include "releaseform/FormGitBar.h"

#include "platform/OffThreadTask.h"

#include <QDir>
#include <QFileInfo>

namespace {

// "." and ".." removed, no trailing "/".
QString gitBarStandardised(const QString &text) { return QDir::cleanPath(text); }

QString gitBarResolved(const QString &text) {
    const QString clean = QDir::cleanPath(text);
    const QString canonical = QFileInfo(clean).canonicalFilePath();
    return canonical.isEmpty() ? clean : QDir::cleanPath(canonical);
}

bool gitBarContains(const QString &outer, const QString &inner) {
    return inner.startsWith(outer == QLatin1String("/") ? outer : outer + QLatin1Char('/'));
}

} // namespace

FormGitBar::FormGitBar(Hooks hooks, StatusReader status, QObject *parent)
    : GitStatusProviding(parent), m_hooks(std::move(hooks)), m_status(std::move(status)) {}

void FormGitBar::setState(const ProjectGitState &state) {
    if (m_state == state)
        return;
    m_state = state;
    emit gitChanged();
}

void FormGitBar::setSwitching(bool switching) {
    ProjectGitState state = m_state;
    state.isSwitching = switching;
    setState(state);
}

void FormGitBar::reset() {
    setState(ProjectGitState());
    m_repositoryPaths.clear();
}

QCoro::Task<void> FormGitBar::refreshGit() {
    const ResultGuard guard(this, m_generation);
    const QString path = m_hooks.projectPath();
    if (path.isEmpty()) {
        reset();
        co_return;
    }
    ProjectGitState loading = m_state;
    loading.isLoading = true;
    setState(loading);

    struct FirstRead {
        GitService::Status status;
        QStringList paths;
    };
    auto status = m_status;
    // Each read runs git: on the workers for waits, never a shared one.
    auto firstReading = runOffThread(WorkQueue::waiting(), [status, path] {
        FirstRead read{status(path, false), {}};
        read.paths = FormGitBar::repositoryPaths(path, read.status.repositoryPath);
        return read;
    });
    const auto first = co_await firstReading;
    if (!guard.stillCurrent())
        co_return;
    if (!first) {
        reset();
        co_return;
    }
    m_repositoryPaths = first->paths;
    ProjectGitState firstState = ProjectGitState::fromStatus(first->status);
    firstState.isLoading = true;
    // A switch may still be running while a status read ends.
    firstState.isSwitching = m_state.isSwitching;
    setState(firstState);

    auto secondReading = runOffThread(WorkQueue::waiting(), [status, path] { return status(path, true); });
    const auto second = co_await secondReading;
    if (!guard.stillCurrent())
        co_return;
    if (!second) {
        ProjectGitState kept = m_state;
        kept.isLoading = false;
        setState(kept);
        co_return;
    }
    ProjectGitState full = ProjectGitState::fromStatus(*second);
    full.isSwitching = m_state.isSwitching;
    setState(full);
}

QStringList FormGitBar::repositoryPaths(const QString &projectFolder, const QString &repositoryRoot) {
    if (repositoryRoot.isEmpty())
        return {};
    const QString root = gitBarStandardised(repositoryRoot);
    if (projectFolder.isEmpty())
        return {root};
    const QString project = gitBarResolved(projectFolder);
    qsizetype depth = 0;
    if (project != root) {
        if (!gitBarContains(root, project))
            return {root};
        depth = project.mid(root == QLatin1String("/") ? 1 : root.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts).size();
    }
    const QString chosen = gitBarStandardised(projectFolder);
    // Components of the chosen path, the leading "/" counted as one.
    const qsizetype components = chosen.split(QLatin1Char('/'), Qt::SkipEmptyParts).size() + (chosen.startsWith('/') ? 1 : 0);
    if (depth >= components - 1)
        return {root};
    QString alias = chosen;
    for (qsizetype i = 0; i < depth; ++i)
        alias = QFileInfo(alias).path();
    alias = gitBarStandardised(alias);
    if (alias == root || alias == QLatin1String("/"))
        return {root};
    if (gitBarResolved(alias) == root)
        return {root, alias};
    return {root};
}
