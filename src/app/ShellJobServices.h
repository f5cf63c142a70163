#pragma once

#include "devices/DeviceInstaller.h"
#include "hosttools/HostTools.h"
#include "jobs/JobEngineServices.h"

class Defaults;

// The job engine's seams that the shell fills: build-finished notifications go to the desktop's
// notification server, reveals go to the file manager, the program counts as active while one
// of its windows has the focus, the Android SDK is looked up on disk, devices are listed and
// installed on through devicectl and adb (an AAB through bundletool, with the jar the Android
// tools keep), iOS builds and re-signs run through the real exporter (without Xcode they fail
// saying so), Android builds run through Gradle with the Play upload step, and store uploads
// started from the job panel go to the App Store through altool and to Google Play through that
// same Play step, their keys read from the settings and the key vault. The other neighbours are
// plugged in by their own areas. The SDK is looked for where host says, the device tools are
// those of devices.
namespace ShellJobServices {

JobEngineServices make(Defaults &defaults, const HostTools &host, const DeviceInstaller::ToolPaths &devices);

class ToolchainSDKLocator : public AndroidSDKLocator {
public:
    explicit ToolchainSDKLocator(HostTools host = HostTools::current()) : m_host(std::move(host)) {}
    QString discoverSDK(const QString &projectFolder) override;

private:
    HostTools m_host;
};

class DesktopBuildNotifier : public BuildNotifierService {
public:
    void postBuildFinished(const QString &title, const QString &body, const QVariantMap &info, bool sound) override;
};

class FileManagerReveal : public FileRevealService {
public:
    void reveal(const QStringList &paths) override;
    void revealUnasked(const QStringList &paths, std::function<void(const QString &path)> failed) override;
};

} // namespace ShellJobServices
