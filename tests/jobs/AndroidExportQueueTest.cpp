#include "JobQueueFixture.h"

#include "jobs/APKExporterEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

// The real Android exporter behind the queue, over a project whose gradlew is the fake of
// tests/support/android.
TEST(AndroidExportQueue, AQueuedAndroidJobRunsGradleAndCopiesItsArtifact) {
    QueueFixture f;
    f.androidEngine = std::make_shared<APKExporterEngine>();
    f.makeQueue();
    const QString root = f.dir.filePath("android");
    QDir().mkpath(root);
    ASSERT_TRUE(QFile::copy(TestSupport::supportPath("android/fake-gradlew"), root + "/gradlew"));
    TestSupport::writeFile(root + "/.fake-gradle/plan",
                           "FAKE_TASKS=':app:minifyReleaseWithR8\n:app:bundleRelease'\n"
                           "FAKE_OUTPUTS='app/build/outputs/bundle/release/app-release.aab@0\n"
                           "app/build/outputs/mapping/release/mapping.txt@0'\n");
    APKJobSpec spec = f.apkSpec("store");
    spec.javaHome = QStringLiteral("/usr/lib/jvm/java-17-openjdk-amd64");
    spec.jvmMajor = 17;
    spec.versionName = QStringLiteral("3.0");

    const QUuid id = f.queue->enqueue(ArchiveJobSpec(spec));
    ASSERT_TRUE(f.waitIdle(id));
    const IPAJob job = f.jobOf(id);
    EXPECT_EQ(job.status, IPAJobStatus::succeeded) << job.errorMessage.text().toStdString();
    EXPECT_EQ(job.artifactPath, f.dir.filePath("out/store.aab"));
    // The mapping copy comes first; the inspection adds its report after it.
    ASSERT_FALSE(job.extraArtifactPaths.isEmpty());
    EXPECT_EQ(job.extraArtifactPaths.first(), f.dir.filePath("out/store.mapping.txt"));
    EXPECT_TRUE(QFileInfo::exists(f.dir.filePath("out/store.aab")));
    EXPECT_TRUE(job.logText.contains("> Task :app:bundleRelease\n")) << job.logText.toStdString();
    EXPECT_TRUE(job.logText.contains("BUILD SUCCESSFUL in 12s"));
    EXPECT_TRUE(job.logText.contains("-Pandroid.injected.version.name=3.0"));
    EXPECT_TRUE(job.logText.contains(QString::fromUtf8("· gradle 성공 (exit 0)")));

    // A failing build fails the job with Gradle's exit code and what went wrong; nothing is copied.
    TestSupport::writeFile(root + "/.fake-gradle/plan", "FAKE_MODE=fail\n");
    const QUuid failing = f.queue->enqueue(ArchiveJobSpec(f.apkSpec("broken")));
    ASSERT_TRUE(f.waitIdle(failing));
    EXPECT_EQ(f.jobOf(failing).status, IPAJobStatus::failed);
    EXPECT_EQ(f.jobOf(failing).errorMessage.text(),
              QString::fromUtf8("Gradle 빌드 실패 (exit 1): Execution failed for task ':app:compileReleaseKotlin'. · "
                                "로그를 확인하세요.\n"
                                "> A failure occurred while executing org.jetbrains.kotlin.compilerRunner."
                                "GradleCompilerRunnerWithWorkers$GradleKotlinCompilerWorkAction\n"
                                "> Compilation error. See log for more details"));
    EXPECT_TRUE(f.jobOf(failing).logText.contains("* What went wrong:"));
    EXPECT_FALSE(QFileInfo::exists(f.dir.filePath("out/broken.aab")));
}
