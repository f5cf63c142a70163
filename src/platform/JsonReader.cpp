#include "platform/JsonReader.h"

#include "base/TextRules.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("JsonReader", text); }

// An object of one value type; the first value of another type fails the whole map.
template <typename T, typename Convert>
QMap<QString, T> typedMap(JsonReader &reader, QStringView key, bool (QJsonValue::*isType)() const, Convert convert) {
    QMap<QString, T> result;
    const QJsonValue v = reader.value(key);
    if (JsonReader::isAbsent(v))
        return result;
    if (!v.isObject()) {
        reader.fail(JsonReader::wrongTypeText(key));
        return result;
    }
    const QJsonObject object = v.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonValue entry = it.value();
        if (!(entry.*isType)()) {
            reader.fail(JsonReader::wrongTypeText(key.toString() + QLatin1Char('.') + it.key()));
            return {};
        }
        result.insert(it.key(), convert(entry));
    }
    return result;
}

} // namespace

// ---- the error -------------------------------------------------------------------------------

void JsonReader::fail(const QString &message) {
    if (m_error.isEmpty())
        m_error = message.isEmpty() ? tr("JSON 값을 읽지 못했습니다") : message;
}

QString JsonReader::missingKeyText(QStringView key) {
    //: %1 is the key in quotes with its particle: "\"name\" 이".
    return tr("필수 키 %1 없습니다")
        .arg(TextRules::withParticle(QStringLiteral("\"%1\"").arg(key), TextRules::Particle::subject));
}

QString JsonReader::wrongTypeText(QStringView key) { return tr("키 \"%1\" 의 값 형식이 맞지 않습니다").arg(key); }

QString JsonReader::unknownValueText(QStringView key, const QString &value) {
    return tr("키 \"%1\" 의 값을 알 수 없습니다: %2").arg(key, value);
}

QString JsonReader::insideText(QStringView key, const QString &error) {
    return QStringLiteral("%1: %2").arg(key, error);
}

QString JsonReader::entryName(QStringView key, qsizetype index) {
    return key.toString() + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

// ---- strict reads ----------------------------------------------------------------------------

std::optional<QJsonValue> JsonReader::member(QStringView key, bool required) {
    QJsonValue v = value(key);
    if (!isAbsent(v))
        return v;
    if (required)
        fail(missingKeyText(key));
    return std::nullopt;
}

template <typename T, typename Convert>
std::optional<T> JsonReader::typedMember(QStringView key, bool required, bool (QJsonValue::*isType)() const,
                                         Convert convert) {
    // Looked up once and read in place: the history decodes tens of thousands of members.
    const QJsonValue v = value(key);
    if (isAbsent(v)) {
        if (required)
            fail(missingKeyText(key));
        return std::nullopt;
    }
    if (!(v.*isType)()) {
        fail(wrongTypeText(key));
        return std::nullopt;
    }
    return convert(v);
}

namespace {
QString stringOf(const QJsonValue &v) { return v.toString(); }
bool boolOf(const QJsonValue &v) { return v.toBool(); }
double numberOf(const QJsonValue &v) { return v.toDouble(); }
} // namespace

QString JsonReader::requiredString(QStringView key) {
    return typedMember<QString>(key, true, &QJsonValue::isString, stringOf).value_or(QString());
}

bool JsonReader::requiredBool(QStringView key) {
    return typedMember<bool>(key, true, &QJsonValue::isBool, boolOf).value_or(false);
}

qint64 JsonReader::requiredInt(QStringView key) {
    const std::optional<QJsonValue> v = member(key, true);
    if (!v)
        return 0;
    const std::optional<qint64> n = wholeNumber(*v);
    if (!n)
        fail(wrongTypeText(key));
    return n.value_or(0);
}

QStringList JsonReader::requiredStringList(QStringView key) { return stringListMember(key, true); }

std::optional<QString> JsonReader::optionalString(QStringView key) {
    return typedMember<QString>(key, false, &QJsonValue::isString, stringOf);
}

std::optional<bool> JsonReader::optionalBool(QStringView key) {
    return typedMember<bool>(key, false, &QJsonValue::isBool, boolOf);
}

std::optional<double> JsonReader::optionalNumber(QStringView key) {
    return typedMember<double>(key, false, &QJsonValue::isDouble, numberOf);
}

std::optional<qint64> JsonReader::optionalInt(QStringView key) {
    const std::optional<QJsonValue> v = member(key, false);
    if (!v)
        return std::nullopt;
    const std::optional<qint64> n = wholeNumber(*v);
    if (!n)
        fail(wrongTypeText(key));
    return n;
}

std::optional<quint64> JsonReader::optionalUInt(QStringView key) {
    const std::optional<qint64> n = optionalInt(key);
    if (!n)
        return std::nullopt;
    if (*n < 0) {
        fail(wrongTypeText(key));
        return std::nullopt;
    }
    return static_cast<quint64>(*n);
}

std::optional<QByteArray> JsonReader::optionalBase64(QStringView key) {
    const std::optional<QString> text = optionalString(key);
    if (!text)
        return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        fail(wrongTypeText(key));
        return std::nullopt;
    }
    return std::move(decoded.decoded);
}

