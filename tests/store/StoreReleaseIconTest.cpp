#include "ReleaseRig.h"
#include "platform/SyncWait.h"
#include "store/StoreIconCache.h"
#include "store/StoreReleaseEnvironment.h"
#include "support/web/FakeWebServer.h"

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

QJsonObject buildIcon(const QString &id, const QString &type, const QString &templateURL) {
    return {{QStringLiteral("type"), QStringLiteral("buildIcons")},
            {QStringLiteral("id"), id},
            {QStringLiteral("attributes"),
             QJsonObject{{QStringLiteral("iconType"), type},
                         {QStringLiteral("iconAsset"), QJsonObject{{QStringLiteral("templateUrl"), templateURL}}}}}};
}

// The listing fake serving build B1's icons, and an image host for their files.
struct IconRig : ReleaseRig {
    FakeWebServer images{[](const FakeWebServer::Request &request) {
        if (request.url.path() == QLatin1String("/store/128x128.png"))
            return FakeWebServer::Reply{200, TestSupport::solidPng(Qt::red, 8, 8), "image/png", {}, false};
        return FakeWebServer::Reply{404, {}, "text/plain", {}, false};
    }};
    IconRig() {
        fake.api().lists.insert(QStringLiteral("/v1/builds/B1/icons"),
                                QJsonArray{buildIcon(QStringLiteral("1"), QStringLiteral("MESSAGES_APP_ICON"),
                                                     images.url(QStringLiteral("/messages/{w}x{h}.{f}"))),
                                           buildIcon(QStringLiteral("2"), QStringLiteral("app_store"),
                                                     images.url(QStringLiteral("/store/{w}x{h}.{f}")))});
        defaults.setString(StoreReleaseSettings::selectedAppID, QStringLiteral("A1"));
    }
    qsizetype iconListings() { return fake.api().requestsTo(QStringLiteral("/v1/builds/B1/icons")).size(); }
};
} // namespace

TEST(StoreReleaseIcon, theAppStoreIconOfTheBuildIsFetchedOnceAndShownAtTheNextStart) {
    IconRig rig;
    StoreReleaseController &c = rig.started();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c.listing().appIcon().has_value(); }));
    EXPECT_EQ(c.listing().appIcon()->pixelColor(2, 2), QColor(Qt::red));
    ASSERT_EQ(rig.images.requests().size(), 1);
    EXPECT_EQ(rig.images.requests()[0].url.path(), QStringLiteral("/store/128x128.png"));
    ASSERT_TRUE(c.listing().iconImage(QStringLiteral("B1")));
    EXPECT_FALSE(c.listing().iconImage(QStringLiteral("B2")));

    // The cache holds this build's icon: a reload asks nothing more.
    rig.settle(c);
    SyncWait::run(c.listing().reload(true));
    EXPECT_EQ(rig.iconListings(), 1);
    EXPECT_EQ(rig.images.requests().size(), 1);

    StoreReleaseController::Environment env;
    env.iconFolder = rig.icons();
    env.stagingFolder = rig.staging();
    StoreReleaseController again(rig.defaults, env);
    ASSERT_TRUE(again.listing().appIcon());
    EXPECT_EQ(again.listing().appIcon()->pixelColor(2, 2), QColor(Qt::red));
}

TEST(StoreReleaseIcon, anIconThatArrivesAfterAnotherAppWasChosenIsCachedButNotShown) {
    IconRig rig;
    StoreIconCache(rig.icons())
        .update(QStringLiteral("A2"), QStringLiteral("C1"), QStringLiteral("https://c/{w}"),
                TestSupport::solidPng(Qt::green, 8, 8));
    // The user picks another app while the icon file is on its way.
    rig.images.setHandler([&rig](const FakeWebServer::Request &) {
        rig.controller->listing().selectApp(QStringLiteral("A2"));
        return FakeWebServer::Reply{200, TestSupport::solidPng(Qt::red, 8, 8), "image/png", {}, false};
    });
    StoreReleaseController &c = rig.make();
    c.start();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c.listing().iconImage(QStringLiteral("B1")).has_value(); }));
    rig.settle(c);
    EXPECT_EQ(c.listing().selectedAppID(), QStringLiteral("A2"));
    ASSERT_TRUE(c.listing().appIcon());
    EXPECT_EQ(c.listing().appIcon()->pixelColor(2, 2), QColor(Qt::green));
}

TEST(StoreReleaseIcon, aFailedIconRequestChangesNothingAndShowsNoError) {
    IconRig rig;
    rig.fake.api().lists.remove(QStringLiteral("/v1/builds/B1/icons")); // the API answers 404
    StoreReleaseController &c = rig.started();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.iconListings() == 1; }));
    rig.settle(c);
    EXPECT_FALSE(c.listing().appIcon());
    EXPECT_EQ(c.status().errorText(), QString());
    EXPECT_TRUE(StoreIconCache(rig.icons()).index().isEmpty());
}
