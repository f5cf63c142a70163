#include "dependencies/views/LibraryProjectBar.h"

#include "dependencies/DependencyTestText.h"
#include "dependencies/LibraryProjectController.h"
#include "platform/BusyGate.h"
#include "platform/Defaults.h"
#include "ui/ProjectGitBar.h"
#include "ui/VeskLabel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "support/TestSupport.h"
#include "support/ios/QtPrinters.h"

#include <gtest/gtest.h>

// Named rather than anonymous: the area's tests are compiled as one unit.
namespace ProjectBarTests {

using namespace DependencyTestText;
using Sign = LibraryProjectBar::SourceSign;

LibraryTarget formTarget(const char *file, const char *folder, const char *scheme) {
    LibraryTarget target;
    target.projectFilePath = qs(file);
    target.projectFolderPath = qs(folder);
    target.scheme = qs(scheme);
    return target;
}

TEST(LibraryProjectBar, TellsWhoseProjectTheLibraryLooksAt) {
    LibraryTarget android;
    android.gradleRootPath = qs("/work/Mosaic");
    android.module = qs("app");
    android.buildType = qs("release");
    LibraryTarget ownPick = android;
    ownPick.isLibraryChoice = true;
    struct Case {
        const char *name;
        AppPlatform platform;
        LibraryTarget target;
        QString path;
        Sign sign;
        QString summary;
    };
    const QList<Case> cases{
        {"empty iOS form", AppPlatform::ios, formTarget("", "", ""), QString(), Sign::none,
         qs("앱 빌드 탭에서 프로젝트를 고르거나 「찾아보기…」로 고르세요")},
        {"iOS form with a folder only", AppPlatform::ios, formTarget("", "/work/Mosaic", "Mosaic"), qs("/work/Mosaic"),
         Sign::sameAsAppBuildTag, qs("스킴 Mosaic · 앱 빌드 설정")},
        {"iOS form with a project file", AppPlatform::ios,
         formTarget("/work/Mosaic/Mosaic.xcodeproj", "/work/Mosaic", ""), qs("/work/Mosaic/Mosaic.xcodeproj"),
         Sign::sameAsAppBuildTag, qs("앱 빌드 탭에서 프로젝트를 고르거나 「찾아보기…」로 고르세요")},
        {"Android form without flavour", AppPlatform::android, android, qs("/work/Mosaic"), Sign::sameAsAppBuildTag,
         qs(":app · release · 앱 빌드 설정")},
        {"Android own pick", AppPlatform::android, ownPick, qs("/work/Mosaic"), Sign::useAppBuildButton,
         qs(":app · release · 앱 빌드 설정")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(LibraryProjectBar::shownPath(c.platform, c.target), c.path) << c.name;
        EXPECT_EQ(LibraryProjectBar::sourceSign(c.platform, c.target), c.sign) << c.name;
        EXPECT_EQ(LibraryProjectBar::formSummary(c.platform, c.target), c.summary) << c.name;
    }
    EXPECT_EQ(LibraryProjectBar::buildTypeHelp(QString()), qs("JDK 를 찾지 못해 Gradle 조회를 할 수 없습니다"));
    EXPECT_EQ(LibraryProjectBar::buildTypeHelp(qs("/opt/jdk-17")), qs("Gradle 조회에 쓰는 JDK: /opt/jdk-17"));
}

TEST(LibraryProjectBar, ShowsTheAppBuildTagOrTheWayBack) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(qs("defaults.json")));
    LibraryProjectController projects(defaults);
    const BusyGate writes;
    LibraryProjectBar bar(AppPlatform::ios, projects, writes);
    bar.setTarget(formTarget("/work/Mosaic/Mosaic.xcodeproj", "/work/Mosaic", "Mosaic"));
    auto *tag = bar.findChild<QWidget *>(qs("librarySameAsAppBuild"));
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(bar.findChild<QWidget *>(qs("libraryUseAppBuild")), nullptr);
    EXPECT_EQ(bar.pathButton()->path(), qs("/work/Mosaic/Mosaic.xcodeproj"));
    EXPECT_EQ(bar.findChild<VeskLabel *>(qs("libraryFormSummary"))->text(), qs("스킴 Mosaic · 앱 빌드 설정"));

