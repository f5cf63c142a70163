#include "base/APKBuildError.h"
#include "inspection/DownloadSizeEstimate.h"

#include "platform/AppPaths.h"
#include "platform/CancellationToken.h"
#include "support/PrivateTemporaryFolder.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using AndroidArtifactAnalyzer::estimateDownloadSize;

TEST(DownloadSizeEstimate, RunsBothStepsReadsTheSizeAndCleansUp) {
    QTemporaryDir dir;
    const QString jar = dir.filePath(QStringLiteral("bundletool.jar"));
    TestSupport::writeFile(jar, "PK");
    const QString log = dir.filePath(QStringLiteral("log"));
    qputenv("FAKE_JAVA_LOG", log.toUtf8());
    const QString java = TestSupport::supportPath(QStringLiteral("inspection/fake-java"));

    const auto size = estimateDownloadSize(QStringLiteral("/x/app.aab"), jar, java);
    EXPECT_EQ(size.minBytes, 1234567);
    EXPECT_EQ(size.maxBytes, 2345678);

    qputenv("FAKE_GETSIZE_OUTPUT", "MIN,MAX");
    try {
        estimateDownloadSize(QStringLiteral("/x/app.aab"), jar, java);
        ADD_FAILURE() << "no error";
    } catch (const APKBuildError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("bundletool get-size 결과를 읽지 못했습니다: MIN,MAX\n"));
    }
    qunsetenv("FAKE_GETSIZE_OUTPUT");
    qputenv("FAKE_BUILD_FAIL", "1");
    try {
        estimateDownloadSize(QStringLiteral("/x/app.aab"), jar, java);
        ADD_FAILURE() << "no error";
    } catch (const APKBuildError &e) {
        // The line that says why comes first, where the size row shows it.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("exit 3 \u00b7 Error: bad bundle\n"))) << e.message().toStdString();
    }
    qunsetenv("FAKE_BUILD_FAIL");
    EXPECT_THROW(estimateDownloadSize(QStringLiteral("/x/app.aab"), dir.filePath(QStringLiteral("none.jar")), java),
                 APKBuildError);
    qunsetenv("FAKE_JAVA_LOG");

    // Every working folder the runs used is gone.
    const QStringList folders = QString::fromUtf8(TestSupport::readFile(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(folders.size(), 4);
    for (const QString &folder : folders) {
        EXPECT_TRUE(QFileInfo(folder).fileName().startsWith(QStringLiteral("Dovenrik-size-"))) << folder.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
    }
}

TEST(DownloadSizeEstimate, ACancelStopsBundletoolWithItsChildrenAndCleansUp) {
    QTemporaryDir dir;
    const QString jar = dir.filePath(QStringLiteral("bundletool.jar"));
    TestSupport::writeFile(jar, "PK");
    const QString log = dir.filePath(QStringLiteral("log"));
    const QString childPid = dir.filePath(QStringLiteral("child.pid"));
    qputenv("FAKE_JAVA_LOG", log.toUtf8());
    qputenv("FAKE_JAVA_HANG", childPid.toUtf8());
    const QString java = TestSupport::supportPath(QStringLiteral("inspection/fake-java"));

    // Cancelled once bundletool is known to run, with a child of its own.
    auto token = CancellationToken::create();
    const std::exception_ptr thrown = TestSupport::cancelOnceStarted(
        [&] { estimateDownloadSize(QStringLiteral("/x/app.aab"), jar, java, token); },
        [&] { return QFileInfo::exists(childPid); }, [&] { token->cancel(); });
    qunsetenv("FAKE_JAVA_HANG");
    qunsetenv("FAKE_JAVA_LOG");
    ASSERT_TRUE(thrown);
    EXPECT_THROW(std::rethrow_exception(thrown), CancellationError);
    EXPECT_TRUE(TestSupport::processEnded(childPid)) << "the group was not stopped";
    const QString folder = QString::fromUtf8(TestSupport::readFile(log)).trimmed();
    EXPECT_FALSE(folder.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
}

TEST(DownloadSizeEstimate, ItsWorkingFolderIsOneTheStartUpSweepRemovesAfterAKill) {
    const PrivateTemporaryFolder temporaryFolder;
    QTemporaryDir dir;
    const QString jar = dir.filePath(QStringLiteral("bundletool.jar"));
    TestSupport::writeFile(jar, "PK");
    const QString log = dir.filePath(QStringLiteral("log"));
    const QString childPid = dir.filePath(QStringLiteral("child.pid"));
    const TestSupport::ScopedEnv logTo("FAKE_JAVA_LOG", log.toUtf8());
    const TestSupport::ScopedEnv hang("FAKE_JAVA_HANG", childPid.toUtf8());
    const QString java = TestSupport::supportPath(QStringLiteral("inspection/fake-java"));

    auto token = CancellationToken::create();
    QStringList swept;
    TestSupport::cancelOnceStarted(
        [&] { estimateDownloadSize(QStringLiteral("/x/app.aab"), jar, java, token); },
        [&] { return QFileInfo::exists(childPid); },
        [&] {
            swept = AppPaths::sweepLeftoverTemporaryFolders();
            token->cancel();
        });
    const QString folder = QString::fromUtf8(TestSupport::readFile(log)).trimmed();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(swept, QStringList{folder});
}
