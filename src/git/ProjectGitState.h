#pragma once

#include "git/GitService.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

// The Git state of a build form's project as the project bar shows it. The empty state has
// every text empty, an empty list and every flag false.
struct ProjectGitState {
    bool isRepository = false;
    QString repositoryPath;
    QString branch; // when detached: the short hash, or "HEAD"
    QStringList branches;
    QString head;
    bool isDirty = false;
    bool isDetached = false;
    bool isLoading = false;
    bool isSwitching = false;

    // A read status: a repository with the six status fields copied over.
    static ProjectGitState fromStatus(const GitService::Status &status) {
        ProjectGitState state;
        state.isRepository = true;
        state.repositoryPath = status.repositoryPath;
        state.branch = status.branch;
        state.branches = status.branches;
        state.head = status.head;
        state.isDirty = status.isDirty;
        state.isDetached = status.isDetached;
        return state;
    }

    bool operator==(const ProjectGitState &) const = default;
};

// What the project bar needs of a build form's model: its Git state (with a change signal),
// whether a project is chosen, a refresh and a branch switch. The model does the Git work off
// the GUI thread (GitService's async forms) and publishes results through gitChanged().
class GitStatusProviding : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual ProjectGitState git() const = 0;
    virtual bool hasProject() const = 0;
    virtual QCoro::Task<void> refreshGit() = 0;
    virtual void switchBranch(const QString &name) = 0;

signals:
    void gitChanged();
};
