// libFuzzer target: the Mach-O reader of the IPA inspection, over an executable's bytes: the
// slices of a universal file and the entitlements of its code signature (XML and DER). Whatever
// the bytes, nothing crashes, nothing is read past the bytes or the read budget, and
// entitlements read from one executable read the same from a universal file of two copies.
#include "inspection/MachOFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    quint64 asked = 0;
    const MachOFile::ReadAt read = [&](quint64 offset, quint64 length) {
        if (offset > quint64(bytes.size()))
            std::abort(); // the reader checks every offset against the file before it reads there
        asked += length;
        return bytes.mid(qsizetype(offset), qsizetype(std::min<quint64>(length, quint64(bytes.size()))));
    };
    const MachOFile::Entitlements found = MachOFile::entitlements(read, quint64(bytes.size()));
    if (asked > MachOFile::maximumReadBytes)
        std::abort();
    const auto slices = MachOFile::slices(read, quint64(bytes.size()));
    (void)MachOFile::derEntitlements(bytes);
    // Two copies of a readable thin executable in one universal file agree with each other (as
    // long as both fit the read budget together).
    const bool thin = slices && slices->size() == 1 && slices->first().offset == 0;
    if (found.found != MachOFile::Entitlements::Found::read || !thin || quint64(bytes.size()) * 10 > MachOFile::maximumReadBytes)
        return 0;
    const auto big32 = [](quint32 v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = char((v >> (24 - 8 * i)) & 0xff);
        return b;
    };
    const quint32 first = 48;
    const quint32 second = first + quint32(bytes.size());
    const QByteArray universal = big32(0xcafebabe) + big32(2) + big32(0x0100000c) + big32(0) + big32(first) +
                                 big32(quint32(bytes.size())) + big32(0) + big32(0x01000007) + big32(0) + big32(second) +
                                 big32(quint32(bytes.size())) + big32(0) + QByteArray(first - 48, '\0') + bytes + bytes;
    if (MachOFile::entitlements(universal) != found)
        std::abort();
    return 0;
}
