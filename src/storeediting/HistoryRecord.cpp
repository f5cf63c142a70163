#include "storeediting/HistoryRecord.h"

#include <QTimeZone>

#include <cmath>

namespace StoreEditing {

namespace {
const QDateTime historyReferenceDate = QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
}

double referenceSeconds(const QDateTime &date) { return double(historyReferenceDate.msecsTo(date)) / 1000.0; }

QDateTime dateFromReferenceSeconds(double seconds) {
    // A stored number far from any date the program writes (or none at all) names no date: taken
    // as one, it would overflow every conversion after it.
    constexpr double farthest = 1e11; // about 3,000 years either way
    if (!std::isfinite(seconds) || std::abs(seconds) > farthest) return {};
    return historyReferenceDate.addMSecs(static_cast<qint64>(std::llround(seconds * 1000.0)));
}

QJsonObject HistoryRecord::toJson(const QString &ownerKey) const {
    QJsonObject json{{QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper()},
                     {QStringLiteral("date"), referenceSeconds(date)},
                     {ownerKey, owner},
                     {QStringLiteral("kind"), kind},
                     {QStringLiteral("title"), title.text()},
                     {QStringLiteral("detail"), detail.text()}};
    if (!title.isVerbatim()) json.insert(QStringLiteral("storedTitle"), title.toJson());
    if (!detail.isVerbatim()) json.insert(QStringLiteral("storedDetail"), detail.toJson());
    if (info) {
        QJsonObject facts;
        for (auto it = info->begin(); it != info->end(); ++it)
            facts.insert(it.key(), it.value());
        json.insert(QStringLiteral("info"), facts);
    }
    return json;
}

std::optional<HistoryRecord> HistoryRecord::fromJson(const QJsonObject &json, const QString &ownerKey) {
    const QJsonValue id = json.value(QLatin1String("id"));
    const QJsonValue date = json.value(QLatin1String("date"));
    const QJsonValue owner = json.value(ownerKey);
    const QJsonValue kind = json.value(QLatin1String("kind"));
    const QJsonValue title = json.value(QLatin1String("title"));
    const QJsonValue detail = json.value(QLatin1String("detail"));
    if (!id.isString() || !date.isDouble() || !owner.isString() || !kind.isString() || !title.isString() ||
        !detail.isString())
        return std::nullopt;
    const QUuid uuid = QUuid::fromString(id.toString());
    if (uuid.isNull() || !std::isfinite(date.toDouble()))
        return std::nullopt;
    // What the stored keys say when they are there and read, else the words as they are.
    const StoredText storedTitle =
        StoredText::fromJson(json.value(QLatin1String("storedTitle"))).value_or(StoredText(title.toString()));
    const StoredText storedDetail =
        StoredText::fromJson(json.value(QLatin1String("storedDetail"))).value_or(StoredText(detail.toString()));
    HistoryRecord record{uuid,        dateFromReferenceSeconds(date.toDouble()), owner.toString(), kind.toString(),
                         storedTitle, storedDetail,                              std::nullopt};
    if (const QJsonValue facts = json.value(QLatin1String("info")); !facts.isUndefined() && !facts.isNull()) {
        if (!facts.isObject())
            return std::nullopt;
        QMap<QString, QString> map;
        const QJsonObject object = facts.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!it.value().isString())
                return std::nullopt;
            map.insert(it.key(), it.value().toString());
        }
        record.info = map;
    }
    return record;
}

} // namespace StoreEditing
