#include "platform/OutsideFile.h"

#include "base/StoredText.h"
#include "base/TextRules.h"
#include "platform/ByteCountText.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OutsideFile {
namespace {

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

// The descriptor of path when it is a regular file (after links) of at most maxBytes; -1 with
// the reason otherwise.
int openRegular(const QString &path, qint64 maxBytes, Status &status, qint64 &size) {
    const QByteArray name = QFile::encodeName(path);
    // A FIFO's open waits for a writer and its read for data: without O_NONBLOCK either would
    // hold the caller for good.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int openError = errno;
        struct stat link {};
        const bool dangling = ::lstat(name.constData(), &link) == 0;
        status = openError == ENOENT && !dangling ? Status::missing : Status::unreadable;
        return -1;
    }
    struct stat info {};
    // A device's size is 0, whatever it gives when read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        status = Status::unreadable;
        return -1;
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        status = Status::tooLarge;
        return -1;
    }
    status = Status::ok;
    size = info.st_size;
    return fd;
}

} // namespace

Opened open(const QString &path, qint64 maxBytes) {
    Status status = Status::missing;
    qint64 size = 0;
    const int fd = openRegular(path, maxBytes, status, size);
    if (fd < 0)
        return {status, nullptr};
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {Status::unreadable, nullptr};
    }
    return {Status::ok, std::move(file)};
}

Result read(const QString &path, qint64 maxBytes) {
    Status status = Status::missing;
    qint64 size = 0;
    const Descriptor file{openRegular(path, maxBytes, status, size)};
    if (file.fd < 0)
        return {status, {}};
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(size));
    char buffer[65536];
    for (;;) {
        const qint64 room = maxBytes + 1 - bytes.size();
        const ssize_t n = ::read(file.fd, buffer, static_cast<size_t>(std::min<qint64>(room, sizeof buffer)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {Status::unreadable, {}};
        if (n == 0)
            break;
        bytes.append(buffer, n);
        if (bytes.size() > maxBytes)
            return {Status::tooLarge, {}};
    }
    return {Status::ok, bytes};
}

TextResult readUtf8(const QString &path, qint64 maxBytes) {
    const Result file = read(path, maxBytes);
    if (file.status != Status::ok)
        return {file.status, {}};
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(file.bytes);
    if (decoder.hasError())
        return {Status::notText, {}};
    return {Status::ok, std::move(text)};
}

QString refusal(const QString &name, Status status, qint64 maxBytes) {
    return storedRefusal(name, status, maxBytes).text();
}

StoredText storedRefusal(const QString &name, Status status, qint64 maxBytes) {
    const auto noun = [&](TextRules::Particle particle) {
        return StoredText::withParticle(StoredText::outside(name), particle);
    };
    switch (status) {
    case Status::ok:
    case Status::missing:
        return {};
    case Status::unreadable:
        return StoredText::translated(
                   "OutsideFile",
                   QT_TRANSLATE_NOOP("OutsideFile", "%1 읽지 못했습니다: 일반 파일이 아니거나 읽을 수 없습니다"))
            .arg(noun(TextRules::Particle::object));
    case Status::tooLarge:
        return StoredText::translated("OutsideFile", QT_TRANSLATE_NOOP("OutsideFile", "%1 %2 보다 커서 읽지 않았습니다"))
            .arg(noun(TextRules::Particle::subject), ByteCountText::file(maxBytes));
    case Status::notText:
        return StoredText::translated("OutsideFile", QT_TRANSLATE_NOOP("OutsideFile", "%1 UTF-8 텍스트가 아니어서 읽지 않았습니다"))
            .arg(noun(TextRules::Particle::subject));
    }
    return {};
}

} // namespace OutsideFile
