#include "support/inspection/TestZipWriter.h"

#include <zlib.h>

QByteArray TestZipWriter::u16(uint16_t v) {
    QByteArray b;
    b.append(char(v & 0xFF)).append(char(v >> 8));
    return b;
}
QByteArray TestZipWriter::u32(uint32_t v) { return u16(uint16_t(v & 0xFFFF)) + u16(uint16_t(v >> 16)); }
QByteArray TestZipWriter::u64(uint64_t v) { return u32(uint32_t(v & 0xFFFFFFFFu)) + u32(uint32_t(v >> 32)); }

QByteArray TestZipWriter::rawDeflate(const QByteArray &data) {
    z_stream s{};
    deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&s, uLong(data.size()))), Qt::Uninitialized);
    s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    s.avail_in = uInt(data.size());
    s.next_out = reinterpret_cast<Bytef *>(out.data());
    s.avail_out = uInt(out.size());
    deflate(&s, Z_FINISH);
    out.truncate(qsizetype(s.total_out));
    deflateEnd(&s);
    return out;
}

TestZipWriter::Entry TestZipWriter::zeros(const QByteArray &name, uint64_t size) {
    constexpr uint64_t block = 1 << 20;
    const QByteArray zeroBlock(qsizetype(block), '\0');
    // A full flush ends the piece on a byte boundary with nothing to refer back to, so copies of
    // it follow each other as one stream; a final stream of its own ends it.
    z_stream s{};
    deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray piece(qsizetype(deflateBound(&s, uLong(block)) + 64), Qt::Uninitialized);
    s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeroBlock.constData()));
    s.avail_in = uInt(block);
    s.next_out = reinterpret_cast<Bytef *>(piece.data());
    s.avail_out = uInt(piece.size());
    deflate(&s, Z_FULL_FLUSH);
    piece.truncate(qsizetype(s.total_out));
    deflateEnd(&s);

    Entry entry(name, {}, true);
    const uint64_t whole = size / block;
    QByteArray stream;
    stream.reserve(qsizetype(whole) * piece.size() + 1024);
    for (uint64_t i = 0; i < whole; ++i)
        stream += piece;
    stream += rawDeflate(QByteArray(qsizetype(size % block), '\0'));
    entry.deflated = stream;
    entry.size = size;
    const uLong blockCrc = crc32(0, reinterpret_cast<const Bytef *>(zeroBlock.constData()), uInt(block));
    uLong crc = 0;
    for (uint64_t i = 0; i < whole; ++i)
        crc = crc32_combine(crc, blockCrc, z_off_t(block));
    const QByteArray rest(qsizetype(size % block), '\0');
    entry.crc = uint32_t(crc32_combine(crc, crc32(0, reinterpret_cast<const Bytef *>(rest.constData()), uInt(rest.size())),
                                       z_off_t(rest.size())));
    return entry;
}

QByteArray TestZipWriter::finish(const QByteArray &comment, bool forceZip64) const {
    QByteArray out = m_prefix;
    QByteArray central;
    for (const Entry &e : m_entries) {
        const QByteArray payload = e.deflated ? *e.deflated : e.deflate ? rawDeflate(e.data) : e.data;
        const uint32_t crc = e.deflated ? e.crc
                                        : uint32_t(crc32(0, reinterpret_cast<const Bytef *>(e.data.constData()),
                                                         uInt(e.data.size())));
        const uint64_t dataSize = e.deflated ? e.size : uint64_t(e.data.size());
        const uint64_t offset = uint64_t(out.size());
        QByteArray localExtra;
        if (e.align) {
            const uint64_t dataStart = offset + 30 + uint64_t(e.name.size()) + uint64_t(e.localExtra.size());
            uint64_t pad = (e.align - dataStart % e.align) % e.align;
            if (pad && pad < 4)
                pad += e.align; // an extra block needs at least its 4-byte header
            if (pad) {
                localExtra += u16(0xD935) + u16(uint16_t(pad - 4)) + QByteArray(int(pad - 4), '\0');
            }
        }
        localExtra += e.localExtra;
        const uint16_t flags = e.dataDescriptor ? 0x0008 : 0;
        out += u32(0x04034b50) + u16(20) + u16(flags) + u16(e.deflate ? 8 : 0) + u32(0) +
               u32(e.dataDescriptor ? 0 : crc) + u32(e.dataDescriptor ? 0 : uint32_t(payload.size())) +
               u32(e.dataDescriptor ? 0 : uint32_t(dataSize)) + u16(uint16_t(e.name.size())) +
               u16(uint16_t(localExtra.size())) + e.name + localExtra + payload;
        if (e.dataDescriptor)
            out += u32(0x08074b50) + u32(crc) + u32(uint32_t(payload.size())) + u32(uint32_t(dataSize));

        QByteArray extra = e.centralExtra;
        uint32_t csize = uint32_t(payload.size()), usize = uint32_t(dataSize), loff = uint32_t(offset);
        if (e.zip64Fields) {
            extra = u16(0x0001) + u16(24) + u64(dataSize) + u64(uint64_t(payload.size())) + u64(offset) + extra;
            csize = usize = loff = 0xFFFFFFFFu;
        }
        central += u32(0x02014b50) + u16(45) + u16(20) + u16(flags) + u16(e.deflate ? 8 : 0) + u32(0) + u32(crc) +
                   u32(csize) + u32(usize) + u16(uint16_t(e.name.size())) + u16(uint16_t(extra.size())) + u16(0) +
                   u16(0) + u16(0) + u32(0) + u32(loff) + e.name + extra;
    }
    const uint64_t centralOffset = uint64_t(out.size());
    out += central;
    if (forceZip64) {
        const uint64_t recordOffset = uint64_t(out.size());
        out += u32(0x06064b50) + u64(44) + u16(45) + u16(45) + u32(0) + u32(0) + u64(uint64_t(m_entries.size())) +
               u64(uint64_t(m_entries.size())) + u64(uint64_t(central.size())) + u64(centralOffset);
        out += u32(0x07064b50) + u32(0) + u64(recordOffset) + u32(1);
        out += u32(0x06054b50) + u16(0) + u16(0) + u16(0xFFFF) + u16(0xFFFF) + u32(0xFFFFFFFFu) + u32(0xFFFFFFFFu) +
               u16(uint16_t(comment.size())) + comment;
    } else {
        out += u32(0x06054b50) + u16(0) + u16(0) + u16(uint16_t(m_entries.size())) + u16(uint16_t(m_entries.size())) +
               u32(uint32_t(central.size())) + u32(uint32_t(centralOffset)) + u16(uint16_t(comment.size())) + comment;
    }
    return out;
}
