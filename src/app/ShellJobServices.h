#pragma once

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
// plugged in by their own areas.
namespace ShellJobServices {

JobEngineServices make(Defaults &defaults);

class ToolchainSDKLocator : public AndroidSDKLocator {
public:
    QString discoverSDK(const QString &projectFolder) override;
};

class DesktopBuildNotifier : public BuildNotifierService {
public:
    void postBuildFinished(const QString &title, const QString &body, const QVariantMap &info, bool sound) override;
};

class FileManagerReveal : public FileRevealService {
public:
    void reveal(const QStringList &paths) override;
};

} // namespace ShellJobServices
