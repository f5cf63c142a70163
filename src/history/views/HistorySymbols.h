#pragma once

// The symbols the history screen uses that the kit does not draw itself. Registering twice, or
// a name another screen registered first, changes nothing.
namespace HistorySymbols {
void registerAll();
} // namespace HistorySymbols
