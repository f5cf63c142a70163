#pragma once

#include "ios/IPAArchiveExporter.h"
#include "platform/SyncWait.h"
#include "provisioning/IPASigningStore.h"
#include "support/ios/IOSTestSupport.h"
#include "support/ios/ProfileFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <mutex>

// One iOS build run with the real exporter against the fake Apple tools: a project folder, an
// output folder, Xcode's archives folder and the profile folders in a private home, the job's
// log collected in order: as words, and as the texts the log was given (a tool's line verbatim,
// the program's own kept as what it says).
struct ExporterFixture {
    QTemporaryDir root;
    QString projectFolder = root.filePath("Acme");
    QString outputFolder = root.filePath("out/ipa");
    QString archives = root.filePath("Archives");
    QString home = root.filePath("home");
    QString xcodebuildLog = root.filePath("xcodebuild.log");
    QString dittoLog = root.filePath("ditto.log");
    IOSTestSupport::ScopedEnv xcodebuildRecord{"FAKE_XCODEBUILD_LOG", QFile::encodeName(xcodebuildLog)};
    IOSTestSupport::ScopedEnv dittoRecord{"FAKE_DITTO_LOG", QFile::encodeName(dittoLog)};
    IOSTestSupport::ScopedEnv otherLanguage{"LANG", "de_DE.UTF-8"};
    IPAArchiveExporter::Environment environment;
    IPAArchiveExporter::Request request;
    std::shared_ptr<IPALogBatcher> batcher = IPALogBatcher::create();
    std::shared_ptr<CancellationToken> token = CancellationToken::create();
    QStringList lines;
    QList<StoredText> texts;
    QList<IPABuildPhase> phases;
    QStringList kept;
    std::mutex lock;

    ExporterFixture() {
        QDir().mkpath(projectFolder + "/App.xcodeproj");
        environment.tools.xcodebuild = IOSTestSupport::fakeTool("xcodebuild");
        environment.tools.ditto = IOSTestSupport::fakeTool("ditto");
        environment.tools.security = IOSTestSupport::fakeTool("security");
        environment.tools.xcrun = TestSupport::supportPath("appstoreconnect/xcrun");
        environment.profileDirectories = IPASigningStore::profileDirectories(home);
        environment.archivesDirectory = archives;
        environment.now = [] { return QDateTime(QDate(2026, 3, 4), QTime(8, 0)); };
        environment.processEnvironment = [] { return AppStoreUploader::toolEnvironment(); };
        batcher->flushIntervalMs = 20;
        batcher->onFlush = [this](const QString &batch) {
            for (const QString &line : batch.split(QLatin1Char('\n'))) {
                lines << line;
                texts << StoredText(line);
            }
        };
        batcher->onOwnLine = [this](const StoredText &line) {
            lines << line.text();
            texts << line;
        };

        request.projectFilePath = projectFolder + "/App.xcodeproj";
        request.scheme = "App";
        request.configuration = "Release";
        request.signingStyle = IPASigningStyle::automatic;
        request.exportMethod = IPAExportMethod::adHoc;
        request.teamID = "ABCDE12345";
        request.bundleID = "com.acme.app";
        request.marketingVersion = "1.4.0";
        request.buildVersion = "42";
        request.outputFolder = outputFolder;
        request.workDir = projectFolder + "/build/Dovenrik/1a2b3c4d";
        request.ipaBaseName = "Acme_1.4.0_42";
        request.keepDSYMs = true;
    }

    // A batch taken before the end is still delivered afterwards (the delivery holds the batcher),
    // perhaps while the next test runs: it must not reach this fixture's lines any more.
    ~ExporterFixture() {
        batcher->onFlush = [](const QString &) {};
        batcher->onOwnLine = [](const StoredText &) {};
    }
    ExporterFixture(const ExporterFixture &) = delete;
    ExporterFixture &operator=(const ExporterFixture &) = delete;

    // Installs a signed profile for a bundle in Xcode's profile folder.
    void installProfile(const QString &bundleID, const QString &name, const QString &uuid, int devices = 3,
                        bool getTaskAllow = false) {
        ProfileFixtures::Profile p;
        p.bundleID = bundleID;
        p.name = name;
        p.uuid = uuid;
        p.devices = devices;
        p.getTaskAllow = getTaskAllow;
        TestSupport::writeFile(QDir(environment.profileDirectories.first()).filePath(uuid + ".mobileprovision"),
                               ProfileFixtures::signedProfile(p));
    }

    IPAArchiveExporter::JobContext job() {
        return {batcher,
                [this](IPABuildPhase phase) {
                    std::lock_guard guard(lock);
                    phases << phase;
                },
                {}, token};
    }
    IPAArchiveExporter::HandOver handOver() {
        const IPAArchiveExporter::JobContext context = job();
        return {[this](const StoredText &line) { batcher->appendLine(line); }, context.setPhase,
                IPAArchiveExporter::toolRunner(context), token};
    }

    // Every line appended so far, delivered.
    void settle() {
        batcher->append(QStringLiteral("<<end>>"));
        batcher->flush();
        TestSupport::waitUntil([this] { return lines.contains(QStringLiteral("<<end>>")); });
        lines.removeAll(QStringLiteral("<<end>>"));
        texts.removeAll(StoredText(QStringLiteral("<<end>>")));
    }

    IPAArchiveExporter::ExportResult build() {
        auto running = IPAArchiveExporter::run(request, job(), [this](QString path) { kept << path; }, environment);
        std::exception_ptr error;
        IPAArchiveExporter::ExportResult result;
        try {
            result = SyncWait::run(std::move(running));
        } catch (...) {
            error = std::current_exception();
        }
        settle();
        if (error)
            std::rethrow_exception(error);
        return result;
    }

    QList<IOSTestSupport::ToolRun> xcodebuildRuns() const { return IOSTestSupport::toolRuns(xcodebuildLog); }
    int lineIndex(const QString &line) const { return static_cast<int>(lines.indexOf(line)); }
};
