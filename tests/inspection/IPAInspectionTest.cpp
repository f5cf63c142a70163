// IPA inspections: archives made here, a CMS-signed embedded profile made with OpenSSL, and a
// stand-in codesign (macOS only), with the program's own ZIP reader unpacking.

#include "inspection/ArtifactInspector.h"

#include "QtPrinters.h"
#include "platform/PropertyList.h"
#include "HeldTool.h"
#include "platform/AppPaths.h"
#include "support/PrivateTemporaryFolder.h"
#include "support/TestSupport.h"
#include "support/inspection/SignedMachO.h"
#include "support/inspection/TestZipWriter.h"
#include "support/ios/ProfileFixtures.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using AI = ArtifactInspector;
using Tone = ArtifactInspection::Tone;

namespace {

// The head of a thin 64-bit arm64 Mach-O executable.
QByteArray machO(quint32 cpuType, quint32 subtype) {
    return TestZipWriter::u32(0xfeedfacf) + TestZipWriter::u32(cpuType) + TestZipWriter::u32(subtype) + QByteArray(64, '\0');
}

QByteArray universal(const QList<std::pair<quint32, quint32>> &slices) {
    auto big = [](quint32 v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = char((v >> (24 - 8 * i)) & 0xff);
        return b;
    };
    QByteArray bytes = big(0xcafebabe) + big(quint32(slices.size()));
    for (const auto &[type, sub] : slices)
        bytes += big(type) + big(sub) + big(4096) + big(100) + big(14);
    return bytes + QByteArray(64, '\0');
}

struct IPA {
    QVariantMap info{{"CFBundleIdentifier", "com.acme.app"},
                     {"CFBundleShortVersionString", "1.2"},
                     {"CFBundleVersion", "7"},
                     {"MinimumOSVersion", "16.0"},
                     {"CFBundleDisplayName", QVariantList{"not", "text"}},
                     {"CFBundleName", "Acme"},
                     {"CFBundleExecutable", "App"},
                     {"DTXcode", "1641"},
                     {"DTSDKName", "iphoneos18.2"},
                     {"UIDeviceFamily", QVariantList{qint64(1), qint64(2)}},
                     {"NSCameraUsageDescription", "사진을 찍습니다"},
                     {"UIBackgroundModes", QVariantList{"remote-notification"}}};
    std::optional<QByteArray> profile = ProfileFixtures::signedProfile(ProfileFixtures::Profile());
    QByteArray executable = machO(0x0100000c, 0);
    QList<std::pair<QString, QByteArray>> extra{{"Frameworks/B.framework/B", "b"},
                                                {"Frameworks/A.framework/A", "a"},
                                                {"Frameworks/libx.dylib", "x"},
                                                {"Frameworks/C.FRAMEWORK/C", "c"},
                                                {"PlugIns/Widget.appex/Widget", "w"},
                                                {"Extensions/Intent.appex/Intent", "i"},
                                                {"PrivacyInfo.xcprivacy", "<plist/>"}};

    QString write(const QString &folder, const QString &app = QStringLiteral("Payload/App.app/")) const {
        TestZipWriter zip;
        zip.add(app + QStringLiteral("Info.plist"), ProfileFixtures::binaryPlist(info), true);
        zip.add(app + QStringLiteral("App"), executable, true);
        if (profile)
            zip.add(app + QStringLiteral("embedded.mobileprovision"), *profile);
        for (const auto &[name, bytes] : extra)
            zip.add(app + name, bytes);
        const QString path = QDir(folder).filePath(QStringLiteral("App.ipa"));
        TestSupport::writeFile(path, zip.finish());
        return path;
    }
};

// The stand-in codesign for the duration of a test, with its mode and entitlements.
struct FakeCodesign {
    InspectionToolPaths saved = InspectionToolPaths::current();
    QTemporaryDir dir;
    TestSupport::ScopedEnv mode;
    TestSupport::ScopedEnv entitlements;
    FakeCodesign(const QByteArray &modeName, const QVariantMap &signedEntitlements = {})
        : mode("FAKE_CODESIGN_MODE", modeName),
          entitlements("FAKE_CODESIGN_ENTITLEMENTS", dir.filePath(QStringLiteral("ent.plist")).toUtf8()) {
        TestSupport::writeFile(dir.filePath(QStringLiteral("ent.plist")), ProfileFixtures::xmlPlist(signedEntitlements));
        InspectionToolPaths paths = saved;
        paths.codesign = TestSupport::supportPath(QStringLiteral("inspection/codesign"));
        paths.ditto.clear();
        paths.security = QStringLiteral("/nonexistent/security");
        paths.lipo = QStringLiteral("/nonexistent/lipo");
        InspectionToolPaths::setCurrent(paths);
    }
    ~FakeCodesign() { InspectionToolPaths::setCurrent(saved); }
};

std::optional<ArtifactInspection::Row> ipaRow(const ArtifactInspection &inspection, const QString &label) {
    for (const auto &r : inspection.rows)
        if (r.labelText() == label)
            return r;
    return std::nullopt;
}

QStringList leftovers() { return QDir(QDir::tempPath()).entryList({QStringLiteral("Dovenrik-inspect-*")}, QDir::Dirs); }

} // namespace

