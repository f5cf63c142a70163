#include "inspection/AndroidBinaryXML.h"

#include "platform/ByteCursor.h"

#include <QCoreApplication>
#include <QHash>

#include <bit>
#include <cstring>

namespace AndroidBinaryXML {

using ByteOrder::readUInt16LE;
using ByteOrder::readUInt32LE;

namespace {

QString messageFor(ParseError error) {
    switch (error) {
    case ParseError::notBinaryXML:
        return QCoreApplication::translate("AndroidBinaryXML", "바이너리 XML 이 아닙니다");
    case ParseError::truncated:
        return QCoreApplication::translate("AndroidBinaryXML", "바이너리 XML 이 잘려 있습니다");
    case ParseError::noRootElement:
        return QCoreApplication::translate("AndroidBinaryXML", "바이너리 XML 에 최상위 요소가 없습니다");
    }
    return {};
}

std::optional<QString> poolString(const QStringList &pool, uint32_t index) {
    if (index == 0xFFFFFFFFu || index >= static_cast<uint32_t>(pool.size()))
        return std::nullopt;
    return pool.at(index);
}

QString readUTF8String(QByteArrayView data, qint64 v, qint64 limit) {
    if (v >= limit)
        return {};
    qint64 p = v;
    // The first length counts UTF-16 units and is not needed.
    const uint8_t first = static_cast<uint8_t>(data[p]);
    p += (first & 0x80) && p + 1 < limit ? 2 : 1;
    if (p >= limit)
        return {};
    qint64 length = static_cast<uint8_t>(data[p]);
    if ((length & 0x80) && p + 1 < limit) {
        length = ((length & 0x7F) << 8) | static_cast<uint8_t>(data[p + 1]);
        p += 2;
    } else {
        p += 1;
    }
    const qint64 end = std::min(limit, p + length);
    if (end <= p)
        return {};
    return QString::fromUtf8(data.sliced(p, end - p));
}

} // namespace

void repairSurrogates(QString &text) {
    QChar *units = text.data();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (units[i].isHighSurrogate() && i + 1 < n && units[i + 1].isLowSurrogate())
            ++i;
        else if (units[i].isSurrogate())
            units[i] = QChar(QChar::ReplacementCharacter);
    }
}

float Value::floatValue() const { return std::bit_cast<float>(data); }

ParseException::ParseException(ParseError error) : DovenrikError(messageFor(error)), m_error(error) {}

const Attribute *Element::attribute(const QString &wanted) const {
    for (const Attribute &a : attributes)
        if (a.name == wanted)
            return &a;
    return nullptr;
}

QList<const Element *> Element::children(const QString &wanted) const {
    QList<const Element *> result;
    for (const Element &child : childElements)
        if (child.name == wanted)
            result.append(&child);
    return result;
}

std::optional<QString> knownAttributeName(uint32_t resourceId) {
    // The platform's public attribute IDs (frameworks/base/core/res/res/values/public.xml).
    static const QHash<uint32_t, QString> names = {
        {0x01010001, QStringLiteral("label")},
        {0x01010002, QStringLiteral("icon")},
        {0x01010003, QStringLiteral("name")},
        {0x0101000F, QStringLiteral("debuggable")},
        {0x01010010, QStringLiteral("exported")},
        {0x0101020C, QStringLiteral("minSdkVersion")},
        {0x0101021B, QStringLiteral("versionCode")},
        {0x0101021C, QStringLiteral("versionName")},
        {0x01010270, QStringLiteral("targetSdkVersion")},
        {0x01010280, QStringLiteral("allowBackup")},
        {0x0101028E, QStringLiteral("required")},
        {0x01010572, QStringLiteral("compileSdkVersion")},
        {0x01010573, QStringLiteral("compileSdkVersionCodename")},
        {0x01010527, QStringLiteral("networkSecurityConfig")},
        {0x010104EA, QStringLiteral("extractNativeLibs")},
        {0x010104EC, QStringLiteral("usesCleartextTraffic")},
    };
    const auto it = names.constFind(resourceId);
    if (it == names.constEnd())
        return std::nullopt;
    return *it;
}

QString readUTF16String(QByteArrayView data, qint64 v, qint64 limit) {
    limit = std::min<qint64>(limit, data.size());
    if (v < 0 || v + 2 > limit)
        return {};
    const uint16_t first = readUInt16LE(data, v);
    qint64 length = first;
    qint64 start = v + 2;
    if ((first & 0x8000) && v + 4 <= limit) {
        length = (qint64(first & 0x7FFF) << 16) | readUInt16LE(data, v + 2);
        start = v + 4;
    }
    const qint64 end = std::min(limit, start + 2 * length);
    QString text;
    if (end > start)
        text.reserve((end - start) / 2);
    for (qint64 p = start; end - p >= 2; p += 2)
        text.append(QChar(readUInt16LE(data, p)));
    repairSurrogates(text);
    return text;
}

