// queue.json: what is saved, when, and what a restart brings back.
#include "JobQueueFixture.h"
#include "jobs/APKExporterEngine.h"
#include "jobs/JobRecordMapping.h"
#include "platform/SyncWait.h"
#include "support/DisplayLanguage.h"
#include "support/FullDisk.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(IPAJobQueue, QueueFileRestoresFinishedJobsAfterARestart) {
    QueueFixture f;
    SyncWait::run(f.queue->attachHistory());
    QSignalSpy saves(f.queue.get(), &IPAJobQueue::persisted);
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Kept")));
    ASSERT_TRUE(f.waitIdle(id));
    EXPECT_FALSE(QFileInfo::exists(f.queue->queueFilePath()));
    f.passSaveDebounce();
    ASSERT_TRUE(waitFor([&] { return saves.count() == 1; }));
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(f.queue->queueFilePath()); }));
    ASSERT_TRUE(waitFor(
        [&] { return f.queue->persistedJobs() == IPAJobQueue::persistedJobs(f.queue->jobs()) &&
                     TestSupport::readFile(f.queue->queueFilePath()).contains("progressLines"); }));
    f.queue->flushPendingWrites();
    const QByteArray saved = TestSupport::readFile(f.queue->queueFilePath());
    EXPECT_TRUE(saved.startsWith("[{\"createdAt\":\"")) << saved.constData();
    const QList<StoredText> progress = f.jobOf(id).progressLines;
    // The IPA, its archive and the inspection's sidecar, each with its size.
    ASSERT_TRUE(waitFor([&] { return f.jobOf(id).artifactSizes.size() == 3; }))
        << QStringList(f.jobOf(id).artifactSizes.keys()).join(' ').toStdString();
    const QMap<QString, qint64> sizes = f.jobOf(id).artifactSizes;

    // A new process: fresh store and queue over the same folder.
    f.restart();
    ASSERT_EQ(f.queue->jobs().size(), 1) << saved.constData() << " records " << f.history->records().size();
    const IPAJob restored = f.queue->jobs().first();
    EXPECT_EQ(restored.id, id);
    EXPECT_EQ(restored.status, IPAJobStatus::succeeded);
    EXPECT_EQ(restored.progressLines, progress);
    EXPECT_EQ(restored.logText, QStringLiteral("앱을 다시 켜기 전에 끝난 작업입니다. 「로그 복사」는 저장된 전체 로그를 복사합니다."));
    EXPECT_TRUE(f.queue->isTruncatedLog(id));
    EXPECT_EQ(f.queue->historyLogState(id), IPAJobQueue::HistoryLogState::written);
    // The sidecar brings the inspection back.
    ASSERT_TRUE(waitFor([&] { return f.queue->jobs().first().inspection.has_value(); }));
    EXPECT_TRUE(waitFor(
        [&] { return f.queue->jobs().first().installAvailability.kind == InstallAvailability::Kind::available; }));
    // The files are listed with their sizes as before, not as unknown.
    EXPECT_TRUE(waitFor([&] { return f.queue->jobs().first().artifactSizes == sizes; }))
        << f.queue->jobs().first().artifactSizes.size();

    // Broken files restore nothing and do not stop the program.
    f.queue.reset();
    TestSupport::writeFile(f.dir.filePath("history/queue.json"), "[{\"recordID\": 5}");
    f.makeQueue();
    SyncWait::run(f.queue->attachHistory());
    EXPECT_TRUE(f.queue->jobs().isEmpty());
    // The next change of the saved selection writes a readable file again.
    QSignalSpy writes(f.queue.get(), &IPAJobQueue::persisted);
    ASSERT_TRUE(f.queue->ensureJob(f.history->records().first()));
    f.passSaveDebounce();
    ASSERT_TRUE(waitFor([&] { return writes.count() == 1; }));
    const QJsonDocument rewritten = QJsonDocument::fromJson(TestSupport::readFile(f.queue->queueFilePath()));
    ASSERT_EQ(rewritten.array().size(), 1);
    EXPECT_EQ(rewritten.array().first().toObject().value("recordID").toString(), BuildRecord::idText(id));
}

