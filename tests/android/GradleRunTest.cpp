#include "GradleFixture.h"

#include "android/GradleLauncher.h"
#include "base/APKBuildError.h"
#include "support/DisplayLanguage.h"
#include "support/ShownTexts.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

using namespace APKArchiveExporter;

namespace {

// Runs Gradle through the export's process step; returns the error it threw, if any.
std::exception_ptr runGradle(GradleProject &project, CapturedLog &log, GradleTaskRecorder &recorder,
                             std::shared_ptr<ProcessRunner::RunControl> control,
                             std::chrono::milliseconds pipeWait = std::chrono::seconds(5)) {
    const QString launcher = gradleExecutable(project.root());
    try {
        SyncWait::run(gradleProcess(launcher, {":app:bundleRelease"}, project.root(),
                                    QStringLiteral("/usr/lib/jvm/java-17-openjdk-amd64"), QString(), log.batcher, {},
                                    [&recorder](const QString &lines) { recorder.recordBlock(lines); }, control,
                                    pipeWait));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

std::optional<int> gradleFailure(const std::exception_ptr &error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const APKBuildError &e) {
        if (e.kind() == APKBuildError::Kind::gradleFailed)
            return e.message().section(QStringLiteral("exit "), 1).section(QLatin1Char(')'), 0, 0).toInt();
    } catch (...) {
    }
    return std::nullopt;
}

bool isCancelled(const std::exception_ptr &error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const CancellationError &) {
        return true;
    } catch (...) {
    }
    return false;
}

// The init script the run was started with (other tests write theirs into the same folder at
// the same time, so only this run's own file is looked for).
QString initScriptOf(const GradleProject &project) {
    const QStringList args = project.recordedArguments();
    const qsizetype at = args.indexOf(QStringLiteral("--init-script"));
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

// A Play step that reports its progress, prints a line of Google's words and publishes.
class PrintingPlayStep : public PlayPublishStep {
public:
    QCoro::Task<PlayPublisher::UploadResult> publishToPlay(PlayPublishArguments arguments,
                                                           std::shared_ptr<CancellationToken>) override {
        arguments.progress(300000, 1000000);
        arguments.log(QStringLiteral("※ Edit edit-1 opened"));
        co_return PlayPublisher::UploadResult{"edit-1", 42, "qa", "completed", true, false, {}};
    }
};

} // namespace

TEST(GradleProcess, ExitStatusSignalAndSuccessAreToldApart) {
    {
        GradleProject project;
        project.plan("FAKE_MODE=fail\n");
        CapturedLog log;
        GradleTaskRecorder recorder;
        const auto error = runGradle(project, log, recorder, std::make_shared<ProcessRunner::RunControl>());
        EXPECT_EQ(gradleFailure(error), 1);
        const QString text = log.text();
        EXPECT_TRUE(text.contains("* What went wrong:\nExecution failed for task ':app:compileReleaseKotlin'."));
        EXPECT_FALSE(text.contains(qs("시그널")));
        EXPECT_EQ(recorder.log().tasks.value(":app:compileReleaseKotlin"), "FAILED");
    }
    {
        GradleProject project;
        project.plan("FAKE_MODE=kill\n");
        CapturedLog log;
        GradleTaskRecorder recorder;
        const auto error = runGradle(project, log, recorder, std::make_shared<ProcessRunner::RunControl>());
        EXPECT_EQ(gradleFailure(error), 137);
        EXPECT_TRUE(log.all().contains(qs("⚠️ Gradle 이 시그널 9 로 끝났습니다")));
    }
    {
        GradleProject project;
        project.plan("FAKE_TASKS=':app:preBuild UP-TO-DATE\n:app:bundleRelease'\n");
        CapturedLog log;
        GradleTaskRecorder recorder;
        EXPECT_EQ(runGradle(project, log, recorder, std::make_shared<ProcessRunner::RunControl>()), nullptr);
        const QStringList lines = log.all();
        EXPECT_TRUE(lines.contains("BUILD SUCCESSFUL in 12s"));
        EXPECT_EQ(lines.last(), qs("· gradle 성공 (exit 0)"));
        EXPECT_EQ(recorder.log().tasks.value(":app:preBuild"), "UP-TO-DATE");
        EXPECT_EQ(project.recordedEnvironment().value("JAVA_HOME"), "/usr/lib/jvm/java-17-openjdk-amd64");
        EXPECT_EQ(QString::fromUtf8(TestSupport::readFile(project.path(".fake-gradle/cwd"))).trimmed(),
                  QFileInfo(project.root()).canonicalFilePath());
    }
}

TEST(GradleProcess, OpenPipesAfterTheExitAreNotWaitedForLong) {
    GradleProject project;
    project.plan("FAKE_MODE=linger\n");
    CapturedLog log;
    GradleTaskRecorder recorder;
    EXPECT_EQ(runGradle(project, log, recorder, std::make_shared<ProcessRunner::RunControl>(),
                        std::chrono::milliseconds(300)),
              nullptr);
    const QStringList lines = log.all();
    const qsizetype notice = lines.indexOf(qs("※ Gradle 이 끝났지만 출력 파이프가 닫히지 않아 남은 출력은 기다리지 않습니다"));
    ASSERT_GE(notice, 0);
    EXPECT_EQ(lines.last(), qs("· gradle 성공 (exit 0)"));
    // The program's own line, kept as what it says among Gradle's: read again in English.
    const StoredText kept = log.storedLines().at(notice);
    EXPECT_FALSE(kept.isVerbatim());
    const TestSupport::DisplayLanguage english(QStringLiteral("en"));
    ASSERT_TRUE(english.installed());
    EXPECT_FALSE(ShownTexts::hasHangul(kept.text())) << kept.text().toStdString();
}

TEST(GradleProcess, CancellingAHangingBuildIsACancellationNotAFailure) {
    GradleProject project;
    project.plan("FAKE_MODE=hang\n");
    CapturedLog log;
    GradleTaskRecorder recorder;
    auto control = std::make_shared<ProcessRunner::RunControl>();
    control->killGrace = std::chrono::milliseconds(200);
    QThread *canceller = QThread::create([&] {
        // Cancels once the build says it hangs, as a user pressing stop would.
        while (!QFileInfo::exists(project.path(".fake-gradle/hanging")))
            QThread::msleep(10);
        control->cancel();
    });
    canceller->start();
    const auto error = runGradle(project, log, recorder, control);
    canceller->wait();
    delete canceller;
    EXPECT_TRUE(isCancelled(error));
    EXPECT_FALSE(log.text().contains(qs("시그널")));
}

TEST(APKExport, BuildsWithTheChosenJDKAndLeavesNoInitScript) {
    GradleProject project;
    project.plan("FAKE_JAVA=1\n"
                 "FAKE_TASKS=':app:minifyReleaseWithR8\n:app:bundleRelease'\n"
                 "FAKE_OUTPUTS='app/build/outputs/bundle/release/app-release.aab@0\n"
                 "app/build/outputs/mapping/release/mapping.txt@0'\n");
    Request r = project.request();
    r.javaHome = QStringLiteral("/usr/lib/jvm/temurin-25-jdk-amd64");
    r.jvmMajor = 25;
    r.forceJvmToolchain = true;
    r.noDaemon = true;
    r.androidSdkPath = QStringLiteral("/opt/android-sdk");
    r.outputFolder = project.path("deep/new/out");
    CapturedLog log;
    std::vector<IPABuildPhase> phases;
    int holderCalls = 0;
    const ExportResult result = SyncWait::run(exportArtifact(
        r, log.batcher, [&](IPABuildPhase p) { phases.push_back(p); },
        [&](std::shared_ptr<ProcessRunner::RunControl>) { ++holderCalls; }, CancellationToken::create(), nullptr));

    EXPECT_EQ(result.artifactPath, project.path("deep/new/out/MyApp_1.0_7.aab"));
    EXPECT_EQ(result.extraArtifactPaths, QStringList{project.path("deep/new/out/MyApp_1.0_7.mapping.txt")});
    EXPECT_FALSE(result.playResult || result.playSkippedReason);
    EXPECT_EQ(TestSupport::readFile(result.artifactPath), "output of app/build/outputs/bundle/release/app-release.aab\n");
    EXPECT_EQ(phases, (std::vector<IPABuildPhase>{IPABuildPhase::gradleBuild, IPABuildPhase::collectingArtifacts}));
    EXPECT_EQ(holderCalls, 2); // the process after the launch, nothing after the drain

    const QStringList args = project.recordedArguments();
    ASSERT_GE(args.size(), 6);
    EXPECT_EQ(args.at(0), "--init-script");
    EXPECT_TRUE(QFileInfo(args.at(1)).fileName().startsWith("quorvane-android-jvm25-"));
    EXPECT_EQ(args.mid(2), (QStringList{"-Dorg.gradle.java.installations.auto-download=true", ":app:bundleRelease",
                                        "--stacktrace", "--console=plain", "--no-daemon"}));
    EXPECT_EQ(TestSupport::readFile(project.path(".fake-gradle/init-script")), jvmInitScriptText(25).toUtf8());
    EXPECT_FALSE(QFileInfo::exists(args.at(1)));

    const auto env = project.recordedEnvironment();
    EXPECT_TRUE(env.value("PATH").startsWith("/usr/lib/jvm/temurin-25-jdk-amd64/bin:"));
    EXPECT_EQ(env.value("ANDROID_SDK_ROOT"), "/opt/android-sdk");

    const QStringList lines = log.all();
    // The real java of the chosen JDK answered, not the system's default one.
    EXPECT_TRUE(log.text().contains(QRegularExpression(QStringLiteral("version \"25"))));
    const QStringList head = {qs("※ Kotlin/Java toolchain 25 강제 (init-script)"), "Gradle 작업: :app:bundleRelease",
                              "cwd: " + project.root(), "JAVA_HOME=/usr/lib/jvm/temurin-25-jdk-amd64 (JDK 25)",
                              qs("빌드 옵션: no-daemon"), "ANDROID_HOME=/opt/android-sdk"};
    ASSERT_GE(lines.size(), head.size() + 1);
    EXPECT_EQ(lines.mid(0, head.size()), head);
    EXPECT_EQ(lines.at(head.size()), "$ " + project.path("gradlew") + " " + args.join(' '));
    EXPECT_TRUE(lines.contains(qs("AAB 파일명: MyApp_1.0_7.aab")));
}

// A job shows its last lines again after a restart, maybe in another display language: the
// lines the build writes itself are kept as what they say, Gradle's as it printed them.
TEST(APKExport, ItsOwnLinesReadInTheLanguageShownLaterAndGradlesStayAsPrinted) {
    GradleProject project;
    project.plan("FAKE_TASKS=':app:minifyReleaseWithR8\n:app:bundleRelease'\n"
                 "FAKE_OUTPUTS='app/build/outputs/bundle/release/app-release.aab@0\n"
                 "app/build/outputs/mapping/release/mapping.txt@0'\n");
    Request r = project.request();
    r.forceJvmToolchain = true;
    r.cleanBeforeBuild = true;
    r.play.enabled = true;
    r.play.track = QStringLiteral("qa");
    r.play.packageName = QStringLiteral("com.demo.app");
    r.play.serviceAccountEntryID = QStringLiteral("vault-entry");
    CapturedLog log;
    const ExportResult result = SyncWait::run(
        exportArtifact(r, log.batcher, {}, {}, CancellationToken::create(), std::make_shared<PrintingPlayStep>()));
    ASSERT_TRUE(result.playResult);
    const QList<StoredText> lines = log.storedLines();
    const QStringList korean = StoredText::texts(lines);

    const QString out = project.path("out/");
    const QStringList own = {qs("※ Kotlin/Java toolchain 17 강제 (init-script)"),
                             qs("Gradle 작업: :app:bundleRelease"),
                             qs("빌드 옵션: clean 선행"),
                             qs("· gradle 성공 (exit 0)"),
                             qs("산출물: ") + project.path("app/build/outputs/bundle/release/app-release.aab"),
                             qs("AAB 파일명: MyApp_1.0_7.aab"),
                             qs("복사: ") + out + "MyApp_1.0_7.aab",
                             qs("복사: ") + out + "MyApp_1.0_7.mapping.txt",
                             qs("※ native-debug-symbols.zip 없음: "
                                "app/build/outputs/native-debug-symbols/release/native-debug-symbols.zip"),
                             qs("업로드: Google Play · qa · com.demo.app"),
                             qs("· 업로드 진행 25% (300.0 kB/1.0 MB)")};
    for (const QString &line : own) {
        const qsizetype at = korean.indexOf(line);
        ASSERT_GE(at, 0) << line.toStdString() << "\n" << korean.join('\n').toStdString();
        EXPECT_FALSE(lines.at(at).isVerbatim()) << line.toStdString();
    }
    const QStringList printed = {"> Task :app:minifyReleaseWithR8", "> Task :app:bundleRelease",
                                 "Starting a Gradle Daemon (subsequent builds will be faster)", "※ Edit edit-1 opened"};
    for (const QString &line : printed)
        EXPECT_TRUE(korean.contains(line)) << line.toStdString();
    // Not one line the program worded went in as words of the day.
    for (const StoredText &line : lines)
        EXPECT_FALSE(line.isVerbatim() && ShownTexts::hasHangul(line.text())) << line.text().toStdString();

    const TestSupport::DisplayLanguage english(QStringLiteral("en"));
    ASSERT_TRUE(english.installed());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString shown = lines.at(i).text();
        if (lines.at(i).isVerbatim())
            EXPECT_EQ(shown, korean.at(i));
        else
            EXPECT_FALSE(ShownTexts::hasHangul(shown)) << shown.toStdString();
    }
    EXPECT_EQ(lines.at(korean.indexOf(qs("· gradle 성공 (exit 0)"))).text(), "· gradle succeeded (exit 0)");
}

