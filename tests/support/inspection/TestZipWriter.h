#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// Writes small ZIP archives byte by byte for reader tests, including shapes real tools rarely
// make: ZIP64 records, per-entry ZIP64 extra fields, data descriptors, padding and comments.
class TestZipWriter {
public:
    struct Entry {
        Entry(QByteArray name_, QByteArray data_, bool deflate_ = false)
            : name(std::move(name_)), data(std::move(data_)), deflate(deflate_) {}
        QByteArray name;
        QByteArray data;
        bool deflate = false;
        uint64_t align = 0;          // pad the local extra field so data starts at a multiple
        QByteArray localExtra;       // appended after any padding
        QByteArray centralExtra;     // raw extra field of the central record
        bool zip64Fields = false;    // 0xFFFFFFFF in the central record, real values in a 0x0001 block
        bool dataDescriptor = false; // sizes follow the data, local header holds zeros
        // Set by zeros(): the deflated bytes, size and CRC-32 of data that is never held whole.
        std::optional<QByteArray> deflated;
        uint64_t size = 0;
        uint32_t crc = 0;
    };

    // A deflated entry of `size` zero bytes, made in milliseconds from one compressed megabyte
    // repeated: an archive of a few megabytes that really unpacks to gigabytes.
    static Entry zeros(const QByteArray &name, uint64_t size);

    void setPrefix(const QByteArray &prefix) { m_prefix = prefix; }
    void add(const Entry &entry) { m_entries.append(entry); }
    void add(const QString &name, const QByteArray &data, bool deflate = false) {
        add(Entry{name.toUtf8(), data, deflate});
    }
    // forceZip64: the EOCD carries 0xFFFF/0xFFFFFFFF and a ZIP64 record and locator precede it.
    QByteArray finish(const QByteArray &comment = {}, bool forceZip64 = false) const;

    static QByteArray rawDeflate(const QByteArray &data);
    static QByteArray u16(uint16_t v);
    static QByteArray u32(uint32_t v);
    static QByteArray u64(uint64_t v);

private:
    QByteArray m_prefix;
    QList<Entry> m_entries;
};
