#include "support/inspection/InspectionSamples.h"

#include "inspection/ArtifactInspector.h"

#include <QJsonObject>

namespace InspectionSamples {

namespace {
const QDateTime sampleNow = QDateTime(QDate(2026, 1, 31), QTime(12, 0));
} // namespace

// An APK's inspection as the verdict rules leave it, with its Android details.
ArtifactInspection apk() {
    ArtifactInspection i = ArtifactInspection::create(AppPlatform::android, QStringLiteral("/out/acme-release.apk"), 18'400'000);
    i.appName = QStringLiteral("에이크미 메모");
    i.packageName = QStringLiteral("com.acme.memo");
    i.version = QStringLiteral("2.4.0");
    i.versionCode = QStringLiteral("240");
    i.minSdk = QStringLiteral("24");
    i.targetSdk = QStringLiteral("34");
    i.debuggable = false;
    i.abis = {QStringLiteral("arm64-v8a"), QStringLiteral("armeabi-v7a")};
    i.signers = {QStringLiteral("CN=Acme, O=Acme Inc")};
    i.signatureSchemes = {{QStringLiteral("v2"), true}, {QStringLiteral("v3"), true}};
    i.permissions = {QStringLiteral("android.permission.CAMERA"), QStringLiteral("android.permission.INTERNET"),
                     QStringLiteral("android.permission.ACCESS_FINE_LOCATION")};
    AndroidArtifactDetails details;
    AndroidArtifactDetails::Certificate certificate;
    certificate.subject = QStringLiteral("CN=Acme, O=Acme Inc");
    certificate.sha256 = QStringLiteral("AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89");
    certificate.validUntil = sampleNow.addYears(25);
    details.certificates = {certificate};
    details.localeCount = 12;
    details.dexCount = 3;
    details.features = {{QStringLiteral("android.hardware.camera"), true, std::nullopt}};
    AndroidArtifactDetails::ManifestSecurity manifest;
    manifest.allowBackup = true;
    manifest.usesCleartextTraffic = true;
    manifest.exported = {{QStringLiteral("activity"), QStringLiteral("com.acme.memo.MainActivity"), std::nullopt, false},
                         {QStringLiteral("receiver"), QStringLiteral("com.acme.memo.BootReceiver"), std::nullopt, true}};
    manifest.componentCount = 9;
    details.manifest = manifest;
    AndroidArtifactDetails::PageSizeCheck pageSize;
    pageSize.checkedLibraries = 2;
    pageSize.elfMisaligned = {QStringLiteral("lib/arm64-v8a/libold.so")};
    pageSize.libraries = {{QStringLiteral("lib/arm64-v8a/libold.so"), 4096}, {QStringLiteral("lib/arm64-v8a/libnew.so"), 16384}};
    details.pageSize = pageSize;
    details.composition = {{QStringLiteral("DEX"), 3, 6'000'000, 14'000'000}, {QStringLiteral("리소스"), 420, 5'000'000, 9'000'000}};
    i.android = details;
    ArtifactInspector::AndroidExtras extras;
    extras.apksignerVerified = true;
    extras.hasMapping = false;
    extras.compileSdk = QStringLiteral("34");
    extras.launchableActivity = QStringLiteral("com.acme.memo.MainActivity");
    ArtifactInspector::androidRules(i, {}, extras, sampleNow);
    return i;
}

ArtifactInspection ipa() {
    ArtifactInspection i = ArtifactInspection::create(AppPlatform::ios, QStringLiteral("/out/Acme.ipa"), 42'000'000);
    i.appName = QStringLiteral("Acme");
    i.bundleID = QStringLiteral("com.acme.app");
    i.version = QStringLiteral("1.2");
    i.build = QStringLiteral("45");
    i.minOS = QStringLiteral("16.0");
    i.signingIdentity = QStringLiteral("Apple Distribution: Acme Inc (TEAM123456)");
    i.teamID = QStringLiteral("TEAM123456");
    i.signatureValid = true;
    i.hardenedRuntime = false;
    i.profileName = QStringLiteral("Acme App Store");
    i.profileUUID = QStringLiteral("8F3C1E2A-0000-4000-8000-1234567890AB");
    i.profileKind = QStringLiteral("App Store");
    i.profileExpiry = sampleNow.addDays(20);
    i.profileDeviceCount = 0;
    i.getTaskAllow = false;
    i.entitlements = {{QStringLiteral("aps-environment"), QStringLiteral("production")}};
    i.embeddedFrameworks = {QStringLiteral("Alamofire.framework")};
    i.architectures = {QStringLiteral("arm64")};
    i.usageDescriptions = {{QStringLiteral("NSCameraUsageDescription"), QStringLiteral("사진을 찍어 메모에 붙입니다.")},
                           {QStringLiteral("NSLocationWhenInUseUsageDescription"), QString()}};
    i.store = QJsonObject{{QStringLiteral("hasPrivacyManifest"), false}, {QStringLiteral("tracking"), false}};
    ArtifactInspector::IOSExtras extras;
    extras.hasPrivacyManifest = false;
    extras.hasEmbeddedProfile = true;
    extras.profileTeamID = QStringLiteral("TEAM123456");
    extras.profileAppID = QStringLiteral("TEAM123456.com.acme.app");
    extras.apsEnvironment = QStringLiteral("production");
    extras.cdHash = QStringLiteral("3f2a9c");
    extras.xcodeVersion = QStringLiteral("16.2");
    extras.sdkName = QStringLiteral("iphoneos18.2");
    extras.deviceFamilies = {QStringLiteral("iPhone"), QStringLiteral("iPad")};
    ArtifactInspector::iosChecks(i, {}, extras, sampleNow);
    return i;
}

} // namespace InspectionSamples
