#include "storeediting/views/StoreWordDiff.h"

#include "base/TextRules.h"

#include <QHash>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>
#include <vector>

namespace StoreWordDiff {
namespace {

bool isWordCharacter(const QString &character) {
    if (character.isEmpty())
        return false;
    const char32_t first = character.at(0).isHighSurrogate() && character.size() > 1
                               ? QChar::surrogateToUcs4(character.at(0), character.at(1))
                               : character.at(0).unicode();
    return QChar::isLetterOrNumber(first);
}

// A shortest edit script between a[aLo, aHi) and b[bLo, bHi) in linear space (Myers' middle snake,
// applied recursively): the indices of removed old and inserted new tokens. The common start and
// end are taken off first, so a small edit in a long text costs little; two unrelated texts cost
// time in proportion to their lengths times the edit, and memory only in proportion to the lengths.
class ShortestEdit {
public:
    ShortestEdit(const std::vector<int> &a, const std::vector<int> &b, QSet<int> &removed, QSet<int> &inserted)
        : m_a(a), m_b(b), m_removed(removed), m_inserted(inserted) {
        const size_t room = 2 * (a.size() + b.size()) + 4;
        m_forward.resize(room);
        m_backward.resize(room);
    }

    void compare(int aLo, int aHi, int bLo, int bHi) {
        while (aLo < aHi && bLo < bHi && m_a[size_t(aLo)] == m_b[size_t(bLo)]) {
            ++aLo;
            ++bLo;
        }
        while (aLo < aHi && bLo < bHi && m_a[size_t(aHi - 1)] == m_b[size_t(bHi - 1)]) {
            --aHi;
            --bHi;
        }
        if (aLo == aHi) {
            for (int y = bLo; y < bHi; ++y)
                m_inserted.insert(y);
            return;
        }
        if (bLo == bHi) {
            for (int x = aLo; x < aHi; ++x)
                m_removed.insert(x);
            return;
        }
        const std::optional<std::pair<int, int>> split = middle(aLo, aHi, bLo, bHi);
        if (!split) {
            // Cannot happen for a finite pair; everything removed and inserted is still an edit.
            for (int x = aLo; x < aHi; ++x)
                m_removed.insert(x);
            for (int y = bLo; y < bHi; ++y)
                m_inserted.insert(y);
            return;
        }
        compare(aLo, split->first, bLo, split->second);
        compare(split->first, aHi, split->second, bHi);
    }

private:
    // A point on a shortest path through the range where the paths from both ends meet.
    std::optional<std::pair<int, int>> middle(int aLo, int aHi, int bLo, int bHi) {
        const int n = aHi - aLo;
        const int m = bHi - bLo;
        const int maxD = (n + m + 1) / 2;
        const int offset = maxD + 1;
        const int length = 2 * maxD + 3;
        std::fill(m_forward.begin(), m_forward.begin() + length, -1);
        std::fill(m_backward.begin(), m_backward.begin() + length, -1);
        m_forward[size_t(offset + 1)] = 0;
        m_backward[size_t(offset + 1)] = 0;
        const int delta = n - m;
        // With an odd difference the forward paths reach the meeting first, else the backward ones.
        const bool forwardMeets = delta % 2 != 0;
        int kForwardStart = 0, kForwardEnd = 0, kBackwardStart = 0, kBackwardEnd = 0;
        const auto a = [&](int x) { return m_a[size_t(aLo + x)]; };
        const auto b = [&](int y) { return m_b[size_t(bLo + y)]; };
        for (int d = 0; d < maxD; ++d) {
            for (int k = -d + kForwardStart; k <= d - kForwardEnd; k += 2) {
                const size_t at = size_t(offset + k);
                int x = (k == -d || (k != d && m_forward[at - 1] < m_forward[at + 1])) ? m_forward[at + 1]
                                                                                       : m_forward[at - 1] + 1;
                int y = x - k;
                while (x < n && y < m && a(x) == b(y)) {
                    ++x;
                    ++y;
                }
                m_forward[at] = x;
                if (x > n) {
                    kForwardEnd += 2;
                } else if (y > m) {
                    kForwardStart += 2;
                } else if (forwardMeets) {
                    const int other = offset + delta - k;
                    if (other >= 0 && other < length && m_backward[size_t(other)] != -1 &&
                        x >= n - m_backward[size_t(other)])
                        return std::make_pair(aLo + x, bLo + y);
                }
            }
            for (int k = -d + kBackwardStart; k <= d - kBackwardEnd; k += 2) {
                const size_t at = size_t(offset + k);
                int x = (k == -d || (k != d && m_backward[at - 1] < m_backward[at + 1])) ? m_backward[at + 1]
                                                                                         : m_backward[at - 1] + 1;
                int y = x - k;
                while (x < n && y < m && a(n - x - 1) == b(m - y - 1)) {
                    ++x;
                    ++y;
                }
                m_backward[at] = x;
                if (x > n) {
                    kBackwardEnd += 2;
                } else if (y > m) {
                    kBackwardStart += 2;
                } else if (!forwardMeets) {
                    const int other = offset + delta - k;
                    if (other >= 0 && other < length && m_forward[size_t(other)] != -1) {
                        const int forwardX = m_forward[size_t(other)];
                        const int forwardY = offset + forwardX - other;
                        if (forwardX >= n - x) return std::make_pair(aLo + forwardX, bLo + forwardY);
                    }
                }
            }
        }
        return std::nullopt;
    }

