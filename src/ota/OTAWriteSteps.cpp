#include "ota/OTAWriteSteps.h"

#include "ota/OTADistribution.h"
#include "platform/QRCodeRenderer.h"
#include "platform/StagedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <vector>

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

void writeFiles(const QList<QPair<QString, QByteArray>> &files) {
    // Every file is first written in full beside its target; only then do renames put the new
    // set in place. A failure on the way leaves the old set as it was, manifest included, and
    // takes the files staged so far away with it.
    std::vector<StagedFile> staged;
    const auto fail = [](const QString &path, const QString &reason) {
        throw OTADistribution::OTAFileError(
            QCoreApplication::translate("OTADistribution", "파일을 쓰지 못했습니다: %1 (%2)").arg(path, reason));
    };
    for (const auto &[path, bytes] : files) {
        const QFileInfo target(path);
        if (target.isDir())
            fail(path, QCoreApplication::translate("OTADistribution", "같은 이름의 폴더가 있습니다"));
        StoredText reason;
        std::optional<StagedFile> file = StagedFile::beside(target.absoluteFilePath(), &reason);
        if (!file || !file->write(bytes, &reason))
            fail(path, reason.text());
        staged.push_back(std::move(*file));
    }
    for (StagedFile &file : staged) {
        StoredText reason;
        if (!file.commit(&reason))
            fail(file.target(), reason.text());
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
