#include "inspection/StoreListingRows.h"
#include "inspection/StoreListing.h"

#include <gtest/gtest.h>

namespace {

using Row = ArtifactInspection::Row;
using Tone = ArtifactInspection::Tone;

QStringList rowTitles(const QList<Row> &rows) {
    QStringList result;
    for (const Row &row : rows)
        result << row.labelText();
    return result;
}

const Row *rowTitled(const QList<Row> &rows, const QString &label) {
    for (const Row &row : rows)
        if (row.labelText() == label) return &row;
    return nullptr;
}

ArtifactInspection listingIOSInspection() {
    ArtifactInspection inspection = ArtifactInspection::create(AppPlatform::ios, "/tmp/App.ipa", 5'000'000);
    inspection.appName = QStringLiteral("샘플");
    return inspection;
}

} // namespace

TEST(StoreListingRows, AnIOSBuildWithoutListingShowsTheFallbacks) {
    const QList<Row> rows = StoreListingRows::infoRows(listingIOSInspection());
    EXPECT_EQ(rowTitles(rows), (QStringList{"스토어 이름", "제공자", "크기", "카테고리", "호환성", "언어", "저작권",
                                         "광고 추적 권한 요청", "수집 데이터"}));
    EXPECT_EQ(rowTitled(rows, "제공자")->valueText(), QString::fromUtf8("—"));
    EXPECT_EQ(rowTitled(rows, "카테고리")->valueText(), "없음 (App Store Connect 에서 설정)");
    EXPECT_EQ(rowTitled(rows, "호환성")->valueText(), "iOS");
    EXPECT_EQ(rowTitled(rows, "언어")->valueText(), QString::fromUtf8("—"));
    EXPECT_TRUE(rowTitled(rows, "크기")->valueText().endsWith(" (IPA)"));
    EXPECT_EQ(rowTitled(rows, "광고 추적 권한 요청")->valueText(), "아니오");
    EXPECT_EQ(rowTitled(rows, "수집 데이터")->valueText(), "PrivacyInfo.xcprivacy 없음");
    EXPECT_EQ(rowTitled(rows, "수집 데이터")->tone, Tone::warn);
}

TEST(StoreListingRows, PrivacyRowsFollowTheManifests) {
    ArtifactInspection inspection = listingIOSInspection();
    inspection.usageDescriptions.insert("NSUserTrackingUsageDescription", "광고");
    StoreListing listing;
    listing.hasPrivacyManifest = true;
    listing.tracking = true;
    listing.installBytes = 12'000'000;
    listing.requiredCapabilities = {"arm64", "metal"};
    listing.collectedData = {{"A", false, false, {}, {"앱"}}, {"B", false, false, {}, {"앱"}}};
    listing.accessedAPIs = {{"NSPrivacyAccessedAPICategoryDiskSpace", {}, {"앱"}}};
    inspection.store = listing.toJson();
    const QList<Row> rows = StoreListingRows::infoRows(inspection);

    EXPECT_TRUE(rowTitled(rows, "설치 후 크기"));
    EXPECT_EQ(rowTitled(rows, "필요 기기 기능")->valueText(), "arm64\nmetal");
    EXPECT_TRUE(rowTitled(rows, "필요 기기 기능")->mono);
    EXPECT_EQ(rowTitled(rows, "광고 추적 권한 요청")->valueText(), "예 (App Tracking Transparency 팝업)");
    EXPECT_EQ(rowTitled(rows, "추적")->tone, Tone::warn);
    EXPECT_FALSE(rowTitled(rows, "추적 도메인"));
    EXPECT_EQ(rowTitled(rows, "수집 데이터")->valueText(), "2종");
    ASSERT_TRUE(rowTitled(rows, "필수 사유 API"));
    EXPECT_TRUE(rowTitled(rows, "필수 사유 API")->valueText().endsWith(" (사유 없음)"));
    EXPECT_EQ(rowTitled(rows, "필수 사유 API")->tone, Tone::warn);
    for (const QString &title : StoreListing::privacyRowTitles())
        EXPECT_TRUE(title == "추적 도메인" || rowTitled(rows, title)) << title.toStdString();
}

