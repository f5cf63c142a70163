#pragma once

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// Name, version, package id and build number a release carries; feeds output naming and
// install pages. Stored inside every job specification.
struct IPAReleaseMetadata {
    QString appName;
    QString version;
    QString packageId;
    QString buildNumber;

    // App name, version and package id are all non-blank; the build number is optional.
    bool isComplete() const;

    QJsonObject toJson() const;
    // Lenient per key (missing, null or non-text gives ""); nullopt only when json is not an object.
    static std::optional<IPAReleaseMetadata> fromJson(const QJsonValue &json);

    friend bool operator==(const IPAReleaseMetadata &, const IPAReleaseMetadata &) = default;
};

inline size_t qHash(const IPAReleaseMetadata &m, size_t seed = 0) {
    return qHashMulti(seed, m.appName, m.version, m.packageId, m.buildNumber);
}