// A job that finished while the next one prints is saved all the same, and within the longest
// delay of the first change waiting: the output (a batch every 400 ms) does not hold the save
// off, nor do changes of the running job that come more often than the debounce lasts.
// A finished job's progress lines come back after a restart in the display language chosen
// since: the program's words are kept as what they say, a tool's as it printed them. A file an
// older version wrote holds the words alone, and they are shown as they were written.
TEST(IPAJobQueue, QueueFileBringsProgressLinesBackInTheLanguageShownNow) {
    const struct {
        const char *name;
        bool olderVersion;
        QStringList shown;
    } cases[] = {
        {"written by this version", false,
         {"Added to the queue · App", "Resolving packages…", "❌ ContentView.swift:12:5: Error: cannot find 'foo' in scope",
          "Canceled while waiting"}},
        {"written by an older version", true,
         {"대기열에 추가 · App", "패키지 해석 중…", "❌ ContentView.swift:12:5: 오류: cannot find 'foo' in scope",
          "대기 중 취소"}},
    };
    for (const auto &c : cases) {
        QueueFixture f;
        SyncWait::run(f.queue->attachHistory());
        // The job waits while its repository switches, so only the lines below reach it.
        f.queue->setSwitchingRepositories({f.dir.filePath("App")});
        const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Kept")));
        ASSERT_EQ(f.jobOf(id).status, IPAJobStatus::queued) << c.name;
        f.queue->appendLog(id, "Resolve Package Graph\nContentView.swift:12:5: error: cannot find 'foo' in scope", false,
                           false);
        f.queue->cancel(id);
        const BuildRecord record = JobRecordMapping::recordFromJob(f.jobOf(id), std::nullopt, {}, IsoDate::now());
        f.history->add(record);
        f.history->finishPendingWrites();
        f.queue->updateJob(id, [&](IPAJob &job) { job.historyRecordID = record.id; });
        f.passSaveDebounce();
        f.queue->flushPendingWrites();
        ASSERT_TRUE(QFileInfo::exists(f.queue->queueFilePath())) << c.name;
        if (c.olderVersion) {
            QJsonArray entries = QJsonDocument::fromJson(TestSupport::readFile(f.queue->queueFilePath())).array();
            ASSERT_EQ(entries.size(), 1) << c.name;
            QJsonObject entry = entries.first().toObject();
            ASSERT_TRUE(entry.contains("storedProgressLines")) << c.name;
            entry.remove("storedProgressLines");
            entries[0] = entry;
            TestSupport::writeFile(f.queue->queueFilePath(), QJsonDocument(entries).toJson(QJsonDocument::Compact));
        }

        // A new process under English: fresh store and queue over the same folder.
        const TestSupport::DisplayLanguage english(QStringLiteral("en"));
        ASSERT_TRUE(english.installed());
        f.restart();
        ASSERT_EQ(f.queue->jobs().size(), 1) << c.name;
        const QStringList shown = StoredText::texts(f.queue->jobs().first().progressLines);
        EXPECT_EQ(shown, c.shown) << c.name << ": " << shown.join(" | ").toStdString();
    }
}

