#pragma once

#include "base/AppPlatform.h"
#include "base/SearchQuery.h"
#include "history/BuildRecord.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <optional>

// What the history screen shows of the store's records for its filters. The platform's part is
// taken again when the records change; a new filter only picks other rows of it.
struct HistoryListing {
    // A record as listed: shared with the table's rows, and with the next listing while it stays
    // as it is, so a build finishing with the history full copies one record, not two thousand.
    using Record = std::shared_ptr<const BuildRecord>;

    QList<Record> platformRecords;      // the platform's records, store order (newest first)
    QList<int> searchedRows;            // of platformRecords, those passing the project filter and the search
    QList<int> visibleRows;             // of those, the ones also passing the result filter: the table rows
    QHash<QUuid, qint64> sizeDeltas;    // over platformRecords
    QStringList projectNames;           // chip names, sorted
    QHash<QString, int> projectCounts;  // platformRecords per non-empty title

    struct Filters {
        QString searchText;
        std::optional<BuildRecord::Result> resultFilter;
        std::optional<QString> projectFilter;
    };

    static HistoryListing compute(const QList<BuildRecord> &storeRecords, AppPlatform platform, const Filters &filters);
    // The platform's records with their size changes and project counts, before any filter.
    static HistoryListing forPlatform(const QList<BuildRecord> &storeRecords, AppPlatform platform);
    // The same, taken again over what was listed before, whose records are kept where they
    // stayed as they were. The filters' rows are left for applyFilters().
    void relist(const QList<BuildRecord> &storeRecords, AppPlatform platform);
    // Picks the rows the filters pass and the chips they show.
    void applyFilters(const Filters &filters);
    // The table rows' records, in order.
    QList<BuildRecord> visibleRecords() const;
    // Trimmed of blanks and line breaks, as the program's searches compare it.
    static SearchQuery query(const QString &searchText);
    static bool matchesSearch(const BuildRecord &record, const SearchQuery &query,
                              const std::optional<QString> &projectFilter);

    // Chip counts: the result chips count searchedRecords (none: all of them).
    int resultCount(std::optional<BuildRecord::Result> result) const;
    int projectCount(const QString &name) const { return projectCounts.value(name, 0); }
};
