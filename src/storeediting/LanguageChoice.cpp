#include "storeediting/LanguageChoice.h"

#include "base/TextRules.h"

#include <QLocale>

namespace LanguageChoice {

QString displayName(const QString &code) {
    const QLocale locale(QString(code).replace(QLatin1Char('-'), QLatin1Char('_')));
    if (code.isEmpty() || locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) return code;
    QString name = locale.nativeLanguageName();
    if (name.isEmpty()) return code;
    // A regional variant names its region, so "en-US" and "en-GB" read apart.
    if (code.contains(QLatin1Char('-')) && !locale.nativeTerritoryName().isEmpty())
        name += QStringLiteral(" (") + locale.nativeTerritoryName() + QLatin1Char(')');
    return name;
}

QStringList filtered(const QStringList &available, const QString &query) {
    const QString q = TextRules::trimmed(query, TextRules::TrimSet::whitespace).toLower();
    if (q.isEmpty()) return available;
    QStringList result;
    for (const QString &code : available)
        if (code.toLower().contains(q) || displayName(code).toLower().contains(q)) result << code;
    return result;
}

} // namespace LanguageChoice
