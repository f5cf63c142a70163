#include "git/GitService.h"
#include "platform/SyncWait.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Kind = GitService::GitError::Kind;

using TestSupport::git;

class GitServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        GitService::setExecutableOverride(std::nullopt);
        GitService::setTimeoutMs(60'000);
    }
    void TearDown() override {
        GitService::setExecutableOverride(std::nullopt);
        GitService::setTimeoutMs(60'000);
    }

    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    // A repository with one commit on main holding README.md.
    QString makeRepository(const QString &name) {
        const QString folder = path(name);
        QDir().mkpath(folder);
        git(folder, {QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("main")});
        TestSupport::writeFile(folder + QStringLiteral("/README.md"), "hello\n");
        commitAll(folder, QStringLiteral("first"));
        return QFileInfo(folder).canonicalFilePath();
    }
    void commitAll(const QString &folder, const QString &message) {
        git(folder, {QStringLiteral("add"), QStringLiteral("-A")});
        git(folder, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), message});
    }

    QTemporaryDir m_dir;
};

GitService::GitError::Kind errorKind(const std::function<void()> &call, QString *message = nullptr) {
    try {
        call();
    } catch (const GitService::GitError &error) {
        if (message)
            *message = error.message();
        return error.kind();
    }
    ADD_FAILURE() << "no GitError thrown";
    return Kind::commandFailed;
}

} // namespace

TEST_F(GitServiceTest, ReadsBranchUpstreamAndRemoteTrackingBranches) {
    const QString origin = makeRepository(QStringLiteral("origin"));
    git(origin, {QStringLiteral("branch"), QStringLiteral("dev")});
    git(path({}), {QStringLiteral("clone"), QStringLiteral("-q"), origin, path(QStringLiteral("clone"))});
    const QString clone = QFileInfo(path(QStringLiteral("clone"))).canonicalFilePath();
    TestSupport::writeFile(clone + QStringLiteral("/more.txt"), "more\n");
    commitAll(clone, QStringLiteral("ahead by one"));
    QDir().mkpath(clone + QStringLiteral("/src/deep"));
    TestSupport::writeFile(clone + QStringLiteral("/src/deep/file.txt"), "x");

    // A file deep inside the tree starts the search at its folder.
    const GitService::Status local = GitService::status(clone + QStringLiteral("/src/deep/file.txt"), false);
    EXPECT_EQ(local.repositoryPath, clone);
    EXPECT_EQ(local.branch, QStringLiteral("main"));
    EXPECT_FALSE(local.isDetached);
    EXPECT_FALSE(local.isDirty) << "untracked files never count";
    EXPECT_FALSE(local.head.isEmpty());
    EXPECT_EQ(local.branches, QStringList{QStringLiteral("main")});

    const GitService::Status all = SyncWait::run(GitService::statusAsync(clone, true));
    EXPECT_EQ(all.branches, (QStringList{QStringLiteral("main"), QStringLiteral("origin/dev"), QStringLiteral("origin/main")}));
}

TEST_F(GitServiceTest, DetachedDirtyAndUnbornStates) {
    const QString repo = makeRepository(QStringLiteral("repo"));
    TestSupport::writeFile(repo + QStringLiteral("/README.md"), "changed\n");
    EXPECT_TRUE(GitService::status(repo, false).isDirty);
    git(repo, {QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("--"), QStringLiteral("README.md")});

    git(repo, {QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("--detach")});
    const GitService::Status detached = GitService::status(repo, false);
    EXPECT_TRUE(detached.isDetached);
    EXPECT_EQ(detached.branch, detached.head);
    EXPECT_FALSE(detached.head.isEmpty());
    EXPECT_EQ(detached.branches.first(), detached.head) << "the current branch is always offered first";

    const QString unborn = path(QStringLiteral("unborn"));
    QDir().mkpath(unborn);
    git(unborn, {QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("main")});
    const GitService::Status fresh = GitService::status(unborn, true);
    EXPECT_EQ(fresh.branch, QStringLiteral("main")) << "not git's 'No commits yet on main' sentence";
    EXPECT_FALSE(fresh.isDetached);
    EXPECT_TRUE(fresh.head.isEmpty());
    EXPECT_EQ(fresh.branches, QStringList{QStringLiteral("main")});
}

