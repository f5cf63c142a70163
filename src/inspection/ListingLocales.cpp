#include "inspection/ListingLocales.h"

#include "platform/LocaleNames.h"

#include <algorithm>

namespace {

bool isLanguage(const QString &lower, QLatin1String language) {
    return lower == language || lower.startsWith(language + QLatin1Char('-')) ||
           lower.startsWith(language + QLatin1Char('_'));
}

// The code in the form the locale data reads: Android's qualifiers turned into BCP 47.
QString localeIdentifier(const QString &code) {
    QString identifier = code;
    if (identifier.startsWith(QLatin1String("b+")))
        identifier = identifier.mid(2).replace(QLatin1Char('+'), QLatin1Char('-'));
    else if (identifier.size() == 6 && identifier.mid(2, 2) == QLatin1String("-r"))
        identifier = identifier.left(2) + QLatin1Char('-') + identifier.right(2);
    return identifier;
}

} // namespace

namespace ListingLocales {

int localeRank(const QString &code) {
    const QString lower = code.toLower();
    if (isLanguage(lower, QLatin1String("ko"))) return 0;
    if (isLanguage(lower, QLatin1String("en"))) return 1;
    return 2;
}

QString localeDisplayName(const QString &code) {
    return LocaleNames::displayName(localeIdentifier(code)).value_or(code);
}

bool localeOrder(const QString &a, const QString &b) {
    const int rankA = localeRank(a);
    const int rankB = localeRank(b);
    if (rankA != rankB) return rankA < rankB;
    const int names = compareTexts(localeDisplayName(a), localeDisplayName(b));
    if (names != 0) return names < 0;
    return compareTexts(a, b) < 0;
}

int compareTexts(const QString &a, const QString &b) {
    const QString na = a.normalized(QString::NormalizationForm_C);
    const QString nb = b.normalized(QString::NormalizationForm_C);
    const QList<uint> ua = na.toUcs4();
    const QList<uint> ub = nb.toUcs4();
    const auto [ia, ib] = std::mismatch(ua.cbegin(), ua.cend(), ub.cbegin(), ub.cend());
    if (ia == ua.cend()) return ib == ub.cend() ? 0 : -1;
    if (ib == ub.cend()) return 1;
    return *ia < *ib ? -1 : 1;
}

void sortLocales(QStringList &codes) {
    std::stable_sort(codes.begin(), codes.end(), localeOrder);
}

QStringList uniqueSortedLocales(const QStringList &codes) {
    QStringList unique;
    for (const QString &code : codes) {
        if (!unique.contains(code)) unique.append(code);
    }
    sortLocales(unique);
    return unique;
}

} // namespace ListingLocales
