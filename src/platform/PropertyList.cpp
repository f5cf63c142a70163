#include "platform/PropertyList.h"

#include <QDateTime>
#include <QVariantList>

#include <plist/plist.h>

#include <cstring>
#include <memory>
#include <vector>

namespace PropertyList {
namespace {

using PlistPtr = std::unique_ptr<void, decltype(&plist_free)>;

const QDateTime &appleEpoch() {
    static const QDateTime epoch(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return epoch;
}

bool isBinary(const QByteArray &bytes) { return bytes.startsWith("bplist00"); }

// Deepest nesting of <dict> and <array> elements; -1 when a close has no open.
int xmlDepth(const QByteArray &bytes) {
    int depth = 0;
    int deepest = 0;
    qsizetype at = 0;
    const qsizetype size = bytes.size();
    while ((at = bytes.indexOf('<', at)) >= 0) {
        ++at;
        if (at >= size)
            break;
        const bool closing = bytes.at(at) == '/';
        const qsizetype nameStart = closing ? at + 1 : at;
        const bool isDict = bytes.mid(nameStart, 4) == "dict";
        const bool isArray = bytes.mid(nameStart, 5) == "array";
        if (!isDict && !isArray)
            continue;
        const qsizetype nameEnd = nameStart + (isDict ? 4 : 5);
        const qsizetype close = bytes.indexOf('>', nameEnd);
        if (close < 0)
            break;
        if (bytes.at(close - 1) == '/')
            continue; // <dict/> opens nothing
        if (closing) {
            if (--depth < 0)
                return -1;
        } else if (++depth > deepest) {
            deepest = depth;
        }
        at = close;
    }
    return deepest;
}

quint64 readBigEndian(const QByteArray &bytes, qsizetype at, int width) {
    quint64 value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | static_cast<quint8>(bytes.at(at + i));
    return value;
}

// The count that follows a marker whose low nibble is 0xF: an integer object of 1 to 8 bytes.
// Advances at past it; nullopt when it is malformed or runs past end.
std::optional<quint64> extendedCount(const QByteArray &bytes, qsizetype &at, qsizetype end) {
    if (at >= end)
        return std::nullopt;
    const quint8 intMarker = static_cast<quint8>(bytes.at(at));
    const int width = 1 << (intMarker & 0x0F);
    if ((intMarker >> 4) != 0x1 || width > 8 || end - at - 1 < width)
        return std::nullopt;
    const quint64 count = readBigEndian(bytes, at + 1, width);
    at += 1 + width;
    return count;
}

// Whether a string object (ASCII, or UTF-16 big-endian) holds a NUL character. The library
// asserts that a key's length equals its C length and aborts the program when it does not, and
// a NUL cuts a name short wherever it reaches a C interface (a file name, an identifier); no
// tool of Apple's writes one. Unreadable bounds count as holding one.
bool stringHoldsNul(const QByteArray &bytes, qsizetype at, qsizetype end, int kind, quint64 count) {
    const qsizetype width = kind == 0x6 ? 2 : 1;
    if (count > static_cast<quint64>(end - at) / static_cast<quint64>(width))
        return true;
    const qsizetype length = static_cast<qsizetype>(count) * width;
    for (qsizetype i = 0; i < length; i += width) {
        const bool zero = width == 2 ? bytes.at(at + i) == 0 && bytes.at(at + i + 1) == 0 : bytes.at(at + i) == 0;
        if (zero)
            return true;
    }
    return false;
}

// Walks the object graph of a binary list once, without recursion, each object in turn after
// those it refers to. False when the trailer or a reference is out of bounds, a list refers back
// to itself, a chain of objects is longer than maximumDepth, a string holds a NUL, or the tree
// the library would build holds more than maximumNodes values: it reads each reference anew, so
// arrays that each refer twice to the one below them, forty deep, make a list of 150 bytes a tree
// of 2^40 values.
bool binaryIsSafe(const QByteArray &bytes) {
    const qsizetype size = bytes.size();
    if (size < 8 + 32)
        return false;
    const qsizetype trailer = size - 32;
    const int offsetSize = static_cast<quint8>(bytes.at(trailer + 6));
    const int refSize = static_cast<quint8>(bytes.at(trailer + 7));
    const quint64 objectCount = readBigEndian(bytes, trailer + 8, 8);
    const quint64 top = readBigEndian(bytes, trailer + 16, 8);
    const quint64 tableStart = readBigEndian(bytes, trailer + 24, 8);
    if (offsetSize < 1 || offsetSize > 8 || refSize < 1 || refSize > 8 || objectCount == 0 || top >= objectCount)
        return false;
    if (tableStart >= static_cast<quint64>(trailer) ||
        objectCount > (static_cast<quint64>(trailer) - tableStart) / static_cast<quint64>(offsetSize))
        return false;
    const qsizetype tableOffset = static_cast<qsizetype>(tableStart);

    auto objectOffset = [&](quint64 index) -> std::optional<qsizetype> {
        const quint64 offset = readBigEndian(bytes, tableOffset + static_cast<qsizetype>(index) * offsetSize, offsetSize);
        if (offset < 8 || offset >= tableStart)
            return std::nullopt;
        return static_cast<qsizetype>(offset);
    };

    // A container being walked: where its references are, the next one, and what those walked
    // so far hold.
    struct Open {
        quint64 object;
        qsizetype at;
        quint64 refs;
        quint64 next = 0;
        int height = 0;    // the longest chain below it
        quint64 total = 1; // its values, itself included
    };
    enum : quint8 { unseen, walking, walked };
    std::vector<quint8> state(static_cast<size_t>(objectCount), unseen);
    std::vector<quint8> height(static_cast<size_t>(objectCount), 0);
    std::vector<quint32> values(static_cast<size_t>(objectCount), 0);
    std::vector<Open> open;
    // Starts walking object; false when it cannot be read. A value that holds none is walked at once.
    const auto start = [&](quint64 object) {
        const auto offset = objectOffset(object);
        if (!offset || open.size() >= static_cast<size_t>(maximumDepth))
            return false;
        const quint8 marker = static_cast<quint8>(bytes.at(*offset));
        const int kind = marker >> 4;
        const bool holds = kind == 0xA || kind == 0xC || kind == 0xD;
        if (holds || kind == 0x5 || kind == 0x6) {
            qsizetype at = *offset + 1;
            quint64 count = marker & 0x0F;
            if (count == 0x0F) {
                const std::optional<quint64> extended = extendedCount(bytes, at, tableOffset);
                if (!extended)
                    return false;
                count = *extended;
            }
            if (!holds && stringHoldsNul(bytes, at, tableOffset, kind, count))
                return false;
            const quint64 refs = kind == 0xD ? count * 2 : count;
            if (holds && (count > objectCount * 2 || static_cast<quint64>(tableOffset - at) / refSize < refs))
                return false;
            if (holds) {
                state[object] = walking;
                open.push_back({object, at, refs});
                return true;
            }
        }
        state[object] = walked;
        height[object] = 1;
        values[object] = 1;
        return true;
    };
    // Counts a walked object into the container at the top, which refers to it; false when the
    // chain through it grows too long or the tree too large.
    const auto add = [&](quint64 child) {
        Open &parent = open.back();
        parent.height = std::max(parent.height, int(height[child]));
        parent.total += values[child];
        return open.size() + height[child] <= static_cast<size_t>(maximumDepth) && parent.total <= maximumNodes;
    };
    if (!start(top))
        return false;
    while (!open.empty()) {
        Open &current = open.back();
        if (current.next == current.refs) {
            const Open done = current;
            open.pop_back();
            state[done.object] = walked;
            height[done.object] = static_cast<quint8>(done.height + 1);
            values[done.object] = static_cast<quint32>(done.total);
            if (!open.empty() && !add(done.object))
                return false;
            continue;
        }
        const quint64 child = readBigEndian(bytes, current.at + static_cast<qsizetype>(current.next++) * refSize, refSize);
        if (child >= objectCount || state[child] == walking)
            return false;
        if (state[child] == unseen && !start(child))
            return false;
        // A container just started adds itself when it is done.
        if (state[child] == walked && !add(child))
            return false;
    }
    return true;
}

// failed is set when a value cannot be read as it is.
QVariant toVariant(plist_t node, bool *failed) {
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return bool(value);
    }
    case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        return static_cast<qint64>(value);
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return value;
    }
    case PLIST_STRING: {
        // Read with its length: the copying getter asserts that the length is the C length
        // and aborts on a NUL. The walk before parsing refuses such strings; one that still
        // arrives makes the whole list unreadable rather than a shortened value.
        uint64_t length = 0;
        const char *text = plist_get_string_ptr(node, &length);
        if (!text || length > static_cast<uint64_t>(maximumSize) || std::strlen(text) != length) {
            *failed = true;
            return {};
        }
        return QString::fromUtf8(text, static_cast<qsizetype>(length));
    }
    case PLIST_DATA: {
        char *data = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &data, &length);
        const QByteArray value(data, static_cast<qsizetype>(length));
        free(data);
        return value;
    }
    case PLIST_DATE: {
        int32_t seconds = 0;
        int32_t micros = 0;
        plist_get_date_val(node, &seconds, &micros);
        return appleEpoch().addMSecs(qint64(seconds) * 1000 + micros / 1000);
    }
    case PLIST_ARRAY: {
        QVariantList list;
        const uint32_t count = plist_array_get_size(node);
        for (uint32_t i = 0; i < count; ++i)
            list << toVariant(plist_array_get_item(node, i), failed);
        return list;
    }
    case PLIST_DICT: {
        QVariantMap map;
        plist_dict_iter iter = nullptr;
        plist_dict_new_iter(node, &iter);
        // The key getter asserts like the string one and has no form with a length: keys are
        // safe only because parse() refused every list with a NUL in a string before.
        for (;;) {
            char *key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, iter, &key, &value);
            if (!key)
                break;
            map.insert(QString::fromUtf8(key), toVariant(value, failed));
            free(key);
        }
        free(iter);
        return map;
    }
    default:
        return {};
    }
}

