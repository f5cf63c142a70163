#include "ios/ExportProfileMemory.h"
#include "platform/Defaults.h"
#include "platform/StagedFile.h"
#include "provisioning/IPASigningStore.h"
#include "support/ios/IOSTestSupport.h"
#include "support/ios/ProfileFixtures.h"
#include "support/ios/QtPrinters.h"
#include "support/SeededKills.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using IOSTestSupport::ScopedEnv;
using ProfileFixtures::Profile;

namespace {

struct Store {
    QTemporaryDir home;
    QStringList folders = IPASigningStore::profileDirectories(home.path());
    QString security = IOSTestSupport::fakeTool("security");

    QString pick(const QString &relative, const QByteArray &bytes) {
        const QString path = home.filePath("picked/" + relative);
        TestSupport::writeFile(path, bytes);
        return path;
    }
    QStringList filesIn(int folder) const {
        return QDir(folders.at(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

Profile withUUID(const QString &uuid, const QString &name = "App Ad Hoc") {
    Profile p;
    p.uuid = uuid;
    p.name = name;
    return p;
}

const QString uuidA = "AAAAAAAA-1111-2222-3333-444444444444";
const QString uuidB = "BBBBBBBB-1111-2222-3333-444444444444";

} // namespace

TEST(ProfileInstall, InstallsUnderTheUUIDAndRemovesOlderCopies) {
    Store s;
    // An older copy in the system folder, under another name but with the same UUID inside.
    TestSupport::writeFile(QDir(s.folders[1]).filePath("legacy.mobileprovision"),
                           ProfileFixtures::signedProfile(withUUID(uuidA, "Old")));
    const QString picked = s.pick("Downloads/App_AdHoc.provisionprofile", ProfileFixtures::signedProfile(withUUID(uuidA)));
    const auto installed = IPASigningStore::installProfileFiles({picked}, s.folders, s.security);
    ASSERT_EQ(installed.size(), 1);
    EXPECT_EQ(s.filesIn(0), QStringList{uuidA + ".provisionprofile"});
    EXPECT_TRUE(s.filesIn(1).isEmpty());
    EXPECT_EQ(installed[0].filePath, QDir(s.folders[0]).filePath(uuidA + ".provisionprofile"));
    EXPECT_TRUE(QFileInfo::exists(picked)) << "the picked file stays where it was";

    // Installing the installed file again copies nothing; a bare UUID file gets the usual extension.
    const QString inPlace = installed[0].filePath;
    const QByteArray before = TestSupport::readFile(inPlace);
    EXPECT_EQ(IPASigningStore::installProfileFiles({inPlace}, s.folders, s.security).size(), 1);
    EXPECT_EQ(TestSupport::readFile(inPlace), before);
    const QString bare = s.pick(uuidB, ProfileFixtures::signedProfile(withUUID(uuidB)));
    IPASigningStore::installProfileFiles({bare}, s.folders, s.security);
    EXPECT_TRUE(QFileInfo::exists(QDir(s.folders[0]).filePath(uuidB + ".mobileprovision")));
}

TEST(ProfileInstall, TwoVersionsOfOneProfileLeaveTheSecond) {
    Store s;
    const QString first = s.pick("v1.mobileprovision", ProfileFixtures::signedProfile(withUUID(uuidA, "First")));
    const QString second = s.pick("v2.mobileprovision", ProfileFixtures::signedProfile(withUUID(uuidA, "Second")));
    const auto installed = IPASigningStore::installProfileFiles({first, second}, s.folders, s.security);
    ASSERT_EQ(installed.size(), 2);
    EXPECT_EQ(s.filesIn(0), QStringList{uuidA + ".mobileprovision"});
    EXPECT_EQ(IPASigningStore::loadProfiles(s.folders, s.security).value(0).name, "Second");
}

TEST(ProfileInstall, PickedFoldersAreSearchedFourLevelsDownEachFileOnce) {
    Store s;
    const QString one = s.pick("Profiles/a/b/c/one.mobileprovision", ProfileFixtures::signedProfile(withUUID(uuidA)));
    s.pick("Profiles/a/b/c/d/five.mobileprovision", ProfileFixtures::signedProfile(withUUID(uuidB)));
    s.pick("Profiles/.hidden/h.mobileprovision", ProfileFixtures::signedProfile(withUUID(uuidB)));
    s.pick("Profiles/Tool.app/Contents/p.mobileprovision", ProfileFixtures::signedProfile(withUUID(uuidB)));
    const QString top = s.pick("Profiles/10.mobileprovision", "x");
    const QString second = s.pick("Profiles/9.mobileprovision", "x");
    const QStringList files = IPASigningStore::profileFiles({s.home.filePath("picked/Profiles"), one});
    EXPECT_EQ(files, QStringList({second, top, one})) << "numbers in names compare by value";
}

TEST(ProfileInstall, RefusesWhatIsNoProfileOrNamesNoPath) {
    Store s;
    const QString text = s.pick("notes.txt", "hello");
    try {
        IPASigningStore::installProfileFiles({text}, s.folders, s.security);
        FAIL() << "a text file installed";
    } catch (const IPASigningStore::ProfileStoreError &e) {
        EXPECT_EQ(e.message(), "프로파일 파일을 읽지 못했습니다: notes.txt");
    }
    // A UUID that is no UUID never becomes a file name.
    const QString hostile = s.pick("evil.mobileprovision", ProfileFixtures::signedProfile(withUUID("../../escaped")));
    EXPECT_THROW(IPASigningStore::installProfileFiles({hostile}, s.folders, s.security), IPASigningStore::ProfileStoreError);
    EXPECT_FALSE(QFileInfo::exists(s.home.filePath("Library/Developer/escaped.mobileprovision")));
    EXPECT_TRUE(s.filesIn(0).isEmpty());
    // Nothing went in, so no profile folder was made for it.
    EXPECT_FALSE(QFileInfo::exists(s.folders.first()));
}

TEST(ProfileInstall, PortalBytesAreStagedUnderANameOfTheirOwn) {
    Store s;
    ScopedEnv tmp("TMPDIR", QFile::encodeName(s.home.filePath("tmp")));
    QDir().mkpath(s.home.filePath("tmp"));
    const auto profile = IPASigningStore::installProfile(ProfileFixtures::signedProfile(withUUID(uuidA)),
                                                         "../../Acme/Portal Name", s.folders, s.security);
    EXPECT_EQ(profile.uuid, uuidA);
    EXPECT_EQ(s.filesIn(0), QStringList{uuidA + ".mobileprovision"});
    try {
        IPASigningStore::installProfile("<html>login</html>", "Portal Name", s.folders, s.security);
        FAIL() << "a web page installed";
    } catch (const IPASigningStore::ProfileStoreError &e) {
        EXPECT_EQ(e.message(), "프로파일 파일을 읽지 못했습니다: Portal Name");
    }
    EXPECT_TRUE(QDir(s.home.filePath("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST(ProfileInstall, DeletesEveryFileOfAProfile) {
    Store s;
    TestSupport::writeFile(QDir(s.folders[0]).filePath(uuidA.toLower() + ".mobileprovision"), "by name only");
    TestSupport::writeFile(QDir(s.folders[1]).filePath("other.mobileprovision"),
                           ProfileFixtures::signedProfile(withUUID(uuidA)));
    TestSupport::writeFile(QDir(s.folders[1]).filePath("keep.mobileprovision"),
                           ProfileFixtures::signedProfile(withUUID(uuidB)));
    EXPECT_EQ(IPASigningStore::deleteProfiles(uuidA, s.folders, s.security), 2);
    EXPECT_EQ(s.filesIn(1), QStringList{"keep.mobileprovision"});
    try {
        IPASigningStore::deleteProfiles(uuidA, s.folders, s.security);
        FAIL();
    } catch (const IPASigningStore::ProfileStoreError &e) {
        EXPECT_EQ(e.message(), "프로파일을 찾지 못했습니다: " + uuidA);
    }
}

TEST(ProfileInstall, AFailedReplacementKeepsTheOldFile) {
    Store s;
    const QString destination = s.home.filePath("dest.mobileprovision");
    TestSupport::writeFile(destination, "old");
    EXPECT_THROW(IPASigningStore::replaceItemSafely(destination, s.home.filePath("missing")), DovenrikError);
    EXPECT_EQ(TestSupport::readFile(destination), "old");
    EXPECT_EQ(QDir(s.home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"dest.mobileprovision"});
}

namespace {
constexpr const char *killedInstallHome = "DOVENRIK_KILLED_PROFILE_HOME";
constexpr const char *restartedAfterInstall = "DOVENRIK_PROFILE_RESTART";
}

// The install the test below kills: a profile the user picked, installed into the profiles
// folder, between the markers of the kills.
TEST(KilledProfileInstall, InstallsAProfile) {
    const QString home = qEnvironmentVariable(killedInstallHome);
    if (home.isEmpty())
        GTEST_SKIP() << "started by ProfileInstall.AKilledInstallLeavesNothingInTheProfilesFolderAfterTheNextStart";
    const QStringList folders = IPASigningStore::profileDirectories(home);
    TestSupport::writeFile(home + "/started", {});
    IPASigningStore::installProfileFiles({home + "/picked/App_AdHoc.mobileprovision"}, folders,
                                         IOSTestSupport::fakeTool("security"));
    TestSupport::writeFile(home + "/done", {});
}

// The program started again, as far as its sweep of what copies into place left.
TEST(KilledProfileInstall, StartsAgain) {
    if (qEnvironmentVariable(restartedAfterInstall).isEmpty())
        GTEST_SKIP() << "started by ProfileInstall.AKilledInstallLeavesNothingInTheProfilesFolderAfterTheNextStart";
    StagedFile::sweepLeftovers();
}

// Killed at any moment of an install, the profiles folder holds the profile whole or not at all,
// and after the next start nothing beside it.
TEST(ProfileInstall, AKilledInstallLeavesNothingInTheProfilesFolderAfterTheNextStart) {
    Store s;
    const QByteArray profile = ProfileFixtures::signedProfile(withUUID(uuidA));
    s.pick("App_AdHoc.mobileprovision", profile);
    const QByteArray home = QFile::encodeName(s.home.path());
    SeededKills::Run run;
    run.test = "KilledProfileInstall.InstallsAProfile";
    run.environment = {QByteArray(killedInstallHome) + '=' + home, "HOME=" + home};
    run.prepare = [&] { QDir(s.folders.first()).removeRecursively(); };
    SeededKills::run(run, [&](const SeededKills::Moment &moment) {
        ASSERT_TRUE(SeededKills::runChild("KilledProfileInstall.StartsAgain",
                                          {"HOME=" + home, QByteArray(restartedAfterInstall) + "=1"}));
        const QStringList left = QDir(s.folders.first()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        EXPECT_TRUE(left.isEmpty() || left == QStringList{uuidA + ".mobileprovision"})
            << left.join(", ").toStdString() << ", killed at call " << moment.call << " of " << moment.calls;
        if (!left.isEmpty()) {
            EXPECT_EQ(TestSupport::readFile(QDir(s.folders.first()).filePath(left.first())), profile)
                << "half a profile, killed at call " << moment.call;
        }
    });
}

// ---- the memory of chosen profiles ---------------------------------------------------------

TEST(ExportProfileMemory, RemembersPerMethodAndFollowsRenewals) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath("defaults.json"));
    ExportProfileMemory memory(defaults);
    IPAProvisioningProfile chosen;
    chosen.uuid = "U1";
    chosen.name = "App Ad Hoc";
    chosen.applicationIdentifier = "T.com.acme.app";
    memory.remember({{"com.acme.app", chosen}}, IPAExportMethod::adHoc);
    EXPECT_EQ(memory.preferredProfile("com.acme.app", IPAExportMethod::adHoc, {chosen})->uuid, "U1");
    EXPECT_FALSE(memory.preferredProfile("com.acme.app", IPAExportMethod::development, {chosen}));
    EXPECT_FALSE(memory.preferredProfile("com.acme.app ", IPAExportMethod::adHoc, {chosen})) << "the key is not trimmed";

    // Renewed: a new UUID under the same name; the later of two such wins, one without a date loses.
    IPAProvisioningProfile renewedEarly = chosen;
    renewedEarly.uuid = "U2";
    renewedEarly.expirationDate = QDateTime(QDate(2027, 1, 1), QTime(0, 0));
    IPAProvisioningProfile renewedLate = renewedEarly;
    renewedLate.uuid = "U3";
    renewedLate.expirationDate = QDateTime(QDate(2027, 6, 1), QTime(0, 0));
    IPAProvisioningProfile undated = chosen;
    undated.uuid = "U4";
    EXPECT_EQ(memory.preferredProfile("com.acme.app", IPAExportMethod::adHoc, {undated, renewedEarly, renewedLate})->uuid,
              "U3");
    // A remembered UUID on a candidate that does not match the bundle is not taken through the UUID.
    IPAProvisioningProfile elsewhere = chosen;
    elsewhere.applicationIdentifier = "T.com.other";
    EXPECT_FALSE(memory.preferredProfile("com.acme.app", IPAExportMethod::adHoc, {elsewhere}));
}

TEST(ExportProfileMemory, AnUnreadableValueIsKeptAsideAndAnEmptyChoiceTouchesNothing) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath("defaults.json"));
    defaults.setJsonText(ExportProfileMemory::settingsKey, QJsonObject{{"ad-hoc|a", QJsonObject{{"uuid", 5}}}});
    ExportProfileMemory memory(defaults);
    EXPECT_TRUE(memory.storedEntries().isEmpty());
    memory.remember({}, IPAExportMethod::adHoc);
    EXPECT_FALSE(defaults.contains(ExportProfileMemory::settingsKey + ".unreadable"));
    IPAProvisioningProfile chosen;
    chosen.uuid = "U1";
    chosen.name = "N";
    memory.remember({{"a", chosen}}, IPAExportMethod::adHoc);
    EXPECT_TRUE(defaults.contains(ExportProfileMemory::settingsKey + ".unreadable"));
    EXPECT_EQ(memory.storedEntries().value("ad-hoc|a").uuid, "U1");
}

TEST(ExportProfileMemory, MethodNames) {
    const struct {
        const char *input, *modern;
        bool ota;
    } cases[] = {
        {"  APP-STORE \n", "app-store-connect", false}, {"ad-hoc", "release-testing", true},
        {"development", "debugging", true},             {"enterprise", "enterprise", true},
        {"  Custom-Method ", "Custom-Method", false},  {"debugging", "debugging", true},
        {"app-store-connect", "app-store-connect", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ExportProfileMemory::modernMethodName(c.input), c.modern) << c.input;
        EXPECT_EQ(ExportProfileMemory::isOTAMethod(c.input), c.ota) << c.input;
    }
}
