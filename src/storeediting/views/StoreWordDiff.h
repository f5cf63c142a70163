#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The word comparison of the plan's before/after boxes: both texts cut into words (runs of
// letters and numbers) and single other characters, the shortest edit between the two word
// lists, and where the marks start when a long text is shown folded.
namespace StoreWordDiff {

struct Comparison {
    QStringList oldTokens;
    QStringList newTokens;
    QSet<int> oldChanged;
    QSet<int> newChanged;
};

// Concatenated in order the tokens give the text back; an empty text has none.
QStringList tokens(const QString &text);
// The removed old tokens and the inserted new ones of a shortest edit script, with a single
// space between two marked tokens marked too, so two replaced words read as one stretch.
Comparison compare(const QString &oldText, const QString &newText);
// Both sides as their lines and line breaks, nothing marked: what a comparison shows until its
// marks are known.
Comparison unmarked(const QString &oldText, const QString &newText);
// Whether comparing the pair costs more than a frame: what differs between the common start and
// end is long on both sides, as when a long text is rewritten.
bool isCostly(const QString &oldText, const QString &newText);
// Marks a lone U+0020 whose neighbours are both marked; the set grows as the walk goes on.
void bridgeGaps(const QStringList &tokens, QSet<int> &changed);
// Marked indices whose predecessor is not marked.
int runStarts(const QSet<int> &changed);
// The larger of the two sides' run-start counts.
int changedPlaces(const Comparison &comparison);
// More than 160 characters on a side, or a line break in either.
bool isLong(const QString &oldText, const QString &newText);

// Where each side starts while folded: both sides drop the same whole leading lines and keep
// one line above the earliest change of either side.
struct Start {
    int oldStart = 0;
    int newStart = 0;
};
Start collapsedStart(const Comparison &comparison);

// One stretch of a side's tokens that is marked or not.
struct Run {
    QString text;
    bool changed = false;
};
// From start, up to the end or, when limits are given, up to the lineLimit-th line break or past
// characterLimit characters: a folded side shows a few lines, and laying out the rest of a long
// text would cost as much as showing it all.
QList<Run> runs(const QStringList &tokens, const QSet<int> &changed, int start, int lineLimit = -1,
                int characterLimit = -1);

} // namespace StoreWordDiff