TEST_F(GitServiceTest, FindsTheRepositoryRootWithinSixtyFourFolders) {
    const QString repo = makeRepository(QStringLiteral("r"));
    QString deep = repo;
    for (int i = 0; i < 64; ++i)
        deep += QStringLiteral("/d");
    QDir().mkpath(deep);
    EXPECT_EQ(GitService::repositoryRoot(deep.chopped(2)), repo) << "63 levels below";
    EXPECT_FALSE(GitService::repositoryRoot(deep)) << "64 levels below";
    EXPECT_EQ(errorKind([&] { GitService::status(deep, false); }), Kind::notARepository);
    EXPECT_FALSE(GitService::repositoryRoot(QString()));

    // A ".git" file (worktree, submodule) marks a working tree too.
    QDir().mkpath(path(QStringLiteral("wt")));
    TestSupport::writeFile(path(QStringLiteral("wt/.git")), "gitdir: /nowhere\n");
    EXPECT_EQ(GitService::repositoryRoot(path(QStringLiteral("wt"))), QFileInfo(path(QStringLiteral("wt"))).canonicalFilePath());
}

TEST_F(GitServiceTest, RefNamesAreTrimmedUniqueAndSortedByCodePoint) {
    EXPECT_EQ(GitService::refNames(QStringLiteral("  main\t\ndevelop\r\n\nmain\nMain\n")),
              (QStringList{QStringLiteral("Main"), QStringLiteral("develop"), QStringLiteral("main")}));
    EXPECT_TRUE(GitService::refNames(QStringLiteral("\n \n")).isEmpty());
}

TEST_F(GitServiceTest, ChecksOutLocalAndRemoteTrackingBranches) {
    const QString origin = makeRepository(QStringLiteral("origin"));
    git(origin, {QStringLiteral("branch"), QStringLiteral("feature/login")});
    git(path({}), {QStringLiteral("clone"), QStringLiteral("-q"), origin, path(QStringLiteral("clone"))});
    const QString clone = QFileInfo(path(QStringLiteral("clone"))).canonicalFilePath();

    SyncWait::run(GitService::checkoutAsync(QStringLiteral("origin/feature/login"), clone));
    GitService::Status status = GitService::status(clone, false);
    EXPECT_EQ(status.branch, QStringLiteral("feature/login")) << "a tracking branch was created";
    EXPECT_TRUE(status.branches.contains(QStringLiteral("main")));

    GitService::checkout(QStringLiteral(" \tmain\n"), clone);
    EXPECT_EQ(GitService::status(clone, false).branch, QStringLiteral("main"));
    // A remote name whose branch exists locally switches to the local branch.
    GitService::checkout(QStringLiteral("origin/feature/login"), clone);
    EXPECT_EQ(GitService::status(clone, false).branch, QStringLiteral("feature/login"));
}

TEST_F(GitServiceTest, ABranchNameThatMatchesAFileNeverDiscardsItsEdits) {
    const QString repo = makeRepository(QStringLiteral("repo"));
    TestSupport::writeFile(repo + QStringLiteral("/release"), "original\n");
    commitAll(repo, QStringLiteral("add release file"));
    TestSupport::writeFile(repo + QStringLiteral("/release"), "my unsaved work\n");

    QString message;
    EXPECT_EQ(errorKind([&] { GitService::checkout(QStringLiteral("release"), repo); }, &message), Kind::commandFailed);
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(TestSupport::readFile(repo + QStringLiteral("/release")), QByteArray("my unsaved work\n"));
}

