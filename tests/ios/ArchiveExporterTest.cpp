#include "ios/IPABuildError.h"
#include "platform/PropertyList.h"
#include "support/DisplayLanguage.h"
#include "support/ShownTexts.h"
#include "support/UnreadableFile.h"
#include "support/ios/ExporterFixture.h"
#include "support/ios/QtPrinters.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace IAE = IPAArchiveExporter;
using IOSTestSupport::ScopedEnv;

namespace {

const QDateTime now(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);

IPAProvisioningProfile installed(const QString &name, const QString &appID, const QString &team, int devices = 0,
                                 bool getTaskAllow = false) {
    IPAProvisioningProfile p;
    p.uuid = "UUID-" + name;
    p.name = name;
    p.teamID = team;
    p.applicationIdentifier = team + "." + appID;
    p.expirationDate = now.addDays(200);
    p.deviceCount = devices;
    p.getTaskAllow = getTaskAllow;
    return p;
}

QVariantMap readPlist(const QString &path) { return PropertyList::parseDictionary(TestSupport::readFile(path)).value_or(QVariantMap()); }

QStringList zipEntries(const QString &zip) {
    QProcess unzip;
    unzip.start("/usr/bin/unzip", {"-Z1", zip});
    unzip.waitForFinished();
    return QString::fromUtf8(unzip.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// An OTA writer that writes three small files next to the IPA, as the real one does.
IAE::OTAWriter fakeOTAWriter(QStringList *requests) {
    IAE::OTAWriter writer;
    writer.validateURLs = [](const OTAConfig &c) -> std::optional<StoredText> {
        if (!c.ipaURL.startsWith("https://"))
            return QString("OTA IPA URL은 https:// 로 시작하는 올바른 주소여야 합니다.");
        return std::nullopt;
    };
    writer.consistencyWarnings = [](const OTAConfig &) {
        return QList<StoredText>{QString("아이콘 57·512 URL이 모두 있어야 합니다")};
    };
    writer.normalizedURLMap = [](const OTAConfig &c) {
        return std::optional<QVariantMap>(QVariantMap{{"appURL", c.ipaURL}});
    };
    writer.write = [requests](const IAE::OTAWriteRequest &r) {
        if (r.title == "boom")
            throw DovenrikError(QStringLiteral("디스크가 가득 찼습니다"));
        *requests << QStringList{r.bundleID, r.version, r.build, r.title}.join('|');
        const QString base = QFileInfo(r.ipaPath).absolutePath() + "/" + QString(r.baseName).remove(".ipa");
        OTADistribution::OTAOutput out;
        out.manifestPath = base + ".manifest.plist";
        out.htmlPath = base + ".install.html";
        out.qrPath = base + ".qr.png";
        for (const QString &file : {out.manifestPath, *out.htmlPath, *out.qrPath})
            TestSupport::writeFile(file, "x");
        out.installLink = "itms-services://?action=download-manifest&url=https://acme.example/a.plist";
        return out;
    };
    return writer;
}

} // namespace

// ---- export preparation ----------------------------------------------------------------------

TEST(ExportPreparation, DecisionTable) {
    const QList<IPAProvisioningProfile> profiles{
        installed("Store", "com.acme.app", "TEAMSTORE1"),
        installed("Widget Store", "com.acme.app.widget", "TEAMSTORE1"),
        installed("AdHoc", "com.acme.app", "TEAMADHOC1", 4),
        installed("Dev", "com.acme.app", "TEAMDEV001", 4, true),
    };
    struct Case {
        const char *name;
        IPASigningStyle style;
        IPAExportMethod method;
        QString identity;
        QString bundleID;
        QList<IPAProvisioningProfile> installed;
        QString signingStyle;
        QMap<QString, QString> profiles;
        std::optional<QString> certificate;
    };
    const Case cases[] = {
        {"automatic with a fitting profile installed: manual export with it", IPASigningStyle::automatic,
         IPAExportMethod::appStore, "", "com.acme.app", profiles, "manual",
         {{"com.acme.app", "Store"}, {"com.acme.app.widget", "Widget Store"}}, QString("iPhone Distribution")},
        {"development method", IPASigningStyle::project, IPAExportMethod::development, "", "com.acme.app", profiles,
         "manual", {{"com.acme.app", "Dev"}}, QString("Apple Development")},
        {"manual, no profiles, a distribution identity", IPASigningStyle::manual, IPAExportMethod::adHoc,
         " Apple Distribution: Acme (TEAMADHOC1)\n", "com.other", profiles, "manual", {}, QString("iPhone Distribution")},
        {"manual, no profiles, another identity", IPASigningStyle::manual, IPAExportMethod::adHoc,
         " Apple Development: Jane (Q1W2E3R4T5) ", "com.other", profiles, "manual", {},
         QString("Apple Development: Jane (Q1W2E3R4T5)")},
        {"manual, no profiles, no identity", IPASigningStyle::manual, IPAExportMethod::adHoc, "", "com.other", profiles,
         "manual", {}, std::nullopt},
        {"project style, nothing installed", IPASigningStyle::project, IPAExportMethod::appStore, "", "com.acme.app", {},
         "automatic", {}, std::nullopt},
    };
    for (const Case &c : cases) {
        QTemporaryDir work;
        IAE::Request request;
        request.signingStyle = c.style;
        request.exportMethod = c.method;
        request.identity = c.identity;
        request.bundleID = c.bundleID;
        QStringList log;
        const IAE::PreparedExport prepared = IAE::prepareExport(
            request, work.path(), [&](const StoredText &l) { log << l.text(); }, c.installed);
        EXPECT_EQ(prepared.signing.signingStyle, c.signingStyle) << c.name;
        EXPECT_EQ(prepared.signing.provisioningProfiles, c.profiles) << c.name;
        EXPECT_EQ(prepared.signing.signingCertificate, c.certificate) << c.name;
        const QVariantMap plist = readPlist(prepared.exportOptionsPath);
        EXPECT_EQ(plist.value("signingStyle").toString(), c.signingStyle) << c.name;
        EXPECT_EQ(plist.contains("provisioningProfiles"), !c.profiles.isEmpty()) << c.name;
        EXPECT_EQ(plist.contains("signingCertificate"), c.certificate.has_value()) << c.name;
        EXPECT_EQ(plist.value("compileBitcode"), false);
        EXPECT_EQ(plist.value("stripSwiftSymbols"), true);
        EXPECT_EQ(plist.value("thinning").toString(), "<none>");
        EXPECT_TRUE(log.contains(IAE::exportMethodLogLine(c.method))) << c.name;
    }
    EXPECT_EQ(IAE::exportMethodLogLine(IPAExportMethod::adHoc), "ExportOptions method: release-testing (ad-hoc)");
}

TEST(ExportPreparation, FormChoicesWinTheTeamFollowsTheProfileAndMisfitsAreRefused) {
    QTemporaryDir work;
    QList<IPAProvisioningProfile> profiles{installed("u2", "A", "PROFILETM1"), installed("u3", "A.widget", "PROFILETM1"),
                                           installed("u1", "A", "PROFILETM1")};
    IAE::Request request;
    request.bundleID = "A";
    request.exportMethod = IPAExportMethod::appStore;
    request.teamID = "FORMTEAM01";
    request.exportProvisioningMap = {{"A", "UUID-u1"}};
    QStringList log;
    const auto prepared = IAE::prepareExport(
        request, work.path(), [&](const StoredText &l) { log << l.text(); }, profiles);
    EXPECT_EQ(prepared.profileMap, (QMap<QString, QString>{{"A", "UUID-u1"}, {"A.widget", "u3"}}));
    EXPECT_EQ(prepared.teamID, "PROFILETM1");
    EXPECT_TRUE(log.contains("팀 ID 를 프로파일 기준으로 맞춤: FORMTEAM01 → PROFILETM1"));
    EXPECT_TRUE(log.contains("Export 프로필 매핑: A → UUID-u1 [Distribution]"));
    EXPECT_EQ(readPlist(prepared.exportOptionsPath).value("teamID").toString(), "PROFILETM1");

    // A development profile chosen for an App Store export: refused before anything is written.
    QTemporaryDir refused;
    profiles << installed("dev", "A", "PROFILETM1", 2, true) << installed("wild", "*", "PROFILETM1");
    request.exportProvisioningMap = {{"A", "dev"}, {"A.extra", "wild"}};
    try {
        IAE::prepareExport(
            request, refused.path(), [](const StoredText &) {}, profiles);
        FAIL();
    } catch (const IPABuildError &e) {
        EXPECT_EQ(e.message(), "App Store Export 에 맞지 않는 프로파일이 선택돼 있습니다: dev (Developer) ← A. 서명 패널에서 "
                               "프로파일을 다시 고르세요.");
    }
    EXPECT_FALSE(QFileInfo::exists(refused.filePath("ExportOptions.plist")));

    // A team of spaces gives no team key; OTA for an App Store export gives no manifest.
    QTemporaryDir blank;
    IAE::Request store;
    store.teamID = "   ";
    store.exportMethod = IPAExportMethod::appStore;
    store.ota.enabled = true;
    QStringList ota;
    QStringList storeLog;
    const auto p = IAE::prepareExport(
        store, blank.path(), [&](const StoredText &l) { storeLog << l.text(); }, {}, fakeOTAWriter(&ota));
    const QVariantMap plist = readPlist(p.exportOptionsPath);
    EXPECT_FALSE(plist.contains("teamID"));
    EXPECT_FALSE(plist.contains("manifest"));
    EXPECT_TRUE(storeLog.contains("⚠️ Export 프로필 매핑이 비어 있습니다. 프로필을 선택하세요."));
    store.exportMethod = IPAExportMethod::adHoc;
    store.ota.ipaURL = "https://acme.example/App.ipa";
    EXPECT_EQ(IAE::exportOptions(IPAExportMethod::adHoc, "", {}, store.ota, fakeOTAWriter(&ota)).value("manifest").toMap().value("appURL"),
              "https://acme.example/App.ipa");
}

TEST(ExportPreparation, TeamRulesInOrder) {
    const QList<IPAProvisioningProfile> profiles{installed("Empty team", "A", ""), installed("Main", "A", "MAINTEAM01"),
                                                 installed("Ext", "A.ext", "EXTTEAM001")};
    EXPECT_EQ(IAE::effectiveTeamID("FORM", "A", {}, {{"A", "Main"}}, profiles), "MAINTEAM01");
    EXPECT_EQ(IAE::effectiveTeamID(" FORM ", "A", {}, {{"A", "Empty team"}}, profiles), "FORM");
    EXPECT_EQ(IAE::effectiveTeamID("", "A", {{"A.ext", "Ext"}}, {}, profiles), "EXTTEAM001");
    EXPECT_EQ(IAE::effectiveTeamID("", "A", {}, {{"A.ext", "UUID-Ext"}}, profiles), "EXTTEAM001");
    EXPECT_EQ(IAE::effectiveTeamID("", "A", {}, {}, profiles), "");
    // Two profiles of one UUID, the first without a team: the second one's team.
    QList<IPAProvisioningProfile> twins{installed("T", "A", ""), installed("T", "A", "SECOND0001")};
    EXPECT_EQ(IAE::profileTeamID(QString("UUID-T"), twins), "SECOND0001");
    EXPECT_FALSE(IAE::profileTeamID(QString(""), twins));
}

// ---- command lines ---------------------------------------------------------------------------

TEST(CommandLines, ArchiveArgumentsFollowTheSigningStyle) {
    IAE::Request r;
    r.projectFilePath = "/p/App.xcworkspace";
    r.isWorkspace = true;
    r.scheme = "App";
    r.configuration = "Release";
    const QStringList base{"archive", "-workspace", "/p/App.xcworkspace", "-scheme", "App", "-configuration", "Release",
                           "-archivePath", "/w/App.xcarchive", "-derivedDataPath", "/w/DerivedData", "-destination",
                           "generic/platform=iOS"};
    const struct {
        const char *name;
        IPASigningStyle style;
        QString team, version, build;
        QStringList tail;
    } cases[] = {
        {"project with a team", IPASigningStyle::project, "TEAM", "", "", {}},
        {"automatic, blank team", IPASigningStyle::automatic, "", "", "",
         {"-allowProvisioningUpdates", "-allowProvisioningDeviceRegistration", "CODE_SIGN_STYLE=Automatic"}},
        {"manual with versions", IPASigningStyle::manual, "TEAM", "1.2", "7",
         {"MARKETING_VERSION=1.2", "CURRENT_PROJECT_VERSION=7", "CODE_SIGN_STYLE=Manual", "DEVELOPMENT_TEAM=TEAM"}},
        {"spaces are passed as they are", IPASigningStyle::manual, " ", " ", "",
         {"MARKETING_VERSION= ", "CODE_SIGN_STYLE=Manual", "DEVELOPMENT_TEAM= "}},
    };
    for (const auto &c : cases) {
        r.signingStyle = c.style;
        r.teamID = c.team;
        r.marketingVersion = c.version;
        r.buildVersion = c.build;
        EXPECT_EQ(IAE::archiveArguments(r, "/w/App.xcarchive", "/w/DerivedData"), base + c.tail) << c.name;
    }
}

TEST(CommandLines, ExportArgumentsAndTheirNote) {
    QTemporaryDir dir;
    TestSupport::writeFile(dir.filePath("AuthKey_K.p8"), "key");
    IAE::Request r;
    IAE::PreparedExport prepared;
    prepared.exportOptionsPath = "/w/ExportOptions.plist";
    const QStringList base{"-exportArchive", "-archivePath", "/a.xcarchive", "-exportPath", "/w/export",
                           "-exportOptionsPlist", "/w/ExportOptions.plist"};
    const auto key = AppStoreUploader::Credentials::make("ISSUER", "K", dir.filePath("AuthKey_K.p8"));
    const auto gone = AppStoreUploader::Credentials::make("ISSUER", "K", dir.filePath("gone.p8"));
    const struct {
        const char *name;
        QString prepared;
        IPASigningStyle style;
        std::optional<AppStoreUploader::Credentials> credentials;
        QStringList tail;
        std::optional<QString> note;
    } cases[] = {
        {"manual export: nothing, whatever the style", "manual", IPASigningStyle::automatic, key, {}, std::nullopt},
        {"automatic with a usable key", "automatic", IPASigningStyle::project, key,
         {"-allowProvisioningUpdates", "-authenticationKeyPath", dir.filePath("AuthKey_K.p8"), "-authenticationKeyID", "K",
          "-authenticationKeyIssuerID", "ISSUER"},
         QString("※ 자동 서명 Export: App Store Connect API 키로 프로필을 받아옵니다 (-allowProvisioningUpdates)")},
        {"automatic, unreadable key, automatic style", "automatic", IPASigningStyle::automatic, gone,
         {"-allowProvisioningUpdates"},
         QString("※ 자동 서명 Export: Xcode 계정으로 프로필을 받아옵니다 (-allowProvisioningUpdates)")},
        {"automatic, unreadable key, project style", "automatic", IPASigningStyle::project, gone, {}, std::nullopt},
    };
    for (const auto &c : cases) {
        prepared.signing.signingStyle = c.prepared;
        r.signingStyle = c.style;
        r.appStoreUpload.credentials = c.credentials;
        const QStringList args = IAE::exportArguments(r, "/a.xcarchive", "/w/export", prepared);
        EXPECT_EQ(args, base + c.tail) << c.name;
        EXPECT_EQ(StoredText::textOf(IAE::exportAuthenticationNote(args)), c.note) << c.name;
    }
}

TEST(CommandLines, FileNamesOfTheIPAAndItsSymbols) {
    const struct {
        const char *base, *ipa, *zip;
    } cases[] = {
        {"App", "App.ipa", "App.dSYMs.zip"},
        {"App.ipa", "App.ipa", "App.dSYMs.zip"},
        {"MyApp.IPA", "MyApp.IPA.ipa", "MyApp.IPA.dSYMs.zip"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IAE::ipaFileName(c.base), c.ipa) << c.base;
        EXPECT_EQ(IAE::debugSymbolsZipName(IAE::ipaFileName(c.base)), c.zip) << c.base;
    }
    EXPECT_EQ(IAE::debugSymbolsZipName("App.IPA"), "App.IPA.dSYMs.zip");
    EXPECT_EQ(IAE::toolFailureText("ditto", 1, "first\n  last line  \n \n\n").text(), "ditto 종료 코드 1 · last line");
    EXPECT_EQ(IAE::toolFailureText("ditto", 1, "").text(), "ditto 종료 코드 1");
}

// ---- archives folder and archive values --------------------------------------------------------

TEST(ArchivesFolder, ThePreferenceOrTheHomeFolder) {
    EXPECT_EQ(IAE::archivesDirectoryFor(std::nullopt, "/h"), "/h/Library/Developer/Xcode/Archives");
    EXPECT_EQ(IAE::archivesDirectoryFor(QString("relative/x"), "/h"), "/h/Library/Developer/Xcode/Archives");
    EXPECT_EQ(IAE::archivesDirectoryFor(QString("/"), "/h"), "/h/Library/Developer/Xcode/Archives");
    EXPECT_EQ(IAE::archivesDirectoryFor(QString("  /Volumes/Build/Archives\n"), "/h"), "/Volumes/Build/Archives");
    QTemporaryDir home;
    TestSupport::writeFile(home.filePath("Library/Preferences/com.apple.dt.Xcode.plist"),
                           PropertyList::toXml(QVariantMap{{"IDECustomDistributionArchivesLocation", "/srv/archives"}}).value());
    EXPECT_EQ(IAE::archivesDirectory(home.path()), "/srv/archives");
}

TEST(ArchivesFolder, KeptArchivesAreNamedLikeXcodesAndNeverReplaced) {
    QTemporaryDir dir;
    const QDateTime lateEvening(QDate(2026, 3, 4), QTime(23, 59, 58));
    const auto makeArchive = [&](const QString &name) {
        const QString path = dir.filePath("work/" + name + ".xcarchive");
        TestSupport::writeFile(path + "/Info.plist", "<plist/>");
        return path;
    };
    QStringList log;
    const auto sink = [&](const StoredText &l) { log << l.text(); };
    const QString folder = dir.filePath("Archives");
    const auto first = IAE::storeArchive(makeArchive("a"), "App", folder, lateEvening, sink);
    EXPECT_EQ(first, folder + "/2026-03-04/App 2026-03-04 23.59.58.xcarchive");
    const auto second = IAE::storeArchive(makeArchive("b"), "App", folder, lateEvening, sink);
    EXPECT_EQ(second, folder + "/2026-03-04/App 2026-03-04 23.59.58 2.xcarchive");
    EXPECT_TRUE(QFileInfo::exists(*first + "/Info.plist")) << "the earlier archive is still there";
    EXPECT_EQ(IAE::storeArchive(makeArchive("c"), "Client/Beta:1", folder, lateEvening, sink),
              folder + "/2026-03-04/Client-Beta-1 2026-03-04 23.59.58.xcarchive");
    EXPECT_EQ(IAE::archiveNameBase("   "), "Archive");
    EXPECT_TRUE(log.contains("복사: " + *first));

    EXPECT_FALSE(IAE::storeArchive(dir.filePath("missing.xcarchive"), "App", folder, lateEvening, sink));
    EXPECT_TRUE(log.contains("⚠️ 아카이브 보관 실패: 아카이브를 찾지 못했습니다: " + dir.filePath("missing.xcarchive")));

    // A folder that cannot be written: the archive stays where it was, nothing is left behind.
    const QString locked = dir.filePath("Locked");
    QDir().mkpath(locked);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString source = makeArchive("d");
    if (::geteuid() != 0) {
        EXPECT_FALSE(IAE::storeArchive(source, "App", locked, lateEvening, sink));
        EXPECT_TRUE(QFileInfo::exists(source + "/Info.plist"));
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(ArchivesFolder, AMoveAcrossFileSystemsCopiesUnderAnotherNameFirst) {
    QTemporaryDir onDisk;
    QTemporaryDir onMemory(QStringLiteral("/dev/shm/dovenrik-test-XXXXXX"));
    struct stat a {}, b {};
    if (!onMemory.isValid() || ::stat(QFile::encodeName(onDisk.path()).constData(), &a) != 0 ||
        ::stat(QFile::encodeName(onMemory.path()).constData(), &b) != 0 || a.st_dev == b.st_dev)
        GTEST_SKIP() << "no second file system here";
    const QString archive = onMemory.filePath("App.xcarchive");
    TestSupport::writeFile(archive + "/Products/Applications/App.app/Frameworks/Kit.framework/Versions/A/Kit", "bin");
    QFile::link("A", archive + "/Products/Applications/App.app/Frameworks/Kit.framework/Versions/Current");
    TestSupport::writeFile(archive + "/Info.plist", "<plist/>");
    QStringList log;
    const auto kept = IAE::storeArchive(archive, "App", onDisk.filePath("Archives"), now,
                                        [&](const StoredText &l) { log << l.text(); });
    ASSERT_TRUE(kept) << log.join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(archive));
    EXPECT_TRUE(QFileInfo(*kept + "/Products/Applications/App.app/Frameworks/Kit.framework/Versions/Current").isSymLink());
    EXPECT_EQ(QDir(QFileInfo(*kept).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QFileInfo(*kept).fileName()})
        << "no partial copy left beside it";
}

TEST(ArchiveContents, AppInfoNestedBundlesAndManifestValues) {
    EXPECT_EQ(IAE::readArchiveAppInfo(PropertyList::toXml(QVariantMap{{"CreationDate", now}}).value()),
              (IAE::ArchiveAppInfo{"", "", "", now}));
    EXPECT_FALSE(IAE::readArchiveAppInfo("not a list"));

    QTemporaryDir dir;
    const auto info = [](const QString &id) {
        return PropertyList::toXml(QVariantMap{{"CFBundleIdentifier", id}}).value();
    };
    const QString app = dir.filePath("A.xcarchive/Products/Applications/App.app");
    TestSupport::writeFile(app + "/Info.plist", info(" com.acme.app "));
    TestSupport::writeFile(app + "/PlugIns/Share.appex/Info.plist", info("com.acme.app.share"));
    TestSupport::writeFile(app + "/PlugIns/Same.appex/Info.plist", info("com.acme.app"));
    TestSupport::writeFile(app + "/Watch/Watch.app/Info.plist", info("com.acme.app.watch"));
    TestSupport::writeFile(app + "/Watch/Watch.app/PlugIns/Ext.appex/Info.plist", info("com.acme.app.watch.ext"));
    TestSupport::writeFile(app + "/Frameworks/Kit.framework/PlugIns/Hidden.appex/Info.plist", info("com.kit.hidden"));
    TestSupport::writeFile(app + "/Resources.bundle/Inner.appex/Info.plist", info("com.bundle.inner"));
    EXPECT_EQ(IAE::archiveBundleIdentifiers(dir.filePath("A.xcarchive")),
              QStringList({"com.acme.app", "com.acme.app.share", "com.acme.app.watch", "com.acme.app.watch.ext"}));
    EXPECT_TRUE(IAE::archiveBundleIdentifiers(dir.filePath("missing.xcarchive")).isEmpty());

    IAE::Request r;
    r.bundleID = "com.acme.app ";
    r.marketingVersion = "1.4.0";
    r.buildVersion = "7";
    const IAE::ArchiveAppInfo archived{"com.acme.app", "", "8", std::nullopt};
    const IAE::ManifestValues values = IAE::otaManifestValues(r, archived);
    EXPECT_EQ(values.bundleID, "com.acme.app");
    EXPECT_EQ(values.version, "1.4.0") << "an empty archive value takes the request's";
    EXPECT_EQ(values.build, "8");
    EXPECT_EQ(StoredText::texts(IAE::otaValueWarnings(r, archived)),
              QStringList{"⚠️ OTA manifest 빌드: 아카이브 값 8 을 씁니다 (요청 값 7 과 다름)"});
    EXPECT_TRUE(IAE::otaValueWarnings(r, std::nullopt).isEmpty());
}

// ---- build folders -----------------------------------------------------------------------------

TEST(BuildFolders, CleanupRemovesTheProgramsFolderAndAnEmptyBuildFolderOnly) {
    QTemporaryDir dir;
    QStringList log;
    const auto sink = [&](const StoredText &l) { log << l.text(); };
    TestSupport::writeFile(dir.filePath("P/build/Dovenrik/J/DerivedData/x.o"), "o");
    TestSupport::writeFile(dir.filePath("P/build/.DS_Store"), "");
    TestSupport::writeFile(dir.filePath("outside/keep.txt"), "keep");
    QFile::link(dir.filePath("outside"), dir.filePath("P/build/Dovenrik/J/link-out"));
    IAE::cleanBuildFiles(dir.filePath("P/build/Dovenrik/J"), sink);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("P/build")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("outside/keep.txt"))) << "a link out of the folder is not followed";
    EXPECT_EQ(log, QStringList{"빌드 파일 정리: " + dir.filePath("P/build/Dovenrik")});

    log.clear();
    QDir().mkpath(dir.filePath("Q/build"));
    IAE::cleanBuildFiles(dir.filePath("Q/build/Dovenrik/J"), sink);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Q/build")));
    EXPECT_TRUE(log.isEmpty());

    TestSupport::writeFile(dir.filePath("R/build/Other/file"), "x");
    TestSupport::writeFile(dir.filePath("R/build/Dovenrik/J/f"), "x");
    IAE::cleanBuildFiles(dir.filePath("R/build/Dovenrik/J"), sink);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("R/build/Other/file")));

    TestSupport::writeFile(dir.filePath("S/work/f"), "x");
    IAE::cleanBuildFiles(dir.filePath("S/work"), sink);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("S/work")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("S")));
}

