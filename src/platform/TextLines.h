#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Cutting text and tool output into lines. Every reader keeps the line-ending rules its format
// or its tool has, so the rules are options here rather than one rule for all: build tools end
// lines at LF or CR (progress lines are CR-terminated), device tools and project files at every
// Unicode line break, and a properties file keeps its empty lines where a log drops them.
namespace TextLines {

enum class Ends {
    lfCr,     // LF and CR
    anyBreak, // LF, CR, VT, FF, NEL, U+2028 and U+2029
    lf,       // LF alone, a CR stays in its line; for split() only, never a stream's rule
};

// How tool output bytes become text.
enum class Decoding {
    utf8WithReplacement, // invalid sequences become U+FFFD
    utf8ElseLatin1,      // a piece that is not valid UTF-8 is read as ISO Latin-1, byte for character
};

bool isBreak(char32_t c, Ends ends = Ends::anyBreak);

struct SplitRules {
    Ends ends = Ends::anyBreak;
    // False where a format splits at each break character on its own, so that a CR LF pair
    // leaves an empty line between its halves.
    bool crLfIsOneBreak = true;
    // Kept, an empty text gives one empty line and a text ending in a break ends with an empty line.
    bool keepEmpty = false;
    // The CRs at either end of a line are dropped (before empty lines are judged): what is left
    // of lines a tool redrew with CR, or ended with CR LF, under Ends::lf.
    bool trimCarriageReturns = false;
};

QStringList split(QStringView text, SplitRules rules = {});

QString decode(QByteArrayView bytes, Decoding decoding);

// How many bytes text takes as UTF-8, without encoding it (a lone surrogate counts as the three
// bytes of its replacement character).
qsizetype utf8Length(QStringView text);

// The rules of a stream of tool output. Its empty lines are always dropped, so blank lines and
// the gap of a CR LF pair never reach a log.
struct StreamRules {
    Ends ends = Ends::lfCr;
    Decoding decoding = Decoding::utf8WithReplacement;

    friend bool operator==(const StreamRules &, const StreamRules &) = default;
};

// Complete lines joined with "\n" (no trailing line feed), and how many there are. Tools print
// far more lines than a per-line object could carry at pipe speed, so lines travel in blocks.
struct LineBlock {
    QString text;
    qsizetype count = 0;
    QStringList lines() const { return count == 0 ? QStringList() : text.split(QLatin1Char('\n')); }
};

// Bytes of a line whose terminator has not arrived yet. Each line is decoded on its own, so a
// broken sequence never reaches across a line end and one undecodable line leaves the others as
// they are. Under Ends::anyBreak a line that ends at NEL, U+2028 or U+2029 but at no single-byte
// break waits for the next one (or the end of the stream): which characters those bytes are
// depends on how the whole line decodes.
class LineBuffer {
public:
    static constexpr qsizetype forcedLineLength = 65536;

    explicit LineBuffer(StreamRules rules = {}) : m_rules(rules) { Q_ASSERT(rules.ends != Ends::lf); }

    // The complete lines in data, in order.
    LineBlock appendBlock(const char *data, qsizetype size);
    QStringList append(const char *data, qsizetype size) { return appendBlock(data, size).lines(); }
    // The pending bytes as lines; empty when they decode to nothing.
    LineBlock flushBlock();
    // flushBlock's lines joined with "\n" (one line under Ends::lfCr), or nullopt when none.
    std::optional<QString> flush();

private:
    LineBlock appendGeneral(const char *data, qsizetype size);
    void cutOverlongLine(LineBlock &block);

    StreamRules m_rules;
    QByteArray m_pending;
};

} // namespace TextLines
