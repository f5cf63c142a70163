#include "inspection/ArtifactInspector.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

using AI = ArtifactInspector;
using Tone = ArtifactInspection::Tone;

namespace {

const QDateTime now = QDateTime(QDate(2026, 1, 31), QTime(12, 0));

std::optional<ArtifactInspection::Row> verdictRow(const ArtifactInspection &inspection, const QString &label) {
    for (const auto &r : inspection.rows)
        if (r.labelText() == label)
            return r;
    return std::nullopt;
}

ArtifactInspection android() {
    ArtifactInspection i = ArtifactInspection::create(AppPlatform::android, QStringLiteral("/x/app.apk"), 1);
    i.packageName = QStringLiteral("com.acme");
    i.version = QStringLiteral("1.0");
    i.versionCode = QStringLiteral("7");
    i.minSdk = QStringLiteral("24");
    i.targetSdk = QStringLiteral("36");
    return i;
}

AndroidArtifactDetails::Certificate certificate(const QString &subject, const QDateTime &until) {
    AndroidArtifactDetails::Certificate c;
    c.subject = subject;
    c.validUntil = until;
    return c;
}

} // namespace

TEST(VerdictRules, ExpectationRows) {
    struct Case {
        std::optional<QString> actual, expected;
        QString value;
        Tone tone;
        QStringList messages;
    };
    const QList<Case> cases{
        {QStringLiteral("1.0"), std::nullopt, QStringLiteral("1.0"), Tone::neutral, {}},
        {std::nullopt, std::nullopt, QStringLiteral("—"), Tone::neutral, {}},
        {QStringLiteral("1.0"), QStringLiteral("1.0"), QStringLiteral("1.0"), Tone::neutral, {}},
        {QStringLiteral(" 1.0"), QStringLiteral("1.0"), QStringLiteral(" 1.0 (기대 1.0)"), Tone::bad,
         {QStringLiteral("versionName 불일치: 기대 1.0 · 실제  1.0")}},
        {std::nullopt, QStringLiteral("9"), QStringLiteral("— (기대 9)"), Tone::bad, {QStringLiteral("versionName 없음: 기대 9")}},
    };
    for (const Case &c : cases) {
        QList<ArtifactInspection::Row> rows;
        QList<StoredText> messages;
        AI::expectationRows(QStringLiteral("versionName"), c.actual, c.expected, true, rows, messages);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.first().valueText(), c.value);
        EXPECT_EQ(rows.first().tone, c.tone);
        EXPECT_EQ(StoredText::texts(messages), c.messages);
    }
    AI::Expectation blanks;
    blanks.version = QStringLiteral(" \n ");
    blanks.build = QStringLiteral(" 7 ");
    EXPECT_FALSE(blanks.normalized().version);
    EXPECT_EQ(blanks.normalized().build, QStringLiteral("7"));
}

