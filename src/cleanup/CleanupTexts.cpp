#include "cleanup/CleanupTexts.h"

#include "cleanup/CleanupTr.h"

#include "platform/ByteCountText.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace CleanupTexts {
std::optional<int> daysSince(const std::optional<QDateTime> &last, const QDateTime &now) {
    if (!last || !last->isValid())
        return std::nullopt;
    const qint64 days = last->secsTo(now) / 86400;
    return days < 1 ? 0 : static_cast<int>(std::min<qint64>(days, std::numeric_limits<int>::max()));
}

QString lastCleanupLabel(int days) {
    if (days == 0)
        return CleanupTr::tr("마지막 정리: 오늘");
    return CleanupTr::tr("마지막 정리: %1일 전").arg(days);
}

std::optional<QString> lastCleanupText(int days, bool neverCleaned, qint64 reclaimableBytes) {
    if (reclaimableBytes < 10'000'000'000LL)
        return std::nullopt;
    const QString size = ByteCountText::file(reclaimableBytes);
    if (neverCleaned)
        return CleanupTr::tr("정리한 기록이 없습니다 · Xcode 폴더 %1").arg(size);
    if (days < 30)
        return std::nullopt;
    return CleanupTr::tr("정리한 지 %1일 지났습니다 · Xcode 폴더 %2").arg(days).arg(size);
}

} // namespace CleanupTexts
