// The explanation lookups: which catalogue answers, which key forms they accept, and the
// records built for names nobody catalogued.

#include "inspection/AndroidVersionName.h"
#include "inspection/ExplanationCatalogues.h"
#include "inspection/InspectionExplanation.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace EC = ExplanationCatalogues;
using IE = InspectionExplanation;

namespace {

QString lookupCode(const std::optional<IE> &e) { return e && e->code ? *e->code : QStringLiteral("<none>"); }

} // namespace

TEST(ExplanationLookup, RecordEqualityAndMerge) {
    const IE a{QStringLiteral("t"), std::nullopt, QStringLiteral("s"), {QStringLiteral("d")}, QStringLiteral("c")};
    IE b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    b.caution.reset();
    EXPECT_NE(a, b);
    IE c = a;
    c.code = QString(); // an empty code is still a code
    EXPECT_NE(a, c);

    const ExplanationCatalogue merged = mergeCatalogue(
        {{{QStringLiteral("k"), a}, {QStringLiteral("x"), a}}, {{QStringLiteral("k"), b}, {QStringLiteral("y"), b}}});
    EXPECT_EQ(merged.size(), 3);
    EXPECT_EQ(merged.value(QStringLiteral("k")), a);
    EXPECT_EQ(merged.value(QStringLiteral("y")), b);
}

TEST(ExplanationLookup, CataloguesKeepEveryEntry) {
    // Pieces never repeat a key, so merging loses nothing: each catalogue holds all its rows.
    const QList<std::pair<const char *, qsizetype>> sizes{
        {"iosRow", EC::iosRowCatalogue().size()},
        {"androidRow", EC::androidRowCatalogue().size()},
        {"iosCard", EC::iosCardCatalogue().size()},
        {"androidCard", EC::androidCardCatalogue().size()},
        {"permission", EC::permissionCatalogue().size()},
        {"feature", EC::featureCatalogue().size()},
        {"manifest", EC::manifestAttributeCatalogue().size()},
        {"composition", EC::compositionCatalogue().size()},
        {"usage", EC::usageDescriptionCatalogue().size()},
        {"entitlement", EC::entitlementCatalogue().size()},
        {"extraEntitlement", EC::extraEntitlementCatalogue().size()},
    };
    const QList<qsizetype> expected{26, 26, 14, 9, 56, 23, 7, 8, 30, 19, 16};
    for (qsizetype n = 0; n < sizes.size(); ++n)
        EXPECT_EQ(sizes[n].second, expected[n]) << sizes[n].first;
}

TEST(ExplanationLookup, RowAndCardLookups) {
    struct Case {
        const char *label;
        bool android;
        bool card; // forRow instead of forInspectionRow
        const char *code; // nullptr: no explanation at all
    };
    const Case cases[] = {
        {"서명 검증", false, false, "codesign --verify --deep --strict"},
        {"서명 검증", true, false, "apksigner verify"},
        {"versionName", false, false, nullptr}, // Android label on iOS
        {"최소 iOS", true, false, nullptr},     // iOS label on Android
        {"언어", false, true, "*.lproj"},
        {"언어", true, true, "locales"},
        {"다운로드 크기", false, true, nullptr},
        {"크기", true, true, nullptr},
        {"추적", false, true, "NSPrivacyTracking"},
        {"추적", false, false, nullptr}, // privacy rows are card entries only
        {"기기", false, true, nullptr},
        {"서명 검증 ", false, false, nullptr}, // no trimming
    };
    for (const Case &c : cases) {
        const QString label = QString::fromUtf8(c.label);
        const auto e = c.card ? IE::forRow(label, c.android) : IE::forInspectionRow(label, c.android);
        if (!c.code) {
            EXPECT_FALSE(e) << c.label;
            continue;
        }
        ASSERT_TRUE(e) << c.label;
        EXPECT_EQ(lookupCode(e), QString::fromUtf8(c.code)) << c.label;
    }
    // Borrowed rows are the very records of the manifest card and the page-size check.
    for (const char *key : {"allowBackup", "평문 HTTP", "외부 공개 컴포넌트"})
        EXPECT_EQ(IE::forInspectionRow(QString::fromUtf8(key), true), IE::forManifestAttribute(QString::fromUtf8(key))) << key;
    EXPECT_EQ(IE::forInspectionRow(QStringLiteral("16KB 페이지"), true), IE::pageSize16KB());
}

TEST(ExplanationLookup, AndroidVersionNames) {
    const QList<std::pair<int, std::optional<QString>>> cases{
        {32, QStringLiteral("Android 12L")}, {20, QStringLiteral("Android 4.4W")}, {28, QStringLiteral("Android 9")},
        {1, QStringLiteral("Android 1.0")},  {36, QStringLiteral("Android 16")},   {0, std::nullopt},
        {37, std::nullopt},                  {-3, std::nullopt},
    };
    for (const auto &[level, name] : cases)
        EXPECT_EQ(androidVersionName(level), name) << level;
}