TEST(VerdictRules, AndroidTable) {
    struct Case {
        const char *name;
        std::function<void(ArtifactInspection &, AI::Expectation &, AI::AndroidExtras &)> setup;
        QString label;
        std::optional<QString> value; // none: the row is absent
        Tone tone;
        QString warning; // a warning the case must produce, or empty
    };
    using E = AI::Expectation;
    using X = AI::AndroidExtras;
    const QList<Case> cases{
        {"target below Play", [](auto &i, E &e, X &) { i.targetSdk = "35"; e.playMinTargetSdk = 36; }, "targetSdk",
         QStringLiteral("35 (Play 기준 36 미만)"), Tone::warn,
         "targetSdk 35 · Google Play 는 새 앱 · 업데이트에 targetSdk 36 이상을 요구합니다 (Wear OS · TV · Automotive · XR 은 기준이 다름)"},
        {"target at Play", [](auto &, E &e, X &) { e.playMinTargetSdk = 36; }, "targetSdk", QStringLiteral("36"), Tone::ok, ""},
        {"target not a number", [](auto &i, E &e, X &) { i.targetSdk = "Tiramisu"; e.playMinTargetSdk = 36; }, "targetSdk",
         QStringLiteral("Tiramisu"), Tone::neutral, ""},
        {"v1 only, verified", [](auto &i, E &, X &x) { i.signatureSchemes = {{"v1", true}, {"v2", false}}; x.apksignerVerified = true; },
         "서명 스킴", QStringLiteral("v1"), Tone::warn, "v2/v3 서명이 없습니다 (v1 JAR 서명만) · Android 11+ 에서 설치되지 않습니다"},
        {"v1 v4", [](auto &i, E &, X &x) { i.signatureSchemes = {{"v1", true}, {"v4", true}}; x.apksignerVerified = true; },
         "서명 스킴", QStringLiteral("v1 v4"), Tone::warn, ""},
        {"v1 v2", [](auto &i, E &, X &x) { i.signatureSchemes = {{"v1", true}, {"v2", true}}; x.apksignerVerified = true; },
         "서명 스킴", QStringLiteral("v1 v2"), Tone::ok, ""},
        {"v1 not verified", [](auto &i, E &, X &x) { i.signatureSchemes = {{"v1", true}}; x.apksignerVerified = false; },
         "서명 스킴", QStringLiteral("v1"), Tone::neutral, ""},
        {"apksigner unknown", [](auto &, E &, X &) {}, "서명 검증", QStringLiteral("확인 불가"), Tone::warn, ""},
        {"debug key in release", [](auto &i, E &e, X &) {
             i.android = AndroidArtifactDetails();
             i.android->certificates << certificate("CN=Android Debug, O=Android", now.addYears(5));
             e.distribution = "RELEASE";
         }, "서명 키", QStringLiteral("디버그 키 (CN=Android Debug)"), Tone::bad, ""},
        {"debug key otherwise", [](auto &i, E &, X &) {
             i.android = AndroidArtifactDetails();
             i.android->certificates << certificate("cn=android debug", now.addYears(5));
         }, "서명 키", QStringLiteral("디버그 키 (CN=Android Debug)"), Tone::warn, ""},
        {"expiry today", [](auto &i, E &, X &) {
             i.android = AndroidArtifactDetails();
             i.android->certificates << certificate("CN=a", now.addYears(3)) << certificate("CN=b", QDateTime(QDate(2026, 1, 31), QTime(1, 0)));
         }, "인증서 만료", QStringLiteral("2026-01-31 (0년 남음)"), Tone::neutral, ""},
        {"expired yesterday", [](auto &i, E &, X &) {
             i.android = AndroidArtifactDetails();
             i.android->certificates << certificate("CN=b", QDateTime(QDate(2026, 1, 30), QTime(23, 0)));
         }, "인증서 만료", QStringLiteral("만료됨 (2026-01-30)"), Tone::bad, "서명 인증서가 2026-01-30 에 만료됐습니다"},
        {"page size, one library twice", [](auto &i, E &, X &) {
             i.android = AndroidArtifactDetails();
             AndroidArtifactDetails::PageSizeCheck c;
             c.checkedLibraries = 3;
             c.elfMisaligned = {"lib/arm64-v8a/liba.so (4KB)"};
             c.zipMisaligned = {"lib/arm64-v8a/liba.so"};
             i.android->pageSize = c;
             i.targetSdk = "35";
         }, "16KB 페이지", QStringLiteral("미지원 1개"), Tone::bad, ""},
        {"page size, two libraries, old target", [](auto &i, E &, X &) {
             i.android = AndroidArtifactDetails();
             AndroidArtifactDetails::PageSizeCheck c;
             c.checkedLibraries = 3;
             c.elfMisaligned = {"a.so (4KB)", "b.so (4KB)"};
             i.android->pageSize = c;
             i.targetSdk = "34";
         }, "16KB 페이지", QStringLiteral("미지원 2개"), Tone::warn, ""},
        {"cleartext by old target", [](auto &i, E &, X &) {
             i.android = AndroidArtifactDetails();
             i.android->manifest = AndroidArtifactDetails::ManifestSecurity();
             i.targetSdk = "27";
         }, "평문 HTTP", QStringLiteral("허용"), Tone::warn, ""},
        {"cleartext blocked by target", [](auto &i, E &, X &) {
             i.android = AndroidArtifactDetails();
             i.android->manifest = AndroidArtifactDetails::ManifestSecurity();
             i.targetSdk = "28";
         }, "평문 HTTP", QStringLiteral("차단"), Tone::ok, ""},
        {"cleartext unknown target", [](auto &i, E &, X &) {
             i.android = AndroidArtifactDetails();
             i.android->manifest = AndroidArtifactDetails::ManifestSecurity();
             i.targetSdk.reset();
         }, "평문 HTTP", QStringLiteral("networkSecurityConfig 로 결정"), Tone::neutral, ""},
        {"exported components", [](auto &i, E &, X &) {
             i.android = AndroidArtifactDetails();
             i.android->manifest = AndroidArtifactDetails::ManifestSecurity();
             i.android->manifest->componentCount = 7;
         }, "외부 공개 컴포넌트", QStringLiteral("0개 (권한 없음 0) / 전체 7"), Tone::neutral, ""},
        {"no DEX row for zero", [](auto &i, E &, X &) {
             i.android = AndroidArtifactDetails();
             i.android->dexCount = 0;
         }, "DEX", std::nullopt, Tone::neutral, ""},
        {"no android details", [](auto &, E &, X &) {}, "16KB 페이지", std::nullopt, Tone::neutral, ""},
        {"debuggable release", [](auto &i, E &e, X &) { i.debuggable = true; e.distribution = "release"; }, "debuggable",
         QStringLiteral("예"), Tone::bad, "release 빌드인데 android:debuggable 이 켜져 있습니다"},
        {"apk without abis", [](auto &, E &, X &) {}, "ABI", QStringLiteral("없음 (네이티브 라이브러리 없음)"), Tone::neutral, ""},
    };
    for (const Case &c : cases) {
        ArtifactInspection inspection = android();
        AI::Expectation expectation;
        AI::AndroidExtras extras(AI::AndroidKind::apk);
        c.setup(inspection, expectation, extras);
        AI::androidRules(inspection, expectation, extras, now);
        const auto found = verdictRow(inspection, QString::fromUtf8(c.label.toUtf8()));
        if (!c.value) {
            EXPECT_FALSE(found) << c.name;
            continue;
        }
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(found->valueText(), *c.value) << c.name;
        EXPECT_EQ(found->tone, c.tone) << c.name;
        if (!c.warning.isEmpty()) {
            EXPECT_TRUE(StoredText::texts(inspection.warnings).contains(c.warning)) << c.name << StoredText::texts(inspection.warnings).join('\n').toStdString();
        }
    }
}

