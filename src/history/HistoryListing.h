#pragma once

#include "base/AppPlatform.h"
#include "history/BuildRecord.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

// What the history screen shows of the store's records for its filters. Recomputed whenever
// the records or a filter change, never kept.
struct HistoryListing {
    QList<BuildRecord> platformRecords; // the platform's records, store order (newest first)
    QList<BuildRecord> searchedRecords; // those passing the project filter and the search
    QList<BuildRecord> visibleRecords;  // those also passing the result filter: the table rows
    QHash<QUuid, qint64> sizeDeltas;    // over platformRecords
    QStringList projectNames;           // chip names, sorted
    QHash<QString, int> projectCounts;  // platformRecords per non-empty title

    struct Filters {
        QString searchText;
        std::optional<BuildRecord::Result> resultFilter;
        std::optional<QString> projectFilter;
    };

    static HistoryListing compute(const QList<BuildRecord> &storeRecords, AppPlatform platform, const Filters &filters);
    // Trimmed of blanks and line breaks, lower-cased.
    static QString query(const QString &searchText);
    static bool matchesSearch(const BuildRecord &record, const QString &query,
                              const std::optional<QString> &projectFilter);

    // Chip counts: the result chips count searchedRecords (none: all of them).
    int resultCount(std::optional<BuildRecord::Result> result) const;
    int projectCount(const QString &name) const { return projectCounts.value(name, 0); }
};
