#include "inspection/ArtifactInspector.h"
#include "inspection/InspectionGroup.h"
#include "inspection/InspectionRowLabels.h"

#include "QtPrinters.h"

#include <QJsonArray>
#include <QSet>

#include <gtest/gtest.h>

using Tone = ArtifactInspection::Tone;
using Row = ArtifactInspection::Row;

namespace {

const QDateTime groupsNow = QDateTime(QDate(2026, 1, 31), QTime(12, 0));

ArtifactInspection groupsInspection(AppPlatform platform, QList<Row> rows = {}) {
    ArtifactInspection i = ArtifactInspection::create(platform, QStringLiteral("/x/app"), 1);
    i.rows = std::move(rows);
    return i;
}

Row groupsRow(const char *label, Tone tone = Tone::neutral, const char *value = "v") {
    return {QString::fromUtf8(label), QString::fromUtf8(value), tone, false};
}

QStringList groupsSectionTitles(const InspectionGroupSummary &summary) {
    QStringList titles;
    for (const auto &section : summary.sections)
        titles << section.title;
    return titles;
}

QStringList groupsListedLabels(const InspectionGroupSummary &summary) {
    QStringList labels;
    for (const auto &section : summary.sections)
        for (const Row &row : section.rows)
            labels << row.labelText();
    return labels;
}

// Every label the verdict rules write, over inputs that reach their branches.
QSet<QString> producibleLabels(AppPlatform platform) {
    QSet<QString> labels;
    if (platform == AppPlatform::android) {
        for (int variant = 0; variant < 4; ++variant) {
            ArtifactInspection i = groupsInspection(AppPlatform::android);
            i.appName = QStringLiteral("Acme");
            i.packageName = QStringLiteral("com.acme");
            i.version = QStringLiteral("1.0");
            i.versionCode = QStringLiteral("7");
            i.minSdk = QStringLiteral("24");
            i.targetSdk = variant % 2 ? QStringLiteral("30") : QStringLiteral("36");
            i.debuggable = variant % 2 == 1;
            i.abis = {QStringLiteral("arm64-v8a")};
            i.signers = {QStringLiteral("CN=Acme")};
            i.signatureSchemes = {{QStringLiteral("v2"), true}, {QStringLiteral("v3"), variant == 0}};
            AndroidArtifactDetails details;
            AndroidArtifactDetails::Certificate certificate;
            certificate.subject = variant == 2 ? QStringLiteral("CN=Android Debug") : QStringLiteral("CN=Acme");
            certificate.validUntil = groupsNow.addYears(variant == 3 ? -1 : 20);
            details.certificates = {certificate};
            details.localeCount = 3;
            details.dexCount = 2;
            AndroidArtifactDetails::ManifestSecurity manifest;
            manifest.allowBackup = variant != 1;
            manifest.usesCleartextTraffic = variant == 0;
            manifest.testOnly = variant == 2;
            manifest.exported = {{QStringLiteral("activity"), QStringLiteral(".Main"), std::nullopt, true}};
            manifest.componentCount = 2;
            details.manifest = manifest;
            AndroidArtifactDetails::PageSizeCheck pageSize;
            pageSize.checkedLibraries = variant == 3 ? 0 : 1;
            if (variant == 1)
                pageSize.elfMisaligned = {QStringLiteral("lib/arm64-v8a/libx.so")};
            details.pageSize = pageSize;
            i.android = details;
            ArtifactInspector::AndroidExtras extras(variant == 2 ? ArtifactInspector::AndroidKind::aab
                                                                 : ArtifactInspector::AndroidKind::apk);
            extras.apksignerVerified = variant != 3;
            extras.jarSigned = variant != 1;
            extras.jarVerified = variant == 2;
            extras.hasMapping = variant == 0;
            extras.hasNativeSymbols = true;
            extras.compileSdk = QStringLiteral("36");
            extras.launchableActivity = QStringLiteral(".Main");
            extras.bundleABIs = {QStringLiteral("arm64-v8a")};
            ArtifactInspector::androidRules(i, {}, extras, groupsNow);
            for (const Row &row : i.rows)
                labels << row.labelText();
        }
    } else {
        for (int variant = 0; variant < 3; ++variant) {
            ArtifactInspection i = groupsInspection(AppPlatform::ios);
            i.appName = QStringLiteral("Acme");
            i.bundleID = QStringLiteral("com.acme");
            i.version = QStringLiteral("1.2");
            i.build = QStringLiteral("45");
            i.minOS = QStringLiteral("16.0");
            i.signingIdentity = QStringLiteral("Apple Distribution: Acme (TEAM1)");
            i.teamID = QStringLiteral("TEAM1");
            i.signatureValid = variant != 1;
            i.hardenedRuntime = variant == 0;
            i.profileName = QStringLiteral("Acme AppStore");
            i.profileUUID = QStringLiteral("UUID");
            i.profileKind = QStringLiteral("App Store");
            i.profileExpiry = groupsNow.addDays(variant == 2 ? -3 : 200);
            i.profileDeviceCount = variant == 1 ? 3 : 0;
            i.getTaskAllow = variant == 1;
            i.entitlements = {{QStringLiteral("aps-environment"), QStringLiteral("production")}};
            i.embeddedFrameworks = {QStringLiteral("A.framework")};
            i.appExtensions = {QStringLiteral("Widget.appex")};
            i.architectures = {QStringLiteral("arm64")};
            ArtifactInspector::IOSExtras extras;
            extras.hasPrivacyManifest = variant != 1;
            extras.hasEmbeddedProfile = true;
            extras.provisionsAllDevices = variant == 2;
            extras.profileTeamID = QStringLiteral("TEAM1");
            extras.profileAppID = QStringLiteral("TEAM1.com.acme");
            extras.apsEnvironment = QStringLiteral("production");
            extras.authorities = {QStringLiteral("Apple Distribution: Acme (TEAM1)")};
            extras.cdHash = QStringLiteral("abcd");
            extras.xcodeVersion = QStringLiteral("16.2");
            extras.sdkName = QStringLiteral("iphoneos18.2");
            extras.deviceFamilies = {QStringLiteral("iPhone")};
            ArtifactInspector::iosChecks(i, {}, extras, groupsNow);
            for (const Row &row : i.rows)
                labels << row.labelText();
        }
    }
    return labels;
}

} // namespace