TEST(BuildFolders, AFolderThatStaysIsReportedAsWhatItSays) {
    // Held to the folders' modes: a privileged test process would remove anything.
    if (!UnreadableFile::inChild())
        return;
    QTemporaryDir dir;
    TestSupport::writeFile(dir.filePath("P/build/Dovenrik/J/f"), "x");
    const QByteArray build = QFile::encodeName(dir.filePath("P/build"));
    ASSERT_EQ(::chmod(build.constData(), 0555), 0);
    QList<StoredText> log;
    IAE::cleanBuildFiles(dir.filePath("P/build/Dovenrik/J"), [&](const StoredText &l) { log << l; });
    ::chmod(build.constData(), 0755);
    const QString folder = dir.filePath("P/build/Dovenrik");
    ASSERT_TRUE(QFileInfo::exists(folder));
    ASSERT_EQ(log.size(), 1) << StoredText::texts(log).join('\n').toStdString();
    EXPECT_EQ(log[0].text(), "⚠️ 빌드 파일 정리 실패: 삭제하지 못했습니다: " + folder);
    const TestSupport::DisplayLanguage english(QStringLiteral("en"));
    ASSERT_TRUE(english.installed());
    EXPECT_FALSE(ShownTexts::hasHangul(log[0].text())) << log[0].text().toStdString();
    EXPECT_TRUE(log[0].text().endsWith(": " + folder)) << "the path stays as it is";
}

