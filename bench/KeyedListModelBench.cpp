// The kit's keyed list taking rows out in place, as the library and TestFlight lists do when a
// filter drops every other row of a long list: each run of taken-out rows is one removal, and the
// keys of the rows kept are read again once, not once per run.
// Run: build/test/bench/bench_KeyedListModelBench (build type Release for real numbers).
#include "kit/KeyedListModel.h"

#include <benchmark/benchmark.h>

namespace {

struct Row {
    QString id;
    QString name;
    int order = 0;
    QString key() const { return id; }
    friend bool operator==(const Row &, const Row &) = default;
};

QList<Row> makeRows(int count) {
    QList<Row> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append({QString::number(i), QStringLiteral("library %1").arg(i), i});
    return rows;
}

// Every other row taken out, then one look-up, as a view does after the change.
void removeEveryOtherRow(benchmark::State &state) {
    const QList<Row> rows = makeRows(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        KeyedListModel<Row> model;
        model.setRows(rows);
        state.ResumeTiming();
        model.removeRowsWhere([](const Row &row) { return row.order % 2 == 1; });
        benchmark::DoNotOptimize(model.rowOf(QString::number(int(state.range(0)) - 2)));
    }
}
BENCHMARK(removeEveryOtherRow)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