TEST(InspectionGroups, RawValuesRoundTripAndNothingElseParses) {
    for (InspectionGroup group : InspectionGroups::all)
        EXPECT_EQ(InspectionGroups::fromRawValue(InspectionGroups::rawValue(group)), group);
    for (const char *raw : {"", "App", "apps", " app", "기타"})
        EXPECT_FALSE(InspectionGroups::fromRawValue(QString::fromUtf8(raw))) << raw;
}

TEST(InspectionGroups, PlacementTable) {
    struct Case {
        AppPlatform platform;
        const char *label;
        InspectionGroup group;
        const char *section;
    };
    const Case cases[] = {
        {AppPlatform::ios, "번들 ID", InspectionGroup::app, "앱"},
        {AppPlatform::ios, "아키텍처", InspectionGroup::app, "앱"},
        {AppPlatform::ios, "CDHash", InspectionGroup::signing, "서명"},
        {AppPlatform::ios, "aps-environment", InspectionGroup::signing, "프로파일"},
        {AppPlatform::ios, "프로파일 만료", InspectionGroup::signing, "프로파일"},
        {AppPlatform::ios, "프라이버시 매니페스트 없음", InspectionGroup::privacy, "개인정보 · 추적"},
        {AppPlatform::ios, "빌드 도구", InspectionGroup::build, "구성"},
        {AppPlatform::ios, "Entitlements", InspectionGroup::build, "기타"},
        // Android labels mean nothing on iOS, and the comparison is exact.
        {AppPlatform::ios, "패키지", InspectionGroup::build, "기타"},
        {AppPlatform::ios, "cdhash", InspectionGroup::build, "기타"},
        {AppPlatform::android, "패키지", InspectionGroup::app, "앱"},
        {AppPlatform::android, "런처 액티비티", InspectionGroup::app, "앱"},
        {AppPlatform::android, "jarsigner 검증", InspectionGroup::signing, "서명"},
        {AppPlatform::android, "평문 HTTP", InspectionGroup::privacy, "빌드 보안 설정"},
        {AppPlatform::android, "testOnly", InspectionGroup::privacy, "빌드 보안 설정"},
        {AppPlatform::android, "네이티브 디버그 심볼", InspectionGroup::build, "빌드"},
        {AppPlatform::android, "번들 ID", InspectionGroup::build, "기타"},
        {AppPlatform::android, "나중에 생긴 행", InspectionGroup::build, "기타"},
    };
    for (const Case &c : cases) {
        const auto place = InspectionGroups::placement(QString::fromUtf8(c.label), c.platform);
        EXPECT_EQ(place.group, c.group) << c.label;
        EXPECT_EQ(place.sectionTitle, QString::fromUtf8(c.section)) << c.label;
    }
}

