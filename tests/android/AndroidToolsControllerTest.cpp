#include "android/AndroidToolsController.h"
#include "android/AndroidToolsPresentation.h"

#include "android/ProjectFixture.h"
#include "android/ToolchainFixtures.h"
#include "platform/CancellationToken.h"
#include "platform/Defaults.h"
#include "platform/IsoDate.h"
#include "platform/WorkQueue.h"
#include "support/HeldGates.h"
#include "support/UnreadableFile.h"
#include "support/inspection/BundletoolStandIn.h"
#include "support/inspection/TestZipWriter.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>

#include <sys/stat.h>

using Controller = AndroidToolsController;

namespace {

// A settings store in a folder of its own.
struct Settings {
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("settings.json"))};
};

bool waitFor(const std::function<bool()> &condition) { return TestSupport::waitUntil(condition, 20000); }

// The texts of the log lines without their time stamps.
QStringList logTexts(const Controller &tools) {
    QStringList texts;
    static const QRegularExpression stamp(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] "));
    for (const QString &line : tools.log()) {
        EXPECT_TRUE(stamp.match(line).hasMatch()) << line.toStdString();
        texts << QString(line).remove(stamp);
    }
    return texts;
}

// Loads that answer from tables, record what they were asked and can be held per folder.
struct FakeLoads {
    std::mutex lock;
    QStringList versionCalls; // "folder|module"
    QMap<QString, QStringList> buildFolders;
    QMap<QString, qint64> sizes;
    QMap<QString, std::shared_ptr<QSemaphore>> holds; // folder → released when the test says
    std::atomic<int> sizeCalls{0};
    std::atomic<int> sizesMeasured{0}; // project folders whose measurement has returned
    std::shared_ptr<QSemaphore> sizeHold;
    std::shared_ptr<QSemaphore> daemonHold; // set before the refresh it should hold

    // A test may end while a load it no longer waits for still runs (a cache size the controller
    // already knew from an earlier round); that load calls into this object, so it must finish
    // first. Whatever still holds is let go.
    ~FakeLoads() {
        {
            std::lock_guard guard(lock);
            for (const auto &hold : std::as_const(holds))
                hold->release(1000);
            for (const auto &hold : {sizeHold, daemonHold})
                if (hold)
                    hold->release(1000);
        }
        WorkQueue::shared().pool()->waitForDone();
        // The loads that start tools run on the workers for waits.
        WorkQueue::waiting().pool()->waitForDone();
    }

    Controller::Loads loads() {
        Controller::Loads l;
        l.versions = [this](const QString &folder, const QString &module) {
            std::shared_ptr<QSemaphore> hold;
            {
                std::lock_guard guard(lock);
                versionCalls << folder + u'|' + module;
                hold = holds.value(folder);
            }
            if (hold)
                hold->acquire();
            ToolVersions v;
            v.gradle = folder.section(u'/', -1);
            return std::optional<ToolVersions>(v);
        };
        l.gradleInstalls = [](const std::optional<QString> &folder) {
            return QList<AndroidToolchain::GradleInstall>{
                {folder.value_or(QStringLiteral("/none")) + QStringLiteral("/gradlew"), QStringLiteral("8.7"),
                 AndroidToolchain::GradleInstall::Source::projectWrapper}};
        };
        l.daemonCount = [this] {
            std::shared_ptr<QSemaphore> hold;
            {
                std::lock_guard guard(lock);
                hold = daemonHold;
            }
            if (hold)
                hold->acquire();
            return 3;
        };
        l.projectState = [this](const std::optional<QString> &folder) {
            std::lock_guard guard(lock);
            Controller::ProjectState state;
            state.wrapperVersion = folder ? QStringLiteral("8.4") : QString();
            state.sdk.path = QStringLiteral("/sdk");
            state.sdk.exists = true;
            state.buildFolders = folder ? buildFolders.value(*folder) : QStringList();
            return state;
        };
        l.folderSize = [this](const QString &path) {
            ++sizeCalls;
            std::shared_ptr<QSemaphore> hold;
            {
                std::lock_guard guard(lock);
                hold = sizeHold;
            }
            const bool projectFolder = !path.endsWith(QLatin1String("/caches"));
            if (hold && projectFolder)
                hold->acquire();
            if (projectFolder)
                ++sizesMeasured;
            std::lock_guard guard(lock);
            return sizes.value(path, path.endsWith(QLatin1String("/caches")) ? 777 : 0);
        };
        return l;
    }
};

bool idle(const Controller &tools) { return !tools.isRefreshing() && tools.cacheSizeKnown() && tools.projectBuildSizeKnown(); }

} // namespace

TEST(AndroidToolsController, StartsFromTheSettingsAndDoesNothingYet) {
    Settings settings;
    settings.defaults.setString(QStringLiteral("Dovenrik.android.bundletoolJar"), QStringLiteral("/opt/bt.jar"));
    Controller tools(settings.defaults);
    EXPECT_EQ(tools.bundletoolCustomPath(), QStringLiteral("/opt/bt.jar"));
    EXPECT_FALSE(tools.isRefreshing());
    EXPECT_FALSE(tools.isCheckingBundletool());
    EXPECT_FALSE(tools.bundletoolChecked());
    EXPECT_TRUE(tools.log().isEmpty());
    EXPECT_FALSE(tools.versions());
    EXPECT_EQ(tools.sdk(), AndroidToolchain::SDKInfo{});
    EXPECT_EQ(tools.bundletoolResolution(), (Controller::BundletoolResolution{QStringLiteral("/opt/bt.jar"), QString(), false}));
}

