// Builds: the iOS and Android runs, what a cancel, a failure or a busy artifact does to them, and what follows a finished build.
#include "JobQueueFixture.h"
#include "support/DisplayLanguage.h"

#include <gtest/gtest.h>

TEST(IPAJobQueue, BuildsAnIPAAndRecordsItInTheHistory) {
    QueueFixture f;
    IPAJobSpec spec = f.iosSpec("Nightly");
    spec.exportProvisioningMap = {{"com.b.widget", "Widget AdHoc"}, {"com.a.app", "App AdHoc"}};
    int exportLines = 0;
    QObject::connect(f.queue.get(), &IPAJobQueue::jobsChanged, [&] {
        for (const IPAJob &j : f.queue->jobs())
            exportLines = std::max<int>(exportLines, StoredText::texts(j.progressLines).count(QStringLiteral("Archive 완료 · IPA Export 중…")));
    });
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(spec));
    EXPECT_EQ(f.queue->selectedJobID(), id);
    ASSERT_TRUE(f.waitIdle(id));
    const IPAJob job = f.jobOf(id);
    EXPECT_EQ(job.status, IPAJobStatus::succeeded);
    EXPECT_EQ(job.phase, IPABuildPhase::done);
    EXPECT_EQ(job.artifactPath, f.dir.filePath("out/Nightly.ipa"));
    EXPECT_TRUE(job.artifactFingerprint);
    EXPECT_EQ(job.resolvedTeamID, QStringLiteral("TEAM123456"));
    EXPECT_TRUE(job.archivePath.endsWith(".xcarchive"));
    ASSERT_TRUE(job.inspection);
    EXPECT_TRUE(job.extraArtifactPaths.contains(f.dir.filePath("out/Nightly.inspection.json")));
    EXPECT_EQ(job.historyRecordID, id);
    // The export phase, reported twice, left its progress line once.
    EXPECT_EQ(exportLines, 1);

    // Header lines first, tool output next, closing lines last.
    const QStringList lines = job.logText.split('\n');
    const auto at = [&](const QString &prefix) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(prefix))
                return i;
        return -1;
    };
    EXPECT_EQ(at("── IPA 빌드 시작 "), 0);
    EXPECT_EQ(lines[1], QStringLiteral("스킴: App · 구성: Release · Ad Hoc"));
    EXPECT_LT(at("Export 선택: com.a.app → App AdHoc"), at("Export 선택: com.b.widget → Widget AdHoc"));
    EXPECT_GT(at("$ " + f.ios->tool), at("Build Version: (프로젝트 값)"));
    EXPECT_GT(at("✅ IPA 생성: " + job.artifactPath), at("** EXPORT SUCCEEDED **"));
    EXPECT_EQ(at("── 완료 "), at("✅ IPA 생성: ") + 1);
    EXPECT_GT(at("검사: Nightly.ipa"), at("── 완료 "));

    // The history holds the record, and its log file the whole log once written.
    EXPECT_FALSE(f.queue->historyLogState(id));
    f.writeHistoryLogs();
    EXPECT_EQ(f.queue->historyLogState(id), IPAJobQueue::HistoryLogState::written);
    f.history->finishPendingWrites();
    ASSERT_EQ(f.history->records().size(), 1);
    const BuildRecord record = f.history->records().first();
    EXPECT_EQ(record.id, id);
    EXPECT_EQ(record.result, BuildRecord::Result::succeeded);
    EXPECT_EQ(record.spec, ArchiveJobSpec(spec));
    EXPECT_EQ(record.inspectionSummary.text(), QStringLiteral("com.example.app · 1.0 (1)"));
    ASSERT_TRUE(waitFor([&] { return f.history->records().first().artifactSize.has_value(); }));
    EXPECT_EQ(*f.history->records().first().artifactSize, 2048);
    const QString logFile = TestSupport::readFile(record.logFilePath);
    EXPECT_TRUE(logFile.startsWith("── IPA 빌드 시작 "));
    EXPECT_TRUE(logFile.contains("✅ IPA 생성: "));
    EXPECT_EQ(f.notifier->bodies, QStringList({"✅ Nightly.ipa"}));
}

