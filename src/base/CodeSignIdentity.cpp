#include "base/CodeSignIdentity.h"

#include "base/DateText.h"
#include "base/TextRules.h"

#include <QCoreApplication>

std::optional<QString> CodeSignIdentity::nameTeamID(const QString &name) {
    const qsizetype open = name.lastIndexOf(QLatin1Char('('));
    if (open < 0)
        return std::nullopt;
    const qsizetype close = name.indexOf(QLatin1Char(')'), open + 1);
    if (close < 0)
        return std::nullopt;
    const QString inside = TextRules::trimmed(name.mid(open + 1, close - open - 1), TextRules::TrimSet::whitespace);
    if (inside.size() != 10)
        return std::nullopt;
    for (QChar c : inside)
        if (!c.isLetterOrNumber())
            return std::nullopt;
    return inside;
}

int CodeSignIdentity::daysUntilExpiry(const QDateTime &expiry, const QDateTime &now) {
    return static_cast<int>(now.toLocalTime().date().daysTo(expiry.toLocalTime().date()));
}

bool CodeSignIdentity::isExpiringSoon(const std::optional<QDateTime> &expiry, const QDateTime &now) {
    if (!expiry || *expiry < now)
        return false;
    return daysUntilExpiry(*expiry, now) < 31;
}

// Fewer than 31 days from now's local day to the expiry's is an expiry before the 31st local day
// after now's has begun.
CodeSignIdentity::SoonWindow::SoonWindow(const QDateTime &now)
    : m_now(now.toUTC()), m_end(now.toLocalTime().date().addDays(31).startOfDay().toUTC()) {}

std::optional<QString> CodeSignIdentity::expiryText(const std::optional<QDateTime> &expiry, const QDateTime &now) {
    if (!expiry)
        return std::nullopt;
    if (*expiry < now)
        return QCoreApplication::translate("CodeSignIdentity", "만료됨");
    if (isExpiringSoon(expiry, now))
        return QStringLiteral("D-") + QString::number(daysUntilExpiry(*expiry, now));
    return std::nullopt;
}

QString CodeSignIdentity::expiryDateText(const QDateTime &date) {
    return DateText::day(date);
}
