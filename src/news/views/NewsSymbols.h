#pragma once

// The symbols of the news page that the kit does not draw yet; a name someone else has already
// registered is left alone.
namespace NewsSymbols {
void registerAll();
}
