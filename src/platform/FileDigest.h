#pragma once

#include <QString>

#include <optional>

// SHA-256 of a whole file through OpenSSL, read in 1 MiB chunks, so a file of hundreds of
// megabytes is never held in memory at once (QCryptographicHash is about ten times slower here).
namespace FileDigest {

enum class Failure { unopenable, noDigest, unreadable };

// Lower-case hexadecimal; nullopt with the failure (and the file's reason for a read error).
std::optional<QString> sha256Hex(const QString &path, Failure *failure = nullptr, QString *detail = nullptr);

} // namespace FileDigest
