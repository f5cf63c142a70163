#include "platform/SyncWait.h"
#include "store/StoreBuildIcon.h"
#include "store/StoreIconCache.h"
#include "support/TestSupport.h"
#include "support/appstoreconnect/ConnectKeySet.h"
#include "support/appstoreconnect/FakeConnectAPI.h"
#include "support/credentials/TestKeys.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {
QByteArray png(QColor colour, int side = 16) { return TestSupport::solidPng(colour, side, side); }

QJsonObject iconResource(const QString &id, const QJsonValue &type, const QJsonValue &asset) {
    QJsonObject attributes;
    if (!type.isUndefined()) attributes.insert(QStringLiteral("iconType"), type);
    if (!asset.isUndefined()) attributes.insert(QStringLiteral("iconAsset"), asset);
    return {{QStringLiteral("type"), QStringLiteral("buildIcons")}, {QStringLiteral("id"), id},
            {QStringLiteral("attributes"), attributes}};
}

QJsonObject asset(const QString &templateURL) {
    return {{QStringLiteral("templateUrl"), templateURL}, {QStringLiteral("width"), 1024}};
}

QStringList filesIn(const QString &folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}
} // namespace

TEST(StoreBuildIcons, readsTheIconsWithATemplateInOrder) {
    const QJsonArray data{
        iconResource(QStringLiteral("1"), QStringLiteral("MESSAGES_APP_ICON"), asset(QStringLiteral("https://a/{w}x{h}.{f}"))),
        iconResource(QStringLiteral("2"), QJsonValue::Undefined, asset(QStringLiteral("https://b/icon.png"))),
        iconResource(QStringLiteral("3"), 7, asset(QStringLiteral("https://c/icon.png"))),
        iconResource(QStringLiteral("4"), QStringLiteral("APP_STORE"), asset(QString())),
        iconResource(QStringLiteral("5"), QStringLiteral("APP_STORE"), QJsonValue::Undefined),
        iconResource(QStringLiteral("6"), QStringLiteral("APP_STORE"), QStringLiteral("https://d/icon.png")),
    };
    const QJsonObject included = iconResource(QStringLiteral("9"), QStringLiteral("APP_STORE"), asset(QStringLiteral("https://e")));
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("data"), data},
                                                      {QStringLiteral("included"), QJsonArray{included}}})
                                .toJson();
    EXPECT_EQ(StoreBuildIcon::parseList(body),
              (QList<StoreBuildIcon>{{QStringLiteral("MESSAGES_APP_ICON"), QStringLiteral("https://a/{w}x{h}.{f}")},
                                     {QString(), QStringLiteral("https://b/icon.png")},
                                     {QString(), QStringLiteral("https://c/icon.png")}}));
    EXPECT_EQ(StoreBuildIcon::parseList("{\"data\": []}"), QList<StoreBuildIcon>());
}

TEST(StoreBuildIcons, prefersTheAppStoreIconInAnyCaseElseTheFirst) {
    const StoreBuildIcon messages{QStringLiteral("MESSAGES_APP_ICON"), QStringLiteral("https://a")};
    const StoreBuildIcon store{QStringLiteral("app_store"), QStringLiteral("https://b")};
    EXPECT_EQ(StoreBuildIcon::preferred({messages, store}), store);
    EXPECT_EQ(StoreBuildIcon::preferred({messages}), messages);
    EXPECT_FALSE(StoreBuildIcon::preferred({}));
}

TEST(StoreBuildIcons, theTemplateIsFilledForA128PointPNG) {
    EXPECT_EQ(StoreBuildIcon({{}, QStringLiteral("https://is1.example/{w}x{h}bb.{f}?a={w}")}).downloadURL(),
              QUrl(QStringLiteral("https://is1.example/128x128bb.png?a=128")));
    EXPECT_EQ(StoreBuildIcon({{}, QStringLiteral("https://is1.example/fixed.png")}).downloadURL(),
              QUrl(QStringLiteral("https://is1.example/fixed.png")));
    for (const char *bad : {"file:///etc/passwd", "qrc:/icon.png", "data:image/png;base64,AAAA", "not a url {w}"})
        EXPECT_FALSE(StoreBuildIcon({{}, QString::fromLatin1(bad)}).downloadURL()) << bad;
}

