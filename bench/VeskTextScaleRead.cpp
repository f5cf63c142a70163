// The text scale and the palette are read on every redraw, at several hundred call sites:
// a fresh read of the factor must stay a lock, a flag test and a load, and a palette colour
// one cached theme read plus a table lookup.
#include "kit/VeskPalette.h"
#include "kit/VeskSettings.h"
#include "kit/VeskTextScale.h"
#include "platform/Defaults.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void FactorWhileFresh(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(VeskTextScale::factor());
}
BENCHMARK(FactorWhileFresh);

static void PaletteColour(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(VeskPalette::resolve(VeskColor::accent));
}
BENCHMARK(PaletteColour);

static void FactorAfterEachChange(benchmark::State &state) {
    double value = 1.0;
    for (auto _ : state) {
        VeskTextScale::invalidate();
        value = value == 1.0 ? 1.2 : 1.0;
        benchmark::DoNotOptimize(VeskTextScale::factor());
    }
}
BENCHMARK(FactorAfterEachChange);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("defaults.json")));
    defaults.setNumber(VeskSettings::textScaleKey, 1.2);
    VeskSettings::instance().use(&defaults);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    VeskSettings::instance().use(nullptr);
    return 0;
}
