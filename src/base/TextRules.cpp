#include "base/TextRules.h"

#include <QTextBoundaryFinder>

#include <limits>
#include <algorithm>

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

// What the last sound of a noun is, for the particle that follows it.
enum class Ending { vowel, rieul, otherConsonant, unknown };

Ending hangulEnding(char32_t syllable) {
    const int finalConsonant = int(syllable - 0xAC00) % 28;
    if (finalConsonant == 0) return Ending::vowel;
    return finalConsonant == 8 ? Ending::rieul : Ending::otherConsonant;
}

bool isHangulSyllable(char32_t c) {
    return c >= 0xAC00 && c <= 0xD7A3;
}
bool isLatinLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

Ending latinEnding(const QString &word) {
    const bool capitals = std::all_of(word.begin(), word.end(), [](QChar c) { return !c.isLower(); });
    const QChar last = word.back();
    if (capitals) {
        // Letter names: 엘, 엠, 엔 and 알 end in consonants, the others (비, 케이, 에스…) in vowels.
        switch (last.toLatin1()) {
        case 'L':
        case 'R':
            return Ending::rieul;
        case 'M':
        case 'N':
            return Ending::otherConsonant;
        default:
            return Ending::vowel;
        }
    }
    const QChar lower = last.toLower();
    if (lower == u'l') return Ending::rieul;
    if (lower == u'm' || lower == u'n' || word.endsWith(QLatin1String("ng"), Qt::CaseInsensitive))
        return Ending::otherConsonant;
    return Ending::vowel;
}

Ending digitEnding(char32_t digit) {
    // 영 일 이 삼 사 오 육 칠 팔 구
    static constexpr Ending endings[] = {
        Ending::otherConsonant, Ending::rieul,          Ending::vowel, Ending::otherConsonant, Ending::vowel,
        Ending::vowel,          Ending::otherConsonant, Ending::rieul, Ending::rieul,          Ending::vowel};
    return endings[digit - U'0'];
}

} // namespace

QString withParticle(const QString &noun, Particle particle) {
    static constexpr const char16_t *forms[][2] = {
        {u"은", u"는"}, {u"이", u"가"}, {u"을", u"를"}, {u"과", u"와"}, {u"으로", u"로"}};
    const auto &pair = forms[static_cast<int>(particle)];
    const QList<uint> codePoints = noun.toUcs4();
    // Closing marks and blanks after the name say nothing of how it ends.
    qsizetype end = codePoints.size();
    while (end > 0 && !QChar::isLetterOrNumber(codePoints.at(end - 1)))
        --end;
    Ending ending = Ending::unknown;
    if (end > 0) {
        const char32_t last = codePoints.at(end - 1);
        if (isHangulSyllable(last)) {
            ending = hangulEnding(last);
        } else if (last >= U'0' && last <= U'9') {
            ending = digitEnding(last);
        } else if (isLatinLetter(last)) {
            qsizetype start = end;
            while (start > 0 && isLatinLetter(codePoints.at(start - 1)))
                --start;
            ending = latinEnding(
                QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints.constData() + start), end - start));
        }
    }
    QString form;
    switch (ending) {
    case Ending::vowel:
        form = QString::fromUtf16(pair[1]);
        break;
    case Ending::rieul:
        form = QString::fromUtf16(particle == Particle::toward ? pair[1] : pair[0]);
        break;
    case Ending::otherConsonant:
        form = QString::fromUtf16(pair[0]);
        break;
    case Ending::unknown:
        // Nothing to go by: both forms, as forms are written when the word is not known.
        form = particle == Particle::toward
                   ? QStringLiteral("(으)로")
                   : QString::fromUtf16(pair[0]) + QLatin1Char('(') + QString::fromUtf16(pair[1]) + QLatin1Char(')');
        break;
    }
    const bool hangulLast = !codePoints.isEmpty() && isHangulSyllable(codePoints.last());
    return hangulLast ? noun + form : noun + QLatin1Char(' ') + form;
}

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

namespace {

// Embeddings, overrides and isolates (LRE…RLO, LRI…PDI): the characters that take the order of
// the text after them out of the letters' hands.
bool isDirectionControl(char32_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }

} // namespace

QString shownName(const QString &name) {
    bool changed = false;
    bool rightToLeft = false;
    QString shown;
    shown.reserve(name.size() + 2);
    for (const char32_t c : name.toUcs4()) {
        if (isDirectionControl(c)) {
            changed = true;
            continue;
        }
        // Written out as escapes: every font has a backslash, while the control pictures
        // (U+2400…) are missing from most and would be drawn as boxes again.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
            changed = true;
            switch (c) {
            case U'\n': shown += QLatin1String("\\n"); break;
            case U'\r': shown += QLatin1String("\\r"); break;
            case U'\t': shown += QLatin1String("\\t"); break;
            default:
                shown += (c < 0x80 ? QLatin1String("\\x") : QLatin1String("\\u")) +
                         QString::number(uint(c), 16).rightJustified(c < 0x80 ? 2 : 4, QLatin1Char('0')).toUpper();
            }
            continue;
        }
        const QChar::Direction direction = QChar::direction(c);
        rightToLeft = rightToLeft || direction == QChar::DirR || direction == QChar::DirAL;
        shown += QString::fromUcs4(&c, 1);
    }
    if (rightToLeft)
        return QChar(char16_t(0x2068)) + shown + QChar(char16_t(0x2069));
    return changed ? shown : name;
}

std::optional<qint64> strictInteger(QStringView text, IntegerSign sign) {
    bool negative = false;
    if (sign == IntegerSign::allowed && !text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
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