// ---- tool runs --------------------------------------------------------------------------------

TEST(ToolRuns, XcodebuildRunsInEnglishAndItsFailuresAreWords) {
    ExporterFixture f;
    SyncWait::run(IAE::runXcodebuildStep({"archive", "-archivePath", f.root.filePath("A.xcarchive")}, "archive", f.job(),
                                         f.environment.tools.xcodebuild));
    f.settle();
    ASSERT_EQ(f.xcodebuildRuns().size(), 1);
    EXPECT_EQ(f.xcodebuildRuns()[0].seen.value("lang"), "en_US.UTF-8") << "not the user's language";
    EXPECT_EQ(f.xcodebuildRuns()[0].seen.value("unbuffered"), "YES");
    EXPECT_EQ(f.lines.first(), "$ " + f.environment.tools.xcodebuild + " archive -archivePath " + f.root.filePath("A.xcarchive"));
    EXPECT_EQ(f.lines.last(), "· archive 성공 (exit 0)");

    ScopedEnv fail("FAKE_XCODEBUILD_FAIL", "archive");
    try {
        SyncWait::run(IAE::runXcodebuildStep({"archive"}, "archive", f.job(), f.environment.tools.xcodebuild));
        FAIL();
    } catch (const IPABuildError &e) {
        EXPECT_EQ(e.message(), "xcodebuild archive 실패 (exit 65): /src/App/ContentView.swift:12:5: error: cannot find 'foo' "
                               "in scope · 로그를 확인하세요.");
    }
    try {
        SyncWait::run(IAE::runXcodebuildStep({"archive"}, "archive", f.job(), f.root.filePath("no/xcodebuild")));
        FAIL();
    } catch (const IPABuildError &e) {
        EXPECT_EQ(e.message(), "xcodebuild 를 찾지 못했습니다 (" + f.root.filePath("no/xcodebuild") +
                                   "). iOS 빌드와 서명에는 Xcode 가 설치된 Mac 이 필요합니다.");
    }
}

