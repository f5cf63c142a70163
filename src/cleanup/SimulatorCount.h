#pragma once

#include <QByteArray>

#include <optional>

// Reading what `simctl list devices unavailable --json` prints.
namespace SimulatorCount {

// The devices whose "isAvailable" is false, over every runtime; from the first "{" on, so
// warnings printed before the JSON do no harm. nullopt when the output is not that JSON.
std::optional<int> parseUnavailableSimulatorCount(const QByteArray &output);

} // namespace SimulatorCount
