#include "history/HistoryListing.h"

#include "base/TextRules.h"

#include <algorithm>

QString HistoryListing::query(const QString &searchText) {
    return TextRules::trimmed(searchText, TextRules::TrimSet::whitespaceAndNewlines).toLower();
}

bool HistoryListing::matchesSearch(const BuildRecord &record, const QString &query,
                                   const std::optional<QString> &projectFilter) {
    if (projectFilter && record.title != *projectFilter)
        return false;
    if (query.isEmpty())
        return true;
    for (const QString &field : {record.title, record.target, record.version, record.build, record.error,
                                 record.artifactFileName()}) {
        if (field.toLower().contains(query))
            return true;
    }
    return false;
}

HistoryListing HistoryListing::compute(const QList<BuildRecord> &storeRecords, AppPlatform platform,
                                       const Filters &filters) {
    HistoryListing listing;
    for (const BuildRecord &record : storeRecords) {
        if (record.platform == platform)
            listing.platformRecords.append(record);
    }
    const QString q = query(filters.searchText);
    for (const BuildRecord &record : listing.platformRecords) {
        if (!matchesSearch(record, q, filters.projectFilter))
            continue;
        listing.searchedRecords.append(record);
        if (!filters.resultFilter || record.result == *filters.resultFilter)
            listing.visibleRecords.append(record);
        }
    for (const BuildRecord &record : listing.platformRecords) {
        if (!record.title.isEmpty())
            ++listing.projectCounts[record.title];
    }
    listing.projectNames = listing.projectCounts.keys();
    // A filter whose records are gone stays visible, so it can still be cleared.
    if (filters.projectFilter && !listing.projectCounts.contains(*filters.projectFilter))
        listing.projectNames.append(*filters.projectFilter);
    std::sort(listing.projectNames.begin(), listing.projectNames.end());
    listing.sizeDeltas = BuildRecord::sizeDeltas(listing.platformRecords);
    return listing;
}

int HistoryListing::resultCount(std::optional<BuildRecord::Result> result) const {
    if (!result)
        return int(searchedRecords.size());
    return int(std::count_if(searchedRecords.cbegin(), searchedRecords.cend(),
                             [&](const BuildRecord &r) { return r.result == *result; }));
}