TEST(ToolRuns, ACancelStopsXcodebuildAndIsNotAFailure) {
    ExporterFixture f;
    ScopedEnv hang("FAKE_XCODEBUILD_HANG", "archive");
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!f.xcodebuildRuns().isEmpty())
            f.token->cancel();
    });
    poll.start(10);
    EXPECT_THROW(SyncWait::run(IAE::runXcodebuildStep({"archive", "-archivePath", f.root.filePath("A.xcarchive")},
                                                      "archive", f.job(), f.environment.tools.xcodebuild)),
                 CancellationError);
    const pid_t pid = f.xcodebuildRuns().value(0).seen.value("pid").toInt();
    ASSERT_GT(pid, 0);
    EXPECT_NE(::kill(pid, 0), 0);
    f.settle();
    EXPECT_FALSE(f.lines.contains("· archive 성공 (exit 0)"));
}

// ---- after the export ------------------------------------------------------------------------

TEST(PostExport, DebugSymbolsAreZippedBesideTheIPAAndAFailureKeepsTheOldZip) {
    ExporterFixture f;
    const QString archive = f.root.filePath("A.xcarchive");
    TestSupport::writeFile(archive + "/dSYMs/App.app.dSYM/Contents/Resources/DWARF/App", "dwarf");
    const QString ipa = f.root.filePath("out/App.ipa");
    TestSupport::writeFile(ipa, "ipa");
    TestSupport::writeFile(f.root.filePath("out/App.dSYMs.zip"), "old zip");
    const auto zip = SyncWait::run(IAE::zipDebugSymbols(archive, ipa, f.handOver(), f.environment.tools.ditto));
    ASSERT_EQ(zip, f.root.filePath("out/App.dSYMs.zip"));
    EXPECT_TRUE(zipEntries(*zip).contains("dSYMs/App.app.dSYM/Contents/Resources/DWARF/App")) << "with its parent folder";

    {
        ScopedEnv fail("FAKE_DITTO_FAIL", "1");
        const QByteArray before = TestSupport::readFile(*zip);
        EXPECT_FALSE(SyncWait::run(IAE::zipDebugSymbols(archive, ipa, f.handOver(), f.environment.tools.ditto)));
        EXPECT_EQ(TestSupport::readFile(*zip), before) << "the zip of the last good run stays";
        f.settle();
        EXPECT_TRUE(f.lines.last().startsWith("⚠️ dSYM 압축 실패: ditto 종료 코드 1 · ditto: ")) << f.lines.last().toStdString();
        EXPECT_TRUE(f.lines.last().endsWith("No space left on device"));
        // Kept as what it says, read again in English: ditto's own words stay as it printed them.
        const StoredText failed = f.texts.last();
        const TestSupport::DisplayLanguage english(QStringLiteral("en"));
        ASSERT_TRUE(english.installed());
        EXPECT_TRUE(failed.text().startsWith("⚠️ Zipping dSYMs failed: ditto exit code 1 · ditto: "))
            << failed.text().toStdString();
        EXPECT_TRUE(failed.text().endsWith("No space left on device"));
    }
    EXPECT_EQ(QDir(f.root.filePath("out")).entryList(QDir::Files | QDir::Hidden), QStringList({"App.dSYMs.zip", "App.ipa"}));

    QDir(archive + "/dSYMs").removeRecursively();
    EXPECT_FALSE(SyncWait::run(IAE::zipDebugSymbols(archive, ipa, f.handOver(), f.environment.tools.ditto)));
    f.settle();
    EXPECT_EQ(f.lines.last(), "※ dSYMs 폴더가 비어 있어 압축하지 않습니다");
}

