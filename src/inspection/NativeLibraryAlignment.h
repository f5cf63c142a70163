#pragma once

#include "inspection/AndroidArtifactDetails.h"
#include "platform/ZipArchive.h"

#include <QByteArrayView>
#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>

// The 16 KB page-size check of 64-bit native libraries: the ELF load alignment read from the
// head of each library straight out of the archive, and for APKs the library's data offset.
namespace AndroidArtifactAnalyzer {

struct ElfAlignment {
    bool is64Bit = false;
    uint64_t alignment = 0; // smallest alignment of the LOAD segments
};

const QSet<QString> &sixtyFourBitABIs();
std::optional<ElfAlignment> elfLoadAlignment(QByteArrayView bytes);
// "lib/<abi>/x.so" in an APK, "<module>/lib/<abi>/x.so" in a bundle.
std::optional<QString> nativeLibraryABI(const QString &path, bool isBundle);
// Never fails: an archive that cannot be opened gives an empty check. librariesMappedFromArchive:
// the APK's manifest says extractNativeLibs="false", so the system maps each library straight
// out of the APK; then only a stored library whose data starts on a 16 KB boundary can be
// loaded, and a compressed one counts as misaligned in the archive whatever its ELF says.
AndroidArtifactDetails::PageSizeCheck pageSizeCheck(const QList<ZipEntry> &entries, const QString &archivePath,
                                                    bool isBundle, bool librariesMappedFromArchive = false);

} // namespace AndroidArtifactAnalyzer
