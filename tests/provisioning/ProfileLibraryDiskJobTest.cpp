#include "provisioning/ProfileLibraryController.h"

#include "ProfileLibraryFakeBackend.h"
#include "support/DisplayLanguage.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(ProfileLibraryDiskJobs, JobsRunOneAtATimeInQueueOrder) {
    Library lib;
    const auto first = std::make_shared<Latch>();
    lib.store->latches.insert(QStringLiteral("install:one"), first);
    lib.make();
    QStringList completions;
    QList<bool> loadingAtCompletion;
    const auto record = [&](const QString &name) {
        return [&, name](const Outcome<bool> &) {
            completions << name;
            loadingAtCompletion << lib->isLoading();
        };
    };
    lib->installProfileData("U1", QStringLiteral("one"), record(QStringLiteral("one")));
    lib->installProfileData("U2", QStringLiteral("two"), record(QStringLiteral("two")));
    lib->reloadProfiles([&] { completions << QStringLiteral("list"); });
    EXPECT_TRUE(lib->isLoading());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return first->arrived(); }));
    // While the first job is held, the second has not started.
    QThread::msleep(20);
    EXPECT_EQ(lib.store->callCount(QStringLiteral("install:")), 1);
    first->open();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return completions.size() == 3; }));
    EXPECT_EQ(completions, (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("list")}));
    EXPECT_EQ(loadingAtCompletion, (QList<bool>{true, true}));
    EXPECT_FALSE(lib->isLoading());
    QStringList diskCalls = lib.store->callList();
    diskCalls.removeIf([](const QString &call) { return call.startsWith(QLatin1String("identities")); });
    EXPECT_EQ(diskCalls, (QStringList{QStringLiteral("install:one"), QStringLiteral("install:two"), QStringLiteral("load")}));
    EXPECT_EQ(lib->profiles().size(), 2);
}

TEST(ProfileLibraryDiskJobs, AddingSelectsTheLastPackageAndWritesTheHistory) {
    Library lib;
    auto wildcard = libraryProfile(QStringLiteral("W"), QStringLiteral("*"));
    wildcard.getTaskAllow = true;
    wildcard.teamName = QStringLiteral("Acme");
    const auto explicitOne = libraryProfile(QStringLiteral("E"), QStringLiteral("com.acme.app"));
    lib.store->addable.insert(QStringLiteral("/in/w.mobileprovision"), wildcard);
    lib.store->addable.insert(QStringLiteral("/in/e.mobileprovision"), explicitOne);
    lib.make();

    lib->addProfiles({QStringLiteral("/in/empty-folder/")});
    lib.waitIdle();
    EXPECT_EQ(lib->notice(), QStringLiteral("고른 폴더에 프로파일(.mobileprovision)이 없습니다."));
    EXPECT_TRUE(lib->activity().entries().isEmpty());

    lib->addProfiles({QStringLiteral("/in/w.mobileprovision"), QStringLiteral("/in/e.mobileprovision")});
    lib.waitIdle();
    EXPECT_EQ(lib->notice(), QStringLiteral("프로파일 2개를 추가했습니다."));
    EXPECT_EQ(lib->selectedIDs(), QSet<QString>{QStringLiteral("ABCDE12345.com.acme.app")});
    const auto &entries = lib->activity().entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].title.text(), wildcard.name);
    EXPECT_EQ(entries[0].subtitle.text(), QStringLiteral("ABCDE12345.* · 와일드카드"));
    EXPECT_EQ(entries[0].account, QStringLiteral("Acme · ABCDE12345"));
    EXPECT_EQ(entries[1].subtitle.text(), QStringLiteral("com.acme.app · Ad Hoc"));
    EXPECT_EQ(entries[1].detail.text(), QStringLiteral("UUID E"));
    {
        // Read from the history file by a later start in English, the wildcard is named in English.
        const QString path = lib.dir.filePath(QStringLiteral("profile-activity.json"));
        ProvisioningActivityLog(path).append(entries);
        const TestSupport::DisplayLanguage english(QStringLiteral("en"));
        ASSERT_TRUE(english.installed());
        const ProvisioningActivityLog reread(path);
        ASSERT_EQ(reread.entries().size(), 2);
        EXPECT_EQ(reread.entries()[0].subtitle.text(), QStringLiteral("ABCDE12345.* · Wildcard"));
        EXPECT_EQ(reread.entries()[1].subtitle.text(), QStringLiteral("com.acme.app · Ad Hoc"));
    }

    lib->addProfiles({QStringLiteral("/in/e.mobileprovision")});
    lib.waitIdle();
    EXPECT_EQ(lib->notice(), QStringLiteral("「Profile E」 프로파일을 추가했습니다."));
    EXPECT_EQ(lib->profiles().size(), 2);
}

