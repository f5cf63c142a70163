#include "inspection/ElfHead.h"

#include "base/TextRules.h"
#include "platform/ByteCursor.h"

#include <limits>

namespace AndroidArtifactAnalyzer {

namespace {

using namespace ByteOrder;

constexpr uint64_t signedMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
constexpr uint32_t loadType = 1;
constexpr uint32_t noteType = 4;
constexpr uint64_t largestNoteSegment = 1048575;
constexpr int noteFieldWidth = 64;

uint64_t padded4(uint64_t size) { return (size + 3) & ~uint64_t(3); }

// A fixed-width text field of the note: up to the first zero byte, ASCII only, blanks trimmed.
std::optional<QString> noteText(QByteArrayView field) {
    const qsizetype zero = field.indexOf('\0');
    const QByteArrayView text = zero < 0 ? field : field.first(zero);
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return std::nullopt;
    const QString value = TextRules::trimmed(QString::fromLatin1(text), TextRules::TrimSet::spacesAndTabs);
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

struct AndroidNote {
    int64_t apiLevel = 0;
    std::optional<QString> ndkVersion;
    std::optional<QString> ndkBuild;
};

// The first note named "Android" of type 1 in the segment [start, start + size), which lies
// within bytes.
std::optional<AndroidNote> androidNote(QByteArrayView bytes, uint64_t start, uint64_t size) {
    const uint64_t end = start + size;
    uint64_t at = start;
    while (end - at >= 12) {
        const uint64_t nameSize = readUInt32LE(bytes, qint64(at));
        const uint64_t descriptionSize = readUInt32LE(bytes, qint64(at + 4));
        const uint32_t type = readUInt32LE(bytes, qint64(at + 8));
        const uint64_t nameStart = at + 12;
        // Both sizes are 32-bit, so these sums stay far below 2^63.
        const uint64_t descriptionStart = nameStart + padded4(nameSize);
        if (descriptionStart > end || end - descriptionStart < descriptionSize)
            return std::nullopt;
        const QByteArrayView name = bytes.sliced(qint64(nameStart), qint64(nameSize > 0 ? nameSize - 1 : 0));
        if (name == QByteArrayView("Android") && type == 1 && descriptionSize >= 4) {
            AndroidNote note;
            note.apiLevel = readUInt32LE(bytes, qint64(descriptionStart));
            if (descriptionSize >= 4 + noteFieldWidth)
                note.ndkVersion = noteText(bytes.sliced(qint64(descriptionStart + 4), noteFieldWidth));
            if (descriptionSize >= 4 + 2 * noteFieldWidth)
                note.ndkBuild = noteText(bytes.sliced(qint64(descriptionStart + 4 + noteFieldWidth), noteFieldWidth));
            return note;
        }
        const uint64_t next = descriptionStart + padded4(descriptionSize);
        if (next <= at || next > end)
            return std::nullopt;
        at = next;
    }
    return std::nullopt;
}

// True when [offset, offset + width) lies within the bytes.
bool within(QByteArrayView bytes, uint64_t offset, uint64_t width) {
    const uint64_t size = static_cast<uint64_t>(bytes.size());
    return offset <= size && size - offset >= width;
}

} // namespace

std::optional<ElfHead> readElfHead(QByteArrayView bytes) {
    if (bytes.size() < 52 || readUInt32LE(bytes, 0) != 0x464C457Fu || static_cast<uint8_t>(bytes[5]) != 1)
        return std::nullopt;
    ElfHead head;
    head.is64Bit = static_cast<uint8_t>(bytes[4]) == 2;
    if (head.is64Bit && bytes.size() < 64)
        return std::nullopt;
    const uint64_t tableOffset = head.is64Bit ? readUInt64LE(bytes, 32) : readUInt32LE(bytes, 28);
    const uint64_t entrySize = readUInt16LE(bytes, head.is64Bit ? 54 : 42);
    const uint64_t count = readUInt16LE(bytes, head.is64Bit ? 56 : 44);
    if (count == 0 || count >= 512 || entrySize == 0)
        return std::nullopt;
    // count × entrySize is below 2^25, so only the offset can push the end past 2^63.
    if (tableOffset > signedMax - count * entrySize)
        return std::nullopt;
    const uint64_t tableEnd = tableOffset + count * entrySize;
    const uint64_t available = static_cast<uint64_t>(bytes.size());
    if (tableEnd > available) {
        head.neededBytes = tableEnd;
        return head;
    }
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t header = tableOffset + i * entrySize;
        if (!within(bytes, header, 4))
            continue;
        const uint32_t type = readUInt32LE(bytes, qint64(header));
        if (type == loadType) {
            const uint64_t alignment = head.is64Bit ? readUInt64LE(bytes, qint64(header + 48))
                                                    : readUInt32LE(bytes, qint64(header + 28));
            if (!head.loadAlignment || alignment < *head.loadAlignment)
                head.loadAlignment = alignment;
        } else if (type == noteType) {
            const uint64_t sizeField = header + (head.is64Bit ? 32 : 16);
            if (head.is64Bit && !within(bytes, sizeField, 8))
                continue;
            const uint64_t offset = head.is64Bit ? readUInt64LE(bytes, qint64(header + 8)) : readUInt32LE(bytes, qint64(header + 4));
            const uint64_t size = head.is64Bit ? readUInt64LE(bytes, qint64(sizeField)) : readUInt32LE(bytes, qint64(sizeField));
            if (size < 1 || size > largestNoteSegment)
                continue;
            if (offset > signedMax - size)
                return std::nullopt;
            if (offset + size > available) {
                head.neededBytes = std::max(head.neededBytes.value_or(0), offset + size);
                continue;
            }
            if (const std::optional<AndroidNote> note = androidNote(bytes, offset, size)) {
                head.apiLevel = note->apiLevel;
                head.ndkVersion = note->ndkVersion;
                head.ndkBuild = note->ndkBuild;
            }
        }
    }
    return head;
}

} // namespace AndroidArtifactAnalyzer
