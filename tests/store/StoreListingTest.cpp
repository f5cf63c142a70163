#include "store/StoreBuildIcon.h"
#include "store/StoreListing.h"
#include "platform/IsoDate.h"
#include "store/StoreParse.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {
QByteArray doc(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
QJsonObject res(const QString &type, const QString &id, const QJsonObject &attributes,
                const QJsonObject &relationships = {}) {
    QJsonObject r{
        {QStringLiteral("type"), type}, {QStringLiteral("id"), id}, {QStringLiteral("attributes"), attributes}};
    if (!relationships.isEmpty()) r.insert(QStringLiteral("relationships"), relationships);
    return r;
}
QJsonObject toMany(const QString &name, const QString &type, const QStringList &ids) {
    QJsonArray data;
    for (const QString &id : ids)
        data.append(QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("id"), id}});
    return {{name, QJsonObject{{QStringLiteral("data"), data}}}};
}
} // namespace

TEST(StoreListing, statesReadTheirAliasesAndCarryUnknownTextsVerbatim) {
    const StoreVersionState sale = StoreVersionState::fromApiValue(QStringLiteral("READY_FOR_SALE"));
    EXPECT_EQ(sale.kind(), StoreVersionState::Kind::readyForDistribution);
    EXPECT_EQ(sale.apiValue(), QStringLiteral("READY_FOR_DISTRIBUTION"));
    EXPECT_EQ(StoreVersionState::fromApiValue(QStringLiteral("DEVELOPER_REMOVED_FROM_SALE")).kind(),
              StoreVersionState::Kind::removedFromSale);
    const StoreVersionState lower = StoreVersionState::fromApiValue(QStringLiteral("ready_for_sale"));
    EXPECT_EQ(lower.kind(), StoreVersionState::Kind::other);
    EXPECT_EQ(lower.title(), QStringLiteral("ready_for_sale"));
    EXPECT_EQ(StoreVersionState::fromApiValue(QString()).title(), QString());
    EXPECT_EQ(StoreVersionState::fromApiValue(QStringLiteral("IN_REVIEW")).title(), QStringLiteral("심사 중"));
    EXPECT_EQ(storePlatformTitle(QStringLiteral("WATCH_OS")), QStringLiteral("WATCH_OS"));
}

TEST(StoreListing, displayTypeTableLookups) {
    const StoreDisplayType unknown = StoreDisplayType::lookup(QStringLiteral("APP_WATCH"));
    EXPECT_EQ(unknown.title, QStringLiteral("APP_WATCH"));
    EXPECT_TRUE(unknown.platform.isEmpty());
    EXPECT_TRUE(unknown.sizes.isEmpty());
    EXPECT_TRUE(unknown.allowsRotation);
    EXPECT_EQ(unknown.sizesText(), QString());
    const QList<StoreDisplayType> ios = StoreDisplayType::forPlatform(QStringLiteral("IOS"));
    ASSERT_EQ(ios.size(), 7);
    EXPECT_EQ(ios.first().title, QStringLiteral("iPhone 6.9″"));
    EXPECT_EQ(ios.last().apiName, QStringLiteral("APP_IPAD_PRO_3GEN_11"));
    EXPECT_TRUE(StoreDisplayType::forPlatform(QString()).isEmpty());
    EXPECT_EQ(StoreDisplayType::lookup(QStringLiteral("APP_IPHONE_55")).sizesText(), QStringLiteral("1242×2208"));
    EXPECT_EQ(StoreDisplayType::lookup(QStringLiteral("APP_IPHONE_65")).sizesText(),
              QStringLiteral("1284×2778 · 1242×2688"));
}

