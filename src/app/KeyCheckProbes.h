#pragma once

#include "credentials/KeySetupCheck.h"

class Defaults;

// The live key checks as the program runs them: the Play probe through the process's one edit
// gate and the App Store Connect probe with the vault of the given settings, both against the
// stores' published hosts.
namespace KeyCheckProbes {
KeySetupCheck::Probes make(Defaults &defaults);
} // namespace KeyCheckProbes