    const std::vector<int> &m_a;
    const std::vector<int> &m_b;
    QSet<int> &m_removed;
    QSet<int> &m_inserted;
    std::vector<int> m_forward;
    std::vector<int> m_backward;
};

// Tokens as numbers, equal numbers for equal tokens, so the comparison compares integers.
void number(const QStringList &first, const QStringList &second, std::vector<int> &a, std::vector<int> &b) {
    QHash<QString, int> ids;
    const auto idOf = [&](const QString &token) {
        auto known = ids.constFind(token);
        if (known == ids.constEnd()) known = ids.insert(token, int(ids.size()));
        return *known;
    };
    a.reserve(size_t(first.size()));
    for (const QString &token : first)
        a.push_back(idOf(token));
    b.reserve(size_t(second.size()));
    for (const QString &token : second)
        b.push_back(idOf(token));
}

int firstLine(const QStringList &tokens, const QSet<int> &changed) {
    const int first = *std::min_element(changed.cbegin(), changed.cend());
    int lines = 0;
    for (int i = 0; i < first; ++i)
        if (tokens.at(i) == QLatin1String("\n"))
            ++lines;
    return lines;
}

int startAfterLines(const QStringList &tokens, int skip) {
    if (skip <= 0)
        return 0;
    int seen = 0;
    for (int i = 0; i < tokens.size(); ++i)
        if (tokens.at(i) == QLatin1String("\n") && ++seen == skip)
            return i + 1;
    return 0;
}

} // namespace

QStringList tokens(const QString &text) {
    QStringList result;
    if (text.isEmpty())
        return result;
    QString word;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype begin = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        const QString character = text.mid(begin, end - begin);
        begin = end;
        if (isWordCharacter(character)) {
            word += character;
            continue;
        }
        if (!word.isEmpty())
            result << word;
        word.clear();
        result << character;
    }
    if (!word.isEmpty())
        result << word;
    return result;
}

void bridgeGaps(const QStringList &tokens, QSet<int> &changed) {
    for (int i = 0; i < tokens.size(); ++i)
        if (!changed.contains(i) && tokens.at(i) == QLatin1String(" ") && changed.contains(i - 1)
            && changed.contains(i + 1))
            changed.insert(i);
}

Comparison compare(const QString &oldText, const QString &newText) {
    Comparison result{tokens(oldText), tokens(newText), {}, {}};
    std::vector<int> a;
    std::vector<int> b;
    number(result.oldTokens, result.newTokens, a, b);
    ShortestEdit(a, b, result.oldChanged, result.newChanged).compare(0, int(a.size()), 0, int(b.size()));
    bridgeGaps(result.oldTokens, result.oldChanged);
    bridgeGaps(result.newTokens, result.newChanged);
    return result;
}

Comparison unmarked(const QString &oldText, const QString &newText) {
    // Whole lines and their breaks: nothing is marked, so words need not be told apart.
    const auto lines = [](const QString &text) {
        QStringList pieces;
        qsizetype start = 0;
        for (qsizetype end = text.indexOf(QLatin1Char('\n')); end >= 0; end = text.indexOf(QLatin1Char('\n'), start)) {
            if (end > start) pieces << text.mid(start, end - start);
            pieces << QStringLiteral("\n");
            start = end + 1;
        }
        if (start < text.size()) pieces << text.mid(start);
        return pieces;
    };
    return {lines(oldText), lines(newText), {}, {}};
}

bool isCostly(const QString &oldText, const QString &newText) {
    const qsizetype shorter = std::min(oldText.size(), newText.size());
    qsizetype start = 0;
    while (start < shorter && oldText.at(start) == newText.at(start))
        ++start;
    qsizetype end = 0;
    while (end < shorter - start && oldText.at(oldText.size() - 1 - end) == newText.at(newText.size() - 1 - end))
        ++end;
    // The comparison's time grows with the product of what is left on each side.
    const qsizetype oldLeft = oldText.size() - start - end;
    const qsizetype newLeft = newText.size() - start - end;
    return oldLeft * newLeft > 600 * 600;
}

int runStarts(const QSet<int> &changed) {
    int count = 0;
    for (int index : changed)
        if (!changed.contains(index - 1))
            ++count;
    return count;
}

int changedPlaces(const Comparison &comparison) {
    return std::max(runStarts(comparison.oldChanged), runStarts(comparison.newChanged));
}

bool isLong(const QString &oldText, const QString &newText) {
    return TextRules::graphemeCount(oldText) > 160 || TextRules::graphemeCount(newText) > 160
           || oldText.contains(QLatin1Char('\n')) || newText.contains(QLatin1Char('\n'));
}

Start collapsedStart(const Comparison &comparison) {
    std::optional<int> line;
    if (!comparison.oldChanged.isEmpty())
        line = firstLine(comparison.oldTokens, comparison.oldChanged);
    if (!comparison.newChanged.isEmpty()) {
        const int newLine = firstLine(comparison.newTokens, comparison.newChanged);
        line = line ? std::min(*line, newLine) : newLine;
    }
    const int skip = std::max(0, line.value_or(0) - 1);
    return {startAfterLines(comparison.oldTokens, skip), startAfterLines(comparison.newTokens, skip)};
}

QList<Run> runs(const QStringList &tokens, const QSet<int> &changed, int start, int lineLimit, int characterLimit) {
    QList<Run> result;
    int lines = 0;
    qsizetype characters = 0;
    for (int i = start; i < tokens.size(); ++i) {
        if (tokens.at(i) == QLatin1String("\n") && lineLimit >= 0 && ++lines >= lineLimit) break;
        if (characterLimit >= 0 && characters >= characterLimit) break;
        characters += tokens.at(i).size();
        const bool marked = changed.contains(i);
        if (result.isEmpty() || result.last().changed != marked)
            result << Run{QString(), marked};
        result.last().text += tokens.at(i);
    }
    return result;
}

} // namespace StoreWordDiff
