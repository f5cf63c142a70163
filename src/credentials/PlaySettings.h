#pragma once

#include "platform/Setting.h"

// Google Play settings that the key vault reads as well as the Google Play window, declared
// below both.
namespace PlaySettings {

// The package name last chosen in the Google Play window, exactly as typed: the window starts on
// it, and the key vault checks a service-account key against it.
inline constexpr StringSetting selectedPackage{"Dovenrik.playStore.selectedPackage"};

} // namespace PlaySettings