TEST(PostExport, EachStepUnderItsConditions) {
    struct Case {
        const char *name;
        IPAExportMethod method;
        bool ota;
        QString ipaURL;
        QString appName;
        bool upload;
        bool credentials;
        int otaFiles;
        QStringList expectedLines;
        QStringList absentLines;
        bool uploadPhase;
    };
    const Case cases[] = {
        {"ad hoc with OTA and the upload option", IPAExportMethod::adHoc, true, "https://acme.example/App.ipa", "Acme",
         true, true, 3, {"※ 아이콘 57·512 URL이 모두 있어야 합니다"}, {"⚠️ App Store 업로드 건너뜀: API 키가 선택되지 않았습니다"}, false},
        {"app store with OTA: a note, no files", IPAExportMethod::appStore, true, "https://acme.example/App.ipa", "", false,
         false, 0, {"※ App Store 방식은 OTA 설치 파일을 만들지 않습니다"}, {}, false},
        {"app store upload without a key", IPAExportMethod::appStore, false, "", "", true, false, 0,
         {"⚠️ App Store 업로드 건너뜀: API 키가 선택되지 않았습니다"}, {}, false},
        {"an invalid OTA address", IPAExportMethod::adHoc, true, "http://acme.example/App.ipa", "", false, false, 0,
         {"⚠️ OTA 건너뜀: OTA IPA URL은 https:// 로 시작하는 올바른 주소여야 합니다."}, {}, false},
        {"the OTA writer fails", IPAExportMethod::enterprise, true, "https://acme.example/App.ipa", "boom", false, false, 0,
         {"⚠️ OTA 파일 생성 실패: 디스크가 가득 찼습니다"}, {}, false},
    };
    for (const Case &c : cases) {
        ExporterFixture f;
        QStringList otaRequests;
        f.environment.ota = fakeOTAWriter(&otaRequests);
        const QString archive = f.root.filePath("A.xcarchive");
        TestSupport::writeFile(archive + "/Info.plist",
                               PropertyList::toXml(QVariantMap{{"ApplicationProperties",
                                                                QVariantMap{{"CFBundleIdentifier", "com.acme.app"},
                                                                            {"CFBundleShortVersionString", "1.4.0"},
                                                                            {"CFBundleVersion", "8"}}}})
                                   .value());
        const QString ipa = f.outputFolder + "/App.ipa";
        TestSupport::writeFile(ipa, "ipa");
        IAE::Request request = f.request;
        request.keepDSYMs = false;
        request.exportMethod = c.method;
        request.ota.enabled = c.ota;
        request.ota.ipaURL = c.ipaURL;
        request.appName = c.appName;
        request.buildVersion = "7";
        request.ipaBaseName = "App";
        request.appStoreUpload.enabled = c.upload;
        if (c.credentials)
            request.appStoreUpload.credentials = AppStoreUploader::Credentials::make("I", "K", "/nowhere.p8");
        IAE::PostExportInput input{request, archive, ipa, "TEAM", {}, {}};
        const IAE::PostExportOutput output = SyncWait::run(IAE::postExport(input, f.handOver(), f.environment));
        f.settle();
        EXPECT_EQ(output.extraArtifactPaths.size(), c.otaFiles) << c.name;
        EXPECT_EQ(output.ota.has_value(), c.otaFiles > 0) << c.name;
        for (const QString &line : c.expectedLines)
            EXPECT_TRUE(f.lines.contains(line)) << c.name << ": " << line.toStdString() << "\n" << f.lines.join('\n').toStdString();
        for (const QString &line : c.absentLines)
            EXPECT_FALSE(f.lines.contains(line)) << c.name;
        EXPECT_EQ(f.phases.contains(IPABuildPhase::appStoreUpload), c.uploadPhase) << c.name;
        EXPECT_FALSE(output.upload) << c.name;
        if (c.otaFiles > 0) {
            EXPECT_EQ(otaRequests, QStringList{"com.acme.app|1.4.0|8|Acme"}) << "the archive's build, not the request's";
            EXPECT_TRUE(f.lines.contains("⚠️ OTA manifest 빌드: 아카이브 값 8 을 씁니다 (요청 값 7 과 다름)"));
            EXPECT_TRUE(f.lines.contains("· 설치 링크: itms-services://?action=download-manifest&url=https://acme.example/a.plist"));
        }
    }
}

