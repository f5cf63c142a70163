#pragma once

#include "kit/VeskPalette.h"
#include "testflight/TFRecords.h"

#include <QDateTime>
#include <QString>

#include <optional>

// What a row of the build list says besides the build's number and state.
namespace TFBuildRows {
// Whole calendar days from now to date in local time, rounded toward zero (negative when past);
// none without a date.
std::optional<int> daysUntil(const std::optional<QDateTime> &date, const QDateTime &now);
// "그룹 2" or "배포한 그룹 없음", then "만료 D-n" while the build is not expired and has an
// expiry date (a passed date counts as 0), joined by " · ".
QString detailText(const TFBuild &build, int groupCount, const QDateTime &now);
// The colour a build's state tag is drawn in, wherever a build's state shows.
VeskColor statusColor(TFBuildStatus status);
} // namespace TFBuildRows