// The lines the program writes into a job's log itself (its sections, its facts, a success, a
// failure, a cancel) make progress lines that keep what they say: a job finished in Korean reads
// in English after a restart under English, the tool's and the project's words as they were.
TEST(IPAJobQueue, AFinishedJobsOwnLinesComeBackInTheLanguageShownNow) {
    const struct {
        const char *name;
        std::function<QUuid(QueueFixture &)> run;
        IPAJobStatus status;
        QStringList shown; // <time> for the time of day, <dir> for the fixture's folder
    } cases[] = {
        {"an iOS build",
         [](QueueFixture &f) { return f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Kept"))); },
         IPAJobStatus::succeeded,
         {"── Done <time> ──", "Check: Kept.ipa", "✅ Check: com.example.app · 1.0 (1)",
          "Copied: <dir>/out/Kept.inspection.json"}},
        {"an Android build",
         [](QueueFixture &f) { return f.queue->enqueue(ArchiveJobSpec(f.apkSpec("Droid"))); },
         IPAJobStatus::succeeded,
         {"── Done <time> ──", "Check: Droid.aab", "✅ Check: com.example.app · 1.0 (1)",
          "Copied: <dir>/out/Droid.inspection.json"}},
        {"a refused build",
         [](QueueFixture &f) { return f.queue->enqueue(ArchiveJobSpec(f.iosSpec("../Outside"))); },
         IPAJobStatus::failed,
         {"IPA build started · App", "Preparing the archive…",
          "❌ An artifact file name can't contain folder separators or '..': ../Outside", "── Failed <time> ──"}},
        // What Debian's Gradle printed for a task that failed (tests/fixtures/android): the
        // failure's headline with Gradle's reason, and the reason's other lines left to the log.
        {"a Gradle build that failed",
         [](QueueFixture &f) {
             f.androidEngine = std::make_shared<APKExporterEngine>();
             f.makeQueue();
             SyncWait::run(f.queue->attachHistory());
             const QString root = f.dir.filePath("android");
             QDir().mkpath(root);
             EXPECT_TRUE(QFile::copy(TestSupport::supportPath("android/fake-gradlew"), root + "/gradlew"));
             TestSupport::writeFile(root + "/.fake-gradle/plan",
                                    "FAKE_REPLAY='" +
                                        TestSupport::fixturePath("android/gradle-4.4.1-task-file-not-found.txt").toUtf8() +
                                        "'\n");
             APKJobSpec spec = f.apkSpec("Mosaic");
             spec.javaHome = QStringLiteral("/usr/lib/jvm/java-17-openjdk-amd64");
             return f.queue->enqueue(ArchiveJobSpec(spec));
         },
         IPAJobStatus::failed,
         {"❌ * What went wrong:", "❌ BUILD FAILED",
          "❌ Gradle build failed (exit 1; see the log): Execution failed for task ':app:assemblePaidRelease…",
          "── Failed <time> ──"}},
        {"a cancelled build",
         [](QueueFixture &f) {
             f.holdBuilds();
             const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Stopped")));
             // Cancelled while the tool waits at its gate, with all it printed before in the job.
             EXPECT_TRUE(f.waitForLog(id, QStringLiteral("CompileSwift normal arm64")));
             f.queue->cancel(id);
             return id;
         },
         IPAJobStatus::cancelled,
         {"✅ Packages resolved", "Building targets…", "⏹ Cancel requested…", "⏹ You canceled the build."}},
        {"two failed installs",
         [](QueueFixture &f) {
             APKJobSpec apk = f.apkSpec("Installed");
             apk.product = APKBuildProduct::apk;
             apk.inspectAfterBuild = false;
             const QUuid id = f.queue->enqueue(ArchiveJobSpec(apk));
             EXPECT_TRUE(
                 waitFor([&] { return f.jobOf(id).installAvailability.kind == InstallAvailability::Kind::available; }));
             const auto install = [&] {
                 f.queue->installOnDevice(id, f.installer->androidDevices.first());
                 EXPECT_TRUE(waitFor([&] { return f.jobOf(id).installSucceeded == false; }));
                 f.queue->updateJob(id, [](IPAJob &job) { job.installSucceeded.reset(); });
             };
             install(); // no SDK found
             f.sdk->sdk = "/opt/sdk";
             f.installer->installScript = "echo 'adb: failed to install app.apk: Failure "
                                          "[INSTALL_FAILED_INSUFFICIENT_STORAGE]'; exit 1";
             install();
             return id;
         },
         IPAJobStatus::succeeded,
         {"Install: Pixel 8 · Emulator",
          "❌ Install failed: No Android SDK found. Check the SDK path in App build › Tools › Android SDK.",
          "Install: Pixel 8 · Emulator",
          "❌ Install failed: Not enough storage on the device [INSTALL_FAILED_INSUFFICIENT_STORAGE]"}},
    };
    for (const auto &c : cases) {
        QueueFixture f;
        SyncWait::run(f.queue->attachHistory());
        const QUuid id = c.run(f);
        ASSERT_TRUE(f.waitIdle(id)) << c.name;
        ASSERT_EQ(f.jobOf(id).status, c.status) << c.name;
        f.passSaveDebounce();
        f.queue->flushPendingWrites();

        const TestSupport::DisplayLanguage english(QStringLiteral("en"));
        ASSERT_TRUE(english.installed());
        f.restart();
        ASSERT_EQ(f.queue->jobs().size(), 1) << c.name;
        QStringList shown;
        for (const StoredText &line : f.queue->jobs().first().progressLines)
            shown << line.text()
                         .replace(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d:\\d\\d")), QStringLiteral("<time>"))
                         .replace(f.dir.path(), QStringLiteral("<dir>"));
        EXPECT_EQ(shown, c.shown) << c.name << ": " << shown.join(" | ").toStdString();
    }
}

TEST(IPAJobQueue, AJobFinishedWhileTheNextPrintsIsSavedWithinTheLongestDelay) {
    const struct {
        const char *what;
        bool messages;
    } cases[] = {
        {"output alone", false},
        {"output and a new message with each batch", true},
    };
    for (const auto &c : cases) {
        QueueFixture f;
        // The program's own delays: a batch of output comes sooner than the debounce ends.
        f.queue->persistDebounceMs = 600;
        f.queue->persistMaxDelayMs = 3000;
        constexpr auto batch = std::chrono::milliseconds(400);
        SyncWait::run(f.queue->attachHistory());
        QSignalSpy saves(f.queue.get(), &IPAJobQueue::persisted);
        const QUuid finished = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Finished")));
        ASSERT_TRUE(f.waitIdle(finished)) << c.what;
        f.holdBuilds();
        const QUuid printing = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Printing")));
        ASSERT_TRUE(waitFor([&] { return f.jobOf(printing).status == IPAJobStatus::running; })) << c.what;
        const auto savedIDs = [&] {
            QList<QUuid> ids;
            for (const JobQueueFile::PersistedJob &job : JobQueueFile::read(f.queue->queueFilePath()))
                ids << job.recordID;
            return ids;
        };
        // Thirty seconds of output; the first save must be on disk once the longest delay is over.
        std::optional<std::chrono::milliseconds> checkedAt;
        for (std::chrono::milliseconds fed{0}; fed < std::chrono::seconds(30); fed += batch) {
            f.queue->appendLog(printing, QStringLiteral("CompileSwift normal arm64 File%1.swift").arg(fed.count()), false,
                               true);
            if (c.messages)
                f.queue->updateJob(printing, [&](IPAJob &job) { job.message = QStringLiteral("%1").arg(fed.count()); });
            f.timers->advance(batch);
            if (!checkedAt && fed + batch >= std::chrono::milliseconds(f.queue->persistMaxDelayMs)) {
                checkedAt = fed + batch;
                ASSERT_TRUE(waitFor([&] { return saves.count() >= 1; }))
                    << c.what << ": nothing saved after " << checkedAt->count() << " ms";
                EXPECT_EQ(savedIDs(), QList<QUuid>{finished}) << c.what;
            }
        }
        EXPECT_EQ(f.jobOf(printing).status, IPAJobStatus::running) << c.what << ": it printed all along";
        EXPECT_EQ(savedIDs(), QList<QUuid>{finished}) << c.what;
        f.openBuildGate();
        ASSERT_TRUE(f.waitIdle(printing)) << c.what;
    }
}

TEST(IPAJobQueue, AFullDiskKeepsTheLastQueueFileThatWasSaved) {
    const std::optional<QString> disk = FullDisk::folder();
    if (!disk)
        return;
    const QString historyFolder = QDir(*disk).filePath(QStringLiteral("history"));
    QueueFixture f(false);
    f.history = std::make_unique<BuildHistoryStore>(historyFolder);
    f.makeQueue();
    SyncWait::run(f.queue->attachHistory());
    QSignalSpy saves(f.queue.get(), &IPAJobQueue::persisted);
    const QUuid kept = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Kept")));
    ASSERT_TRUE(f.waitIdle(kept));
    f.passSaveDebounce();
    ASSERT_TRUE(waitFor([&] { return saves.count() == 1; }));
    f.queue->flushPendingWrites();
    const QByteArray saved = TestSupport::readFile(f.queue->queueFilePath());
    ASSERT_TRUE(saved.contains(BuildRecord::idText(kept).toUtf8())) << saved.constData();
    FullDisk::fill(*disk);

    const QUuid later = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Later")));
    ASSERT_TRUE(f.waitIdle(later));
    f.passSaveDebounce();
    ASSERT_TRUE(waitFor([&] { return saves.count() == 2; }));
    f.queue->flushPendingWrites();
    EXPECT_EQ(TestSupport::readFile(f.queue->queueFilePath()), saved);

    // A restart brings back the job the file held.
    f.restart(historyFolder);
    ASSERT_EQ(f.queue->jobs().size(), 1);
    EXPECT_EQ(f.queue->jobs().first().id, kept);
}

TEST(IPAJobQueue, SavesTheLastFiftyFinishedJobsThatHaveARecord) {
    IPAJobSpec spec;
    spec.projectFilePath = QStringLiteral("/src/App.xcodeproj");
    spec.scheme = QStringLiteral("App");
    spec.outputFolderPath = QStringLiteral("/out");
    const IPAJobStatus finished[] = {IPAJobStatus::succeeded, IPAJobStatus::failed, IPAJobStatus::cancelled};
    QList<IPAJob> jobs;
    QList<QUuid> saved;
    for (int i = 0; i < 60; ++i) {
        IPAJob job = IPAJob::make(ArchiveJobSpec(spec));
        job.status = finished[i % 3];
        job.historyRecordID = QUuid::createUuid();
        job.progressLines = {QString::number(i)};
        saved << *job.historyRecordID;
        jobs << job;
        if (i % 10 == 5) {
            // Neither a running nor a queued job is saved, nor a finished one the history never got.
            for (IPAJobStatus status : {IPAJobStatus::running, IPAJobStatus::queued, IPAJobStatus::succeeded}) {
                IPAJob other = IPAJob::make(ArchiveJobSpec(spec));
                other.status = status;
                if (status != IPAJobStatus::succeeded)
                    other.historyRecordID = QUuid::createUuid();
                jobs << other;
            }
        }
    }
    const QList<IPAJobQueue::PersistedJob> persisted = IPAJobQueue::persistedJobs(jobs);
    ASSERT_EQ(persisted.size(), 50);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(persisted[i].recordID, saved[i + 10]) << i;
        EXPECT_EQ(StoredText::texts(persisted[i].progressLines), QStringList({QString::number(i + 10)})) << i;
    }
}

TEST(IPAJobQueue, RestoreSkipsWhatIsListedAndChecksTheArtifactsItBringsBack) {
    QueueFixture f;
    f.queue->persistDebounceMs = 300;
    auto makeRecord = [&](BuildRecord::Result result, const QString &artifact) {
        BuildRecord r;
        r.id = QUuid::createUuid();
        r.finishedAt = IsoDate::now();
        r.result = result;
        r.error = result == BuildRecord::Result::failed ? QStringLiteral("빌드 실패") : QString();
        r.artifactPath = artifact;
        r.artifactFingerprint = ArtifactFingerprint::ofFile(artifact);
        r.spec = ArchiveJobSpec(f.iosSpec(QStringLiteral("R")));
        return r;
    };
    // One artifact untouched since its build, one rebuilt under the same name while the program was closed.
    const QString kept = f.dir.filePath("out/Kept.ipa");
    const QString rebuilt = f.dir.filePath("out/Rebuilt.ipa");
    TestSupport::writeFile(kept, "kept build");
    TestSupport::writeFile(rebuilt, "old build");
    for (const QString &path : {kept, rebuilt})
        ASSERT_FALSE(ArtifactInspection::create(AppPlatform::ios, path, 9).writeJSON(path).isEmpty());
    const BuildRecord keptRecord = makeRecord(BuildRecord::Result::succeeded, kept);
    const BuildRecord rebuiltRecord = makeRecord(BuildRecord::Result::succeeded, rebuilt);
    TestSupport::writeFile(rebuilt, "a newer and longer build");
    const BuildRecord failedRecord = makeRecord(BuildRecord::Result::failed, {});
    BuildRecord noSpec = makeRecord(BuildRecord::Result::succeeded, {});
    noSpec.spec.reset();
    const BuildRecord listedRecord = makeRecord(BuildRecord::Result::cancelled, {});
    for (const BuildRecord &r : {keptRecord, rebuiltRecord, failedRecord, noSpec, listedRecord})
        f.history->add(r);
    f.history->finishPendingWrites();
    const auto listed = f.queue->ensureJob(listedRecord);
    ASSERT_TRUE(listed);

    // A date with a seventh fraction digit reads as the history's own date reader reads it.
    const QString roundedDate = QStringLiteral("2026-01-02T03:04:05.1234567Z");
    QJsonArray entries;
    const auto entry = [&](const QUuid &id, const QString &date, const QString &line) {
        entries.append(QJsonObject{{"recordID", BuildRecord::idText(id)},
                                   {"createdAt", date},
                                   {"progressLines", QJsonArray{line}}});
    };
    const QString now = BuildHistoryStore::dateText(IsoDate::now());
    entry(keptRecord.id, now, QStringLiteral("kept"));
    entry(keptRecord.id, now, QStringLiteral("kept again"));
    entry(rebuiltRecord.id, now, QStringLiteral("rebuilt"));
    entry(failedRecord.id, roundedDate, QStringLiteral("Export 실패"));
    entry(noSpec.id, now, QStringLiteral("no spec"));
    entry(QUuid::createUuid(), now, QStringLiteral("gone from the history"));
    entry(listedRecord.id, now, QStringLiteral("listed"));
    const QByteArray file = QJsonDocument(entries).toJson(QJsonDocument::Compact);
    TestSupport::writeFile(f.queue->queueFilePath(), file);

    QSignalSpy writes(f.queue.get(), &IPAJobQueue::persisted);
    SyncWait::run(f.queue->attachHistory());
    QList<QUuid> ids;
    for (const IPAJob &j : f.queue->jobs())
        ids << j.id;
    ASSERT_EQ(ids, (QList<QUuid>{keptRecord.id, rebuiltRecord.id, failedRecord.id, *listed}));
    EXPECT_EQ(StoredText::texts(f.jobOf(keptRecord.id).progressLines), QStringList({"kept"}));
    const IPAJob failed = f.jobOf(failedRecord.id);
    EXPECT_EQ(failed.status, IPAJobStatus::failed);
    EXPECT_EQ(failed.phase, IPABuildPhase::failed);
    EXPECT_EQ(failed.message, QStringLiteral("실패"));
    EXPECT_EQ(failed.errorMessage.text(), QStringLiteral("빌드 실패"));
    EXPECT_EQ(StoredText::texts(failed.progressLines), QStringList({"Export 실패"}));
    EXPECT_EQ(failed.createdAt, *BuildHistoryStore::parseDate(roundedDate));

    ASSERT_TRUE(waitFor([&] {
        return f.jobOf(keptRecord.id).inspection.has_value() && f.jobOf(rebuiltRecord.id).artifactReplaced;
    }));
    const IPAJob replaced = f.jobOf(rebuiltRecord.id);
    EXPECT_FALSE(replaced.inspection);
    EXPECT_EQ(replaced.logText,
              QStringLiteral("앱을 다시 켜기 전에 끝난 작업입니다. 「로그 복사」는 저장된 전체 로그를 복사합니다."));

    // The restored list is not written back, also once the checks of its artifacts have
    // changed the jobs; a burst of changes to a saved job is written once.
    ASSERT_TRUE(f.waitInstallChecked(keptRecord.id));
    ASSERT_TRUE(f.waitInstallChecked(rebuiltRecord.id));
    const auto settleWrites = [&] {
        f.passSaveDebounce();
        f.queue->flushPendingWrites(); // waits for a write the debounce may have started
        deliverPosted();
    };
    settleWrites();
    EXPECT_EQ(writes.count(), 0);
    EXPECT_EQ(TestSupport::readFile(f.queue->queueFilePath()), file);
    for (int i = 0; i < 5; ++i) {
        f.queue->pushProgressLine(failedRecord.id, QStringLiteral("burst %1").arg(i));
        f.timers->advance(100ms); // within the debounce, which every change starts again
    }
    f.passSaveDebounce();
    ASSERT_TRUE(waitFor([&] { return writes.count() == 1; }));
    settleWrites();
    EXPECT_EQ(writes.count(), 1);
    const QByteArray written = TestSupport::readFile(f.queue->queueFilePath());
    EXPECT_TRUE(written.contains("burst 4")) << written.constData();
    EXPECT_FALSE(written.contains("no spec"));
    EXPECT_EQ(IPAJobQueue::persistedJobs(f.queue->jobs()).size(), 4);
}

TEST(IPAJobQueue, QuittingWritesTheQueueFileAndPendingLogsAtOnce) {
    QueueFixture f;
    SyncWait::run(f.queue->attachHistory());
    f.queue->persistDebounceMs = 60000;
    f.queue->historyLogDelayMs = 60000;
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Quit")));
    ASSERT_TRUE(f.waitFinished(id));
    EXPECT_FALSE(f.queue->historyLogState(id));
    EXPECT_FALSE(QFileInfo::exists(f.queue->queueFilePath()));
    f.queue->flushPendingWrites();
    EXPECT_TRUE(TestSupport::readFile(f.queue->queueFilePath()).contains(BuildRecord::idText(id).toUtf8()));
    EXPECT_EQ(f.queue->historyLogState(id), IPAJobQueue::HistoryLogState::written);
    EXPECT_TRUE(QString::fromUtf8(TestSupport::readFile(f.queue->historyRecord(id)->logFilePath)).contains("✅ IPA 생성: "));
}

// The program quits (a kill -TERM, a logout) while a build runs and another waits: the build is
// stopped and recorded as cancelled, as a cancel from the panel records it, the one behind it
// does not start, and the next start lists the cancelled one; the waiting one, which nothing
// ran, is not started unasked.
TEST(IPAJobQueue, QuittingRecordsTheRunningBuildAsCancelledAndStartsNothingElse) {
    QueueFixture f;
    SyncWait::run(f.queue->attachHistory());
    f.holdBuilds();
    const QUuid running = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Slow")));
    const QUuid queued = f.queue->enqueue(ArchiveJobSpec(f.apkSpec("Later")));
    ASSERT_TRUE(f.waitForLog(running, "Resolve Package Graph"));

    f.queue->endForQuit();
    const IPAJob stopped = f.jobOf(running);
    EXPECT_EQ(stopped.status, IPAJobStatus::cancelled);
    EXPECT_TRUE(stopped.logText.endsWith("⏹ 프로그램을 종료해 빌드를 취소했습니다."));
    EXPECT_EQ(f.jobOf(queued).status, IPAJobStatus::queued) << "nothing starts while the program quits";
    ASSERT_EQ(f.history->records().size(), 1);
    EXPECT_EQ(f.history->records().first().id, stopped.historyRecordID.value_or(QUuid()));
    EXPECT_TRUE(TestSupport::readFile(f.queue->queueFilePath()).contains(BuildRecord::idText(running).toUtf8()));
    // The build's own end, when its tool has gone, changes nothing and records nothing again.
    ASSERT_TRUE(waitFor([&] { return f.ios->cleanedWorkDirs.size() == 1; }));
    for (int i = 0; i < 5; ++i) {
        f.timers->advance(400ms);
        deliverPosted();
    }
    EXPECT_EQ(f.history->records().size(), 1);
    EXPECT_EQ(f.jobOf(running).status, IPAJobStatus::cancelled);
    EXPECT_FALSE(f.jobOf(running).logText.contains("⏹ 사용자가 빌드를 취소했습니다."));
    EXPECT_EQ(f.jobOf(queued).status, IPAJobStatus::queued);

    // The next start.
    f.restart();
    ASSERT_EQ(f.queue->jobs().size(), 1);
    EXPECT_EQ(f.queue->jobs().at(0).id, running);
    EXPECT_EQ(f.queue->jobs().at(0).status, IPAJobStatus::cancelled);
}
