#include "inspection/NativeLibraryAlignment.h"

#include "inspection/ElfHead.h"
#include "platform/ByteCountText.h"

#include <QStringList>

namespace AndroidArtifactAnalyzer {

namespace {
constexpr uint64_t pageSize16K = 16384;
} // namespace

const QSet<QString> &sixtyFourBitABIs() {
    static const QSet<QString> abis{QStringLiteral("arm64-v8a"), QStringLiteral("x86_64")};
    return abis;
}

std::optional<ElfAlignment> elfLoadAlignment(QByteArrayView bytes) {
    const std::optional<ElfHead> head = readElfHead(bytes);
    if (!head || !head->loadAlignment)
        return std::nullopt;
    return ElfAlignment{head->is64Bit, *head->loadAlignment};
}

std::optional<QString> nativeLibraryABI(const QString &path, bool isBundle) {
    if (!path.endsWith(QStringLiteral(".so")))
        return std::nullopt;
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!isBundle && parts.size() == 3 && parts[0] == QStringLiteral("lib"))
        return parts[1];
    if (isBundle && parts.size() == 4 && parts[1] == QStringLiteral("lib"))
        return parts[2];
    return std::nullopt;
}

namespace {

// Reads the head of the library, growing from 16 KB to 256 KB only when the program headers
// lie further in. Entries of a hostile archive can share one compressed stream, so the bytes
// read for the whole check come out of one budget; a library past it counts as unreadable.
std::optional<uint64_t> libraryAlignment(QFile &file, const ZipEntry &entry, qint64 &budget) {
    for (qint64 readSize = 16384;; readSize *= 4) {
        if (budget < readSize)
            return std::nullopt;
        budget -= readSize;
        std::optional<QByteArray> head;
        try {
            head = readEntry(file, entry, readSize);
        } catch (const DovenrikError &) {
            return std::nullopt;
        }
        if (!head)
            return std::nullopt;
        if (const auto elf = elfLoadAlignment(*head))
            return elf->alignment;
        if (head->size() < readSize || readSize > 65536)
            return std::nullopt;
    }
}

} // namespace

AndroidArtifactDetails::PageSizeCheck pageSizeCheck(const QList<ZipEntry> &entries, const QString &archivePath,
                                                    bool isBundle, bool librariesMappedFromArchive) {
    AndroidArtifactDetails::PageSizeCheck check;
    QList<const ZipEntry *> candidates;
    for (const ZipEntry &entry : entries) {
        const std::optional<QString> abi = nativeLibraryABI(entry.name, isBundle);
        if (abi && sixtyFourBitABIs().contains(*abi))
            candidates.append(&entry);
    }
    if (candidates.isEmpty())
        return check;
    QFile file(archivePath);
    try {
        openArchive(file);
    } catch (const DovenrikError &) {
        return check;
    }
    // Real apps read a few megabytes here (16 KB per library); the budget only stops archives
    // built to make the same bytes count many times.
    qint64 budget = 64 * 1024 * 1024 + file.size();
    for (const ZipEntry *entry : candidates) {
        const std::optional<uint64_t> alignment = libraryAlignment(file, *entry, budget);
        check.libraries.append({entry->name, alignment});
        if (!alignment)
            check.unreadable.append(entry->name);
        else if (*alignment < pageSize16K)
            check.elfMisaligned.append(entry->name + QStringLiteral(" (") + ByteCountText::alignment(*alignment) + QLatin1Char(')'));
        if (!isBundle && entry->method != 0 && librariesMappedFromArchive) {
            check.zipMisaligned.append(entry->name);
        } else if (!isBundle && entry->method == 0) {
            try {
                if (localDataOffset(entry->localHeaderOffset, file) % pageSize16K != 0)
                    check.zipMisaligned.append(entry->name);
            } catch (const DovenrikError &) {
            }
        }
    }
    check.checkedLibraries = candidates.size();
    return check;
}

} // namespace AndroidArtifactAnalyzer