TEST(StoreBuildIcons, theRequestAsksForOnePageOfTheBuildsIcons) {
    ConnectKeySet keys;
    FakeConnectAPI fake(TestKeys::p256().publicPem, ConnectKeySet::issuer(), ConnectKeySet::keyID());
    fake.lists.insert(QStringLiteral("/v1/builds/B1/icons"),
                      QJsonArray{iconResource(QStringLiteral("1"), QStringLiteral("APP_STORE"),
                                              asset(QStringLiteral("https://a/{w}.{f}")))});
    const QList<StoreBuildIcon> icons =
        SyncWait::run(StoreConnect::buildIcons(QStringLiteral("B1"), keys.credentials, keys.connectionTo(fake.baseURL())));
    EXPECT_EQ(fake.problems, QStringList());
    EXPECT_EQ(icons, (QList<StoreBuildIcon>{{QStringLiteral("APP_STORE"), QStringLiteral("https://a/{w}.{f}")}}));
    const QList<FakeWebServer::Request> requests = fake.requestsTo(QStringLiteral("/v1/builds/B1/icons"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(QUrlQuery(requests[0].url).queryItemValue(QStringLiteral("limit")), QStringLiteral("20"));
}

TEST(StoreIconCache, firstLaunchHasNothingAndAnUpdateShowsAtOnceAndAfterARestart) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("icons"));
    {
        StoreIconCache cache(folder);
        EXPECT_FALSE(cache.cachedImage(QStringLiteral("A1")));
        EXPECT_TRUE(cache.needsIcon(QStringLiteral("A1"), QStringLiteral("B1")));
        EXPECT_TRUE(cache.needsDownload(QStringLiteral("B1"), QStringLiteral("https://t")));
        ASSERT_TRUE(cache.update(QStringLiteral("A1"), QStringLiteral("B1"), QStringLiteral("https://t"), png(Qt::red)));
        EXPECT_TRUE(cache.cachedImage(QStringLiteral("A1")));
    }
    StoreIconCache again(folder);
    const std::optional<QImage> image = again.cachedImage(QStringLiteral("A1"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelColor(3, 3), QColor(Qt::red));
    EXPECT_FALSE(again.needsIcon(QStringLiteral("A1"), QStringLiteral("B1")));
    EXPECT_FALSE(again.needsDownload(QStringLiteral("B1"), QStringLiteral("https://t")));
    EXPECT_TRUE(again.needsDownload(QStringLiteral("B1"), QStringLiteral("https://other")));
    // The stored file is the body as received, not a picture encoded again.
    QFile file(QDir(folder).filePath(QStringLiteral("B1.png")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), png(Qt::red));
}

TEST(StoreIconCache, aNewBuildReplacesTheOldIconAndAnUnusedAppKeepsItsOwn) {
    QTemporaryDir dir;
    StoreIconCache cache(dir.path());
    cache.update(QStringLiteral("A1"), QStringLiteral("B1"), QStringLiteral("https://t1"), png(Qt::red));
    cache.update(QStringLiteral("A2"), QStringLiteral("C1"), QStringLiteral("https://c"), png(Qt::green));
    EXPECT_TRUE(cache.needsIcon(QStringLiteral("A1"), QStringLiteral("B2")));
    cache.update(QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("https://t2"), png(Qt::blue));
    EXPECT_EQ(filesIn(dir.path()),
              (QStringList{QStringLiteral("B2.png"), QStringLiteral("C1.png"), QStringLiteral("index.json")}));
    EXPECT_EQ(cache.cachedImage(QStringLiteral("A1"))->pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_TRUE(cache.cachedImage(QStringLiteral("A2")));
}

TEST(StoreIconCache, anEntrySetDirectlyIsSavedAndPruned) {
    QTemporaryDir dir;
    StoreIconCache cache(dir.path());
    cache.update(QStringLiteral("A1"), QStringLiteral("B1"), QStringLiteral("https://t"), png(Qt::red));
    // Another app on the same build: no second download.
    EXPECT_FALSE(cache.needsDownload(QStringLiteral("B1"), QStringLiteral("https://t")));
    cache.setEntry(QStringLiteral("A2"), {QStringLiteral("B1"), QStringLiteral("https://t")});
    cache.setEntry(QStringLiteral("A1"), {QStringLiteral("B9"), QStringLiteral("https://t9")});
    cache.saveIndex();
    cache.prune();
    StoreIconCache again(dir.path());
    EXPECT_EQ(again.index().value(QStringLiteral("A2")), (StoreIconCache::Entry{QStringLiteral("B1"), QStringLiteral("https://t")}));
    EXPECT_TRUE(again.cachedImage(QStringLiteral("A2")));
    EXPECT_FALSE(again.cachedImage(QStringLiteral("A1")));
    EXPECT_TRUE(again.needsIcon(QStringLiteral("A1"), QStringLiteral("B9")));
}

TEST(StoreIconCache, aSlashInABuildIDBecomesAnUnderscoreAndSurvivesAPrune) {
    QTemporaryDir dir;
    StoreIconCache cache(dir.path());
    EXPECT_EQ(StoreIconCache::fileName(QStringLiteral("a/b/c")), QStringLiteral("a_b_c.png"));
    ASSERT_TRUE(cache.update(QStringLiteral("A1"), QStringLiteral("a/b"), QStringLiteral("https://t"), png(Qt::red)));
    cache.prune();
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("a_b.png"))));
    EXPECT_FALSE(cache.needsIcon(QStringLiteral("A1"), QStringLiteral("a/b")));
}