TEST(InspectionGroups, EveryLabelTheVerdictRulesWriteHasARealGroup) {
    for (AppPlatform platform : {AppPlatform::ios, AppPlatform::android}) {
        QSet<QString> labels = producibleLabels(platform);
        for (const QString &label : InspectionRowLabels::producible(platform))
            labels << label;
        EXPECT_GT(labels.size(), 15) << AppPlatforms::rawValue(platform).toStdString();
        for (const QString &label : labels) {
            // The entitlements row is summed up in the signing card's own list instead.
            if (platform == AppPlatform::ios && label == QStringLiteral("Entitlements"))
                continue;
            EXPECT_NE(InspectionGroups::placement(label, platform).sectionTitle, QStringLiteral("기타"))
                << AppPlatforms::rawValue(platform).toStdString() << " " << label.toStdString();
        }
    }
}

TEST(InspectionGroupSummaries, AnEmptyInspectionStillHasFourCards) {
    const auto ios = InspectionGroupSummary::make(groupsInspection(AppPlatform::ios));
    ASSERT_EQ(ios.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ios[i].group, InspectionGroups::all[i]);
        EXPECT_TRUE(ios[i].sections.isEmpty());
        EXPECT_EQ(ios[i].badCount + ios[i].warnCount + ios[i].okCount, 0);
    }
    EXPECT_EQ(ios[3].headline, QStringLiteral("프레임워크 0"));
    EXPECT_EQ(ios[2].headline, QStringLiteral("권한 요청 0"));
    EXPECT_EQ(ios[0].headline, QString());
}

TEST(InspectionGroupSummaries, SectionsCountsAndHiddenRows) {
    ArtifactInspection ios = groupsInspection(AppPlatform::ios,
                                              {groupsRow("앱 이름", Tone::bad), groupsRow("번들 ID", Tone::ok),
                                               groupsRow("프로파일", Tone::warn), groupsRow("서명 ID"),
                                               groupsRow("프로파일 UUID", Tone::ok), groupsRow("Entitlements", Tone::warn),
                                               groupsRow("새 행", Tone::ok), groupsRow("팀 ID", Tone::bad)});
    ios.usageDescriptions = {{QStringLiteral("NSCameraUsageDescription"), QString()},
                             {QStringLiteral("NSMicrophoneUsageDescription"), QStringLiteral("녹음")}};
    const auto s = InspectionGroupSummary::make(ios);
    // App: the name row counts but is not listed.
    EXPECT_EQ(groupsListedLabels(s[0]), QStringList{QStringLiteral("번들 ID")});
    EXPECT_EQ(std::tuple(s[0].badCount, s[0].warnCount, s[0].okCount), std::tuple(1, 0, 1));
    // Signing: sections in the order their first row came, rows in their own order.
    EXPECT_EQ(groupsSectionTitles(s[1]), (QStringList{QStringLiteral("프로파일"), QStringLiteral("서명")}));
    EXPECT_EQ(s[1].sections[0].rows.size(), 2);
    EXPECT_EQ(s[1].sections[1].rows.last().labelText(), QStringLiteral("팀 ID"));
    EXPECT_EQ(std::tuple(s[1].badCount, s[1].warnCount, s[1].okCount), std::tuple(1, 1, 1));
    // Privacy: an empty usage description is a warning without a row.
    EXPECT_TRUE(s[2].sections.isEmpty());
    EXPECT_EQ(s[2].warnCount, 1);
    // Build: Entitlements counted, not listed; an unknown row lands in "기타".
    EXPECT_EQ(groupsListedLabels(s[3]), QStringList{QStringLiteral("새 행")});
    EXPECT_EQ(groupsSectionTitles(s[3]), QStringList{QStringLiteral("기타")});
    EXPECT_EQ(std::tuple(s[3].badCount, s[3].warnCount, s[3].okCount), std::tuple(0, 1, 1));
}

