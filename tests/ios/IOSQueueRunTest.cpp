#include "app/AppContext.h"
#include "history/BuildHistoryStore.h"
#include "jobs/IPAExporterPipeline.h"
#include "jobs/IPAJobQueue.h"
#include "platform/Defaults.h"
#include "platform/PropertyList.h"
#include "support/DisplayLanguage.h"
#include "support/ShownTexts.h"
#include "support/ios/ExporterFixture.h"
#include "support/ios/QtPrinters.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using IOSTestSupport::ScopedEnv;

namespace {

// The build queue as the app wires it, with the real exporter behind its iOS seam and the fake
// Apple tools behind the exporter.
struct QueueRun {
    ExporterFixture tools;
    std::unique_ptr<BuildHistoryStore> history;
    std::unique_ptr<IPAJobQueue> queue;

    QueueRun() {
        tools.installProfile("com.acme.app", "App Ad Hoc", "AAAAAAAA-0000-0000-0000-000000000001");
        tools.installProfile("com.acme.app.widget", "Widget Ad Hoc", "AAAAAAAA-0000-0000-0000-000000000002");
        JobEngineServices services;
        services.iosPipeline = std::make_shared<IPAExporterPipeline>(tools.environment);
        services.isApplicationActive = [] { return true; };
        queue = std::make_unique<IPAJobQueue>(services);
        queue->persistDebounceMs = 50;
        queue->historyLogDelayMs = 50;
        history = std::make_unique<BuildHistoryStore>(tools.root.filePath("history"));
        queue->setHistory(history.get());
    }
    ~QueueRun() {
        queue.reset();
        history->finishPendingWrites();
    }

    IPAJobSpec spec() const {
        IPAJobSpec s;
        s.projectFilePath = tools.projectFolder + "/App.xcodeproj";
        s.projectFolderPath = tools.projectFolder;
        s.scheme = "App";
        s.configuration = "Release";
        s.signingStyle = IPASigningStyle::manual;
        s.exportMethod = IPAExportMethod::adHoc;
        s.teamID = "ABCDE12345";
        s.bundleID = "com.acme.app";
        s.marketingVersion = "1.4.0";
        s.buildVersion = "42";
        s.outputFolderPath = tools.outputFolder;
        s.ipaBaseName = "Acme";
        s.keepDSYMs = true;
        s.inspectAfterBuild = false;
        s.notify = false;
        s.revealInFinder = false;
        return s;
    }
    IPAJob job(const QUuid &id) const { return *queue->job(id); }
    bool finished(const QUuid &id) {
        return TestSupport::waitUntil([&] { return IPAJobStatuses::isFinished(job(id).status) && !job(id).isResigning; },
                                      20000);
    }
};

} // namespace

TEST(IOSQueueRun, AQueuedJobArchivesExportsAndZipsItsSymbols) {
    QueueRun r;
    const QUuid id = r.queue->enqueue(ArchiveJobSpec(r.spec()));
    ASSERT_TRUE(r.finished(id));
    const IPAJob job = r.job(id);
    ASSERT_EQ(job.status, IPAJobStatus::succeeded) << job.errorMessage.text().toStdString() << "\n" << job.logText.toStdString();
    EXPECT_EQ(job.artifactPath, r.tools.outputFolder + "/Acme.ipa");
    EXPECT_TRUE(QFileInfo::exists(job.artifactPath));
    EXPECT_TRUE(job.extraArtifactPaths.contains(r.tools.outputFolder + "/Acme.dSYMs.zip"));
    EXPECT_TRUE(job.archivePath.startsWith(r.tools.archives + "/2026-03-04/App 2026-03-04 "));
    EXPECT_TRUE(QFileInfo::exists(job.archivePath + "/Info.plist"));
    EXPECT_EQ(job.resolvedTeamID, "ABCDE12345");
    EXPECT_FALSE(QFileInfo::exists(r.tools.projectFolder + "/build"));
    for (const QString &line : {QString("· archive 성공 (exit 0)"), QString("· export 성공 (exit 0)"),
                                "복사: " + r.tools.outputFolder + "/Acme.dSYMs.zip"})
        EXPECT_TRUE(job.logText.contains(line)) << line.toStdString();
    // The archive run had the manual style and the team; the export named both profiles.
    const auto runs = r.tools.xcodebuildRuns();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_TRUE(runs[0].args.contains("CODE_SIGN_STYLE=Manual"));
    EXPECT_EQ(runs[0].args.last(), "DEVELOPMENT_TEAM=ABCDE12345");
    EXPECT_EQ(runs[1].args.value(2), job.archivePath);
}

