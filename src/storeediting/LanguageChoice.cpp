#include "storeediting/LanguageChoice.h"

#include "base/DateText.h"
#include "base/SearchQuery.h"
#include "base/TextRules.h"
#include "platform/LocaleNames.h"

#include <QCollator>
#include <QSet>

#include <algorithm>

namespace LanguageChoice {

QString displayName(const QString &code) {
    return LocaleNames::displayName(code).value_or(code);
}

QStringList filtered(const QStringList &available, const QString &query) {
    const SearchQuery q(TextRules::trimmed(query, TextRules::TrimSet::whitespace));
    if (q.isEmpty()) return available;
    QStringList result;
    for (const QString &code : available)
        if (q.foundIn(code) || q.foundIn(displayName(code))) result << code;
    return result;
}

QStringList addable(const QStringList &candidates, const QStringList &existing) {
    QSet<QString> present;
    for (const QString &code : existing)
        present.insert(code.toLower());
    struct Named {
        QString code;
        QString name;
    };
    QList<Named> kept;
    for (const QString &code : candidates)
        if (!present.contains(code.toLower())) kept.append({code, displayName(code)});
    QCollator collator(DateText::displayLocale());
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(kept.begin(), kept.end(),
                     [&](const Named &a, const Named &b) { return collator.compare(a.name, b.name) < 0; });
    QStringList result;
    for (const Named &n : kept) result.append(n.code);
    return result;
}

} // namespace LanguageChoice
