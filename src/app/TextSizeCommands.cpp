#include "app/TextSizeCommands.h"

#include "kit/VeskSettings.h"
#include "kit/VeskTextScale.h"
#include "platform/Defaults.h"

namespace TextSizeCommands {

double currentScale(const Defaults &defaults) {
    return defaults.number(VeskSettings::textScaleKey, 1.0);
}

void larger(Defaults &defaults) {
    defaults.setNumber(VeskSettings::textScaleKey, VeskTextScale::stepped(+1, currentScale(defaults)));
}

void smaller(Defaults &defaults) {
    defaults.setNumber(VeskSettings::textScaleKey, VeskTextScale::stepped(-1, currentScale(defaults)));
}

void reset(Defaults &defaults) { defaults.setNumber(VeskSettings::textScaleKey, 1.0); }

bool canEnlarge(const Defaults &defaults) { return VeskTextScale::snapped(currentScale(defaults)) != VeskTextScale::largest; }
bool canShrink(const Defaults &defaults) { return VeskTextScale::snapped(currentScale(defaults)) != VeskTextScale::smallest; }
bool canReset(const Defaults &defaults) { return VeskTextScale::snapped(currentScale(defaults)) != VeskTextScale::neutral; }

} // namespace TextSizeCommands