TEST(StoreListing, shotItemsCodeWithExactlyOneCase) {
    const StoreShotItem local = StoreShotItem::local(QStringLiteral("/s/a.png"), QStringLiteral("a.png"));
    EXPECT_EQ(StoreShotItem::fromJson(local.toJson()), local);
    EXPECT_EQ(StoreShotItem::fromJson(StoreShotItem::remote(QStringLiteral("S1")).toJson()),
              StoreShotItem::remote(QStringLiteral("S1")));
    QJsonObject both = local.toJson();
    both.insert(QStringLiteral("remote"), QJsonObject{{QStringLiteral("_0"), QStringLiteral("S1")}});
    EXPECT_FALSE(StoreShotItem::fromJson(both));
    EXPECT_FALSE(StoreShotItem::fromJson(QJsonObject()));
    EXPECT_EQ(splitStoreShotKey(QStringLiteral("ko|")), std::nullopt);
    EXPECT_EQ(splitStoreShotKey(QStringLiteral("ko|APP_IPHONE_67"))->second, QStringLiteral("APP_IPHONE_67"));
    // Drafts on disk keep their shot edits under this form: it must not change.
    EXPECT_EQ(storeShotKey(QStringLiteral("ko"), QStringLiteral("APP_IPHONE_67")), QStringLiteral("ko|APP_IPHONE_67"));
}

TEST(StoreListing, localizationMatchesTheCodeExactly) {
    StoreSnapshot snap;
    snap.localizations << StoreLocale{QStringLiteral("en-US"), QStringLiteral("L1"), std::nullopt, {}};
    EXPECT_EQ(snap.localization(QStringLiteral("en")), nullptr);
    EXPECT_NE(snap.localization(QStringLiteral("en-US")), nullptr);
}

TEST(StoreParse, documentsKeepOnlyObjectsWithStringIDs) {
    const auto data = [](const QJsonValue &value) {
        return JsonApi::parse(doc(QJsonObject{{QStringLiteral("data"), value}})).data.size();
    };
    EXPECT_EQ(data(QJsonObject{{QStringLiteral("id"), QStringLiteral("A")}}), 1);
    EXPECT_EQ(data(QJsonValue::Null), 0);
    EXPECT_EQ(data(QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("A")}}, QStringLiteral("x")}), 0);
    EXPECT_EQ(data(QJsonArray{QJsonObject{{QStringLiteral("id"), 4}},
                              QJsonObject{{QStringLiteral("id"), QStringLiteral("B")}}}),
              1);
    EXPECT_TRUE(JsonApi::parse("not json").data.isEmpty());
    EXPECT_EQ(JsonApi::parse(doc({{QStringLiteral("data"), QJsonObject{{QStringLiteral("id"), QStringLiteral("A")}}}}))
                  .data.first()
                  .type,
              QString());
}

// A listing date reads as every App Store Connect date does (IsoDate::internetDate holds the table).
TEST(StoreParse, datesReadAsTheOtherConnectReadersReadThem) {
    struct Case {
        const char *text;
        bool reads;
    } cases[] = {{"2024-03-04T05:06:07.123Z", true},
                 {"2024-03-04T05:06:07+09:00", true},
                 {"2024-03-04T05:06:07+0900", true},
                 {"2024-03-04T24:00:00Z", false},
                 {"2024-03-04", false},
                 {"", false},
                 {"2024-03-04T05:06:07", false}};
    for (const Case &c : cases) {
        const StoreResource r{QStringLiteral("builds"),
                              QStringLiteral("B"),
                              QJsonObject{{QStringLiteral("uploadedDate"), QString::fromLatin1(c.text)}},
                              {}};
        EXPECT_EQ(r.date(QStringLiteral("uploadedDate")).has_value(), c.reads) << c.text;
    }
    const StoreResource zoned{
        QStringLiteral("builds"),
        QStringLiteral("B"),
        QJsonObject{{QStringLiteral("uploadedDate"), QStringLiteral("2024-03-04T05:06:07+09:00")}},
        {}};
    EXPECT_EQ(zoned.date(QStringLiteral("uploadedDate"))->toUTC().time().hour(), 20);
}