TEST(StoreIconCache, aPruneDeletesOnlyLowerCasePNGsTheIndexDoesNotName) {
    QTemporaryDir dir;
    for (const char *name : {"stale.png", "KEEP.PNG", "notes.txt", "other.Png"})
        TestSupport::writeFile(QDir(dir.path()).filePath(QString::fromLatin1(name)), "x");
    // A link is removed as a link: what it points at stays.
    TestSupport::writeFile(dir.filePath(QStringLiteral("target.txt")), "keep");
    QFile::link(dir.filePath(QStringLiteral("target.txt")), dir.filePath(QStringLiteral("link.png")));
    StoreIconCache cache(dir.path());
    cache.update(QStringLiteral("A1"), QStringLiteral("B1"), QStringLiteral("https://t"), png(Qt::red));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System, QDir::Name),
              (QStringList{QStringLiteral("B1.png"), QStringLiteral("KEEP.PNG"), QStringLiteral("index.json"),
                           QStringLiteral("notes.txt"), QStringLiteral("other.Png"), QStringLiteral("target.txt")}));
}

TEST(StoreIconCache, bytesThatAreNoPictureChangeNothing) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("icons"));
    StoreIconCache cache(folder);
    EXPECT_FALSE(cache.update(QStringLiteral("A1"), QStringLiteral("B1"), QStringLiteral("https://t"), "<html>"));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(cache.index().isEmpty());
}

TEST(StoreIconCache, aLostFileOrADamagedIndexIsFetchedAgain) {
    QTemporaryDir dir;
    {
        StoreIconCache cache(dir.path());
        cache.update(QStringLiteral("A1"), QStringLiteral("B1"), QStringLiteral("https://t"), png(Qt::red));
    }
    QFile::remove(QDir(dir.path()).filePath(QStringLiteral("B1.png")));
    {
        StoreIconCache cache(dir.path());
        EXPECT_TRUE(cache.needsIcon(QStringLiteral("A1"), QStringLiteral("B1")));
        EXPECT_TRUE(cache.needsDownload(QStringLiteral("B1"), QStringLiteral("https://t")));
    }
    TestSupport::writeFile(QDir(dir.path()).filePath(QStringLiteral("index.json")), "{\"A1\": {\"buildID\": 3}}");
    StoreIconCache damaged(dir.path());
    EXPECT_TRUE(damaged.index().isEmpty());
}