// A tool that ends on a flood of output leaves batches still on their way to the GUI thread
// when the build finishes: the closing lines wait for them, and the history gets every line.
TEST(IPAJobQueue, AFloodAtTheEndOfAToolComesWholeAndBeforeTheClosingLines) {
    QueueFixture f;
    constexpr int chatter = 12000; // a few batches' worth
    f.ios->toolSettings.insert("FAKE_XCODEBUILD_CHATTER", QString::number(chatter));
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Loud")));
    ASSERT_TRUE(f.waitIdle(id));
    const IPAJob job = f.jobOf(id);
    ASSERT_EQ(job.status, IPAJobStatus::succeeded);
    const QStringList lines = job.logText.split('\n');
    const qsizetype first = lines.indexOf(QStringLiteral("chatter 1"));
    ASSERT_GE(first, 0);
    ASSERT_GE(lines.size(), first + chatter + 4);
    for (int i = 0; i < chatter; ++i)
        ASSERT_EQ(lines[first + i], QStringLiteral("chatter %1").arg(i + 1));
    EXPECT_TRUE(lines[first + chatter].startsWith("Exported App to: "));
    EXPECT_EQ(lines[first + chatter + 1], QStringLiteral("** EXPORT SUCCEEDED **"));
    EXPECT_TRUE(lines[first + chatter + 2].startsWith("✅ IPA 생성: "));
    EXPECT_TRUE(lines[first + chatter + 3].startsWith("── 완료 "));

    f.writeHistoryLogs();
    f.history->finishPendingWrites();
    ASSERT_EQ(f.history->records().size(), 1);
    const QString logFile = TestSupport::readFile(f.history->records().first().logFilePath);
    EXPECT_TRUE(logFile.contains(lines.mid(first, chatter + 4).join('\n')));
}

TEST(IPAJobQueue, ABusyArtifactHoldsBackOnlyTheBuildOfTheSameFile) {
    QueueFixture f;
    f.inspector->hang = true;
    const QUuid first = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Same")));
    ASSERT_TRUE(f.waitFinished(first));
    ASSERT_TRUE(waitFor([&] { return f.jobOf(first).isInspecting; }));

    // The same file written through another spelling of the path, then an unrelated build.
    const QUuid same = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Same", "  " + f.dir.filePath("x/../out"))));
    const QUuid twin = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Same")));
    const QUuid other = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Other")));
    const QString waiting = QStringLiteral("같은 산출물의 검사 · 설치 · 업로드가 끝나면 시작합니다");
    // Post-processing of the first build runs beside the next one.
    ASSERT_TRUE(f.waitFinished(other));
    for (const QUuid &id : {same, twin}) {
        const IPAJob held = f.jobOf(id);
        EXPECT_EQ(held.status, IPAJobStatus::queued);
        EXPECT_EQ(held.message, waiting);
        const QStringList lines = StoredText::texts(held.progressLines);
        EXPECT_EQ(lines.count(QStringLiteral("※ ") + waiting), 1) << lines.join(" | ").toStdString();
    }
    EXPECT_TRUE(f.jobOf(first).isInspecting);

    // Once the file is free both wait as usual again; the twin waits behind the running build.
    f.holdBuilds();
    f.inspector->release();
    ASSERT_TRUE(waitFor([&] { return f.jobOf(same).status == IPAJobStatus::running; }));
    EXPECT_EQ(f.jobOf(twin).message, QStringLiteral("대기 중"));
    f.openBuildGate();
    ASSERT_TRUE(f.waitFinished(same));
    EXPECT_EQ(f.jobOf(same).status, IPAJobStatus::succeeded);
    // The blanks in front of the folder do not make it relative to the working folder.
    EXPECT_EQ(QDir::cleanPath(f.jobOf(same).artifactPath), f.dir.filePath("out/Same.ipa"));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("  ")));
}

TEST(IPAJobQueue, ABranchSwitchHoldsBackOnlyTheBuildsOfItsRepository) {
    QueueFixture f;
    // A repository named through another spelling of its path holds every project inside it.
    f.queue->setSwitchingRepositories({f.dir.filePath("x/..")});
    const QUuid held = f.queue->enqueue(ArchiveJobSpec(f.apkSpec("store")));
    const QUuid other = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Other")));
    EXPECT_EQ(f.jobOf(held).status, IPAJobStatus::queued);
    EXPECT_EQ(f.jobOf(other).status, IPAJobStatus::queued);

    f.queue->setSwitchingRepositories({f.dir.filePath("android")});
    ASSERT_TRUE(f.waitFinished(other));
    EXPECT_EQ(f.jobOf(held).status, IPAJobStatus::queued);

    // A folder whose name only begins like the project's is another repository.
    f.queue->setSwitchingRepositories({f.dir.filePath("andro")});
    ASSERT_TRUE(f.waitFinished(held));
    EXPECT_EQ(f.jobOf(held).status, IPAJobStatus::succeeded);
}