    LibraryTarget own = formTarget("/work/Other/Other.xcodeproj", "/work/Other", "");
    own.isLibraryChoice = true;
    bar.setTarget(own);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(bar.findChild<QWidget *>(qs("librarySameAsAppBuild")), nullptr);
    EXPECT_NE(bar.findChild<QWidget *>(qs("libraryUseAppBuild")), nullptr);

    bar.setTarget(formTarget("", "", ""));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(bar.findChild<QWidget *>(qs("librarySameAsAppBuild")), nullptr);
    EXPECT_EQ(bar.findChild<QWidget *>(qs("libraryUseAppBuild")), nullptr);
}

// An Android bar at the top of a window whose width the test sets.
struct AndroidBarInWindow {
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(qs("defaults.json"))};
    LibraryProjectController projects{defaults};
    const BusyGate writes;
    QWidget window;
    LibraryProjectBar *bar = new LibraryProjectBar(AppPlatform::android, projects, writes, &window);

    AndroidBarInWindow() {
        auto *column = new QVBoxLayout(&window);
        column->addWidget(bar);
        column->addStretch(1);
    }
};

// The details move under a path their line would cut and come back once the line has room. The
// move is asked by the path's texts as they learn their width, in the middle of the line's own
// layout pass: taking a widget out of that line there pulled it from under the pass. A folder
// longer than the path's field can ever grow stays cut wherever the details go, so they stay.
TEST(LibraryProjectBar, MovesItsDetailsUnderAPathTheLineWouldCutAndBack) {
    AndroidBarInWindow shown;
    QWidget &window = shown.window;
    LibraryProjectBar *bar = shown.bar;
    LibraryTarget target;
    target.gradleRootPath = qs("/work/projects/mosaic/mosaic-android");
    target.module = qs("app");
    target.buildType = qs("release");
    bar->setTarget(target);
    window.show();
    // Sets the window's width and lets every layout and placement it brings run.
    const auto widen = [&](int width) {
        window.resize(width, 200);
        EXPECT_TRUE(TestSupport::waitUntil([&] { return window.width() == width; }));
        QCoreApplication::sendPostedEvents();
    };
    const int whole = 1800;
    for (int round = 0; round < 2; ++round) {
        widen(whole);
        EXPECT_FALSE(bar->detailsWrapped()) << "round " << round;
        // Narrowed in steps, as a user drags the window's edge.
        int width = whole;
        while (!bar->detailsWrapped() && width > 300)
            widen(width -= 20);
        EXPECT_TRUE(bar->detailsWrapped()) << "round " << round;
    }
    widen(whole);
    EXPECT_FALSE(bar->detailsWrapped());

    target.gradleRootPath = qs("/work/projects/a-folder-whose-name-runs-on-and-on-past-any-field-the-bar-gives/app");
    bar->setTarget(target);
    widen(whole - 20);
    widen(whole);
    EXPECT_FALSE(bar->detailsWrapped()) << "the path's field is " << bar->pathButton()->pathArea()->width();
}

// A folder that never fits gives way by design; the name must not. Once the line cuts the name,
// the details move under it even though the folder stays shortened there.
TEST(LibraryProjectBar, MovesItsDetailsUnderANameTheLineWouldCutBesideAFolderThatNeverFits) {
    AndroidBarInWindow shown;
    QWidget &window = shown.window;
    LibraryProjectBar *bar = shown.bar;
    LibraryTarget target;
    target.gradleRootPath =
        qs("/work/projects/a-folder-whose-name-runs-on-and-on-past-any-field-the-bar-gives/mosaic-android-release");
    target.module = qs("app");
    target.flavor = qs("production");
    target.buildType = qs("release");
    bar->setTarget(target);
    window.show();
    VeskLabel *name = nullptr;
    for (VeskLabel *label : bar->pathButton()->findChildren<VeskLabel *>())
        if (label->text() == bar->pathButton()->shownName())
            name = label;
    ASSERT_NE(name, nullptr);
    // Narrowed in steps, as a user drags the window's edge; at every step the name shows whole
    // or the details have gone under it.
    for (int width = 1800; width > 600; width -= 20) {
        window.resize(width, 200);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return window.width() == width; }));
        QCoreApplication::sendPostedEvents();
        if (bar->detailsWrapped())
            break;
        EXPECT_FALSE(name->isCut()) << "at " << width << " px the name shows at " << name->width();
    }
    EXPECT_TRUE(bar->detailsWrapped());
    EXPECT_FALSE(name->isCut());
}

} // namespace ProjectBarTests