namespace {
// An Ad Hoc export of com.acme.app 1.4.0 (8) with over-the-air files on and the program's own
// writer: its archive and its IPA App.ipa are written.
IAE::PostExportInput otaExport(ExporterFixture &f, const QString &ipaURL, const QString &manifestURL = {}) {
    f.environment.ota = IAE::OTAWriter::standard();
    const QString archive = f.root.filePath("A.xcarchive");
    TestSupport::writeFile(archive + "/Info.plist",
                           PropertyList::toXml(QVariantMap{{"ApplicationProperties",
                                                            QVariantMap{{"CFBundleIdentifier", "com.acme.app"},
                                                                        {"CFBundleShortVersionString", "1.4.0"},
                                                                        {"CFBundleVersion", "8"}}}})
                               .value());
    const QString ipa = f.outputFolder + "/App.ipa";
    TestSupport::writeFile(ipa, "ipa");
    IAE::Request request = f.request;
    request.keepDSYMs = false;
    request.exportMethod = IPAExportMethod::adHoc;
    request.ota.enabled = true;
    request.ota.ipaURL = ipaURL;
    request.ota.manifestURL = manifestURL;
    request.ipaBaseName = "App";
    return {request, archive, ipa, "TEAM", {}, {}};
}
} // namespace

TEST(PostExport, TheProgramsOwnOTAWriterPutsTheSetBesideTheIPA) {
    ExporterFixture f;
    IAE::PostExportInput input = otaExport(f, "https://acme.example/builds/App.ipa");
    input.request.appName = "Acme";
    const IAE::PostExportOutput output = SyncWait::run(IAE::postExport(input, f.handOver(), f.environment));
    f.settle();
    ASSERT_TRUE(output.ota.has_value()) << f.lines.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(f.outputFolder + "/App.manifest.plist"));
    EXPECT_TRUE(QFileInfo::exists(f.outputFolder + "/App.install.html"));
    EXPECT_TRUE(QFileInfo::exists(f.outputFolder + "/App.qr.png"));
    EXPECT_EQ(output.ota->installLink,
              "itms-services://?action=download-manifest&url=https%3A%2F%2Facme.example%2Fbuilds%2FApp.manifest.plist");
    EXPECT_TRUE(f.lines.contains("· 설치 링크: " + output.ota->installLink));
}

