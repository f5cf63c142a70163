#include "platform/FileDigest.h"

#include "platform/OutsideFile.h"
#include "platform/SystemErrorText.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>

#include <cerrno>
#include <limits>
#include <memory>

namespace FileDigest {

std::optional<QString> sha256Hex(const QString &path, Failure *failure, QString *detail) {
    const auto fail = [&](Failure why, const QString &reason = {}) -> std::optional<QString> {
        if (failure)
            *failure = why;
        if (detail)
            *detail = reason;
        return std::nullopt;
    };
    // An artifact to hash is the user's file: a FIFO or a device in its place is refused, not
    // waited on. Its size is whatever it is: it is read a chunk at a time.
    const OutsideFile::Opened opened = OutsideFile::open(path, std::numeric_limits<qint64>::max());
    if (opened.status != OutsideFile::Status::ok)
        return fail(Failure::unopenable, opened.status == OutsideFile::Status::missing
                                             ? SystemErrorText::describe(ENOENT)
                                             : OutsideFile::refusal(QFileInfo(path).fileName(), opened.status,
                                                                    std::numeric_limits<qint64>::max()));
    QFile &file = *opened.file;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return fail(Failure::noDigest);
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    while (true) {
        const qint64 count = file.read(chunk.data(), chunk.size());
        if (count < 0)
            return fail(Failure::unreadable, SystemErrorText::describe(file));
        if (count == 0)
            break;
        EVP_DigestUpdate(context.get(), chunk.constData(), static_cast<size_t>(count));
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return fail(Failure::noDigest);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), static_cast<qsizetype>(length)).toHex());
}

} // namespace FileDigest
