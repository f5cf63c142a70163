// Gradle's live log: a fake gradlew printing a million lines through the Android build engine's
// Gradle step (task recorder, then the job's log batcher) into a sink on the GUI thread, against
// `seq 1 N > /dev/null` measured in the same run.
//
// Counters: seconds_to_last_line (launch until the last line reached the GUI thread),
// seq_seconds (the shell's own time for the same count), max_gui_stall_ms (longest gap the GUI
// thread's heartbeat saw) and peak_rss_mb, measured at two output sizes: it should stay flat.
#include "BenchSupport.h"

#include "android/APKArchiveExporter.h"
#include "platform/IPALogBatcher.h"
#include "platform/SyncWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// A wrapper that prints the task lines of a small build, then count lines of compiler chatter.
QString fakeGradlew(QTemporaryDir &dir, qint64 count) {
    const QString path = dir.filePath(QStringLiteral("gradlew-%1").arg(count));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QStringLiteral("#!/bin/sh\n"
                                  "echo '> Task :app:preBuild UP-TO-DATE'\n"
                                  "echo '> Task :app:compileReleaseKotlin'\n"
                                  "seq -f 'w: file:///src/app/Main.kt:%.0f:5 Parameter is never used' 1 %1\n"
                                  "echo '> Task :app:bundleRelease'\n"
                                  "echo 'BUILD SUCCESSFUL in 1s'\n")
                       .arg(count)
                       .toUtf8());
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    return path;
}

double seqSeconds(qint64 count) {
    QElapsedTimer clock;
    clock.start();
    QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("seq 1 %1 > /dev/null").arg(count)});
    return clock.nsecsElapsed() / 1e9;
}

double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void gradleLog(benchmark::State &state, qint64 count) {
    BenchSupport::outputApplication();
    static QTemporaryDir dir;
    const QString gradlew = fakeGradlew(dir, count);
    double seconds = 0;
    qint64 maxStallMs = 0;
    for (auto _ : state) {
        bool lastSeen = false;
        auto batcher = IPALogBatcher::create();
        batcher->onFlush = [&lastSeen](const QString &batch) {
            if (batch.contains(QString::fromUtf8("· gradle")))
                lastSeen = true;
        };
        BenchSupport::Heartbeat heartbeat;
        APKArchiveExporter::GradleTaskRecorder recorder;
        QElapsedTimer clock;
        clock.start();
        SyncWait::run(APKArchiveExporter::gradleProcess(
            gradlew, {}, dir.path(), QStringLiteral("/usr/lib/jvm/default-java"), QString(), batcher, {},
            [&recorder](const QString &lines) { recorder.recordBlock(lines); },
            std::make_shared<ProcessRunner::RunControl>()));
        batcher->flush();
        while (!lastSeen)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        seconds = clock.nsecsElapsed() / 1e9;
        heartbeat.stop();
        maxStallMs = std::max(maxStallMs, heartbeat.longestStallMs());
        state.SetIterationTime(seconds);
        if (recorder.log().tasks.size() != 3)
            state.SkipWithError("task lines were lost");
    }
    state.counters["seconds_to_last_line"] = seconds;
    state.counters["seq_seconds"] = seqSeconds(count);
    state.counters["max_gui_stall_ms"] = static_cast<double>(std::max<qint64>(0, maxStallMs));
    state.counters["peak_rss_mb"] = peakRssMb();
}

void BM_GradleLogOneMillionLines(benchmark::State &state) { gradleLog(state, 1'000'000); }
// Ten times the output: peak memory should not grow with it.
void BM_GradleLogTenMillionLines(benchmark::State &state) { gradleLog(state, 10'000'000); }

} // namespace

BENCHMARK(BM_GradleLogOneMillionLines)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_GradleLogTenMillionLines)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
