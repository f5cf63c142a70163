#pragma once

// The symbols of the feedback window that the kit does not draw yet, as vector drawings; a name
// someone else has already registered is left alone.
namespace FeedbackSymbols {
void registerAll();
}
