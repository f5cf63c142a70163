#include "app/AppDelegate.h"
#include "app/AppUpdater.h"
#include "platform/AppNotifications.h"
#include "platform/Defaults.h"
#include "platform/DesktopNotifications.h"
#include "platform/FileReveal.h"
#include "platform/PlatformWords.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FakeNotifications : public DesktopNotifications {
public:
    QList<Category> categories;
    void setCategories(const QList<Category> &c) override { categories = c; }
    void post(const QString &, const QString &, const QString &, const QVariantMap &, const Request &) override {}
    void respond(const QString &action, const QVariantMap &info) { emit responded(action, info); }
};

class FakeReveal : public FileReveal {
public:
    QList<QStringList> revealed;
    void reveal(const QStringList &paths) override { revealed << paths; }
    void revealUnasked(const QStringList &paths, Failed) override { revealed << paths; }
};

struct DelegateFixture {
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("d.json"))};
    AppUpdater updater{UpdaterConfiguration::Resolved{}, defaults};
    FakeNotifications notifications;
    FakeReveal reveal;
    AppDelegate delegate{updater, notifications, reveal};
    const QVariantMap bundle{{QStringLiteral("CFBundleIdentifier"), QStringLiteral("com.morlenta.Dovenrik")}};
};

} // namespace

TEST(AppDelegate, RegistersTheBuildFinishedCategoryAndAsksPermissionOutsideTests) {
    DelegateFixture f;
    f.delegate.applicationDidFinishLaunching(f.bundle, QProcessEnvironment());
    ASSERT_EQ(f.notifications.categories.size(), 1);
    EXPECT_EQ(f.notifications.categories[0].identifier, QStringLiteral("build.finished"));
    ASSERT_EQ(f.notifications.categories[0].actions.size(), 1);
    EXPECT_EQ(f.notifications.categories[0].actions[0].identifier, QStringLiteral("build.finished.reveal"));
    EXPECT_EQ(f.notifications.categories[0].actions[0].title, PlatformWords::revealInFileManager());
    EXPECT_TRUE(f.delegate.permissionRequested());
    EXPECT_FALSE(AppDelegate::applicationShouldTerminateAfterLastWindowClosed());

    DelegateFixture underTest;
    QProcessEnvironment env;
    env.insert(QStringLiteral("XCTestConfigurationFilePath"), QString());
    underTest.delegate.applicationDidFinishLaunching(underTest.bundle, env);
    EXPECT_TRUE(underTest.delegate.isNotificationDelegate());
    EXPECT_EQ(underTest.notifications.categories.size(), 1);
    EXPECT_FALSE(underTest.delegate.permissionRequested());

    DelegateFixture noBundle;
    noBundle.delegate.applicationDidFinishLaunching({}, QProcessEnvironment());
    EXPECT_FALSE(noBundle.delegate.isNotificationDelegate());
    EXPECT_TRUE(noBundle.notifications.categories.isEmpty());
}

TEST(AppDelegate, ResponseRevealsAnExistingArtifactWithItsMetadata) {
    DelegateFixture f;
    f.delegate.applicationDidFinishLaunching(f.bundle, QProcessEnvironment());
    const QString artifact = f.dir.filePath(QStringLiteral("App.ipa"));
    const QString metadata = f.dir.filePath(QStringLiteral("App.inspection.json"));
    TestSupport::writeFile(artifact, "ipa");
    TestSupport::writeFile(metadata, "{}");
    f.notifications.respond(QStringLiteral("build.finished.reveal"),
                            {{QStringLiteral("artifactPath"), artifact}, {QStringLiteral("metadataPath"), metadata}});
    EXPECT_TRUE(f.reveal.revealed.isEmpty());  // handled on a later turn
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !f.reveal.revealed.isEmpty(); }, 10000));
    EXPECT_EQ(f.reveal.revealed.first(), (QStringList{artifact, metadata}));
}

TEST(AppDelegate, ResponseRevealsAFolderArtifactToo) {
    DelegateFixture f;
    f.delegate.applicationDidFinishLaunching(f.bundle, QProcessEnvironment());
    QSignalSpy spy(&AppNotifications::instance(), &AppNotifications::openHistory);
    const QString artifact = f.dir.filePath(QStringLiteral("App.app"));
    ASSERT_TRUE(QDir().mkpath(artifact));
    f.notifications.respond(QStringLiteral("default"), {{QStringLiteral("artifactPath"), artifact},
                                                        {QStringLiteral("metadataPath"), f.dir.filePath("gone.json")},
                                                        {QStringLiteral("recordID"), QStringLiteral("R")}});
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !f.reveal.revealed.isEmpty() || !spy.isEmpty(); }, 10000));
    EXPECT_EQ(f.reveal.revealed, (QList<QStringList>{{artifact}})) << "a metadata file that is gone is left out";
    EXPECT_TRUE(spy.isEmpty());
}

TEST(AppDelegate, ResponseForAMissingArtifactOpensTheHistoryWithItsStringEntries) {
    DelegateFixture f;
    f.delegate.applicationDidFinishLaunching(f.bundle, QProcessEnvironment());
    QSignalSpy spy(&AppNotifications::instance(), &AppNotifications::openHistory);
    f.notifications.respond(QStringLiteral("default"),
                            {{QStringLiteral("artifactPath"), f.dir.filePath(QStringLiteral("gone.apk"))},
                             {QStringLiteral("platform"), QStringLiteral("android")},
                             {QStringLiteral("recordID"), 42}});
    ASSERT_TRUE(TestSupport::waitUntil([&] { return spy.size() == 1; }, 10000));
    const QVariantMap info = spy.first().first().toMap();
    EXPECT_EQ(info, (QVariantMap{{QStringLiteral("platform"), QStringLiteral("android")}}));
    EXPECT_TRUE(f.reveal.revealed.isEmpty());
}