TEST(ProfileLibraryDiskJobs, AFailedAddIsReportedAndTheListReadAgain) {
    Library lib;
    lib.make();
    lib->addProfiles({QStringLiteral("/in/broken.mobileprovision")});
    lib.waitIdle();
    EXPECT_EQ(lib->notice(), QStringLiteral("프로파일 파일을 읽지 못했습니다: /in/broken.mobileprovision"));
    ASSERT_EQ(lib->activity().entries().size(), 1);
    EXPECT_EQ(lib->activity().entries()[0].title.text(), QStringLiteral("파일에서 추가"));
    EXPECT_FALSE(lib->activity().entries()[0].succeeded);
    EXPECT_GT(lib.store->callCount(QStringLiteral("load")), 0);
    // Read from the history file by a later start in English, the line is English.
    const QString path = lib.dir.filePath(QStringLiteral("profile-activity.json"));
    ProvisioningActivityLog(path).append(lib->activity().entries());
    const TestSupport::DisplayLanguage english(QStringLiteral("en"));
    ASSERT_TRUE(english.installed());
    EXPECT_EQ(ProvisioningActivityLog(path).entries().value(0).title.text(), QStringLiteral("Add from file"));
}

// A file that holds no profile is passed over and named; the files around it are installed and
// each gets its line in the history.
TEST(ProfileLibraryDiskJobs, AnUnreadableFileAmongOthersIsNamedAndTheRestAreAdded) {
    Library lib;
    const auto first = libraryProfile(QStringLiteral("F"), QStringLiteral("com.acme.first"));
    const auto last = libraryProfile(QStringLiteral("L"), QStringLiteral("com.acme.last"));
    lib.store->addable.insert(QStringLiteral("/in/first.mobileprovision"), first);
    lib.store->addable.insert(QStringLiteral("/in/last.mobileprovision"), last);
    lib.make();
    lib->addProfiles({QStringLiteral("/in/first.mobileprovision"), QStringLiteral("/in/broken.mobileprovision"),
                      QStringLiteral("/in/last.mobileprovision")});
    lib.waitIdle();
    EXPECT_EQ(lib->notice(), QStringLiteral("프로파일 2개를 추가했습니다.\n프로파일 파일을 읽지 못했습니다: /in/broken.mobileprovision"));
    EXPECT_EQ(lib->profiles().size(), 2);
    EXPECT_EQ(lib->selectedIDs(), QSet<QString>{ProfileLibraryModel::groupKey(last)});
    // Newest first: the history reads as the files were taken, from the top.
    const auto &entries = lib->activity().entries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].title.text(), first.name);
    EXPECT_TRUE(entries[0].succeeded);
    EXPECT_EQ(entries[1].title.text(), QStringLiteral("파일에서 추가"));
    EXPECT_FALSE(entries[1].succeeded);
    EXPECT_EQ(entries[1].failure.value_or(StoredText()).text(), QStringLiteral("프로파일 파일을 읽지 못했습니다: /in/broken.mobileprovision"));
    EXPECT_EQ(entries[2].title.text(), last.name);
    {
        // The history lists the failure again after a language change, in the language chosen.
        const TestSupport::DisplayLanguage english(QStringLiteral("en"));
        ASSERT_TRUE(english.installed());
        const QString failure = entries[1].failure.value_or(StoredText()).text();
        EXPECT_TRUE(failure.endsWith(QStringLiteral(": /in/broken.mobileprovision"))) << failure.toStdString();
        EXPECT_FALSE(ShownTexts::hasHangul(failure)) << failure.toStdString();
    }

    // Several unreadable files are counted and named, the first three of them.
    lib->addProfiles({QStringLiteral("/in/a.txt"), QStringLiteral("/in/b.txt"), QStringLiteral("/in/c.txt"),
                      QStringLiteral("/in/d.txt")});
    lib.waitIdle();
    EXPECT_EQ(lib->notice(), QStringLiteral("파일 4개를 추가하지 못했습니다: a.txt, b.txt, c.txt 외 1개"));
    EXPECT_EQ(lib->activity().entries().size(), 7);
}

