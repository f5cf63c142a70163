#include "android/APKFormController.h"
#include "android/AndroidToolsController.h"
#include "app/AppContext.h"
#include "credentials/KeyVault.h"
#include "jobs/IPAJobQueue.h"
#include "jobspec/ArchiveJobSpec.h"
#include "platform/Defaults.h"
#include "store/StoreReleaseController.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseHistory.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseNavigation.h"
#include "store/StoreReleasePublishing.h"
#include "store/StoreReleaseReviews.h"
#include "store/StoreReleaseShots.h"
#include "store/StoreReleaseStatus.h"
#include "support/OwnTools.h"
#include "support/TestSupport.h"
#include "support/ios/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(AppContext, CreatesTheControllersInTheirFixedOrder) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    AppContext context(defaults, dir.filePath(QStringLiteral("history")));
    const QStringList expected{
        QStringLiteral("IPAFormController"), QStringLiteral("APKFormController"),
        QStringLiteral("AndroidToolsController"), QStringLiteral("DependencyController"),
        QStringLiteral("LibraryProjectController"), QStringLiteral("IPACleanupController"),
        QStringLiteral("IPAJobQueue"), QStringLiteral("BuildHistoryStore"), QStringLiteral("ProfileLibraryController"), QStringLiteral("ArtifactCheckController"),
        QStringLiteral("StoreReleaseController"), QStringLiteral("PlayStoreReleaseController"),
        QStringLiteral("OTAGeneratorController"), QStringLiteral("AndroidOTAController"), QStringLiteral("NewsStore")};
    EXPECT_EQ(context.creationOrder(), expected);
}

TEST(AppContext, AppearStepsToleratesRepetitionAndStartsTheReleaseControllerOnce) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    // A key whose body is still only in the file it was imported from.
    const QString keyFile = dir.filePath(QStringLiteral("AuthKey_MIGRATE1.p8"));
    TestSupport::writeFile(keyFile, "-----BEGIN PRIVATE KEY-----\nbody\n-----END PRIVATE KEY-----\n");
    KeyVaultEntry fileBacked;
    fileBacked.id = QStringLiteral("apple.MIGRATE1");
    fileBacked.appleKeyID = QStringLiteral("MIGRATE1");
    fileBacked.originPath = keyFile;
    fileBacked.addedAt = QDateTime::currentDateTimeUtc();
    KeyVault::saveEntries({fileBacked}, defaults);
    AppContext context(defaults, dir.filePath(QStringLiteral("history")));
    context.runAppearSteps();
    // The start runs on a later turn of the event loop, after the handler has returned.
    EXPECT_EQ(context.storeRelease().startCount(), 0);
    context.runAppearSteps();
    TestSupport::waitUntil([&] { return context.storeRelease().startCount() > 0; }, 10000);
    QCoreApplication::processEvents();
    EXPECT_EQ(context.storeRelease().startCount(), 1);
    // The migration ran once, when the content first showed: the body is in the keyring.
    EXPECT_EQ(defaults.string(QStringLiteral("Dovenrik.keyVault.migrated")), QStringLiteral("1"));
    EXPECT_TRUE(KeyVault::entry(fileBacked.id, defaults)->storedInVault);
    EXPECT_TRUE(KeyVault::sharedBackend().read(fileBacked.id).has_value());
    KeyVault::remove(fileBacked.id, KeyVault::sharedBackend(), defaults);
}

// The cleanup screen finds every folder under one home and shows each as "~/…": Xcode's archives
// folder too, where the user database names another home than HOME (a private test home).
TEST(AppContext, TheCleanupLooksForArchivesUnderItsOwnHome) {
    QTemporaryDir dir;
    const TestSupport::ScopedEnv home("HOME", QFile::encodeName(dir.path()));
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    AppContext context(defaults, dir.filePath(QStringLiteral("history")));
    EXPECT_EQ(context.cleanup().archivesDirectory(), dir.filePath(QStringLiteral("Library/Developer/Xcode/Archives")));
}

using TestSupport::git;