TEST(StoreParse, versionsAndBuilds) {
    const StoreResource both{QStringLiteral("appStoreVersions"),
                             QStringLiteral("V"),
                             QJsonObject{{QStringLiteral("appVersionState"), QStringLiteral("IN_REVIEW")},
                                         {QStringLiteral("appStoreState"), QStringLiteral("READY_FOR_SALE")}},
                             {}};
    EXPECT_EQ(StoreParse::version(both).state.kind(), StoreVersionState::Kind::inReview);
    EXPECT_EQ(StoreParse::version(StoreResource{{}, QStringLiteral("V"), {}, {}}).state,
              StoreVersionState::fromApiValue(QString()));

    const QJsonObject preLink{{QStringLiteral("preReleaseVersion"),
                               QJsonObject{{QStringLiteral("data"),
                                            QJsonObject{{QStringLiteral("type"), QStringLiteral("preReleaseVersions")},
                                                        {QStringLiteral("id"), QStringLiteral("P1")}}}}}};
    const QByteArray body =
        doc({{QStringLiteral("data"), QJsonArray{res(QStringLiteral("builds"), QStringLiteral("B1"),
                                                     {{QStringLiteral("version"), QStringLiteral("12")},
                                                      {QStringLiteral("expired"), QStringLiteral("true")},
                                                      {QStringLiteral("processingState"), QStringLiteral("VALID")}},
                                                     preLink),
                                                 res(QStringLiteral("builds"), QStringLiteral("B2"),
                                                     {{QStringLiteral("version"), QStringLiteral("13")}})}},
             {QStringLiteral("included"), QJsonArray{res(QStringLiteral("preReleaseVersions"), QStringLiteral("P1"),
                                                         {{QStringLiteral("version"), QStringLiteral("2.0")},
                                                          {QStringLiteral("platform"), QStringLiteral("IOS")}}),
                                                     res(QStringLiteral("apps"), QStringLiteral("P2"),
                                                         {{QStringLiteral("version"), QStringLiteral("9")}})}}});
    const QList<StoreBuild> builds = StoreParse::builds(body);
    ASSERT_EQ(builds.size(), 2);
    EXPECT_EQ(builds[0].marketingVersion, QStringLiteral("2.0"));
    EXPECT_EQ(builds[0].platform, QStringLiteral("IOS"));
    EXPECT_FALSE(builds[0].expired);
    EXPECT_TRUE(builds[1].marketingVersion.isEmpty());
}

TEST(StoreParse, screenshotsFollowTheSetOrderAndScaleTheirURLs) {
    const QJsonObject asset{{QStringLiteral("templateUrl"), QStringLiteral("https://is1.example/{w}x{h}bb.{f}")},
                            {QStringLiteral("width"), 1242},
                            {QStringLiteral("height"), 2688}};
    const QByteArray body =
        doc({{QStringLiteral("data"),
              QJsonArray{res(QStringLiteral("appScreenshotSets"), QStringLiteral("SET"),
                             {{QStringLiteral("screenshotDisplayType"), QStringLiteral("APP_IPHONE_65")}},
                             toMany(QStringLiteral("appScreenshots"), QStringLiteral("appScreenshots"),
                                    {QStringLiteral("S3"), QStringLiteral("S9"), QStringLiteral("S1")}))}},
             {QStringLiteral("included"),
              QJsonArray{res(QStringLiteral("appScreenshots"), QStringLiteral("S1"),
                             {{QStringLiteral("fileName"), QStringLiteral("one.png")},
                              {QStringLiteral("imageAsset"), asset},
                              {QStringLiteral("assetDeliveryState"),
                               QJsonObject{{QStringLiteral("state"), QStringLiteral("FAILED")}}}}),
                         res(QStringLiteral("appScreenshots"), QStringLiteral("S3"),
                             {{QStringLiteral("imageAsset"),
                               QJsonObject{{QStringLiteral("templateUrl"), QStringLiteral("https://x/{w}")},
                                           {QStringLiteral("width"), 0},
                                           {QStringLiteral("height"), 10}}}})}}});
    const QList<StoreScreenshot> shots = StoreParse::screenshots(body);
    ASSERT_EQ(shots.size(), 2);
    EXPECT_EQ(shots[0].id, QStringLiteral("S3"));
    EXPECT_FALSE(shots[0].thumbnailURL);
    EXPECT_FALSE(shots[0].imageURL);
    EXPECT_EQ(shots[1].state, QStringLiteral("FAILED"));
    EXPECT_EQ(shots[1].setID, QStringLiteral("SET"));
    EXPECT_EQ(shots[1].thumbnailURL->toString(), QStringLiteral("https://is1.example/480x1039bb.png"));
    EXPECT_EQ(shots[1].previewURL->toString(), QStringLiteral("https://is1.example/887x1920bb.png"));
    EXPECT_EQ(shots[1].imageURL->toString(), QStringLiteral("https://is1.example/1242x2688bb.png"));
    const QJsonObject landscape{{QStringLiteral("templateUrl"), QStringLiteral("https://x/{w}x{h}")},
                                {QStringLiteral("width"), 2688},
                                {QStringLiteral("height"), 1242}};
    EXPECT_EQ(StoreParse::fittedImageURL(landscape, 1920)->toString(), QStringLiteral("https://x/1920x887"));
}

