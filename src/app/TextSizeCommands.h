#pragma once

class Defaults;

// The View menu's text-size commands over "Dovenrik.textScale": one step larger, one step
// smaller and back to the default, each disabled when the snapped scale already is its target.
namespace TextSizeCommands {

double currentScale(const Defaults &defaults);
void larger(Defaults &defaults);
void smaller(Defaults &defaults);
void reset(Defaults &defaults);
bool canEnlarge(const Defaults &defaults);
bool canShrink(const Defaults &defaults);
bool canReset(const Defaults &defaults);

} // namespace TextSizeCommands