plist_t fromVariant(const QVariant &value, int depth) {
    if (depth > maximumDepth)
        return nullptr;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return plist_new_bool(value.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return plist_new_uint(static_cast<uint64_t>(value.toLongLong()));
    case QMetaType::Double:
        return plist_new_real(value.toDouble());
    case QMetaType::QString:
        return plist_new_string(value.toString().toUtf8().constData());
    case QMetaType::QByteArray: {
        const QByteArray data = value.toByteArray();
        return plist_new_data(data.constData(), static_cast<uint64_t>(data.size()));
    }
    case QMetaType::QDateTime: {
        const qint64 ms = appleEpoch().msecsTo(value.toDateTime());
        return plist_new_date(static_cast<int32_t>(ms / 1000), static_cast<int32_t>((ms % 1000) * 1000));
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        plist_t array = plist_new_array();
        for (const QVariant &item : value.toList()) {
            plist_t child = fromVariant(item, depth + 1);
            if (!child) {
                plist_free(array);
                return nullptr;
            }
            plist_array_append_item(array, child);
        }
        return array;
    }
    case QMetaType::QVariantMap: {
        plist_t dict = plist_new_dict();
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) {
            plist_t child = fromVariant(it.value(), depth + 1);
            if (!child) {
                plist_free(dict);
                return nullptr;
            }
            plist_dict_set_item(dict, it.key().toUtf8().constData(), child);
        }
        return dict;
    }
    default:
        return nullptr;
    }
}

} // namespace

