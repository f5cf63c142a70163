#pragma once

#include "base/AppPlatform.h"
#include "dependencies/LibraryTarget.h"
#include "dependencymodel/ProjectDependency.h"
#include "dependencymodel/SPMPackageInfo.h"
#include "platform/BusyGate.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class DependencyController;

// The single update of one library to its latest version: why it cannot run now, the rewrite
// of the project's files off the GUI thread under the controller's one-write gate, and its log
// and outcome. The dependency controller owns one; the answers it updates to are the look-ups'.
class DependencyUpdates {
    // Its texts stay in the controller's catalogue context.
    Q_DECLARE_TR_FUNCTIONS(DependencyController)
public:
    explicit DependencyUpdates(DependencyController &owner);

    const std::optional<QString> &updatingKey() const { return m_updatingKey; }
    const QString &updateLog() const { return m_updateLog; }
    const std::optional<QString> &updateLogItemID() const { return m_updateLogItemID; }
    const std::optional<QString> &updateError() const { return m_updateError; }
    const QString &updateMessage() const { return m_updateMessage; }
    // The last update ended without its result in place (a failure, no file changed, a resolve
    // that failed or pinned another version).
    bool updateFailed() const { return m_updateFailed; }

    std::optional<QString> updateDisabledReason(const ProjectDependency &dependency, bool buildRunning) const;
    // Why this machine cannot update the dependency at all (a Swift package without Xcode).
    std::optional<QString> updateUnavailableReason(const ProjectDependency &dependency) const;
    void startUpdate(const ProjectDependency &dependency, const LibraryTarget &target, AppPlatform platform);

private:
    struct UpdateRequest {
        AppPlatform platform = AppPlatform::android;
        ProjectDependency dependency;
        LatestVersionInfo target;
        QString lookupKey;
        LibraryTarget project;
    };
    QCoro::Task<void> runUpdate(UpdateRequest request, BusyGate::Hold hold);

    DependencyController &m_owner;
    // Whether the xcodebuild is there, asked once.
    mutable std::optional<bool> m_hasXcodebuild;
    std::optional<QString> m_updatingKey;
    QString m_updateLog;
    std::optional<QString> m_updateLogItemID;
    std::optional<QString> m_updateError;
    QString m_updateMessage;
    bool m_updateFailed = false;
};
