#include "support/SourceLiterals.h"

namespace SourceLiterals {

namespace {

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// R"delimiter( … )delimiter", with or without an encoding prefix (u8R, LR, uR, UR).
bool startsRawString(const QString &source, qsizetype i) {
    if (source.at(i) != u'R' || i + 1 >= source.size() || source.at(i + 1) != u'"') return false;
    if (i == 0 || !isWordChar(source.at(i - 1))) return true;
    const QString prefix = source.mid(std::max<qsizetype>(0, i - 2), i - std::max<qsizetype>(0, i - 2));
    const bool prefixed = prefix.endsWith(u'u') || prefix.endsWith(u'U') || prefix.endsWith(u'L') || prefix == QLatin1String("u8");
    const qsizetype before = i - (prefix == QLatin1String("u8") ? 2 : 1) - 1;
    return prefixed && (before < 0 || !isWordChar(source.at(before)));
}

} // namespace

QList<Literal> of(const QString &source) {
    QList<Literal> result;
    int line = 1;
    qsizetype lastEnd = -1; // just past the closing quote of the literal before
    const auto continuesLast = [&source, &lastEnd](qsizetype start) {
        if (lastEnd < 0) return false;
        for (qsizetype k = lastEnd; k < start; ++k)
            if (!source.at(k).isSpace()) return false;
        return true;
    };
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (c == u'\n') {
            ++line;
        } else if (c == u'/' && i + 1 < source.size() && source.at(i + 1) == u'/') {
            while (i < source.size() && source.at(i) != u'\n')
                ++i;
            --i;
        } else if (c == u'/' && i + 1 < source.size() && source.at(i + 1) == u'*') {
            for (i += 2; i + 1 < source.size() && !(source.at(i) == u'*' && source.at(i + 1) == u'/'); ++i)
                line += source.at(i) == u'\n';
            ++i;
        } else if (startsRawString(source, i)) {
            const qsizetype open = source.indexOf(u'(', i + 2);
            if (open < 0) break;
            const QString end = u')' + source.mid(i + 2, open - i - 2) + u'"';
            const qsizetype close = source.indexOf(end, open + 1);
            if (close < 0) break;
            const QString text = source.mid(open + 1, close - open - 1);
            qsizetype start = i;
            while (start > 0 && isWordChar(source.at(start - 1))) --start; // the encoding prefix
            result.append({line, text, continuesLast(start)});
            line += int(text.count(u'\n'));
            i = close + end.size() - 1;
            lastEnd = i + 1;
        } else if (c == u'\'' && i > 0 && source.at(i - 1).isDigit()) {
            // A digit separator (1'000'000), not a character literal.
        } else if (c == u'\'') {
            for (++i; i < source.size() && source.at(i) != u'\''; ++i)
                i += source.at(i) == u'\\';
        } else if (c == u'"') {
            const int start = line;
            qsizetype begin = i;
            while (begin > 0 && isWordChar(source.at(begin - 1))) --begin; // u8"", L""
            QString text;
            for (++i; i < source.size() && source.at(i) != u'"'; ++i) {
                if (source.at(i) == u'\\' && i + 1 < source.size())
                    text += source.at(i++);
                text += source.at(i);
            }
            result.append({start, text, continuesLast(begin)});
            lastEnd = i + 1;
        }
    }
    return result;
}

} // namespace SourceLiterals
