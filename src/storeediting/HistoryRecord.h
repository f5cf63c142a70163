#pragma once

#include "base/StoredText.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QUuid>

#include <optional>

// The stored form both store editors give one line of their activity history: the entry's id as
// upper-case UUID text, its date as seconds since 2001-01-01 00:00:00 UTC, the app it belongs to
// under the store's own key, the kind's raw value, the title and detail in the words of the time
// (which every version reads) and, when they are more than verbatim, as what they say under
// "storedTitle" and "storedDetail", and an optional object of facts the display texts are
// rebuilt from.
namespace StoreEditing {

struct HistoryRecord {
    QUuid id;
    QDateTime date;
    QString owner; // the app: its id or package name
    QString kind;
    StoredText title;
    StoredText detail;
    std::optional<QMap<QString, QString>> info;
    friend bool operator==(const HistoryRecord &, const HistoryRecord &) = default;

    QJsonObject toJson(const QString &ownerKey) const;
    // None when a member but "info" is missing or any has another type; other keys are ignored.
    static std::optional<HistoryRecord> fromJson(const QJsonObject &json, const QString &ownerKey);
};

// One line of a store's activity history as its editor holds it, with the kind as the store's
// own enum; each store adds the raw values of its kinds and the texts it shows.
template <typename Kind> struct HistoryLine {
    QUuid id;
    QDateTime date;
    QString owner; // the app: its id or package name
    Kind kind{};
    StoredText title;
    StoredText detail;
    std::optional<QMap<QString, QString>> info;
    friend bool operator==(const HistoryLine &, const HistoryLine &) = default;

    HistoryRecord record(const QString &kindText) const { return {id, date, owner, kindText, title, detail, info}; }
    static HistoryLine of(const HistoryRecord &record, Kind kind) {
        return {record.id, record.date, record.owner, kind, record.title, record.detail, record.info};
    }
};

double referenceSeconds(const QDateTime &date);
QDateTime dateFromReferenceSeconds(double seconds);

} // namespace StoreEditing