TEST(IPAJobQueue, CancelQueuedRunningAndFinishedJobs) {
    QueueFixture f;
    f.holdBuilds();
    const QUuid running = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Slow")));
    EXPECT_EQ(f.jobOf(running).status, IPAJobStatus::running); // an idle queue starts it at once
    const QUuid queued = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Later")));
    EXPECT_EQ(f.jobOf(queued).status, IPAJobStatus::queued);
    EXPECT_EQ(f.jobOf(queued).message, QStringLiteral("대기열에 추가됨"));
    EXPECT_EQ(StoredText::texts(f.jobOf(queued).progressLines), QStringList({"대기열에 추가 · App"}));
    EXPECT_EQ(f.queue->selectedJobID(), queued);
    ASSERT_TRUE(f.waitForLog(running, "Resolve Package Graph"));

    f.queue->cancel(queued);
    EXPECT_EQ(f.jobOf(queued).status, IPAJobStatus::cancelled);
    EXPECT_EQ(f.jobOf(queued).progressLines.last().text(), QStringLiteral("대기 중 취소"));
    EXPECT_FALSE(f.jobOf(queued).finishedAt);

    f.queue->cancel(running);
    EXPECT_EQ(f.jobOf(running).status, IPAJobStatus::running);
    EXPECT_TRUE(f.jobOf(running).logText.endsWith("⏹ 취소 요청…"));
    ASSERT_TRUE(f.waitFinished(running));
    const IPAJob cancelled = f.jobOf(running);
    EXPECT_EQ(cancelled.status, IPAJobStatus::cancelled);
    EXPECT_TRUE(cancelled.logText.endsWith("⏹ 사용자가 빌드를 취소했습니다."));
    EXPECT_FALSE(cancelled.logText.contains("── 실패"));
    ASSERT_EQ(f.ios->cleanedWorkDirs.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(f.ios->cleanedWorkDirs.first()));
    EXPECT_TRUE(f.ios->cleanedWorkDirs.first().contains("/App/build/Dovenrik/"));

    const QString before = f.jobOf(running).logText;
    f.queue->cancel(running);
    EXPECT_EQ(f.jobOf(running).logText, before);
}

TEST(IPAJobQueue, FailuresKeepTheArchiveAndCloseTheLog) {
    QueueFixture f;
    f.ios->toolSettings.insert("FAKE_XCODEBUILD_FAIL", "export");
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Broken")));
    ASSERT_TRUE(f.waitFinished(id));
    const IPAJob job = f.jobOf(id);
    EXPECT_EQ(job.status, IPAJobStatus::failed);
    EXPECT_EQ(job.phase, IPABuildPhase::failed);
    EXPECT_EQ(job.errorMessage.text(), QStringLiteral("xcodebuild export 실패 (exit 70). 로그를 확인하세요."));
    EXPECT_TRUE(job.archivePath.endsWith(".xcarchive"));
    EXPECT_TRUE(job.canResign());
    const QStringList lines = job.logText.split('\n');
    EXPECT_TRUE(lines.last().startsWith("── 실패 "));
    EXPECT_EQ(lines[lines.size() - 2], "❌ " + job.errorMessage.text());
    EXPECT_TRUE(lines.contains("** EXPORT FAILED **"));
    EXPECT_TRUE(StoredText::texts(job.progressLines).contains("❌ Export 실패"));

    // A project folder that is empty or relative is refused before anything is created or removed.
    IPAJobSpec relative = f.iosSpec("Rel");
    relative.projectFolderPath = "App";
    const QUuid refused = f.queue->enqueue(ArchiveJobSpec(relative));
    ASSERT_TRUE(f.waitFinished(refused));
    EXPECT_EQ(f.jobOf(refused).status, IPAJobStatus::failed);
    EXPECT_EQ(f.ios->cleanedWorkDirs.size(), 1);

    // A file name that would leave the output folder is refused before any tool runs.
    for (const char *name : {"../escape", "sub/App"}) {
        const QUuid bad = f.queue->enqueue(ArchiveJobSpec(f.iosSpec(name)));
        ASSERT_TRUE(f.waitFinished(bad));
        EXPECT_TRUE(f.jobOf(bad).errorMessage.text().startsWith("산출물 파일 이름에")) << name;
    }
    APKJobSpec badAPK = f.apkSpec("../x");
    const QUuid badAndroid = f.queue->enqueue(ArchiveJobSpec(badAPK));
    ASSERT_TRUE(f.waitFinished(badAndroid));
    EXPECT_EQ(f.jobOf(badAndroid).status, IPAJobStatus::failed);
    EXPECT_FALSE(TestSupport::readFile(f.toolLog).contains("gradlew"));
}

