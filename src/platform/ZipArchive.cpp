#include "platform/ZipArchive.h"

#include "platform/ByteCursor.h"
#include "platform/OutsideFile.h"
#include "platform/SystemErrorText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

#include <zlib.h>

#include <limits>

namespace AndroidArtifactAnalyzer {

namespace {

constexpr uint32_t eocdSignature = 0x06054b50;
constexpr uint32_t zip64LocatorSignature = 0x07064b50;
constexpr uint32_t zip64RecordSignature = 0x06064b50;
constexpr uint32_t centralSignature = 0x02014b50;
constexpr uint32_t localSignature = 0x04034b50;
constexpr qint64 eocdSize = 22;
constexpr qint64 maximumTail = 65535 + eocdSize;
constexpr qint64 centralHeaderSize = 46;
constexpr qint64 localHeaderSize = 30;
constexpr qint64 inflateChunk = 65536;
constexpr qsizetype reserveLimit = 100000;
constexpr uint64_t signedMax = static_cast<uint64_t>(std::numeric_limits<qint64>::max());

// Kept as what they say, as the errors below are: an inspection's failure in the history reads in
// the display language shown later.
StoredText messageFor(ZipError error) {
    switch (error) {
    case ZipError::notZip:
        return StoredText::translated("ZipError", QT_TRANSLATE_NOOP("ZipError", "zip 형식이 아닙니다"));
    case ZipError::truncated:
        return StoredText::translated("ZipError", QT_TRANSLATE_NOOP("ZipError", "zip 파일이 잘렸습니다"));
    case ZipError::inconsistent:
        return StoredText::translated("ZipError", QT_TRANSLATE_NOOP("ZipError", "zip 목록과 실제 항목이 서로 다릅니다"));
    }
    return {};
}

void seekOrThrow(QFile &file, uint64_t offset) {
    if (offset > signedMax)
        throw ZipException(ZipError::truncated);
    if (!file.seek(static_cast<qint64>(offset)))
        throw ArchiveFileError(
            StoredText::translated("ZipError", QT_TRANSLATE_NOOP("ZipError", "파일을 읽지 못했습니다: %1 (%2)"))
                .arg(StoredText::outside(file.fileName()), SystemErrorText::storedDescribe(file)));
}

// Widens the 32-bit fields that hold 0xFFFFFFFF from the ZIP64 extra blocks.
void widenFromExtra(QByteArrayView directory, qint64 extraStart, qint64 extraLength, ZipEntry &entry) {
    const bool wideUncompressed = entry.uncompressedSize == 0xFFFFFFFFu;
    const bool wideCompressed = entry.compressedSize == 0xFFFFFFFFu;
    const bool wideOffset = entry.localHeaderOffset == 0xFFFFFFFFu;
    qint64 block = extraStart;
    const qint64 extraEnd = extraStart + extraLength;
    while (extraEnd - block >= 4) {
        const uint16_t id = ByteOrder::readUInt16LE(directory, block);
        const uint16_t dataSize = ByteOrder::readUInt16LE(directory, block + 2);
        if (id == 0x0001) {
            qint64 cursor = block + 4;
            const qint64 dataEnd = block + 4 + dataSize;
            auto take = [&](bool wide, uint64_t &value) {
                if (!wide || dataEnd - cursor < 8)
                    return;
                // Within the block's declared size but past the directory: reads as 0.
                value = ByteOrder::readUInt64LE(directory, cursor);
                cursor += 8;
            };
            take(wideUncompressed, entry.uncompressedSize);
            take(wideCompressed, entry.compressedSize);
            take(wideOffset, entry.localHeaderOffset);
        }
        block += 4 + dataSize;
    }
}

} // namespace

ZipException::ZipException(ZipError error) : DovenrikError(messageFor(error)), m_error(error) {}

void openArchive(QFile &file) {
    // An archive from a project or a download may be a FIFO or a device under an archive's name:
    // it is opened only once it is found to be a regular file, which that look never waits for.
    constexpr qint64 anySize = std::numeric_limits<qint64>::max();
    const OutsideFile::Opened checked = OutsideFile::open(file.fileName(), anySize);
    if (checked.status == OutsideFile::Status::unreadable || checked.status == OutsideFile::Status::tooLarge)
        throw ArchiveFileError(
            StoredText::translated("ZipError", QT_TRANSLATE_NOOP("ZipError", "파일을 열지 못했습니다: %1 (%2)"))
                .arg(StoredText::outside(file.fileName()),
                     OutsideFile::storedRefusal(QFileInfo(file.fileName()).fileName(), checked.status, anySize)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw ArchiveFileError(
            StoredText::translated("ZipError", QT_TRANSLATE_NOOP("ZipError", "파일을 열지 못했습니다: %1 (%2)"))
                .arg(StoredText::outside(file.fileName()), SystemErrorText::storedDescribe(file)));
}

QList<ZipEntry> listEntries(const QString &path) {
    QFile file(path);
    openArchive(file);
    const qint64 size = file.size();
    const qint64 tailLength = std::min(size, maximumTail);
    seekOrThrow(file, static_cast<uint64_t>(size - tailLength));
    const QByteArray tail = file.read(tailLength);
    return readCentralDirectory(tail, file);
}

QList<ZipEntry> readCentralDirectory(QByteArrayView tail, QFile &file) {
    if (tail.size() < eocdSize)
        throw ZipException(ZipError::notZip);
    qint64 eocd = -1;
    for (qint64 p = tail.size() - eocdSize; p >= 0; --p) {
        if (ByteOrder::readUInt32LE(tail, p) == eocdSignature) {
            eocd = p;
            break;
        }
    }
    if (eocd < 0)
        throw ZipException(ZipError::notZip);

    uint64_t count = ByteOrder::readUInt16LE(tail, eocd + 10);
    uint64_t size = ByteOrder::readUInt32LE(tail, eocd + 12);
    uint64_t offset = ByteOrder::readUInt32LE(tail, eocd + 16);
    if (count == 0xFFFF || size == 0xFFFFFFFFu || offset == 0xFFFFFFFFu) {
        const qint64 locator = eocd - 20;
        if (locator < 0 || ByteOrder::readUInt32LE(tail, locator) != zip64LocatorSignature)
            throw ZipException(ZipError::notZip);
        const QByteArray record = readExact(ByteOrder::readUInt64LE(tail, locator + 8), 56, file);
        if (ByteOrder::readUInt32LE(record, 0) != zip64RecordSignature)
            throw ZipException(ZipError::notZip);
        count = ByteOrder::readUInt64LE(record, 32);
        size = ByteOrder::readUInt64LE(record, 40);
        offset = ByteOrder::readUInt64LE(record, 48);
    }

    const QByteArray directoryBytes = readExact(offset, size, file);
    const QByteArrayView directory(directoryBytes);
    QList<ZipEntry> entries;
    entries.reserve(static_cast<qsizetype>(std::min<uint64_t>(count, reserveLimit)));
    qint64 i = 0;
    while (directory.size() - i >= centralHeaderSize && ByteOrder::readUInt32LE(directory, i) == centralSignature) {
        ZipEntry entry;
        entry.method = ByteOrder::readUInt16LE(directory, i + 10);
        entry.compressedSize = ByteOrder::readUInt32LE(directory, i + 20);
        entry.uncompressedSize = ByteOrder::readUInt32LE(directory, i + 24);
        const qint64 nameLength = ByteOrder::readUInt16LE(directory, i + 28);
        const qint64 extraLength = ByteOrder::readUInt16LE(directory, i + 30);
        const qint64 commentLength = ByteOrder::readUInt16LE(directory, i + 32);
        entry.localHeaderOffset = ByteOrder::readUInt32LE(directory, i + 42);
        if (directory.size() - i - centralHeaderSize < nameLength + extraLength)
            throw ZipException(ZipError::truncated);
        entry.name = QString::fromUtf8(directory.sliced(i + centralHeaderSize, nameLength));
        widenFromExtra(directory, i + centralHeaderSize + nameLength, extraLength, entry);
        entries.append(std::move(entry));
        i += centralHeaderSize + nameLength + extraLength + commentLength;
    }
    QHash<uint64_t, qsizetype> firstAt;
    for (qsizetype k = 0; k < entries.size(); ++k) {
        const auto found = firstAt.constFind(entries[k].localHeaderOffset);
        if (found == firstAt.cend()) {
            firstAt.insert(entries[k].localHeaderOffset, k);
            continue;
        }
        entries[k].sharesLocalHeader = true;
        entries[*found].sharesLocalHeader = true;
    }
    return entries;
}

QByteArray readExact(uint64_t offset, uint64_t length, QFile &file) {
    const qint64 fileSize = file.size();
    if (offset > signedMax || length > signedMax || offset > static_cast<uint64_t>(fileSize)
        || static_cast<uint64_t>(fileSize) - offset < length)
        throw ZipException(ZipError::truncated);
    seekOrThrow(file, offset);
    QByteArray bytes(static_cast<qsizetype>(length), Qt::Uninitialized);
    if (file.read(bytes.data(), bytes.size()) != bytes.size())
        throw ZipException(ZipError::truncated);
    return bytes;
}

uint64_t localDataOffset(uint64_t localHeaderOffset, QFile &file) {
    seekOrThrow(file, localHeaderOffset);
    char header[localHeaderSize];
    if (file.read(header, localHeaderSize) != localHeaderSize)
        throw ZipException(ZipError::truncated);
    const QByteArrayView view(header, localHeaderSize);
    if (ByteOrder::readUInt32LE(view, 0) != localSignature)
        throw ZipException(ZipError::truncated);
    const uint64_t lengths = uint64_t(ByteOrder::readUInt16LE(view, 26)) + ByteOrder::readUInt16LE(view, 28);
    if (localHeaderOffset > signedMax - localHeaderSize - lengths)
        throw ZipException(ZipError::truncated);
    return localHeaderOffset + localHeaderSize + lengths;
}

namespace {

// Raw DEFLATE from the file's current position, reading at most compressedSize bytes and
// handing at most maxOutput bytes to sink, a chunk at a time.
void inflateInChunks(QIODevice &file, uint64_t compressedSize, qint64 maxOutput, const ChunkSink &sink) {
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        throw ZipException(ZipError::notZip);
    struct StreamGuard {
        z_stream *s;
        ~StreamGuard() { inflateEnd(s); }
    } guard{&stream};

    QByteArray input(inflateChunk, Qt::Uninitialized);
    QByteArray output(inflateChunk, Qt::Uninitialized);
    qint64 delivered = 0;
    uint64_t remaining = compressedSize;
    maxOutput = std::max<qint64>(maxOutput, 0);
    for (;;) {
        if (delivered >= maxOutput)
            break;
        if (stream.avail_in == 0 && remaining > 0) {
            const qint64 want = static_cast<qint64>(std::min<uint64_t>(remaining, inflateChunk));
            const qint64 got = file.read(input.data(), want);
            if (got <= 0) {
                remaining = 0;
            } else {
                stream.next_in = reinterpret_cast<Bytef *>(input.data());
                stream.avail_in = static_cast<uInt>(got);
                remaining -= static_cast<uint64_t>(got);
            }
        }
        stream.next_out = reinterpret_cast<Bytef *>(output.data());
        stream.avail_out = static_cast<uInt>(output.size());
        const int status = ::inflate(&stream, remaining == 0 ? Z_FINISH : Z_NO_FLUSH);
        const qint64 produced = output.size() - stream.avail_out;
        const qint64 kept = std::min(produced, maxOutput - delivered);
        if (kept > 0)
            sink(QByteArrayView(output.constData(), kept));
        delivered += kept;
        // Z_BUF_ERROR only says no progress was possible; the end test below handles that.
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            throw ZipException(ZipError::truncated);
        if (status == Z_STREAM_END)
            break;
        if (remaining == 0 && produced == 0 && stream.avail_in == 0)
            break;
    }
}

// The offset of the entry's data, once its local header is known to name the same file as
// the directory: a local header that names another file would hand this entry someone else's
// data.
uint64_t checkedDataOffset(QFile &file, const ZipEntry &entry) {
    const uint64_t dataOffset = localDataOffset(entry.localHeaderOffset, file);
    const QByteArray header = readExact(entry.localHeaderOffset, localHeaderSize, file);
    const uint16_t nameLength = ByteOrder::readUInt16LE(header, 26);
    if (QString::fromUtf8(readExact(entry.localHeaderOffset + localHeaderSize, nameLength, file)) != entry.name)
        throw ZipException(ZipError::inconsistent);
    return dataOffset;
}

} // namespace

QByteArray inflate(QIODevice &file, uint64_t compressedSize, qint64 maxOutput) {
    QByteArray result;
    inflateInChunks(file, compressedSize, maxOutput, [&result](QByteArrayView chunk) { result.append(chunk); });
    return result;
}

std::optional<QByteArray> readEntry(QFile &file, const ZipEntry &entry, qint64 maxBytes) {
    if (entry.method != 0 && entry.method != 8)
        return std::nullopt;
    const uint64_t dataOffset = checkedDataOffset(file, entry);
    if (entry.method == 0) {
        const uint64_t want = std::min<uint64_t>(entry.uncompressedSize, static_cast<uint64_t>(std::max<qint64>(maxBytes, 0)));
        return readExact(dataOffset, want, file);
    }
    seekOrThrow(file, dataOffset);
    return inflate(file, entry.compressedSize, maxBytes);
}

bool streamEntry(QFile &file, const ZipEntry &entry, qint64 maxBytes, const ChunkSink &sink) {
    if (entry.method != 0 && entry.method != 8)
        return false;
    const uint64_t dataOffset = checkedDataOffset(file, entry);
    // The stored or compressed bytes lie inside the file: a size beyond it is a truncated
    // archive, and an entry cannot borrow bytes it does not have to pass a ratio check.
    const uint64_t fileSize = static_cast<uint64_t>(std::max<qint64>(file.size(), 0));
    const uint64_t dataSize = entry.method == 0 ? entry.uncompressedSize : entry.compressedSize;
    if (dataOffset > fileSize || fileSize - dataOffset < dataSize)
        throw ZipException(ZipError::truncated);
    seekOrThrow(file, dataOffset);
    if (entry.method == 8) {
        inflateInChunks(file, entry.compressedSize, maxBytes, sink);
        return true;
    }
    uint64_t remaining = std::min<uint64_t>(entry.uncompressedSize, static_cast<uint64_t>(std::max<qint64>(maxBytes, 0)));
    QByteArray chunk(inflateChunk, Qt::Uninitialized);
    while (remaining > 0) {
        const qint64 want = static_cast<qint64>(std::min<uint64_t>(remaining, inflateChunk));
        if (file.read(chunk.data(), want) != want)
            throw ZipException(ZipError::truncated);
        sink(QByteArrayView(chunk.constData(), want));
        remaining -= static_cast<uint64_t>(want);
    }
    return true;
}

bool extractEntry(QFile &file, const ZipEntry &entry, qint64 maxBytes, const QString &path) {
    if (entry.method != 0 && entry.method != 8)
        return false;
    QFile out(path);
    const auto writeFailed = [&out] {
        return ArchiveFileError(QCoreApplication::translate("ZipError", "파일을 쓰지 못했습니다: %1 (%2)")
                                    .arg(out.fileName(), SystemErrorText::describe(out)));
    };
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw writeFailed();
    streamEntry(file, entry, maxBytes, [&](QByteArrayView chunk) {
        if (out.write(chunk.data(), chunk.size()) != chunk.size())
            throw writeFailed();
    });
    // A buffered write that failed for lack of space shows only here.
    if (!out.flush() || out.error() != QFileDevice::NoError)
        throw writeFailed();
    return true;
}

const ZipEntry *findEntry(const QList<ZipEntry> &entries, const QString &name) {
    for (const ZipEntry &entry : entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

} // namespace AndroidArtifactAnalyzer
