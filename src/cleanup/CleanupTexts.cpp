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
    return CleanupTr::tr("마지막 정리: %n일 전", nullptr, int(days));
}

std::optional<QString> lastCleanupText(int days, bool neverCleaned, qint64 reclaimableBytes) {
    if (reclaimableBytes < 10'000'000'000LL)
        return std::nullopt;
    const QString size = ByteCountText::file(reclaimableBytes);
    if (neverCleaned)
        return CleanupTr::tr("정리한 기록이 없습니다 · Xcode 폴더 %1").arg(size);
    if (days < 30)
        return std::nullopt;
    return CleanupTr::tr("정리한 지 %n일 지났습니다 · Xcode 폴더 %1", nullptr, int(days)).arg(size);
}

QString abbreviatedPath(const QString &path, const QString &home) {
    if (home.isEmpty() || home == QLatin1String("/"))
        return path;
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

QString widestSize() {
    return ByteCountText::file(999'900'000'000);
}

QString sectionSummary(qsizetype count, qint64 totalBytes) {
    if (count == 0)
        return {};
    return CleanupTr::tr("%n개 · %1", nullptr, int(count)).arg(ByteCountText::file(totalBytes));
}

QString outputFolderLine(const QString &iosFolder, const QString &androidFolder, const QString &home) {
    QStringList parts;
    if (!iosFolder.isEmpty())
        parts << QStringLiteral("iOS ") + abbreviatedPath(iosFolder, home);
    if (!androidFolder.isEmpty() && androidFolder != iosFolder)
        parts << QStringLiteral("Android ") + abbreviatedPath(androidFolder, home);
    if (parts.isEmpty())
        return CleanupTr::tr("앱 빌드 탭에서 저장 폴더를 지정하면 산출물을 표시합니다.");
    return CleanupTr::tr("저장 폴더: ") + parts.join(QStringLiteral("  ·  "));
}

} // namespace CleanupTexts
