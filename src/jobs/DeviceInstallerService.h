#pragma once

#include "devices/DeviceInstaller.h"
#include "jobs/JobEngineServices.h"

// The job engine's device seam filled with the real installer: listings through devicectl (or
// libimobiledevice where there is no Xcode) and adb, installs by the artifact's kind. Installs started from the queue carry no keystore, so an
// AAB is signed with the debug keystore when there is one.
class DeviceInstallerService : public DeviceInstallService {
public:
    explicit DeviceInstallerService(DeviceInstaller::ToolPaths tools = {}) : m_tools(std::move(tools)) {}

    QList<DeviceInfo> listIOSDevices(std::shared_ptr<ProcessRunner::RunControl> control) override;
    QList<DeviceInfo> listAndroidDevices(const QString &sdk, std::shared_ptr<ProcessRunner::RunControl> control) override;
    QCoro::Task<void> install(QString artifactPath, DeviceInfo device, QString sdk, QString javaHome,
                              std::optional<QString> bundletoolJar, std::function<void(const StoredText &)> log,
                              ProcessRunner::ProcessHolder holder,
                              std::shared_ptr<CancellationToken> cancellation) override;
    std::optional<QString> validateArtifact(const QString &path, bool bundletoolReady) override;

    // The JDK bundletool runs on: the preferred folder when given, else JAVA_HOME when it holds a
    // java, else empty (the system's java).
    static QString javaHome(const QString &preferred);

private:
    DeviceInstaller::ToolPaths m_tools;
};