QStringList readStringPool(QByteArrayView data, qint64 c, qint64 s) {
    QStringList strings;
    if (c < 0 || s < 0 || data.size() - c < 28)
        return strings;
    const uint32_t count = readUInt32LE(data, c + 8);
    const bool utf8 = readUInt32LE(data, c + 16) & 0x100;
    const qint64 stringsStart = c + readUInt32LE(data, c + 20);
    const qint64 limit = std::min<qint64>(data.size(), c + s);
    const qint64 tableRoom = std::max<qint64>(0, (limit - (c + 28)) / 4);
    strings.reserve(static_cast<qsizetype>(std::min<qint64>(count, tableRoom)));
    // Offsets may point at the same or overlapping bytes. Decoding each offset once and
    // capping the total decoded bytes at a small multiple of the chunk keeps a hostile pool
    // from multiplying work: strings past the budget read as empty.
    QHash<qint64, QString> decoded;
    qint64 budget = 2 * std::max<qint64>(limit - c, 0) + 65536;
    for (uint32_t k = 0; k < count; ++k) {
        const qint64 entry = c + 28 + 4 * qint64(k);
        if (limit - entry < 4)
            break;
        const qint64 position = stringsStart + readUInt32LE(data, entry);
        if (position >= limit || position < 0) {
            strings.append(QString());
            continue;
        }
        const auto cached = decoded.constFind(position);
        if (cached != decoded.constEnd()) {
            strings.append(*cached);
            continue;
        }
        QString text;
        if (budget > 0) {
            text = utf8 ? readUTF8String(data, position, limit) : readUTF16String(data, position, limit);
            budget -= 8 + static_cast<qint64>(text.size()) * 2;
        }
        decoded.insert(position, text);
        strings.append(text);
    }
    return strings;
}

Element readStartElement(QByteArrayView data, qint64 x, qint64 limit, const QStringList &pool,
                         const QList<uint32_t> &resourceMap) {
    limit = std::min<qint64>(limit, data.size());
    Element element;
    element.namespaceUri = poolString(pool, readUInt32LE(data, x));
    element.name = poolString(pool, readUInt32LE(data, x + 4)).value_or(QString());
    const uint32_t count = readUInt16LE(data, x + 12);
    const qint64 start = readUInt16LE(data, x + 8);
    const uint16_t size = readUInt16LE(data, x + 10);
    const qint64 stride = size > 20 ? size : 20;
    for (uint32_t i = 0; i < count; ++i) {
        const qint64 record = x + start + qint64(i) * stride;
        if (record < 0 || limit - record < 20)
            break;
        Attribute attribute;
        const uint32_t nameIndex = readUInt32LE(data, record + 4);
        attribute.name = poolString(pool, nameIndex).value_or(QString());
        if (nameIndex < static_cast<uint32_t>(resourceMap.size()) && resourceMap.at(nameIndex) != 0)
            attribute.resourceId = resourceMap.at(nameIndex);
        if (attribute.name.isEmpty() && attribute.resourceId)
            if (const auto known = knownAttributeName(*attribute.resourceId))
                attribute.name = *known;
        attribute.namespaceUri = poolString(pool, readUInt32LE(data, record));
        const uint8_t type = static_cast<uint8_t>(data[record + 15]);
        const uint32_t value = readUInt32LE(data, record + 16);
        switch (type) {
        case 0x00:
            attribute.value = Value::null();
            break;
        case 0x01:
        case 0x07:
            attribute.value = Value::reference(value);
            break;
        case 0x03: {
            std::optional<QString> text = poolString(pool, readUInt32LE(data, record + 8));
            if (!text)
                text = poolString(pool, value);
            attribute.value = Value::string(text.value_or(QString()));
            break;
        }
        case 0x04:
            attribute.value = Value::floating(value);
            break;
        case 0x10:
        case 0x11:
            attribute.value = Value::integer(static_cast<int32_t>(value));
            break;
        case 0x12:
            attribute.value = Value::boolean(value != 0);
            break;
        default:
            attribute.value = Value::raw(type, value);
            break;
        }
        element.attributes.append(std::move(attribute));
    }
    return element;
}

Element parse(QByteArrayView data) {
    if (data.size() < 8)
        throw ParseException(ParseError::truncated);
    if (readUInt16LE(data, 0) != 0x0003)
        throw ParseException(ParseError::notBinaryXML);
    const qint64 end = std::min<qint64>(data.size(), readUInt32LE(data, 4));
    qint64 position = readUInt16LE(data, 2);

    QStringList pool;
    QList<uint32_t> resourceMap;
    QList<Element> stack;
    int droppedDepth = 0; // open elements below the depth limit, matched but not kept
    std::optional<Element> root;
    while (position >= 0 && end - position >= 8) {
        const uint16_t type = readUInt16LE(data, position);
        const qint64 headerSize = readUInt16LE(data, position + 2);
        const qint64 chunkSize = readUInt32LE(data, position + 4);
        if (chunkSize < 8 || headerSize < 8 || chunkSize < headerSize || end - position < chunkSize)
            break;
        switch (type) {
        case 0x0001:
            pool = readStringPool(data, position, chunkSize);
            break;
        case 0x0180: {
            resourceMap.clear();
            const qint64 count = (chunkSize - headerSize) / 4;
            resourceMap.reserve(static_cast<qsizetype>(count));
            for (qint64 i = 0; i < count; ++i)
                resourceMap.append(readUInt32LE(data, position + headerSize + 4 * i));
            break;
        }
        case 0x0102:
            if (stack.size() > maximumDepth)
                ++droppedDepth;
            else
                stack.append(readStartElement(data, position + headerSize, position + chunkSize, pool, resourceMap));
            break;
        case 0x0103:
            if (droppedDepth > 0) {
                --droppedDepth;
            } else if (!stack.isEmpty()) {
                Element closed = stack.takeLast();
                if (stack.isEmpty())
                    root = std::move(closed);
                else
                    stack.last().childElements.append(std::move(closed));
            }
            break;
        default:
            break;
        }
        position += chunkSize;
    }
    if (!root)
        throw ParseException(ParseError::noRootElement);
    return std::move(*root);
}

} // namespace AndroidBinaryXML
