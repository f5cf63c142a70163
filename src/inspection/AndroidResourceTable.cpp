#include "inspection/AndroidResourceTable.h"

#include "inspection/AndroidBinaryXML.h"
#include "platform/ByteCursor.h"

#include <QCoreApplication>

using ByteOrder::readUInt16LE;
using ByteOrder::readUInt32LE;

AndroidResourceTable::ParseException::ParseException(bool truncated)
    : DovenrikError(truncated ? QCoreApplication::translate("AndroidResourceTable", "리소스 표(resources.arsc)가 잘려 있습니다")
                              : QCoreApplication::translate("AndroidResourceTable", "리소스 표(resources.arsc) 형식이 아닙니다")),
      m_truncated(truncated) {}

size_t qHash(const AndroidResourceTable::Configuration &c, size_t seed) {
    return qHashMulti(seed, c.language.value_or(QString()), c.script.value_or(QString()),
                      c.region.value_or(QString()), c.density);
}

AndroidResourceTable::AndroidResourceTable(QByteArrayView data) {
    if (data.size() < 12 || readUInt16LE(data, 0) != 0x0002)
        throw ParseException();
    // A table cut short would otherwise read as one without entries.
    if (readUInt32LE(data, 4) > uint64_t(data.size()))
        throw ParseException(true);
    const qint64 end = readUInt32LE(data, 4);
    qint64 position = readUInt16LE(data, 2);
    QList<qint64> packages;
    bool havePool = false;
    while (position >= 0 && end - position >= 8) {
        const uint16_t type = readUInt16LE(data, position);
        const qint64 chunkSize = readUInt32LE(data, position + 4);
        if (chunkSize >= 8 && end - position < chunkSize)
            throw ParseException(true);
        if (chunkSize < 8)
            break;
        if (type == 0x0001 && !havePool) {
            m_strings = AndroidBinaryXML::readStringPool(data, position, chunkSize);
            havePool = !m_strings.isEmpty();
        } else if (type == 0x0200) {
            packages.append(position);
        }
        position += chunkSize;
    }
    for (const qint64 package : packages)
        parsePackage(data, package);
}

void AndroidResourceTable::parsePackage(QByteArrayView data, qint64 p) {
    const qint64 headerSize = readUInt16LE(data, p + 2);
    const qint64 packageSize = readUInt32LE(data, p + 4);
    if (data.size() - p < packageSize)
        throw ParseException(true);
    if (headerSize < 284)
        return;
    const uint32_t packageId = readUInt32LE(data, p + 8);
    const qint64 end = p + packageSize;
    qint64 position = p + headerSize;
    while (end - position >= 8) {
        const uint16_t type = readUInt16LE(data, position);
        const qint64 chunkHeader = readUInt16LE(data, position + 2);
        const qint64 chunkSize = readUInt32LE(data, position + 4);
        if (chunkSize >= 8 && end - position < chunkSize)
            throw ParseException(true);
        if (chunkSize < 8)
            break;
        if (type == 0x0201)
            readTypeChunk(data, position, chunkSize, chunkHeader, packageId);
        position += chunkSize;
    }
}

AndroidResourceTable::Configuration AndroidResourceTable::readConfiguration(QByteArrayView data, qint64 c) {
    Configuration config;
    if (c < 0 || data.size() - c < 16)
        return config;
    const auto byte = [&](qint64 at) { return static_cast<uint8_t>(data[at]); };
    config.language = unpackLanguageOrRegion(byte(c + 8), byte(c + 9), 'a');
    if (const auto region = unpackLanguageOrRegion(byte(c + 10), byte(c + 11), '0'))
        config.region = region->toUpper();
    config.density = readUInt16LE(data, c + 14);
    if (readUInt32LE(data, c) >= 40 && data.size() - c >= 40 && byte(c + 36) != 0) {
        qint64 length = 0;
        while (length < 4 && byte(c + 36 + length) != 0)
            ++length;
        config.script = QString::fromUtf8(data.sliced(c + 36, length));
    }
    return config;
}