TEST(PostExport, TheOTAAreasReasonsAreKeptAsWhatTheySay) {
    const struct {
        const char *name;
        QString ipaURL;
        QString manifestURL;
        QStringList ownLines; // in Korean, as logged today
        QString kept;         // what the first line still says in English
    } cases[] = {
        {"an http address is skipped",
         "http://acme.example/App.ipa",
         "",
         {"⚠️ OTA 건너뜀: OTA IPA URL은 https:// 로 시작하는 올바른 주소여야 합니다. "
          "iOS 는 http 주소로는 설치하지 않습니다."},
         "https://"},
        {"advice on the addresses",
         "https://acme.example/builds/App.ipa",
         "https://files.example/m/",
         {"※ manifest URL의 호스트(files.example)가 IPA 호스트(acme.example)와 다릅니다. "
          "두 파일 모두 기기에서 열리는지 확인하세요.",
          "※ 아이콘 57·512 URL이 모두 있어야 Xcode 도 manifest 를 만듭니다. "
          "없으면 Dovenrik 가 만든 manifest 만 사용하고 설치 중 기본 아이콘이 보입니다."},
         "(files.example)"},
    };
    for (const auto &c : cases) {
        ExporterFixture f;
        // Made before the call: it sets the fixture's writer, which the call takes.
        const IAE::PostExportInput input = otaExport(f, c.ipaURL, c.manifestURL);
        SyncWait::run(IAE::postExport(input, f.handOver(), f.environment));
        f.settle();
        QList<StoredText> own;
        for (const QString &line : c.ownLines) {
            const qsizetype at = f.lines.indexOf(line);
            ASSERT_GE(at, 0) << c.name << ": " << line.toStdString() << "\n" << f.lines.join('\n').toStdString();
            own << f.texts.at(at);
        }
        const TestSupport::DisplayLanguage english(QStringLiteral("en"));
        ASSERT_TRUE(english.installed());
        for (const StoredText &line : own) {
            EXPECT_FALSE(line.isVerbatim()) << c.name;
            EXPECT_FALSE(ShownTexts::hasHangul(line.text())) << c.name << ": " << line.text().toStdString();
        }
        EXPECT_TRUE(own.first().text().contains(c.kept)) << c.name << ": " << own.first().text().toStdString();
    }
}

