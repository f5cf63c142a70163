#pragma once

#include <QFontMetricsF>
#include <QStringView>

// What of a long text a few wrapped lines can show, found before anything is laid out: a text
// layout shapes a whole paragraph on its first line, so a description of 4,000 characters costs
// as much for its first four lines as for all of them. A cut that holds at least what the lines
// can hold, ending where a line may break, gives those lines exactly as the whole text does; a
// caller lays the cut out and, when it runs out before its lines do, cuts again with more.
namespace TextCut {

// The narrowest advance a character of text has in the metrics' font; the characters that take
// no room (marks, joiners, controls) are left out. 0 when none takes any.
double narrowestAdvance(QStringView text, const QFontMetricsF &metrics);

// The most characters lines lines of width can hold when none is narrower than narrowest (with a
// character more on each, where the line breaks); the whole text when narrowest is 0.
qsizetype heldBy(QStringView text, double width, int lines, double narrowest);

// Where a cut keeping at least characters of text ends: at the first place at or after it where
// a line may break, or at the text's end.
qsizetype cutAfter(QStringView text, qsizetype characters);

} // namespace TextCut
