#include "inspection/ListingIcons.h"
#include "inspection/ListingLocales.h"
#include "inspection/StoreListing.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

StoreListing fullListing() {
    StoreListing listing;
    listing.iconPNG = QByteArray("\x89PNG\r\n", 6);
    listing.provider = QStringLiteral("Morlenta");
    listing.category = QStringLiteral("public.app-category.utilities");
    listing.languages = {QStringLiteral("ko"), QStringLiteral("en")};
    listing.copyright = QStringLiteral("© 2026");
    listing.installBytes = 1234567;
    listing.requiredCapabilities = {QStringLiteral("arm64")};
    listing.hasPrivacyManifest = true;
    listing.tracking = true;
    listing.trackingDomains = {QStringLiteral("ads.example")};
    listing.collectedData = {{QStringLiteral("NSPrivacyCollectedDataTypeEmailAddress"),
                              true,
                              false,
                              {QStringLiteral("NSPrivacyCollectedDataTypePurposeAppFunctionality")},
                              {QStringLiteral("앱")}}};
    listing.accessedAPIs = {{QStringLiteral("NSPrivacyAccessedAPICategoryUserDefaults"),
                             {QStringLiteral("CA92.1")},
                             {QStringLiteral("앱")}}};
    return listing;
}

} // namespace

TEST(StoreListingModel, RoundTripsThroughJsonAndHashesAlike) {
    const StoreListing listing = fullListing();
    const std::optional<StoreListing> back = StoreListing::fromJson(listing.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, listing);
    EXPECT_EQ(qHash(*back), qHash(listing));
    EXPECT_EQ(listing.toJson().value("iconPNG").toString(), QByteArray("\x89PNG\r\n", 6).toBase64());
}

TEST(StoreListingModel, MissingMembersReadAsEmptyAndAbsentOnesAreNotWritten) {
    const std::optional<StoreListing> sparse =
        StoreListing::fromJson(QJsonObject{{"languages", QJsonArray{"ko"}}, {"copyright", QJsonValue::Null}});
    ASSERT_TRUE(sparse);
    EXPECT_FALSE(sparse->iconPNG || sparse->provider || sparse->category || sparse->copyright || sparse->installBytes);
    EXPECT_TRUE(sparse->requiredCapabilities.isEmpty() && sparse->trackingDomains.isEmpty());
    EXPECT_TRUE(sparse->collectedData.isEmpty() && sparse->accessedAPIs.isEmpty());
    EXPECT_FALSE(sparse->hasPrivacyManifest || sparse->tracking);
    EXPECT_EQ(sparse->languages, QStringList{"ko"});

    const QJsonObject written = StoreListing().toJson();
    EXPECT_FALSE(written.contains("category"));
    EXPECT_FALSE(written.contains("iconPNG"));
    EXPECT_EQ(written.value("trackingDomains"), QJsonArray());
    EXPECT_EQ(written.value("hasPrivacyManifest"), false);
}

