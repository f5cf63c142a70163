#pragma once

#include "history/BuildRecord.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace HistoryTest {

inline IsoDate::Micros at(int year, int month, int day, int hour, int minute, int second, int micros = 0) {
    const QDateTime utc(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
    return IsoDate::Micros(std::chrono::microseconds(utc.toSecsSinceEpoch() * 1'000'000 + micros));
}

// A succeeded iOS record finishing `minutes` after a fixed instant.
inline BuildRecord record(int minutes, const QString &title = QStringLiteral("App"),
                          AppPlatform platform = AppPlatform::ios) {
    BuildRecord r;
    r.id = QUuid::createUuid();
    r.platform = platform;
    r.title = title;
    r.projectIdentity = QStringLiteral("/p/") + title;
    r.target = title;
    r.finishedAt = at(2024, 3, 4, 5, 0, 0) + std::chrono::minutes(minutes);
    return r;
}

} // namespace HistoryTest

#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
