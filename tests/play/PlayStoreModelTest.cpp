// The Google Play values of the store window and the lenient readers that build them from the
// Android Publisher answers.

#include "play/PlayStoreModel.h"
#include "play/PlayStoreTrackChoice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

QJsonObject modelJson(const char *text) { return QJsonDocument::fromJson(QByteArray(text)).object(); }

PlayStoreSnapshot modelSnapshot() {
    PlayStoreSnapshot s;
    s.packageName = QStringLiteral("com.demo.app");
    s.listings = {PlayStoreListing{QStringLiteral("ko-KR"), {{PlayStoreField::title, QString()}}},
                  PlayStoreListing{QStringLiteral("en-US"), {{PlayStoreField::title, QStringLiteral("Demo")}}}};
    s.images[QStringLiteral("ko-KR")][PlayStoreImageType::icon] = {PlayStoreImage{QStringLiteral("i1"), {}, {}, {}}};
    s.images[QStringLiteral("ja-JP")][PlayStoreImageType::tvBanner] = {PlayStoreImage{QStringLiteral("t1"), {}, {}, {}}};
    return s;
}

} // namespace

TEST(PlayStoreModel, SnapshotLookupsAndHeaderTitle) {
    PlayStoreSnapshot empty;
    empty.packageName = QStringLiteral("com.demo.app");
    EXPECT_TRUE(empty.languages().isEmpty());
    EXPECT_EQ(empty.listing(QStringLiteral("ko-KR")), nullptr);
    for (PlayStoreImageType type : allPlayStoreImageTypes())
        EXPECT_FALSE(empty.hasImages(type));
    EXPECT_EQ(empty.headerTitle(), QStringLiteral("com.demo.app"));

    const PlayStoreSnapshot s = modelSnapshot();
    EXPECT_EQ(s.languages(), (QStringList{QStringLiteral("ko-KR"), QStringLiteral("en-US")}));
    EXPECT_EQ(s.headerTitle(), QStringLiteral("com.demo.app")) << "only the first listing's title counts";
    EXPECT_TRUE(s.imagesOf(QStringLiteral("ko-KR"), PlayStoreImageType::phoneScreenshots).isEmpty());
    EXPECT_EQ(s.imageIDs(QStringLiteral("ko-KR"), PlayStoreImageType::icon), QStringList{QStringLiteral("i1")});
    EXPECT_TRUE(s.hasImages(PlayStoreImageType::icon));
    EXPECT_FALSE(s.hasImages(PlayStoreImageType::tvBanner)) << "images of a language without a listing do not count";
}

TEST(PlayStoreModel, VocabularyReadsOnlyItsOwnRawValues) {
    EXPECT_EQ(playStoreImageTypeFromKey(QStringLiteral("tvBanner")), PlayStoreImageType::tvBanner);
    EXPECT_FALSE(playStoreImageTypeFromKey(QStringLiteral("TVBanner")));
    EXPECT_FALSE(playStoreImageTypeFromKey(QString()));
    EXPECT_EQ(playStoreFieldFromKey(QStringLiteral("fullDescription")), PlayStoreField::fullDescription);
    EXPECT_EQ(playStoreImageTypeMaxCount(PlayStoreImageType::wearScreenshots), 8);
    EXPECT_EQ(playStoreImageTypeMaxCount(PlayStoreImageType::icon), 1);
    EXPECT_TRUE(playStoreImageTypeRequirement(PlayStoreImageType::phoneScreenshots).endsWith(QStringLiteral("최대 8장")));
    EXPECT_EQ(playStoreImageTypeTitle(PlayStoreImageType::featureGraphic), QStringLiteral("특징 그래픽"));

    const PlayStoreTrackStatus inProgress = PlayStoreTrackStatus::fromRawValue(QStringLiteral("inProgress"));
    EXPECT_EQ(inProgress.kind, PlayStoreTrackStatus::Kind::inProgress);
    EXPECT_EQ(inProgress.title(), QStringLiteral("단계적 출시"));
    const PlayStoreTrackStatus shouted = PlayStoreTrackStatus::fromRawValue(QStringLiteral("IN_PROGRESS"));
    EXPECT_EQ(shouted.kind, PlayStoreTrackStatus::Kind::other);
    EXPECT_EQ(shouted.title(), QStringLiteral("IN_PROGRESS"));
}

