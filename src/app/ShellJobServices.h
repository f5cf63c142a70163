#pragma once

#include "jobs/JobEngineServices.h"

// The job engine's seams that the shell fills: build-finished notifications go to the desktop's
// notification server, reveals go to the file manager, and the program counts as active while
// one of its windows has the focus. The build pipelines and the other neighbours are plugged in
// by their own areas.
namespace ShellJobServices {

JobEngineServices make();

class DesktopBuildNotifier : public BuildNotifierService {
public:
    void postBuildFinished(const QString &title, const QString &body, const QVariantMap &info, bool sound) override;
};

class FileManagerReveal : public FileRevealService {
public:
    void reveal(const QStringList &paths) override;
};

} // namespace ShellJobServices
