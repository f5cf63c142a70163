#include "app/TextSizeCommands.h"

#include "kit/VeskSettings.h"
#include "kit/VeskTextScale.h"
#include "platform/Defaults.h"

namespace TextSizeCommands {

double currentScale(const Defaults &defaults) {
    return defaults.number(VeskSettings::textScaleKey, 1.0);
}

// Written behind, as the settings window writes the size: the window follows at once, and a
// write the disk refuses shows in the settings window.
void larger(Defaults &defaults) {
    defaults.setNumber(VeskSettings::textScaleKey, VeskTextScale::stepped(+1, currentScale(defaults)),
                       Defaults::Write::Behind);
}

void smaller(Defaults &defaults) {
    defaults.setNumber(VeskSettings::textScaleKey, VeskTextScale::stepped(-1, currentScale(defaults)),
                       Defaults::Write::Behind);
}

void reset(Defaults &defaults) { defaults.setNumber(VeskSettings::textScaleKey, 1.0, Defaults::Write::Behind); }

bool canEnlarge(const Defaults &defaults) { return VeskTextScale::snapped(currentScale(defaults)) != VeskTextScale::largest; }
bool canShrink(const Defaults &defaults) { return VeskTextScale::snapped(currentScale(defaults)) != VeskTextScale::smallest; }
bool canReset(const Defaults &defaults) { return VeskTextScale::snapped(currentScale(defaults)) != VeskTextScale::neutral; }

} // namespace TextSizeCommands
