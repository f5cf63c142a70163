#pragma once

#include "base/DovenrikError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// The program's own read-only ZIP reader for APK, AAB, AAR and JAR files: lists the central
// directory, finds an entry's data and reads or inflates a caller-capped number of bytes.
// Nothing read from the archive is trusted as an allocation size.
namespace AndroidArtifactAnalyzer {

struct ZipEntry {
    QString name; // UTF-8, invalid sequences replaced
    uint16_t method = 0; // 0 stored, 8 deflated, anything else as read
    uint64_t compressedSize = 0;
    uint64_t uncompressedSize = 0;
    uint64_t localHeaderOffset = 0;
    // Another directory entry points at the same local header: two names for one set of bytes,
    // which no tool that writes archives does. Readers flag the archive.
    bool sharesLocalHeader = false;

    bool operator==(const ZipEntry &) const = default;
};

enum class ZipError { notZip, truncated, inconsistent };

class ZipException : public DovenrikError {
public:
    explicit ZipException(ZipError error);
    ZipError error() const { return m_error; }

private:
    ZipError m_error;
};

// Opening or seeking failed; the message carries the file system's reason.
class ArchiveFileError : public DovenrikError {
public:
    using DovenrikError::DovenrikError;
};

// Opens read-only and unbuffered: callers read a few headers and then large ranges.
void openArchive(QFile &file); // throws ArchiveFileError

QList<ZipEntry> listEntries(const QString &path);
QList<ZipEntry> readCentralDirectory(QByteArrayView tail, QFile &file);
// Exactly length bytes at offset; the range is checked against the file size before anything
// is allocated, so a claimed size beyond the file fails as truncated.
QByteArray readExact(uint64_t offset, uint64_t length, QFile &file);
uint64_t localDataOffset(uint64_t localHeaderOffset, QFile &file);
// Raw DEFLATE from the device's current position (an archive, or bytes already in memory such
// as the image data of an Apple-optimised PNG), reading at most compressedSize bytes and
// producing at most maxOutput bytes.
QByteArray inflate(QIODevice &file, uint64_t compressedSize, qint64 maxOutput);
// An entry's first maxBytes bytes, stored or deflated; nullopt for any other method. Throws
// ZipException (inconsistent) when the local header names another file than the directory.
std::optional<QByteArray> readEntry(QFile &file, const ZipEntry &entry, qint64 maxBytes);
// Hands an entry's first maxBytes bytes, stored or deflated, to sink in chunks of at most 64 KB,
// so that no entry is ever held whole; false (and nothing read) for any other method. Throws as
// readEntry does, and ZipException (truncated) when the entry's bytes reach past the file.
using ChunkSink = std::function<void(QByteArrayView chunk)>;
bool streamEntry(QFile &file, const ZipEntry &entry, qint64 maxBytes, const ChunkSink &sink);
// Writes an entry's first maxBytes bytes into the file at path (replacing it) a chunk at a time;
// false for a method streamEntry does not read. Throws as streamEntry does, and
// ArchiveFileError naming the file and the cause when it cannot be written.
bool extractEntry(QFile &file, const ZipEntry &entry, qint64 maxBytes, const QString &path);
// The first entry with exactly this name, or nullptr.
const ZipEntry *findEntry(const QList<ZipEntry> &entries, const QString &name);

} // namespace AndroidArtifactAnalyzer
