#include "history/HistoryListing.h"

#include "base/TextRules.h"

#include <algorithm>

SearchQuery HistoryListing::query(const QString &searchText) {
    return SearchQuery(TextRules::trimmed(searchText, TextRules::TrimSet::whitespaceAndNewlines));
}

bool HistoryListing::matchesSearch(const BuildRecord &record, const SearchQuery &query,
                                   const std::optional<QString> &projectFilter) {
    if (projectFilter && record.title != *projectFilter)
        return false;
    if (query.isEmpty())
        return true;
    for (const QString *field : {&record.title, &record.target, &record.version, &record.build}) {
        if (query.foundIn(*field))
            return true;
    }
    // The error as it reads now, in the language shown.
    if (!record.error.isEmpty() && query.foundIn(record.error.text()))
        return true;
    const QStringView path = record.artifactPath;
    return query.foundIn(path.mid(path.lastIndexOf(u'/') + 1));
}

HistoryListing HistoryListing::compute(const QList<BuildRecord> &storeRecords, AppPlatform platform,
                                       const Filters &filters) {
    HistoryListing listing = forPlatform(storeRecords, platform);
    listing.applyFilters(filters);
    return listing;
}

HistoryListing HistoryListing::forPlatform(const QList<BuildRecord> &storeRecords, AppPlatform platform) {
    HistoryListing listing;
    listing.relist(storeRecords, platform);
    return listing;
}

void HistoryListing::relist(const QList<BuildRecord> &storeRecords, AppPlatform platform) {
    QHash<QUuid, Record> listed;
    listed.reserve(platformRecords.size());
    for (const Record &record : std::as_const(platformRecords))
        listed.insert(record->id, record);
    QList<Record> records;
    records.reserve(storeRecords.size());
    QList<const BuildRecord *> measured;
    measured.reserve(storeRecords.size());
    projectCounts.clear();
    for (const BuildRecord &record : storeRecords) {
        if (record.platform != platform)
            continue;
        // Comparing the store's record with the one listed costs little, as their texts are
        // shared; copying it would touch every text.
        const auto same = listed.constFind(record.id);
        records.append(same != listed.constEnd() && **same == record ? *same
                                                                      : std::make_shared<const BuildRecord>(record));
        measured.append(records.last().get());
        if (!record.title.isEmpty())
            ++projectCounts[record.title];
    }
    sizeDeltas = BuildRecord::sizeDeltas(measured);
    platformRecords = std::move(records);
}

void HistoryListing::applyFilters(const Filters &filters) {
    searchedRows.clear();
    visibleRows.clear();
    const SearchQuery q = query(filters.searchText);
    for (int row = 0; row < platformRecords.size(); ++row) {
        const BuildRecord &record = *platformRecords.at(row);
        if (!matchesSearch(record, q, filters.projectFilter)) continue;
        searchedRows.append(row);
        if (!filters.resultFilter || record.result == *filters.resultFilter) visibleRows.append(row);
    }
    projectNames = projectCounts.keys();
    // A filter whose records are gone stays visible, so it can still be cleared.
    if (filters.projectFilter && !projectCounts.contains(*filters.projectFilter))
        projectNames.append(*filters.projectFilter);
    std::sort(projectNames.begin(), projectNames.end());
}

QList<BuildRecord> HistoryListing::visibleRecords() const {
    QList<BuildRecord> records;
    records.reserve(visibleRows.size());
    for (const int row : visibleRows)
        records.append(*platformRecords.at(row));
    return records;
}

int HistoryListing::resultCount(std::optional<BuildRecord::Result> result) const {
    if (!result) return int(searchedRows.size());
    return int(std::count_if(searchedRows.cbegin(), searchedRows.cend(),
                             [&](int row) { return platformRecords.at(row)->result == *result; }));
}