TEST(AppStoreUpload, XcodebuildUploadsFromTheArchiveWithTheKey) {
    ExporterFixture f;
    TestSupport::writeFile(f.root.filePath("keys/AuthKey_K123.p8"), "-----BEGIN PRIVATE KEY-----\nX\n-----END PRIVATE KEY-----\n");
    const QString archive = f.root.filePath("A.xcarchive");
    TestSupport::writeFile(archive + "/Info.plist", "<plist/>");
    AppStoreUploadOptions options;
    options.enabled = true;
    options.method = AppStoreUploader::Method::xcodebuild;
    options.uploadSymbols = false;
    options.credentials = AppStoreUploader::Credentials::make("ISSUER-1", "K123", f.root.filePath("keys/AuthKey_K123.p8"));
    IAE::Request request = f.request;
    QDir().mkpath(request.workDir);
    IAE::PostExportInput input{request, archive, f.outputFolder + "/App.ipa", "TEAMSTORE1",
                               {"manual", {{"com.acme.app", "Store"}}, QString("iPhone Distribution")}, {}};
    const AppStoreUploader::Result result = SyncWait::run(IAE::uploadToAppStore(options, input, f.handOver(), f.environment));
    f.settle();
    EXPECT_TRUE(result.success) << result.summaryTitle().toStdString();
    const auto runs = f.xcodebuildRuns();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].args, QStringList({"-exportArchive", "-archivePath", archive, "-exportOptionsPlist",
                                         request.workDir + "/ExportOptions-upload.plist", "-exportPath",
                                         request.workDir + "/upload", "-allowProvisioningUpdates", "-authenticationKeyPath",
                                         f.root.filePath("keys/AuthKey_K123.p8"), "-authenticationKeyID", "K123",
                                         "-authenticationKeyIssuerID", "ISSUER-1"}));
    const QVariantMap options2 = readPlist(request.workDir + "/ExportOptions-upload.plist");
    EXPECT_EQ(options2.value("destination").toString(), "upload");
    EXPECT_EQ(options2.value("uploadSymbols"), false);
    EXPECT_EQ(options2.value("teamID").toString(), "TEAMSTORE1");
    EXPECT_EQ(f.lines.value(0), "업로드: App Store · xcodebuild…");
    EXPECT_TRUE(f.lines.contains("ExportOptions-upload: " + request.workDir + "/ExportOptions-upload.plist"));
    EXPECT_EQ(f.lines.last(), "✅ App Store 업로드 완료");

    // An empty Issuer ID: its text is the only error; nothing is written, nothing runs.
    ExporterFixture g;
    options.credentials->issuerID.clear();
    IAE::PostExportInput again{g.request, archive, "", "", {}, {}};
    const auto refused = SyncWait::run(IAE::uploadToAppStore(options, again, g.handOver(), g.environment));
    EXPECT_EQ(StoredText::texts(refused.errors),
              QStringList{"App Store Connect Issuer ID 가 비어 있습니다. 프로파일 탭 › 프로파일 다운로드에서 "
                          "API 키를 확인하세요."});
    EXPECT_TRUE(g.xcodebuildRuns().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(g.request.workDir + "/ExportOptions-upload.plist"));
}

TEST(AppStoreUpload, AltoolRunsTheIPAAndACancelIsLoggedAndPassedOn) {
    ExporterFixture f;
    TestSupport::writeFile(f.root.filePath("keys/AuthKey_K123.p8"), "key");
    const QString ipa = f.outputFolder + "/App.ipa";
    TestSupport::writeFile(ipa, "ipa");
    AppStoreUploadOptions options;
    options.enabled = true;
    options.method = AppStoreUploader::Method::altool;
    options.validateFirst = true;
    options.useLegacyAltool = true;
    options.credentials = AppStoreUploader::Credentials::make("ISSUER-1", "K123", f.root.filePath("keys/AuthKey_K123.p8"));
    IAE::PostExportInput input{f.request, "", ipa, "", {}, AppStoreUploader::toolEnvironment()};
    const auto result = SyncWait::run(IAE::uploadToAppStore(options, input, f.handOver(), f.environment));
    f.settle();
    EXPECT_TRUE(result.success);
    EXPECT_EQ(f.lines.value(0), "업로드: App Store · altool (옛 엔진) · 검증 후 업로드…");
    EXPECT_EQ(f.lines.value(1), "· IPA: " + ipa);
    EXPECT_EQ(f.lines.last(), "✅ App Store 업로드 완료 · Delivery 6b0f3c9e");

    IAE::HandOver cancelling = f.handOver();
    cancelling.run = [](AppStoreUploader::ToolCall) -> QCoro::Task<ProcessRunner::Result> { throw CancellationError(); };
    EXPECT_THROW(SyncWait::run(IAE::uploadToAppStore(options, input, cancelling, f.environment)), CancellationError);
    f.settle();
    EXPECT_EQ(f.lines.last(), "⏹ App Store 업로드를 취소했습니다.");
}
