#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Reading and writing the members of stored inspection documents. The decoder is as strict as
// the files require: a present value of the wrong type fails the whole object, while a missing
// or null member of an optional field reads as absent. The first failure is kept and every later
// read returns a default, so a decoder reads all its members and checks once.
namespace JsonFields {

// ISO 8601 in UTC with whole seconds and a "Z", as the sidecar stores every date.
QString dateText(const QDateTime &date);
std::optional<QDateTime> parseDate(const QString &text);

class Reader {
public:
    explicit Reader(const QJsonObject &object) : m_object(object) {}

    bool ok() const { return m_error.isEmpty(); }
    const QString &error() const { return m_error; }
    void fail(const QString &message);

    // Present and not null.
    bool has(const QString &key) const;
    QJsonValue value(const QString &key) const { return m_object.value(key); }

    QString requiredString(const QString &key);
    bool requiredBool(const QString &key);
    qint64 requiredInt(const QString &key);

    std::optional<QString> optionalString(const QString &key);
    std::optional<bool> optionalBool(const QString &key);
    std::optional<qint64> optionalInt(const QString &key);
    std::optional<quint64> optionalUInt(const QString &key);
    std::optional<QDateTime> optionalDate(const QString &key);

    // Missing or null reads as empty.
    QStringList stringList(const QString &key);
    QMap<QString, QString> stringMap(const QString &key);
    QMap<QString, bool> boolMap(const QString &key);
    // Required: missing or null fails.
    QStringList requiredStringList(const QString &key);

    // Decodes each element of an array of objects with decode(object, error) -> optional<T>.
    template <typename T, typename Decode>
    QList<T> objectList(const QString &key, bool required, Decode decode) {
        QList<T> result;
        if (!has(key)) {
            if (required)
                fail(QStringLiteral("missing %1").arg(key));
            return result;
        }
        const QJsonValue v = value(key);
        if (!v.isArray()) {
            fail(QStringLiteral("%1 is not an array").arg(key));
            return result;
        }
        for (const QJsonValue &element : v.toArray()) {
            if (!element.isObject()) {
                fail(QStringLiteral("%1 holds a non-object").arg(key));
                return {};
            }
            QString error;
            std::optional<T> item = decode(element.toObject(), &error);
            if (!item) {
                fail(QStringLiteral("%1: %2").arg(key, error));
                return {};
            }
            result.append(std::move(*item));
        }
        return result;
    }

private:
    // An object of one value type; the first value of another type fails the whole map.
    template <typename T>
    QMap<QString, T> typedMap(const QString &key, bool (QJsonValue::*isType)() const, T (*convert)(const QJsonValue &),
                              const char *typeName) {
        QMap<QString, T> result;
        if (!has(key))
            return result;
        const QJsonValue v = value(key);
        if (!v.isObject()) {
            fail(QStringLiteral("%1 is not an object").arg(key));
            return result;
        }
        const QJsonObject object = v.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QJsonValue entry = it.value();
            if (!(entry.*isType)()) {
                fail(QStringLiteral("%1.%2 is not %3").arg(key, it.key(), QLatin1String(typeName)));
                return {};
            }
            result.insert(it.key(), convert(entry));
        }
        return result;
    }

    QJsonObject m_object;
    QString m_error;
};

QJsonArray toArray(const QStringList &list);
QJsonObject toObject(const QMap<QString, QString> &map);
QJsonObject toObject(const QMap<QString, bool> &map);

template <typename T>
void insertOptional(QJsonObject &object, const QString &key, const std::optional<T> &value) {
    if (value)
        object.insert(key, *value);
}
inline void insertOptional(QJsonObject &object, const QString &key, const std::optional<QDateTime> &value) {
    if (value)
        object.insert(key, dateText(*value));
}
inline void insertOptional(QJsonObject &object, const QString &key, const std::optional<quint64> &value) {
    if (value)
        object.insert(key, static_cast<qint64>(*value));
}

} // namespace JsonFields