void JsonReader::readOptional(QStringView key, QString &field) {
    const QJsonValue v = value(key);
    if (isAbsent(v))
        return;
    if (v.isString())
        field = v.toString();
    else
        fail(wrongTypeText(key));
}

void JsonReader::readOptional(QStringView key, bool &field) {
    if (const std::optional<bool> v = optionalBool(key))
        field = *v;
}

void JsonReader::readOptional(QStringView key, double &field) {
    if (const std::optional<double> v = optionalNumber(key))
        field = *v;
}

QStringList JsonReader::stringList(QStringView key) { return stringListMember(key, false); }

QStringList JsonReader::stringListMember(QStringView key, bool required) {
    return arrayMember<QString>(key, required, [&](const QJsonValue &element, qsizetype index) -> std::optional<QString> {
        if (element.isString())
            return element.toString();
        fail(wrongTypeText(entryName(key, index)));
        return std::nullopt;
    });
}

QMap<QString, QString> JsonReader::stringMap(QStringView key) {
    return typedMap<QString>(*this, key, &QJsonValue::isString, [](const QJsonValue &v) { return v.toString(); });
}

QMap<QString, bool> JsonReader::boolMap(QStringView key) {
    return typedMap<bool>(*this, key, &QJsonValue::isBool, [](const QJsonValue &v) { return v.toBool(); });
}

// ---- lenient reads ---------------------------------------------------------------------------

QString JsonReader::text(QStringView key, const QString &fallback) const {
    const QJsonValue v = value(key);
    return v.isString() ? v.toString() : fallback;
}

bool JsonReader::flag(QStringView key, bool fallback) const {
    const QJsonValue v = value(key);
    return v.isBool() ? v.toBool() : fallback;
}

int JsonReader::integer(QStringView key, int fallback) const {
    const std::optional<qint64> n = wholeNumber(value(key));
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(*n);
}

std::optional<QString> JsonReader::lenientString(QStringView key) const {
    return lenientTyped<QString>(key, &QJsonValue::isString, stringOf);
}

std::optional<bool> JsonReader::lenientBool(QStringView key) const {
    return lenientTyped<bool>(key, &QJsonValue::isBool, boolOf);
}

std::optional<qint64> JsonReader::lenientInt(QStringView key) const { return wholeNumber(value(key)); }

std::optional<double> JsonReader::lenientNumber(QStringView key) const {
    return lenientTyped<double>(key, &QJsonValue::isDouble, numberOf);
}

std::optional<QJsonObject> JsonReader::lenientObject(QStringView key) const {
    return lenientTyped<QJsonObject>(key, &QJsonValue::isObject, [](const QJsonValue &v) { return v.toObject(); });
}

QMap<QString, QString> JsonReader::textMap(QStringView key) const {
    const QJsonValue v = value(key);
    if (!v.isObject())
        return {};
    QMap<QString, QString> out;
    const QJsonObject map = v.toObject();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (!it.value().isString())
            return {};
        out.insert(it.key(), it.value().toString());
    }
    return out;
}

QStringList JsonReader::textList(QStringView key) const {
    const QJsonValue v = value(key);
    if (!v.isArray())
        return {};
    QStringList out;
    for (const QJsonValue &item : v.toArray())
        if (item.isString())
            out.append(item.toString());
    return out;
}

// ---- values ----------------------------------------------------------------------------------

std::optional<qint64> JsonReader::wholeNumber(const QJsonValue &v) {
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::floor(d) != d)
        return std::nullopt;
    // Qt keeps integers it parsed exactly; toInteger refuses anything outside 64 bits.
    const qint64 exact = v.toInteger(std::numeric_limits<qint64>::min());
    if (exact != std::numeric_limits<qint64>::min() || d == -9223372036854775808.0)
        return exact;
    return std::nullopt;
}
