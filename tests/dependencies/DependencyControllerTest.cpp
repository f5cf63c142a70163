#include "dependencies/DependencyController.h"

#include "dependencies/DependencyControllerRig.h"
#include "dependencies/DependencyGradleTree.h"
#include "dependencies/DependencyLookups.h"
#include "dependencies/DependencyReadme.h"
#include "dependencies/DependencyScans.h"
#include "dependencies/DependencySidebar.h"
#include "dependencies/DependencyUpdates.h"
#include "dependencies/DependencyTestText.h"
#include "dependencymodel/DependencyReport.h"
#include "support/ManualTimers.h"
#include "support/HeldGates.h"
#include "support/TestSupport.h"
#include "support/inspection/TestZipWriter.h"
#include "support/web/FakeWebServer.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSemaphore>
#include <QTemporaryDir>

#include "support/ios/QtPrinters.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

using DependencyTestText::qs;
using namespace DependencyRig;
using Kind = ProjectDependency::Kind;
using Status = DependencyLookups::LatestStatus::Kind;

ProjectDependency gradle(const QString &coordinate, const QString &version) {
    ProjectDependency dependency;
    dependency.name = coordinate.section(QLatin1Char(':'), 1);
    dependency.version = version;
    dependency.kind = Kind::gradle;
    dependency.detail = coordinate;
    dependency.group = coordinate.section(QLatin1Char(':'), 0, 0);
    dependency.artifact = coordinate.section(QLatin1Char(':'), 1);
    dependency.declarationSite =
        GradleDeclarationSite{GradleDeclarationSite::Literal{qs("/p/app/build.gradle"), coordinate + QLatin1Char(':') + version}};
    return dependency;
}

ProjectDependency pod(const QString &name) {
    ProjectDependency dependency;
    dependency.name = name;
    dependency.version = qs("1.0");
    dependency.kind = Kind::cocoaPods;
    dependency.detail = qs("Podfile.lock");
    return dependency;
}


TEST(DependencyControllerState, StartsEmptyAndSharesSmallRules) {
    DependencyController controller(DependencyController::Services{});
    EXPECT_EQ(controller.state(AppPlatform::ios), DependencyPlatformState{});
    EXPECT_EQ(controller.state(AppPlatform::android), DependencyPlatformState{});
    EXPECT_TRUE(controller.searchText().isEmpty());
    EXPECT_FALSE(controller.kindFilter());
    EXPECT_EQ(controller.groupMode(), DependencyController::GroupMode::byKind);
    EXPECT_TRUE(controller.lookups().latest().isEmpty());
    EXPECT_TRUE(controller.lookups().latestProgress().empty());
    EXPECT_TRUE(controller.scans().nativeScans().isEmpty());

    EXPECT_EQ(DependencyController::groupModeFromRaw(qs("종류별")), DependencyController::GroupMode::byKind);
    EXPECT_EQ(DependencyController::groupModeFromRaw(qs("폴더별")), DependencyController::GroupMode::byFolder);
    EXPECT_FALSE(DependencyController::groupModeFromRaw(qs("이름순")));

    QList<QStringList> paths{{qs("a"), qs("b"), qs("c")}, {qs("d")}, {qs("e"), qs("f"), qs("g")}, {qs("h"), qs("i")}};
    DependencyGradleTree::sortPathsByLength(paths);
    EXPECT_EQ(paths, (QList<QStringList>{{qs("d")}, {qs("h"), qs("i")}, {qs("a"), qs("b"), qs("c")}, {qs("e"), qs("f"), qs("g")}}));

    QSet<QString> seen;
    const auto pairs = DependencyLookups::lookupPairs(
        {pod(qs("Alamofire")), gradle(qs("com.a:lib"), qs("1.0")), gradle(qs("com.a:lib"), qs("2.0"))}, seen);
    ASSERT_EQ(pairs.size(), 1);
    EXPECT_EQ(pairs.first().second.version, qs("1.0"));
    EXPECT_TRUE(seen.contains(qs("com.a:lib")));
    EXPECT_TRUE(DependencyLookups::lookupPairs({gradle(qs("com.a:lib"), qs("3.0"))}, seen).isEmpty());

    EXPECT_EQ(DependencyGradleTree::gradleDependencyArguments(qs("app"), qs("releaseRuntimeClasspath")),
              DependencyGradleTree::gradleDependencyArguments(qs(":app"), qs("releaseRuntimeClasspath")));
    EXPECT_EQ(DependencyGradleTree::gradleDependencyArguments(qs("app"), qs("releaseRuntimeClasspath")),
              (QStringList{qs(":app:dependencies"), qs("--configuration"), qs("releaseRuntimeClasspath"),
                           qs("--console=plain"), qs("-q")}));
}

TEST(DependencyControllerScan, OnlyTheNewestIOSScanIsApplied) {
    Fixture fixture;
    auto scans = std::make_shared<std::atomic<int>>(0);
    HeldGates firstMayEnd(1);
    fixture.services.scanIOS = [scans, firstMayEnd](const QString &path, bool, QStringList *refusals) {
        ++*scans;
        if (path.endsWith(qs("Old.xcodeproj")))
            firstMayEnd.pass(0);
        refusals->append(QFileInfo(path).completeBaseName() + qs(": refused"));
        return QList<ProjectDependency>{pod(QFileInfo(path).completeBaseName())};
    };
    auto controller = fixture.make();
    controller->scans().scanIOS(qs("/p/Old.xcodeproj"), false);
    controller->scans().scanIOS(qs("/p/New.xcworkspace"), true);
    EXPECT_TRUE(controller->ios().isLoading);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->ios().isLoading; }));
    firstMayEnd.open(0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return *scans == 2; }));
    TestSupport::waitUntil([] { return false; }, 100);
    ASSERT_EQ(controller->ios().dependencies.size(), 1);
    EXPECT_EQ(controller->ios().dependencies.first().name, qs("New"));
    EXPECT_EQ(controller->ios().projectLabel, qs("New.xcworkspace"));
    EXPECT_EQ(controller->ios().refusedFiles, QStringList{qs("New: refused")}) << "the scan's refusals reach the screen";
    EXPECT_TRUE(controller->android().dependencies.isEmpty());

    controller->scans().scanIOS(QString(), false);
    EXPECT_EQ(controller->ios(), DependencyPlatformState{});
}

