// A build tool that prints without end: `yes` as the Gradle of an Android build in the real job
// queue, through the Android build engine's Gradle step, the job's log batcher and the queue's
// job log with its history file, for 30 s; then the build is cancelled.
//
// Counters: rss_growth_mb (resident memory at the end over that before the build; target: a
// bound, not a rate times the duration), tool_mb_per_s (what the tool managed to
// write, paced by the GUI thread taking its lines in), max_gui_stall_ms (longest gap the GUI
// thread's heartbeat timer saw; target <= 50), log_file_mb (the build's history log on disk,
// full to its limit), panel_kchars (what the job's panel keeps) and peakRssMB_self.
#include "BenchSupport.h"

#include "android/APKArchiveExporter.h"
#include "history/BuildHistoryStore.h"
#include "jobs/IPAJobQueue.h"
#include "jobs/JobEngineServices.h"
#include "jobspec/ArchiveJobSpec.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

double residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// What the tool wrote so far, from the kernel's count for the process.
qint64 bytesWritten(pid_t pid) {
    QFile io(QStringLiteral("/proc/%1/io").arg(pid));
    if (pid <= 0 || !io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    return 0;
}

// The Gradle step of the Android engine, with `yes` in Gradle's place.
class FloodingEngine : public AndroidBuildEngine {
public:
    std::function<void(pid_t)> onLaunch;

    QCoro::Task<APKArchiveExporter::ExportResult> exportArtifact(APKArchiveExporter::Request request,
                                                                 std::shared_ptr<IPALogBatcher> log, PhaseCallback phase,
                                                                 ProcessRunner::ProcessHolder holder,
                                                                 std::shared_ptr<CancellationToken> cancellation) override {
        phase(IPABuildPhase::gradleBuild);
        auto control = std::make_shared<ProcessRunner::RunControl>(cancellation);
        auto watch = [holder, launched = onLaunch](std::shared_ptr<ProcessRunner::RunControl> running) {
            if (running && launched)
                launched(running->pid());
            if (holder)
                holder(std::move(running));
        };
        const QStringList arguments{QStringLiteral("> Task :app:compileReleaseKotlin w: Main.kt:12:5 Parameter is never used")};
        auto running = APKArchiveExporter::gradleProcess(QStringLiteral("/usr/bin/yes"), arguments, request.gradleRoot,
                                                         {}, {}, log, watch, {}, control);
        co_await std::move(running);
        co_return APKArchiveExporter::ExportResult{};
    }
};

void BM_AToolPrintsWithoutEndFor30Seconds(benchmark::State &state) {
    BenchSupport::outputApplication();
    for (auto _ : state) {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(QStringLiteral("android/app")));
        BuildHistoryStore history(dir.filePath(QStringLiteral("history")));
        auto engine = std::make_shared<FloodingEngine>();
        std::atomic<pid_t> tool{0};
        engine->onLaunch = [&tool](pid_t pid) { tool = pid; };
        JobEngineServices services;
        services.androidEngine = engine;
        IPAJobQueue queue(services);
        queue.setHistory(&history);

        APKJobSpec spec;
        spec.gradleRootPath = dir.filePath(QStringLiteral("android"));
        spec.module = QStringLiteral("app");
        spec.buildType = QStringLiteral("release");
        spec.product = APKBuildProduct::apk;
        spec.outputFolderPath = dir.filePath(QStringLiteral("out"));
        spec.artifactBaseName = QStringLiteral("Flood");
        spec.revealInFinder = false;
        spec.androidSdkPath = dir.path();

        const double residentBefore = residentMb();
        BenchSupport::Heartbeat heartbeat;

        const QUuid id = queue.enqueue(ArchiveJobSpec(spec));
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const qint64 written = bytesWritten(tool);
        const double residentAtEnd = residentMb();
        queue.cancel(id);
        while (queue.runningJobs() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        heartbeat.stop();
        queue.flushPendingWrites();
        history.finishPendingWrites();

        const QString log = BuildHistoryStore::defaultLogURL(id, history.directory());
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        state.counters["rss_growth_mb"] = residentAtEnd - residentBefore;
        BenchSupport::reportMemory(state);
        state.counters["tool_mb_per_s"] = written / 30.0 / (1 << 20);
        state.counters["max_gui_stall_ms"] = static_cast<double>(heartbeat.longestStallMs());
        state.counters["log_file_mb"] = QFileInfo(log).size() / double(1 << 20);
        state.counters["panel_kchars"] = queue.job(id) ? queue.job(id)->logText.size() / 1000.0 : 0;
    }
}

} // namespace

BENCHMARK(BM_AToolPrintsWithoutEndFor30Seconds)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