// Picture addresses come from the server's answer and the preview loader reads a file: address
// from disk (a FIFO there held the compare window): only https is taken, plain http only to this
// machine for the fakes. Screenshots and build icons follow the one rule.
TEST(StoreParse, pictureAddressesFromTheServerAreHttpsOnly) {
    const struct {
        const char *templateURL;
        bool taken;
    } cases[] = {
        {"https://is1.example/{w}x{h}bb.{f}", true}, {"http://127.0.0.1:8080/{w}.{f}", true},
        {"http://localhost/{w}.{f}", true},          {"http://is1.example/{w}.{f}", false},
        {"file:///tmp/fifo{w}", false},              {"file://is1.example/tmp/{w}", false},
        {"qrc:/icon{w}.png", false},                 {"data:image/png;base64,AAAA{w}", false},
        {"ftp://is1.example/{w}", false},
    };
    for (const auto &c : cases) {
        const QJsonObject asset{{QStringLiteral("templateUrl"), QString::fromLatin1(c.templateURL)},
                                {QStringLiteral("width"), 100},
                                {QStringLiteral("height"), 100}};
        EXPECT_EQ(StoreParse::imageURL(asset, 50).has_value(), c.taken) << c.templateURL;
        EXPECT_EQ(StoreBuildIcon({{}, QString::fromLatin1(c.templateURL)}).downloadURL().has_value(), c.taken)
            << c.templateURL;
    }
}

TEST(StoreParse, localizationsReviewDetailsAndSubmissions) {
    const StoreParse::VersionLocalization l = StoreParse::localization(StoreResource{
        {},
        QStringLiteral("L"),
        QJsonObject{{QStringLiteral("locale"), QStringLiteral("ko")}, {QStringLiteral("whatsNew"), QJsonValue::Null}},
        {}});
    EXPECT_EQ(l.texts.size(), 6);
    EXPECT_FALSE(l.texts.contains(StoreField::subtitle));
    EXPECT_EQ(l.texts.value(StoreField::keywords), QString());
    EXPECT_FALSE(StoreParse::reviewDetail(doc({{QStringLiteral("data"), QJsonArray()}})));
    const std::optional<StoreReviewDetail> detail = StoreParse::reviewDetail(
        doc({{QStringLiteral("data"), res(QStringLiteral("appStoreReviewDetails"), QStringLiteral("R"),
                                          {{QStringLiteral("demoAccountRequired"), true}})}}));
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->demoAccountRequired);
    const QList<StoreSubmission> subs = StoreParse::submissions(
        doc({{QStringLiteral("data"),
              QJsonArray{res(QStringLiteral("reviewSubmissions"), QStringLiteral("RS"),
                             {{QStringLiteral("submittedDate"), QStringLiteral("2024-01-01T00:00:00.5Z")},
                              {QStringLiteral("state"), QStringLiteral("WAITING_FOR_REVIEW")}})}}}));
    ASSERT_EQ(subs.size(), 1);
    EXPECT_TRUE(subs[0].submittedDate);
    EXPECT_TRUE(subs[0].items.isEmpty());
    EXPECT_EQ(JsonApi::relationshipID(
                  QStringLiteral("build"),
                  QJsonObject{{QStringLiteral("build"), QJsonObject{{QStringLiteral("data"), QJsonValue::Null}}}}),
              std::nullopt);
}

