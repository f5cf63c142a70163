#pragma once

#include "history/BuildRecord.h"

#include <QHashFunctions>
#include <QString>
#include <QUuid>

#include <optional>

// Whether a build's files are still on disk, for the history's detail pane.

// Identifies one check: the record and the paths it looks at.
struct DetailFileKey {
    QUuid recordID;
    QString artifactPath;
    QString metadataPath;
    QString logPath;
    QString archivePath;

    bool operator==(const DetailFileKey &) const = default;
    // logPath: the store's log file for the record.
    static DetailFileKey of(const BuildRecord &record, const QString &logPath);
};

inline size_t qHash(const DetailFileKey &key, size_t seed = 0) {
    return qHashMulti(seed, key.recordID, key.artifactPath, key.metadataPath, key.logPath, key.archivePath);
}

struct DetailFileFlags {
    DetailFileKey key;
    bool artifactExists = false;
    bool metadataExists = false;
    bool logExists = false;
    bool archiveExists = false;

    bool operator==(const DetailFileFlags &) const = default;

    // Tests the disk (blocking: run it off the window's thread). An empty path is never asked.
    static DetailFileFlags check(const DetailFileKey &key);
    // The last check's flags when they belong to key; until then every known path is assumed
    // to exist, and the log too.
    static DetailFileFlags effective(const DetailFileKey &key, const std::optional<DetailFileFlags> &last);
};

// The identity of a running check: a new generation (the program became active again) runs
// the check again for the same record.
struct DetailFileCheck {
    DetailFileKey key;
    int generation = 0;
    bool operator==(const DetailFileCheck &) const = default;
};

inline size_t qHash(const DetailFileCheck &check, size_t seed = 0) {
    return qHashMulti(seed, check.key, check.generation);
}