TEST(StoreListingModel, WrongTypesAndIncompleteRecordsFailTheListing) {
    const QJsonObject cases[] = {
        QJsonObject{{"languages", "ko"}},
        QJsonObject{{"installBytes", "12"}},
        QJsonObject{{"tracking", 1}},
        QJsonObject{{"iconPNG", "not base64 !"}},
        QJsonObject{
            {"collectedData", QJsonArray{QJsonObject{
                                  {"type", "x"}, {"linked", false}, {"tracking", false}, {"purposes", QJsonArray()}}}}},
        QJsonObject{{"accessedAPIs", QJsonArray{QJsonObject{{"category", "x"}, {"reasons", QJsonArray()}}}}},
    };
    for (const QJsonObject &json : cases) {
        QString error;
        EXPECT_FALSE(StoreListing::fromJson(json, &error)) << QJsonDocument(json).toJson().toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(StoreListingModel, OrderOfLanguagesMatters) {
    StoreListing a = fullListing();
    StoreListing b = fullListing();
    b.languages = {QStringLiteral("en"), QStringLiteral("ko")};
    EXPECT_NE(a, b);
    b = a;
    b.installBytes.reset();
    EXPECT_NE(a, b);
}

TEST(StoreListingModel, PrivacyRowTitlesAreTheFiveRows) {
    EXPECT_EQ(StoreListing::privacyRowTitles(),
              (QSet<QString>{"광고 추적 권한 요청", "추적", "추적 도메인", "수집 데이터", "필수 사유 API"}));
}

TEST(ListingLocaleOrder, RanksKoreanThenEnglishThenTheRest) {
    const struct {
        const char *code;
        int rank;
    } cases[] = {{"ko", 0}, {"KO", 0},    {"ko-KR", 0}, {"Ko_kr", 0}, {"kok", 2}, {"en", 1},
                 {"EN", 1}, {"en_GB", 1}, {"eng", 2},   {"fr", 2},    {"", 2}};
    for (const auto &c : cases)
        EXPECT_EQ(ListingLocales::localeRank(c.code), c.rank) << c.code;
}

TEST(ListingLocaleOrder, NamesComeFromKoreanLocaleDataAndAndroidFormsAreRead) {
    const struct {
        const char *code;
        const char *name;
    } cases[] = {
        {"fr", "프랑스어"},
        {"ko", "한국어"},
        {"pt-rBR", "포르투갈어(브라질)"},
        {"pt_BR", "포르투갈어(브라질)"},
        {"b+sr+Latn", "세르비아어(로마자)"},
        {"qqq_XX", "qqq_XX"},
        {"b+zz+Qaaa", "b+zz+Qaaa"},
        {"not a code", "not a code"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ListingLocales::localeDisplayName(QString::fromUtf8(c.code)).toStdString(), c.name) << c.code;
}

TEST(ListingLocaleOrder, SortsByRankThenKoreanNameThenCode) {
    QStringList codes{"fr", "en", "ko", "de", "pt_BR", "pt-BR", "en"};
    EXPECT_EQ(ListingLocales::uniqueSortedLocales(codes), (QStringList{"ko", "en", "de", "pt-BR", "pt_BR", "fr"}));
    // 독일어 (de) before 프랑스어 (fr) by their Korean names, though "de" < "fr" as codes too;
    // 일본어 (ja) before 중국어 (zh) and after 스페인어 (es).
    QStringList others{"zh", "ja", "es"};
    ListingLocales::sortLocales(others);
    EXPECT_EQ(others, (QStringList{"es", "ja", "zh"}));
}

TEST(ListingIconLines, ReadsBadgingIconLines) {
    using ListingIcons::DensityPath;
    const struct {
        const char *line;
        std::optional<DensityPath> expected;
    } cases[] = {
        {"application-icon-160:'res/mipmap-mdpi-v4/ic_launcher.png'",
         DensityPath{160, "res/mipmap-mdpi-v4/ic_launcher.png"}},
        {"application-icon-:'res/a.png'", DensityPath{0, "res/a.png"}},
        {"application-icon-xx:'res/a.png'", DensityPath{0, "res/a.png"}},
        {"application-icon-640:' '' '", std::nullopt},
        {"application-icon-640 'res/a.png'", std::nullopt},
        {"application-label:'Dovenrik'", std::nullopt},
        {"locales: '--_--' 'ko'", std::nullopt},
        {"package: name='a.b'", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ListingIcons::parseBadgingIconLine(QString::fromUtf8(c.line)), c.expected) << c.line;

    QList<DensityPath> icons{{160, "a"}, {160, "b"}, {640, "c"}};
    ListingIcons::sortByDensity(icons);
    EXPECT_EQ(icons, (QList<DensityPath>{{640, "c"}, {160, "a"}, {160, "b"}}));
}

TEST(ListingIconLines, CandidateKeysBigEndianAndFixedSets) {
    const QStringList qualifiers{"xxxhdpi", "xxhdpi", "xhdpi"};
    const struct {
        const char *path;
        ListingIcons::CandidateKey key;
    } cases[] = {
        {"res/mipmap-xxxhdpi-v4/ic_launcher.png", {false, 0}},
        {"res/mipmap-xhdpi-v4/ic_launcher_round.png", {true, 2}},
        {"res/drawable/ic_launcher.png", {false, 3}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ListingIcons::iconCandidateKey(c.path, qualifiers), c.key) << c.path;
    EXPECT_LT(ListingIcons::iconCandidateKey("res/mipmap-xhdpi/ic.png", qualifiers),
              ListingIcons::iconCandidateKey("res/mipmap/ic.png", qualifiers));

    EXPECT_EQ(ListingIcons::readBigEndianUInt32(QByteArray("\x00\x01\x02\xff\x80", 5), 1), 0x0102ff80u);
    EXPECT_TRUE(ListingIcons::pseudoLocales().contains("en-XA"));
    EXPECT_EQ(ListingIcons::pseudoLocales().size(), 4);
    EXPECT_EQ(ListingIcons::iconFileExtensions(), (QSet<QString>{"png", "webp", "jpg", "jpeg"}));
}
