#include "inspection/MachOFile.h"

#include "platform/ByteCursor.h"
#include "platform/OutsideFile.h"
#include "platform/PropertyList.h"

#include <QStringDecoder>

#include <limits>
#include <memory>

namespace MachOFile {

namespace {

using namespace ByteOrder;
using Found = Entitlements::Found;

constexpr quint32 universalMagic = 0xcafebabeu;
constexpr quint32 universalMagic64 = 0xcafebabfu;
constexpr quint32 thinMagic = 0xfeedfaceu;
constexpr quint32 thinMagic64 = 0xfeedfacfu;
constexpr quint32 codeSignatureCommand = 0x1d;
// The signature's blobs are big-endian whatever the executable's byte order.
constexpr quint32 superBlobMagic = 0xfade0cc0u;
constexpr quint32 entitlementsMagic = 0xfade7171u;
constexpr quint32 derEntitlementsMagic = 0xfade7172u;
constexpr quint32 entitlementsSlot = 5;
constexpr quint32 derEntitlementsSlot = 7;

// Real executables keep well under these: tens of kilobytes of load commands, about ten blobs,
// entitlements of a few kilobytes.
constexpr quint64 maximumLoadCommandBytes = 1024 * 1024;
constexpr quint64 maximumBlobs = 64;
constexpr quint64 maximumEntitlementBytes = 1024 * 1024;
constexpr int maximumDerDepth = 32;
constexpr int maximumDerElements = 100000;

Entitlements unreadable() { return {}; }
Entitlements none() { return {Found::none, {}}; }
Entitlements readValues(QVariantMap values) { return {Found::read, std::move(values)}; }

// Exactly length bytes at offset, or nullopt.
std::optional<QByteArray> readExactly(const ReadAt &read, quint64 offset, quint64 length) {
    QByteArray bytes = read(offset, length);
    if (quint64(bytes.size()) != length)
        return std::nullopt;
    return bytes;
}

// ---- the DER form ----------------------------------------------------------------------------

struct DerElement {
    quint8 tag = 0;
    QByteArrayView content;
};

// The elements of one content, one after another. Every reader of one blob shares one count, so
// a blob of many small elements is refused however they nest.
class DerReader {
public:
    DerReader(QByteArrayView data, int &elements) : m_data(data), m_elements(elements) {}

    bool atEnd() const { return m_at >= m_data.size(); }