TEST(ExplanationLookup, Permissions) {
    struct Case {
        QString name;
        QString title;
        bool caution;
    };
    const QList<Case> cases{
        {QStringLiteral("android.permission.CAMERA"), QStringLiteral("카메라"), false},
        {QStringLiteral("CAMERA"), QStringLiteral("카메라"), false},
        {QStringLiteral("com.google.android.gms.permission.AD_ID"), QStringLiteral("광고 ID"), true},
        {QStringLiteral("com.google.android.c2dm.permission.RECEIVE"), QStringLiteral("푸시 수신 (FCM)"), false},
        {QStringLiteral("android.permission.FOREGROUND_SERVICE"), QStringLiteral("포그라운드 서비스"), false},
        {QStringLiteral("android.permission.FOREGROUND_SERVICE_CAMERA"), QStringLiteral("포그라운드 서비스 · CAMERA"), false},
        {QStringLiteral("com.acme.app.DYNAMIC_RECEIVER_NOT_EXPORTED_PERMISSION"), QStringLiteral("앱 내부 리시버 보호 권한"), false},
        {QStringLiteral("com.sec.android.provider.badge.permission.READ"), QStringLiteral("런처 아이콘 배지"), false},
        {QStringLiteral("android.permission.READ_APP_BADGE"), QStringLiteral("런처 아이콘 배지"), false},
        // Outside the catalogue: titled by the short name, explained by kind.
        {QStringLiteral("android.permission.PROCESS_OUTGOING_CALLS"), QStringLiteral("PROCESS_OUTGOING_CALLS"), true},
        {QStringLiteral("android.permission.ANSWER_PHONE_CALLS"), QStringLiteral("ANSWER_PHONE_CALLS"), false},
        {QStringLiteral("android.permission.CHANGE_NETWORK_STATE"), QStringLiteral("CHANGE_NETWORK_STATE"), false},
        {QStringLiteral("com.acme.permission.C2D_MESSAGE"), QStringLiteral("com.acme.permission.C2D_MESSAGE"), false},
    };
    for (const Case &c : cases) {
        const IE e = IE::forPermission(c.name);
        EXPECT_EQ(e.title, c.title) << c.name.toStdString();
        EXPECT_EQ(e.code, c.name) << "the code is the name as asked";
        EXPECT_EQ(e.caution.has_value(), c.caution) << c.name.toStdString();
        EXPECT_FALSE(e.details.isEmpty()) << c.name.toStdString();
    }
    EXPECT_EQ(IE::forPermission(QStringLiteral("android.permission.CAMERA")).details.first(), EC::dangerousPermissionLine());
    EXPECT_EQ(IE::forPermission(QStringLiteral("android.permission.INTERNET")).details.first(), EC::normalPermissionLine());
    EXPECT_EQ(IE::forPermission(QStringLiteral("android.permission.SEND_SMS")).caution,
              IE::forPermission(QStringLiteral("android.permission.READ_SMS")).caution);
    // A kind decides the text, not the catalogue: a dangerous and a normal stranger differ.
    EXPECT_NE(IE::forPermission(QStringLiteral("android.permission.ANSWER_PHONE_CALLS")).summary,
              IE::forPermission(QStringLiteral("android.permission.CHANGE_NETWORK_STATE")).summary);
}

TEST(ExplanationLookup, Features) {
    const IE camera = IE::forFeature(QStringLiteral("android.hardware.camera"), true, QStringLiteral("CAMERA 권한"));
    EXPECT_EQ(camera.title, QStringLiteral("카메라"));
    EXPECT_EQ(camera.code, QStringLiteral("android.hardware.camera"));
    ASSERT_EQ(camera.details.size(), 4);
    EXPECT_EQ(camera.details[0], QStringLiteral("CAMERA 권한을 선언하면 자동으로 필수가 됩니다."));
    EXPECT_EQ(camera.details[1], QStringLiteral("필수 기능이라 이 기능이 없는 기기는 Google Play 에서 설치 대상에서 빠집니다."));
    EXPECT_TRUE(camera.details[2].startsWith(QStringLiteral("「(자동)」 은")));
    EXPECT_TRUE(camera.details[2].endsWith(QStringLiteral(" · 이유: CAMERA 권한")));
    EXPECT_EQ(camera.details[3],
              QStringLiteral("필수로 두지 않으려면 <uses-feature android:name=\"android.hardware.camera\" android:required=\"false\" /> 를 선언하세요."));

    const IE leanback = IE::forFeature(QStringLiteral("android.software.leanback"), false, std::nullopt);
    EXPECT_EQ(leanback.title, QStringLiteral("android.software.leanback"));
    EXPECT_EQ(leanback.summary, QStringLiteral("앱이 사용하는 기기 하드웨어 · 소프트웨어 기능입니다."));
    EXPECT_EQ(leanback.details,
              QStringList{QStringLiteral("선택 기능이라 없는 기기에도 설치됩니다. 앱이 기능 유무를 확인하고 동작해야 합니다.")});

    EXPECT_EQ(IE::forFeature(QStringLiteral("android.hardware.nfc"), true, QString()).details.size(), 1) << "an empty reason adds nothing";
    EXPECT_EQ(IE::forFeature(QStringLiteral("nfc"), true, std::nullopt).title, QStringLiteral("NFC")) << "the short name is found too";
}

