#include "android/ToolchainCleanup.h"

#include "android/ProjectFixture.h"
#include "android/ToolchainFixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ProjectBuildFolders, FindsTheProjectsAndItsModulesBuildFolders) {
    ProjectFixture project({
        {"build/x", ""},
        {".gradle/y", ""},
        {"app/build.gradle.kts", ""},
        {"app/build/z", ""},
        {"lib/build.gradle", ""},
        {"node_modules/x/build.gradle", ""},
        {"node_modules/x/build/z", ""},
        {".idea/build.gradle", ""},
        {".idea/build/z", ""},
        {"features/login/build.gradle", ""},
        {"features/login/build/z", ""},
        {"app/src/sub/build.gradle", ""},
        {"app/src/sub/build/z", ""},
        {"deep/a/b/c/build.gradle", ""},
        {"deep/a/b/c/build/z", ""},
    });
    const QString r = project.root();
    EXPECT_EQ(AndroidToolchain::projectBuildFolders(r, 3),
              (QStringList{r + QStringLiteral("/build"), r + QStringLiteral("/.gradle"), r + QStringLiteral("/app/build"),
                           r + QStringLiteral("/features/login/build")}));
    EXPECT_EQ(AndroidToolchain::projectBuildFolders(r, 1),
              (QStringList{r + QStringLiteral("/build"), r + QStringLiteral("/.gradle"), r + QStringLiteral("/app/build")}));
    EXPECT_EQ(AndroidToolchain::projectBuildFolders(r, 5),
              (QStringList{r + QStringLiteral("/build"), r + QStringLiteral("/.gradle"), r + QStringLiteral("/app/build"),
                           r + QStringLiteral("/deep/a/b/c/build"), r + QStringLiteral("/features/login/build")}));
}

// A module folder that is a link is not looked into; a build folder that is a link is listed
// (and then measured and trashed as the link).
TEST(ProjectBuildFolders, HandlesLinksAsLinks) {
    QTemporaryDir elsewhere;
    TestSupport::writeFile(elsewhere.filePath(QStringLiteral("mod/build.gradle")), QByteArray());
    TestSupport::writeFile(elsewhere.filePath(QStringLiteral("mod/build/big.bin")), QByteArray(1000, 'b'));
    ProjectFixture project({{".gradle/y", ""}, {"app/build.gradle", ""}});
    QFile::link(elsewhere.filePath(QStringLiteral("mod")), project.path(QStringLiteral("linked-module")));
    QFile::link(elsewhere.filePath(QStringLiteral("mod/build")), project.path(QStringLiteral("app/build")));

    const QStringList folders = AndroidToolchain::projectBuildFolders(project.root(), 3);
    EXPECT_EQ(folders, (QStringList{project.path(QStringLiteral(".gradle")), project.path(QStringLiteral("app/build"))}));
    EXPECT_EQ(AndroidToolchain::folderSize(project.path(QStringLiteral("app/build"))), 0) << "nothing is freed by moving a link";
}

TEST(GradleDaemons, CountsTheLinesThatNameGradleDaemon) {
    QTemporaryDir dir;
    HostTools host = fakeHost(dir.path());
    host.ps = dir.filePath(QStringLiteral("ps"));
    writeExecutable(host.ps, "#!/bin/sh\n[ \"$1 $2\" = '-axo command' ] || exit 2\n"
                             "echo COMMAND\n"
                             "echo '/usr/bin/java -Xmx2g org.gradle.launcher.daemon.bootstrap.GradleDaemon 8.7'\n"
                             "echo '/usr/bin/java org.gradle.launcher.daemon.bootstrap.GradleDaemon 8.7 GradleDaemon'\n"
                             "echo 'gradledaemon in lower case'\n"
                             "echo 'ps warning' >&2\n");
    EXPECT_EQ(AndroidToolchain::countGradleDaemons(host), 2);
    host.ps = dir.filePath(QStringLiteral("missing-ps"));
    EXPECT_EQ(AndroidToolchain::countGradleDaemons(host), 0);
}

// The real ps sees two more processes whose command lines name GradleDaemon.
TEST(GradleDaemons, SeesRunningProcessesThroughPs) {
    QList<QProcess *> daemons;
    for (int i = 0; i < 2; ++i) {
        auto *process = new QProcess;
        process->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("sleep 60; true GradleDaemon")});
        ASSERT_TRUE(process->waitForStarted());
        daemons << process;
    }
    // Other tests start and end their own stand-in daemons meanwhile, so only a lower bound
    // holds: both of ours must be seen.
    EXPECT_GE(AndroidToolchain::countGradleDaemons(), 2);
    for (QProcess *process : daemons) {
        process->kill();
        process->waitForFinished();
        delete process;
    }
}

TEST(ToolchainCleanup, PathSetHoldsEveryPath) {
    EXPECT_EQ(AndroidToolchain::pathSet({QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/a")}, QStringLiteral("/c")),
              (QSet<QString>{QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")}));
}