TEST(VerdictRules, AndroidSummaryAndWarningMerge) {
    ArtifactInspection inspection = android();
    inspection.debuggable = true;
    inspection.permissions = {"android.permission.CAMERA", "com.acme.X"};
    inspection.warnings = {QStringLiteral("release 빌드인데 android:debuggable 이 켜져 있습니다"), QStringLiteral("earlier")};
    AI::Expectation expectation;
    expectation.distribution = QStringLiteral("release");
    AI::AndroidExtras extras(AI::AndroidKind::aab);
    extras.jarSigned = true;
    extras.hasMapping = true;
    AI::androidRules(inspection, expectation, extras, now);
    AI::androidRules(inspection, expectation, extras, now);
    EXPECT_EQ(StoredText::texts(inspection.warnings), (QStringList{"earlier", "release 빌드인데 android:debuggable 이 켜져 있습니다"}));
    EXPECT_EQ(inspection.summaryLine.text(), QStringLiteral("JAR 서명 OK · 매핑 포함 · debuggable ✓ · minSdk 24 · 권한 1 · 문제 1건"));
    EXPECT_FALSE(inspection.isHealthy);
    EXPECT_EQ(extras.verifierName, QStringLiteral("apksigner"));

    ArtifactInspection bare = ArtifactInspection::create(AppPlatform::android, "a.aab", 1);
    AI::androidRules(bare, {}, AI::AndroidExtras(AI::AndroidKind::aab), now);
    EXPECT_EQ(bare.summaryLine.text(), QStringLiteral("서명 미확인"));
    EXPECT_EQ(verdictRow(bare, QStringLiteral("JAR 서명"))->valueText(), QStringLiteral("확인 불가"));
}

