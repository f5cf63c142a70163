#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringView>

// Where a wrapped line may break beyond what Unicode's line-breaking rules say. Japanese is
// written without spaces, and those rules let a line break between any two of its letters, so a
// word is split across two lines ("選" over "択…"). A Japanese text here breaks only between its
// phrases: after a phrase's kana ending or particle, where kanji and katakana meet, and wherever
// Unicode breaks between other letters (a space, punctuation). A particle stays with the Latin
// word before it ("Xcodeが"). A phrase wider than its line still breaks inside, as a text layout
// breaks a long word. Chinese, which reads well broken between any two characters, and Korean,
// which breaks at its spaces, are left as they are, but for one rule that holds in every text: a
// count stays with the Han or katakana noun or counter beside it ("プロファイル3個", "2言語", "3个").
namespace LineBreaks {

// Whether text reads as Japanese: it holds kana.
bool isJapanese(QStringView text);

// Whether a line must not break before text[at] (0 < at < size), though Unicode would allow it.
// japanese: isJapanese(text), given by a caller that asks for many places of one text; without
// it only a count keeps to its noun.
bool keepsTogether(QStringView text, qsizetype at, bool japanese);

// text with a word joiner (U+2060), which a text layout never breaks beside and draws as
// nothing, at every place keepsTogether names; and where each of its places stood in text.
struct Joined {
    QString text;
    // from[i]: the place in the original text of place i of text (a joiner stands for the
    // character after it); size text.size() + 1. Empty when no joiner was put in.
    QList<qsizetype> from;
    qsizetype original(qsizetype at) const { return from.isEmpty() ? at : from.at(at); }
};
Joined joined(const QString &text);

// joined(text).text with the joiners left out of each stretch wider than width in font: a word
// of a label that wraps at its word boundaries only (a QLabel) would run past its line, where a
// phrase with no room still breaks inside. The text as it is when nothing is to be joined.
QString joinedWithin(const QString &text, const QFont &font, double width);

// text without the word joiners joined() puts in: what a reader selects and copies.
QString withoutJoiners(QString text);

// How wide the widest stretch of text is that a wrapped line never breaks inside (a word, a
// Japanese phrase) in font: the least room a column needs to break text only between them.
double widestUnbroken(const QString &text, const QFont &font);

} // namespace LineBreaks