TEST(APKExport, FailuresRemoveTheFoldersTheyCreatedAndTheScript) {
    {
        // No wrapper and no Gradle anywhere: nothing is left behind.
        ProjectFixture bare;
        TestSupport::ScopedEnv path("PATH", "/nonexistent");
        Request r;
        r.gradleRoot = bare.root();
        r.module = QStringLiteral("app");
        r.buildType = QStringLiteral("release");
        r.outputFolder = bare.path("a/b/out");
        r.artifactBaseName = QStringLiteral("x");
        CapturedLog log;
        try {
            SyncWait::run(exportArtifact(r, log.batcher, {}, {}, CancellationToken::create(), nullptr));
            FAIL() << "expected gradleNotFound";
        } catch (const APKBuildError &e) {
            EXPECT_EQ(e.kind(), APKBuildError::Kind::gradleNotFound);
        }
        EXPECT_FALSE(QFileInfo::exists(bare.path("a")));
    }
    {
        GradleProject project;
        project.plan("FAKE_MODE=fail\n");
        Request r = project.request();
        r.forceJvmToolchain = true;
        r.outputFolder = project.path("made/out");
        CapturedLog log;
        try {
            SyncWait::run(exportArtifact(r, log.batcher, {}, {}, CancellationToken::create(), nullptr));
            FAIL() << "expected gradleFailed";
        } catch (const APKBuildError &e) {
            EXPECT_EQ(e.message(), qs("Gradle 빌드 실패 (exit 1): Execution failed for task ':app:compileReleaseKotlin'. · "
                                      "로그를 확인하세요.\n"
                                      "> A failure occurred while executing org.jetbrains.kotlin.compilerRunner."
                                      "GradleCompilerRunnerWithWorkers$GradleKotlinCompilerWorkAction\n"
                                      "> Compilation error. See log for more details"));
        }
        EXPECT_FALSE(QFileInfo::exists(project.path("made")));
        EXPECT_EQ(log.all().last(), qs("빈 산출물 폴더 정리: ") + project.path("made"));
        ASSERT_FALSE(initScriptOf(project).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(initScriptOf(project)));
    }
    {
        // Gradle succeeded but wrote nothing of the product's kind.
        GradleProject project;
        project.plan("FAKE_OUTPUTS='app/build/outputs/apk/release/app-release.apk@0'\n");
        CapturedLog log;
        try {
            SyncWait::run(exportArtifact(project.request(), log.batcher, {}, {}, CancellationToken::create(), nullptr));
            FAIL() << "expected outputNotFound";
        } catch (const APKBuildError &e) {
            EXPECT_EQ(e.message(), qs("build/outputs 에서 .aab 산출물을 찾지 못했습니다. Gradle 로그를 확인하세요."));
        }
    }
}