TEST(VerdictRules, IOSTable) {
    struct Case {
        const char *name;
        std::function<void(ArtifactInspection &, AI::Expectation &, AI::IOSExtras &)> setup;
        QString label;
        std::optional<QString> value;
        Tone tone;
        QString message;
    };
    using E = AI::Expectation;
    using X = AI::IOSExtras;
    auto profile = [](ArtifactInspection &i, const QString &kind) {
        i.profileName = QStringLiteral("P");
        i.profileKind = kind;
    };
    const QList<Case> cases{
        {"unsigned", [](auto &i, E &, X &) { i.signatureValid = false; }, "서명 검증", QStringLiteral("서명 없음"), Tone::bad, "코드 서명이 없습니다"},
        {"broken", [](auto &i, E &, X &) { i.signatureValid = false; i.signingIdentity = "Apple Distribution: A"; }, "서명 검증",
         QStringLiteral("어긋남"), Tone::bad, "코드 서명 검증 실패 (codesign --verify --deep --strict)"},
        {"unknown", [](auto &, E &, X &) {}, "서명 검증", QStringLiteral("확인 불가"), Tone::warn, "코드 서명을 확인하지 못했습니다"},
        {"no codesign here", [](auto &, E &, X &x) { x.codesignMissing = true; }, "서명 검증",
         QStringLiteral("확인 불가 (Mac 필요)"), Tone::warn,
         "코드 서명은 macOS 의 codesign 으로 확인합니다. Xcode 가 설치된 Mac 이 필요합니다."},
        {"team expected but absent", [](auto &, E &e, X &) { e.teamID = "T1"; }, "팀 ID", QStringLiteral("—"), Tone::neutral, ""},
        {"team mismatch", [](auto &i, E &e, X &) { e.teamID = "T1"; i.teamID = "T2"; }, "팀 ID", QStringLiteral("T2 (기대 T1)"),
         Tone::bad, "팀 ID 불일치: 기대 T1 · 실제 T2"},
        {"expiry in 30 days", [&](auto &i, E &, X &) { profile(i, "Ad Hoc"); i.profileExpiry = now.addDays(30); }, "프로파일 만료",
         QStringLiteral("D-30 (2026-03-02)"), Tone::warn, "프로비저닝 프로파일 만료가 30일 남았습니다 (2026-03-02)"},
        {"expiry in 31 days", [&](auto &i, E &, X &) { profile(i, "Ad Hoc"); i.profileExpiry = now.addDays(31); }, "프로파일 만료",
         QStringLiteral("D-31 (2026-03-03)"), Tone::ok, ""},
        {"expired a second ago", [&](auto &i, E &, X &) { profile(i, "Ad Hoc"); i.profileExpiry = now.addSecs(-1); }, "프로파일 만료",
         QStringLiteral("만료됨 2026-01-31"), Tone::bad, "프로비저닝 프로파일이 만료되었습니다 (2026-01-31)"},
        {"wildcard with app-store", [&](auto &i, E &e, X &) { profile(i, "와일드카드"); e.distribution = "app-store"; }, "프로파일 종류",
         QStringLiteral("와일드카드"), Tone::ok, ""},
        {"developer with app-store", [&](auto &i, E &e, X &) { profile(i, "Developer"); e.distribution = "app-store"; }, "프로파일 종류",
         QStringLiteral("Developer (Export App Store)"), Tone::bad, "프로파일 종류(Developer)가 Export 방식(App Store)과 맞지 않습니다"},
        {"get-task-allow, distribution profile", [&](auto &i, E &, X &) { profile(i, "Distribution"); i.getTaskAllow = true; },
         "get-task-allow", QStringLiteral("true"), Tone::bad, "배포 빌드에 get-task-allow 가 켜져 있습니다 (디버그 서명)"},
        {"get-task-allow, developer profile", [&](auto &i, E &, X &) { profile(i, "Developer"); i.getTaskAllow = true; },
         "get-task-allow", QStringLiteral("true"), Tone::neutral, ""},
        {"aps development without method", [](auto &, E &, X &x) { x.apsEnvironment = "development"; }, "aps-environment",
         QStringLiteral("development"), Tone::neutral, ""},
        {"aps development with ad-hoc", [](auto &, E &e, X &x) { x.apsEnvironment = "development"; e.distribution = "ad-hoc"; },
         "aps-environment", QStringLiteral("development"), Tone::warn,
         "릴리스 Export 인데 aps-environment 가 development 입니다 (푸시가 sandbox 로 갑니다)"},
        {"app-store without profile", [](auto &, E &e, X &) { e.distribution = "app-store"; }, "프로파일",
         QStringLiteral("embedded.mobileprovision 없음"), Tone::neutral, ""},
        {"ad-hoc without profile", [](auto &, E &e, X &) { e.distribution = "ad-hoc"; }, "프로파일", QStringLiteral("embedded.mobileprovision 없음"),
         Tone::warn, "embedded.mobileprovision 이 없습니다 (App Store 외 배포는 설치되지 않습니다)"},
        {"unreadable profile", [](auto &, E &, X &x) { x.hasEmbeddedProfile = true; }, "프로파일", QStringLiteral("파싱 실패"), Tone::warn, ""},
        {"no privacy row when unknown", [](auto &, E &, X &) {}, "프라이버시 매니페스트", std::nullopt, Tone::neutral, ""},
        {"privacy manifest missing", [](auto &, E &, X &x) { x.hasPrivacyManifest = false; }, "프라이버시 매니페스트 없음",
         QStringLiteral("PrivacyInfo.xcprivacy"), Tone::warn, "앱 번들에 PrivacyInfo.xcprivacy 가 없습니다"},
        {"frameworks empty", [](auto &, E &, X &) {}, "프레임워크", QStringLiteral("없음"), Tone::neutral, ""},
        {"entitlements sorted", [](auto &i, E &, X &) { i.entitlements = {{"b", "1"}, {"a", "2"}}; }, "Entitlements",
         QStringLiteral("2개\na\nb"), Tone::neutral, ""},
    };
    for (const Case &c : cases) {
        ArtifactInspection inspection = ArtifactInspection::create(AppPlatform::ios, QStringLiteral("/x/App.ipa"), 1);
        AI::Expectation expectation;
        AI::IOSExtras extras;
        c.setup(inspection, expectation, extras);
        AI::iosChecks(inspection, expectation, extras, now);
        const auto found = verdictRow(inspection, c.label);
        if (!c.value) {
            EXPECT_FALSE(found) << c.name;
            continue;
        }
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(found->valueText(), *c.value) << c.name;
        EXPECT_EQ(found->tone, c.tone) << c.name;
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(StoredText::texts(inspection.warnings).contains(c.message)) << c.name << StoredText::texts(inspection.warnings).join('\n').toStdString();
        }
    }
}

