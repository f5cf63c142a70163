#include "ui/VeskMotion.h"

#include <cmath>

namespace {
qreal springProgress(qreal progress) {
    constexpr double response = 0.3;
    constexpr double damping = 0.85;
    constexpr double omega = 2 * M_PI / response;
    const double dampedOmega = omega * std::sqrt(1 - damping * damping);
    const double t = progress * VeskMotion::springDurationMs / 1000.0;
    const double envelope = std::exp(-damping * omega * t);
    const double value =
        1 - envelope * (std::cos(dampedOmega * t) + damping * omega / dampedOmega * std::sin(dampedOmega * t));
    return progress >= 1 ? 1.0 : value;
}
} // namespace

QEasingCurve VeskMotion::spring() {
    QEasingCurve curve;
    curve.setCustomType(springProgress);
    return curve;
}
