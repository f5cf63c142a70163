#include "base/TextRules.h"

#include <QTextBoundaryFinder>

#include <limits>

namespace TextRules {

namespace {

bool isNewline(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool inSet(char32_t c, TrimSet set) {
    switch (set) {
    case TrimSet::spacesAndTabs:
        return c == U' ' || c == U'\t';
    case TrimSet::whitespace:
        return c == U'\t' || QChar::category(c) == QChar::Separator_Space;
    case TrimSet::whitespaceAndNewlines:
        return c == U'\t' || isNewline(c) || QChar::category(c) == QChar::Separator_Space;
    }
    return false;
}

} // namespace

QString trimmed(const QString &text, TrimSet set) {
    // Most texts have nothing to trim: two looks spare the conversion. A surrogate at either end
    // takes the long way, which reads whole code points.
    if (text.isEmpty())
        return text;
    const QChar first = text.front();
    const QChar last = text.back();
    if (!first.isSurrogate() && !last.isSurrogate() && !inSet(first.unicode(), set) && !inSet(last.unicode(), set))
        return text;
    const std::u32string wide = text.toStdU32String();
    size_t begin = 0;
    size_t end = wide.size();
    while (begin < end && inSet(wide[begin], set))
        ++begin;
    while (end > begin && inSet(wide[end - 1], set))
        --end;
    if (begin == 0 && end == wide.size())
        return text;
    return QString::fromStdU32String(wide.substr(begin, end - begin));
}

int graphemeCount(const QString &text) {
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString graphemePrefix(const QString &text, int maxCount) {
    if (maxCount <= 0)
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    qsizetype position = 0;
    while (count < maxCount) {
        const qsizetype next = finder.toNextBoundary();
        if (next == -1)
            break;
        position = next;
        ++count;
    }
    return text.left(position);
}

int numericCompare(const QString &a, const QString &b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            QStringView ra = QStringView(a).mid(i, ei - i), rb = QStringView(b).mid(j, ej - j);
            while (ra.size() > 1 && ra.front() == QLatin1Char('0'))
                ra = ra.mid(1);
            while (rb.size() > 1 && rb.front() == QLatin1Char('0'))
                rb = rb.mid(1);
            if (ra.size() != rb.size())
                return ra.size() < rb.size() ? -1 : 1;
            if (const int c = ra.compare(rb); c != 0)
                return c < 0 ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

std::optional<qint64> strictInteger(QStringView text) {
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty()) return std::nullopt;
    // Accumulated towards the negative side, which holds one more value than the positive.
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        const int digit = c.unicode() - u'0';
        if (value < (std::numeric_limits<qint64>::min() + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == std::numeric_limits<qint64>::min()) return std::nullopt;
        value = -value;
    }
    return value;
}

} // namespace TextRules