TEST(PlayStoreModel, TrackNamesAreClassifiedByTheirLastPiece) {
    using K = PlayStoreTrackChoice::Kind;
    const struct {
        const char *name;
        K kind;
    } cases[] = {{"production", K::production}, {"wear:production", K::production}, {"qa", K::internal},
                 {"beta", K::open},             {"tv:beta", K::open},                {"beta:", K::open},
                 {"alpha", K::closed},          {"internal", K::closed},             {"Production", K::closed},
                 {":", K::closed},              {"", K::closed},                     {"wear:alpha", K::closed}};
    for (const auto &c : cases) {
        const PlayStoreTrackChoice choice = PlayStoreTrackChoice::fromTrackName(QString::fromUtf8(c.name));
        EXPECT_EQ(choice.kind, c.kind) << c.name;
        if (c.kind == K::closed) {
            EXPECT_EQ(choice.closedName, QString::fromUtf8(c.name)) << "the whole name, not its last piece";
        }
    }
    EXPECT_EQ(PlayStoreTrackChoice::internal().kindID(), QStringLiteral("internalTesting"));
}

TEST(PlayStoreReaders, ListsThatAreNotListsOfObjectsReadAsEmptyAndItemsWithoutTheirIdAreDropped) {
    EXPECT_TRUE(PlayStoreSnapshot::parseTracks(QJsonObject{}).isEmpty());
    EXPECT_FALSE(PlayStoreReview::parseNextPageToken(QJsonObject{}));
    EXPECT_TRUE(PlayStoreSnapshot::parseTracks(modelJson(R"({"tracks":[{"track":"qa"},"beta"]})")).isEmpty())
        << "one element that is no object empties the list";

    const QList<PlayStoreTrack> tracks = PlayStoreSnapshot::parseTracks(modelJson(
        R"({"tracks":[{"track":""},{"track":"qa"},{"track":"production","releases":[
            {"versionCodes":["12",13,null,{}],"status":"inProgress","userFraction":0.25,
             "releaseNotes":[{"language":"ko-KR","text":"하나"},{"language":"ko-KR","text":"둘"},{"text":"x"}]},
            {"name":"r"}]}]})"));
    ASSERT_EQ(tracks.size(), 2);
    EXPECT_TRUE(tracks[0].releases.isEmpty());
    const PlayStoreRelease &first = tracks[1].releases[0];
    EXPECT_EQ(first.versionCodes, (QStringList{QStringLiteral("12"), QStringLiteral("13")}));
    EXPECT_EQ(first.status.kind, PlayStoreTrackStatus::Kind::inProgress);
    EXPECT_EQ(first.userFraction, 0.25);
    EXPECT_EQ(first.releaseNotes, (QMap<QString, QString>{{QStringLiteral("ko-KR"), QStringLiteral("둘")}}));
    const PlayStoreRelease &second = tracks[1].releases[1];
    EXPECT_EQ(second.status.kind, PlayStoreTrackStatus::Kind::other);
    EXPECT_TRUE(second.status.rawValue().isEmpty());
    EXPECT_FALSE(second.userFraction);

    QList<qint64> codes;
    for (const PlayStoreBundle &b :
         PlayStoreSnapshot::parseBundles(modelJson(R"({"bundles":[{"versionCode":5},{"versionCode":"7"},{"versionCode":9},{"versionCode":7}]})")))
        codes << b.versionCode;
    EXPECT_EQ(codes, (QList<qint64>{9, 7, 5}));

    const QList<PlayStoreListing> listings =
        PlayStoreSnapshot::parseListings(modelJson(R"({"listings":[{"language":"en-US"},{"title":"x"}]})"));
    ASSERT_EQ(listings.size(), 1);
    EXPECT_EQ(listings[0].texts.size(), 4);
    EXPECT_TRUE(listings[0].texts.value(PlayStoreField::video).isEmpty());

    const QList<PlayStoreImage> images =
        PlayStoreSnapshot::parseImages(modelJson(R"({"images":[{"id":"a","url":"http://[bad"},{"url":"https://x"}]})"));
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images[0].id, QStringLiteral("a"));
    EXPECT_FALSE(images[0].url);
}

