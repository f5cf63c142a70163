#pragma once

#include "platform/IsoDate.h"

#include <QByteArray>
#include <QJsonObject>

// The JSON form of the history's lines: compact output with keys in ascending order at every
// level, slashes written as they are; dates are IsoDate's texts.
namespace HistoryCodec {

// One JSON object as compact UTF-8 without a trailing line feed. QJsonObject keeps its keys
// sorted, so this is the sorted-key form; control characters in texts are escaped, so the result
// never spans two lines.
QByteArray encodeCompact(const QJsonObject &object);

} // namespace HistoryCodec