std::optional<QString> AndroidResourceTable::unpackLanguageOrRegion(uint8_t b0, uint8_t b1, char base) {
    if (b0 == 0 && b1 == 0)
        return std::nullopt;
    if (b0 & 0x80) {
        const int letters[3] = {base + (b1 & 0x1F), base + (((b0 & 0x03) << 3) | (b1 >> 5)), base + ((b0 >> 2) & 0x1F)};
        QString code;
        for (int letter : letters) {
            if (letter < 0 || letter > 127)
                return std::nullopt;
            code.append(QChar(letter));
        }
        return code;
    }
    return QString(QChar(b0)) + QChar(b1);
}

void AndroidResourceTable::readTypeChunk(QByteArrayView data, qint64 t, qint64 chunkSize, qint64 headerSize,
                                         uint32_t packageId) {
    if (data.size() - t < 20)
        return;
    const uint8_t typeId = static_cast<uint8_t>(data[t + 8]);
    const uint8_t flags = static_cast<uint8_t>(data[t + 9]);
    const uint32_t count = readUInt32LE(data, t + 12);
    const qint64 entriesStart = t + readUInt32LE(data, t + 16);
    const Configuration config = readConfiguration(data, t + 20);
    m_configurations.insert(config);
    const qint64 limit = std::min<qint64>(data.size(), t + chunkSize);
    const qint64 table = t + headerSize;
    const uint32_t keyBase = (packageId << 24) | (uint32_t(typeId) << 16);

    auto store = [&](uint32_t id, qint64 entry) {
        if (entry < 0 || limit - entry < 8)
            return;
        const uint16_t entryFlags = readUInt16LE(data, entry + 2);
        Value value;
        value.configuration = config;
        if (entryFlags & 0x0008) {
            value.type = static_cast<uint8_t>(data[entry + 3]);
            value.data = readUInt32LE(data, entry + 4);
        } else if (entryFlags & 0x0001) {
            return;
        } else {
            const qint64 valueAt = entry + std::max<qint64>(readUInt16LE(data, entry), 8);
            if (limit - valueAt < 8)
                return;
            value.type = static_cast<uint8_t>(data[valueAt + 3]);
            value.data = readUInt32LE(data, valueAt + 4);
        }
        m_valuesByID[id].append(value);
    };

    for (uint32_t i = 0; i < count; ++i) {
        if (flags & 0x01) {
            const qint64 at = table + 4 * qint64(i);
            if (limit - at < 4)
                break;
            store(keyBase | readUInt16LE(data, at), entriesStart + 4 * qint64(readUInt16LE(data, at + 2)));
        } else if (flags & 0x02) {
            const qint64 at = table + 2 * qint64(i);
            if (limit - at < 2)
                break;
            const uint16_t offset = readUInt16LE(data, at);
            if (offset != 0xFFFF)
                store(keyBase | i, entriesStart + 4 * qint64(offset));
        } else {
            const qint64 at = table + 4 * qint64(i);
            if (limit - at < 4)
                break;
            const uint32_t offset = readUInt32LE(data, at);
            if (offset != 0xFFFFFFFFu)
                store(keyBase | i, entriesStart + offset);
        }
    }
}

std::optional<QString> AndroidResourceTable::resolveString(uint32_t resourceId) const { return resolve(resourceId, 0); }

std::optional<QString> AndroidResourceTable::resolve(uint32_t id, int depth) const {
    if (depth > 4)
        return std::nullopt;
    const auto it = m_valuesByID.constFind(id);
    if (it == m_valuesByID.constEnd() || it->isEmpty())
        return std::nullopt;
    const Value *chosen = &it->first();
    for (const Value &v : *it) {
        if (v.configuration.isDefault()) {
            chosen = &v;
            break;
        }
    }
    if (chosen->type == 0x01)
        return resolve(chosen->data, depth + 1);
    if (chosen->type == 0x03 && chosen->data < static_cast<uint32_t>(m_strings.size()))
        return m_strings.at(chosen->data);
    return std::nullopt;
}
