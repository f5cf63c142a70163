#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>

// Reads the members of one JSON object for a decoder, and keeps the first error it meets.
//
// Strict reads hold a value to what the stored format requires. A required member that is
// missing or null, and a present member of the wrong type, are errors that name the key. Only
// the first error is kept and every later strict read returns a default, so a decoder reads all
// its members and checks ok() once; the first required key that fails, in reading order, is the
// one reported. A missing or null optional member reads as absent.
//
// Lenient reads are for members that may be damaged without spoiling the rest (options with a
// default, settings, other tools' output): a missing, null or mistyped value takes the fallback
// and is never an error.
class JsonReader {
public:
    explicit JsonReader(QJsonObject object) : m_object(std::move(object)) {}

    // ---- the error -------------------------------------------------------------------------

    bool ok() const { return m_error.isEmpty(); }
    // The first error, worded for the user; empty while ok().
    const QString &error() const { return m_error; }
    // Keeps message unless an earlier error is kept already.
    void fail(const QString &message);
    // The value when nothing failed; otherwise nullopt, with the error given to *error.
    template <typename T>
    std::optional<T> finish(T value, QString *error) const {
        if (ok())
            return std::optional<T>(std::move(value));
        if (error)
            *error = m_error;
        return std::nullopt;
    }

    static QString missingKeyText(QStringView key);
    static QString wrongTypeText(QStringView key);
    static QString unknownValueText(QStringView key, const QString &value);
    // An error met inside the member key (a nested object, a list entry).
    static QString insideText(QStringView key, const QString &error);

    // ---- raw access ------------------------------------------------------------------------

    // Present and not null.
    bool has(QStringView key) const { return !isAbsent(m_object.value(key)); }
    QJsonValue value(QStringView key) const { return m_object.value(key); }
    const QJsonObject &object() const { return m_object; }

    // ---- strict reads ----------------------------------------------------------------------

    QString requiredString(QStringView key);
    bool requiredBool(QStringView key);
    qint64 requiredInt(QStringView key);
    QStringList requiredStringList(QStringView key);
    // A text that parse(text) -> std::optional<T> turns into a value (an enumeration's raw value,
    // a date); a text it refuses is an error naming the key and the text.
    template <typename T, typename Parse>
    std::optional<T> requiredParsed(QStringView key, Parse parse) {
        const std::optional<QJsonValue> v = member(key, true);
        return v ? parsed<T>(key, *v, parse) : std::nullopt;
    }

    std::optional<QString> optionalString(QStringView key);
    std::optional<bool> optionalBool(QStringView key);
    std::optional<qint64> optionalInt(QStringView key);
    std::optional<quint64> optionalUInt(QStringView key);
    std::optional<double> optionalNumber(QStringView key);
    // Bytes stored as strict Base64 text.
    std::optional<QByteArray> optionalBase64(QStringView key);
    template <typename T, typename Parse>
    std::optional<T> optionalParsed(QStringView key, Parse parse) {
        const std::optional<QJsonValue> v = member(key, false);
        return v ? parsed<T>(key, *v, parse) : std::nullopt;
    }

    // A present member replaces field; a missing or null one leaves it as it is.
    void readOptional(QStringView key, QString &field);
    void readOptional(QStringView key, bool &field);
    void readOptional(QStringView key, double &field);

    // Missing or null reads as empty; one entry of another type fails the whole member.
    QStringList stringList(QStringView key);
    QMap<QString, QString> stringMap(QStringView key);
    QMap<QString, bool> boolMap(QStringView key);

    // A nested object decoded by decode(object, &error) -> std::optional<T>; missing or null is
    // absent, anything else must decode.
    template <typename T, typename Decode>
    std::optional<T> optionalObject(QStringView key, Decode decode) {
        const std::optional<QJsonValue> v = member(key, false);
        if (!v)
            return std::nullopt;
        if (!v->isObject()) {
            fail(wrongTypeText(key));
            return std::nullopt;
        }
        QString error;
        std::optional<T> decoded = decode(v->toObject(), &error);
        if (!decoded)
            fail(insideText(key, error));
        return decoded;
    }

    // An array of objects decoded entry by entry with decode(object, &error) -> std::optional<T>.
    // The first entry that does not decode fails the member, naming the key and the entry.
    template <typename T, typename Decode>
    QList<T> objectList(QStringView key, bool required, Decode decode) {
        return arrayMember<T>(key, required, [&](const QJsonValue &element, qsizetype index) -> std::optional<T> {
            if (!element.isObject()) {
                fail(wrongTypeText(entryName(key, index)));
                return std::nullopt;
            }
            QString error;
            std::optional<T> item = decode(element.toObject(), &error);
            if (!item)
                fail(insideText(entryName(key, index), error));
            return item;
        });
    }

    // An array of objects from another service, read entry by entry with
    // decode(JsonReader &entry) -> std::optional<T>: an entry that is no object or does not
    // decode is skipped, so one odd entry never hides the rest nor turns into made-up values;
    // a member that is present but no array is an error. Missing or null reads as empty.
    template <typename T, typename Decode>
    QList<T> decodableEntries(QStringView key, Decode decode) {
        const std::optional<QJsonArray> array = arrayValue(key, false);
        if (!array)
            return {};
        QList<T> result;
        for (const QJsonValue &element : *array) {
            if (!element.isObject())
                continue;
            JsonReader entry(element.toObject());
            if (std::optional<T> item = decode(entry))
                result.append(std::move(*item));
        }
        return result;
    }

