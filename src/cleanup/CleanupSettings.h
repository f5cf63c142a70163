#pragma once

#include "platform/Setting.h"

// The settings of the cleanup that other tabs share.
namespace CleanupSettings {

// When a cleanup last moved or deleted something: written by the cleanup tab and by the Android
// tools tab (a Gradle cache or build-folder cleanup), shown by the cleanup tab as days since.
inline constexpr DateSetting lastCleanupDate{"Dovenrik.cleanup.lastCleanupDate"};

} // namespace CleanupSettings