TEST(VerdictRules, IOSSummary) {
    ArtifactInspection inspection = ArtifactInspection::create(AppPlatform::ios, QStringLiteral("/x/App.ipa"), 1);
    inspection.signatureValid = true;
    inspection.signingIdentity = QStringLiteral("Apple Distribution: A");
    inspection.profileName = QStringLiteral("P");
    inspection.profileKind = QStringLiteral("Ad Hoc");
    inspection.profileDeviceCount = 3;
    inspection.profileExpiry = now.addDays(10);
    inspection.getTaskAllow = true;
    AI::Expectation expectation;
    expectation.distribution = QStringLiteral("ad-hoc");
    AI::iosChecks(inspection, expectation, {}, now);
    EXPECT_EQ(inspection.summaryLine.text(), QStringLiteral("서명 OK · Ad Hoc · 3대 · 만료 D-10 · 문제 1건"));
    ASSERT_GE(inspection.warnings.size(), 2);
    EXPECT_TRUE(StoredText::texts(inspection.warnings).at(inspection.warnings.size() - 2).startsWith(QStringLiteral("프로비저닝 프로파일 만료가 10일")));
    EXPECT_EQ(StoredText::texts(inspection.warnings).last(), QStringLiteral("배포 빌드에 get-task-allow 가 켜져 있습니다 (디버그 서명)"));
}
