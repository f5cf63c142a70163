#include "provisioning/ProfileLibraryController.h"

#include "platform/Defaults.h"
#include "provisioning/IPASigningStore.h"
#include "support/TestSupport.h"
#include "support/ios/ProfileFixtures.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Installed profiles as Apple ships them: signed XML and signed binary property lists.
void installLibraryProfile(const QString &folder, const QString &uuid, const QString &teamID, const QString &teamName,
                    bool enterprise = false, bool binary = false) {
    ProfileFixtures::Profile p;
    p.uuid = uuid;
    p.name = QStringLiteral("Profile ") + uuid.right(1); // the library lists profiles by name
    p.teamID = teamID;
    p.teamName = teamName;
    p.allDevices = enterprise;
    p.devices = enterprise ? 0 : 3;
    TestSupport::writeFile(QDir(folder).filePath(uuid + QStringLiteral(".mobileprovision")), ProfileFixtures::signedProfile(p, binary));
}

} // namespace

TEST(ProfileLibraryController, TeamsOfTheInstalledProfiles) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Provisioning Profiles"));
    QDir().mkpath(folder);
    installLibraryProfile(folder, QStringLiteral("00000000-0000-0000-0000-000000000001"), QStringLiteral("ZTEAM00001"), QString());
    installLibraryProfile(folder, QStringLiteral("00000000-0000-0000-0000-000000000002"), QStringLiteral(" ZTEAM00001\n"),
                   QStringLiteral("Zeta"), false, true);
    installLibraryProfile(folder, QStringLiteral("00000000-0000-0000-0000-000000000003"), QStringLiteral("ATEAM00001"),
                   QStringLiteral("Acme"), true);
    installLibraryProfile(folder, QStringLiteral("00000000-0000-0000-0000-000000000004"), QStringLiteral("ZTEAM00001"),
                   QStringLiteral("Later name"));
    installLibraryProfile(folder, QStringLiteral("00000000-0000-0000-0000-000000000005"), QStringLiteral(" "), QStringLiteral("Nobody"));

    Defaults defaults{dir.filePath(QStringLiteral("d.json"))};
    ProfileLibraryController::Backend backend;
    backend.loadProfiles = [folder] { return IPASigningStore::loadProfiles({folder}); };
    backend.loadIdentities = [] { return QList<CodeSignIdentity>(); };
    ProfileLibraryController library(backend, defaults);
    EXPECT_EQ(library.teamSummaries(), (QList<TeamSummary>{{QString(), QStringLiteral("전체"), 0, false}}));

    bool changed = false;
    QObject::connect(&library, &ProfileLibraryController::profilesChanged, &library, [&] { changed = true; });
    library.reloadProfiles();
    EXPECT_TRUE(library.isLoading());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return changed; }, 20000));
    EXPECT_FALSE(library.isLoading());
    // Every profile counts for all teams; a team is named by its first profile that has a name
    // (the binary one here), and one enterprise profile marks its team.
    EXPECT_EQ(library.teamSummaries(), (QList<TeamSummary>{{QString(), QStringLiteral("전체"), 5, false},
                                                           {QStringLiteral("ATEAM00001"), QStringLiteral("Acme"), 1, true},
                                                           {QStringLiteral("ZTEAM00001"), QStringLiteral("Zeta"), 3, false}}));
}
