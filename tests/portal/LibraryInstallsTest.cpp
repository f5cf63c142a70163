#include "portal/LibraryInstalls.h"
#include "portal/PortalActivityEntries.h"

#include "PortalRig.h"
#include "platform/SyncWait.h"
#include "support/DisplayLanguage.h"
// The library's own test rig; this file needs only part of its helpers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include "provisioning/ProfileLibraryFakeBackend.h"
#pragma GCC diagnostic pop

#include <gtest/gtest.h>

namespace {

RemoteProvisioningProfile portalListed(const QString &id, const QString &name,
                                       const std::optional<QByteArray> &content) {
    RemoteProvisioningProfile p;
    p.id = id;
    p.name = name;
    p.uuid = QStringLiteral("U-") + id;
    p.profileType = QStringLiteral("IOS_APP_ADHOC");
    p.profileState = QStringLiteral("ACTIVE");
    p.bundleIdentifier = QStringLiteral("com.acme.app");
    if (content) p.profileContent = QString::fromLatin1(content->toBase64());
    return p;
}

} // namespace

TEST(LibraryInstalls, TheInstallerReplacesTheOldFilesAndTheLibraryTakesTheNewList) {
    Library lib;
    lib.store->installed << libraryProfile(QStringLiteral("OLD"), QStringLiteral("com.acme.app"));
    lib.make();
    const ProfileInstaller installer = LibraryInstalls::replacingInstaller(*lib);
    const ProfileInstallResult replaced =
        SyncWait::run(installer("NEW", QStringLiteral("Acme AdHoc"), QStringLiteral("OLD")));
    EXPECT_EQ(replaced.installed->uuid, QStringLiteral("NEW"));
    EXPECT_EQ(replaced.removedFiles, 2);
    EXPECT_TRUE(lib->isInstalled(QStringLiteral("NEW")));
    EXPECT_FALSE(lib->isInstalled(QStringLiteral("OLD")));

    // The same UUID in other letters removes nothing; a failing install throws the library's error.
    EXPECT_EQ(SyncWait::run(installer("SAME", QStringLiteral("x"), QStringLiteral("same"))).removedFiles, 0);
    EXPECT_THROW(SyncWait::run(installer(QByteArray(), QStringLiteral("empty"), std::nullopt)), DovenrikError);
}

TEST(LibraryInstalls, InstallsInOrderStopsAtTheFirstFailureAndLogsEachProfile) {
    PortalRig rig;
    rig.fake.documents.insert(
        QStringLiteral("/v1/profiles/P2"),
        QJsonObject{
            {"data", QJsonObject{{"type", "profiles"},
                                 {"id", "P2"},
                                 {"attributes", QJsonObject{{"name", "Second"},
                                                            {"profileContent",
                                                             QString::fromLatin1(QByteArray("U-P2").toBase64())}}}}}});
    Library lib;
    lib.make();
    const QList<RemoteProvisioningProfile> all{
        portalListed("P1", "First", QByteArray("U-P1")), portalListed("P2", "Second", std::nullopt),
        portalListed("P3", "Third", std::nullopt), portalListed("P4", "Fourth", QByteArray("U-P4"))};
    try {
        SyncWait::run(LibraryInstalls::installRemoteProfiles(*lib, all, rig.credentials(),
                                                             rig.keys.connectionTo(rig.fake.baseURL())));
        ADD_FAILURE() << "a profile the portal does not know was installed";
    } catch (const AppleConnectClient::ClientError &e) {
        EXPECT_EQ(e.status(), 404);
    }
    lib.waitIdle();
    EXPECT_TRUE(lib->isInstalled(QStringLiteral("U-P1")));
    EXPECT_TRUE(lib->isInstalled(QStringLiteral("U-P2")));
    EXPECT_FALSE(lib->isInstalled(QStringLiteral("U-P4")));
    const auto &entries = lib->activity().entries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].title.text(), QStringLiteral("Third"));
    EXPECT_FALSE(entries[0].succeeded);
    EXPECT_EQ(entries[2].title.text(), QStringLiteral("First"));
    EXPECT_EQ(entries[2].subtitle.text(), QStringLiteral("com.acme.app · Ad Hoc"));
    EXPECT_EQ(entries[2].detail.text(), QStringLiteral("UUID U-P1"));
    EXPECT_EQ(entries[2].account, rig.credentials().displayName());

    const int installed = SyncWait::run(LibraryInstalls::installRemoteProfiles(
        *lib, {all[3]}, rig.credentials(), rig.keys.connectionTo(rig.fake.baseURL())));
    EXPECT_EQ(installed, 1);
    EXPECT_TRUE(rig.fake.problems.isEmpty()) << rig.fake.problems.join(QLatin1Char(',')).toStdString();
}

// Each report is whole sentences in the language shown: what was installed, then where the rest
// is seen, never a pointer glued to it with a dot.
TEST(PortalActivityEntries, InstallReportsNameTheFirstThreeAndCountTheRest) {
    const struct {
        const char *language;
        QStringList names;
        const char *report;
    } reports[] = {
        {"ko", {}, "설치한 항목이 없습니다."},
        {"ko", {"A", "B", "C"}, "3개를 설치했습니다: A, B, C. 모두 「기록」 탭에서 볼 수 있습니다."},
        {"ko", {"A", "B", "C", "D", "E"}, "5개를 설치했습니다: A, B, C 외 2개. 모두 「기록」 탭에서 볼 수 있습니다."},
        {"en", {"A"}, "Installed 1 profile: A. It's listed in the “Activity” tab."},
        {"en", {"A", "B", "C", "D", "E"}, "Installed 5 profiles: A, B, C and 2 more. All of them are listed in the “Activity” tab."},
        {"es", {"A", "B"}, "Se han instalado 2 perfiles: A, B. Aparecen todos en la pestaña «Actividad»."},
        {"ja", {"A", "B"}, "2個のプロファイルをインストールしました: A, B。すべて「アクティビティ」タブで確認できます。"},
    };
    for (const auto &r : reports) {
        const TestSupport::DisplayLanguage language{QString::fromLatin1(r.language)};
        QStringList names;
        for (const QString &name : r.names) names << name;
        EXPECT_EQ(PortalActivityEntries::installReport(names).toStdString(), r.report) << r.language;
    }
    const struct {
        const char *language, *failure;
    } failures[] = {
        {"ko", "실패\n무엇을 받았는지는 「기록」 탭에서 볼 수 있습니다."},
        {"en", "실패\nSee what was downloaded in the “Activity” tab."},
        {"zh-Hans", "실패\n可在“记录”标签页中查看下载了哪些内容。"},
    };
    for (const auto &f : failures) {
        const TestSupport::DisplayLanguage language{QString::fromLatin1(f.language)};
        EXPECT_EQ(PortalActivityEntries::installFailure(QStringLiteral("실패")).toStdString(), f.failure) << f.language;
    }
}
