#pragma once

#include "screens/ScreenRig.h"
#include "screens/ScreenWorld.h"

#include "android/views/APKExportFormView.h"
#include "app/views/MainWindow.h"
#include "app/views/RootView.h"
#include "ios/views/ExportFormView.h"
#include "jobs/views/BuildPage.h"

#include <QDir>

#include <functional>
#include <type_traits>

// The build tab of either platform in the real main window, with a small project chosen through
// its form as a user chooses one.
namespace BuildFormScreens {

using ScreenRig::ScreenWorld;
using ScreenRig::Shown;

// The build tab of `platform` with `project` chosen through its form and a builds folder beside
// it; once `read` says the project is read, `then` moves the form on.
template <typename Form>
Shown chosenOnBuildPage(ScreenWorld &world, AppPlatform platform, Form *(BuildPage::*formOf)() const,
                        const QString &project, std::function<bool()> read,
                        std::type_identity_t<std::function<void(Form &)>> then) {
    const QString output = world.dir.filePath(QStringLiteral("builds"));
    QDir().mkpath(output);
    Shown shown = ScreenRig::workspace(world, platform, RootTab::build);
    MainWindow *w = static_cast<MainWindow *>(shown.windows.front().get());
    auto mounted = shown.settled;
    shown.settled = [w, mounted, platform, formOf, project, output, read, then, step = 0]() mutable {
        if (!mounted()) return false;
        auto *page = qobject_cast<BuildPage *>(w->rootView()->page({platform, RootTab::build}));
        Form *form = page ? (page->*formOf)() : nullptr;
        if (!form) return false;
        if (step == 0) {
            QStringList answers{project, output};
            form->setFolderChooser([answers](const QString &, const QString &) mutable { return answers.takeFirst(); });
            form->chooseProject();
            step = 1;
            return false;
        }
        if (!read()) return false;
        if (step == 1) {
            form->chooseOutputFolder();
            then(*form);
            step = 2;
            return false;
        }
        return true;
    };
    return shown;
}

// The iOS build tab with a small Xcode project, Mosaic 2.1 (7), chosen once it is read.
Shown iosProject(ScreenWorld &world, std::function<void(ExportFormView &)> then);

// The Android build tab with a small Gradle project, Sprout 4.11.0 (41051) with one app module,
// chosen once it and the machine's JDKs are read.
Shown androidProject(ScreenWorld &world, std::function<void(APKExportFormView &)> then);

} // namespace BuildFormScreens
