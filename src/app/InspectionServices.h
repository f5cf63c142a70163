#pragma once

#include "base/AppPlatform.h"
#include "history/BuildRecord.h"
#include "inspection/ArtifactCheckController.h"
#include "inspection/ArtifactInspector.h"
#include "jobs/JobEngineServices.h"

#include <QList>

#include <memory>
#include <mutex>

class Defaults;

// The artifact inspector as the rest of the program reaches it: the job engine's port, the
// inspect tab's runner and download-size estimate, all on the same inspector and the same
// bundletool jar manager.
namespace InspectionServices {

ArtifactInspector::Expectation expectation(const InspectionExpectation &job);

class Inspector : public ArtifactInspectorService {
public:
    ArtifactInspection inspectIPA(const QString &path, const InspectionExpectation &expect,
                                  std::shared_ptr<ProcessRunner::RunControl> control) override;
    ArtifactInspection inspectAPK(const QString &path, const QString &sdk, const QString &javaHome,
                                  const InspectionExpectation &expect,
                                  std::shared_ptr<ProcessRunner::RunControl> control) override;
    ArtifactInspection inspectAAB(const QString &path, const QString &sdk, const QString &javaHome,
                                  const std::optional<QString> &bundletoolJar, const InspectionExpectation &expect,
                                  std::shared_ptr<ProcessRunner::RunControl> control) override;
    // The job's own jar when it is a bundletool jar, else the managed jar while it is the pinned one.
    std::optional<QString> resolveBundletoolJar(const QString &customPath) override;
};

// The SDK an inspection outside a job uses: the one found for the Android form's project, so the
// folder the user chose in the Android tools tab (written as that project's sdk.dir) counts,
// else the environment's, the home folder's or the packaged one. The project is set on the GUI
// thread and read by inspections running off it.
class ChosenSDK {
public:
    explicit ChosenSDK(std::shared_ptr<AndroidSDKLocator> locator) : m_locator(std::move(locator)) {}
    void setProjectFolder(const QString &folder);
    // The SDK folder, or empty when none is found; reads the disk.
    QString folder() const;

private:
    std::shared_ptr<AndroidSDKLocator> m_locator;
    mutable std::mutex m_lock;
    QString m_projectFolder;
};

// The inspect tab's runner: by extension, with the chosen SDK, the user's bundletool jar setting
// and the Play minimum targetSdk setting, read at each run.
ArtifactCheckController::Runner tabRunner(Defaults &defaults, std::shared_ptr<ChosenSDK> sdk);
// The resolved jar, downloaded (with its digest checked) when there is none, then bundletool's
// size estimate.
ArtifactCheckController::SizeEstimator sizeEstimator(Defaults &defaults);

// The inspect tab's recent builds: succeeded builds of the platform whose artifact (of the tab's
// kinds) is still there, one per path, newest first, at most 15.
QList<BuildRecord> recentBuilds(const QList<BuildRecord> &records, AppPlatform platform);

} // namespace InspectionServices
