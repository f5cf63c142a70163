#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// What the inspection reads from an app's Mach-O executable without Apple's tools: the slices of
// a universal file and the entitlements its code signature carries. The executable comes out of
// an archive someone else made, so every offset, size and count in it is checked against the
// file and against caps before anything is read, and what cannot be vouched for reads as
// unreadable, never as "none".
namespace MachOFile {

// A universal header names at most a handful of slices.
inline constexpr int maximumSlices = 64;
// All a reading may take from one file: load commands, signature indexes and entitlement blobs
// of every slice together.
inline constexpr quint64 maximumReadBytes = 8 * 1024 * 1024;

// Up to length bytes of the file from offset: fewer at its end, none past it.
using ReadAt = std::function<QByteArray(quint64 offset, quint64 length)>;

struct Slice {
    quint32 cpuType = 0;
    quint32 cpuSubtype = 0;
    quint64 offset = 0; // where the slice's own Mach-O header starts in the file
    quint64 size = 0;
    bool operator==(const Slice &) const = default;
};

// A universal file's slices as its header lists them, or the one slice of a thin file (the
// whole file); nullopt for anything else and for a universal header of more than maximumSlices.
// Offsets and sizes are the header's, not yet checked against the file.
std::optional<QList<Slice>> slices(const ReadAt &read, quint64 fileSize);
// The file at path, opened as an outside file: a FIFO or a device put in its place has none.
std::optional<QList<Slice>> slicesOfFile(const QString &path);

struct Entitlements {
    enum class Found {
        read,       // values: what the signature carries (an empty list is a list)
        none,       // no code signature, or one without entitlements: there are none
        unreadable, // a file, a signature or a blob this reader cannot vouch for
    };
    Found found = Found::unreadable;
    QVariantMap values;
    bool operator==(const Entitlements &) const = default;
};

// The entitlements of the executable: from the XML property list of the signature's
// entitlements blob, else from its DER form. Every slice of a universal file must say the
// same, or they are unreadable.
Entitlements entitlements(const ReadAt &read, quint64 fileSize);
Entitlements entitlements(QByteArrayView bytes);
// The file at path, opened as an outside file: a FIFO or a device put in its place is unreadable.
Entitlements entitlementsOfFile(const QString &path);

// The DER form of entitlements: booleans, integers, UTF-8 strings, arrays and dictionaries
// under an application tag that holds the version and the top dictionary. nullopt for anything
// else, for duplicate keys, a NUL in a string, or nesting deeper than a list of entitlements
// ever goes.
std::optional<QVariantMap> derEntitlements(QByteArrayView der);

} // namespace MachOFile
