// Reading an apply journal back at a start, as the drafts' first read of a version or an app
// takes it in: the file's bytes decoded and resumed for settling. The journal of a large apply
// names a request per tester or picture; reading grows with its size, not with its square.
// Run: build/test/bench/bench_ApplyJournalRead (build type Release for real numbers).
#include "storeediting/ApplyJournal.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

QByteArray journalOf(int steps) {
    StoreEditing::ApplyJournal journal{QDateTime::currentDateTimeUtc(), {}, {}, {}};
    for (int i = 0; i < steps; ++i) {
        // Half of them answered, as in the middle of an apply.
        const QString key = QStringLiteral("testerAdd|G-ext|tester%1@example.com").arg(i);
        journal.sent << key;
        if (i % 2 == 0) journal.underWay << key;
    }
    return QJsonDocument(journal.toJson()).toJson(QJsonDocument::Compact);
}

void readJournal(benchmark::State &state) {
    const QByteArray bytes = journalOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::optional<StoreEditing::ApplyJournal> journal =
            StoreEditing::ApplyJournal::fromJson(QJsonDocument::fromJson(bytes).object());
        benchmark::DoNotOptimize(journal->resumed().underWay.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(readJournal)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
