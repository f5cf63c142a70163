#include "storeediting/ApplyJournal.h"

#include "platform/IsoDate.h"
#include "storeediting/HistoryRecord.h"

#include <QJsonArray>
#include <QSet>

namespace StoreEditing {

void ApplyJournal::sending(const QString &key) {
    if (!underWay.contains(key)) underWay << key;
    if (!sent.contains(key)) sent << key;
}

ApplyJournal ApplyJournal::resumed() const {
    ApplyJournal journal = *this;
    QSet<QString> named(underWay.begin(), underWay.end());
    for (const QString &key : sent)
        if (!named.contains(key)) {
            named.insert(key);
            journal.underWay << key;
        }
    return journal;
}

void ApplyJournal::answered(const QString &key, const StoredText &line) {
    underWay.removeAll(key);
    noteLanded(line);
}

void ApplyJournal::noteLanded(const StoredText &line) {
    if (!line.isEmpty() && !landed.contains(line)) landed << line;
}

EditMarks ApplyJournal::meanwhileMarks() const {
    EditMarks marks;
    for (const QString &key : meanwhile)
        marks.set(key);
    return marks;
}

QJsonObject ApplyJournal::toJson() const {
    QJsonObject json{{QStringLiteral("started"), IsoDate::toJson(IsoDate::fromDateTime(started))},
                     {QStringLiteral("landed"), QJsonArray::fromStringList(StoredText::texts(landed))},
                     {QStringLiteral("storedLanded"), StoredText::listToJson(landed)},
                     {QStringLiteral("underWay"), QJsonArray::fromStringList(underWay)},
                     {QStringLiteral("sent"), QJsonArray::fromStringList(sent)}};
    if (!sends.isEmpty()) json.insert(QStringLiteral("sends"), sends);
    if (!meanwhile.isEmpty()) json.insert(QStringLiteral("meanwhile"), QJsonArray::fromStringList(meanwhile));
    if (unread) json.insert(QStringLiteral("unread"), true);
    return json;
}

namespace {

// The distinct strings of a stored list, in order; none when it is longer than any journal's.
std::optional<QStringList> distinctStrings(const QJsonValue &value) {
    const QJsonArray array = value.toArray();
    if (array.size() > ApplyJournal::largestList) return std::nullopt;
    QStringList strings;
    QSet<QString> seen;
    for (const QJsonValue &entry : array)
        if (entry.isString() && !seen.contains(entry.toString())) {
            seen.insert(entry.toString());
            strings << entry.toString();
        }
    return strings;
}

} // namespace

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
    if (!journal.started.isValid() || landed.toArray().size() > largestList) return std::nullopt;
    QStringList words;
    for (const QJsonValue &line : landed.toArray())
        if (line.isString()) words << line.toString();
    journal.landed = StoredText::listFromJson(json.value(QLatin1String("storedLanded")), words);
    const std::optional<QStringList> underWay = distinctStrings(json.value(QLatin1String("underWay")));
    const std::optional<QStringList> sent = distinctStrings(json.value(QLatin1String("sent")));
    const std::optional<QStringList> meanwhile = distinctStrings(json.value(QLatin1String("meanwhile")));
    if (!underWay || !sent || !meanwhile) return std::nullopt;
    journal.underWay = *underWay;
    journal.sent = *sent;
    journal.meanwhile = *meanwhile;
    journal.sends = json.value(QLatin1String("sends")).toObject();
    journal.unread = json.value(QLatin1String("unread")).toBool();
    return journal;
}

} // namespace StoreEditing
