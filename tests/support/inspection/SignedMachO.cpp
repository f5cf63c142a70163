#include "support/inspection/SignedMachO.h"

#include "support/ios/ProfileFixtures.h"

#include <QStringList>

namespace SignedMachO {

namespace {

// A DER length: short form below 128, else the number of length bytes, then the bytes.
QByteArray derLength(qsizetype length) {
    if (length < 0x80)
        return QByteArray(1, char(length));
    QByteArray bytes;
    for (qsizetype rest = length; rest > 0; rest >>= 8)
        bytes.prepend(char(rest & 0xff));
    return char(0x80 | bytes.size()) + bytes;
}

QByteArray derElement(quint8 tag, const QByteArray &content) { return char(tag) + derLength(content.size()) + content; }

QByteArray derInteger(qint64 value) {
    QByteArray bytes;
    for (int i = 7; i >= 0; --i)
        bytes += char((quint64(value) >> (8 * i)) & 0xff);
    // The shortest two's complement form: no leading byte that only repeats the sign.
    while (bytes.size() > 1 && ((bytes[0] == 0 && !(bytes[1] & 0x80)) || (bytes[0] == char(0xff) && (bytes[1] & 0x80))))
        bytes.remove(0, 1);
    return derElement(0x02, bytes);
}

QByteArray derValue(const QVariant &value);

QByteArray derDictionary(const QVariantMap &map) {
    QByteArray pairs;
    for (auto it = map.begin(); it != map.end(); ++it) // QVariantMap keeps its keys sorted
        pairs += derElement(0x30, derElement(0x0c, it.key().toUtf8()) + derValue(it.value()));
    return derElement(0xb0, pairs);
}

QByteArray derValue(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return derElement(0x01, QByteArray(1, value.toBool() ? char(0xff) : char(0)));
    case QMetaType::Int:
    case QMetaType::LongLong:
        return derInteger(value.toLongLong());
    case QMetaType::QVariantList: {
        QByteArray items;
        for (const QVariant &item : value.toList())
            items += derValue(item);
        return derElement(0x30, items);
    }
    case QMetaType::QStringList: {
        QByteArray items;
        for (const QString &item : value.toStringList())
            items += derElement(0x0c, item.toUtf8());
        return derElement(0x30, items);
    }
    case QMetaType::QVariantMap:
        return derDictionary(value.toMap());
    default:
        return derElement(0x0c, value.toString().toUtf8());
    }
}

QByteArray little64(quint64 value) { return little32(quint32(value)) + little32(quint32(value >> 32)); }

} // namespace

QByteArray big32(quint32 value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (24 - 8 * i)) & 0xff);
    return bytes;
}

QByteArray little32(quint32 value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xff);
    return bytes;
}

QByteArray blob(quint32 magic, const QByteArray &payload) {
    return big32(magic) + big32(quint32(payload.size() + 8)) + payload;
}

QByteArray superBlob(const QList<std::pair<quint32, QByteArray>> &blobs) {
    const quint32 indexEnd = quint32(12 + 8 * blobs.size());
    QByteArray index;
    QByteArray body;
    for (const auto &[slot, bytes] : blobs) {
        index += big32(slot) + big32(indexEnd + quint32(body.size()));
        body += bytes;
    }
    return big32(0xfade0cc0) + big32(indexEnd + quint32(body.size())) + big32(quint32(blobs.size())) + index + body;
}

QByteArray der(const QVariantMap &entitlements) {
    return derElement(0x70, derInteger(1) + derDictionary(entitlements));
}

QByteArray signature(const std::optional<QVariantMap> &entitlements, bool withDER, bool withXML) {
    QList<std::pair<quint32, QByteArray>> blobs{{codeDirectorySlot, blob(0xfade0c02, QByteArray(88, '\x11'))},
                                                {requirementsSlot, blob(0xfade0c01, big32(0))}};
    if (entitlements && withXML)
        blobs.append({entitlementsSlot, blob(entitlementsMagic, ProfileFixtures::xmlPlist(*entitlements))});
    if (entitlements && withDER)
        blobs.append({derEntitlementsSlot, blob(derEntitlementsMagic, der(*entitlements))});
    blobs.append({signatureSlot, blob(0xfade0b01, QByteArray(64, '\x22'))});
    return superBlob(blobs);
}

QByteArray executable(const std::optional<QByteArray> &signature, quint32 cpuType) {
    // LC_SEGMENT_64 of __LINKEDIT without sections: 72 bytes; LC_CODE_SIGNATURE: 16 bytes.
    const quint32 commandBytes = 72 + (signature ? 16 : 0);
    const QByteArray code(256, '\x90');
    const quint32 signatureOffset = 32 + commandBytes + quint32(code.size());
    QByteArray segment = little32(0x19) + little32(72) + QByteArray("__LINKEDIT").leftJustified(16, '\0') +
                         little64(0x100000000) + little64(0x4000) + little64(signatureOffset) +
                         little64(signature ? signature->size() : 0) + little32(1) + little32(1) + little32(0) + little32(0);
    QByteArray bytes = little32(0xfeedfacf) + little32(cpuType) + little32(0) + little32(2) + little32(signature ? 2 : 1) +
                       little32(commandBytes) + little32(0x00200085) + little32(0) + segment;
    if (signature)
        bytes += little32(0x1d) + little32(16) + little32(signatureOffset) + little32(quint32(signature->size()));
    bytes += code;
    if (signature)
        bytes += *signature;
    return bytes;
}

QByteArray universal(const QList<std::pair<quint32, QByteArray>> &slices) {
    QByteArray table = big32(0xcafebabe) + big32(quint32(slices.size()));
    quint32 at = quint32(8 + 20 * slices.size());
    QByteArray body;
    for (const auto &[cpuType, slice] : slices) {
        const quint32 padding = (16 - (at % 16)) % 16;
        body += QByteArray(padding, '\0');
        at += padding;
        table += big32(cpuType) + big32(0) + big32(at) + big32(quint32(slice.size())) + big32(4);
        body += slice;
        at += quint32(slice.size());
    }
    return table + body;
}

} // namespace SignedMachO