TEST(IOSQueueRun, AFailedExportIsReSignedThroughTheQueue) {
    QueueRun r;
    QUuid id;
    {
        ScopedEnv fail("FAKE_XCODEBUILD_FAIL", "export");
        id = r.queue->enqueue(ArchiveJobSpec(r.spec()));
        ASSERT_TRUE(r.finished(id));
    }
    ASSERT_EQ(r.job(id).status, IPAJobStatus::failed);
    ASSERT_TRUE(r.job(id).canResign());
    const QString archive = r.job(id).archivePath;
    EXPECT_FALSE(r.queue->archiveForResign(id));

    r.queue->resign(id, "com.acme.app", "ABCDE12345",
                    {{"com.acme.app", "App Ad Hoc"}, {"com.acme.app.widget", "Widget Ad Hoc"}});
    ASSERT_TRUE(r.job(id).isResigning);
    ASSERT_TRUE(r.finished(id));
    const IPAJob job = r.job(id);
    ASSERT_EQ(job.status, IPAJobStatus::succeeded) << job.errorMessage.text().toStdString() << "\n" << job.logText.toStdString();
    EXPECT_EQ(job.artifactPath, r.tools.outputFolder + "/Acme.ipa");
    EXPECT_TRUE(job.logText.contains("✅ IPA 생성 (다시 서명): " + job.artifactPath));
    EXPECT_TRUE(job.logText.contains("아카이브: " + archive));
    const auto runs = r.tools.xcodebuildRuns();
    ASSERT_EQ(runs.size(), 3) << "archive, the failed export, the re-export";
    EXPECT_EQ(runs[2].args.value(2), archive);
    const QVariantMap options =
        PropertyList::parseDictionary(TestSupport::readFile(r.tools.xcodebuildLog + ".ExportOptions.plist")).value();
    EXPECT_EQ(options.value("provisioningProfiles").toMap(),
              (QVariantMap{{"com.acme.app", "App Ad Hoc"}, {"com.acme.app.widget", "Widget Ad Hoc"}}));
}

