#include "inspection/ArtifactInspector.h"

#include <QLocale>

#include <limits>

QString ArtifactInspector::hexDigitsOnly(const QString &text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text.toLower()) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f'))
            result.append(c);
    }
    return result;
}

namespace {

// The run of digits and "-" after the first "<name>=", read as a decimal integer.
std::optional<qint64> numberAfter(const QString &text, const QString &name) {
    const qsizetype at = text.indexOf(name + QLatin1Char('='));
    if (at < 0)
        return std::nullopt;
    qsizetype i = at + name.size() + 1;
    QString run;
    while (i < text.size() && (text.at(i).isDigit() || text.at(i) == QLatin1Char('-'))
           && text.at(i).unicode() < 128) {
        run.append(text.at(i));
        ++i;
    }
    bool ok = false;
    const qint64 value = run.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<QString> ArtifactInspector::sdkRangeText(const QString &text) {
    const std::optional<qint64> minimum = numberAfter(text, QStringLiteral("minSdkVersion"));
    if (!minimum)
        return std::nullopt;
    const std::optional<qint64> maximum = numberAfter(text, QStringLiteral("maxSdkVersion"));
    if (maximum && *maximum < std::numeric_limits<qint32>::max())
        return QStringLiteral("SDK %1\u2013%2").arg(*minimum).arg(*maximum);
    return QStringLiteral("SDK %1+").arg(*minimum);
}

QString ArtifactInspector::dayText(const QDateTime &date) {
    return QLocale::c().toString(date.toLocalTime().date(), QStringLiteral("yyyy-MM-dd"));
}
