#pragma once

// What every screen benchmark shares beside the probe: the program's own names and test paths,
// and the median freeze of a few rounds of one action.
#include "FreezeProbe.h"

#include <QApplication>
#include <QStandardPaths>

#include <algorithm>
#include <functional>

namespace ScreenBench {

// Offscreen unless a display is asked for, one locale and the program's names, as the tests run.
inline void prepare() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    QStandardPaths::setTestModeEnabled(true);
}

inline double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

// The median of three rounds: one slow turn of the machine does not make the row.
inline double medianFreeze(const std::function<void(int round)> &action) {
    QList<double> freezes;
    for (int round = 0; round < 3; ++round)
        freezes << FreezeProbe::measure([&] { action(round); });
    return median(freezes);
}

} // namespace ScreenBench
