#pragma once

#include "platform/IsoDate.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// One version of a file on disk: size and modification time. Equal only when both are exactly
// equal; the time is kept to the microsecond, which is also what the stored form holds, so a
// file still equals its own fingerprint after a save and restore.
struct ArtifactFingerprint {
    qint64 size = 0;
    IsoDate::Micros modificationDate{};

    // The fingerprint of the file at path (trimmed), or nullopt when it cannot be read.
    static std::optional<ArtifactFingerprint> ofFile(const QString &path);

    // false when nothing was recorded; nullopt when the file is gone; else whether it differs.
    static std::optional<bool> hasChanged(const std::optional<ArtifactFingerprint> &recorded,
                                          const std::optional<ArtifactFingerprint> &current);

    // {"size": n, "modificationDate": "…Z"}
    QJsonObject toJson() const;
    // Both keys required.
    static std::optional<ArtifactFingerprint> fromJson(const QJsonValue &json);

    friend bool operator==(const ArtifactFingerprint &, const ArtifactFingerprint &) = default;
};

inline size_t qHash(const ArtifactFingerprint &f, size_t seed = 0) {
    return qHashMulti(seed, f.size, static_cast<qint64>(f.modificationDate.time_since_epoch().count()));
}
