// A Play publish of a 256 MB bundle (resumable upload in 8 MiB chunks, track, commit) against the
// fake Play API running in a process of its own, beside `curl -T` of the same file to the same
// fake in the same run.
//
// Counters: seconds (the publish, wall clock), curl_seconds, ratio_to_curl (target <= 1.5) and
// peakRssMB_self, the client's peak memory, with uploadRssMB, what the publish added to the peak
// the process had before it: the upload streams from disk, so that stays near two 8 MiB chunks
// however large the bundle is.
#include "BenchSupport.h"

#include "platform/ProcessRunner.h"
#include "platform/SyncWait.h"
#include "play/PlayEditGate.h"
#include "play/PlayPublishFlow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <mutex>

namespace {

constexpr qint64 bundleSize = 256LL * 1024 * 1024;

struct FakeAPI {
    std::mutex lock;
    QString api;
    QString sink;
    std::shared_ptr<ProcessRunner::RunControl> control = std::make_shared<ProcessRunner::RunControl>();
    std::optional<QCoro::Task<ProcessRunner::Result>> run;

    bool start(const QString &keyFile) {
        ProcessRunner::Options options;
        options.label = QStringLiteral("play-fake-api");
        run.emplace(ProcessRunner::runStreamed(
            QStringLiteral(DOVENRIK_PLAY_FAKE_API), {keyFile}, options,
            [this](const QString &lines, qsizetype) {
                std::lock_guard guard(lock);
                for (const QString &line : lines.split(QLatin1Char('\n'))) {
                    if (line.startsWith(QLatin1String("api ")))
                        api = line.mid(4).trimmed();
                    else if (line.startsWith(QLatin1String("sink ")))
                        sink = line.mid(5).trimmed();
                }
            },
            {}, control));
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            std::lock_guard guard(lock);
            if (!api.isEmpty() && !sink.isEmpty())
                return true;
        }
        return false;
    }
    ~FakeAPI() {
        control->cancel();
        if (run)
            try {
                SyncWait::run(std::move(*run));
            } catch (...) {
            }
    }
};

// The process's peak resident size so far, from /proc.
double peakRssMB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Written a chunk at a time, so making the file does not raise this process's peak memory.
void writeBundle(const QString &path) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray chunk(8 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < chunk.size(); ++i)
        chunk[i] = static_cast<char>((i * 31) & 0xff);
    for (qint64 written = 0; written < bundleSize; written += chunk.size())
        file.write(chunk);
}

void PlayPublish(benchmark::State &state) {
    QTemporaryDir dir;
    const QString keyFile = dir.filePath(QStringLiteral("key.json"));
    const QString bundle = dir.filePath(QStringLiteral("app.aab"));
    writeBundle(bundle);
    FakeAPI fake;
    if (!fake.start(keyFile)) {
        state.SkipWithError("the fake Play API did not start");
        return;
    }

    PlayPublisher::PublishInput input;
    input.artifact = bundle;
    input.fallbackPackageName = QStringLiteral("com.demo.app");
    input.config.serviceAccountPath = keyFile;
    input.config.track = QStringLiteral("qa");
    const GoogleServiceAccount account = PlayPublisher::loadServiceAccountQuietly(input.config, {}, false);

    // Everything before the first upload: the client's base, which the upload adds to.
    const double baseRssMB = peakRssMB();
    double publishSeconds = 0;
    double curlSeconds = 0;
    for (auto _ : state) {
        auto tokens = std::make_shared<GoogleOAuthTokenProvider>(account, GoogleOAuthTokenProvider::androidPublisherScope());
        PlayHTTP client(tokens, QUrl(fake.api));
        PlayEditGate gate;
        PlayPublisher::Environment env;
        QElapsedTimer timer;
        timer.start();
        try {
            const PlayPublisher::UploadResult result = SyncWait::run(PlayPublisher::publish(input, client, gate, env));
            benchmark::DoNotOptimize(result.versionCode);
        } catch (const std::exception &e) {
            state.SkipWithError(e.what());
            return;
        }
        publishSeconds += timer.nsecsElapsed() / 1e9;

        timer.restart();
        if (BenchSupport::run({QStringLiteral("curl"), QStringLiteral("-sS"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                               QStringLiteral("-T"), bundle, fake.sink}) != 0) {
            state.SkipWithError("curl failed");
            return;
        }
        curlSeconds += timer.nsecsElapsed() / 1e9;
    }
    const double n = double(state.iterations());
    state.counters["seconds"] = publishSeconds / n;
    state.counters["curl_seconds"] = curlSeconds / n;
    state.counters["ratio_to_curl"] = curlSeconds > 0 ? publishSeconds / curlSeconds : 0;
    state.counters["bundle_MB"] = double(bundleSize) / (1024.0 * 1024.0);
    state.SetBytesProcessed(int64_t(state.iterations()) * bundleSize);
    BenchSupport::reportMemory(state);
    state.counters["peakRssMB_beforeUpload"] = baseRssMB;
    state.counters["uploadRssMB"] = peakRssMB() - baseRssMB;
}

} // namespace

BENCHMARK(PlayPublish)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