TEST(IPAJobQueue, AndroidBuildAndMismatchedResult) {
    QueueFixture f;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.apkSpec("store")));
    ASSERT_TRUE(f.waitIdle(id));
    const IPAJob job = f.jobOf(id);
    EXPECT_EQ(job.status, IPAJobStatus::succeeded);
    EXPECT_TRUE(job.logText.contains("✅ AAB 생성: " + f.dir.filePath("out/store.aab")));
    EXPECT_TRUE(job.logText.startsWith("── AAB 빌드 시작 "));
    EXPECT_TRUE(job.logText.contains("모듈: app · 변형: release · AAB\n서명: 프로젝트 signingConfigs 사용\n"
                                     "Version Name: (프로젝트 값)\nVersion Code: (프로젝트 값)\n"));
    EXPECT_TRUE(job.logText.contains("BUILD SUCCESSFUL in 4s"));
    EXPECT_TRUE(TestSupport::readFile(f.toolLog).contains("gradlew :app:bundleRelease"));

    // A result of the other kind fails the job.
    const QUuid other = f.queue->enqueue(ArchiveJobSpec(f.apkSpec("other")));
    ASSERT_TRUE(f.waitFinished(other));
    IPAJobQueue::FinishResult wrong;
    wrong.kind = IPAJobQueue::FinishResult::Kind::ipa;
    wrong.ipa = IPAArchiveExporter::ExportResult{};
    f.queue->updateJob(other, [](IPAJob &j) { j.status = IPAJobStatus::running; });
    f.queue->finish(other, wrong);
    EXPECT_EQ(f.jobOf(other).status, IPAJobStatus::failed);
    EXPECT_EQ(f.jobOf(other).errorMessage.text(), QStringLiteral("작업 종류와 빌드 결과가 맞지 않습니다"));
    // Kept as what it says, as the history keeps it: read again in another language, worded there.
    const std::optional<StoredText> kept = StoredText::fromJson(f.jobOf(other).errorMessage.toJson());
    const TestSupport::DisplayLanguage english(QStringLiteral("en"));
    ASSERT_TRUE(english.installed());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->text(), QStringLiteral("The job type doesn't match the build result"));
}

TEST(IPAJobQueue, RevealsAndNotifiesOnlyAsTheSpecAsksAndWhenNothingWaits) {
    QueueFixture f;
    IPAJobSpec first = f.iosSpec("First");
    first.revealInFinder = true;
    first.inspectAfterBuild = false;
    IPAJobSpec second = f.iosSpec("Second");
    second.revealInFinder = true;
    second.inspectAfterBuild = false;
    second.notify = false;
    const QUuid a = f.queue->enqueue(ArchiveJobSpec(first));
    const QUuid b = f.queue->enqueue(ArchiveJobSpec(second));
    ASSERT_TRUE(f.waitFinished(b));
    // The first finished while the second still waited: only the last one is shown.
    EXPECT_EQ(f.revealer->revealed, QList<QStringList>{{f.jobOf(b).artifactPath}});
    EXPECT_EQ(f.notifier->bodies, QStringList{"✅ First.ipa"});
    EXPECT_EQ(f.jobOf(a).status, IPAJobStatus::succeeded);

    // In the background, or after a failure, nothing is revealed; a failure is still notified.
    *f.active = false;
    IPAJobSpec third = f.iosSpec("Third");
    third.revealInFinder = true;
    ASSERT_TRUE(f.waitIdle(f.queue->enqueue(ArchiveJobSpec(third))));
    *f.active = true;
    f.ios->toolSettings.insert("FAKE_XCODEBUILD_FAIL", "archive");
    IPAJobSpec broken = f.iosSpec("Broken");
    broken.revealInFinder = true;
    ASSERT_TRUE(f.waitFinished(f.queue->enqueue(ArchiveJobSpec(broken))));
    f.ios->toolSettings.clear();
    EXPECT_EQ(f.revealer->revealed.size(), 1);
    ASSERT_EQ(f.notifier->bodies.size(), 3);
    EXPECT_TRUE(f.notifier->bodies.last().startsWith("❌ xcodebuild archive")) << f.notifier->bodies.last().toStdString();

    // Without a file manager the reveal the job asks for fails quietly into the job's line.
    f.revealer->noFileManager = true;
    IPAJobSpec shown = f.iosSpec("Shown");
    shown.revealInFinder = true;
    shown.inspectAfterBuild = false;
    const QUuid quiet = f.queue->enqueue(ArchiveJobSpec(shown));
    ASSERT_TRUE(f.waitIdle(quiet));
    const QString line = "⚠️ 파일 관리자를 열지 못해 산출물을 보여 주지 못했습니다: " + f.jobOf(quiet).artifactPath;
    EXPECT_TRUE(f.jobOf(quiet).logText.endsWith(line)) << f.jobOf(quiet).logText.toStdString();
    EXPECT_EQ(f.jobOf(quiet).status, IPAJobStatus::succeeded);
}
