#pragma once

#include "git/ProjectGitState.h"

// A form model for the project bar: state set by the test, calls recorded.
class FakeGitModel : public GitStatusProviding {
    Q_OBJECT
public:
    ProjectGitState state;
    bool project = true;
    int refreshes = 0;
    QStringList switches;

    ProjectGitState git() const override { return state; }
    bool hasProject() const override { return project; }
    QCoro::Task<void> refreshGit() override {
        ++refreshes;
        co_return;
    }
    void switchBranch(const QString &name) override { switches.append(name); }
    void publish(const ProjectGitState &next) {
        state = next;
        emit gitChanged();
    }
};
