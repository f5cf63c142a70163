// The Android library tab on a module whose Gradle tree resolves 1,922 libraries (and a tenth of
// them): a Gradle wrapper on this machine prints the recorded tree. Opening the tab (which scans
// the project), showing the Gradle result, selecting a library, a change elsewhere (as a toast
// makes), a keystroke in the search and a name of 60,000 combining marks pasted into it, each until
// the page is quiet. One more library the project declares has such a name.
#include "HostileText.h"
#include "ScreenBench.h"

#include "dependencies/DependencyController.h"
#include "dependencies/DependencyGradleTree.h"
#include "dependencies/LibraryProjectController.h"
#include "dependencies/views/DependencyListView.h"
#include "platform/Defaults.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// direct libraries, each pulling nine of its own and two that all of them share.
QByteArray report(int direct) {
    QByteArray text = "\n------------------------------------------------------------\n"
                      "Project ':app'\n"
                      "------------------------------------------------------------\n\n"
                      "releaseRuntimeClasspath - Resolved configuration for runtime for variant: release\n";
    // The hostile library comes last in the tree.
    for (int i = 0; i < direct; ++i) {
        text += QStringLiteral("+--- com.sprout.direct%1:garden-%1:1.%2.0\n").arg(i).arg(i % 7).toUtf8();
        const QByteArray indent = "|    ";
        for (int j = 0; j < 9; ++j)
            text += indent + "+--- " + QStringLiteral("com.sprout.lib%1:leaf-%1-%2:2.%2.0\n").arg(i).arg(j).toUtf8();
        text += indent + "+--- com.squareup.okio:okio:3.2.0" + (i == 0 ? "\n" : " (*)\n");
        text += indent + "\\--- org.jetbrains.kotlin:kotlin-stdlib:1.6.20 -> 1.9.0\n";
    }
    text += "\\--- com.acme:lib" + HostileText::marks().toUtf8() + ":1.0\n";
    text += "\n(*) - Indicates repeated occurrences of a transitive dependency subtree.\n";
    return text;
}

void library(int direct) {
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("project"));
    TestSupport::writeFile(root + QStringLiteral("/settings.gradle"), "include ':app'\n");
    QByteArray build = "plugins { id 'com.android.application' }\n"
                       "android { compileSdk 34\n defaultConfig { minSdk 24 } }\n"
                       "dependencies {\n";
    for (int i = 0; i < direct; ++i)
        build +=
            QStringLiteral("    implementation 'com.sprout.direct%1:garden-%1:1.%2.0'\n").arg(i).arg(i % 7).toUtf8();
    build += "    implementation 'com.acme:lib" + HostileText::marks().toUtf8() + ":1.0'\n";
    build += "}\n";
    TestSupport::writeFile(root + QStringLiteral("/app/build.gradle"), build);
    TestSupport::writeFile(root + QStringLiteral("/report.txt"), report(direct));
    TestSupport::writeFile(root + QStringLiteral("/gradlew"), "#!/bin/sh\ncat \"$(dirname \"$0\")/report.txt\"\n");
    QFile::setPermissions(root + QStringLiteral("/gradlew"),
                          QFile::permissions(root + QStringLiteral("/gradlew")) | QFile::ExeOwner);

    Defaults defaults(dir.filePath(QStringLiteral("defaults.json")));
    LibraryProjectController projects(defaults);
    DependencyController::Services services = DependencyController::Services::standard();
    services.gradleModulesCache = dir.filePath(QStringLiteral("modules"));
    LibraryTarget target;
    target.gradleRootPath = root;
    target.module = QStringLiteral("app");
    target.buildType = QStringLiteral("release");
    target.hasJDK = true;
    DependencyListView::Port port;
    port.resolveTarget = [target](AppPlatform) { return target; };
    port.formProjectName = [](AppPlatform) { return QStringLiteral("Sprout Garden"); };
    PageContext context;
    context.title = QStringLiteral("라이브러리");
    context.platform = AppPlatform::android;
    std::unique_ptr<DependencyController> controller;
    std::unique_ptr<DependencyListView> view;
    const auto scanned = [&] {
        return controller && !controller->android().isLoading && !controller->android().dependencies.isEmpty();
    };

    const int size = direct * 10 + 3;
    const QString screen = QStringLiteral("Dependency library");
    // The tab scans the project when it comes up, from a controller that has seen nothing yet.
    ScreenBench::measure(screen, QStringLiteral("open"), size,
                         ScreenBench::Action(
                             [&](int) {
                                 view = std::make_unique<DependencyListView>(AppPlatform::android, *controller,
                                                                             projects, port, context);
                                 view->resize(1280, 800);
                                 view->show();
                                 view->rescan();
                             },
                             scanned)
                             .before([&](int) {
                                 view.reset();
                                 controller = std::make_unique<DependencyController>(services);
                             }));
    // Each round resolves the tree again from the scanned list.
    ScreenBench::measure(screen, QStringLiteral("Gradle result shown"), size,
                         ScreenBench::Action([&](int) { controller->gradleTree().startGradleRun(target); },
                                             [&] { return controller->android().hasResolved; })
                             .before([&](int) { controller->gradleTree().setShowsResolved(false); }));
    const QList<ProjectDependency> shown = controller->visibleDependencies(AppPlatform::android);
    ScreenBench::measure(screen, QStringLiteral("select"), size,
                         [&](int round) { view->selectDependency(shown.value(shown.size() / 2 + round).id()); });
    ScreenBench::measure(screen, QStringLiteral("a toast"), size, [&](int) { Q_EMIT controller->changed(); });
    QLineEdit *search = nullptr;
    for (QLineEdit *field : view->findChildren<QLineEdit *>())
        if (field->placeholderText() == QStringLiteral("이름 · 좌표 · 버전 검색")) search = field;
    ScreenBench::keystroke(screen, size, search, QStringLiteral("keystroke in search"), Qt::Key_1);
    ScreenBench::paste(screen, size, search, QStringLiteral("a hostile name pasted"));
    view.reset();
}

} // namespace

int main(int argc, char **argv) {
    return ScreenBench::run(argc, argv, [] {
        for (const int direct : {19, 192})
            library(direct);
    });
}
