#pragma once

#include <QString>

#include <optional>

// How a finding reads at a glance: inspection rows, notices and status icons all use these four.
enum class FindingTone { neutral, ok, warn, bad };

namespace FindingTones {
// "neutral", "ok", "warn", "bad": the stored form.
QString rawValue(FindingTone tone);
std::optional<FindingTone> fromRawValue(const QString &raw);
} // namespace FindingTones
