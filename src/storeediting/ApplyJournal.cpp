#include "storeediting/ApplyJournal.h"

#include "platform/IsoDate.h"
#include "storeediting/HistoryRecord.h"

#include <QJsonArray>

namespace StoreEditing {

void ApplyJournal::sending(const QString &key) {
    if (!underWay.contains(key)) underWay << key;
    if (!sent.contains(key)) sent << key;
}

ApplyJournal ApplyJournal::resumed() const {
    ApplyJournal journal = *this;
    for (const QString &key : sent)
        if (!journal.underWay.contains(key)) journal.underWay << key;
    return journal;
}

void ApplyJournal::answered(const QString &key, const StoredText &line) {
    underWay.removeAll(key);
    noteLanded(line);
}

void ApplyJournal::noteLanded(const StoredText &line) {
    if (!line.isEmpty() && !landed.contains(line)) landed << line;
}

QJsonObject ApplyJournal::toJson() const {
    return {{QStringLiteral("started"), IsoDate::toJson(IsoDate::fromDateTime(started))},
            {QStringLiteral("landed"), QJsonArray::fromStringList(StoredText::texts(landed))},
            {QStringLiteral("storedLanded"), StoredText::listToJson(landed)},
            {QStringLiteral("underWay"), QJsonArray::fromStringList(underWay)},
            {QStringLiteral("sent"), QJsonArray::fromStringList(sent)}};
}

std::optional<ApplyJournal> ApplyJournal::fromJson(const QJsonValue &value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject json = value.toObject();
    const QJsonValue started = json.value(QLatin1String("started"));
    const QJsonValue landed = json.value(QLatin1String("landed"));
    if (!landed.isArray()) return std::nullopt;
    ApplyJournal journal;
    if (started.isDouble())
        journal.started = dateFromReferenceSeconds(started.toDouble());
    else if (const std::optional<IsoDate::Micros> at = IsoDate::fromJson(started))
        journal.started = IsoDate::toDateTime(*at);
    if (!journal.started.isValid()) return std::nullopt;
    QStringList words;
    for (const QJsonValue &line : landed.toArray())
        if (line.isString()) words << line.toString();
    journal.landed = StoredText::listFromJson(json.value(QLatin1String("storedLanded")), words);
    for (const QJsonValue &key : json.value(QLatin1String("underWay")).toArray())
        if (key.isString()) journal.underWay << key.toString();
    for (const QJsonValue &key : json.value(QLatin1String("sent")).toArray())
        if (key.isString()) journal.sent << key.toString();
    return journal;
}

} // namespace StoreEditing
