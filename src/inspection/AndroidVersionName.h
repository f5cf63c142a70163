#pragma once

#include <QString>

#include <optional>

// "Android " and the platform version of an API level (21 → "Android 5.0", 32 → "Android 12L"),
// for the levels 1 to 36; none for any other level.
std::optional<QString> androidVersionName(int apiLevel);