TEST(DependencyControllerScan, AndroidScanResetsTheGradleRunAndScansNativeLibraries) {
    Fixture fixture;
    GradleProject project;
    project.gradlew(recordedReport);
    auto controller = fixture.make();
    // The module comes with or without Gradle's leading ":"; the label shows it once.
    controller->scans().scanAndroid(project.root(), qs(":app"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->android().isLoading; }));
    EXPECT_EQ(controller->android().projectLabel, QFileInfo(project.root()).fileName() + qs(" · :app"));
    controller->scans().scanAndroid(project.root(), qs("app"));
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return !controller->android().isLoading && !controller->scans().isScanningNative(); }));
    EXPECT_EQ(controller->android().projectLabel, QFileInfo(project.root()).fileName() + qs(" · :app"));
    QStringList names;
    for (const ProjectDependency &dependency : controller->android().dependencies)
        names << dependency.name;
    EXPECT_TRUE(names.contains(qs("okhttp"))) << names.join(qs(", ")).toStdString();
    ASSERT_TRUE(controller->scans().nativeScans().contains(project.jar()));
    EXPECT_FALSE(controller->scans().nativeScans().value(project.jar()).error);
    // Not in the (empty) module cache yet: looked for again by the next scan.
    EXPECT_TRUE(controller->scans().nativeScans().value(qs("com.squareup.okhttp3:okhttp:4.11.0")).missing);
    ASSERT_TRUE(controller->scans().androidProjectInfo());

    controller->gradleTree().startGradleRun(project.target());
    EXPECT_TRUE(controller->android().isResolving);
    EXPECT_TRUE(controller->android().resolveMessage.endsWith(qs("실행 중…")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->android().isResolving; }));
    EXPECT_EQ(project.read("arguments.txt"),
              qs(":app:dependencies\n--configuration\nreleaseRuntimeClasspath\n--console=plain\n-q\n"));
    EXPECT_EQ(project.read("javahome.txt"), qs("/opt/jdk-17"));
    EXPECT_TRUE(controller->android().errorText.isEmpty());
    EXPECT_TRUE(controller->android().hasResolved);
    EXPECT_EQ(controller->android().resolvedConfiguration, qs("releaseRuntimeClasspath"));
    EXPECT_EQ(controller->android().resolveMessage, qs("완료 · releaseRuntimeClasspath · 직접 2 · 전이 3"));
    EXPECT_EQ(controller->gradleTree().graphPaths(qs("com.squareup.okio:okio-jvm")).size(), 1);
    EXPECT_EQ(controller->gradleTree().graphSubtree(qs("com.squareup.okhttp3:okhttp")).size(), 3);
    EXPECT_EQ(controller->gradleTree()
                  .graphShared(qs("com.squareup.okhttp3:okhttp"))
                  .value(qs("org.jetbrains.kotlin:kotlin-stdlib")),
              QStringList{qs("org.jetbrains.kotlin:kotlin-stdlib")});
    EXPECT_TRUE(controller->gradleTree().shownGraph(AppPlatform::android));
    EXPECT_EQ(controller->visibleDependencies(AppPlatform::android), controller->android().resolvedEntries);

    // A failed run keeps the earlier entries and graph.
    project.gradlew("FAILURE: Build failed with an exception.\n", 1);
    controller->gradleTree().startGradleRun(project.target());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->android().isResolving; }));
    EXPECT_EQ(controller->android().errorText, qs("Gradle 실행 실패: exit 1\nFAILURE: Build failed with an exception."));
    EXPECT_TRUE(controller->android().hasResolved);
    EXPECT_FALSE(controller->android().resolvedEntries.isEmpty());

    // The same project and module read again (the tab shown again, a README saved) keep the
    // Gradle result; a changed archive is read again.
    const qsizetype resolved = controller->android().resolvedEntries.size();
    TestSupport::writeFile(project.jar(), "no longer a zip archive");
    controller->scans().scanAndroid(project.root(), qs(":app"));
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return !controller->android().isLoading && !controller->scans().isScanningNative(); }));
    EXPECT_TRUE(controller->android().hasResolved);
    EXPECT_EQ(controller->android().resolvedEntries.size(), resolved);
    EXPECT_EQ(controller->visibleDependencies(AppPlatform::android), controller->android().resolvedEntries);
    EXPECT_EQ(controller->gradleTree().graphPaths(qs("com.squareup.okio:okio-jvm")).size(), 1);
    EXPECT_TRUE(controller->scans().nativeScans().value(project.jar()).error);

    // Another module empties it.
    controller->scans().scanAndroid(project.root(), qs("feature"));
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return !controller->android().isLoading && !controller->scans().isScanningNative(); }));
    EXPECT_FALSE(controller->android().hasResolved);
    EXPECT_TRUE(controller->android().resolvedEntries.isEmpty());
    EXPECT_TRUE(controller->android().graph.isEmpty());
    EXPECT_TRUE(controller->gradleTree().graphPaths(qs("com.squareup.okio:okio-jvm")).isEmpty());

    controller->scans().scanAndroid(project.root(), QString());
    EXPECT_TRUE(controller->android().dependencies.isEmpty());
    EXPECT_TRUE(controller->scans().androidProjectInfo());
}

