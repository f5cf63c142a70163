#pragma once

#include "history/Timestamp.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The JSON form of the files kept in the history folder (history.jsonl, queue.json): compact
// output with keys in ascending order at every level, slashes written as they are, and dates as
// UTC texts with exactly six fraction digits. Every writer of those files encodes through here so
// the files read the same whoever wrote them.
namespace HistoryCodec {

// "2024-03-04T05:06:07.000123Z".
QString dateText(Timestamp date);

// Reads "yyyy-MM-ddTHH:mm:ss.ffffffZ", the same without a fraction, and (for files written by
// hand or by other tools) 1 to 9 fraction digits and "+hhmm"/"+hh:mm" offsets; a text without
// a zone is UTC. Nothing when the text is none of these.
std::optional<Timestamp> parseDate(const QString &text);

// The localized description of a date that did not read.
QString dateErrorText(const QString &text);

inline QJsonValue dateValue(Timestamp date) { return dateText(date); }
// Nothing for a missing value, a non-text or a text that is not a date.
std::optional<Timestamp> dateFromJson(const QJsonValue &value);

// One JSON object as compact UTF-8 without a trailing line feed. QJsonObject keeps its keys
// sorted, so this is the sorted-key form; control characters in texts are escaped, so the result
// never spans two lines.
QByteArray encodeCompact(const QJsonObject &object);

} // namespace HistoryCodec
