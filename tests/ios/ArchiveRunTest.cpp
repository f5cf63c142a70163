#include "ios/IPABuildError.h"
#include "platform/PropertyList.h"
#include "support/DisplayLanguage.h"
#include "support/ShownTexts.h"
#include "support/ios/ExporterFixture.h"
#include "support/ios/QtPrinters.h"

#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

namespace IAE = IPAArchiveExporter;
using IOSTestSupport::ScopedEnv;

namespace {

// Where the fake xcodebuild's archive (created 2026-03-04 05:06:07 UTC) is kept: under the day
// and time of its creation in local time, as Xcode's Organizer names it.
QString keptArchivePath(const ExporterFixture &f, const QString &suffix = {}) {
    const QDateTime created = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC).toLocalTime();
    const QLocale c = QLocale::c();
    return f.archives + "/" + c.toString(created, "yyyy-MM-dd") + "/App " + c.toString(created, "yyyy-MM-dd HH.mm.ss") +
           suffix + ".xcarchive";
}

void installAdHocProfiles(ExporterFixture &f) {
    f.installProfile("com.acme.app", "App Ad Hoc", "AAAAAAAA-0000-0000-0000-000000000001");
    f.installProfile("com.acme.app.widget", "Widget Ad Hoc", "AAAAAAAA-0000-0000-0000-000000000002");
}

} // namespace

TEST(ArchiveRun, ArchivesKeepsExportsZipsAndCleansUp) {
    ExporterFixture f;
    installAdHocProfiles(f);
    // Left over from an earlier run in the same work folder.
    TestSupport::writeFile(f.request.workDir + "/App.xcarchive/stale", "stale");
    TestSupport::writeFile(f.request.workDir + "/export/Old.ipa", "stale");

    const IAE::ExportResult result = f.build();

    const QString kept = keptArchivePath(f);
    EXPECT_EQ(result.ipaPath, f.outputFolder + "/Acme_1.4.0_42.ipa");
    EXPECT_NE(TestSupport::readFile(result.ipaPath), "stale");
    EXPECT_EQ(result.archivePath, kept);
    EXPECT_EQ(f.kept, QStringList{kept});
    EXPECT_EQ(result.extraArtifactPaths, QStringList{f.outputFolder + "/Acme_1.4.0_42.dSYMs.zip"});
    EXPECT_EQ(result.resolvedTeamID, "ABCDE12345");
    EXPECT_FALSE(result.upload);
    EXPECT_EQ(f.phases, (QList<IPABuildPhase>{IPABuildPhase::archive, IPABuildPhase::exportIPA}));
    EXPECT_TRUE(QFileInfo::exists(kept + "/Products/Applications/App.app/Info.plist"));
    EXPECT_FALSE(QFileInfo::exists(f.projectFolder + "/build")) << "the work folder and the empty build folder go";

    const auto runs = f.xcodebuildRuns();
    ASSERT_EQ(runs.size(), 2);
    const QString work = f.request.workDir;
    EXPECT_EQ(runs[0].args, QStringList({"archive", "-project", f.request.projectFilePath, "-scheme", "App",
                                         "-configuration", "Release", "-archivePath", work + "/App.xcarchive",
                                         "-derivedDataPath", work + "/DerivedData", "-destination", "generic/platform=iOS",
                                         "MARKETING_VERSION=1.4.0", "CURRENT_PROJECT_VERSION=42",
                                         "-allowProvisioningUpdates", "-allowProvisioningDeviceRegistration",
                                         "CODE_SIGN_STYLE=Automatic", "DEVELOPMENT_TEAM=ABCDE12345"}));
    // The installed profiles make the export manual: exactly seven arguments, the kept archive.
    EXPECT_EQ(runs[1].args, QStringList({"-exportArchive", "-archivePath", kept, "-exportPath", work + "/export",
                                         "-exportOptionsPlist", work + "/ExportOptions.plist"}));
    const QVariantMap options =
        PropertyList::parseDictionary(TestSupport::readFile(f.xcodebuildLog + ".ExportOptions.plist")).value();
    EXPECT_EQ(options.value("method").toString(), "release-testing");
    EXPECT_EQ(options.value("signingStyle").toString(), "manual");
    EXPECT_EQ(options.value("signingCertificate").toString(), "iPhone Distribution");
    EXPECT_EQ(options.value("provisioningProfiles").toMap(),
              (QVariantMap{{"com.acme.app", "App Ad Hoc"}, {"com.acme.app.widget", "Widget Ad Hoc"}}));

    const QStringList order{"ExportOptions: " + work + "/ExportOptions.plist",
                            "ExportOptions method: release-testing (ad-hoc)",
                            "· archive 성공 (exit 0)",
                            "복사: " + kept,
                            "· export 성공 (exit 0)",
                            "IPA 파일명: Acme_1.4.0_42.ipa",
                            "복사: " + result.ipaPath,
                            "복사: " + f.outputFolder + "/Acme_1.4.0_42.dSYMs.zip",
                            "빌드 파일 정리: " + f.projectFolder + "/build/Dovenrik"};
    int last = -1;
    for (const QString &line : order) {
        const int at = f.lineIndex(line);
        EXPECT_GT(at, last) << line.toStdString() << "\n" << f.lines.join('\n').toStdString();
        last = at;
    }
}