bool looksLikePropertyList(const QByteArray &bytes) {
    if (isBinary(bytes))
        return true;
    const QByteArray head = bytes.left(256).trimmed();
    return head.startsWith("<?xml") || head.startsWith("<plist") || head.startsWith("<!DOCTYPE plist");
}

std::optional<QVariant> parse(const QByteArray &bytes) {
    if (bytes.isEmpty() || bytes.size() > maximumSize)
        return std::nullopt;
    if (isBinary(bytes)) {
        if (!binaryIsSafe(bytes))
            return std::nullopt;
    } else {
        // A NUL is no character of XML; the library would keep it inside a string.
        if (bytes.contains('\0'))
            return std::nullopt;
        const int depth = xmlDepth(bytes);
        if (depth < 0 || depth > maximumDepth)
            return std::nullopt;
    }
    plist_t root = nullptr;
    if (isBinary(bytes))
        plist_from_bin(bytes.constData(), static_cast<uint32_t>(bytes.size()), &root);
    else
        plist_from_xml(bytes.constData(), static_cast<uint32_t>(bytes.size()), &root);
    if (!root)
        return std::nullopt;
    const PlistPtr owner(root, &plist_free);
    bool failed = false;
    QVariant value = toVariant(root, &failed);
    if (failed)
        return std::nullopt;
    return value;
}

std::optional<QVariantMap> parseDictionary(const QByteArray &bytes) {
    const auto root = parse(bytes);
    if (!root || root->typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return root->toMap();
}

std::optional<QByteArray> toXml(const QVariant &value) {
    plist_t root = fromVariant(value, 0);
    if (!root)
        return std::nullopt;
    const PlistPtr owner(root, &plist_free);
    char *xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    if (!xml)
        return std::nullopt;
    QByteArray bytes(xml, static_cast<qsizetype>(length));
    plist_to_xml_free(xml);
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> toBinary(const QVariant &value) {
    plist_t root = fromVariant(value, 0);
    if (!root)
        return std::nullopt;
    const PlistPtr owner(root, &plist_free);
    char *bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bytes, &length);
    if (!bytes)
        return std::nullopt;
    QByteArray binary(bytes, static_cast<qsizetype>(length));
    plist_to_bin_free(bytes);
    return binary;
}

std::optional<QString> string(const QVariantMap &dict, const QString &key) {
    const auto it = dict.find(key);
    if (it == dict.end() || it->typeId() != QMetaType::QString)
        return std::nullopt;
    return it->toString();
}

std::optional<bool> boolean(const QVariantMap &dict, const QString &key) {
    const auto it = dict.find(key);
    if (it == dict.end() || it->typeId() != QMetaType::Bool)
        return std::nullopt;
    return it->toBool();
}

std::optional<QDateTime> date(const QVariantMap &dict, const QString &key) {
    const auto it = dict.find(key);
    if (it == dict.end() || it->typeId() != QMetaType::QDateTime)
        return std::nullopt;
    return it->toDateTime();
}

std::optional<QVariantMap> dictionary(const QVariantMap &dict, const QString &key) {
    const auto it = dict.find(key);
    if (it == dict.end() || it->typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return it->toMap();
}

std::optional<QVariantList> array(const QVariantMap &dict, const QString &key) {
    const auto it = dict.find(key);
    if (it == dict.end() || it->typeId() != QMetaType::QVariantList)
        return std::nullopt;
    return it->toList();
}

} // namespace PropertyList
