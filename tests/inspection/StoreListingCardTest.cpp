#include "inspection/StoreListing.h"
#include "inspection/StoreListingCards.h"
#include "inspection/StoreListingRows.h"
#include "inspection/views/StoreListingCard.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {
ArtifactInspection inspectionOf(AppPlatform platform) {
    ArtifactInspection inspection = ArtifactInspection::create(
        platform, platform == AppPlatform::ios ? "/tmp/App.ipa" : "/tmp/app.apk", 5'000'000);
    inspection.appName = QStringLiteral("샘플");
    return inspection;
}

QByteArray cardIconPNG() {
    QImage image(120, 120, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QStringList labelTexts(const QWidget &card, const QString &objectName) {
    QStringList texts;
    for (const VeskLabel *label : card.findChildren<VeskLabel *>(objectName)) texts << label->text();
    return texts;
}

StoreListing::CollectedData collectedEntry(const QString &type, bool linked, bool tracking, QStringList purposes = {},
                                      QStringList sources = {QStringLiteral("앱")}) {
    return {type, linked, tracking, std::move(purposes), std::move(sources)};
}
} // namespace

TEST(StoreListingCards, theVersionLineNamesWhatIsKnown) {
    ArtifactInspection ios = inspectionOf(AppPlatform::ios);
    EXPECT_EQ(StoreListingCards::versionLine(ios), QStringLiteral("버전 —"));
    ios.build = QStringLiteral("45");
    EXPECT_EQ(StoreListingCards::versionLine(ios), QStringLiteral("(45)"));
    ios.version = QStringLiteral("1.2.3");
    EXPECT_EQ(StoreListingCards::versionLine(ios), QStringLiteral("버전 1.2.3 (45)"));
    ArtifactInspection android = inspectionOf(AppPlatform::android);
    android.version = QStringLiteral("2.0");
    android.build = QStringLiteral("ignored");
    android.versionCode = QStringLiteral("7");
    EXPECT_EQ(StoreListingCards::versionLine(android), QStringLiteral("버전 2.0 (7)"));
}

TEST(StoreListingCards, theNameFallsBackToTheIdentifiers) {
    ArtifactInspection inspection = inspectionOf(AppPlatform::android);
    EXPECT_EQ(StoreListingCards::nameText(inspection), QStringLiteral("샘플"));
    inspection.appName.reset();
    inspection.packageName = QStringLiteral("com.example.app");
    EXPECT_EQ(StoreListingCards::nameText(inspection), QStringLiteral("com.example.app"));
    inspection.packageName.reset();
    EXPECT_EQ(StoreListingCards::nameText(inspection), QStringLiteral("—"));
}

TEST(StoreListingCards, theGeneralCardLeavesThePrivacyRowsOut) {
    ArtifactInspection inspection = inspectionOf(AppPlatform::ios);
    StoreListing listing;
    listing.hasPrivacyManifest = true;
    listing.tracking = true;
    listing.trackingDomains = {QStringLiteral("t.example")};
    listing.collectedData = {collectedEntry(QStringLiteral("NSPrivacyCollectedDataTypeEmailAddress"), true, false)};
    listing.accessedAPIs = {{QStringLiteral("NSPrivacyAccessedAPICategoryDiskSpace"), {}, {QStringLiteral("앱")}}};
    inspection.store = listing.toJson();
    QList<ArtifactInspection::Row> expected = StoreListingRows::infoRows(inspection);
    expected.removeIf([](const ArtifactInspection::Row &row) { return StoreListing::privacyRowTitles().contains(row.labelText()); });
    const QList<ArtifactInspection::Row> rows = StoreListingCards::cardRows(inspection);
    EXPECT_EQ(rows, expected);
    for (const ArtifactInspection::Row &row : rows)
        EXPECT_FALSE(StoreListing::privacyRowTitles().contains(row.labelText())) << row.labelText().toStdString();
    EXPECT_GE(rows.size(), 5);
}

TEST(StoreListingCards, privacySectionsSortByTrackingAndLink) {
    StoreListing listing;
    listing.collectedData = {collectedEntry(QStringLiteral("A"), false, true), collectedEntry(QStringLiteral("B"), true, false),
                             collectedEntry(QStringLiteral("C"), true, true)};
    const QList<StoreListingCards::PrivacySection> sections = StoreListingCards::privacySections(listing);
    ASSERT_EQ(sections.size(), 3);
    const auto types = [](const StoreListingCards::PrivacySection &section) {
        QStringList names;
        for (const auto &item : section.items) names << item.type;
        return names;
    };
    EXPECT_EQ(sections[0].title, QStringLiteral("사용자를 추적하는 데 사용되는 데이터"));
    EXPECT_EQ(types(sections[0]), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(types(sections[1]), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(types(sections[2]), QStringList{QStringLiteral("A")});
    for (const auto &section : StoreListingCards::privacySections(StoreListing())) EXPECT_TRUE(section.items.isEmpty());
}

TEST(StoreListingCards, purposesReadInKorean) {
    EXPECT_EQ(StoreListingCards::purposeLabel(QStringLiteral("NSPrivacyCollectedDataTypePurposeAnalytics")), QStringLiteral("분석"));
    EXPECT_EQ(StoreListingCards::purposeLabel(QStringLiteral("NSPrivacyCollectedDataTypePurposeThirdPartyAdvertising")),
              QStringLiteral("제3자 광고"));
    EXPECT_EQ(StoreListingCards::purposeLabel(QStringLiteral("NSPrivacyCollectedDataTypePurposeFoo")), QStringLiteral("Foo"));
}

TEST(StoreListingCardView, anIconThatCannotBeReadShowsThePlaceholder) {
    for (const AppPlatform platform : {AppPlatform::ios, AppPlatform::android}) {
        ArtifactInspection inspection = inspectionOf(platform);
        StoreListing listing;
        listing.iconPNG = QByteArray("not a png");
        listing.provider = QStringLiteral("Example Corp");
        inspection.store = listing.toJson();
        StoreListingCard card(inspection);
        EXPECT_TRUE(card.icon()->showsPlaceholder());
        EXPECT_EQ(card.icon()->toolTip(), QStringLiteral("아이콘을 읽지 못했습니다"));
        EXPECT_EQ(card.icon()->cornerRadius(), platform == AppPlatform::ios ? 15 : 18);
        EXPECT_EQ(labelTexts(card, QStringLiteral("listingProvider")), QStringList{QStringLiteral("Example Corp")});
    }
}

TEST(StoreListingCardView, aListingWithAnIconShowsItWithNameVersionAndRows) {
    ArtifactInspection inspection = inspectionOf(AppPlatform::android);
    inspection.version = QStringLiteral("1.0");
    inspection.versionCode = QStringLiteral("3");
    StoreListing listing;
    listing.iconPNG = cardIconPNG();
    inspection.store = listing.toJson();
    StoreListingCard card(inspection);
    EXPECT_FALSE(card.icon()->showsPlaceholder());
    EXPECT_TRUE(card.icon()->toolTip().isEmpty());
    EXPECT_EQ(labelTexts(card, QStringLiteral("listingName")), QStringList{QStringLiteral("샘플")});
    EXPECT_EQ(labelTexts(card, QStringLiteral("listingVersion")), QStringList{QStringLiteral("버전 1.0 (3)")});
    EXPECT_TRUE(labelTexts(card, QStringLiteral("listingProvider")).isEmpty());
    EXPECT_EQ(card.findChild<QWidget *>(QStringLiteral("listingRows"))->findChildren<VeskKeyValueRow *>(Qt::FindDirectChildrenOnly).size(),
              StoreListingCards::cardRows(inspection).size());
}

TEST(StoreListingCardView, anInspectionWithoutListingStillGetsTheCard) {
    StoreListingCard card(inspectionOf(AppPlatform::ios));
    EXPECT_TRUE(card.icon()->showsPlaceholder());
    EXPECT_TRUE(labelTexts(card, QStringLiteral("listingProvider")).isEmpty());
}

TEST(StoreListingCardView, thePrivacyCardShowsOnlySectionsWithItems) {
    StoreListing listing;
    EXPECT_TRUE(StoreListingPrivacyCard(listing).findChildren<QWidget *>(QStringLiteral("privacySection")).isEmpty());
    listing.collectedData = {
        collectedEntry(QStringLiteral("NSPrivacyCollectedDataTypeEmailAddress"), false, true, {},
                  {QStringLiteral("앱"), QStringLiteral("Kit.framework")}),
    };
    const StoreListingPrivacyCard card(listing);
    EXPECT_EQ(card.findChildren<QWidget *>(QStringLiteral("privacySection")).size(), 2);
    EXPECT_EQ(labelTexts(card, QStringLiteral("privacyPurposes")),
              (QStringList{QStringLiteral("목적 선언 없음"), QStringLiteral("목적 선언 없음")}));
    EXPECT_EQ(labelTexts(card, QStringLiteral("privacySources")).first(), QStringLiteral("선언: 앱, Kit.framework"));
}
