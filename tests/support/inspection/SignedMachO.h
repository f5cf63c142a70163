#pragma once

#include <QByteArray>
#include <QList>
#include <QVariantMap>

#include <optional>
#include <utility>

// Mach-O executables with a code signature, written byte by byte as the signing tool lays one
// out: the signature is a SuperBlob (big-endian: magic, length, count, then an index of slot
// and offset pairs) whose blobs each start with their own magic and length, and the
// executable's LC_CODE_SIGNATURE load command points at it. Only the pieces a reader of
// entitlements looks at carry meaning; the code directory and the CMS blob are placeholders.
namespace SignedMachO {

inline constexpr quint32 arm64 = 0x0100000c;
inline constexpr quint32 x86_64 = 0x01000007;

inline constexpr quint32 codeDirectorySlot = 0;
inline constexpr quint32 requirementsSlot = 2;
inline constexpr quint32 entitlementsSlot = 5;
inline constexpr quint32 derEntitlementsSlot = 7;
inline constexpr quint32 signatureSlot = 0x10000;

inline constexpr quint32 entitlementsMagic = 0xfade7171;
inline constexpr quint32 derEntitlementsMagic = 0xfade7172;

QByteArray big32(quint32 value);
QByteArray little32(quint32 value);

// One blob: magic, length (its own eight bytes included), payload.
QByteArray blob(quint32 magic, const QByteArray &payload);
// The SuperBlob of these (slot, whole blob) pairs, in this order.
QByteArray superBlob(const QList<std::pair<quint32, QByteArray>> &blobs);
// Entitlements in their DER form: bool, qint64, QString, QVariantList and QVariantMap values.
QByteArray der(const QVariantMap &entitlements);

// A signature as codesign writes one for an app: code directory, requirements, the
// entitlements as XML and, unless left out, as DER, then the CMS blob. No entitlements at all:
// neither blob.
QByteArray signature(const std::optional<QVariantMap> &entitlements, bool withDER = true, bool withXML = true);

// A thin 64-bit little-endian executable: header, a segment command, and LC_CODE_SIGNATURE
// pointing at the signature after some code, when there is one.
QByteArray executable(const std::optional<QByteArray> &signature, quint32 cpuType = arm64);
// A universal file of these slices (32-bit table, each slice 16-byte aligned).
QByteArray universal(const QList<std::pair<quint32, QByteArray>> &slices);

// Where the executable's LC_CODE_SIGNATURE fields sit: its data offset is at this offset in
// the file, its data size four bytes later (for tests that break them).
inline constexpr qsizetype signatureCommandOffset = 32 + 72 + 8;

} // namespace SignedMachO
