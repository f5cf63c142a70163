#pragma once

#include <QEasingCurve>

// The kit's spring (response 0.3 s, damping fraction 0.85) as an easing curve over
// springDurationMs: a critically-near damped oscillator sampled on normalised time.
namespace VeskMotion {
inline constexpr int springDurationMs = 450;
QEasingCurve spring();
// The delays after which selection controls commit the last click.
inline constexpr int capsuleCommitDelayMs = 190;
inline constexpr int tabBarCommitDelayMs = 320;
} // namespace VeskMotion
