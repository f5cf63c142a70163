#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>

// What the head of a little-endian ELF file says about loading it: the smallest alignment of
// its LOAD segments and the Android identification note (API level, NDK version and build)
// that the NDK's start files put into every library they link.
namespace AndroidArtifactAnalyzer {

struct ElfHead {
    bool is64Bit = false;
    std::optional<uint64_t> loadAlignment; // absent without a LOAD header in the bytes read
    std::optional<int64_t> apiLevel;
    std::optional<QString> ndkVersion;
    std::optional<QString> ndkBuild;
    // Set when the bytes end before the program-header table or a note segment: how many bytes
    // from the start of the file would cover it. The other fields are then partial.
    std::optional<uint64_t> neededBytes;

    bool operator==(const ElfHead &) const = default;
};

// nullopt for anything that is not a little-endian ELF with 1 to 511 program headers of a
// non-zero size, and for header offsets and sizes too large to add up (2^63 and beyond).
std::optional<ElfHead> readElfHead(QByteArrayView bytes);

} // namespace AndroidArtifactAnalyzer