// A job shows its last log lines again after a restart, in the display language chosen since:
// the lines the run writes itself reach the log as what they say, the tools' lines as printed.
TEST(ArchiveRun, ItsOwnLinesAreKeptAsWhatTheySayAndTheToolsAsPrinted) {
    ExporterFixture f;
    installAdHocProfiles(f);
    // The archive's build differs from the one asked for, and no OTA writer is connected: two
    // warnings whose words are made of several texts.
    ScopedEnv archivedBuild("FAKE_BUILD", "43");
    f.request.ota.enabled = true;
    const IAE::ExportResult result = f.build();

    // The process runner echoes the tools it starts in words of its own.
    const QString runnerEcho = ProcessRunner::echoCommandLine(f.environment.tools.ditto, {}).text();
    const auto ownWords = [&](const StoredText &line) {
        return !line.text().startsWith(runnerEcho) && ShownTexts::hasHangul(line.text());
    };
    for (const StoredText &line : f.texts)
        EXPECT_FALSE(line.isVerbatim() && ownWords(line)) << "kept as words: " << line.text().toStdString();
    const QString toolLine = "note: Using codesigning identity override: Apple Distribution";
    EXPECT_TRUE(f.texts.contains(StoredText(toolLine))) << "a tool's line is kept as it printed it";

    const QString kept = keptArchivePath(f);
    const QString work = f.request.workDir;
    const struct {
        QString korean, english;
    } lines[] = {
        {"Export 프로필 매핑: com.acme.app → App Ad Hoc [Ad Hoc]",
         "Export profile mapping: com.acme.app → App Ad Hoc [Ad Hoc]"},
        {"· archive 성공 (exit 0)", "· archive succeeded (exit 0)"},
        {"복사: " + kept, "Copied: " + kept},
        {"IPA 파일명: Acme_1.4.0_42.ipa", "IPA file name: Acme_1.4.0_42.ipa"},
        {"⚠️ OTA manifest 빌드: 아카이브 값 43 을 씁니다 (요청 값 42 와 다름)",
         "⚠️ OTA manifest Build: using the archive's value 43 (differs from the requested 42)"},
        {"⚠️ OTA 파일 생성 실패: 이 빌드에는 OTA 설치 파일을 쓰는 기능이 연결되어 있지 "
         "않습니다",
         "⚠️ Creating OTA files failed: This build has no feature connected to write OTA install files"},
        {"빌드 파일 정리: " + f.projectFolder + "/build/Dovenrik",
         "Build files cleaned up: " + f.projectFolder + "/build/Dovenrik"},
    };
    QList<StoredText> own;
    for (const auto &line : lines) {
        const auto found = std::find_if(f.texts.cbegin(), f.texts.cend(),
                                        [&](const StoredText &text) { return text.text() == line.korean; });
        ASSERT_NE(found, f.texts.cend()) << line.korean.toStdString() << "\n" << f.lines.join('\n').toStdString();
        own << *found;
    }
    EXPECT_TRUE(f.lines.contains("복사: " + result.ipaPath));

    // Read again, as a restored job's lines are, after a change to English.
    const TestSupport::DisplayLanguage english(QStringLiteral("en"));
    ASSERT_TRUE(english.installed());
    for (qsizetype i = 0; i < own.size(); ++i)
        EXPECT_EQ(StoredText::fromJson(own[i].toJson()).value().text(), lines[i].english);
    for (const StoredText &line : f.texts)
        EXPECT_FALSE(ownWords(line)) << "still in Korean: " << line.text().toStdString();
    EXPECT_TRUE(f.texts.contains(StoredText(toolLine)));
    EXPECT_TRUE(f.texts.contains(StoredText("ExportOptions: " + work + "/ExportOptions.plist")));
}

