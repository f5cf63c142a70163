#pragma once

#include "platform/BusyGate.h"

#include <QString>
#include <QWidget>

// A control that changes what a screen works on (an app, a version, a key, a project) waits while
// a write holds the screen's gate: the write's outcome belongs to the target it began for. The
// control says why it waits, so a greyed-out picker is never a mystery.
namespace BusyWait {
// Enabled when allowed and no write runs; meanwhile its tooltip is the gate's refusal instead of
// tooltip (which the caller has already made safe as rich text).
inline void follow(QWidget *control, const BusyGate &gate, bool allowed, const QString &tooltip) {
    control->setEnabled(allowed && !gate.isBusy());
    control->setToolTip(gate.isBusy() ? gate.refusal().toHtmlEscaped() : tooltip);
}
} // namespace BusyWait
