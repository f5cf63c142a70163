#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <optional>

class StoredText;

// Files the program did not write and reads whole: key files, provisioning profiles, project
// and lock files, lists the user imports. Any of them may be a FIFO, a device or a link to one
// (a cloned project may hold a link to /dev/zero), or far larger than its kind can be, so each
// is opened without blocking, read only when it is a regular file after links, and never read
// past its cap.
namespace OutsideFile {

// notText: read, but not valid UTF-8 (only from readUtf8).
// A list the user imports by hand (testers, a form's answers): a few megabytes hold far more
// than any store takes.
inline constexpr qint64 maxImportedListBytes = 4 * 1024 * 1024;

enum class Status { ok, missing, unreadable, tooLarge, notText };

struct Result {
    Status status = Status::missing;
    QByteArray bytes;
};

// The whole file when it is a regular file (after links) of at most maxBytes. Never blocks: a
// FIFO, a socket or a device reads as unreadable. At most maxBytes + 1 bytes are read, so a file
// that grows while it is read is refused as too large rather than read without end.
Result read(const QString &path, qint64 maxBytes);

// The same checks without reading: path opened for a reader that streams (a picture decoder),
// when it is a regular file (after links) of at most maxBytes. file is set only for ok.
struct Opened {
    Status status = Status::missing;
    std::unique_ptr<QFile> file;
};
Opened open(const QString &path, qint64 maxBytes);

// The same, decoded as UTF-8 (a leading byte-order mark dropped).
struct TextResult {
    Status status = Status::missing;
    QString text;
};
TextResult readUtf8(const QString &path, qint64 maxBytes);

// Why a file was not read, in the user's words, naming it as the caller shows it (a file name,
// or a path inside the project): "Podfile.lock 이 64 MB 보다 커서 읽지 않았습니다". Empty for
// ok and missing.
QString refusal(const QString &shownName, Status status, qint64 maxBytes);
// The same as what it says, for an error a record keeps; refusal() words it.
StoredText storedRefusal(const QString &shownName, Status status, qint64 maxBytes);

} // namespace OutsideFile