// A failed xcodebuild says why in the job and in the history, as it printed it: its "error:"
// lines, the lines before its failure banner when none says "error:", a kill as a kill. Both
// are read again after the display language changed: the program's own words in them (the
// headline, a kill) are then worded in the new one.
TEST(IOSQueueRun, AFailedXcodebuildSaysWhyInTheJobAndTheHistory) {
    const struct {
        const char *fail;
        QString message;
    } cases[] = {
        {"archive-signing",
         "xcodebuild archive 실패 (exit 65): /src/App/App.xcodeproj: error: No profiles for 'com.acme.app' were found: "
         "Xcode couldn't find any iOS App Development provisioning profiles matching 'com.acme.app'. Automatic signing is disabled "
         "and unable to generate a profile. To enable automatic signing, pass -allowProvisioningUpdates to xcodebuild. (in "
         "target 'App' from project 'App') · 로그를 확인하세요."},
        {"archive", "xcodebuild archive 실패 (exit 65): /src/App/ContentView.swift:12:5: error: cannot find 'foo' in scope · "
                    "로그를 확인하세요."},
        {"archive-script",
         "xcodebuild archive 실패 (exit 65): PhaseScriptExecution Run\\ Script /tmp/DerivedData/App.build/Script-3F2A.sh (in "
         "target 'App' from project 'App') · 로그를 확인하세요.\n"
         "cd /src/App\n/bin/sh -c /tmp/DerivedData/App.build/Script-3F2A.sh\n"
         "Pods/Target Support Files/Pods-App/Pods-App-frameworks.sh: line 42: source: unbound variable\n"
         "Command PhaseScriptExecution failed with a nonzero exit code\n** ARCHIVE FAILED **"},
        {"archive-killed", "xcodebuild archive 실패 (exit 137): 강제로 종료되었습니다 (SIGKILL). 메모리가 모자라면 시스템이 이렇게 "
                           "끝냅니다. · 로그를 확인하세요."},
        {"export", "xcodebuild export 실패 (exit 70): error: exportArchive: No profiles for 'com.acme.app' were found · "
                   "로그를 확인하세요."},
    };
    for (const auto &c : cases) {
        QueueRun r;
        QUuid id;
        {
            ScopedEnv fail("FAKE_XCODEBUILD_FAIL", c.fail);
            id = r.queue->enqueue(ArchiveJobSpec(r.spec()));
            ASSERT_TRUE(r.finished(id)) << c.fail;
        }
        const IPAJob job = r.job(id);
        EXPECT_EQ(job.status, IPAJobStatus::failed) << c.fail;
        EXPECT_EQ(job.errorMessage.text(), c.message) << c.fail;
        EXPECT_TRUE(job.logText.contains("❌ " + c.message)) << c.fail;
        const auto recorded = [&]() -> std::optional<BuildRecord> {
            for (const BuildRecord &record : r.history->records())
                if (record.id == id)
                    return record;
            return std::nullopt;
        };
        ASSERT_TRUE(TestSupport::waitUntil([&] { return recorded().has_value(); }, 20000)) << c.fail;
        EXPECT_EQ(recorded()->error.text(), c.message) << c.fail;
        const StoredText record = recorded()->error;
        const TestSupport::DisplayLanguage english(QStringLiteral("en"));
        ASSERT_TRUE(english.installed());
        for (const QString &shown : {job.errorMessage.text(), record.text()})
            EXPECT_FALSE(ShownTexts::hasHangul(shown)) << c.fail << "\n" << shown.toStdString();
    }
}

TEST(IOSQueueRun, WithoutXcodeTheJobSaysWhatIsMissing) {
    QueueRun r;
    IPAArchiveExporter::Environment environment = r.tools.environment;
    environment.tools.xcodebuild = r.tools.root.filePath("no/xcodebuild");
    JobEngineServices services;
    services.iosPipeline = std::make_shared<IPAExporterPipeline>(environment);
    IPAJobQueue queue(services);
    const QUuid id = queue.enqueue(ArchiveJobSpec(r.spec()));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return IPAJobStatuses::isFinished(queue.job(id)->status); }, 20000));
    EXPECT_EQ(queue.job(id)->errorMessage.text(), "xcodebuild 를 찾지 못했습니다 (" + environment.tools.xcodebuild +
                                               "). iOS 빌드와 서명에는 Xcode 가 설치된 Mac 이 필요합니다.");
}

// The app's own queue, as the program wires it: a queued iOS job reaches the exporter, which on a
// machine without Xcode ends it with the name of the missing tool.
TEST(IOSQueueRun, TheAppsQueueRunsTheExporter) {
    if (QFileInfo::exists("/usr/bin/xcodebuild") ||
        QFileInfo::exists("/Applications/Xcode.app/Contents/Developer/usr/bin/xcodebuild"))
        GTEST_SKIP() << "Xcode is installed here";
    QueueRun r;
    Defaults defaults(r.tools.root.filePath("d.json"));
    AppContext context(defaults, r.tools.root.filePath("app-history"));
    const QUuid id = context.jobQueue().enqueue(ArchiveJobSpec(r.spec()));
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return IPAJobStatuses::isFinished(context.jobQueue().job(id)->status); }, 20000));
    EXPECT_EQ(context.jobQueue().job(id)->errorMessage.text(),
              "xcodebuild 를 찾지 못했습니다 (/usr/bin/xcodebuild). iOS 빌드와 서명에는 Xcode 가 설치된 Mac 이 "
              "필요합니다.");
    EXPECT_FALSE(QFileInfo::exists(r.tools.projectFolder + "/build")) << "its work folder is cleaned";
}
