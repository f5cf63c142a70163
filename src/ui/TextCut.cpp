#include "ui/TextCut.h"

#include "ui/LineBreaks.h"

#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace TextCut {

double narrowestAdvance(QStringView text, const QFontMetricsF &metrics) {
    // Each character once: a text repeats few of them.
    QSet<char16_t> seen;
    double narrowest = 0;
    for (const QChar c : text) {
        // A character outside the first plane is a pair of halves: a letter of a rare script or
        // a symbol, never the narrowest of a line.
        if (c.isSurrogate() || seen.contains(c.unicode())) continue;
        seen.insert(c.unicode());
        const double advance = metrics.horizontalAdvance(c);
        if (advance > 0 && (narrowest == 0 || advance < narrowest)) narrowest = advance;
    }
    return narrowest;
}

qsizetype heldBy(QStringView text, double width, int lines, double narrowest) {
    if (narrowest <= 0 || lines <= 0) return text.size();
    const double perLine = std::floor(std::max(0.0, width) / narrowest) + 1;
    const double most = perLine * lines;
    return most >= double(text.size()) ? text.size() : qsizetype(most);
}

qsizetype cutAfter(QStringView text, qsizetype characters) {
    if (characters >= text.size()) return text.size();
    characters = std::max<qsizetype>(characters, 0);
    const bool japanese = LineBreaks::isJapanese(text);
    // The breaks are found in a stretch past the cut: the end of a stretch counts as a break, so
    // only one found inside it is trusted, and a longer stretch is looked at otherwise.
    for (qsizetype stretch = 64;; stretch *= 4) {
        const qsizetype end = std::min(text.size(), characters + stretch);
        const QStringView part = text.left(end);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, part.data(), int(part.size()));
        breaks.setPosition(int(characters));
        qsizetype at = breaks.isAtBoundary() && characters > 0 ? characters : qsizetype(breaks.toNextBoundary());
        // Where a wrapped line may break: inside a Japanese phrase it may not (LineBreaks).
        while (at > 0 && at < end && LineBreaks::keepsTogether(text, at, japanese)) at = breaks.toNextBoundary();
        if (at > 0 && (at < end || end == text.size())) return at;
        if (end == text.size()) return text.size();
    }
}

} // namespace TextCut
