#pragma once

#include <QString>
#include <QStringList>

// The store languages a listing can add, as the add-language sheet offers and searches them.
namespace LanguageChoice {

// The language's name for people, or the code itself when the platform knows none.
QString displayName(const QString &code);
// The codes whose code or name holds the query (blanks around it ignored, case ignored), in the
// order given; all of them for an empty query.
QStringList filtered(const QStringList &available, const QString &query);

} // namespace LanguageChoice