TEST(StoreListingRows, CategoriesCompatibilityAndVersions) {
    EXPECT_EQ(StoreListingRows::categoryLabel("public.app-category.video"),
              "사진 및 비디오 (public.app-category.video)");
    EXPECT_EQ(StoreListingRows::categoryLabel("games"), "게임 (games)");
    EXPECT_EQ(StoreListingRows::categoryLabel("public.app-category.action-games"), "public.app-category.action-games");

    ArtifactInspection inspection = listingIOSInspection();
    inspection.minOS = QStringLiteral("16.0");
    inspection.rows << Row{QStringLiteral("기기"), QStringLiteral("iPhone, iPad,\tMac"), Tone::neutral, false};
    EXPECT_EQ(StoreListingRows::compatibilityLines(inspection),
              (QStringList{"iPhone · iOS 16.0 이상", "iPad · iPadOS 16.0 이상", "Mac"}));

    const struct {
        std::optional<QString> minSdk;
        const char *text;
    } versions[] = {
        {QStringLiteral("21"), "Android 5.0 이상 (API 21)"},
        {QStringLiteral("+34"), "Android 14 이상 (API 34)"},
        {QStringLiteral("99"), "API 99 이상"},
        {QStringLiteral("abc"), "—"},
        {QStringLiteral(" 21"), "—"},
        {QStringLiteral("99999999999999999999"), "—"},
        {std::nullopt, "—"},
    };
    for (const auto &c : versions)
        EXPECT_EQ(StoreListingRows::androidVersionText(c.minSdk).toStdString(), c.text)
            << c.minSdk.value_or("(none)").toStdString();
}

TEST(StoreListingRows, LanguagesListUpToTenOnePerLine) {
    const QStringList ten{"ko", "en", "fr", "de", "ja", "es", "it", "pt", "ru", "nl"};
    EXPECT_EQ(StoreListingRows::languagesText(ten, std::nullopt, true).count('\n'), 9);
    const QString eleven = StoreListingRows::languagesText(ten + QStringList{"sv"}, std::nullopt, true);
    EXPECT_TRUE(eleven.startsWith("11개\n한국어, 영어")) << eleven.toStdString();
    EXPECT_EQ(StoreListingRows::languagesText({}, 7, false), "7개");
    EXPECT_EQ(StoreListingRows::languagesText({}, std::nullopt, true), QString::fromUtf8("—"));
}

TEST(StoreListingRows, AndroidRowsForAnApkAndAnAab) {
    ArtifactInspection apk = ArtifactInspection::create(AppPlatform::android, "/tmp/app.apk", 2'000'000);
    apk.permissions = {"com.android.vending.BILLING", "android.permission.INTERNET"};
    apk.minSdk = QStringLiteral("24");
    const QList<Row> apkRows = StoreListingRows::infoRows(apk);
    EXPECT_EQ(rowTitles(apkRows), (QStringList{"스토어 이름", "제공자", "다운로드 크기", "필요한 Android 버전", "앱 권한",
                                            "인앱 구매", "광고 ID", "언어", "지원 기기"}));
    EXPECT_TRUE(rowTitled(apkRows, "다운로드 크기")->valueText().endsWith(" (APK)"));
    EXPECT_EQ(rowTitled(apkRows, "앱 권한")->valueText(), "2개");
    EXPECT_EQ(rowTitled(apkRows, "인앱 구매")->valueText(), "예 (BILLING 권한)");
    EXPECT_EQ(rowTitled(apkRows, "광고 ID")->valueText(), "선언 없음");
    EXPECT_EQ(rowTitled(apkRows, "지원 기기")->valueText(), "필수 기기 기능 없음");

    ArtifactInspection aab = ArtifactInspection::create(AppPlatform::android, "/tmp/app.AAB", 3'000'000);
    aab.abis = {"arm64-v8a", "x86_64"};
    AndroidArtifactDetails details;
    details.features = {{"android.hardware.camera", true, std::nullopt}, {"android.hardware.nfc", false, std::nullopt}};
    aab.android = details;
    const QList<Row> aabRows = StoreListingRows::infoRows(aab);
    EXPECT_TRUE(rowTitled(aabRows, "다운로드 크기")->valueText().startsWith("AAB "));
    EXPECT_TRUE(rowTitled(aabRows, "다운로드 크기")->valueText().endsWith(" · 기기별 크기는 「구성 · 크기」에서 계산"));
    EXPECT_EQ(rowTitled(aabRows, "지원 기기")->valueText(), "ABI arm64-v8a, x86_64\n필수 기기 기능 android.hardware.camera");
    details.downloadSize = AndroidArtifactDetails::DownloadSize{1000, 5000};
    aab.android = details;
    EXPECT_TRUE(rowTitled(StoreListingRows::infoRows(aab), "다운로드 크기")->valueText().endsWith(" (기기별)"));
}
