#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The cleanup screen's reminder texts and the date they count from.
namespace CleanupTexts {

// Whole days from last to now, truncated; 0 for less than a day and for a date in the future.
std::optional<int> daysSince(const std::optional<QDateTime> &last, const QDateTime &now);
// "마지막 정리: 오늘", or "마지막 정리: N일 전".
QString lastCleanupLabel(int days);
// The reminder when the reclaimable Xcode folders hold 10 GB or more and the last cleanup is
// 30 days or more ago (or never happened); none otherwise.
std::optional<QString> lastCleanupText(int days, bool neverCleaned, qint64 reclaimableBytes);

// The path with the home folder shown as "~" (only the folder itself or what lies below it).
QString abbreviatedPath(const QString &path, const QString &home);
// The widest size a row shows ("999.9 GB"), for the column the sizes line up in.
QString widestSize();
// A panel header: "N개 · size", or empty for an empty list.
QString sectionSummary(qsizetype count, qint64 totalBytes);
// The header's output-folder line: "저장 폴더: iOS ~/out  ·  Android ~/apk", or the hint to set
// one. androidFolder equal to iosFolder is left out.
QString outputFolderLine(const QString &iosFolder, const QString &androidFolder, const QString &home);

} // namespace CleanupTexts
