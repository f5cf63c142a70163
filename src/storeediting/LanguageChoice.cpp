#include "storeediting/LanguageChoice.h"

#include "base/TextRules.h"
#include "platform/LocaleNames.h"

#include <QCollator>
#include <QLocale>
#include <QSet>

#include <algorithm>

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

QStringList addable(const QStringList &candidates, const QStringList &existing) {
    QSet<QString> present;
    for (const QString &code : existing) present.insert(code.toLower());
    const QLocale locale;
    struct Named {
        QString code;
        QString name;
    };
    QList<Named> kept;
    for (const QString &code : candidates)
        if (!present.contains(code.toLower()))
            kept.append({code, LocaleNames::displayName(code, locale.name()).value_or(code)});
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(kept.begin(), kept.end(),
                     [&](const Named &a, const Named &b) { return collator.compare(a.name, b.name) < 0; });
    QStringList result;
    for (const Named &n : kept) result.append(n.code);
    return result;
}

} // namespace LanguageChoice
