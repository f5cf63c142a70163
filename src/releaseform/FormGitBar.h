#pragma once

#include "git/ProjectGitState.h"
#include "platform/ResultGuard.h"

#include <QStringList>

#include <functional>

// The Git state of a build form's project as the project bar shows it, and its reading: the local
// branches first, so the bar is usable at once, then the remote ones. Each form owns one; the
// form says which path to read and does its own branch switch (what may block it and what it
// reloads afterwards differs per platform).
class FormGitBar : public GitStatusProviding {
    Q_OBJECT
public:
    // Throws GitService::GitError; runs on a worker thread.
    using StatusReader = std::function<GitService::Status(const QString &path, bool includeRemoteBranches)>;
    struct Hooks {
        // The path whose repository the bar shows; empty while no project is chosen.
        std::function<QString()> projectPath;
        std::function<void(const QString &name)> switchBranch;
    };

    FormGitBar(Hooks hooks, StatusReader status, QObject *parent = nullptr);

    ProjectGitState git() const override { return m_state; }
    const ProjectGitState &state() const { return m_state; }
    bool hasProject() const override { return !m_hooks.projectPath().isEmpty(); }
    QCoro::Task<void> refreshGit() override;
    void switchBranch(const QString &name) override { m_hooks.switchBranch(name); }

    // Announces gitChanged when the state differs.
    void setState(const ProjectGitState &state);
    void setSwitching(bool switching);
    // No repository: the empty state and no repository paths.
    void reset();
    // The repository root and, where the project was chosen through a link to it, the linked
    // path too: a job may name the repository by either. Read with the local branches.
    const QStringList &repositoryPaths() const { return m_repositoryPaths; }
    quint64 generation() const { return m_generation.current(); }

    // The paths above for a project folder inside the repository at repositoryRoot.
    static QStringList repositoryPaths(const QString &projectFolder, const QString &repositoryRoot);

private:
    Hooks m_hooks;
    StatusReader m_status;
    ProjectGitState m_state;
    QStringList m_repositoryPaths;
    Generation m_generation;
};
