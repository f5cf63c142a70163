// libFuzzer target: the ZIP reader, entry reads and the 16 KB check over arbitrary bytes.
#include "inspection/ArchiveComposition.h"
#include "inspection/NativeLibraryAlignment.h"
#include "platform/ZipArchive.h"

#include <QFile>
#include <QString>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const QString path = QStringLiteral("/dev/shm/dovenrik-zip-fuzz-%1.zip").arg(getpid());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    using namespace AndroidArtifactAnalyzer;
    try {
        const QList<ZipEntry> entries = listEntries(path);
        QFile file(path);
        openArchive(file);
        int read = 0;
        for (const ZipEntry &entry : entries) {
            if (++read > 64)
                break;
            try {
                readEntry(file, entry, 65536);
            } catch (const DovenrikError &) {
            }
        }
        composition(entries, size % 2 == 0);
        pageSizeCheck(entries, path, size % 2 == 0);
    } catch (const DovenrikError &) {
    }
    elfLoadAlignment(QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    return 0;
}
