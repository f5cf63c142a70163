#pragma once

#include <QString>
#include <QStringList>

// The one order every language list of a store-listing preview uses: Korean first, then
// English, then the rest by their Korean names; and the Korean name of each locale code.
namespace ListingLocales {

// 0 for Korean codes ("ko", "ko-…", "ko_…" in any case), 1 for English ones, 2 for the rest.
int localeRank(const QString &code);
// The code's name in Korean from the system's locale data, reading Android's "b+sr+Latn" and
// "pt-rBR" forms; the code itself when the data has no name for it.
QString localeDisplayName(const QString &code);
// a before b: by rank, then by display name, then by code.
bool localeOrder(const QString &a, const QString &b);
void sortLocales(QStringList &codes);
// Plain text order by code points after canonical composition (not a collation, so the same on
// every machine); negative, zero or positive.
int compareTexts(const QString &a, const QString &b);
// Duplicates (exact text) removed, the rest in locale order.
QStringList uniqueSortedLocales(const QStringList &codes);

} // namespace ListingLocales
