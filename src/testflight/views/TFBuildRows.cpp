#include "testflight/views/TFBuildRows.h"

#include "testflight/views/TFRelativeDate.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {
struct TFBuildRowTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreTestFlightSection)
};
} // namespace

std::optional<int> TFBuildRows::daysUntil(const std::optional<QDateTime> &date, const QDateTime &now) {
    if (!date || !date->isValid()) return std::nullopt;
    const QDateTime from = now.timeSpec() == Qt::TimeZone ? now : now.toLocalTime();
    const QDateTime to = inZoneOf(*date, from);
    qint64 days = from.date().daysTo(to.date());
    // A day counts once its time of day is reached, in either direction.
    if (days > 0 && to.time() < from.time()) --days;
    if (days < 0 && to.time() > from.time()) ++days;
    return int(std::clamp<qint64>(days, -1'000'000, 1'000'000));
}

QString TFBuildRows::detailText(const TFBuild &build, int groupCount, const QDateTime &now) {
    QStringList parts;
    parts << (groupCount > 0 ? TFBuildRowTexts::tr("그룹 %n", nullptr, groupCount) : TFBuildRowTexts::tr("배포한 그룹 없음"));
    if (build.status() != TFBuildStatus::expired) {
        if (const std::optional<int> days = daysUntil(build.expirationDate, now))
            parts << TFBuildRowTexts::tr("만료 D-%n", nullptr, std::max(0, *days));
    }
    return parts.join(QStringLiteral(" · "));
}

VeskColor TFBuildRows::statusColor(TFBuildStatus status) {
    switch (status) {
    case TFBuildStatus::failed:
    case TFBuildStatus::exportComplianceNeeded:
    case TFBuildStatus::betaRejected: return VeskColor::bad;
    case TFBuildStatus::expired: return VeskColor::inkTertiary;
    case TFBuildStatus::waitingForBetaReview:
    case TFBuildStatus::inBetaReview: return VeskColor::orange;
    case TFBuildStatus::betaApproved:
    case TFBuildStatus::externalTesting: return VeskColor::ok;
    case TFBuildStatus::processing:
    case TFBuildStatus::internalTesting:
    case TFBuildStatus::readyForBetaSubmission: return VeskColor::inkSecondary;
    }
    return VeskColor::inkSecondary;
}
