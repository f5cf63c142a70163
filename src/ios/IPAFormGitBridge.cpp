#include "ios/IPAFormGitBridge.h"

#include "ios/IPAFormController.h"

IPAFormGitBridge::IPAFormGitBridge(IPAFormController &form) : m_form(form) {
    connect(&form, &IPAFormController::gitChanged, this, &GitStatusProviding::gitChanged);
}

ProjectGitState IPAFormGitBridge::git() const { return m_form.git(); }
bool IPAFormGitBridge::hasProject() const { return m_form.hasGitProject(); }
QCoro::Task<void> IPAFormGitBridge::refreshGit() { return m_form.refreshGitStatus(); }
void IPAFormGitBridge::switchBranch(const QString &name) { m_form.switchGitBranch(name); }