TEST(ArchiveRun, AFailedArchiveCleansUpAndRemovesTheOutputFolderItMade) {
    ExporterFixture f;
    ScopedEnv fail("FAKE_XCODEBUILD_FAIL", "archive");
    try {
        f.build();
        FAIL();
    } catch (const IPABuildError &e) {
        EXPECT_EQ(e.message(), "xcodebuild archive 실패 (exit 65): /src/App/ContentView.swift:12:5: error: cannot find 'foo' "
                               "in scope · 로그를 확인하세요.");
    }
    EXPECT_FALSE(QFileInfo::exists(f.projectFolder + "/build"));
    EXPECT_FALSE(QFileInfo::exists(f.root.filePath("out"))) << "made by this run and left empty";
    EXPECT_TRUE(f.kept.isEmpty());
    // One line, naming the highest folder removed: out/ipa and out were both made by this run.
    EXPECT_TRUE(f.lines.contains("빈 산출물 폴더 정리: " + f.root.filePath("out")));
    EXPECT_FALSE(f.lines.contains("빈 산출물 폴더 정리: " + f.outputFolder));
}

TEST(ArchiveRun, AFailedExportKeepsTheArchiveForAReExport) {
    ExporterFixture f;
    installAdHocProfiles(f);
    {
        ScopedEnv fail("FAKE_XCODEBUILD_FAIL", "export");
        EXPECT_THROW(f.build(), IPABuildError);
    }
    const QString kept = keptArchivePath(f);
    ASSERT_EQ(f.kept, QStringList{kept});
    EXPECT_TRUE(QFileInfo::exists(kept + "/Info.plist"));

    // Exported again for the App Store, uploaded through xcodebuild with the team's key.
    f.installProfile("com.acme.app", "App Store", "BBBBBBBB-0000-0000-0000-000000000001", 0);
    TestSupport::writeFile(f.root.filePath("keys/AuthKey_K1.p8"), "key");
    IAE::Request again = f.request;
    again.exportMethod = IPAExportMethod::appStore;
    again.exportProvisioningMap = {{"com.acme.app", "App Store"}};
    again.workDir = f.root.filePath("resign-work");
    again.keepDSYMs = false;
    again.appStoreUpload.enabled = true;
    again.appStoreUpload.credentials = AppStoreUploader::Credentials::make("ISSUER", "K1", f.root.filePath("keys/AuthKey_K1.p8"));
    const IAE::ExportResult result = SyncWait::run(IAE::reexportArchive(again, kept, f.job(), f.environment));
    f.settle();
    EXPECT_EQ(result.archivePath, kept);
    EXPECT_TRUE(QFileInfo::exists(result.ipaPath));
    ASSERT_TRUE(result.upload);
    EXPECT_TRUE(result.upload->success);
    EXPECT_TRUE(QFileInfo::exists(kept + "/Info.plist")) << "the archive is read, never changed";
    EXPECT_FALSE(QFileInfo::exists(again.workDir));
    EXPECT_TRUE(f.lines.contains("아카이브: " + kept));
    EXPECT_TRUE(f.phases.contains(IPABuildPhase::appStoreUpload));
    const auto runs = f.xcodebuildRuns();
    EXPECT_EQ(runs.last().args.value(2), kept) << "the upload exports the kept archive";
}

TEST(ArchiveRun, ReExportFailuresLeaveNothingBehind) {
    ExporterFixture f;
    IAE::Request request = f.request;
    request.workDir = f.root.filePath("resign-work");
    const QString missing = f.root.filePath("Archives/gone.xcarchive");
    try {
        SyncWait::run(IAE::reexportArchive(request, missing, f.job(), f.environment));
        FAIL();
    } catch (const IPABuildError &e) {
        EXPECT_EQ(e.message(), "아카이브를 찾지 못했습니다. 지웠거나 옮겼다면 다시 빌드하세요. (" + missing + ")");
    }
    EXPECT_FALSE(QFileInfo::exists(request.workDir));

    const QString archive = f.root.filePath("A.xcarchive");
    TestSupport::writeFile(archive + "/Info.plist", "<plist/>");
    ScopedEnv fail("FAKE_XCODEBUILD_FAIL", "export");
    EXPECT_THROW(SyncWait::run(IAE::reexportArchive(request, archive, f.job(), f.environment)), IPABuildError);
    EXPECT_FALSE(QFileInfo::exists(request.workDir));
    EXPECT_FALSE(QFileInfo::exists(f.root.filePath("out")));
}
