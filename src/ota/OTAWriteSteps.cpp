#include "ota/OTAWriteSteps.h"

#include "ota/OTADistribution.h"
#include "platform/AtomicFile.h"
#include "platform/QRCodeRenderer.h"
#include "platform/SystemErrorText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>

namespace OTAWriteSteps {

namespace {

struct Holder {
    Qt::HANDLE thread = nullptr;
    int depth = 0;
};

struct Registry {
    std::mutex lock;
    std::condition_variable released;
    QHash<QString, Holder> held;
};

Registry &registry() {
    static Registry instance;
    return instance;
}

QString keyFor(const QString &folder) {
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

FolderLock::FolderLock(const QString &folder) : m_key(keyFor(folder)) {
    Registry &r = registry();
    const Qt::HANDLE me = QThread::currentThreadId();
    std::unique_lock<std::mutex> locker(r.lock);
    r.released.wait(locker, [&] {
        const auto it = r.held.constFind(m_key);
        return it == r.held.constEnd() || it->thread == me;
    });
    Holder &holder = r.held[m_key];
    holder.thread = me;
    ++holder.depth;
}

FolderLock::~FolderLock() {
    Registry &r = registry();
    {
        std::lock_guard<std::mutex> locker(r.lock);
        auto it = r.held.find(m_key);
        if (it != r.held.end() && --it->depth <= 0)
            r.held.erase(it);
    }
    r.released.notify_all();
}

std::optional<QByteArray> renderQR(bool wanted, const QString &content, std::optional<QString> &renderedContent,
                                   QStringList &warnings) {
    if (!wanted)
        return std::nullopt;
    for (const QString &level : {QStringLiteral("M"), QStringLiteral("L")}) {
        try {
            QByteArray png = QRCodeRenderer::pngData(content, 512, level);
            renderedContent = content;
            return png;
        } catch (const QRCodeRenderer::RenderError &error) {
            if (level == QLatin1String("M"))
                continue;
            warnings << QCoreApplication::translate("OTADistribution", "QR 코드를 만들지 못해 건너뜁니다: %1").arg(error.message());
        }
    }
    return std::nullopt;
}

namespace {

// Writes bytes in full under path and flushes them to disk; a file or a link already there is
// replaced, never written through.
bool writeStaged(const QString &path, const QByteArray &bytes, QString *error) {
    const QByteArray name = QFile::encodeName(path);
    if (::unlink(name.constData()) != 0 && errno != ENOENT) {
        *error = SystemErrorText::describe(errno);
        return false;
    }
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        *error = SystemErrorText::describe(errno);
        return false;
    }
    bool written = AtomicFile::writeAll(fd, bytes, error);
    if (written && ::fsync(fd) != 0) {
        *error = SystemErrorText::describe(errno);
        written = false;
    }
    if (::close(fd) != 0 && written) {
        *error = SystemErrorText::describe(errno);
        written = false;
    }
    if (!written) ::unlink(name.constData());
    return written;
}

} // namespace

void writeFiles(const QList<QPair<QString, QByteArray>> &files) {
    // Every file is first written in full beside its target; only then do renames put the new
    // set in place. A failure on the way leaves the old set as it was, manifest included.
    // The staged copies take short names of their own, one layer deep: a name made from the
    // target's (and another temporary name around it) passed the file system's 255 bytes for a
    // long but valid artifact name. The writer holds the folder, so the names are its own.
    struct Staged {
        QString temporary;
        QString target;
    };
    QList<Staged> staged;
    const auto fail = [&](const QString &path, const QString &reason) {
        for (const Staged &file : staged)
            QFile::remove(file.temporary);
        throw OTADistribution::OTAFileError(
            QCoreApplication::translate("OTADistribution", "파일을 쓰지 못했습니다: %1 (%2)").arg(path, reason));
    };
    for (const auto &[path, bytes] : files) {
        const QFileInfo target(path);
        if (target.isDir())
            fail(path, QCoreApplication::translate("OTADistribution", "같은 이름의 폴더가 있습니다"));
        const QString temporary =
            target.absoluteDir().filePath(QStringLiteral(".dovenrik-ota-%1.part").arg(staged.size()));
        QString reason;
        if (!writeStaged(temporary, bytes, &reason))
            fail(path, reason);
        staged.append({temporary, target.absoluteFilePath()});
    }
    while (!staged.isEmpty()) {
        const Staged file = staged.takeFirst();
        if (::rename(QFile::encodeName(file.temporary).constData(), QFile::encodeName(file.target).constData()) != 0) {
            const QString reason = SystemErrorText::describe(errno);
            QFile::remove(file.temporary);
            fail(file.target, reason);
        }
    }
}

void writeSet(const QString &folder, QList<QPair<QString, QByteArray>> leading, const QString &qrName,
              const std::optional<QByteArray> &qr, std::optional<QString> &qrPath, const QString &htmlName,
              const std::optional<QString> &page, std::optional<QString> &htmlPath) {
    if (qr) {
        qrPath = QDir(folder).filePath(qrName);
        leading.append({*qrPath, *qr});
    }
    if (page) {
        htmlPath = QDir(folder).filePath(htmlName);
        leading.append({*htmlPath, page->toUtf8()});
    }
    writeFiles(leading);
}

} // namespace OTAWriteSteps
