#include "base/DateText.h"

namespace DateText {

QString day(const QDateTime &instant) {
    return QLocale::c().toString(instant.toLocalTime().date(), QStringLiteral("yyyy-MM-dd"));
}

QString minute(const QDateTime &instant, const QLocale &locale) {
    return locale.toString(instant.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace DateText