// The preview loader reads a file: address from disk: an image address from Google's answer is
// kept only when it is https (plain http only to this machine, for the fakes).
TEST(PlayStoreReaders, AnImageKeepsOnlyAnHttpsAddress) {
    const struct {
        const char *url;
        bool kept;
    } cases[] = {
        {"https://play-lh.googleusercontent.com/abc", true},
        {"http://127.0.0.1:9000/abc", true},
        {"http://play-lh.googleusercontent.com/abc", false},
        {"file:///tmp/fifo", false},
        {"qrc:/icon.png", false},
        {"data:image/png;base64,AAAA", false},
    };
    for (const auto &c : cases) {
        const std::optional<PlayStoreImage> image =
            PlayStoreImage::parse({{QStringLiteral("id"), QStringLiteral("i1")}, {QStringLiteral("url"), QString::fromLatin1(c.url)}});
        ASSERT_TRUE(image) << c.url << ": the image itself is kept";
        EXPECT_EQ(image->url.has_value(), c.kept) << c.url;
    }
}

TEST(PlayStoreReaders, ReviewsRepliesTokensAndTimestamps) {
    const QList<PlayStoreReview> reviews = PlayStoreReview::parseList(modelJson(R"({"reviews":[
        {"reviewId":"r1","authorName":"민지","comments":[
            {"userComment":{"text":"first"}},
            {"userComment":{"text":"GREAT app","starRating":5,"reviewerLanguage":"ko-KR","device":"a52q",
                            "androidOsVersion":33,"appVersionCode":42,"appVersionName":"1.2","thumbsUpCount":3,
                            "lastModified":{"seconds":"100","nanos":500000000}}},
            {"developerComment":{"text":"고맙습니다","lastModified":{"seconds":200}}}]},
        {"reviewId":"r2"},
        {"authorName":"no id"}]})"));
    ASSERT_EQ(reviews.size(), 2);
    const PlayStoreReview &r1 = reviews[0];
    EXPECT_EQ(r1.text, QStringLiteral("GREAT app")) << "the last user comment wins";
    EXPECT_EQ(r1.starRating, 5);
    EXPECT_EQ(r1.androidOsVersion, 33);
    EXPECT_EQ(r1.appVersionCode, 42);
    EXPECT_EQ(r1.thumbsUpCount, 3);
    EXPECT_EQ(r1.lastModified, QDateTime::fromMSecsSinceEpoch(100500, QTimeZone::utc()));
    ASSERT_TRUE(r1.reply);
    EXPECT_EQ(r1.reply->lastModified, QDateTime::fromMSecsSinceEpoch(200000, QTimeZone::utc()));
    EXPECT_EQ(r1.deviceLine(), QStringLiteral("A52Q · Android 33 · 버전 1.2"));
    const PlayStoreReview &r2 = reviews[1];
    EXPECT_TRUE(r2.text.isEmpty());
    EXPECT_EQ(r2.starRating, 0);
    EXPECT_FALSE(r2.lastModified);
    EXPECT_FALSE(r2.reply);
    EXPECT_TRUE(r2.deviceLine().isEmpty());
    EXPECT_TRUE(r2.languageName().isEmpty());

    const auto seconds = [](const QJsonValue &value) {
        return playTimestampDate(QJsonObject{{QStringLiteral("seconds"), value}});
    };
    EXPECT_EQ(seconds(100), QDateTime::fromMSecsSinceEpoch(100000, QTimeZone::utc()));
    EXPECT_FALSE(seconds(QStringLiteral("0")));
    EXPECT_FALSE(seconds(QStringLiteral(" 100")));
    EXPECT_FALSE(seconds(QStringLiteral("100x")));
    EXPECT_FALSE(playTimestampDate(QJsonValue(100)));

    EXPECT_FALSE(PlayStoreReview::parseNextPageToken(modelJson(R"({"tokenPagination":{}})")));
    EXPECT_EQ(PlayStoreReview::parseNextPageToken(modelJson(R"({"tokenPagination":{"nextPageToken":""}})")), QString());
    EXPECT_FALSE(PlayStoreReviewReply::parse(QJsonObject{}));
    const std::optional<PlayStoreReviewReply> bare = PlayStoreReviewReply::parse(modelJson(R"({"result":{}})"));
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->text.isEmpty());
    EXPECT_FALSE(bare->lastModified);
}