// A failed run says why and what to do, first: Gradle's "What went wrong", and when the Gradle
// that ran is older than the project needs, which version it needs and how to get it. Debian's
// Gradle 4.4.1 on a version-catalog project stops at the plugins block; its report stood below
// a JVM banner and "FAILURE", the only lines the status line showed.
TEST(DependencyControllerScan, AFailedGradleRunSaysWhatWentWrongAndWhatToDo) {
    const QByteArray debianGradle = TestSupport::readFile(TestSupport::supportPath(qs("android/gradle-4.4.1-version-catalog.txt")));
    const QByteArray pluginTooNew = "FAILURE: Build failed with an exception.\n\n"
                                    "* What went wrong:\n"
                                    "An exception occurred applying plugin request [id: 'com.android.application']\n"
                                    "> Failed to apply plugin 'com.android.internal.application'.\n"
                                    "   > Minimum supported Gradle version is 8.2. Current version is 7.5. If using the "
                                    "gradle wrapper, try editing the distributionUrl in "
                                    "/home/user/Ledger/gradle/wrapper/gradle-wrapper.properties to gradle-8.2-all.zip\n\n"
                                    "* Try:\n> Run with --stacktrace option to get the stack trace.\n\n"
                                    "BUILD FAILED in 2s\n";
    const QString reason = qs("exit 1\nWhat went wrong:\n"
                              "Could not compile build file '/home/user/Ledger/app/build.gradle'.\n"
                              "> startup failed:\n"
                              "build file '/home/user/Ledger/app/build.gradle': 2: only id(String) method calls allowed "
                              "in plugins {} script block\n"
                              "See https://docs.gradle.org/4.4.1/userguide/plugins.html#sec:plugins_block for information "
                              "on the plugins {} block\n"
                              "@ line 2, column 5.\nalias(libs.plugins.android.application)\n^\n1 error");
    const struct {
        const char *name;
        bool installed;          // the machine's Gradle runs, the project has no gradlew
        const char *wrapper;     // the version gradle-wrapper.properties names, "" for no file
        QByteArray printed;
        QString errorText;
    } cases[] = {
        {"an older installed Gradle, the wrapper's version known", true, "8.7", debianGradle,
         qs("Gradle 실행 실패: ") + reason +
             qs("\n이 Gradle 4.4.1 은 프로젝트가 요구하는 Gradle 8.7 보다 오래되었습니다 (gradle-wrapper.properties). "
                "프로젝트의 gradlew 로 실행하거나 Gradle 8.7 이상을 설치하세요.")},
        {"an older installed Gradle, no wrapper", true, "", debianGradle,
         qs("Gradle 실행 실패: ") + reason +
             qs("\n이 Gradle 4.4.1 이 프로젝트의 빌드 스크립트를 읽지 못했습니다. 프로젝트가 요구하는 것보다 오래된 "
                "Gradle 일 수 있습니다: 프로젝트의 Gradle wrapper(gradlew)로 실행하세요.")},
        {"the project's own wrapper", false, "8.7", debianGradle, qs("Gradle 실행 실패: ") + reason},
        {"the Android Gradle plugin names the version", false, "7.5", pluginTooNew,
         qs("Gradle 실행 실패: exit 1\nWhat went wrong:\n"
            "An exception occurred applying plugin request [id: 'com.android.application']\n"
            "> Failed to apply plugin 'com.android.internal.application'.\n"
            "> Minimum supported Gradle version is 8.2. Current version is 7.5. If using the gradle wrapper, try "
            "editing the distributionUrl in /home/user/Ledger/gradle/wrap…\n"
            "이 Gradle 7.5 는 프로젝트의 Android Gradle 플러그인이 요구하는 Gradle 8.2 보다 오래되었습니다. "
            "gradle/wrapper/gradle-wrapper.properties 의 distributionUrl 을 Gradle 8.2 이상으로 올리세요.")},
    };
    for (const auto &c : cases) {
        Fixture fixture;
        GradleProject project;
        if (*c.wrapper)
            TestSupport::writeFile(project.root() + qs("/gradle/wrapper/gradle-wrapper.properties"),
                                   "distributionUrl=https\\://services.gradle.org/distributions/gradle-" +
                                       QByteArray(c.wrapper) + "-bin.zip\n");
        if (c.installed) {
            const QString gradle = installedGradle(fixture.machine.path(), qs("4.4.1"), c.printed, 1);
            fixture.services.gradleExecutable = [gradle](const QString &) { return gradle; };
        } else {
            project.gradlew(c.printed, 1);
        }
        auto controller = fixture.make();
        controller->scans().scanAndroid(project.root(), qs(":app"));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->android().isLoading; })) << c.name;
        controller->gradleTree().startGradleRun(project.target());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->android().isResolving; })) << c.name;
        EXPECT_EQ(controller->android().errorText.toStdString(), c.errorText.toStdString()) << c.name;
        EXPECT_EQ(controller->android().resolveMessage, controller->android().errorText) << c.name;
    }
}

// Gradle ends its dependencies task with 0 when no repository had a library, and marks it FAILED
// in the tree (Debian's Gradle 4.4.1, tests/fixtures/android/capture-gradle-failures.sh): the run
// is told as failed with what it could not get, the tree shows the version asked for, and what an
// unresolved library pulls in is unknown, never none.
TEST(DependencyControllerScan, ALibraryGradleCouldNotResolveFailsTheRun) {
    Fixture fixture;
    GradleProject project;
    project.gradlew(TestSupport::readFile(TestSupport::fixturePath(qs("android/gradle-4.4.1-unresolved-dependencies.txt"))));
    auto controller = fixture.make();
    controller->scans().scanAndroid(project.root(), qs(":app"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->android().isLoading; }));
    controller->gradleTree().startGradleRun(project.target());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->android().isResolving; }));

    const DependencyPlatformState &android = controller->android();
    EXPECT_EQ(android.resolveMessage,
              qs("해석 실패 · releaseRuntimeClasspath · Gradle 이 2개를 받지 못했습니다: com.squareup.okio:okio:3.6.0, "
                 "com.squareup.retrofit2:retrofit:2.11.0 · 프로젝트의 저장소(repositories)와 네트워크를 확인하세요 · "
                 "직접 3 · 전이 1"));
    EXPECT_EQ(android.errorText, android.resolveMessage) << "told as a failure";
    EXPECT_FALSE(android.resolveMessage.contains(qs("완료")));
    EXPECT_TRUE(android.hasResolved) << "what Gradle did resolve is shown";
    for (const ProjectDependency &entry : android.resolvedEntries)
        EXPECT_FALSE(entry.version.contains(qs("FAILED"))) << entry.name.toStdString();

    const std::optional<DependencyGraph> graph = controller->gradleTree().shownGraph(AppPlatform::android);
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->versions.value(qs("com.squareup.retrofit2:retrofit")), qs("2.11.0"));
    QStringList subtitles;
    for (const DependencySidebarEntry &entry : DependencySidebar::directEntries(*graph, {}))
        subtitles << entry.title + qs(": ") + entry.subtitle;
    EXPECT_EQ(subtitles, (QStringList{qs("gson: 딸려오는 라이브러리 없음"), qs("okhttp: okio"),
                                      qs("retrofit: Gradle 이 받지 못해 딸려오는 라이브러리를 알 수 없습니다")}));
}

// A Gradle run reads one module's tree: when it ends after the list moved to another project or
// module, the tree is not stored as that one's and no native scan starts for the old module; a
// rescan of the same module meanwhile keeps it.
TEST(DependencyControllerScan, AGradleRunEndingAfterAProjectSwitchStaysWithItsModule) {
    const struct {
        const char *name;
        bool otherProject;
        const char *module;
        bool stored;
    } cases[] = {
        {"another project", true, "app", false},
        {"another module", false, "lib", false},
        {"the same module again", false, ":app", true},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        Fixture fixture;
        GradleProject first;
        GradleProject second;
        // The second project's module asks for another minimum SDK, so its project facts tell.
        TestSupport::writeFile(second.root() + qs("/app/build.gradle"),
                               "plugins { id 'com.android.application' }\n"
                               "android { compileSdk 34\n defaultConfig { minSdk 26 } }\n");
        first.heldGradlew(recordedReport);
        auto controller = fixture.make();
        const auto settled = [&] {
            return TestSupport::waitUntil(
                [&] { return !controller->android().isLoading && !controller->scans().isScanningNative(); }, 30000);
        };
        controller->scans().scanAndroid(first.root(), qs("app"));
        ASSERT_TRUE(settled());
        controller->gradleTree().startGradleRun(first.target());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return first.started(); }, 30000));

        const QString root = row.otherProject ? second.root() : first.root();
        controller->scans().scanAndroid(root, qs(row.module));
        ASSERT_TRUE(settled());
        first.release();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->android().isResolving; }, 30000));
        ASSERT_TRUE(settled());

        const DependencyPlatformState &state = controller->android();
        EXPECT_EQ(state.hasResolved, row.stored);
        EXPECT_EQ(state.resolvedEntries.isEmpty(), !row.stored);
        EXPECT_EQ(state.graph.isEmpty(), !row.stored);
        EXPECT_EQ(controller->gradleTree().graphPaths(qs("com.squareup.okio:okio-jvm")).size(), row.stored ? 1 : 0);
        EXPECT_TRUE(state.errorText.isEmpty()) << state.errorText.toStdString();
        if (row.stored)
            EXPECT_EQ(state.resolveMessage, qs("완료 · releaseRuntimeClasspath · 직접 2 · 전이 3"));
        else
            EXPECT_EQ(state.resolveMessage, QString()); // nothing of the other module's run on this one
        if (row.otherProject) {
            ASSERT_TRUE(controller->scans().androidProjectInfo());
            EXPECT_EQ(controller->scans().androidProjectInfo()->minSdk, qs("26"));
            EXPECT_FALSE(controller->scans().nativeScans().contains(qs("com.squareup.okio:okio-jvm:3.2.0")));
        }
    }
}

