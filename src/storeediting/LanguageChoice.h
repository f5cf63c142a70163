#pragma once

#include <QString>
#include <QStringList>

// The store languages a listing can add, as the add-language sheet offers and searches them.
namespace LanguageChoice {

// The language's name for people in the language the program is shown in ("일본어", "영어(미국)"),
// or the code itself when the locale data knows none. Everything shown, searched and sorted uses it.
QString displayName(const QString &code);
// The codes whose code or name holds the query (blanks around it ignored, case ignored), in the
// order given; all of them for an empty query.
QStringList filtered(const QStringList &available, const QString &query);
// The candidates (a store's own list) that the listing does not have yet, compared without
// regard to case and kept as the candidate list writes them, sorted by their display names as
// the file manager sorts names in that language; a code without a name sorts by itself, and
// equal names keep their candidate order.
QStringList addable(const QStringList &candidates, const QStringList &existing);

} // namespace LanguageChoice