    // The next element: its tag and its content, within the data.
    std::optional<DerElement> next() {
        if (++m_elements > maximumDerElements || m_data.size() - m_at < 2)
            return std::nullopt;
        const quint8 tag = quint8(m_data[m_at]);
        // High tag numbers (low five bits all set) occur nowhere in entitlements.
        if ((tag & 0x1f) == 0x1f)
            return std::nullopt;
        const quint8 first = quint8(m_data[m_at + 1]);
        qsizetype at = m_at + 2;
        quint64 length = first;
        if (first >= 0x80) {
            // An indefinite length (0x80) is no DER; four length bytes reach past any blob.
            const int width = first & 0x7f;
            if (width == 0 || width > 4 || m_data.size() - at < width)
                return std::nullopt;
            length = readBE(m_data, at, width);
            at += width;
        }
        if (length > quint64(m_data.size() - at))
            return std::nullopt;
        m_at = at + qsizetype(length);
        return DerElement{tag, m_data.sliced(at, qsizetype(length))};
    }

private:
    QByteArrayView m_data;
    qsizetype m_at = 0;
    int &m_elements;
};

constexpr quint8 derBoolean = 0x01;
constexpr quint8 derInteger = 0x02;
constexpr quint8 derUtf8String = 0x0c;
constexpr quint8 derSequence = 0x30;
constexpr quint8 derDictionary = 0xb0;  // context-specific, constructed, 16
constexpr quint8 derApplication = 0x70; // application, constructed, 16

std::optional<QString> derText(QByteArrayView bytes) {
    if (bytes.contains('\0'))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<qint64> derNumber(QByteArrayView bytes) {
    if (bytes.isEmpty() || bytes.size() > 8)
        return std::nullopt;
    // Two's complement, most significant byte first.
    quint64 value = (quint8(bytes[0]) & 0x80) ? std::numeric_limits<quint64>::max() : 0;
    for (const char byte : bytes)
        value = (value << 8) | quint8(byte);
    return qint64(value);
}

std::optional<QVariantMap> derMap(QByteArrayView content, int depth, int &elements);

std::optional<QVariant> derValue(const DerElement &element, int depth, int &elements) {
    switch (element.tag) {
    case derBoolean:
        if (element.content.size() != 1)
            return std::nullopt;
        return QVariant(element.content[0] != 0);
    case derInteger:
        if (const auto number = derNumber(element.content))
            return QVariant(*number);
        return std::nullopt;
    case derUtf8String:
        if (const auto text = derText(element.content))
            return QVariant(*text);
        return std::nullopt;
    case derSequence: {
        if (depth >= maximumDerDepth)
            return std::nullopt;
        QVariantList items;
        DerReader reader(element.content, elements);
        while (!reader.atEnd()) {
            const auto item = reader.next();
            if (!item)
                return std::nullopt;
            const auto value = derValue(*item, depth + 1, elements);
            if (!value)
                return std::nullopt;
            items << *value;
        }
        return QVariant(items);
    }
    case derDictionary:
        if (auto map = derMap(element.content, depth + 1, elements))
            return QVariant(*map);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// A dictionary's content: pairs of a UTF-8 key and a value, each pair a sequence.
std::optional<QVariantMap> derMap(QByteArrayView content, int depth, int &elements) {
    if (depth >= maximumDerDepth)
        return std::nullopt;
    QVariantMap map;
    DerReader reader(content, elements);
    while (!reader.atEnd()) {
        const auto pair = reader.next();
        if (!pair || pair->tag != derSequence)
            return std::nullopt;
        DerReader inside(pair->content, elements);
        const auto key = inside.next();
        const auto value = inside.next();
        if (!key || !value || key->tag != derUtf8String || !inside.atEnd())
            return std::nullopt;
        const auto name = derText(key->content);
        if (!name || map.contains(*name))
            return std::nullopt;
        const auto parsed = derValue(*value, depth + 1, elements);
        if (!parsed)
            return std::nullopt;
        map.insert(*name, *parsed);
    }
    return map;
}

// ---- the code signature ----------------------------------------------------------------------

// The payload of the blob at offset within a signature of superLength bytes starting at start,
// when it carries magic.
std::optional<QByteArray> blobPayload(const ReadAt &read, quint64 start, quint64 superLength, quint64 offset, quint32 magic) {
    if (offset > superLength || superLength - offset < 8)
        return std::nullopt;
    const auto head = readExactly(read, start + offset, 8);
    if (!head || readUInt32BE(*head, 0) != magic)
        return std::nullopt;
    const quint64 length = readUInt32BE(*head, 4);
    if (length < 8 || length > superLength - offset || length - 8 > maximumEntitlementBytes)
        return std::nullopt;
    return readExactly(read, start + offset + 8, length - 8);
}

// The entitlements of the signature of size bytes at start.
Entitlements signatureEntitlements(const ReadAt &read, quint64 start, quint64 size) {
    if (size < 12)
        return unreadable();
    const auto head = readExactly(read, start, 12);
    if (!head || readUInt32BE(*head, 0) != superBlobMagic)
        return unreadable();
    const quint64 length = readUInt32BE(*head, 4);
    const quint64 count = readUInt32BE(*head, 8);
    if (length < 12 || length > size || count > maximumBlobs || (length - 12) / 8 < count)
        return unreadable();
    const auto index = readExactly(read, start + 12, count * 8);
    if (!index)
        return unreadable();
    std::optional<QByteArray> xml;
    std::optional<QByteArray> der;
    for (quint64 i = 0; i < count; ++i) {
        const quint32 type = readUInt32BE(*index, qint64(i * 8));
        const quint64 offset = readUInt32BE(*index, qint64(i * 8 + 4));
        if (type != entitlementsSlot && type != derEntitlementsSlot)
            continue;
        std::optional<QByteArray> &slot = type == entitlementsSlot ? xml : der;
        if (slot)
            return unreadable(); // two of one kind: which one the system reads is not ours to guess
        slot = blobPayload(read, start, length, offset, type == entitlementsSlot ? entitlementsMagic : derEntitlementsMagic);
        if (!slot)
            return unreadable();
    }
    if (xml) {
        if (auto values = PropertyList::parseDictionary(*xml))
            return readValues(std::move(*values));
        return unreadable();
    }
    if (der) {
        if (auto values = derEntitlements(*der))
            return readValues(std::move(*values));
        return unreadable();
    }
    return none();
}

// The entitlements of the thin Mach-O of size bytes at base.
Entitlements sliceEntitlements(const ReadAt &read, quint64 base, quint64 size) {
    if (size < 28)
        return unreadable();
    const auto head = readExactly(read, base, 28);
    if (!head)
        return unreadable();
    const quint32 little = readUInt32LE(*head, 0);
    const quint32 big = readUInt32BE(*head, 0);
    if (little != thinMagic && little != thinMagic64 && big != thinMagic && big != thinMagic64)
        return unreadable();
    const bool isLittle = little == thinMagic || little == thinMagic64;
    const bool is64 = (isLittle ? little : big) == thinMagic64;
    const auto field = [isLittle](QByteArrayView bytes, quint64 at) {
        return isLittle ? readUInt32LE(bytes, qint64(at)) : readUInt32BE(bytes, qint64(at));
    };
    const quint64 headerSize = is64 ? 32 : 28;
    const quint64 commandCount = field(*head, 16);
    const quint64 commandBytes = field(*head, 20);
    if (commandBytes > maximumLoadCommandBytes || headerSize + commandBytes > size)
        return unreadable();
    const auto commands = readExactly(read, base + headerSize, commandBytes);
    if (!commands)
        return unreadable();
    std::optional<std::pair<quint64, quint64>> signature;
    quint64 at = 0;
    for (quint64 i = 0; i < commandCount; ++i) {
        if (commandBytes - at < 8)
            return unreadable();
        const quint32 command = field(*commands, at);
        const quint64 commandSize = field(*commands, at + 4);
        if (commandSize < 8 || commandSize > commandBytes - at)
            return unreadable();
        if (command == codeSignatureCommand) {
            if (signature || commandSize < 16)
                return unreadable();
            signature = std::make_pair(quint64(field(*commands, at + 8)), quint64(field(*commands, at + 12)));
        }
        at += commandSize;
    }
    if (!signature)
        return none(); // an unsigned executable carries no entitlements
    const auto [offset, length] = *signature;
    if (offset > size || length > size - offset)
        return unreadable();
    return signatureEntitlements(read, base + offset, length);
}

// Reads the file at path through read, and gives fallback when it cannot be opened. An
// executable may be hundreds of megabytes; only the pieces asked for are read.
template <typename Result, typename Reading>
Result throughFile(const QString &path, Result fallback, Reading reading) {
    const OutsideFile::Opened opened = OutsideFile::open(path, std::numeric_limits<qint64>::max());
    if (!opened.file || opened.file->size() <= 0)
        return fallback;
    QFile &file = *opened.file;
    const ReadAt read = [&file](quint64 offset, quint64 length) {
        if (offset > quint64(file.size()) || !file.seek(qint64(offset)))
            return QByteArray();
        return file.read(qint64(std::min<quint64>(length, maximumReadBytes)));
    };
    return reading(read, quint64(file.size()));
}

} // namespace

std::optional<QList<Slice>> slices(const ReadAt &read, quint64 fileSize) {
    const QByteArray head = read(0, 12);
    if (head.size() < 12)
        return std::nullopt;
    const quint32 big = readUInt32BE(head, 0);
    if (big == universalMagic || big == universalMagic64) {
        const quint64 count = readUInt32BE(head, 4);
        if (count > quint64(maximumSlices))
            return std::nullopt;
        const quint64 entrySize = big == universalMagic ? 20 : 32;
        const QByteArray table = read(8, count * entrySize);
        QList<Slice> found;
        for (quint64 i = 0; i < count && (i + 1) * entrySize <= quint64(table.size()); ++i) {
            const qint64 at = qint64(i * entrySize);
            Slice slice{readUInt32BE(table, at), readUInt32BE(table, at + 4), 0, 0};
            if (big == universalMagic) {
                slice.offset = readUInt32BE(table, at + 8);
                slice.size = readUInt32BE(table, at + 12);
            } else {
                slice.offset = readUInt64BE(table, at + 8);
                slice.size = readUInt64BE(table, at + 16);
            }
            found << slice;
        }
        return found;
    }
    const quint32 little = readUInt32LE(head, 0);
    if (little == thinMagic || little == thinMagic64)
        return QList<Slice>{{readUInt32LE(head, 4), readUInt32LE(head, 8), 0, fileSize}};
    if (big == thinMagic || big == thinMagic64)
        return QList<Slice>{{readUInt32BE(head, 4), readUInt32BE(head, 8), 0, fileSize}};
    return std::nullopt;
}

Entitlements entitlements(const ReadAt &read, quint64 fileSize) {
    // One budget for the whole file: a universal header of many slices that all point at the
    // same large blobs reads no more than one honest file would.
    auto spent = std::make_shared<quint64>(0);
    const ReadAt budgeted = [&read, spent](quint64 offset, quint64 length) {
        if (length > maximumReadBytes - *spent)
            return QByteArray();
        *spent += length;
        return read(offset, length);
    };
    const auto listed = slices(budgeted, fileSize);
    if (!listed || listed->isEmpty())
        return unreadable();
    std::optional<Entitlements> agreed;
    for (const Slice &slice : *listed) {
        if (slice.offset > fileSize || slice.size > fileSize - slice.offset)
            return unreadable();
        Entitlements found = sliceEntitlements(budgeted, slice.offset, slice.size);
        if (found.found == Found::unreadable || (agreed && !(*agreed == found)))
            return unreadable();
        agreed = std::move(found);
    }
    return *agreed;
}

Entitlements entitlements(QByteArrayView bytes) {
    const ReadAt read = [bytes](quint64 offset, quint64 length) {
        const quint64 size = quint64(bytes.size());
        if (offset >= size)
            return QByteArray();
        return bytes.sliced(qsizetype(offset), qsizetype(std::min(length, size - offset))).toByteArray();
    };
    return entitlements(read, quint64(bytes.size()));
}

Entitlements entitlementsOfFile(const QString &path) {
    return throughFile(path, unreadable(), [](const ReadAt &read, quint64 size) { return entitlements(read, size); });
}

std::optional<QList<Slice>> slicesOfFile(const QString &path) {
    return throughFile(path, std::optional<QList<Slice>>(),
                       [](const ReadAt &read, quint64 size) { return slices(read, size); });
}

std::optional<QVariantMap> derEntitlements(QByteArrayView der) {
    int elements = 0;
    DerReader outer(der, elements);
    const auto root = outer.next();
    if (!root || root->tag != derApplication || !outer.atEnd())
        return std::nullopt;
    DerReader inside(root->content, elements);
    const auto version = inside.next();
    const auto top = inside.next();
    if (!version || version->tag != derInteger || !derNumber(version->content) || !top || top->tag != derDictionary ||
        !inside.atEnd())
        return std::nullopt;
    return derMap(top->content, 1, elements);
}

} // namespace MachOFile