TEST(ExplanationLookup, ManifestComponentsCompositionAndDigests) {
    EXPECT_EQ(IE::forManifestAttribute(QStringLiteral("testOnly")), EC::testOnlyExplanation());
    EXPECT_FALSE(IE::forManifestAttribute(QStringLiteral("android:allowBackup")));
    EXPECT_FALSE(IE::forManifestAttribute(QStringLiteral("allowbackup")));

    EXPECT_EQ(lookupCode(IE::forComponent(QStringLiteral("activity-alias"))), QStringLiteral("<activity-alias>"));
    EXPECT_FALSE(IE::forComponent(QStringLiteral("Activity")));
    EXPECT_FALSE(IE::forComponent(QStringLiteral("application")));

    const auto arm = IE::forComposition(QStringLiteral("네이티브 (arm64-v8a)"));
    ASSERT_TRUE(arm);
    EXPECT_EQ(arm->title, QStringLiteral("네이티브 (arm64-v8a)"));
    EXPECT_EQ(arm->code, QStringLiteral("lib/arm64-v8a/*.so"));
    EXPECT_EQ(arm->details.first(), QStringLiteral("arm64-v8a: 대부분의 최신 Android 폰 (64비트 ARM) 용입니다."));
    const auto bare = IE::forComposition(QStringLiteral("네이티브"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->code, QStringLiteral("lib/<abi>/*.so"));
    EXPECT_EQ(bare->details.first(), QStringLiteral("ABI 는 네이티브 코드가 동작하는 CPU 종류입니다."));
    EXPECT_EQ(lookupCode(IE::forComposition(QStringLiteral("네이티브 (mips)"))), QStringLiteral("lib/mips/*.so"));
    EXPECT_FALSE(IE::forComposition(QStringLiteral("META-INF")));
    EXPECT_EQ(IE::forComposition(QStringLiteral("META-INF (서명 · 버전 정보)"))->title, QStringLiteral("META-INF"));
    EXPECT_FALSE(IE::forComposition(QStringLiteral("dex")));

    EXPECT_FALSE(IE::forFingerprint(QStringLiteral("sha-256")));
    ASSERT_TRUE(IE::forFingerprint(QStringLiteral("SHA-256")));
    const QString playLine = IE::forFingerprint(QStringLiteral("SHA-256"))->details.last();
    EXPECT_EQ(IE::forFingerprint(QStringLiteral("SHA-1"))->details.last(), playLine);
    EXPECT_EQ(IE::forFingerprint(QStringLiteral("키 해시"))->details.last(), playLine);
    EXPECT_FALSE(IE::forFingerprint(QStringLiteral("MD5"))->details.contains(playLine));
}

TEST(ExplanationLookup, UsageDescriptions) {
    const IE camera = IE::forUsageDescription(QStringLiteral("NSCameraUsageDescription"));
    const QStringList common{QStringLiteral("사용자에게 권한을 물을 때 이 문구가 시스템 팝업에 표시됩니다."),
                             QStringLiteral("해당 기능을 쓰는데 키가 없으면 앱이 그 순간 강제 종료됩니다.")};
    const QString defaultCaution = QStringLiteral("문구가 비었거나 사용 목적이 모호하면 App Review 에서 거절될 수 있습니다.");
    EXPECT_EQ(camera.title, QStringLiteral("카메라"));
    EXPECT_EQ(camera.code, QStringLiteral("NSCameraUsageDescription"));
    EXPECT_EQ(camera.details, common);
    EXPECT_EQ(camera.caution, defaultCaution);

    const IE always = IE::forUsageDescription(QStringLiteral("NSLocationAlwaysAndWhenInUseUsageDescription"));
    ASSERT_EQ(always.details.size(), 4);
    EXPECT_EQ(always.details.mid(2), common);
    EXPECT_EQ(always.caution, QStringLiteral("백그라운드 위치가 꼭 필요한 이유가 드러나지 않으면 App Review 에서 거절될 수 있습니다."));

    const IE foo = IE::forUsageDescription(QStringLiteral("NSFooUsageDescription"));
    EXPECT_EQ(foo.title, QStringLiteral("Foo"));
    EXPECT_EQ(foo.summary, QStringLiteral("앱이 개인정보 · 기기 기능에 접근할 때 사용자에게 보여 줄 사용 목적 문구입니다."));
    EXPECT_EQ(foo.details, common);
    EXPECT_EQ(foo.caution, defaultCaution);

    const QList<std::pair<QString, QString>> titles{
        {QStringLiteral("NFCReaderUsageDescription"), QStringLiteral("NFC")},
        {QStringLiteral("NSUsageDescription"), QStringLiteral("NSUsageDescription")},
        {QStringLiteral("NSBarUsageDescriptionX"), QStringLiteral("BarUsageDescriptionX")},
        {QStringLiteral("FooUsageDescription"), QStringLiteral("Foo")},
        {QStringLiteral("NS"), QStringLiteral("NS")},
    };
    for (const auto &[key, title] : titles)
        EXPECT_EQ(IE::usageDescriptionTitle(key), title) << key.toStdString();
}

TEST(ExplanationLookup, EntitlementsAndBackgroundModes) {
    const QList<std::pair<QString, QString>> entitlements{
        {QStringLiteral("com.apple.developer.associated-domains"), QStringLiteral("Associated Domains")},
        {QStringLiteral("beta-reports-active"), QStringLiteral("TestFlight 베타 리포트")}, // second catalogue
        {QStringLiteral("com.apple.developer.carplay-audio"), QStringLiteral("CarPlay")},
        {QStringLiteral("com.apple.developer.carplay-"), QStringLiteral("CarPlay")},
        {QStringLiteral("com.acme.custom"), QStringLiteral("com.acme.custom")},
    };
    for (const auto &[key, title] : entitlements) {
        const IE e = IE::forEntitlement(key);
        EXPECT_EQ(e.title, title) << key.toStdString();
        EXPECT_EQ(e.code, key);
    }
    EXPECT_TRUE(IE::forEntitlement(QStringLiteral("get-task-allow")).caution);
    EXPECT_FALSE(IE::forEntitlement(QStringLiteral("com.acme.custom")).caution);

    const IE audio = IE::forBackgroundMode(QStringLiteral("audio"));
    const IE other = IE::forBackgroundMode(QStringLiteral("Audio"));
    EXPECT_EQ(audio.title, QStringLiteral("오디오 · AirPlay"));
    EXPECT_EQ(other.title, QStringLiteral("Audio"));
    EXPECT_EQ(other.code, QStringLiteral("Audio"));
    EXPECT_EQ(audio.details, other.details);
    EXPECT_EQ(audio.caution, other.caution);
    EXPECT_NE(audio.summary, other.summary);
}

TEST(ExplanationLookup, PrivacyLabels) {
    const QList<std::pair<QString, QString>> dataTypes{
        {QStringLiteral("EmailAddress"), QStringLiteral("이메일 주소")},
        {QStringLiteral("NSPrivacyCollectedDataTypeEmailAddress"), QStringLiteral("이메일 주소")},
        {QStringLiteral("NSPrivacyCollectedDataTypePhotosorVideos"), QStringLiteral("사진 또는 동영상")},
        {QStringLiteral("PhotosOrVideos"), QStringLiteral("사진 또는 동영상")},
        {QStringLiteral("NSPrivacyCollectedDataTypeFoo"), QStringLiteral("Foo")},
        {QStringLiteral("NSPrivacyCollectedDataType"), QStringLiteral("NSPrivacyCollectedDataType")},
        {QStringLiteral("emailaddress"), QStringLiteral("emailaddress")},
    };
    for (const auto &[type, label] : dataTypes)
        EXPECT_EQ(IE::collectedDataTypeLabel(type), label) << type.toStdString();
    const QList<std::pair<QString, QString>> categories{
        {QStringLiteral("UserDefaults"), QStringLiteral("UserDefaults")},
        {QStringLiteral("NSPrivacyAccessedAPICategoryUserDefaults"), QStringLiteral("UserDefaults")},
        {QStringLiteral("NSPrivacyAccessedAPICategoryDiskSpace"), QStringLiteral("디스크 공간")},
        {QStringLiteral("NSPrivacyAccessedAPICategory"), QStringLiteral("NSPrivacyAccessedAPICategory")},
    };
    for (const auto &[category, label] : categories)
        EXPECT_EQ(IE::accessedAPICategoryLabel(category), label) << category.toStdString();
}
