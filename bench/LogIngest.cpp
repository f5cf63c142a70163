// Log ingest: a child printing many lines through ProcessRunner and IPALogBatcher into a sink
// on the GUI thread, against `cat FILE | cat > /dev/null` measured in the same run.
//
// Counters: lines_per_s, cat_lines_per_s (the shell pipeline's rate over the same file),
// ratio_to_cat (target >= 0.5), max_gui_stall_ms (longest gap the GUI thread's heartbeat timer
// saw; target <= 50) and peak_rss_mb.
#include "BenchSupport.h"

#include "jobs/BuildProgress.h"
#include "jobs/IPAJob.h"
#include "platform/IPALogBatcher.h"
#include "platform/ProcessRunner.h"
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

// Writes count lines of lineLength bytes (newline included) to a file once per size.
QString dataFile(QTemporaryDir &dir, qint64 count, int lineLength) {
    const QString path = dir.filePath(QStringLiteral("lines-%1-%2.txt").arg(count).arg(lineLength));
    if (QFile::exists(path))
        return path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QByteArray line(lineLength - 1, 'x');
    line.append('\n');
    QByteArray block;
    const int perBlock = std::max(1, (1 << 20) / lineLength);
    for (int i = 0; i < perBlock; ++i) {
        QByteArray numbered = line;
        const QByteArray n = QByteArray::number(i);
        numbered.replace(0, std::min<qsizetype>(n.size(), lineLength - 1), n.left(lineLength - 1));
        block += numbered;
    }
    qint64 written = 0;
    while (written + perBlock <= count) {
        file.write(block);
        written += perBlock;
    }
    for (; written < count; ++written)
        file.write(line);
    return path;
}

double catLinesPerSecond(const QString &path, qint64 lines) {
    QElapsedTimer clock;
    clock.start();
    QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("cat '%1' | cat > /dev/null").arg(path)});
    return lines / (clock.nsecsElapsed() / 1e9);
}

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// What the GUI thread does with each batch: only note its arrival, or append it to a job's log
// and read progress from its lines, as the build queue does.
enum class Sink { count, jobLog };

void ingest(benchmark::State &state, qint64 lines, int lineLength, Sink sinkKind = Sink::count) {
    BenchSupport::outputApplication();
    static QTemporaryDir dir;
    const QString path = dataFile(dir, lines, lineLength);
    double lastRate = 0;
    qint64 maxStallMs = 0;
    const long faultsBefore = minorFaults();
    for (auto _ : state) {
        // The sink only notes what arrived: a batch of k lines of lineLength - 1 characters has
        // k * lineLength - 1 characters. What a log view then does with a batch is its own cost.
        qint64 received = 0;
        const qint64 expected = lines * lineLength;
        auto batcher = IPALogBatcher::create();
        IPAJob job;
        batcher->onFlush = [&received, &job, sinkKind](const QString &batch) {
            received += batch.size() + 1;
            if (sinkKind == Sink::jobLog)
                BuildProgress::applyLogChunk(job, batch, false);
        };
        BenchSupport::Heartbeat heartbeat;
        QElapsedTimer clock;
        clock.start();
        ProcessRunner::Options options;
        options.label = QStringLiteral("bench");
        SyncWait::run(ProcessRunner::runProcess(QStringLiteral("/bin/cat"), {path}, options, batcher, {}, {}));
        batcher->flush();
        while (received < expected)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const double seconds = clock.nsecsElapsed() / 1e9;
        heartbeat.stop();
        lastRate = lines / seconds;
        maxStallMs = std::max(maxStallMs, heartbeat.longestStallMs());
        state.SetIterationTime(seconds);
    }
    const double catRate = catLinesPerSecond(path, lines);
    state.counters["lines_per_s"] = lastRate;
    state.counters["cat_lines_per_s"] = catRate;
    state.counters["ratio_to_cat"] = lastRate / catRate;
    state.counters["max_gui_stall_ms"] = static_cast<double>(std::max<qint64>(0, maxStallMs));
    state.counters["peak_rss_mb"] = peakRssMb();
    state.counters["page_faults"] = static_cast<double>(minorFaults() - faultsBefore);
}

// 1 GB of ~100-byte lines.
void BM_IngestGigabyteOf100ByteLines(benchmark::State &state) { ingest(state, 10'000'000, 100); }
// 10 million tiny lines.
void BM_IngestTenMillionTinyLines(benchmark::State &state) { ingest(state, 10'000'000, 2); }
// 100 MB of ~100-byte lines into a job's log, progress parsing included: the GUI thread's share.
// Its lines_per_s is what the GUI thread can take in. A tool that prints faster than that (this
// file is read at pipe speed) fills the batcher up to its bound, which hands the GUI thread one
// batch per event loop pass while the reader waits: max_gui_stall_ms is then the cost of one
// batch, not of the backlog.
void BM_IngestIntoAJobLog(benchmark::State &state) { ingest(state, 1'000'000, 100, Sink::jobLog); }

} // namespace

BENCHMARK(BM_IngestGigabyteOf100ByteLines)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_IngestTenMillionTinyLines)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_IngestIntoAJobLog)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
