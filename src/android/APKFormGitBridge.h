#pragma once

#include "git/ProjectGitState.h"

class APKFormController;

// The Android form as the project bar sees it: the form's Git state, refresh and branch switch.
// The form owns it; a form can be one QObject only, and the bar needs one of its own kind.
class APKFormGitBridge : public GitStatusProviding {
    Q_OBJECT
public:
    explicit APKFormGitBridge(APKFormController &form);

    ProjectGitState git() const override;
    bool hasProject() const override;
    QCoro::Task<void> refreshGit() override;
    void switchBranch(const QString &name) override;

private:
    APKFormController &m_form;
};
