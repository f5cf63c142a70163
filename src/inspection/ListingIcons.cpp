#include "inspection/ListingIcons.h"

#include <algorithm>

namespace ListingIcons {

std::optional<DensityPath> parseBadgingIconLine(QStringView line) {
    static const QLatin1String prefix("application-icon-");
    if (!line.startsWith(prefix)) return std::nullopt;
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0) return std::nullopt;
    bool ok = false;
    const int density = line.mid(prefix.size(), std::max<qsizetype>(colon - prefix.size(), 0)).toInt(&ok);

    QStringView path = line.mid(colon + 1);
    const auto isTrimmed = [](QChar c) { return c == QLatin1Char('\'') || c == QLatin1Char(' '); };
    while (!path.isEmpty() && isTrimmed(path.front()))
        path = path.mid(1);
    while (!path.isEmpty() && isTrimmed(path.back()))
        path.chop(1);
    if (path.isEmpty()) return std::nullopt;
    return DensityPath{ok ? density : 0, path.toString()};
}

void sortByDensity(QList<DensityPath> &icons) {
    std::stable_sort(icons.begin(), icons.end(),
                     [](const DensityPath &a, const DensityPath &b) { return a.density > b.density; });
}

CandidateKey iconCandidateKey(const QString &path, const QStringList &qualifiers) {
    CandidateKey key;
    key.isRound = path.contains(QLatin1String("_round"));
    key.qualifierIndex = qualifiers.size();
    for (qsizetype i = 0; i < qualifiers.size(); ++i) {
        if (path.contains(QLatin1Char('-') + qualifiers[i])) {
            key.qualifierIndex = i;
            break;
        }
    }
    return key;
}

uint32_t readBigEndianUInt32(const QByteArray &bytes, qsizetype offset) {
    const auto byte = [&](qsizetype i) { return uint32_t(uint8_t(bytes[offset + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

const QSet<QString> &pseudoLocales() {
    static const QSet<QString> locales{QStringLiteral("en-XA"), QStringLiteral("ar-XB"), QStringLiteral("en-XC"),
                                       QStringLiteral("zz-ZX")};
    return locales;
}

const QSet<QString> &iconFileExtensions() {
    static const QSet<QString> extensions{QStringLiteral("png"), QStringLiteral("webp"), QStringLiteral("jpg"),
                                          QStringLiteral("jpeg")};
    return extensions;
}

} // namespace ListingIcons