TEST_F(GitServiceTest, AFailingCheckoutReportsGitsFirstLine) {
    const QString repo = makeRepository(QStringLiteral("repo"));
    git(repo, {QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("other")});
    TestSupport::writeFile(repo + QStringLiteral("/README.md"), "other side\n");
    commitAll(repo, QStringLiteral("diverge"));
    git(repo, {QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("main")});
    TestSupport::writeFile(repo + QStringLiteral("/README.md"), "local edit\n");

    QString message;
    EXPECT_EQ(errorKind([&] { GitService::checkout(QStringLiteral("other"), repo); }, &message), Kind::commandFailed);
    EXPECT_TRUE(message.startsWith(QStringLiteral("error: Your local changes"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QLatin1Char('\n')));
    EXPECT_EQ(GitService::status(repo, false).branch, QStringLiteral("main"));
}

TEST_F(GitServiceTest, RejectsBadNamesBeforeRunningGit) {
    GitService::setExecutableOverride(QString()); // would fail with gitNotFound if git were run
    for (const char *name : {"", "  \n", "-b", " --orphan x"})
        EXPECT_EQ(errorKind([&] { GitService::checkout(QString::fromLatin1(name), path({})); }), Kind::invalidBranchName)
            << name;
}

TEST_F(GitServiceTest, WithoutGitStatusStillAnswersAndCheckoutSaysWhy) {
    const QString repo = makeRepository(QStringLiteral("repo"));
    GitService::setExecutableOverride(QString());
    const GitService::Status status = GitService::status(repo, true);
    EXPECT_EQ(status, (GitService::Status{repo, QStringLiteral("HEAD"), QString(), false, true, {QStringLiteral("HEAD")}}));
    QString message;
    EXPECT_EQ(errorKind([&] { GitService::checkout(QStringLiteral("main"), repo); }, &message), Kind::gitNotFound);
    EXPECT_EQ(message, QStringLiteral("git 명령을 찾을 수 없습니다. Xcode CLT 또는 Git 이 필요합니다."));
}

TEST_F(GitServiceTest, AHangingGitTimesOutAndASilentOneGetsTheGenericText) {
    const QString repo = makeRepository(QStringLiteral("repo"));
    GitService::setExecutableOverride(TestSupport::supportPath(QStringLiteral("kit/hanging-git.sh")));
    GitService::setTimeoutMs(400);
    const QString child = path(QStringLiteral("child.pid"));
    qputenv("FAKE_GIT_CHILD", child.toUtf8());
    QString message;
    EXPECT_EQ(errorKind([&] { GitService::checkout(QStringLiteral("main"), repo); }, &message), Kind::timedOut);
    qunsetenv("FAKE_GIT_CHILD");
    EXPECT_EQ(message, QStringLiteral("Git 명령이 제한 시간 안에 끝나지 않아 중단했습니다."));
    // Stopped at its limit with its whole group, not waited out.
    EXPECT_FALSE(QFileInfo::exists(child + QStringLiteral(".done")));
    EXPECT_TRUE(TestSupport::processEnded(child)) << "the group was not stopped";

    GitService::setExecutableOverride(TestSupport::supportPath(QStringLiteral("kit/silent-failing-git.sh")));
    EXPECT_EQ(errorKind([&] { GitService::checkout(QStringLiteral("main"), repo); }, &message), Kind::commandFailed);
    EXPECT_EQ(message, QStringLiteral("Git 명령 실행에 실패했습니다."));
}

TEST_F(GitServiceTest, ACancelStopsGitAndIsNotReadAsAnEmptyAnswer) {
    const QString repo = makeRepository(QStringLiteral("repo"));
    GitService::setExecutableOverride(TestSupport::supportPath(QStringLiteral("kit/hanging-git.sh")));
    const QString child = path(QStringLiteral("child.pid"));
    qputenv("FAKE_GIT_CHILD", child.toUtf8());
    auto token = CancellationToken::create();
    // status swallows git's failures into empty fields; a cancel must still end it.
    const std::exception_ptr thrown = TestSupport::cancelOnceStarted(
        [&] { GitService::status(repo, true, token); }, [&] { return QFileInfo::exists(child); },
        [&] { token->cancel(); });
    qunsetenv("FAKE_GIT_CHILD");
    ASSERT_TRUE(thrown);
    EXPECT_THROW(std::rethrow_exception(thrown), CancellationError);
    EXPECT_FALSE(QFileInfo::exists(child + QStringLiteral(".done")));
    EXPECT_TRUE(TestSupport::processEnded(child)) << "the group was not stopped";

    // Cancelled before it starts: git is never run.
    QFile::remove(child);
    EXPECT_THROW(GitService::checkout(QStringLiteral("main"), repo, token), CancellationError);
    EXPECT_FALSE(QFileInfo::exists(child));
}

TEST_F(GitServiceTest, IgnoresInheritedRepositoryVariablesAndNeverRunsTheProjectsFsmonitor) {
    const QString repo = makeRepository(QStringLiteral("repo"));
    const QString other = makeRepository(QStringLiteral("other"));
    git(other, {QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("elsewhere")});

    const QString marker = path(QStringLiteral("fsmonitor-ran"));
    const QString hook = path(QStringLiteral("fsmonitor.sh"));
    TestSupport::writeFile(hook, QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    QFile::setPermissions(hook, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    git(repo, {QStringLiteral("config"), QStringLiteral("core.fsmonitor"), hook});

    qputenv("GIT_DIR", (other + QStringLiteral("/.git")).toUtf8());
    qputenv("GIT_WORK_TREE", other.toUtf8());
    const GitService::Status status = GitService::status(repo, false);
    qunsetenv("GIT_DIR");
    qunsetenv("GIT_WORK_TREE");

    EXPECT_EQ(status.branch, QStringLiteral("main"));
    EXPECT_EQ(status.repositoryPath, repo);
    EXPECT_FALSE(QFileInfo::exists(marker)) << "the project's fsmonitor program was run";
}