TEST(AndroidToolsController, RefreshesWithoutAProject) {
    Settings settings;
    FakeLoads fake;
    Controller tools(settings.defaults);
    tools.setLoads(fake.loads());
    // Instant loads could end the whole refresh before the test looks: one waits for the test.
    fake.daemonHold = std::make_shared<QSemaphore>();
    tools.refreshToolchain(QString(), QString());
    EXPECT_TRUE(tools.isRefreshing());
    fake.daemonHold->release();
    ASSERT_TRUE(waitFor([&] { return idle(tools); }));
    {
        std::lock_guard guard(fake.lock);
        fake.daemonHold.reset();
    }
    EXPECT_FALSE(tools.versions());
    EXPECT_TRUE(tools.wrapperVersion().isEmpty());
    EXPECT_TRUE(tools.projectCleanTargets().isEmpty());
    EXPECT_EQ(tools.projectBuildSize(), 0);
    EXPECT_EQ(tools.daemonCount(), 3);
    EXPECT_EQ(tools.gradleInstalls().size(), 1);
    EXPECT_TRUE(tools.sdk().exists);
    EXPECT_EQ(tools.cacheSize(), 777);
    EXPECT_TRUE(fake.versionCalls.isEmpty());
}

// A module names the versions to read; an empty one reads none; no module keeps the last.
TEST(AndroidToolsController, RemembersTheModule) {
    Settings settings;
    FakeLoads fake;
    ProjectFixture project;
    Controller tools(settings.defaults);
    tools.setLoads(fake.loads());

    tools.refreshToolchain(project.root(), QString());
    ASSERT_TRUE(waitFor([&] { return idle(tools); }));
    EXPECT_FALSE(tools.versions()) << "a project without a module has no versions";

    tools.refreshToolchain(project.root(), QStringLiteral("app"));
    ASSERT_TRUE(waitFor([&] { return idle(tools) && tools.versions(); }));
    tools.refreshToolchain(project.root(), std::nullopt);
    ASSERT_TRUE(waitFor([&] { return idle(tools); }));
    EXPECT_EQ(fake.versionCalls, (QStringList{project.root() + QStringLiteral("|app"), project.root() + QStringLiteral("|app")}));
    EXPECT_EQ(tools.lastModule(), QStringLiteral("app"));
    EXPECT_EQ(tools.wrapperVersion(), QStringLiteral("8.4"));
}