TEST(ProfileLibraryDiskJobs, DeletingGoesOnPastAFailure) {
    Library lib;
    const auto a = libraryProfile(QStringLiteral("A"), QStringLiteral("com.acme.a"));
    const auto b = libraryProfile(QStringLiteral("B"), QStringLiteral("com.acme.b"));
    lib.store->installed = {a, b};
    lib.store->failingDeletes = {b.uuid, QStringLiteral("GONE")};
    lib.make();
    lib->applyProfiles({a, b});
    lib->confirmDelete(); // nothing staged: nothing queued
    EXPECT_FALSE(lib->isLoading());

    lib->setSelectedIDs({ProfileLibraryModel::groupKey(a), ProfileLibraryModel::groupKey(b)});
    lib->requestDeleteSelection();
    EXPECT_EQ(lib->pendingDeleteIDs(), (QStringList{a.uuid, b.uuid}));
    lib->confirmDelete();
    EXPECT_TRUE(lib->pendingDeleteIDs().isEmpty());
    lib.waitIdle();
    EXPECT_EQ(lib->notice(), QStringLiteral("삭제됨 · 1개 프로파일 (2개 파일) · 프로파일을 찾지 못했습니다: B"));
    const auto &entries = lib->activity().entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0].succeeded);
    EXPECT_FALSE(entries[1].succeeded);
    EXPECT_EQ(lib->profiles().size(), 1);

    lib->applyProfiles({});
    lib.waitIdle();
    // B is no longer listed: staged by UUID it still deletes, and its entry names the UUID.
    lib->requestDelete({b});
    lib->confirmDelete();
    lib.waitIdle();
    EXPECT_EQ(lib->notice(), QStringLiteral("프로파일을 찾지 못했습니다: B"));
    EXPECT_EQ(lib->activity().entries()[0].title.text(), QStringLiteral("B"));
    EXPECT_EQ(lib->activity().entries()[0].subtitle.text(), QString());
}

TEST(ProfileLibraryDiskJobs, InstallReplacingKeepsTheInstallWhenTheRemovalFails) {
    Library lib;
    const auto old = libraryProfile(QStringLiteral("OLD"), QStringLiteral("com.acme.app"));
    lib.store->installed = {old};
    lib.store->failingDeletes = {QStringLiteral("OLD")};
    lib.make();
    std::optional<Outcome<ProfileLibraryController::Replacement>> result;
    lib->installReplacing("NEW", QStringLiteral("App"), QStringLiteral("OLD"), [&](const auto &o) { result = o; });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(result->ok());
    EXPECT_EQ(result->value().removedCount, 0);
    // The old files are still there, and the caller can say so.
    EXPECT_EQ(result->value().removalFailure, QStringLiteral("프로파일을 찾지 못했습니다: OLD"));
    EXPECT_EQ(lib->profiles().size(), 2);

    result.reset();
    lib->installReplacing("same", QStringLiteral("App"), QStringLiteral("SAME"), [&](const auto &o) { result = o; });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(lib.store->callCount(QStringLiteral("delete:")), 1); // only the failing removal of OLD

    result.reset();
    const qint64 revision = lib->profilesRevision();
    lib->installReplacing(QByteArray(), QStringLiteral("Broken"), std::nullopt, [&](const auto &o) { result = o; });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(result->ok());
    EXPECT_EQ(result->errorText(), QStringLiteral("프로파일 파일을 읽지 못했습니다: Broken"));
    EXPECT_EQ(lib->profilesRevision(), revision);
}

TEST(ProfileLibraryDiskJobs, SelectAllTogglesOnlyTheVisiblePackages) {
    Library lib;
    lib.make();
    const auto a = libraryProfile(QStringLiteral("A"), QStringLiteral("com.acme.a"));
    const auto b = libraryProfile(QStringLiteral("B"), QStringLiteral("com.acme.b"));
    lib->applyProfiles({a, b});
    lib->setSelectedIDs({QStringLiteral("hidden")});
    lib->toggleSelectAllPackages();
    EXPECT_EQ(lib->selectedIDs().size(), 3);
    EXPECT_TRUE(lib->allPackagesSelected());
    lib->toggleSelectAllPackages();
    EXPECT_EQ(lib->selectedIDs(), QSet<QString>{QStringLiteral("hidden")});
    lib->applyProfiles({});
    EXPECT_FALSE(lib->allPackagesSelected());
    lib.waitIdle();
}
