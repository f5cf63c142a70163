#pragma once

#include "app/AppContext.h"
#include "base/AppPlatform.h"
#include "base/RootTab.h"
#include "platform/Defaults.h"
#include "screens/ScreenRig.h"

#include <QHttpServer>
#include <QTemporaryDir>
#include <QUuid>

#include <functional>
#include <memory>

class MainWindow;

namespace ScreenRig {

// The program as a new user has it, with a build history to show and a news feed served on
// this machine.
struct ScreenWorld {
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("defaults.json"))};
    QHttpServer newsServer;
    std::unique_ptr<AppContext> context;
    QUuid androidSelection;
    QUuid iosSelection;

    ScreenWorld();
    ~ScreenWorld();

    // 32 Android builds over eight projects and a few iOS builds, with every detail row filled
    // on the two that the history screens select.
    void seedHistory();
};

// The real main window at its default size, shown.
std::unique_ptr<MainWindow> mainWindow(ScreenWorld &world);
// A main window showing one tab of one platform's workspace.
Shown workspace(ScreenWorld &world, AppPlatform platform, RootTab tab, std::function<void(MainWindow &)> then = {});

} // namespace ScreenRig
