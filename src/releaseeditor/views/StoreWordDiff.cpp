#include "releaseeditor/views/StoreWordDiff.h"

#include "base/TextRules.h"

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

// Myers' greedy shortest edit script; the indices of removed old and inserted new tokens.
void shortestEdit(const QStringList &a, const QStringList &b, QSet<int> &removed, QSet<int> &inserted) {
    const int n = int(a.size());
    const int m = int(b.size());
    const int max = n + m;
    if (max == 0)
        return;
    const int offset = max + 1;
    std::vector<int> v(size_t(2 * max + 3), 0);
    std::vector<std::vector<int>> trace;
    int found = -1;
    for (int d = 0; d <= max && found < 0; ++d) {
        trace.push_back(v);
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && v[size_t(offset + k - 1)] < v[size_t(offset + k + 1)]))
                        ? v[size_t(offset + k + 1)]
                        : v[size_t(offset + k - 1)] + 1;
            int y = x - k;
            while (x < n && y < m && a.at(x) == b.at(y)) {
                ++x;
                ++y;
            }
            v[size_t(offset + k)] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
    }
    // Walk back through the saved frontiers, one edit per step.
    int x = n;
    int y = m;
    for (int d = found; d > 0; --d) {
        const std::vector<int> &previous = trace[size_t(d)];
        const int k = x - y;
        const bool down = k == -d || (k != d && previous[size_t(offset + k - 1)] < previous[size_t(offset + k + 1)]);
        const int previousK = down ? k + 1 : k - 1;
        const int previousX = previous[size_t(offset + previousK)];
        const int previousY = previousX - previousK;
        while (x > previousX && y > previousY) {
            --x;
            --y;
        }
        if (down)
            inserted.insert(previousY);
        else
            removed.insert(previousX);
        x = previousX;
        y = previousY;
    }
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
    shortestEdit(result.oldTokens, result.newTokens, result.oldChanged, result.newChanged);
    bridgeGaps(result.oldTokens, result.oldChanged);
    bridgeGaps(result.newTokens, result.newChanged);
    return result;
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

QList<Run> runs(const QStringList &tokens, const QSet<int> &changed, int start) {
    QList<Run> result;
    for (int i = start; i < tokens.size(); ++i) {
        const bool marked = changed.contains(i);
        if (result.isEmpty() || result.last().changed != marked)
            result << Run{QString(), marked};
        result.last().text += tokens.at(i);
    }
    return result;
}

} // namespace StoreWordDiff
