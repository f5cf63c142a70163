#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// Dates in the inspection files: ISO 8601 in UTC with whole seconds and a "Z". Reading also takes
// fractions and offsets, as files written by hand have them, and reads a date without a zone as
// UTC (IsoDate::parse).
namespace SidecarDate {

QString text(const QDateTime &date);
std::optional<QDateTime> parse(const QString &text);

inline void insertOptional(QJsonObject &object, const QString &key, const std::optional<QDateTime> &value) {
    if (value)
        object.insert(key, text(*value));
}

} // namespace SidecarDate
