// libFuzzer target: the IPA unpacker over arbitrary bytes, into a fresh private folder each run.
// The limits are small so that a run stays quick; they are checked by the same code as the
// program's. Whatever the archive says, the folder afterwards holds no link and no more bytes
// than the limits allow.
#include "inspection/ArtifactInspector.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#include <unistd.h>

namespace {

QString scratch() {
    static const QString folder = QFileInfo(QStringLiteral("/dev/shm")).isDir() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const QString archive = QDir(scratch()).filePath(QStringLiteral("dovenrik-ipa-fuzz-%1.ipa").arg(getpid()));
    {
        QFile file(archive);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    const QString folder = AppPaths::makePrivateTemporaryFolder(QStringLiteral("ipa-fuzz"), scratch());
    if (folder.isEmpty())
        return 0;
    IPAUnpackLimits limits;
    limits.entryBytes = 4 << 20;
    limits.totalBytes = 16 << 20;
    limits.looseBytes = 1 << 20;
    try {
        ArtifactInspector::unpackArchive(archive, folder, limits);
    } catch (const DovenrikError &) {
    }
    qint64 written = 0;
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QFileInfo item(walk.next());
        if (item.isSymLink())
            std::abort(); // the unpacker never makes a link
        if (item.isFile())
            written += item.size();
    }
    if (written > limits.totalBytes)
        std::abort();
    QDir(folder).removeRecursively();
    return 0;
}