// The order and keys the screen reads of each listed library are those of the list it shows:
// worked out with a scan or a Gradle run, they land only with the list they were worked out for.
static void expectIndexesShownList(const DependencyController &controller) {
    const QList<ProjectDependency> &listed = controller.listedDependencies(AppPlatform::android);
    const DependencyListIndex &index = controller.listedIndex(AppPlatform::android);
    EXPECT_EQ(index.source, listed);
    EXPECT_EQ(index.nameOrder, DependencyReport::nameOrder(listed));
    ASSERT_EQ(index.ids.size(), listed.size());
    ASSERT_EQ(index.lookupKeys.size(), listed.size());
    ASSERT_EQ(index.nativeKeys.size(), listed.size());
    for (qsizetype place = 0; place < listed.size(); ++place) {
        EXPECT_EQ(index.ids.at(place), listed.at(place).id());
        EXPECT_EQ(index.lookupKeys.at(place), listed.at(place).lookupKey());
        EXPECT_EQ(index.nativeKeys.at(place), controller.scans().nativeScanKey(listed.at(place)));
    }
    const DependencyLookups::LookupTally tally = controller.lookups().lookupTally(AppPlatform::android);
    QSet<QString> seen;
    qsizetype candidates = DependencyLookups::lookupPairs(controller.android().dependencies, seen).size();
    if (controller.android().hasResolved)
        candidates += DependencyLookups::lookupPairs(controller.android().resolvedEntries, seen).size();
    EXPECT_EQ(tally.candidates, candidates);
    EXPECT_EQ(tally.unchecked, candidates);
}

TEST(DependencyControllerScan, TheListedIndexLandsWithTheListItWasWorkedOutFor) {
    Fixture fixture;
    GradleProject first;
    GradleProject second;
    first.heldGradlew(recordedReport);
    std::unique_ptr<DependencyController> controller = fixture.make();
    // The list read and its native scan over.
    const auto settled = [&controller] {
        const DependencyController &shown = *controller;
        return TestSupport::waitUntil(
            [&shown] { return !shown.scans().isScanningNative() && !shown.android().isLoading; }, 30000);
    };
    controller->scans().scanAndroid(first.root(), qs("app"));
    ASSERT_TRUE(settled());
    ASSERT_FALSE(controller->android().dependencies.isEmpty());
    expectIndexesShownList(*controller);

    // A run whose tree comes after another project was read stays with none of its lists.
    controller->gradleTree().startGradleRun(first.target());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return first.started(); }, 30000));
    TestSupport::writeFile(second.root() + qs("/app/build.gradle"),
                           "plugins { id 'com.android.application' }\n"
                           "dependencies { implementation 'com.example.other:zeta:1.0.0'\n"
                           " implementation 'com.example.other:alpha:2.0.0' }\n");
    controller->scans().scanAndroid(second.root(), qs("app"));
    ASSERT_TRUE(settled());
    first.release();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->android().isResolving; }, 30000));
    ASSERT_TRUE(settled());
    EXPECT_FALSE(controller->android().hasResolved);
    expectIndexesShownList(*controller);

    // The same project's run lands its tree with the tree's own index; the declarations keep theirs.
    controller->scans().scanAndroid(first.root(), qs("app"));
    ASSERT_TRUE(settled());
    first.gradlew(recordedReport);
    controller->gradleTree().startGradleRun(first.target());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->android().isResolving; }, 30000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(controller->android().hasResolved);
    expectIndexesShownList(*controller);
    EXPECT_EQ(controller->listedIndex(AppPlatform::android).ids.size(), controller->android().resolvedEntries.size());
    controller->gradleTree().setShowsResolved(false);
    expectIndexesShownList(*controller);
    EXPECT_EQ(controller->declaredIndex(AppPlatform::android).source, controller->android().dependencies);
}

TEST(DependencyControllerLatest, BatchesShareKeysAndPublishTogether) {
    Fixture fixture;
    fixture.maven.publish(qs("com.a"), qs("one"), "1.5.0");
    fixture.maven.hanging.insert(qs("/maven2/com/b/two/maven-metadata.xml"));
    fixture.services.scanAndroid = [](const QString &, const QString &, QStringList *) {
        return QList<ProjectDependency>{gradle(qs("com.a:one"), qs("1.0.0")), gradle(qs("com.b:two"), qs("2.0.0")),
                                        gradle(qs("com.a:one"), qs("1.1.0"))};
    };
    auto controller = fixture.make();
    controller->scans().scanAndroid(qs("/p"), qs("app"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->android().isLoading; }));
    EXPECT_EQ(controller->lookups().lookupCandidates(AppPlatform::android).size(), 2);
    controller->lookups().startLatestLookup(AppPlatform::android, false);
    ASSERT_EQ(controller->lookups().latestProgress(AppPlatform::android), (DependencyLookups::Progress{0, 2}));
    const ProjectDependency one = controller->android().dependencies.at(0);
    EXPECT_EQ(controller->lookups().latestStatus(one).kind, Status::lookingUp);
    EXPECT_FALSE(controller->lookups().latestProgress(AppPlatform::ios));

    ASSERT_TRUE(TestSupport::waitUntil([&] { return fixture.timers->pending() > 0; }));
    EXPECT_TRUE(controller->lookups().latest().isEmpty());
    fixture.timers->advance(DependencyLookups::flushDelay);
    ASSERT_EQ(controller->lookups().latest().size(), 1);
    EXPECT_EQ(controller->lookups().latestProgress(AppPlatform::android), (DependencyLookups::Progress{1, 2}));
    EXPECT_EQ(controller->lookups().latestStatus(one).kind, Status::newer);
    EXPECT_EQ(controller->lookups().latestText(controller->android().dependencies.at(2)), qs("1.5.0 (새 버전)"));

    // Cancelling keeps what was shown and ends the batch.
    controller->lookups().cancelLatestLookup(AppPlatform::android);
    EXPECT_FALSE(controller->lookups().latestProgress(AppPlatform::android));
    EXPECT_EQ(controller->lookups().latest().size(), 1);
    EXPECT_EQ(controller->lookups().latestStatus(controller->android().dependencies.at(1)).kind, Status::notLookedUp);

    // Only the unanswered key is asked again; ignoring the cache drops the old answers at once.
    fixture.maven.hanging.clear();
    fixture.maven.publish(qs("com.b"), qs("two"), "2.0.0");
    fixture.maven.server.clearRequests();
    controller->lookups().startLatestLookup(AppPlatform::android, false);
    EXPECT_EQ(controller->lookups().latestProgress(AppPlatform::android), (DependencyLookups::Progress{0, 1}));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->lookups().latestProgress(AppPlatform::android); }));
    EXPECT_EQ(fixture.maven.server.requests().size(), 1);
    EXPECT_EQ(controller->lookups().latestStatus(controller->android().dependencies.at(1)).kind, Status::upToDate);

    controller->lookups().startLatestLookup(AppPlatform::android, false);
    EXPECT_FALSE(controller->lookups().latestProgress(AppPlatform::android));
    controller->lookups().startLatestLookup(AppPlatform::android, true);
    EXPECT_TRUE(controller->lookups().latest().isEmpty());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->lookups().latestProgress(AppPlatform::android); }));
    EXPECT_EQ(controller->lookups().latest().size(), 2);
}