TEST(InspectionGroupSummaries, ManifestSettingsAreListedOnlyWithoutTheManifestSection) {
    ArtifactInspection a = groupsInspection(AppPlatform::android, {groupsRow("allowBackup", Tone::warn),
                                                                   groupsRow("평문 HTTP", Tone::ok),
                                                                   groupsRow("debuggable", Tone::bad)});
    a.android = AndroidArtifactDetails();
    auto privacy = InspectionGroupSummary::make(a)[2];
    EXPECT_EQ(groupsListedLabels(privacy), (QStringList{QStringLiteral("allowBackup"), QStringLiteral("평문 HTTP"),
                                                         QStringLiteral("debuggable")}));
    a.android->manifest = AndroidArtifactDetails::ManifestSecurity();
    privacy = InspectionGroupSummary::make(a)[2];
    EXPECT_EQ(groupsListedLabels(privacy), QStringList{QStringLiteral("debuggable")});
    EXPECT_EQ(std::tuple(privacy.badCount, privacy.warnCount, privacy.okCount), std::tuple(1, 1, 1));
}

TEST(InspectionGroupSummaries, StoreListingPrivacyRowsOnIOS) {
    ArtifactInspection ios = groupsInspection(AppPlatform::ios, {groupsRow("프라이버시 매니페스트 없음", Tone::warn)});
    const QList<Row> storeRows{groupsRow("제공자"), groupsRow("추적", Tone::ok), groupsRow("수집 데이터", Tone::warn),
                               groupsRow("필수 사유 API", Tone::ok)};
    // Without a listing nothing is added.
    EXPECT_EQ(InspectionGroupSummary::make(ios, storeRows)[2].sections[0].rows.size(), 1);
    ios.store = QJsonObject{{QStringLiteral("hasPrivacyManifest"), false}};
    auto privacy = InspectionGroupSummary::make(ios, storeRows)[2];
    ASSERT_EQ(privacy.sections.size(), 1);
    EXPECT_EQ(privacy.sections[0].title, QStringLiteral("개인정보 · 추적"));
    EXPECT_EQ(groupsListedLabels(privacy), (QStringList{QStringLiteral("프라이버시 매니페스트 없음"), QStringLiteral("추적"),
                                                         QStringLiteral("수집 데이터"), QStringLiteral("필수 사유 API")}));
    // Without a privacy manifest the collected-data row is listed but its tone not counted.
    EXPECT_EQ(std::tuple(privacy.badCount, privacy.warnCount, privacy.okCount), std::tuple(0, 1, 2));
    ios.store = QJsonObject{{QStringLiteral("hasPrivacyManifest"), true}};
    privacy = InspectionGroupSummary::make(ios, storeRows)[2];
    EXPECT_EQ(privacy.warnCount, 2);
    // Android never takes them.
    ArtifactInspection android = groupsInspection(AppPlatform::android);
    android.store = QJsonObject{{QStringLiteral("hasPrivacyManifest"), true}};
    EXPECT_TRUE(InspectionGroupSummary::make(android, storeRows)[2].sections.isEmpty());
}

TEST(InspectionGroupSummaries, NeutralRowsChangeNoCount) {
    const auto s = InspectionGroupSummary::make(groupsInspection(AppPlatform::android, {groupsRow("패키지"), groupsRow("ABI")}));
    for (const auto &summary : s)
        EXPECT_EQ(summary.badCount + summary.warnCount + summary.okCount, 0);
    EXPECT_EQ(s[0].sections[0].rows.size(), 1);
}

TEST(InspectionGroupHeadlines, IOS) {
    ArtifactInspection i = groupsInspection(AppPlatform::ios, {groupsRow("기기", Tone::neutral, "iPhone · iPad"),
                                                               groupsRow("프로파일 만료", Tone::ok, "2027-01-02 (300일 남음)"),
                                                               groupsRow("빌드 도구", Tone::neutral, "Xcode 16.2 · iphoneos18.2")});
    i.minOS = QStringLiteral("16.0");
    i.signingIdentity = QStringLiteral("Apple Distribution: Acme: Inc (TEAM1)");
    i.profileKind = QStringLiteral("App Store");
    i.usageDescriptions = {{QStringLiteral("NSCameraUsageDescription"), QStringLiteral("x")}};
    i.embeddedFrameworks = {QStringLiteral("A"), QStringLiteral("B")};
    i.appExtensions = {QStringLiteral("W")};
    i.store = QJsonObject{{QStringLiteral("languages"), QJsonArray{QStringLiteral("ko"), QStringLiteral("en")}},
                          {QStringLiteral("hasPrivacyManifest"), true},
                          {QStringLiteral("tracking"), true},
                          {QStringLiteral("collectedData"), QJsonArray{QJsonObject(), QJsonObject(), QJsonObject()}}};
    EXPECT_EQ(InspectionGroupSummary::headlineFor(InspectionGroup::app, i), QStringLiteral("iPhone · iPad · iOS 16.0 이상 · 언어 2개"));
    EXPECT_EQ(InspectionGroupSummary::headlineFor(InspectionGroup::signing, i),
              QStringLiteral("Apple Distribution · App Store · 2027-01-02"));
    EXPECT_EQ(InspectionGroupSummary::headlineFor(InspectionGroup::privacy, i), QStringLiteral("권한 요청 1 · 추적 예 · 수집 데이터 3종"));
    EXPECT_EQ(InspectionGroupSummary::headlineFor(InspectionGroup::build, i), QStringLiteral("프레임워크 2 · 앱 확장 1 · Xcode 16.2"));
    // Without a privacy manifest tracking is not claimed either way; an empty listing has 0 languages.
    i.store = QJsonObject{{QStringLiteral("hasPrivacyManifest"), false}, {QStringLiteral("tracking"), false}};
    EXPECT_EQ(InspectionGroupSummary::headlineFor(InspectionGroup::privacy, i), QStringLiteral("권한 요청 1"));
    EXPECT_EQ(InspectionGroupSummary::headlineFor(InspectionGroup::app, i), QStringLiteral("iPhone · iPad · iOS 16.0 이상 · 언어 0개"));
    i.store = QJsonObject{{QStringLiteral("hasPrivacyManifest"), true}, {QStringLiteral("tracking"), false}};
    EXPECT_EQ(InspectionGroupSummary::headlineFor(InspectionGroup::privacy, i), QStringLiteral("권한 요청 1 · 추적 아니오"));
}

