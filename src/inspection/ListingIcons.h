#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <utility>

// Small pieces of the launcher-icon and locale search of an Android listing preview.
namespace ListingIcons {

struct DensityPath {
    int density = 0;
    QString path;
    friend bool operator==(const DensityPath &, const DensityPath &) = default;
};

// An "application-icon-<density>:'<path>'" line of `aapt2 dump badging`; none for other lines
// and for an empty path. A density that is not a number reads as 0.
std::optional<DensityPath> parseBadgingIconLine(QStringView line);
// Highest density first; equal densities keep their order.
void sortByDensity(QList<DensityPath> &icons);

struct CandidateKey {
    bool isRound = false;
    qsizetype qualifierIndex = 0; // the first qualifier q the path holds as "-q"; else the list's size
    friend auto operator<=>(const CandidateKey &, const CandidateKey &) = default;
};
CandidateKey iconCandidateKey(const QString &path, const QStringList &qualifiers);

// The caller checks that offset + 3 lies inside the bytes.
uint32_t readBigEndianUInt32(const QByteArray &bytes, qsizetype offset);

// Android's pseudo-locales, which no store listing has: "en-XA", "ar-XB", "en-XC", "zz-ZX".
const QSet<QString> &pseudoLocales();
// The icon file types a preview decodes: "png", "webp", "jpg", "jpeg".
const QSet<QString> &iconFileExtensions();

} // namespace ListingIcons