TEST(DependencyControllerLatest, StatusTextsAndUpdateReasons) {
    DependencyController controller(DependencyController::Services{});
    const ProjectDependency current = gradle(qs("com.x:lib"), qs("1.2.3"));
    ProjectDependency noSite = gradle(qs("com.y:lib"), qs("1.0.0"));
    noSite.declarationSite.reset();
    const ProjectDependency failing = gradle(qs("com.z:lib"), qs("1.0.0"));
    const ProjectDependency empty = gradle(qs("com.w:lib"), qs("1.0.0"));
    const ProjectDependency variable = gradle(qs("com.v:lib"), qs("$libVersion"));
    EXPECT_FALSE(controller.lookups().hasNewerVersion(current));
    EXPECT_EQ(controller.lookups().latestStatus(pod(qs("Pod"))).kind, Status::notApplicable);
    EXPECT_EQ(controller.lookups().latestText(pod(qs("Pod"))), std::nullopt);
    EXPECT_EQ(controller.updates().updateDisabledReason(current, false), qs("최신 버전을 먼저 확인하세요"));

    const auto found = [](const char *version) {
        return DependencyLookups::LatestAnswer{LatestVersionInfo{qs(version), {}, qs("Maven Central"), false}, {}};
    };
    controller.lookups().setLatest({{qs("com.x:lib"), found("1.2.4")},
                          {qs("com.y:lib"), found("2.0.0")},
                          {qs("com.z:lib"), {std::nullopt, qs("HTTP 500")}},
                          {qs("com.w:lib"), {}},
                          {qs("com.v:lib"), found("3.0.0")}});
    EXPECT_EQ(controller.lookups().latestStatus(current).kind, Status::newer);
    EXPECT_EQ(controller.lookups().latestText(current), qs("1.2.4 (새 버전)"));
    EXPECT_EQ(controller.updates().updateDisabledReason(current, false), std::nullopt);
    EXPECT_EQ(controller.updates().updateDisabledReason(current, true), qs("빌드 중"));
    EXPECT_EQ(controller.updates().updateDisabledReason(noSite, false), qs("선언 위치를 찾지 못했습니다"));
    EXPECT_EQ(controller.lookups().latestStatus(failing),
              (DependencyLookups::LatestStatus{Status::failed, qs("HTTP 500"), {}}));
    EXPECT_EQ(controller.lookups().latestText(failing), qs("조회 실패"));
    EXPECT_EQ(controller.updates().updateDisabledReason(failing, false), qs("최신 버전 조회에 실패했습니다"));
    EXPECT_EQ(controller.lookups().latestStatus(empty).kind, Status::noVersions);
    EXPECT_EQ(controller.lookups().latestText(empty), qs("없음"));
    EXPECT_EQ(controller.updates().updateDisabledReason(empty, false), qs("최신 버전을 먼저 확인하세요"));
    EXPECT_EQ(controller.lookups().latestStatus(variable).kind, Status::notComparable);
    EXPECT_EQ(controller.lookups().latestText(variable), qs("3.0.0 (비교 불가)"));

    controller.lookups().setLatest({{qs("com.x:lib"), found("1.2.3")}});
    EXPECT_EQ(controller.lookups().latestStatus(current).kind, Status::upToDate);
    EXPECT_EQ(controller.lookups().latestText(current), qs("1.2.3"));
    EXPECT_EQ(controller.updates().updateDisabledReason(current, false), qs("이미 최신 버전입니다"));

    // The export carries found versions only.
    controller.lookups().setLatest(
        {{qs("com.x:lib"), found("1.2.4")}, {qs("com.z:lib"), {std::nullopt, qs("HTTP 500")}}});
    EXPECT_EQ(controller.lookups().latestTextsByID({current, failing}),
              (QHash<QString, QString>{{current.id(), qs("1.2.4 (새 버전)")}}));
}

TEST(DependencyControllerUpdate, LooksUpAndUpdatesAGradleVersionThenRescans) {
    Fixture fixture;
    GradleProject project;
    project.gradlew(recordedReport);
    fixture.maven.publish(qs("com.squareup.okhttp3"), qs("okhttp"), "4.12.0");
    auto controller = fixture.make();
    controller->scans().scanAndroid(project.root(), qs(":app"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->android().isLoading; }));
    controller->gradleTree().startGradleRun(project.target());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->android().isResolving; }));
    ASSERT_TRUE(controller->android().hasResolved);
    controller->lookups().startLatestLookup(AppPlatform::android, false);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->lookups().latestProgress(AppPlatform::android); }));
    const QList<ProjectDependency> listed = controller->android().dependencies;
    const auto okhttp = std::find_if(listed.cbegin(), listed.cend(),
                                     [](const ProjectDependency &d) { return d.name == qs("okhttp"); });
    ASSERT_NE(okhttp, listed.cend());
    ASSERT_EQ(controller->updates().updateDisabledReason(*okhttp, false), std::nullopt);

    controller->updates().startUpdate(*okhttp, project.target(), AppPlatform::android);
    EXPECT_EQ(controller->updates().updatingKey(), okhttp->id());
    EXPECT_EQ(controller->updates().updateDisabledReason(*okhttp, false), qs("업데이트 중"));
    EXPECT_EQ(controller->updates().updateDisabledReason(listed.last(), false), qs("다른 항목을 업데이트하는 중입니다"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->updates().updatingKey(); }));
    EXPECT_EQ(controller->updates().updateMessage(), qs("업데이트 완료: okhttp 4.11.0 → 4.12.0"));
    EXPECT_FALSE(controller->updates().updateError());
    EXPECT_EQ(controller->updates().updateLogItemID(), okhttp->id());
    EXPECT_TRUE(project.read("app/build.gradle").contains(qs("'com.squareup.okhttp3:okhttp:4.12.0'")));
    EXPECT_FALSE(controller->lookups().latest().contains(qs("com.squareup.okhttp3:okhttp")));
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        const QList<ProjectDependency> now = controller->android().dependencies;
        return std::any_of(now.cbegin(), now.cend(), [](const ProjectDependency &d) { return d.version == qs("4.12.0"); });
    }));
    // The tree was resolved from the declaration the update rewrote: it would show 4.11.0 as current.
    EXPECT_FALSE(controller->android().hasResolved);
    EXPECT_TRUE(controller->android().resolvedEntries.isEmpty());
    EXPECT_TRUE(controller->android().resolveMessage.isEmpty()) << controller->android().resolveMessage.toStdString();
    EXPECT_EQ(controller->visibleDependencies(AppPlatform::android), controller->android().dependencies);
}

