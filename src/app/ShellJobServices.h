#pragma once

#include "jobs/JobEngineServices.h"

class Defaults;

// The job engine's seams that the shell fills: build-finished notifications go to the desktop's
// notification server, reveals go to the file manager, the program counts as active while one
// of its windows has the focus, the Android SDK is looked up on disk, devices are listed and
// installed on through devicectl and adb (an AAB only once a bundletool jar can be found, which
// no part of the program provides yet), and store uploads started from the job panel read their
// keys from the settings and go to the App Store through altool (the Play tool runner is not
// part of the program yet, so those uploads end as failures that say so). iOS builds and re-signs
// run through the real exporter (without Xcode they fail saying so); the other neighbours are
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