// What Debian's Gradle 4.4.1 really printed (tests/fixtures/android), played back by the wrapper:
// the build's error holds Gradle's whole account, with the cause under its headline, and a
// build that was killed says it was killed, not which task it was running. When the Gradle that
// ran is older than the project's Android Gradle plugin needs, the error says what to do. A
// failed build's record is read again after the display language changed: the program's own
// words in it (the headline, a kill, the advice) are then worded in the new one.
TEST(APKExport, AFailedBuildSaysWhyInFull) {
    QTemporaryDir printed;
    const QString pluginTooNew = printed.filePath(qs("plugin-too-new.txt"));
    TestSupport::writeFile(pluginTooNew,
                           "FAILURE: Build failed with an exception.\n\n"
                           "* What went wrong:\n"
                           "An exception occurred applying plugin request [id: 'com.android.application']\n"
                           "> Failed to apply plugin 'com.android.internal.application'.\n"
                           "   > Minimum supported Gradle version is 8.2. Current version is 7.5.\n\n"
                           "* Try:\n> Run with --stacktrace option to get the stack trace.\n\n"
                           "BUILD FAILED in 2s\n");
    const auto capture = [](const char *name) {
        return TestSupport::fixturePath(qs("android/") + QLatin1String(name));
    };
    const struct {
        const char *name;
        QString replay;
        QByteArray ending;
        QString message;
    } cases[] = {
        {"a plugins {} block", capture("gradle-4.4.1-plugins-block.txt"), "",
         qs("Gradle 빌드 실패 (exit 1): Could not compile build file '/tmp/gradle-captures/Ledger/app/build.gradle'. · 로그를 확인하세요.\n"
            "> startup failed:\n"
            "build file '/tmp/gradle-captures/Ledger/app/build.gradle': 2: only id(String) method calls allowed in plugins {} script block\n"
            "See https://docs.gradle.org/4.4.1/userguide/plugins.html#sec:plugins_block for information on the plugins {} block\n"
            "@ line 2, column 5.\nalias(libs.plugins.android.application)\n^\n1 error")},
        {"a task's cause", capture("gradle-4.4.1-task-file-not-found.txt"), "",
         qs("Gradle 빌드 실패 (exit 1): Execution failed for task ':app:assemblePaidRelease'. · 로그를 확인하세요.\n"
            "> java.io.FileNotFoundException: /tmp/gradle-captures/Mosaic/app/keystore/paid-release.jks (No such file or directory)")},
        {"a kill", capture("gradle-4.4.1-sigkill.txt"), "FAKE_MODE=kill\n",
         qs("Gradle 빌드 실패 (exit 137): 강제로 종료되었습니다 (SIGKILL). 메모리가 모자라면 시스템이 이렇게 끝냅니다. · 로그를 확인하세요.")},
        {"a Gradle older than the plugin needs", pluginTooNew, "",
         qs("Gradle 빌드 실패 (exit 1): An exception occurred applying plugin request [id: 'com.android.application'] "
            "· 로그를 확인하세요.\n"
            "> Failed to apply plugin 'com.android.internal.application'.\n"
            "> Minimum supported Gradle version is 8.2. Current version is 7.5.\n"
            "이 Gradle 7.5 는 프로젝트의 Android Gradle 플러그인이 요구하는 Gradle 8.2 보다 오래되었습니다. "
            "gradle/wrapper/gradle-wrapper.properties 의 distributionUrl 을 Gradle 8.2 이상으로 올리세요.")},
    };
    for (const auto &c : cases) {
        GradleProject project;
        project.plan("FAKE_REPLAY='" + c.replay.toUtf8() + "'\n" + c.ending);
        CapturedLog log;
        try {
            SyncWait::run(exportArtifact(project.request(), log.batcher, {}, {}, CancellationToken::create(), nullptr));
            ADD_FAILURE() << c.name << ": built";
        } catch (const APKBuildError &e) {
            EXPECT_EQ(e.kind(), APKBuildError::Kind::gradleFailed) << c.name;
            EXPECT_EQ(e.message(), c.message) << c.name;
            const StoredText kept = DovenrikError::storedDescription(e);
            const TestSupport::DisplayLanguage english(qs("en"));
            ASSERT_TRUE(english.installed());
            EXPECT_FALSE(ShownTexts::hasHangul(kept.text())) << c.name << "\n" << kept.text().toStdString();
        }
    }
}

TEST(APKExport, CancellingWhileGradleRunsEndsCancelled) {
    GradleProject project;
    project.plan("FAKE_MODE=hang\n");
    Request r = project.request();
    r.forceJvmToolchain = true;
    auto token = CancellationToken::create();
    QThread *canceller = QThread::create([&] {
        while (!QFileInfo::exists(project.path(".fake-gradle/hanging")))
            QThread::msleep(10);
        token->cancel();
    });
    canceller->start();
    CapturedLog log;
    bool cancelled = false;
    try {
        SyncWait::run(exportArtifact(r, log.batcher, {}, {}, token, nullptr));
    } catch (const CancellationError &) {
        cancelled = true;
    } catch (const std::exception &e) {
        ADD_FAILURE() << e.what();
    }
    canceller->wait();
    delete canceller;
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(log.text().contains(qs("시그널")));
    ASSERT_FALSE(initScriptOf(project).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(initScriptOf(project)));
}