// A catalog in the shapes public projects write: the screen lists the versions Gradle reads, an
// update changes that one version and no other byte, and a catalog Gradle cannot read is told
// with its line and the parser's reason.
TEST(DependencyControllerUpdate, ACatalogInPublicShapesListsGradlesVersionsAndUpdatesOneVersion) {
    Fixture fixture;
    QTemporaryDir project;
    const QByteArray catalog = R"toml([versions] # pinned by the release team
kotlin = "2.0.0"
moshi = "1.15.1"
okhttp = { strictly = "4.12.0" }

[ libraries ]
moshi-kotlin = { module = "com.squareup.moshi:moshi-kotlin", version = { ref = "moshi" } }
okhttp = { module = "com.squareup.okhttp3:okhttp", version.ref = "okhttp" }
androidx-core-ktx = 'androidx.core:core-ktx:1.13.1'

[libraries.coil]
module = "io.coil-kt:coil-compose"
version = "2.6.0"

[plugins]
kotlin-android = { id = "org.jetbrains.kotlin.android", version.ref = "kotlin" }
)toml";
    TestSupport::writeFile(project.path() + qs("/settings.gradle.kts"), "include(\":app\")\n");
    TestSupport::writeFile(project.path() + qs("/gradle/libs.versions.toml"), catalog);
    TestSupport::writeFile(project.path() + qs("/app/build.gradle.kts"), "plugins {\n    alias(libs.plugins.kotlin.android)\n}\n"
                                                                         "dependencies {\n"
                                                                         "    implementation(libs.moshi.kotlin)\n"
                                                                         "    implementation(libs.okhttp)\n"
                                                                         "    implementation(libs.androidx.core.ktx)\n"
                                                                         "    implementation(libs.coil)\n"
                                                                         "}\n");
    auto controller = fixture.make();
    const auto scanned = [&] {
        return TestSupport::waitUntil(
            [&] { return !controller->android().isLoading && !controller->scans().isScanningNative(); });
    };
    controller->scans().scanAndroid(project.path(), qs("app"));
    ASSERT_TRUE(scanned());
    QMap<QString, QString> versions;
    for (const ProjectDependency &dependency : controller->android().dependencies)
        versions.insert(dependency.name, dependency.version);
    EXPECT_EQ(versions, (QMap<QString, QString>{{qs("moshi-kotlin"), qs("1.15.1")},
                                                {qs("okhttp"), qs("4.12.0")},
                                                {qs("core-ktx"), qs("1.13.1")},
                                                {qs("coil-compose"), qs("2.6.0")},
                                                {qs("org.jetbrains.kotlin.android"), qs("2.0.0")}}));
    EXPECT_TRUE(controller->android().refusedFiles.isEmpty());

    const QList<ProjectDependency> listed = controller->android().dependencies;
    const auto moshi = std::find_if(listed.cbegin(), listed.cend(),
                                    [](const ProjectDependency &d) { return d.name == qs("moshi-kotlin"); });
    ASSERT_NE(moshi, listed.cend());
    controller->lookups().setLatest({{qs("com.squareup.moshi:moshi-kotlin"),
                                      {LatestVersionInfo{qs("1.15.2"), {}, qs("Maven Central"), false}, {}}}});
    LibraryTarget target;
    target.gradleRootPath = project.path();
    target.module = qs("app");
    controller->updates().startUpdate(*moshi, target, AppPlatform::android);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->updates().updatingKey(); }));
    EXPECT_EQ(controller->updates().updateMessage(), qs("업데이트 완료: moshi-kotlin 1.15.1 → 1.15.2"));
    QByteArray expected = catalog;
    expected.replace("moshi = \"1.15.1\"", "moshi = \"1.15.2\"");
    EXPECT_EQ(TestSupport::readFile(project.path() + qs("/gradle/libs.versions.toml")), expected);
    ASSERT_TRUE(scanned());

    TestSupport::writeFile(project.path() + qs("/gradle/libs.versions.toml"), catalog + "\n[versions]\nmoshi = \"1.15.2\"\n");
    controller->scans().scanAndroid(project.path(), qs("app"));
    ASSERT_TRUE(scanned());
    ASSERT_EQ(controller->android().refusedFiles.size(), 1);
    EXPECT_TRUE(controller->android().refusedFiles.first().startsWith(
        qs("gradle/libs.versions.toml 이 올바른 TOML 이 아닙니다 (18행 1열: ")))
        << controller->android().refusedFiles.first().toStdString();
}

TEST(DependencyControllerUpdate, AFailedUpdateIsReportedAndAChangedProjectIsNotRescanned) {
    Fixture fixture;
    std::atomic<int> scans{0};
    fixture.services.scanAndroid = [&](const QString &, const QString &, QStringList *) {
        ++scans;
        return QList<ProjectDependency>{gradle(qs("com.x:lib"), qs("1.0.0"))};
    };
    // The update ends only once the user has moved on; an update that ended at once would rightly
    // rescan the module it started on.
    HeldGates movedOn(1);
    fixture.services.updateGradle = [movedOn](const ProjectDependency &, const LatestVersionInfo &,
                                             const LibraryTarget &) -> DependencyUpdateReport {
        movedOn.pass(0);
        throw DependencyUpdateError::siteChanged(qs("com.x:lib:1.0.0"));
    };
    auto controller = fixture.make();
    controller->scans().scanAndroid(qs("/p"), qs("app"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->android().isLoading; }));
    const ProjectDependency dependency = controller->android().dependencies.first();
    controller->lookups().setLatest(
        {{qs("com.x:lib"), {LatestVersionInfo{qs("1.1.0"), {}, qs("Maven Central"), false}, {}}}});
    LibraryTarget target;
    target.gradleRootPath = qs("/p");
    target.module = qs("app");
    controller->updates().startUpdate(dependency, target, AppPlatform::android);
    // The user moves to another module while the update runs.
    controller->scans().scanAndroid(qs("/p"), qs("lib"));
    movedOn.open(0);
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return !controller->updates().updatingKey() && !controller->android().isLoading; }));
    EXPECT_EQ(controller->updates().updateLog(), qs("업데이트 실패: 선언 위치가 바뀌어 수정하지 못했습니다 (com.x:lib:1.0.0)"));
    EXPECT_EQ(controller->updates().updateError(), qs("선언 위치가 바뀌어 수정하지 못했습니다 (com.x:lib:1.0.0)"));
    EXPECT_EQ(controller->updates().updateMessage(), qs("업데이트 실패: lib · 다른 프로젝트로 바뀌어 목록은 새로고침하지 않았습니다"));
    EXPECT_EQ(scans, 2);
    EXPECT_TRUE(controller->lookups().latest().isEmpty());
}

