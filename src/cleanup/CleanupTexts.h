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

} // namespace CleanupTexts
