#pragma once

#include <QFontMetricsF>
#include <QString>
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

// Text from outside (a review, a project's name, a tool's words) as every paint takes it, before
// anything measures or shapes it: each run of combining marks cut as a search cuts it (composing
// and shaping a run of thousands costs the square of its length, and no script stacks more on a
// letter), and, for a given number of lines, no more than a search reads of it, which is more
// than any window's lines hold. lines 0: as many lines as it takes, the whole text kept.
QString readable(QStringView text, int lines);

// The start of text that lines lines of width show in the metrics' font: the readable text, cut
// where a line may break after the most those lines can hold. Shaping it gives those lines as the
// whole text would.
QString forLines(QStringView text, const QFontMetricsF &metrics, double width, int lines);

// One line of text at width, elided as QFontMetricsF::elidedText elides the whole text, from the
// part of it the line can show (its start, its end, or both, by mode); a '\n' reads as a blank.
QString elidedLine(QStringView text, const QFontMetricsF &metrics, double width, Qt::TextElideMode mode);

// How wide text is on one line, measured only as far as a line of upTo holds: the whole width
// when it is narrower than that, at least upTo otherwise.
double lineAdvance(QStringView text, const QFontMetricsF &metrics, double upTo);
// Wider than any window a line stands in: what a size is measured up to.
constexpr double widestLine = 8192;

} // namespace TextCut