// Only the newest refresh applies, sizes included; the busy flag stays up until it has.
TEST(AndroidToolsController, NewerRefreshOvertakesAnOlderOne) {
    Settings settings;
    FakeLoads fake;
    const QString a = QStringLiteral("/projects/a"), b = QStringLiteral("/projects/b");
    fake.buildFolders = {{a, {a + QStringLiteral("/build")}}, {b, {b + QStringLiteral("/build"), b + QStringLiteral("/.gradle")}}};
    fake.sizes = {{a + QStringLiteral("/build"), 100}, {b + QStringLiteral("/build"), 20}, {b + QStringLiteral("/.gradle"), 3}};
    fake.holds = {{a, std::make_shared<QSemaphore>()}, {b, std::make_shared<QSemaphore>()}};
    Controller tools(settings.defaults);
    tools.setLoads(fake.loads());

    tools.refreshToolchain(a, QStringLiteral("app"));
    tools.refreshToolchain(b, QStringLiteral("app"));
    ASSERT_TRUE(waitFor([&] { return fake.versionCalls.size() == 2; }));
    fake.holds[a]->release();
    // The older refresh runs to its end and applies nothing.
    ASSERT_TRUE(waitFor([&] { return fake.sizeCalls == 0 && tools.isRefreshing(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(tools.isRefreshing());
    EXPECT_FALSE(tools.versions());
    fake.holds[b]->release();
    ASSERT_TRUE(waitFor([&] { return idle(tools); }));
    EXPECT_EQ(tools.versions()->gradle, QStringLiteral("b"));
    EXPECT_EQ(tools.projectCleanRoot(), b);
    EXPECT_EQ(tools.projectBuildSize(), 23);
    EXPECT_EQ(tools.projectCleanTargetSizes().value(b + QStringLiteral("/.gradle")), 3);
}

// The same folders again keep their known sizes until the new ones arrive; other folders do not.
TEST(AndroidToolsController, KeepsKnownSizesForTheSameFolders) {
    Settings settings;
    FakeLoads fake;
    const QString root = QStringLiteral("/projects/p");
    fake.buildFolders = {{root, {root + QStringLiteral("/build")}}};
    fake.sizes = {{root + QStringLiteral("/build"), 50}};
    Controller tools(settings.defaults);
    tools.setLoads(fake.loads());
    tools.refreshToolchain(root, QString());
    ASSERT_TRUE(waitFor([&] { return idle(tools); }));

    {
        std::lock_guard guard(fake.lock);
        fake.sizeHold = std::make_shared<QSemaphore>();
    }
    tools.refreshToolchain(root, QString());
    ASSERT_TRUE(waitFor([&] { return !tools.isRefreshing(); }));
    EXPECT_TRUE(tools.projectBuildSizeKnown());
    EXPECT_EQ(tools.projectBuildSize(), 50);
    // The size stays known meanwhile, so idle() holds at once: wait for the held measurement
    // itself, or it could still be on its way when the next round swaps the hold and take one
    // of that round's permits.
    const int measured = fake.sizesMeasured;
    fake.sizeHold->release();
    ASSERT_TRUE(waitFor([&] { return fake.sizesMeasured == measured + 1 && idle(tools); }));

    {
        std::lock_guard guard(fake.lock);
        fake.buildFolders[root] << root + QStringLiteral("/.gradle");
        // A fresh hold: a permit the last round did not use must not let this round's
        // measurement end before the check below.
        fake.sizeHold->release(100);
        fake.sizeHold = std::make_shared<QSemaphore>();
    }
    tools.refreshToolchain(root, QString());
    ASSERT_TRUE(waitFor([&] { return !tools.isRefreshing(); }));
    EXPECT_FALSE(tools.projectBuildSizeKnown()) << "a different list of folders is measured anew";
    fake.sizeHold->release(2);
    ASSERT_TRUE(waitFor([&] { return idle(tools); }));

    // What the refresh publishes as it starts: its loads may all be done before refreshToolchain
    // returns, and the other project's (empty) list of folders is then already measured.
    std::optional<std::pair<bool, bool>> atStart; // folders cleared, size known
    const auto watch = QObject::connect(&tools, &Controller::changed, [&] {
        if (!atStart)
            atStart = std::pair{tools.projectCleanTargets().isEmpty(), tools.projectBuildSizeKnown()};
    });
    tools.refreshToolchain(QStringLiteral("/projects/other"), QString());
    QObject::disconnect(watch);
    ASSERT_TRUE(atStart);
    EXPECT_TRUE(atStart->first) << "another project clears the folders at once";
    EXPECT_FALSE(atStart->second);
    {
        std::lock_guard guard(fake.lock);
        // Whatever still waits must not outlive the test: the controller waits for its workers.
        fake.sizeHold->release(100);
        fake.sizeHold.reset();
    }
    ASSERT_TRUE(waitFor([&] { return idle(tools); }));
}

TEST(AndroidToolsController, KeepsTheLastTwoHundredLogLines) {
    Settings settings;
    Controller tools(settings.defaults);
    for (int i = 1; i <= 201; ++i)
        tools.appendLog(QStringLiteral("line %1").arg(i));
    ASSERT_EQ(tools.log().size(), 200);
    EXPECT_EQ(logTexts(tools).first(), QStringLiteral("line 2"));
    EXPECT_EQ(logTexts(tools).last(), QStringLiteral("line 201"));
}

// The Gradle caches go to the Trash (a temporary XDG_DATA_HOME) and the date is kept; with
// nothing there, the log says so and no date is stored; a running build refuses; a second
// clean-up while one runs is ignored.
TEST(AndroidToolsController, CleansTheGradleCaches) {
    Settings settings;
    QTemporaryDir gradleHome, data;
    const ScopedEnvironment gradle("GRADLE_USER_HOME", gradleHome.path());
    const ScopedEnvironment xdg("XDG_DATA_HOME", data.path());
    FakeLoads fake;
    Controller tools(settings.defaults);
    tools.setLoads(fake.loads());
    const QString caches = gradleHome.filePath(QStringLiteral("caches")), daemon = gradleHome.filePath(QStringLiteral("daemon"));
    TestSupport::writeFile(caches + QStringLiteral("/modules-2/x.jar"), QByteArray(10, 'x'));
    TestSupport::writeFile(gradleHome.filePath(QStringLiteral("gradle.properties")), QByteArray("org.gradle.jvmargs=-Xmx2g\n"));

    tools.cleanGradleCaches(QString(), true);
    EXPECT_EQ(logTexts(tools), QStringList{QString::fromUtf8("⚠️ 빌드가 실행 중이라 Gradle 캐시를 정리하지 않았습니다 — 빌드가 끝난 뒤 다시 시도하세요")});
    EXPECT_TRUE(QFileInfo::exists(caches));

    // The real Trash, once the test has seen the clean-up running.
    HeldGates gate(1);
    tools.setTrasher([gate](const QStringList &paths) {
        gate.pass(0);
        return AndroidToolchain::trashItems(paths);
    });
    tools.cleanGradleCaches(QString(), false);
    EXPECT_TRUE(tools.isWorking());
    gate.open(0);
    ASSERT_TRUE(waitFor([&] { return !tools.isWorking() && idle(tools); }));
    tools.setTrasher(&AndroidToolchain::trashItems);
    EXPECT_EQ(logTexts(tools).last(), QString::fromUtf8("✅ Gradle 캐시를 휴지통으로 옮겼습니다: ") + caches);
    EXPECT_FALSE(QFileInfo::exists(caches));
    EXPECT_TRUE(QFileInfo::exists(data.filePath(QStringLiteral("Trash/files/caches/modules-2/x.jar"))));
    EXPECT_TRUE(QFileInfo::exists(gradleHome.filePath(QStringLiteral("gradle.properties")))) << "only caches and daemon";
    const auto stored = IsoDate::parse(settings.defaults.string(QStringLiteral("Dovenrik.cleanup.lastCleanupDate")));
    ASSERT_TRUE(stored);
    settings.defaults.remove(QStringLiteral("Dovenrik.cleanup.lastCleanupDate"));

    tools.cleanGradleCaches(QString(), false);
    ASSERT_TRUE(waitFor([&] { return !tools.isWorking() && idle(tools); }));
    EXPECT_EQ(logTexts(tools).last(), QString::fromUtf8("⚠️ 정리할 Gradle 캐시가 없습니다: ") + caches + QStringLiteral(", ") + daemon);
    EXPECT_FALSE(settings.defaults.contains(QStringLiteral("Dovenrik.cleanup.lastCleanupDate")));

    HeldGates held(1);
    tools.setTrasher([held](const QStringList &) {
        held.pass(0);
        return AndroidToolchain::TrashResult{};
    });
    tools.cleanGradleCaches(QString(), false);
    const qsizetype lines = tools.log().size();
    tools.cleanGradleCaches(QString(), false);
    tools.cleanGradleCaches(QString(), true);
    EXPECT_EQ(tools.log().size(), lines) << "ignored while another action runs, without a line";
    held.open(0);
    ASSERT_TRUE(waitFor([&] { return !tools.isWorking(); }));
}

TEST(AndroidToolsController, ProtectsOutputFoldersFromTheBuildFolderCleanUp) {
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("p"));
    const QStringList targets{root + QStringLiteral("/build"), root + QStringLiteral("/app/build"), root + QStringLiteral("/lib/build")};
    for (const QString &target : targets)
        QDir().mkpath(target);
    QFile::link(root + QStringLiteral("/lib/build"), dir.filePath(QStringLiteral("out-link")));

    const auto skipped = [&](const QStringList &protectedFolders) {
        QStringList asked;
        const auto outcome = Controller::trashUnprotectedTargets(targets, protectedFolders, [&](const QStringList &paths) {
            asked = paths;
            return AndroidToolchain::TrashResult{paths, {}, {}};
        });
        EXPECT_TRUE(outcome.result);
        return std::make_pair(outcome.skipped, asked);
    };
    {
        const auto [skip, asked] = skipped({root + QStringLiteral("/app/build/outputs/apk"), QStringLiteral("  "), QString()});
        EXPECT_EQ(skip, QStringList{root + QStringLiteral("/app/build")});
        EXPECT_EQ(asked, (QStringList{root + QStringLiteral("/build"), root + QStringLiteral("/lib/build")}));
    }
    {
        const auto [skip, asked] = skipped({dir.filePath(QStringLiteral("out-link/release"))});
        EXPECT_EQ(skip, QStringList{root + QStringLiteral("/lib/build")}) << "reached through a link";
    }
    {
        const auto [skip, asked] = skipped({root + QStringLiteral("/build-output")});
        EXPECT_TRUE(skip.isEmpty()) << "a name that only starts like the folder does not protect it";
    }
    {
        const auto [skip, asked] = skipped({root});
        EXPECT_TRUE(skip.isEmpty()) << "the project folder holds the targets, not the other way";
    }
    {
        bool called = false;
        const auto outcome = Controller::trashUnprotectedTargets(targets, {root + QStringLiteral("/build/x"), root + QStringLiteral("/app/build"),
                                                                          root + QStringLiteral("/lib/build/y")},
                                                                 [&](const QStringList &) {
                                                                     called = true;
                                                                     return AndroidToolchain::TrashResult{};
                                                                 });
        EXPECT_EQ(outcome.skipped, targets);
        EXPECT_FALSE(called) << "nothing left to move";
        EXPECT_EQ(outcome.result, AndroidToolchain::TrashResult{});
    }
    const struct {
        const char *path;
        const char *normalized;
    } paths[] = {{"/private/var/folders/x", "/var/folders/x"}, {"/private/tmp", "/tmp"}, {"/private/etcetera", "/private/etcetera"},
                 {"/a/./b/../c", "/a/c"}};
    for (const auto &c : paths)
        EXPECT_EQ(Controller::normalizedCleanupPath(qs(c.path), false), qs(c.normalized)) << c.path;
    EXPECT_EQ(Controller::protectedTargetPaths({QStringLiteral("/var/p/build")}, {QStringLiteral("/private/var/p/build/out")}, false),
              QSet<QString>{QStringLiteral("/var/p/build")});
}

TEST(AndroidToolsController, CleansTheProjectsBuildFolders) {
    Settings settings;
    QTemporaryDir data;
    const ScopedEnvironment xdg("XDG_DATA_HOME", data.path());
    ProjectFixture project({{"build/a", "12345"}, {"app/build.gradle", ""}, {"app/build/outputs/out.apk", "apk"},
                            {"lib/build.gradle", ""}, {"lib/build/b", "1"}});
    Controller tools(settings.defaults);
    const QString root = project.root();
    EXPECT_FALSE(tools.canCleanProjectBuildFolders(root)) << "nothing read for this project yet";
    tools.refreshToolchain(root, QString());
    ASSERT_TRUE(waitFor([&] { return idle(tools); }));
    EXPECT_EQ(tools.projectCleanTargets(), (QStringList{root + QStringLiteral("/build"), root + QStringLiteral("/app/build"), root + QStringLiteral("/lib/build")}));
    EXPECT_TRUE(tools.canCleanProjectBuildFolders(root));
    EXPECT_FALSE(tools.canCleanProjectBuildFolders(QStringLiteral("/elsewhere")));

    tools.cleanProjectBuildFolders(root, {root + QStringLiteral("/app/build/outputs")}, true);
    EXPECT_EQ(logTexts(tools).last(), QString::fromUtf8("⚠️ 이 프로젝트 빌드가 실행 중이라 빌드 폴더를 정리하지 않았습니다 — 빌드가 끝난 뒤 다시 시도하세요"));

    tools.cleanProjectBuildFolders(root, {root + QStringLiteral("/app/build/outputs")}, false);
    ASSERT_TRUE(waitFor([&] { return !tools.isWorking() && idle(tools); }));
    const QStringList texts = logTexts(tools);
    EXPECT_EQ(texts.mid(texts.size() - 2), (QStringList{QString::fromUtf8("⚠️ 저장 폴더(산출물)가 들어 있어 건너뛰었습니다: app/build"),
                                                        QString::fromUtf8("✅ 프로젝트 빌드 폴더 2개를 휴지통으로 옮겼습니다")}));
    EXPECT_TRUE(QFileInfo::exists(project.path(QStringLiteral("app/build/outputs/out.apk"))));
    EXPECT_FALSE(QFileInfo::exists(project.path(QStringLiteral("lib/build"))));
    EXPECT_TRUE(settings.defaults.contains(QStringLiteral("Dovenrik.cleanup.lastCleanupDate")));
    EXPECT_EQ(tools.projectCleanTargets(), QStringList{root + QStringLiteral("/app/build")}) << "read again after the clean-up";

    // Every folder protected: the skipped line only.
    const qsizetype before = tools.log().size();
    tools.cleanProjectBuildFolders(root, {root + QStringLiteral("/app/build/outputs")}, false);
    ASSERT_TRUE(waitFor([&] { return !tools.isWorking() && idle(tools); }));
    EXPECT_EQ(logTexts(tools).mid(before), QStringList{QString::fromUtf8("⚠️ 저장 폴더(산출물)가 들어 있어 건너뛰었습니다: app/build")});

    // Folders gone since they were read.
    tools.setTrasher([](const QStringList &paths) { return AndroidToolchain::TrashResult{{}, {}, paths}; });
    tools.cleanProjectBuildFolders(root, {}, false);
    ASSERT_TRUE(waitFor([&] { return !tools.isWorking() && idle(tools); }));
    EXPECT_EQ(logTexts(tools).last(), QString::fromUtf8("⚠️ 빌드 폴더가 이미 없습니다 — 다시 읽습니다"));

    tools.setTrasher([](const QStringList &paths) -> AndroidToolchain::TrashResult {
        throw TrashError(TrashError::Kind::failed, paths.first(), EACCES);
    });
    tools.cleanProjectBuildFolders(root, {}, false);
    ASSERT_TRUE(waitFor([&] { return !tools.isWorking() && idle(tools); }));
    EXPECT_TRUE(logTexts(tools).last().startsWith(QString::fromUtf8("❌ 빌드 폴더 정리 실패: 휴지통으로 옮기지 못했습니다: ")));
}

TEST(AndroidToolsController, StopsTheDaemonsWithTheProjectsGradle) {
    Settings settings;
    ProjectFixture project;
    writeExecutable(project.path(QStringLiteral("gradlew")),
                    "#!/bin/sh\n[ \"$1\" = --stop ] || exit 9\necho \"JAVA_HOME=$JAVA_HOME\"\n"
                    "for i in 1 2 3 4 5 6 7; do echo \"line $i\"; done\n");
    FakeLoads fake;
    Controller tools(settings.defaults);
    tools.setLoads(fake.loads());
    tools.stopGradleDaemons(QString(), QStringLiteral("/jdk"));
    EXPECT_FALSE(tools.isWorking()) << "no project, nothing to stop";

    tools.stopGradleDaemons(project.root(), QStringLiteral("/jdk"));
    EXPECT_TRUE(tools.isWorking());
    ASSERT_TRUE(waitFor([&] { return !tools.isWorking() && idle(tools); }));
    EXPECT_EQ(logTexts(tools), (QStringList{QString::fromUtf8("✅ gradlew --stop 완료"), QStringLiteral("  JAVA_HOME=/jdk"),
                                            QStringLiteral("  line 1"), QStringLiteral("  line 2"), QStringLiteral("  line 3"),
                                            QStringLiteral("  line 4"), QStringLiteral("  line 5")}));

    writeExecutable(project.path(QStringLiteral("gradlew")), "#!/bin/sh\necho 'no daemon to stop' >&2\nexit 2\n");
    tools.stopGradleDaemons(project.root(), QString());
    ASSERT_TRUE(waitFor([&] { return !tools.isWorking() && idle(tools); }));
    EXPECT_EQ(logTexts(tools).last(), QString::fromUtf8("❌ 데몬 종료 실패: exit 2\nno daemon to stop\n"));
}

TEST(AndroidToolsController, WritesSdkDir) {
    Settings settings;
    ProjectFixture project;
    QTemporaryDir sdk;
    FakeLoads fake;
    Controller tools(settings.defaults);
    tools.setLoads(fake.loads());
    QString asked;
    tools.setPicker([&](const Controller::PickRequest &request, std::function<void(const QString &)> chosen) {
        asked = request.message;
        EXPECT_EQ(request.kind, Controller::PickRequest::Kind::folder);
        chosen(sdk.path());
    });

    tools.chooseSDKFolder(QString());
    EXPECT_EQ(asked, QString::fromUtf8("Android SDK 폴더(platforms, build-tools 가 있는 곳)를 선택하세요"));
    EXPECT_EQ(logTexts(tools).last(), QString::fromUtf8("⚠️ 프로젝트를 먼저 선택하세요."));
    EXPECT_FALSE(QFileInfo::exists(project.path(QStringLiteral("local.properties"))));

    tools.chooseSDKFolder(project.root());
    ASSERT_TRUE(waitFor([&] { return tools.log().size() == 2 && idle(tools); }));
    EXPECT_EQ(logTexts(tools).last(), QString::fromUtf8("✅ local.properties 에 sdk.dir=%1 기록").arg(sdk.path()));
    EXPECT_TRUE(TestSupport::readFile(project.path(QStringLiteral("local.properties"))).contains(sdk.path().toUtf8()));

    tools.writeSDKDir(QStringLiteral("/bad\npath"), project.root());
    ASSERT_TRUE(waitFor([&] { return tools.log().size() == 3 && idle(tools); }));
    EXPECT_TRUE(logTexts(tools).last().startsWith(QString::fromUtf8("❌ local.properties 쓰기 실패: ")));
}

// ---- bundletool ---------------------------------------------------------------------------------

TEST(BundletoolProgressRelay, PassesOnePerPercentOrPerMebibyte) {
    QList<qint64> passed;
    BundletoolProgressRelay withTotal([&](qint64 received, std::optional<qint64>) { passed << received; });
    for (const qint64 received : {5, 9, 10, 10, 999, 1000, 1000})
        withTotal.report(received, 1000);
    EXPECT_EQ(passed, (QList<qint64>{5, 10, 999, 1000}));

    passed.clear();
    BundletoolProgressRelay withoutTotal([&](qint64 received, std::optional<qint64>) { passed << received; });
    const qint64 mib = 1 << 20;
    for (const qint64 received : {qint64(0), mib - 1, mib, mib + 10, 3 * mib})
        withoutTotal.report(received, std::nullopt);
    EXPECT_EQ(passed, (QList<qint64>{0, mib, 3 * mib}));
}

TEST(BundletoolTexts, StatusAndProgress) {
    EXPECT_EQ(Controller::bundletoolStatusText({}, QStringLiteral("1.0")), QString::fromUtf8("없음"));
    EXPECT_EQ(Controller::bundletoolStatusText(QStringLiteral("/b.jar"), {}), QString::fromUtf8("/b.jar · 버전 확인 실패"));
    EXPECT_EQ(Controller::bundletoolStatusText(QStringLiteral("/b.jar"), QStringLiteral("1.18.3")), QString::fromUtf8("/b.jar · 1.18.3"));
    const QString received = Controller::downloadProgressText(1500000, std::nullopt);
    EXPECT_EQ(received, Controller::downloadProgressText(1500000, 0));
    EXPECT_TRUE(Controller::downloadProgressText(1500000, 3000000).endsWith(QStringLiteral(" (50%)")));
    EXPECT_TRUE(Controller::downloadProgressText(1500000, 3000000).startsWith(received + QStringLiteral(" / ")));
}

// Which jar: a custom jar of blanks is none; a named one gives its version without running; one
// without a version in its name is asked; a missing one leaves its issue while the managed jar
// is used.
TEST(BundletoolProbe, ChoosesTheJarAndReadsItsVersion) {
    QTemporaryDir dir;
    QTemporaryDir inHome(QDir::homePath() + QStringLiteral("/tools-XXXXXX"));
    TestZipWriter zip;
    zip.add(QStringLiteral("META-INF/MANIFEST.MF"), QByteArray("Main-Class: com.android.tools.build.bundletool.BundleToolMain\n"));
    const QByteArray jar = zip.finish();
    const QString managed = dir.filePath(QStringLiteral("bundletool-all-1.18.3.jar"));
    TestSupport::writeFile(managed, jar);
    const QString digest = BundletoolStandIn::sha256(jar);
    const QString named = inHome.filePath(QStringLiteral("bundletool-all-1.17.0.jar"));
    TestSupport::writeFile(named, jar);

    EXPECT_EQ(Controller::probeBundletool(QStringLiteral(" \n"), {}, managed, digest),
              (Controller::BundletoolProbe{managed, QStringLiteral("1.18.3"), QString()}));
    const QString tilde = QStringLiteral("~") + named.mid(QDir::homePath().size());
    EXPECT_EQ(Controller::probeBundletool(tilde, {}, managed, digest), (Controller::BundletoolProbe{named, QStringLiteral("1.17.0"), QString()}));
    EXPECT_EQ(Controller::probeBundletool(dir.filePath(QStringLiteral("gone.jar")), {}, managed, digest),
              (Controller::BundletoolProbe{managed, QStringLiteral("1.18.3"), QString::fromUtf8("지정한 jar 가 없습니다: ") + dir.filePath(QStringLiteral("gone.jar"))}));
    const QString notJar = dir.filePath(QStringLiteral("notes.jar"));
    TestSupport::writeFile(notJar, QByteArray("text"));
    EXPECT_EQ(Controller::probeBundletool(notJar, {}, dir.filePath(QStringLiteral("none.jar")), digest),
              (Controller::BundletoolProbe{QString(), QString(),
                                           QString::fromUtf8("java -jar 로 실행되는 bundletool jar 가 아닙니다 (Main-Class 없음): ") + notJar}));

    const QString unnamed = dir.filePath(QStringLiteral("bundletool.jar"));
    if (!BundletoolStandIn::write(unnamed, QStringLiteral("1.16.0")))
        GTEST_SKIP() << "no javac to build the stand-in jar";
    EXPECT_EQ(Controller::probeBundletool(unnamed, BundletoolStandIn::jdkHome(), managed, digest),
              (Controller::BundletoolProbe{unnamed, QStringLiteral("1.16.0"), QString()}));
}

TEST(AndroidToolsController, ChecksStoresAndClearsTheCustomJar) {
    Settings settings;
    Controller tools(settings.defaults);
    // The prober runs on worker threads, and a check started last may still run when the test
    // ends: what it writes lives as long as the prober and is shared under a lock.
    struct Probes {
        std::mutex lock;
        QStringList calls;
        // The first check waits for the test, so the test sees it running.
        QSemaphore firstGate;
    };
    auto probes = std::make_shared<Probes>();
    // A test that stops early lets the held check go all the same.
    const auto unblock = qScopeGuard([probes] { probes->firstGate.release(1000); });
    std::mutex &probedLock = probes->lock;
    QStringList &probed = probes->calls;
    tools.setBundletoolProber([probes](const QString &custom, const QString &jdk) {
        bool first = false;
        {
            std::lock_guard guard(probes->lock);
            probes->calls << custom + u'|' + jdk;
            first = probes->calls.size() == 1;
        }
        if (first)
            probes->firstGate.acquire();
        return Controller::BundletoolProbe{custom.isEmpty() ? QStringLiteral("/managed.jar") : custom, QStringLiteral("1.0"), {}};
    });
    QSignalSpy resolutions(&tools, &Controller::bundletoolResolutionChanged);

    tools.refreshBundletool(QStringLiteral("/jdk"), false);
    EXPECT_TRUE(tools.isCheckingBundletool());
    EXPECT_FALSE(tools.bundletoolResolution().isReady);
    probes->firstGate.release();
    ASSERT_TRUE(waitFor([&] { return tools.bundletoolChecked() && !tools.isCheckingBundletool(); }));
    EXPECT_EQ(tools.bundletoolResolution(), (Controller::BundletoolResolution{QString(), QStringLiteral("/managed.jar"), true}));
    ASSERT_FALSE(resolutions.isEmpty());
    EXPECT_EQ(resolutions.last().first().value<Controller::BundletoolResolution>(), tools.bundletoolResolution());

    tools.setBundletoolCustomPath(QStringLiteral("  /mine.jar \n"), QStringLiteral("/jdk"));
    EXPECT_EQ(settings.defaults.string(QStringLiteral("Dovenrik.android.bundletoolJar")), QStringLiteral("/mine.jar"));
    ASSERT_TRUE(waitFor([&] { return tools.bundletoolJarPath() == QStringLiteral("/mine.jar") && !tools.isCheckingBundletool(); }));
    tools.setBundletoolCustomPath(QString(), QStringLiteral("/jdk"));
    EXPECT_FALSE(settings.defaults.contains(QStringLiteral("Dovenrik.android.bundletoolJar")));
    ASSERT_TRUE(waitFor([&] { return tools.bundletoolJarPath() == QStringLiteral("/managed.jar") && !tools.isCheckingBundletool(); }));
    EXPECT_EQ(logTexts(tools), (QStringList{QString::fromUtf8("· bundletool jar 지정: /mine.jar"),
                                            QString::fromUtf8("· bundletool 직접 지정을 해제했습니다 — 기본 위치의 jar 를 씁니다")}));
    {
        std::lock_guard guard(probedLock);
        EXPECT_EQ(probed, (QStringList{QStringLiteral("|/jdk"), QStringLiteral("/mine.jar|/jdk"), QStringLiteral("|/jdk")}));
    }

    QString chosenFrom;
    tools.setPicker([&](const Controller::PickRequest &request, std::function<void(const QString &)> chosen) {
        chosenFrom = request.message;
        EXPECT_EQ(request.nameFilters, QStringList{QStringLiteral("*.jar")});
        chosen(QStringLiteral("/picked.jar"));
    });
    tools.chooseBundletoolJar(QStringLiteral("/jdk"));
    EXPECT_EQ(chosenFrom, QString::fromUtf8("java -jar 로 실행되는 bundletool-all-<버전>.jar 를 선택하세요"));
    EXPECT_EQ(tools.bundletoolCustomPath(), QStringLiteral("/picked.jar"));
}

// One download at a time, with progress; a cancel is logged without an error; a failure keeps its
// text through the check that follows and goes once a later check finds a jar.
TEST(AndroidToolsController, DownloadsTheManagedJar) {
    Settings settings;
    Controller tools(settings.defaults);
    // Shared with the prober, which a last check may still run after the test ends.
    auto hasJarFlag = std::make_shared<std::atomic<bool>>(false);
    std::atomic<bool> &hasJar = *hasJarFlag;
    tools.setBundletoolProber([hasJarFlag](const QString &, const QString &) {
        return *hasJarFlag ? Controller::BundletoolProbe{QStringLiteral("/tools/bundletool-all-1.18.3.jar"), QStringLiteral("1.18.3"), {}}
                      : Controller::BundletoolProbe{};
    });
    int started = 0;
    bool release = false;
    QString failWith;
    tools.setBundletoolDownloader([&](QString, Bundletool::Progress progress, std::shared_ptr<CancellationToken> token) -> QCoro::Task<QString> {
        ++started;
        progress(0, 1000);
        progress(500, 1000);
        while (!token->isCancelled() && !release)
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        if (token->isCancelled())
            throw CancellationError();
        if (!failWith.isEmpty())
            throw BundletoolError(BundletoolError::Kind::downloadFailed, failWith);
        hasJar = true;
        co_return QStringLiteral("/tools/bundletool-all-1.18.3.jar");
    });

    tools.downloadBundletool(QStringLiteral("/jdk"));
    tools.downloadBundletool(QStringLiteral("/jdk"));
    EXPECT_EQ(started, 1) << "a second download while one runs does nothing";
    EXPECT_TRUE(tools.isDownloadingBundletool());
    ASSERT_TRUE(waitFor([&] { return tools.bundletoolDownloadReceived() == 500; }));
    EXPECT_EQ(tools.bundletoolDownloadTotal(), 1000);
    tools.cancelBundletoolDownload();
    ASSERT_TRUE(waitFor([&] { return !tools.isDownloadingBundletool() && tools.bundletoolChecked() && !tools.isCheckingBundletool(); }));
    EXPECT_EQ(logTexts(tools).last(), QString::fromUtf8("⏹ bundletool 내려받기를 취소했습니다"));
    EXPECT_TRUE(tools.bundletoolDownloadError().isEmpty());

    failWith = QStringLiteral("HTTP 404");
    release = true;
    tools.downloadBundletool(QStringLiteral("/jdk"));
    ASSERT_TRUE(waitFor([&] { return !tools.isDownloadingBundletool() && !tools.isCheckingBundletool(); }));
    EXPECT_EQ(tools.bundletoolDownloadError(), QString::fromUtf8("bundletool 다운로드 실패: HTTP 404"));
    EXPECT_EQ(logTexts(tools).last(), QString::fromUtf8("❌ bundletool 내려받기 실패: bundletool 다운로드 실패: HTTP 404"));

    hasJar = true;
    tools.refreshBundletool(QStringLiteral("/jdk"), true);
    ASSERT_TRUE(waitFor([&] { return !tools.isCheckingBundletool(); }));
    EXPECT_FALSE(tools.bundletoolDownloadError().isEmpty()) << "kept when asked to";
    tools.refreshBundletool(QStringLiteral("/jdk"), false);
    ASSERT_TRUE(waitFor([&] { return !tools.isCheckingBundletool(); }));
    EXPECT_TRUE(tools.bundletoolDownloadError().isEmpty()) << "a check that finds a jar clears it";

    hasJar = false;
    failWith.clear();
    tools.downloadBundletool(QStringLiteral("/jdk"));
    ASSERT_TRUE(waitFor([&] { return !tools.isDownloadingBundletool() && !tools.isCheckingBundletool(); }));
    EXPECT_EQ(logTexts(tools).last(), QString::fromUtf8("✅ bundletool 1.18.3 내려받기 완료: /tools/bundletool-all-1.18.3.jar"));
    EXPECT_EQ(tools.bundletoolJarPath(), QStringLiteral("/tools/bundletool-all-1.18.3.jar"));
    EXPECT_EQ(logTexts(tools).count(QString::fromUtf8("· bundletool 1.18.3 내려받는 중… (https://github.com/google/bundletool/releases/download/1.18.3/bundletool-all-1.18.3.jar)")), 3);
}

// A clean-up that ends after the form moved to another project refreshes the overview of the
// project shown now, not of the one it started on, which would put that project's folders and
// versions back on the new project's screen.
TEST(AndroidToolsController, AnActionEndingAfterAProjectSwitchRefreshesTheProjectShown) {
    QTemporaryDir gradleHome;
    const ScopedEnvironment gradle("GRADLE_USER_HOME", gradleHome.path());
    const struct {
        const char *name;
        std::function<void(Controller &, const QString &root)> start;
    } cases[] = {
        {"Gradle caches", [](Controller &tools, const QString &root) { tools.cleanGradleCaches(root, false); }},
        {"build folders",
         [](Controller &tools, const QString &root) { tools.cleanProjectBuildFolders(root, {}, false); }},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        Settings settings;
        FakeLoads fake;
        const QString first = QStringLiteral("/projects/first"), second = QStringLiteral("/projects/second");
        fake.buildFolders.insert(first, {first + QStringLiteral("/app/build")});
        fake.buildFolders.insert(second, {second + QStringLiteral("/app/build")});
        Controller tools(settings.defaults);
        tools.setLoads(fake.loads());
        HeldGates held(1);
        tools.setTrasher([held](const QStringList &) {
            held.pass(0);
            return AndroidToolchain::TrashResult{};
        });
        tools.ensureToolchain(first, QStringLiteral("app"));
        ASSERT_TRUE(waitFor([&] { return idle(tools); }));

        row.start(tools, first);
        ASSERT_TRUE(tools.isWorking());
        tools.ensureToolchain(second, QStringLiteral("app"));
        ASSERT_TRUE(waitFor([&] { return idle(tools); }));
        held.open(0);
        ASSERT_TRUE(waitFor([&] { return !tools.isWorking() && idle(tools); }));

        EXPECT_EQ(tools.projectCleanRoot(), second);
        EXPECT_EQ(tools.projectCleanTargets(), QStringList{second + QStringLiteral("/app/build")});
        ASSERT_TRUE(tools.versions());
        EXPECT_EQ(tools.versions()->gradle, QStringLiteral("second"));
    }
}

// A folder this user cannot read holds what nobody here knows: its size is unknown, never
// "0 바이트", as after a build under sudo left the Gradle caches and a module's build folder
// another user's.
TEST(AndroidToolsController, AFolderItCannotReadIsOfUnknownSize) {
    if (!UnreadableFile::inChild())
        return;
    Settings settings;
    QTemporaryDir gradleHome;
    const ScopedEnvironment gradle("GRADLE_USER_HOME", gradleHome.path());
    ProjectFixture project({{"app/build.gradle", ""}, {"app/build/intermediates/classes.jar", "classes"}});
    const QString caches = gradleHome.filePath(QStringLiteral("caches"));
    TestSupport::writeFile(caches + QStringLiteral("/modules-2/files-2.1/okhttp.jar"), QByteArray(3000, 'j'));
    const QString lockedModules = caches + QStringLiteral("/modules-2");
    const QString lockedBuild = project.path(QStringLiteral("app/build/intermediates"));
    for (const QString &folder : {lockedModules, lockedBuild})
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0), 0);
    const auto restore = qScopeGuard([&] {
        for (const QString &folder : {lockedModules, lockedBuild})
            ::chmod(QFile::encodeName(folder).constData(), 0700);
    });
    FakeLoads fake;
    fake.buildFolders.insert(project.root(), {project.path(QStringLiteral("app/build"))});
    Controller::Loads loads = fake.loads();
    loads.folderSize = &AndroidToolchain::folderSize;
    Controller tools(settings.defaults);
    tools.setLoads(loads);
    tools.refreshToolchain(project.root(), QStringLiteral("app"));
    ASSERT_TRUE(waitFor([&] { return idle(tools); }));
    EXPECT_EQ(tools.cacheSize(), std::nullopt);
    EXPECT_EQ(AndroidToolsPresentation::cacheSizeText(tools.cacheSizeKnown(), tools.cacheSize()),
              QString::fromUtf8("알 수 없음 · 읽을 수 없는 폴더가 있습니다"));
    EXPECT_EQ(tools.projectBuildSize(), std::nullopt);
    EXPECT_EQ(AndroidToolsPresentation::cleanupByteTotal(tools.projectCleanTargets(), {}, tools.projectBuildSizeKnown(),
                                                         tools.projectBuildSize(), tools.projectCleanTargetSizes()),
              std::nullopt);
}

// A clean-up of the Gradle home that a folder refuses part way (another user's, as after a run
// under sudo): what went is said and dated, then where it stopped and why, then what it left.
TEST(AndroidToolsController, ACacheCleanupStoppedPartWaySaysWhatWentAndWhatStayed) {
    if (!UnreadableFile::inChild())
        return;
    const struct {
        const char *name;
        const char *refusing; // the folder of the Gradle home that cannot be moved
        bool dated;
        QStringList lines; // <caches>, <daemon>, <reason> for the refusal's words
    } cases[] = {
        {"the daemon folder refuses", "daemon", true,
         {QString::fromUtf8("✅ Gradle 캐시를 휴지통으로 옮겼습니다: <caches>"), QString::fromUtf8("❌ 캐시 정리 실패: <reason>")}},
        {"the caches refuse", "caches", false,
         {QString::fromUtf8("❌ 캐시 정리 실패: <reason>"),
          QString::fromUtf8("⚠️ 멈춘 뒤의 1개는 옮기지 않고 그대로 두었습니다: daemon")}},
    };
    for (const auto &c : cases) {
        Settings settings;
        QTemporaryDir gradleHome, data;
        const ScopedEnvironment gradle("GRADLE_USER_HOME", gradleHome.path());
        const ScopedEnvironment xdg("XDG_DATA_HOME", data.path());
        const QString caches = gradleHome.filePath(QStringLiteral("caches")),
                      daemon = gradleHome.filePath(QStringLiteral("daemon"));
        TestSupport::writeFile(caches + QStringLiteral("/modules-2/x.jar"), QByteArray(10, 'x'));
        TestSupport::writeFile(daemon + QStringLiteral("/8.7/daemon-1.out.log"), QByteArray("log"));
        // A folder moved to another one needs its own write right (for its ".." entry).
        const QString refusing = gradleHome.filePath(QString::fromLatin1(c.refusing));
        ASSERT_EQ(::chmod(QFile::encodeName(refusing).constData(), 0555), 0) << c.name;
        const auto restore = qScopeGuard([&] { ::chmod(QFile::encodeName(refusing).constData(), 0700); });
        FakeLoads fake;
        Controller tools(settings.defaults);
        tools.setLoads(fake.loads());
        tools.setTrasher(&AndroidToolchain::trashItems);
        tools.cleanGradleCaches(QString(), false);
        ASSERT_TRUE(waitFor([&] { return !tools.isWorking() && idle(tools); })) << c.name;
        QStringList expected;
        for (QString line : c.lines)
            expected << line.replace(QStringLiteral("<caches>"), caches)
                            .replace(QStringLiteral("<reason>"),
                                     TrashError(TrashError::Kind::failed, refusing, EACCES).message());
        EXPECT_EQ(logTexts(tools), expected) << c.name;
        EXPECT_TRUE(QFileInfo::exists(refusing)) << c.name;
        EXPECT_EQ(QFileInfo::exists(daemon), true) << c.name;
        EXPECT_EQ(settings.defaults.contains(QStringLiteral("Dovenrik.cleanup.lastCleanupDate")), c.dated) << c.name;
    }
}
