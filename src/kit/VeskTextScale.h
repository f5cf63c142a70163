#pragma once

#include <QString>

#include <algorithm>
#include <array>

// The process-wide text scale: seven fixed steps by which views multiply font sizes and some
// control heights. Read through a small locked cache because it is read on every redraw.
class VeskTextScale {
public:
    static constexpr std::array<double, 7> steps{0.85, 0.92, 1.0, 1.1, 1.2, 1.35, 1.5};
    static constexpr double neutral = 1.0;
    static constexpr double smallest = 0.85;
    static constexpr double largest = 1.5;

    // The nearest step; on an exact tie the lower step stays, and a value that is not a
    // finite number gives the smallest step.
    static double snapped(double value);
    // The step count positions above (below when negative) the snapped value, clamped.
    static double stepped(int count, double value);
    // The snapped value as a whole percentage, e.g. "135%".
    static QString percentText(double value);

    // The current scale, always one of the steps. A missing or non-numeric setting counts as 1.0.
    static double factor();

    // A fixed control height scaled and rounded half away from zero to a whole point.
    static int scaledHeight(double height) { return scaledHeight(height, factor()); }
    static int scaledHeight(double height, double factor);
    // A length that grows with larger text but never falls below its length at 100 %, for a
    // column whose smaller text sizes must still hold what the default one does.
    static int grownLength(int length) { return std::max(length, scaledHeight(length)); }

    // Marks the cache stale; the settings store calls it on every change.
    static void invalidate();

    VeskTextScale() = delete;
};