TEST(InspectionGroupHeadlines, AndroidTable) {
    struct Case {
        const char *name;
        std::function<void(ArtifactInspection &)> set;
        InspectionGroup group;
        const char *headline;
    };
    const auto withRows = [](QList<Row> rows) { return [rows](ArtifactInspection &i) { i.rows = rows; }; };
    const Case cases[] = {
        {"known level", [](ArtifactInspection &i) { i.minSdk = QStringLiteral("24"); i.targetSdk = QStringLiteral("36"); },
         InspectionGroup::app, "Android 7.0 이상 · targetSdk 36"},
        {"signed level", [](ArtifactInspection &i) { i.minSdk = QStringLiteral("+21"); }, InspectionGroup::app, "Android 5.0 이상"},
        {"future level", [](ArtifactInspection &i) { i.minSdk = QStringLiteral("40"); }, InspectionGroup::app, "API 40 이상"},
        {"not a number", [](ArtifactInspection &i) { i.minSdk = QStringLiteral("S"); i.targetSdk = QStringLiteral("S"); },
         InspectionGroup::app, "targetSdk S"},
        {"blank number", [](ArtifactInspection &i) { i.minSdk = QStringLiteral(" 24"); }, InspectionGroup::app, ""},
        {"locales from details",
         [](ArtifactInspection &i) {
             i.store = QJsonObject{{QStringLiteral("languages"), QJsonArray()}};
             i.android = AndroidArtifactDetails();
             i.android->localeCount = 5;
         },
         InspectionGroup::app, "언어 5개"},
        {"locales from listing",
         [](ArtifactInspection &i) {
             i.store = QJsonObject{{QStringLiteral("languages"), QJsonArray{QStringLiteral("ko")}}};
             i.android = AndroidArtifactDetails();
             i.android->localeCount = 5;
         },
         InspectionGroup::app, "언어 1개"},
        {"schemes sorted",
         [](ArtifactInspection &i) {
             i.signatureSchemes = {{QStringLiteral("v3"), true}, {QStringLiteral("v1"), true}, {QStringLiteral("v2"), false}};
             i.rows = {groupsRow("서명 키", Tone::warn, "디버그 키 (CN=Android Debug)"),
                       groupsRow("인증서 만료", Tone::ok, "2050-01-01 (24년 남음)")};
         },
         InspectionGroup::signing, "스킴 v1 v3 · 디버그 키 · 만료 2050-01-01"},
        {"only false schemes", [](ArtifactInspection &i) { i.signatureSchemes = {{QStringLiteral("v1"), false}}; },
         InspectionGroup::signing, ""},
        {"permissions without manifest",
         [](ArtifactInspection &i) { i.permissions = {QStringLiteral("a"), QStringLiteral("b")}; i.debuggable = false; },
         InspectionGroup::privacy, "권한 2"},
        {"exported and debuggable",
         [](ArtifactInspection &i) {
             i.android = AndroidArtifactDetails();
             i.android->manifest = AndroidArtifactDetails::ManifestSecurity();
             i.debuggable = true;
         },
         InspectionGroup::privacy, "권한 0 · 외부 공개 0 · debuggable"},
        {"16 KB supported",
         [](ArtifactInspection &i) {
             i.android = AndroidArtifactDetails();
             i.android->dexCount = 3;
             i.abis = {QStringLiteral("arm64-v8a"), QStringLiteral("x86_64")};
             i.rows = {groupsRow("16KB 페이지", Tone::ok, "지원 (라이브러리 4개)")};
         },
         InspectionGroup::build, "DEX 3 · ABI 2 · 16KB 지원"},
        {"16 KB other", withRows({groupsRow("16KB 페이지", Tone::bad, "미지원 2개")}), InspectionGroup::build, "16KB 미지원 2개"},
        {"nothing to say", withRows({}), InspectionGroup::build, ""},
    };
    for (const Case &c : cases) {
        ArtifactInspection i = groupsInspection(AppPlatform::android);
        c.set(i);
        EXPECT_EQ(InspectionGroupSummary::headlineFor(c.group, i), QString::fromUtf8(c.headline)) << c.name;
    }
}