// Off a Mac a Swift package update could rewrite the project's files and then only fail at the
// resolution that must follow: it is refused first, with the reason, and nothing is written.
TEST(DependencyControllerUpdate, ASwiftPackageUpdateWithoutXcodeIsRefusedBeforeAnyFileChanges) {
    Fixture fixture;
    std::atomic<int> rewrites{0};
    fixture.services.updateSwiftPackage = [&](const ProjectDependency &, const LatestVersionInfo &,
                                              const LibraryTarget &) {
        ++rewrites;
        return DependencyUpdateReport{};
    };
    QTemporaryDir dir;
    fixture.services.xcodebuild = [&] { return dir.filePath(qs("xcodebuild")); };
    auto controller = fixture.make();
    ProjectDependency package;
    package.name = qs("Alamofire");
    package.version = qs("5.8.0");
    package.kind = Kind::swiftPackage;
    package.detail = qs("https://github.com/Alamofire/Alamofire.git");
    package.packageInfo = SPMPackageInfo{};
    controller->lookups().setLatest(
        {{*package.lookupKey(), {LatestVersionInfo{qs("5.9.1"), {}, qs("GitHub"), false}, {}}}});
    const QString reason = qs("Swift 패키지 업데이트는 xcodebuild 로 패키지를 다시 맞춥니다. Xcode 가 설치된 Mac 이 필요합니다.");
    EXPECT_EQ(controller->updates().updateDisabledReason(package, false), reason);
    LibraryTarget target;
    target.projectFilePath = qs("/p/App.xcodeproj");
    target.scheme = qs("App");
    controller->updates().startUpdate(package, target, AppPlatform::ios);
    EXPECT_FALSE(controller->updates().updatingKey());
    EXPECT_EQ(controller->updates().updateError(), reason);
    EXPECT_EQ(controller->updates().updateMessage(), qs("업데이트하지 않음: Alamofire"));
    EXPECT_TRUE(controller->updates().updateFailed());
    EXPECT_EQ(rewrites, 0);
}

// The location column shows a repository address with its password masked; the search looks in
// what the column shows, so typing a piece of the password finds nothing.
TEST(DependencyControllerList, TheSearchNeverFindsAMaskedPassword) {
    Fixture fixture;
    fixture.services.scanIOS = [](const QString &, bool, QStringList *) {
        ProjectDependency package;
        package.name = qs("Private");
        package.version = qs("1.0.0");
        package.kind = Kind::swiftPackage;
        package.detail = qs("https://ci:ghp_s3cret@git.example.com/org/Private.git");
        return QList<ProjectDependency>{package};
    };
    auto controller = fixture.make();
    controller->scans().scanIOS(qs("/p/App.xcodeproj"), false);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->ios().isLoading; }));
    const struct {
        const char *query;
        bool found;
    } cases[] = {{"s3cret", false}, {"ghp_", false}, {"git.example.com/org", true}, {"private", true}};
    for (const auto &c : cases) {
        controller->setSearchText(qs(c.query));
        EXPECT_EQ(controller->visibleDependencies(AppPlatform::ios).size(), c.found ? 1 : 0) << c.query;
    }
}

TEST(DependencyControllerList, FiltersSearchesAndCopies) {
    Fixture fixture;
    const auto rescanned = std::make_shared<bool>(false);
    fixture.services.scanIOS = [rescanned](const QString &, bool, QStringList *) {
        if (*rescanned)
            return QList<ProjectDependency>{pod(qs("Realm"))};
        ProjectDependency package;
        package.name = qs("Alamofire");
        package.version = qs("5.8.0");
        package.kind = Kind::swiftPackage;
        package.detail = qs("https://github.com/Alamofire/Alamofire.git");
        return QList<ProjectDependency>{package, pod(qs("Firebase")), pod(qs("GoogleUtilities"))};
    };
    auto controller = fixture.make();
    controller->scans().scanIOS(qs("/p/App.xcodeproj"), false);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->ios().isLoading; }));
    controller->setSearchText(qs("  FIRE\t"));
    EXPECT_EQ(controller->visibleDependencies(AppPlatform::ios).size(), 2);
    controller->setKindFilter(Kind::cocoaPods);
    ASSERT_EQ(controller->visibleDependencies(AppPlatform::ios).size(), 1);
    EXPECT_EQ(controller->visibleDependencies(AppPlatform::ios).first().name, qs("Firebase"));
    controller->setSearchText(qs("lock"));
    EXPECT_EQ(controller->visibleDependencies(AppPlatform::ios).size(), 2);
    EXPECT_FALSE(controller->gradleTree().shownGraph(AppPlatform::ios));

    const QList<ProjectDependency> shown = controller->visibleDependencies(AppPlatform::ios);
    controller->copyList(shown, qs("App"), false);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), DependencyReport::plainText(shown));
    EXPECT_TRUE(controller->copiedToast());
    fixture.timers->advance(DependencyController::copiedNoticeTime);
    EXPECT_FALSE(controller->copiedToast());

    // What a search looks in follows new answers and a new list.
    controller->setKindFilter(std::nullopt);
    controller->setSearchText(qs("새 버전"));
    EXPECT_TRUE(controller->visibleDependencies(AppPlatform::ios).isEmpty());
    const ProjectDependency alamofire = controller->ios().dependencies.first();
    ASSERT_TRUE(alamofire.lookupKey());
    controller->lookups().setLatest(
        {{*alamofire.lookupKey(), {LatestVersionInfo{qs("5.9.0"), {}, qs("GitHub"), false}, {}}}});
    ASSERT_EQ(controller->visibleDependencies(AppPlatform::ios).size(), 1);
    EXPECT_EQ(controller->visibleDependencies(AppPlatform::ios).first().name, qs("Alamofire"));
    *rescanned = true;
    controller->setSearchText(qs("realm"));
    EXPECT_TRUE(controller->visibleDependencies(AppPlatform::ios).isEmpty());
    controller->scans().scanIOS(qs("/p/App.xcodeproj"), false);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller->ios().isLoading; }));
    EXPECT_EQ(controller->visibleDependencies(AppPlatform::ios).size(), 1);
}

} // namespace