// A branch switch holds back the builds of its repository only while it runs: a job queued
// meanwhile starts once the switch is over, and one whose checkout fails leaves the queue free to
// start them, whichever way git refused.
TEST(AppContext, ABranchSwitchHoldsTheRepositorysBuildsOnlyWhileItRuns) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    const QString repo = QDir(dir.path()).filePath(QStringLiteral("Repo"));
    QDir().mkpath(repo);
    git(repo, {QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("main")});
    TestSupport::writeFile(repo + QStringLiteral("/settings.gradle"), "include ':app'\n");
    TestSupport::writeFile(repo + QStringLiteral("/notes.txt"), "main\n");
    // A build that ends at once, whatever Gradle the machine has.
    const auto writeScript = [](const QString &path, const QByteArray &text) {
        TestSupport::writeFile(path, text);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    writeScript(repo + QStringLiteral("/gradlew"), "#!/bin/sh\necho 'FAILURE: stand-in'\nexit 1\n");
    git(repo, {QStringLiteral("add"), QStringLiteral("-A")});
    git(repo, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("first")});
    git(repo, {QStringLiteral("branch"), QStringLiteral("feature")});
    const QString root = QFileInfo(repo).canonicalFilePath();
    // Git waits for its post-checkout hook: a switch that succeeds stays under way until the test
    // lets it end.
    const QString letSwitchEnd = dir.filePath(QStringLiteral("let-switch-end"));
    writeScript(repo + QStringLiteral("/.git/hooks/post-checkout"),
                "#!/bin/sh\nwhile [ ! -e '" + letSwitchEnd.toUtf8() + "' ]; do sleep 0.05; done\n");

    AppContext context(defaults, dir.filePath(QStringLiteral("history")));
    APKFormController &form = context.apkForm();
    IPAJobQueue &queue = context.jobQueue();
    const auto idle = [&] {
        return !form.isLoadingProject() && !form.git().isLoading && !form.git().isSwitching &&
               !form.state().isSwitchingGitBranch;
    };
    form.chooseProjectFolder(root);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return idle() && form.git().isRepository; }));
    ASSERT_EQ(form.state().gradleRootPath, root);
    const auto enqueue = [&] {
        APKJobSpec spec;
        spec.gradleRootPath = root;
        spec.module = QStringLiteral("app");
        spec.buildType = QStringLiteral("release");
        spec.outputFolderPath = dir.filePath(QStringLiteral("out"));
        spec.inspectAfterBuild = spec.notify = spec.revealInFinder = false;
        return queue.enqueue(ArchiveJobSpec(spec));
    };
    const auto finished = [&](const QUuid &id) {
        return TestSupport::waitUntil([&] { return IPAJobStatuses::isFinished(queue.job(id)->status); });
    };

    form.switchBranch(QStringLiteral("feature"));
    ASSERT_TRUE(form.state().isSwitchingGitBranch);
    const QUuid held = enqueue();
    EXPECT_EQ(queue.job(held)->status, IPAJobStatus::queued);
    TestSupport::writeFile(letSwitchEnd, "");
    ASSERT_TRUE(TestSupport::waitUntil(idle));
    EXPECT_EQ(form.git().branch, QStringLiteral("feature"));
    ASSERT_TRUE(finished(held));

    struct Case {
        const char *name;
        std::function<void()> prepare;
        QString branch;
    };
    const QList<Case> cases{
        {"a local change the checkout would overwrite", [&] {
             TestSupport::writeFile(repo + QStringLiteral("/notes.txt"), "typed meanwhile\n");
             git(repo, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-am"), QStringLiteral("feature")});
             TestSupport::writeFile(repo + QStringLiteral("/notes.txt"), "typed after\n");
         }, QStringLiteral("main")},
        {"a branch that does not exist", [] {}, QStringLiteral("no-such-branch")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        form.switchBranch(c.branch);
        ASSERT_TRUE(form.state().isSwitchingGitBranch);
        ASSERT_TRUE(TestSupport::waitUntil(idle));
        ASSERT_TRUE(form.state().notice.startsWith(QStringLiteral("브랜치를 바꾸지 못했습니다."))) << form.state().notice.toStdString();
        EXPECT_EQ(git(repo, {QStringLiteral("branch"), QStringLiteral("--show-current")}), QStringLiteral("feature"));
        // An idle queue starts a job the moment it is queued, unless its repository is held.
        const QUuid id = enqueue();
        EXPECT_NE(queue.job(id)->status, IPAJobStatus::queued);
        ASSERT_TRUE(finished(id));
    }
}

// The controllers look for this computer's tools where the context was told, never on the
// machine itself (which may have Debian's gradle on its search path, other JDKs or none): the
// build form's JDKs, SDK and machine Gradle, and the Gradle page's launchers and daemons.
TEST(AppContext, ItsControllersFindTheToolsItWasGiven) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    const AppContextTools tools = TestSupport::ownTools(dir.filePath(QStringLiteral("machine")));
    AppContext context(defaults, dir.filePath(QStringLiteral("history")), AppleConnectClient::Connection{}, QUrl(), tools);
    // A project without gradlew builds only with a Gradle of the machine's.
    const QString root = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/Shop");
    TestSupport::writeFile(root + QStringLiteral("/settings.gradle"), "include ':app'\n");
    TestSupport::writeFile(root + QStringLiteral("/app/build.gradle"), "plugins { id 'com.android.application' }\n");

    APKFormController &form = context.apkForm();
    form.start();
    form.chooseProjectFolder(root);
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return form.state().gradleRootPath == root && !form.isLoadingProject() && !form.isLoadingJVMs() &&
               form.state().sdk.exists;
    }));
    QStringList homes;
    for (const InstalledJVM &jvm : form.state().installedJVMs)
        homes << jvm.home;
    const QString jvms = QDir::cleanPath(dir.filePath(QStringLiteral("machine/jvm")));
    EXPECT_EQ(homes, (QStringList{jvms + QStringLiteral("/temurin-21-jdk-amd64"), jvms + QStringLiteral("/java-17-openjdk-amd64")}));
    EXPECT_EQ(form.state().sdk.path, tools.host.androidSDKDefault.path);
    EXPECT_FALSE(form.state().systemGradleFound);

    AndroidToolsController &androidTools = context.androidTools();
    androidTools.refreshToolchain(root, QStringLiteral("app"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !androidTools.isRefreshing(); }));
    EXPECT_TRUE(androidTools.gradleInstalls().isEmpty());
    EXPECT_EQ(androidTools.daemonCount(), 0);
    EXPECT_EQ(androidTools.sdk().path, tools.host.androidSDKDefault.path);
}