TEST(InspectionCounts, ProblemsWarningsAndTheSummaryLine) {
    struct Case {
        int badRows, warnRows, okRows, errors, warnings;
        ArtifactInspection::Counts counts;
        const char *text;
        Tone tone;
    };
    const Case cases[] = {
        {2, 1, 0, 0, 3, {2, 1, 0}, "문제 2 · 경고 1", Tone::bad},
        {1, 0, 0, 0, 1, {1, 0, 0}, "문제 1", Tone::bad},
        {0, 0, 0, 0, 0, {0, 0, 0}, "문제 없음", Tone::ok},
        {0, 0, 4, 0, 0, {0, 0, 4}, "문제 없음", Tone::ok},
        {0, 0, 1, 0, 2, {0, 2, 1}, "경고 2", Tone::warn},
        {0, 3, 0, 2, 1, {2, 3, 0}, "문제 2 · 경고 3", Tone::bad},
        {3, 0, 0, 0, 1, {3, 0, 0}, "문제 3", Tone::bad},
    };
    for (const Case &c : cases) {
        ArtifactInspection i = groupsInspection(AppPlatform::android);
        for (int n = 0; n < c.badRows; ++n)
            i.rows << groupsRow("b", Tone::bad);
        for (int n = 0; n < c.warnRows; ++n)
            i.rows << groupsRow("w", Tone::warn);
        for (int n = 0; n < c.okRows; ++n)
            i.rows << groupsRow("o", Tone::ok);
        i.rows << groupsRow("n");
        for (int n = 0; n < c.errors; ++n)
            i.errors << QStringLiteral("e");
        for (int n = 0; n < c.warnings; ++n)
            i.warnings << QStringLiteral("w");
        EXPECT_EQ(i.counts(), c.counts) << c.text;
        EXPECT_EQ(i.problemSummary(), (ArtifactInspection::ProblemSummary{QString::fromUtf8(c.text), c.tone}));
    }
}

TEST(InspectionIdentity, OneLineOfWhatTheArtifactSaysItIs) {
    ArtifactInspection ios = ArtifactInspection::create(AppPlatform::ios, QStringLiteral("/x/a.ipa"), 1234567);
    const QString size = QLocale::system().formattedDataSize(1234567, 1, QLocale::DataSizeSIFormat);
    ios.appName = QStringLiteral("Acme");
    ios.bundleID = QStringLiteral("com.acme");
    ios.version = QStringLiteral("1.2");
    ios.build = QStringLiteral("45");
    ios.packageName = QStringLiteral("ignored.on.ios");
    EXPECT_EQ(ios.identityLines(), QStringLiteral("Acme · com.acme · 1.2 (45) · ") + size);
    ios.version.reset();
    ios.appName = QString();
    EXPECT_EQ(ios.identityLines(), QStringLiteral("com.acme · (45) · ") + size);
    ios.build.reset();
    ios.bundleID.reset();
    EXPECT_EQ(ios.identityLines(), size);

    ArtifactInspection android = ArtifactInspection::create(AppPlatform::android, QStringLiteral("/x/a.apk"), 1234567);
    android.bundleID = QStringLiteral("not.this");
    android.build = QStringLiteral("99");
    android.packageName = QStringLiteral("com.acme");
    android.version = QStringLiteral("2.0");
    android.versionCode = QStringLiteral("7");
    EXPECT_EQ(android.identityLines(), QStringLiteral("com.acme · 2.0 (7) · ") + size);
}
