#pragma once

#include "platform/Setting.h"

#include <limits>

// The settings the artifact checks read: the inspect tab, the job engine's inspection after a
// build, the settings window and the Android tools tab all go through these.
namespace InspectionSettings {

// The lowest targetSdk Google Play takes for new apps and updates; an Android artifact below it
// is warned about. A stored value below 1 (or none) means 36; the value must fit an int.
inline constexpr IntSetting playMinTargetSdk{"Dovenrik.inspect.playMinTargetSdk", 36, 1,
                                             std::numeric_limits<int>::max()};
// The range the settings window's stepper offers for it.
inline constexpr int playMinTargetSdkLowestChoice = 21;
inline constexpr int playMinTargetSdkHighestChoice = 60;

// The bundletool jar the user picked in the Android tools tab; empty for the managed one.
inline constexpr StringSetting bundletoolJar{"Dovenrik.android.bundletoolJar"};

} // namespace InspectionSettings
