#include "ui/TextCut.h"

#include "base/SearchQuery.h"
#include "base/TextRules.h"
#include "ui/LineBreaks.h"

#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <functional>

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

QString readable(QStringView text, int lines) {
    if (lines <= 0) return TextRules::marksCut(text, SearchQuery::markRunLimit);
    return SearchQuery::bounded(text);
}

QString forLines(QStringView text, const QFontMetricsF &metrics, double width, int lines) {
    const QString read = readable(text, lines);
    if (lines <= 0) return read;
    return read.left(cutAfter(read, heldBy(read, width, lines, narrowestAdvance(read, metrics))));
}

namespace {

// The end of a text from outside as a line shows it: what readable keeps of its start, taken
// from its end.
QString readableEnd(QStringView text) {
    QString end = TextRules::marksCut(text.right(SearchQuery::scanLimit), SearchQuery::markRunLimit)
                      .right(SearchQuery::readLimit);
    // A cut between the halves of a pair drops the lone half.
    if (!end.isEmpty() && end.front().isLowSurrogate()) end.remove(0, 1);
    return end;
}

QString oneLine(QString text) {
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The part of a text a line elided by mode shows, given at least held characters of it: of its
// start for ElideRight and ElideNone, of its end for ElideLeft, of both for ElideMiddle. start and
// end are what can show of either; cutBetween tells that the text holds more between the two.
struct Part {
    QString text;
    bool exhausted = false; // all of start and end is in it
};

Part partOf(const QString &start, const QString &end, bool cutBetween, Qt::TextElideMode mode, qsizetype held) {
    switch (mode) {
    case Qt::ElideLeft:
        return held >= end.size() ? Part{end, true} : Part{end.right(held), false};
    case Qt::ElideMiddle: {
        const qsizetype head = cutAfter(start, held);
        if (!cutBetween && head + held >= start.size()) return {start, true};
        if (cutBetween && head >= start.size() && held >= end.size()) return {start + end, true};
        return {start.left(head) + end.right(std::min(held, end.size())), false};
    }
    default: {
        const qsizetype at = cutAfter(start, held);
        return {start.left(at), at >= start.size()};
    }
    }
}

// The part of text a line of width shows elided by mode: the first cut that settles it (the line
// shows it as it would show the whole text), or all that can show.
QString shownPart(QStringView text, const QFontMetricsF &metrics, double width, Qt::TextElideMode mode,
                  const std::function<bool(const QString &part)> &settles) {
    const QString start = oneLine(readable(text, 1));
    // The end is read apart only where the start left some of the text out.
    const bool cutBetween = text.size() > SearchQuery::readLimit;
    const QString end = mode == Qt::ElideLeft || mode == Qt::ElideMiddle
                            ? (cutBetween ? oneLine(readableEnd(text)) : start)
                            : QString();
    qsizetype held = heldBy(start, width, 1, narrowestAdvance(mode == Qt::ElideLeft ? end : start, metrics));
    for (;;) {
        const Part part = partOf(start, end, cutBetween, mode, held);
        if (settles(part.text) || part.exhausted) return part.text;
        // The line held all of a cut (characters that take no room, or that shape narrower
        // together): more of the text is looked at.
        held = std::max(2 * held, held + 64);
    }
}

} // namespace

QString elidedLine(QStringView text, const QFontMetricsF &metrics, double width, Qt::TextElideMode mode) {
    QString shown;
    const QString part = shownPart(text, metrics, width, mode, [&](const QString &cut) {
        shown = mode == Qt::ElideNone ? cut : metrics.elidedText(cut, mode, width);
        // A cut that does not fit shows as the whole text would.
        return mode == Qt::ElideNone ? metrics.horizontalAdvance(cut) > width : shown != cut;
    });
    // All that can show fits while the text went on past it: the line still says it is cut.
    if (mode != Qt::ElideNone && shown == part && text.size() > SearchQuery::readLimit) {
        const QString dots = QStringLiteral("…");
        const QString marked = mode == Qt::ElideLeft   ? dots + part
                               : mode == Qt::ElideRight ? part + dots
                                                        : part.left(part.size() / 2) + dots + part.mid(part.size() / 2);
        shown = metrics.elidedText(marked, mode, width);
    }
    return shown;
}

double lineAdvance(QStringView text, const QFontMetricsF &metrics, double upTo) {
    double advance = 0;
    shownPart(text, metrics, upTo, Qt::ElideNone, [&](const QString &cut) {
        advance = metrics.horizontalAdvance(cut);
        return advance > upTo;
    });
    return advance;
}

} // namespace TextCut
