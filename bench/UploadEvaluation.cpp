// Upload-output evaluation: evaluateAltoolOutput over a generated 50 MB altool log, against
// `grep -E -c` of the same error pattern over the same file, measured in the same run.
//
// Counters: mb_per_s (the evaluation's rate), grep_mb_per_s, ratio_to_grep (evaluation time /
// grep time; target <= 3) and the peak memory of both. Both sides are measured in CPU time (this
// thread's, and grep's as a finished child), so a machine busy with other work skews neither.
#include "appstoreconnect/AppStoreUploadEvaluation.h"

#include "BenchSupport.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>
#include <sys/resource.h>

namespace {

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double childrenSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval &v) { return double(v.tv_sec) + double(v.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// An altool run that logs progress for a long time and fails at the end: every line is looked at.
QByteArray altoolLog(qint64 bytes) {
    const QByteArray progress =
        "2026-12-17 06:20:36.123 altool[4242:1a2b3c] [ContentDelivery.Uploader.600003] Uploading asset "
        "(com.acme.app 1.2.3 (45)) 12345678 of 98765432 bytes, 12% complete\n";
    const QByteArray tail =
        "2026-12-17 06:20:36.123 *** Error: Error uploading 'App.ipa'.\n"
        "*** Error: Unable to upload archive. The bundle version must be higher than the previously uploaded version. (-19232)\n"
        "{\"product-errors\":[{\"code\":-19232,\"message\":\"The bundle version must be higher\"}]}\n";
    QByteArray log;
    log.reserve(bytes + tail.size());
    while (log.size() + progress.size() < bytes)
        log += progress;
    return log + tail;
}

void UploadEvaluation(benchmark::State &state) {
    QTemporaryDir dir;
    const QByteArray log = altoolLog(50LL * 1024 * 1024);
    const QString path = dir.filePath(QStringLiteral("altool.log"));
    BenchSupport::write(path, log);
    const QString text = QString::fromUtf8(log);
    double evaluationSeconds = 0;
    double grepSeconds = 0;
    for (auto _ : state) {
        const double started = threadSeconds();
        const auto result = AppStoreUploader::evaluateAltoolOutput(QString(), text, 1, false);
        benchmark::DoNotOptimize(result);
        evaluationSeconds += threadSeconds() - started;
        const double grepStarted = childrenSeconds();
        BenchSupport::run({QStringLiteral("grep"), QStringLiteral("-E"), QStringLiteral("-i"), QStringLiteral("-c"), QStringLiteral("(\\*\\*\\*\\s*)?ERROR:\\s+"),
                           path});
        grepSeconds += childrenSeconds() - grepStarted;
    }
    const double megabytes = double(log.size()) / (1024 * 1024) * double(state.iterations());
    state.counters["mb_per_s"] = megabytes / evaluationSeconds;
    state.counters["grep_mb_per_s"] = megabytes / grepSeconds;
    state.counters["ratio_to_grep"] = evaluationSeconds / grepSeconds;
    BenchSupport::reportMemory(state);
}

} // namespace

BENCHMARK(UploadEvaluation)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
