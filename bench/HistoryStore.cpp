// Load, full rewrite and search of a full history (2000 records, one log each), next to `wc -l`
// and `cp` of the same file as the floor of what reading and writing it can cost on this disk.
#include "history/BuildHistoryStore.h"
#include "history/HistoryListing.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Fixture {
    QTemporaryDir temp;
    QString file;
    QList<BuildRecord> records;

    Fixture() {
        file = temp.filePath(QStringLiteral("history.jsonl"));
        QDir().mkpath(temp.filePath(QStringLiteral("logs")));
        const auto start = IsoDate::Micros(std::chrono::seconds(1'700'000'000));
        for (int i = 0; i < BuildHistoryStore::recordLimit; ++i) {
            BuildRecord r;
            r.id = QUuid::createUuid();
            r.platform = i % 3 ? AppPlatform::ios : AppPlatform::android;
            r.title = QStringLiteral("Project %1 · Scheme").arg(i % 17);
            r.projectIdentity = QStringLiteral("/Users/me/src/project-%1").arg(i % 17);
            r.projectFolderPath = r.projectIdentity;
            r.target = QStringLiteral("Scheme");
            r.version = QStringLiteral("1.%1.0").arg(i % 40);
            r.build = QString::number(i);
            r.method = QStringLiteral("ad-hoc");
            r.startedAt = start + std::chrono::minutes(i * 10);
            r.finishedAt = *r.startedAt + std::chrono::seconds(300 + i % 200);
            r.duration = 300.0 + i % 200;
            r.result = i % 11 ? BuildRecord::Result::succeeded : BuildRecord::Result::failed;
            r.artifactPath = QStringLiteral("/Users/me/Builds/Project %1/App_%2.ipa").arg(i % 17).arg(i);
            r.artifactSize = 40'000'000 + i * 1000;
            if (r.result == BuildRecord::Result::failed)
                r.error = QStringLiteral("xcodebuild archive 실패 (exit 65). 로그를 확인하세요.");
            records.append(r);
            QFile log(BuildHistoryStore::defaultLogURL(r.id, temp.path()));
            if (log.open(QIODevice::WriteOnly))
                log.write(QByteArray(4096, 'l'));
        }
        BuildHistoryStore::rewrite(records, {}, file);
    }
};

Fixture &fixture() {
    static Fixture f;
    return f;
}

void runTool(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
}

void BM_LoadHistory(benchmark::State &state) {
    Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildHistoryStore::readTrimmed(f.file, BuildHistoryStore::recordLimit));
}
BENCHMARK(BM_LoadHistory)->Unit(benchmark::kMillisecond);

void BM_UpdateRewritesHistory(benchmark::State &state) {
    Fixture &f = fixture();
    int round = 0;
    for (auto _ : state) {
        // What an update does on the file queue: read, decode, replace one record, rewrite.
        QFile in(f.file);
        in.open(QIODevice::ReadOnly);
        auto content = BuildHistoryStore::decodeFile(in.readAll());
        content.records[round % content.records.size()].uploadSummary = QString::number(round);
        ++round;
        BuildHistoryStore::rewrite(content.records, content.keptLines, f.file);
    }
}
BENCHMARK(BM_UpdateRewritesHistory)->Unit(benchmark::kMillisecond);

void BM_SearchHistory(benchmark::State &state) {
    Fixture &f = fixture();
    const QList<BuildRecord> newestFirst = BuildHistoryStore::sortedByFinish(f.records, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            HistoryListing::compute(newestFirst, AppPlatform::ios, {QStringLiteral("project 3"), {}, {}}));
}
BENCHMARK(BM_SearchHistory)->Unit(benchmark::kMillisecond);

void BM_CapLogs(benchmark::State &state) {
    Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildHistoryStore::capLogs(f.temp.filePath(QStringLiteral("logs")),
                                                            BuildHistoryStore::logFolderLimit, {}));
}
BENCHMARK(BM_CapLogs)->Unit(benchmark::kMillisecond);

void BM_WcLines(benchmark::State &state) {
    Fixture &f = fixture();
    for (auto _ : state)
        runTool(QStringLiteral("wc"), {QStringLiteral("-l"), f.file});
}
BENCHMARK(BM_WcLines)->Unit(benchmark::kMillisecond);

void BM_CopyFile(benchmark::State &state) {
    Fixture &f = fixture();
    const QString copy = f.temp.filePath(QStringLiteral("copy.jsonl"));
    for (auto _ : state)
        runTool(QStringLiteral("cp"), {f.file, copy});
}
BENCHMARK(BM_CopyFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
