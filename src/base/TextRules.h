#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Text as users count and compare it.
namespace TextRules {

enum class TrimSet {
    spacesAndTabs,        // U+0020 and U+0009 only
    whitespace,           // Unicode spaces (Zs) and tab, no line breaks
    whitespaceAndNewlines // the above plus LF, VT, FF, CR, NEL, U+2028, U+2029
};

// LF, VT, FF, CR, NEL, U+2028 and U+2029: the line breaks of the last set.
bool isLineBreak(char32_t c);
// The last set holds what QString::trimmed() takes (QChar::isSpace); naming the set says which one
// a caller means.
QString trimmed(const QString &text, TrimSet set = TrimSet::whitespaceAndNewlines);
// The same as a view into text: nothing is copied (a reader of many lines trims each in place).
QStringView trimmed(QStringView text, TrimSet set = TrimSet::whitespaceAndNewlines);
// The text without any of `characters` at either end (the colons around a Gradle path, the
// quotes and blanks around a CSV field): for sets of a format, not of white space.
QString trimmed(const QString &text, QStringView characters);
// The text trimmed of white space and line breaks, or fallback when nothing is left.
QString trimmedOr(const QString &text, const QString &fallback);

// User-perceived characters (grapheme clusters), as store limits count them.
int graphemeCount(const QString &text);
// The first maxCount grapheme clusters, never splitting one.
QString graphemePrefix(const QString &text, int maxCount);

// Compares runs of digits by their value and everything else character by character, as a
// numeric string comparison without locale does ("android-9" < "android-35"): -1, 0 or 1.
int numericCompare(const QString &a, const QString &b);

// The text with each run of combining marks cut to its first maxRun. No script stacks more than a
// few on one letter, while a run of thousands, which text from outside can hold, costs the square
// of its length to compose or to shape: text from outside is cut so before that work.
QString marksCut(QStringView text, int maxRun = 30);

// A name from outside (a profile, a file, an app, a tester) as it is drawn: control characters
// written out as escapes (a line feed as "\n", BEL as "\x07"), explicit direction controls
// removed (an override inside "invoice\u202Egpj.exe" makes it read "invoiceexe.jpg"), and a name
// holding right-to-left letters isolated (U+2068 … U+2069) so that it cannot reorder the text
// around it; a run of combining marks is cut as marksCut cuts it. Other names come back as they
// are. For display only: never for paths or ids.
QString shownName(const QString &name);

// Whether strictInteger takes a leading "+" or "-": a date's or a version's parts are digits only.
enum class IntegerSign { allowed, refused };
// A decimal integer as tools, stored facts and form fields write one: an optional "+" or "-" (where
// sign allows it) and ASCII digits, nothing else (no blanks, no other digits), inside 64 bits; none
// otherwise.
std::optional<qint64> strictInteger(QStringView text, IntegerSign sign = IntegerSign::allowed);
// The particles whose form follows the sound that ends the noun before them, and 에서, which has
// one form but is set on or off the noun as they are.
enum class Particle {
    topic,   // 은 / 는
    subject, // 이 / 가
    object,  // 을 / 를
    with,    // 과 / 와
    toward,  // 으로 / 로 (로 also after a final ㄹ)
    at       // 에서
};
// noun followed by the particle its last sound takes. After Hangul the particle is written on
// ("스크린샷은"); after a Latin name or a number it stands one space apart, as the program's
// texts set particles off from such names ("xcrun 을", "AAB 를"). A Latin name in capitals or
// without a vowel ("AAB", "png") is read letter by letter (L, M, N and R end in a consonant), any
// other as a loanword ("gradle 을", "retrofit 을", "Xcode 를"); numbers are read as Korean reads
// them ("1.2 (45) 를", "1000×1000 은"), a percent sign as 퍼센트. A noun nothing tells the sound
// of (a sign, another script) takes the form after a vowel: never both forms.
// Shown in another language (DateText::displayLocale), the noun comes back as it is: the text it
// fills in is one whole sentence, which that language's catalogue words around the bare noun.
QString withParticle(const QString &noun, Particle particle);
// Names inside a sentence ("the description, keywords and subtitle"), joined as the display
// language joins a list of them. Korean keeps the " · " its texts join names with.
QString listInSentence(const QStringList &names);

// A label and its value as the language shown writes the pair: "서명: 업로드 키", "签名：上传密钥".
// Both are put in whole, whatever they hold.
QString labelled(const QString &label, const QString &value);

// Canonical composition, applied before two texts are compared.
inline QString nfc(const QString &text) { return text.normalized(QString::NormalizationForm_C); }

} // namespace TextRules