TEST(StoreParse, uploadOperationsSkipWhatTheyCannotSend) {
    const QJsonArray operations{
        QJsonObject{{QStringLiteral("url"), QStringLiteral("https://upload.example/part1")},
                    {QStringLiteral("offset"), 0},
                    {QStringLiteral("length"), 10},
                    {QStringLiteral("requestHeaders"),
                     QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Content-Type")},
                                            {QStringLiteral("value"), QStringLiteral("a")}},
                                QJsonObject{{QStringLiteral("name"), QStringLiteral("Content-Type")},
                                            {QStringLiteral("value"), QStringLiteral("b")}},
                                QJsonObject{{QStringLiteral("name"), QStringLiteral("x-only-name")}}}}},
        QJsonObject{{QStringLiteral("offset"), 10}}, QJsonObject{{QStringLiteral("url"), QStringLiteral("not a url")}},
        QStringLiteral("noise")};
    const StoreParse::UploadSlot slot = StoreParse::uploadSlot(
        doc({{QStringLiteral("data"), res(QStringLiteral("appScreenshots"), QStringLiteral("NEW"),
                                          {{QStringLiteral("uploadOperations"), operations}})}}));
    EXPECT_EQ(slot.id, QStringLiteral("NEW"));
    ASSERT_EQ(slot.operations.size(), 1);
    EXPECT_EQ(slot.operations[0].method, QStringLiteral("PUT"));
    EXPECT_EQ(slot.operations[0].requestHeaders,
              (QMap<QString, QString>{{QStringLiteral("Content-Type"), QStringLiteral("b")}}));
    EXPECT_FALSE(StoreParse::uploadSlot(doc({{QStringLiteral("data"), QJsonArray()}})).id);
}

TEST(StoreParse, ordersOfVersionsAndLanguages) {
    const auto dated = [](const QString &id, const char *date) {
        return StoreVersion{id, {}, {}, {}, {}, date ? IsoDate::internetDate(QString::fromLatin1(date)) : std::nullopt};
    };
    QList<StoreVersion> versions{dated(QStringLiteral("a"), "2024-01-01T00:00:00Z"),
                                 dated(QStringLiteral("b"), nullptr),
                                 dated(QStringLiteral("c"), "2024-06-01T00:00:00Z")};
    StoreParse::sortVersions(versions);
    EXPECT_EQ(versions[0].id + versions[1].id + versions[2].id, QStringLiteral("cab"));
    QList<StoreLocale> locales{
        {QStringLiteral("en-US"), {}, {}, {}}, {QStringLiteral("ko"), {}, {}, {}}, {QStringLiteral("ja"), {}, {}, {}}};
    StoreParse::sortLocalizations(locales, QStringLiteral("ko"));
    EXPECT_EQ(locales[0].locale + QLatin1Char(',') + locales[1].locale + QLatin1Char(',') + locales[2].locale,
              QStringLiteral("ko,en-US,ja"));
}

TEST(StoreParse, creationBodiesLeaveEmptyTextsOut) {
    const StoreTexts onlySubtitle{{StoreField::subtitle, QStringLiteral("부제")}, {StoreField::keywords, QString()}};
    const QJsonObject version =
        StoreParse::versionLocalizationBody(QStringLiteral("ja"), onlySubtitle, QStringLiteral("V"));
    EXPECT_EQ(version[QStringLiteral("data")][QStringLiteral("attributes")].toObject(),
              (QJsonObject{{QStringLiteral("locale"), QStringLiteral("ja")}}));
    const QJsonObject info =
        StoreParse::infoLocalizationBody(QStringLiteral("ja"), {}, QStringLiteral("I"), QStringLiteral("앱"));
    EXPECT_EQ(info[QStringLiteral("data")][QStringLiteral("attributes")].toObject().keys(),
              (QStringList{QStringLiteral("locale"), QStringLiteral("name")}));
    EXPECT_EQ(info[QStringLiteral("data")][QStringLiteral("relationships")][QStringLiteral("appInfo")]
                  [QStringLiteral("data")][QStringLiteral("id")]
                      .toString(),
              QStringLiteral("I"));
}