namespace {

TEST(DependencyControllerReadme, OpensExistingNotesTemplatesAndSaves) {
    QTemporaryDir dir;
    DependencyController controller(DependencyController::Services{});
    const QString vendor = dir.filePath(qs("Vendor"));
    TestSupport::writeFile(vendor + qs("/readme.md"), "# Vendor\n\n## 업체\n- Acme\n");
    controller.readme().openReadmeEditor(vendor, {});
    ASSERT_TRUE(TestSupport::waitUntil([&] { return controller.readme().readmeEditor().has_value(); }));
    EXPECT_FALSE(controller.readme().readmeEditor()->isNew);
    EXPECT_EQ(controller.readme().readmeEditor()->path, vendor + qs("/readme.md"));
    controller.readme().closeReadme();

    const QString sdk = dir.filePath(qs("AdSDK"));
    QDir().mkpath(sdk);
    ProjectDependency framework;
    framework.name = qs("AdKit");
    framework.kind = Kind::framework;
    framework.detail = qs("AdSDK/AdKit.xcframework");
    ProjectDependency library = framework;
    library.detail = qs("AdSDK/libAds.a");
    library.version = qs("7.1.0");
    controller.readme().openReadmeEditor(sdk, {framework, library});
    ASSERT_TRUE(TestSupport::waitUntil([&] { return controller.readme().readmeEditor().has_value(); }));
    const DependencyReadme::ReadmeEditor editor = *controller.readme().readmeEditor();
    EXPECT_TRUE(editor.isNew);
    EXPECT_EQ(editor.path, sdk + qs("/README.md"));
    EXPECT_TRUE(editor.text.startsWith(qs("# AdSDK\n")));
    EXPECT_TRUE(editor.text.contains(qs("## 사용 Framework\n- AdKit.xcframework\n- libAds.a\n")));
    EXPECT_TRUE(editor.text.contains(qs(" : 7.1.0\n")));

    int saved = 0;
    QObject::connect(&controller, &DependencyController::readmeSaved, [&] { ++saved; });
    controller.readme().saveReadme(editor.text + qs("- 메모\n"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return saved == 1; }));
    EXPECT_FALSE(controller.readme().readmeEditor());
    EXPECT_EQ(controller.readme().readmeMessage(), qs("생성: ") + sdk + qs("/README.md"));
    QFile written(sdk + qs("/README.md"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(written.readAll()).endsWith(qs("- 메모\n")));

    // A README in another encoding is left alone rather than replaced by a template.
    const QString latin = dir.filePath(qs("Latin"));
    TestSupport::writeFile(latin + qs("/README.md"), "# Caf\xe9\n");
    controller.readme().openReadmeEditor(latin, {});
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return controller.readme().readmeMessage().startsWith(qs("README 를 열지 않았습니다")); }));
    EXPECT_FALSE(controller.readme().readmeEditor());
}

// A cloned project may ship vendor/X/README.md as a link to a file outside it: the editor neither
// shows that file nor overwrites it, also when the link is put there while the editor is open.
// A README larger than the scan reads is not read whole either.
TEST(DependencyControllerReadme, NeverReadsOrWritesThroughALinkOutOfTheProjectNorPastTheScansLimit) {
    QTemporaryDir dir;
    DependencyController controller(DependencyController::Services{});
    const QString project = dir.filePath(qs("project"));
    const QString outside = dir.filePath(qs("elsewhere/notes.md"));
    TestSupport::writeFile(outside, "# Secret\n");
    const QString linked = project + qs("/vendor/Linked");
    QDir().mkpath(linked);
    ASSERT_TRUE(QFile::link(outside, linked + qs("/README.md")));
    const QString dangling = project + qs("/vendor/Dangling");
    QDir().mkpath(dangling);
    ASSERT_TRUE(QFile::link(dir.filePath(qs("elsewhere/new.md")), dangling + qs("/README.md")));
    const QString inner = project + qs("/vendor/Inner");
    TestSupport::writeFile(project + qs("/docs/shared.md"), "# Shared\n");
    QDir().mkpath(inner);
    ASSERT_TRUE(QFile::link(project + qs("/docs/shared.md"), inner + qs("/README.md")));
    const QString huge = project + qs("/vendor/Huge");
    TestSupport::writeFile(huge + qs("/README.md"), QByteArray(VendorNote::largestReadmeBytes + 1, 'x'));

    const struct {
        const char *name;
        QString folder;
        const char *message;
    } refused[] = {
        // Each message differs from the one before, so the wait below sees the new one arrive.
        {"a link out of the project", linked, "README 를 열지 않았습니다: README.md 는 프로젝트 밖의 파일을 가리키는 링크입니다"},
        {"past the scan's limit", huge, "README 를 열지 않았습니다: README.md 가 4.2 MB 보다 커서 읽지 않았습니다"},
        {"a dangling link", dangling, "README 를 열지 않았습니다: README.md 는 프로젝트 밖의 파일을 가리키는 링크입니다"},
    };
    for (const auto &c : refused) {
        controller.readme().closeReadme();
        controller.readme().openReadmeEditor(c.folder, {}, std::nullopt, project);
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            return controller.readme().readmeMessage() == QString::fromUtf8(c.message);
        })) << c.name
            << ": " << controller.readme().readmeMessage().toStdString();
        EXPECT_FALSE(controller.readme().readmeEditor()) << c.name;
        EXPECT_EQ(controller.readme().folderHasReadme(c.folder), std::nullopt) << "asked off the GUI thread first";
        ASSERT_TRUE(TestSupport::waitUntil([&] { return controller.readme().folderHasReadme(c.folder).has_value(); }));
        EXPECT_EQ(controller.readme().folderHasReadme(c.folder), true) << c.name << ": never offered as a new README";
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(qs("elsewhere/new.md"))));

    // A link that stays inside the project is the project's own file.
    controller.readme().openReadmeEditor(inner, {}, std::nullopt, project);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return controller.readme().readmeEditor().has_value(); }));
    EXPECT_EQ(controller.readme().readmeEditor()->text, qs("# Shared\n"));
    controller.readme().closeReadme();

    // Opened as the project's own file, then made a link out of it before the save.
    const QString swapped = project + qs("/vendor/Swapped");
    TestSupport::writeFile(swapped + qs("/README.md"), "# Mine\n");
    controller.readme().openReadmeEditor(swapped, {}, std::nullopt, project);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return controller.readme().readmeEditor().has_value(); }));
    ASSERT_TRUE(QFile::remove(swapped + qs("/README.md")));
    ASSERT_TRUE(QFile::link(outside, swapped + qs("/README.md")));
    controller.readme().saveReadme(qs("# Overwritten\n"));
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return controller.readme().readmeMessage() == qs("저장 실패: README.md 는 프로젝트 밖의 파일을 가리키는 링크입니다"); }))
        << controller.readme().readmeMessage().toStdString();
    EXPECT_EQ(TestSupport::readFile(outside), QByteArray("# Secret\n"));
    ASSERT_TRUE(controller.readme().readmeEditor().has_value()) << "the text typed stays in the sheet";
    EXPECT_EQ(controller.readme().readmeEditor()->text, qs("# Overwritten\n"));

    const QString none = project + qs("/vendor/None");
    QDir().mkpath(none);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return controller.readme().folderHasReadme(none).has_value(); }));
    EXPECT_EQ(controller.readme().folderHasReadme(none), false);
}

} // namespace
