#pragma once

#include <QByteArrayView>

#include <cstdint>

// Readers over outside bytes, little-endian and big-endian. Every access is checked in one place;
// a field that lies outside the buffer reads as 0, and the callers' own size rules decide what
// that means.
namespace ByteOrder {

inline uint64_t readLE(QByteArrayView data, qint64 at, int width) {
    if (at < 0 || at > data.size() || data.size() - at < width)
        return 0;
    uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(data[at + i]);
    return value;
}
inline uint16_t readUInt16LE(QByteArrayView data, qint64 at) { return static_cast<uint16_t>(readLE(data, at, 2)); }
inline uint32_t readUInt32LE(QByteArrayView data, qint64 at) { return static_cast<uint32_t>(readLE(data, at, 4)); }
inline uint64_t readUInt64LE(QByteArrayView data, qint64 at) { return readLE(data, at, 8); }

inline uint64_t readBE(QByteArrayView data, qint64 at, int width) {
    if (at < 0 || at > data.size() || data.size() - at < width)
        return 0;
    uint64_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | static_cast<uint8_t>(data[at + i]);
    return value;
}
inline uint32_t readUInt32BE(QByteArrayView data, qint64 at) { return static_cast<uint32_t>(readBE(data, at, 4)); }
inline uint64_t readUInt64BE(QByteArrayView data, qint64 at) { return readBE(data, at, 8); }

} // namespace ByteOrder

// A reading position whose failure is sticky: a parser reads several fields and checks ok()
// once. After the first read past the end every read returns 0 and the position stops moving.
class ByteCursor {
public:
    explicit ByteCursor(QByteArrayView data, qint64 offset = 0) : m_data(data) { seek(offset); }

    bool ok() const { return m_ok; }
    void fail() { m_ok = false; }
    qint64 offset() const { return m_offset; }
    qint64 size() const { return m_data.size(); }
    qint64 remaining() const { return m_data.size() - m_offset; }
    bool atEnd() const { return m_offset >= m_data.size(); }
    QByteArrayView data() const { return m_data; }

    void seek(qint64 offset) {
        if (offset < 0 || offset > m_data.size())
            m_ok = false;
        else if (m_ok)
            m_offset = offset;
    }
    // Unsigned so a huge count from the input cannot wrap into a negative step.
    void skip(uint64_t count) {
        if (!m_ok || count > static_cast<uint64_t>(remaining()))
            m_ok = false;
        else
            m_offset += static_cast<qint64>(count);
    }
    bool has(uint64_t count) const { return m_ok && count <= static_cast<uint64_t>(remaining()); }

    uint8_t u8() { return static_cast<uint8_t>(take(1)); }
    uint16_t u16() { return static_cast<uint16_t>(take(2)); }
    uint32_t u32() { return static_cast<uint32_t>(take(4)); }
    uint64_t u64() { return take(8); }

    QByteArrayView bytes(uint64_t count) {
        if (!has(count)) {
            m_ok = false;
            return {};
        }
        QByteArrayView view = m_data.sliced(m_offset, static_cast<qint64>(count));
        m_offset += static_cast<qint64>(count);
        return view;
    }

private:
    uint64_t take(int width) {
        if (!has(static_cast<uint64_t>(width))) {
            m_ok = false;
            return 0;
        }
        const uint64_t value = ByteOrder::readLE(m_data, m_offset, width);
        m_offset += width;
        return value;
    }

    QByteArrayView m_data;
    qint64 m_offset = 0;
    bool m_ok = true;
};