TEST(IPAInspection, SignedAppWithEmbeddedProfile) {
    const PrivateTemporaryFolder temporaryFolder;
    FakeCodesign codesign("signed", {{"get-task-allow", true}, {"aps-environment", "production"}});
    QTemporaryDir dir;
    const QString ipa = IPA().write(dir.path());
    AI::Expectation expectation;
    expectation.distribution = QStringLiteral("ad-hoc");
    expectation.teamID = QStringLiteral("ABCDE12345");
    const ArtifactInspection inspection = AI::inspectIPA(ipa, expectation);

    EXPECT_TRUE(inspection.errors.isEmpty()) << StoredText::texts(inspection.errors).join('\n').toStdString();
    EXPECT_EQ(inspection.platform, AppPlatform::ios);
    EXPECT_EQ(inspection.bundleID, QStringLiteral("com.acme.app"));
    EXPECT_EQ(inspection.appName, QStringLiteral("Acme")); // the display name is no text
    EXPECT_EQ(inspection.signingIdentity, QStringLiteral("Apple Distribution: Acme Corp (ABCDE12345)"));
    EXPECT_EQ(inspection.teamID, QStringLiteral("ABCDE12345"));
    EXPECT_EQ(inspection.signatureValid, true);
    EXPECT_EQ(inspection.hardenedRuntime, true);
    EXPECT_EQ(inspection.profileKind, QStringLiteral("Ad Hoc"));
    EXPECT_EQ(inspection.profileDeviceCount, 3);
    EXPECT_EQ(inspection.getTaskAllow, true); // the signed entitlement wins over the profile
    EXPECT_EQ(inspection.architectures, QStringList{QStringLiteral("arm64")});
    EXPECT_EQ(inspection.embeddedFrameworks, (QStringList{"A.framework", "B.framework", "libx.dylib"}));
    EXPECT_EQ(inspection.appExtensions, (QStringList{"Widget.appex", "Intent.appex"}));
    EXPECT_EQ(inspection.usageDescriptions.value(QStringLiteral("NSCameraUsageDescription")), QStringLiteral("사진을 찍습니다"));
    EXPECT_EQ(inspection.backgroundModes, QStringList{QStringLiteral("remote-notification")});
    EXPECT_EQ(inspection.entitlements.value(QStringLiteral("aps-environment")), QStringLiteral("production"));
    EXPECT_FALSE(inspection.rawOutputs.value(QStringLiteral("codesign")).contains(QStringLiteral("Specifying ':'")));
    EXPECT_TRUE(inspection.rawOutputs.value(QStringLiteral("codesign")).contains(QStringLiteral("<plist")));
    EXPECT_TRUE(inspection.rawOutputs.value(QStringLiteral("profile")).contains(QStringLiteral("<plist")));

    EXPECT_EQ(ipaRow(inspection, QStringLiteral("기기"))->valueText(), QStringLiteral("iPhone, iPad"));
    EXPECT_EQ(ipaRow(inspection, QStringLiteral("빌드 도구"))->valueText(), QStringLiteral("Xcode 16.4.1 · iphoneos18.2"));
    EXPECT_EQ(ipaRow(inspection, QStringLiteral("서명 검증"))->tone, Tone::ok);
    EXPECT_EQ(ipaRow(inspection, QStringLiteral("get-task-allow"))->tone, Tone::bad);
    EXPECT_EQ(ipaRow(inspection, QStringLiteral("프라이버시 매니페스트"))->valueText(), QStringLiteral("포함"));
    EXPECT_TRUE(inspection.summaryLine.text().startsWith(QStringLiteral("서명 OK · Ad Hoc · 3대"))) << inspection.summaryLine.text().toStdString();
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST(IPAInspection, SignatureStatesAndMissingCodesign) {
    QTemporaryDir dir;
    IPA app;
    app.profile.reset();
    const QString ipa = app.write(dir.path());
    {
        FakeCodesign codesign("unsigned");
        const ArtifactInspection inspection = AI::inspectIPA(ipa, {});
        EXPECT_EQ(inspection.signatureValid, false);
        EXPECT_FALSE(inspection.signingIdentity);
        EXPECT_EQ(ipaRow(inspection, QStringLiteral("서명 검증"))->valueText(), QStringLiteral("서명 없음"));
        EXPECT_EQ(ipaRow(inspection, QStringLiteral("프로파일"))->valueText(), QStringLiteral("embedded.mobileprovision 없음"));
        EXPECT_FALSE(inspection.rawOutputs.contains(QStringLiteral("profile")));
    }
    {
        FakeCodesign codesign("adhoc");
        const ArtifactInspection inspection = AI::inspectIPA(ipa, {});
        EXPECT_EQ(inspection.signingIdentity, QStringLiteral("ad-hoc (인증서 없음)"));
        EXPECT_FALSE(inspection.teamID);
        EXPECT_EQ(inspection.hardenedRuntime, false);
    }
    {
        FakeCodesign codesign("tampered");
        const ArtifactInspection inspection = AI::inspectIPA(ipa, {});
        EXPECT_EQ(ipaRow(inspection, QStringLiteral("서명 검증"))->valueText(), QStringLiteral("어긋남"));
        EXPECT_TRUE(inspection.rawOutputs.value(QStringLiteral("codesign")).contains(QStringLiteral("$ codesign --verify --deep --strict")));
    }
    {
        // Where codesign does not exist the signature is unknown, never "unsigned".
        FakeCodesign codesign("signed");
        InspectionToolPaths paths = InspectionToolPaths::current();
        paths.codesign = QStringLiteral("/nonexistent/codesign");
        InspectionToolPaths::setCurrent(paths);
        const ArtifactInspection inspection = AI::inspectIPA(ipa, {});
        EXPECT_FALSE(inspection.signatureValid);
        EXPECT_EQ(ipaRow(inspection, QStringLiteral("서명 검증"))->valueText(), QStringLiteral("확인 불가 (Mac 필요)"));
        EXPECT_EQ(ipaRow(inspection, QStringLiteral("서명 검증"))->tone, Tone::warn);
        EXPECT_TRUE(StoredText::texts(inspection.warnings).contains(
            QStringLiteral("코드 서명은 macOS 의 codesign 으로 확인합니다. Xcode 가 설치된 Mac 이 필요합니다.")))
            << StoredText::texts(inspection.warnings).join('\n').toStdString();
        EXPECT_TRUE(inspection.errors.isEmpty()) << StoredText::texts(inspection.errors).join('\n').toStdString();
    }
}

// Without codesign (on Linux) the entitlements come from the executable's own signature, and an
// executable whose signature cannot be read says so rather than "none".
TEST(IPAInspection, WithoutCodesignTheEntitlementsComeFromTheExecutablesSignature) {
    const PrivateTemporaryFolder temporaryFolder;
    FakeCodesign codesign("signed");
    InspectionToolPaths paths = InspectionToolPaths::current();
    paths.codesign = QStringLiteral("/nonexistent/codesign");
    InspectionToolPaths::setCurrent(paths);
    const QVariantMap signedOnes{{"get-task-allow", false},
                                 {"aps-environment", "production"},
                                 {"com.apple.developer.team-identifier", "ABCDE12345"},
                                 {"keychain-access-groups", QVariantList{"ABCDE12345.com.acme.app"}}};
    QByteArray broken = SignedMachO::executable(SignedMachO::signature(signedOnes));
    broken.replace(SignedMachO::signatureCommandOffset + 4, 4, SignedMachO::little32(0x7ffffff0));
    const struct {
        const char *name;
        QByteArray executable;
        QString row;
        std::optional<bool> getTaskAllow; // the profile's is true: the signature's wins where it was read
        std::optional<QString> aps;
    } cases[] = {
        {"XML and DER", SignedMachO::executable(SignedMachO::signature(signedOnes)),
         QStringLiteral("4개\naps-environment\ncom.apple.developer.team-identifier\nget-task-allow\nkeychain-access-groups"), false,
         QStringLiteral("production")},
        {"DER only, universal",
         SignedMachO::universal({{SignedMachO::x86_64, SignedMachO::executable(SignedMachO::signature(signedOnes, true, false))},
                                 {SignedMachO::arm64, SignedMachO::executable(SignedMachO::signature(signedOnes, true, false))}}),
         QStringLiteral("4개\naps-environment\ncom.apple.developer.team-identifier\nget-task-allow\nkeychain-access-groups"), false,
         QStringLiteral("production")},
        {"signed without entitlements", SignedMachO::executable(SignedMachO::signature(std::nullopt)), QStringLiteral("없음"), true,
         std::nullopt},
        {"unsigned", SignedMachO::executable(std::nullopt), QStringLiteral("없음"), true, std::nullopt},
        {"a signature past the file", broken, QStringLiteral("확인 불가"), true, std::nullopt},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        IPA app;
        ProfileFixtures::Profile profile;
        profile.getTaskAllow = true;
        app.profile = ProfileFixtures::signedProfile(profile);
        app.executable = c.executable;
        const ArtifactInspection inspection = AI::inspectIPA(app.write(dir.path()), {});
        EXPECT_EQ(ipaRow(inspection, QStringLiteral("Entitlements"))->valueText(), c.row) << c.name;
        EXPECT_EQ(inspection.getTaskAllow, c.getTaskAllow) << c.name;
        EXPECT_EQ(inspection.entitlements.value(QStringLiteral("aps-environment"), QString()), c.aps.value_or(QString())) << c.name;
        // The signature itself stays unchecked on Linux, whatever the entitlements say.
        EXPECT_EQ(ipaRow(inspection, QStringLiteral("서명 검증"))->valueText(), QStringLiteral("확인 불가 (Mac 필요)")) << c.name;
        EXPECT_TRUE(inspection.errors.isEmpty()) << c.name << StoredText::texts(inspection.errors).join('\n').toStdString();
    }
}

TEST(IPAInspection, ItsUnpackFolderIsOneTheStartUpSweepRemovesAfterAKill) {
    const PrivateTemporaryFolder temporaryFolder;
    FakeCodesign codesign("signed");
    HeldTool held(InspectionToolPaths::current().codesign);
    InspectionToolPaths paths = InspectionToolPaths::current();
    paths.codesign = HeldTool::path();
    InspectionToolPaths::setCurrent(paths);
    QTemporaryDir dir;
    const QString ipa = IPA().write(dir.path());
    QStringList swept;
    TestSupport::cancelOnceStarted([&] { AI::inspectIPA(ipa, {}); }, [&] { return held.reached(); },
                                   [&] {
                                       swept = AppPaths::sweepLeftoverTemporaryFolders();
                                       held.release();
                                   });
    ASSERT_EQ(swept.size(), 1);
    EXPECT_TRUE(QFileInfo(swept.first()).fileName().startsWith(QStringLiteral("Dovenrik-inspect-")));
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST(IPAInspection, BrokenBundles) {
    const PrivateTemporaryFolder temporaryFolder;
    FakeCodesign codesign("signed");
    QTemporaryDir dir;
    {
        IPA app;
        app.info = {{"CFBundleExecutable", "../../../bin/sh"}};
        app.profile = QByteArray("not a profile");
        const ArtifactInspection inspection = AI::inspectIPA(app.write(dir.path()), {});
        EXPECT_TRUE(StoredText::texts(inspection.errors).contains(QStringLiteral("실행 파일이 없습니다: ../../../bin/sh")));
        EXPECT_TRUE(StoredText::texts(inspection.errors).contains(
            QStringLiteral("embedded.mobileprovision 파싱 실패 (IPASigningStore.parseProvisioningProfile)")));
        EXPECT_EQ(ipaRow(inspection, QStringLiteral("프로파일"))->valueText(), QStringLiteral("파싱 실패"));
        EXPECT_TRUE(inspection.architectures.isEmpty());
    }
    {
        IPA app;
        app.executable = universal({{0x01000007, 3}, {0x0100000c, 2}});
        const ArtifactInspection inspection = AI::inspectIPA(app.write(dir.path()), {});
        EXPECT_EQ(inspection.architectures, (QStringList{"x86_64", "arm64e"}));
    }
    {
        IPA app;
        const QString ipa = app.write(dir.path(), QStringLiteral("Payload/App.bundle/"));
        try {
            AI::inspectIPA(ipa, {});
            FAIL();
        } catch (const InspectError &error) {
            EXPECT_EQ(error.message(), QStringLiteral("Payload/*.app 을 찾지 못했습니다: App.ipa"));
        }
    }
    {
        // An archive whose entry climbs out of the unpacking folder is refused whole.
        TestZipWriter zip;
        zip.add(QStringLiteral("Payload/App.app/Info.plist"), ProfileFixtures::xmlPlist({{"CFBundleIdentifier", "x"}}));
        zip.add(QStringLiteral("Payload/../../escaped.txt"), "boom");
        const QString ipa = dir.filePath(QStringLiteral("evil.ipa"));
        TestSupport::writeFile(ipa, zip.finish());
        try {
            AI::inspectIPA(ipa, {});
            FAIL();
        } catch (const InspectError &error) {
            EXPECT_EQ(error.kind(), InspectError::Kind::unzipFailed);
        }
        EXPECT_FALSE(QFileInfo::exists(QDir(QDir::tempPath()).filePath(QStringLiteral("escaped.txt"))));
    }
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST(IPAInspection, AnArchiveThatWouldUnpackFarPastItsSizeIsRefusedBeforeAnythingIsWritten) {
    QTemporaryDir dir;
    QByteArray noise(2 << 20, '\0');
    QRandomGenerator random(5);
    for (char &c : noise)
        c = char(random.bounded(256));
    const auto archive = [&](const QString &name, const QList<TestZipWriter::Entry> &entries) {
        TestZipWriter zip;
        zip.add(QStringLiteral("Payload/App.app/Info.plist"), ProfileFixtures::xmlPlist({{"CFBundleIdentifier", "x"}}));
        for (const TestZipWriter::Entry &entry : entries)
            zip.add(entry);
        const QString path = dir.filePath(name);
        TestSupport::writeFile(path, zip.finish());
        return path;
    };
    QList<TestZipWriter::Entry> many;
    for (int i = 0; i < 20; ++i)
        many << TestZipWriter::zeros("Payload/App.app/part" + QByteArray::number(i), 8 << 20);
    IPAUnpackLimits small;
    small.entryBytes = 1 << 20;
    small.totalBytes = 3 << 20;
    const struct {
        const char *name;
        QString ipa;
        IPAUnpackLimits limits;
    } cases[] = {
        // 1.85 MB that unpack to 1.9 GB: one honest entry, far past any ratio of real files.
        {"one huge entry", archive(QStringLiteral("huge.ipa"), {TestZipWriter::zeros("Payload/App.app/blob", 1900000000)}), {}},
        {"many entries, each below the loose size",  archive(QStringLiteral("many.ipa"), many), {}},
        {"an entry past its cap", archive(QStringLiteral("entry.ipa"), {{"Payload/App.app/noise", noise}}), small},
        {"a total past its cap",
         archive(QStringLiteral("total.ipa"), {{"Payload/App.app/a", noise.left(1 << 20)}, {"Payload/App.app/b", noise.left(1 << 20)},
                                               {"Payload/App.app/c", noise.left(1 << 20)}, {"Payload/App.app/d", "x"}}),
         small},
    };
    for (const auto &c : cases) {
        QTemporaryDir into;
        try {
            AI::unpackArchive(c.ipa, into.path(), c.limits);
            ADD_FAILURE() << c.name << ": unpacked";
        } catch (const InspectError &error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("압축을 풀면 너무 큽니다"))) << c.name << ": "
                                                                                       << error.message().toStdString();
        }
        EXPECT_TRUE(QDir(into.path()).isEmpty()) << c.name;
    }

    // Within the limits, large entries unpack whole.
    QTemporaryDir into;
    AI::unpackArchive(archive(QStringLiteral("fine.ipa"), {{"Payload/App.app/noise", noise, true},
                                                           TestZipWriter::zeros("Payload/App.app/zeros", 12 << 20)}),
                      into.path());
    EXPECT_EQ(TestSupport::readFile(into.filePath(QStringLiteral("Payload/App.app/noise"))), noise);
    EXPECT_EQ(QFileInfo(into.filePath(QStringLiteral("Payload/App.app/zeros"))).size(), 12 << 20);
}

TEST(IPAInspection, Readers) {
    const AI::CodesignDetails details = AI::parseCodesignDetails(QStringLiteral(
        "Identifier=com.a\nCodeDirectory v=1 size=2 flags=0x10000(runtime) hashes=3\nSignature size=9\n"
        "Authority=A\nAuthority=B\nAuthority=C\nTeamIdentifier=not set\n"));
    EXPECT_EQ(details.authorities.size(), 3);
    EXPECT_FALSE(details.teamIdentifier);
    EXPECT_EQ(details.codeDirectoryFlags, QStringLiteral("0x10000(runtime)"));
    EXPECT_TRUE(details.hardenedRuntime);
    EXPECT_FALSE(details.isAdhoc);
    EXPECT_EQ(AI::dropPathDeprecationWarnings(QStringLiteral("a\nwarning: Specifying ':' in the path is deprecated x\n\nb x warning: Specifying ':' in the path is deprecated")),
              QStringLiteral("a\n\nb x warning: Specifying ':' in the path is deprecated"));

    const QByteArray binary = ProfileFixtures::binaryPlist({{"k", "v"}});
    EXPECT_TRUE(AI::propertyListDictionary(QByteArray("header\n") + binary));
    EXPECT_FALSE(AI::propertyListDictionary(*PropertyList::toXml(QVariantList{1})));
    const auto xml = AI::profileXMLText(ProfileFixtures::xmlPlist(
        {{"DeveloperCertificates", QVariantList{QByteArray(12, 'c'), QStringLiteral("t")}},
         {"DER-Encoded-Profile", QByteArray(5, 'd')},
         {"Entitlements", QVariantMap{{"x", QByteArray(2, 'e')}}}}));
    ASSERT_TRUE(xml);
    EXPECT_TRUE(xml->contains(QStringLiteral("&lt;12 bytes&gt;")) || xml->contains(QStringLiteral("<12 bytes>")));
    EXPECT_TRUE(xml->contains(QStringLiteral("5 bytes")));
    EXPECT_TRUE(xml->contains(QStringLiteral("<data>")));

    EXPECT_EQ(AI::xcodeVersionText(QStringLiteral("1620")), QStringLiteral("16.2"));
    EXPECT_EQ(AI::xcodeVersionText(QStringLiteral("1500")), QStringLiteral("15.0"));
    EXPECT_EQ(AI::xcodeVersionText(QStringLiteral("0900")), QStringLiteral("9.0"));
    EXPECT_EQ(AI::xcodeVersionText(QStringLiteral("99")), QStringLiteral("99"));
    EXPECT_EQ(AI::xcodeVersionText(QStringLiteral("16.2")), QStringLiteral("16.2"));
    EXPECT_EQ(AI::deviceFamilyNames(QVariant(qint64(7))), QStringList{QStringLiteral("Vision")});
    EXPECT_EQ(AI::deviceFamilyNames(QVariant(QVariantList{qint64(1), qint64(5)})), QStringList{QStringLiteral("iPhone")});
    EXPECT_TRUE(AI::deviceFamilyNames(QVariant(QStringLiteral("1"))).isEmpty());
    EXPECT_EQ(AI::profileKind(QStringLiteral("Ad Hoc")), ProfileCertKind::adHoc);
    EXPECT_EQ(AI::profileKind(QStringLiteral("adHoc")), ProfileCertKind::adHoc);
    EXPECT_FALSE(AI::profileKind(QStringLiteral("ad-hoc")));
    EXPECT_EQ(AI::lipoArchitectures(QStringLiteral("x86_64 arm64\n")), (QStringList{"x86_64", "arm64"}));
    EXPECT_EQ(AI::parseArchitectures(QStringLiteral("Mach-O universal binary with 2 architectures: [x86_64:Mach-O] [arm64:Mach-O]")),
              (QStringList{"arm64", "x86_64"}));
    IPAProvisioningProfile profile;
    profile.name = QStringLiteral("Store");
    profile.applicationIdentifier = QStringLiteral("T.com.a");
    EXPECT_TRUE(AI::profileSummaryText(profile).contains(QStringLiteral("Kind: Distribution\nProvisionsAllDevices: false\nProvisionedDevices: 0")));
}