    // An array whose every entry must be an object, the objects kept as they are.
    QList<QJsonObject> objectList(QStringView key, bool required) {
        return objectList<QJsonObject>(key, required, [](const QJsonObject &o, QString *) { return std::optional<QJsonObject>(o); });
    }

    // ---- lenient reads ---------------------------------------------------------------------

    QString text(QStringView key, const QString &fallback = {}) const;
    bool flag(QStringView key, bool fallback) const;
    // A whole number inside the int range.
    int integer(QStringView key, int fallback) const;
    std::optional<QString> lenientString(QStringView key) const;
    std::optional<bool> lenientBool(QStringView key) const;
    std::optional<qint64> lenientInt(QStringView key) const;
    std::optional<double> lenientNumber(QStringView key) const;
    std::optional<QJsonObject> lenientObject(QStringView key) const;
    // A reader of the nested object; of an empty one for anything else. For walking other
    // tools' answers, where every level may be missing.
    JsonReader nested(QStringView key) const { return JsonReader(lenientObject(key).value_or(QJsonObject())); }
    // An object whose every value is text; anything else reads as empty.
    QMap<QString, QString> textMap(QStringView key) const;
    // The text entries of an array; entries of another type are skipped.
    QStringList textList(QStringView key) const;
    // The fallback for anything but a raw value parse(text) -> std::optional<Enum> knows.
    template <typename Enum, typename Parse>
    Enum lenientEnum(QStringView key, Parse parse, Enum fallback) const {
        const std::optional<QString> raw = lenientString(key);
        return raw ? parse(*raw).value_or(fallback) : fallback;
    }

    // ---- values ----------------------------------------------------------------------------

    static bool isAbsent(const QJsonValue &v) { return v.isUndefined() || v.isNull(); }
    // JSON numbers arrive as doubles; only a whole number held exactly inside 64 bits counts.
    static std::optional<qint64> wholeNumber(const QJsonValue &v);

private:
    static QString entryName(QStringView key, qsizetype index);
    // The member's value, looked up once; nullopt when it is missing or null, which is an error
    // when the member is required.
    std::optional<QJsonValue> member(QStringView key, bool required);
    // A present member of one JSON type; another type is an error.
    template <typename T, typename Convert>
    std::optional<T> typedMember(QStringView key, bool required, bool (QJsonValue::*isType)() const, Convert convert);
    QStringList stringListMember(QStringView key, bool required);
    // The member as an array; nullopt when it is missing or null (an error when required) or of
    // another type (always an error).
    std::optional<QJsonArray> arrayValue(QStringView key, bool required) {
        const std::optional<QJsonValue> v = member(key, required);
        if (!v)
            return std::nullopt;
        if (!v->isArray()) {
            fail(wrongTypeText(key));
            return std::nullopt;
        }
        return v->toArray();
    }
    // An array member read entry by entry with take(element, index) -> std::optional<T>, which
    // keeps its own error; the first entry it refuses empties the whole list.
    template <typename T, typename Take>
    QList<T> arrayMember(QStringView key, bool required, Take take) {
        const std::optional<QJsonArray> array = arrayValue(key, required);
        if (!array)
            return {};
        QList<T> result;
        result.reserve(array->size());
        for (qsizetype index = 0; index < array->size(); ++index) {
            std::optional<T> item = take(array->at(index), index);
            if (!item)
                return {};
            result.append(std::move(*item));
        }
        return result;
    }
    template <typename T, typename Convert>
    std::optional<T> lenientTyped(QStringView key, bool (QJsonValue::*isType)() const, Convert convert) const {
        const QJsonValue v = value(key);
        return (v.*isType)() ? std::optional<T>(convert(v)) : std::nullopt;
    }
    template <typename T, typename Parse>
    std::optional<T> parsed(QStringView key, const QJsonValue &v, Parse parse) {
        if (!v.isString()) {
            fail(wrongTypeText(key));
            return std::nullopt;
        }
        const QString text = v.toString();
        std::optional<T> result = parse(text);
        if (!result)
            fail(unknownValueText(key, text));
        return result;
    }

    QJsonObject m_object;
    QString m_error;
};

// The writing side of the same documents.
namespace JsonWrite {

inline QJsonArray array(const QStringList &list) { return QJsonArray::fromStringList(list); }

// A map of texts or flags as an object of the same keys.
template <typename T>
QJsonObject object(const QMap<QString, T> &map) {
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// Absent values are left out of the object rather than written as null.
template <typename T>
void insertOptional(QJsonObject &object, const QString &key, const std::optional<T> &value) {
    if (value)
        object.insert(key, *value);
}
inline void insertOptional(QJsonObject &object, const QString &key, const std::optional<quint64> &value) {
    if (value)
        object.insert(key, static_cast<qint64>(*value));
}

} // namespace JsonWrite
