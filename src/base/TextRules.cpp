#include "base/TextRules.h"

#include "base/DateText.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

#include <limits>
#include <algorithm>

namespace TextRules {

bool isLineBreak(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

namespace {

bool inSet(char32_t c, TrimSet set) {
    switch (set) {
    case TrimSet::spacesAndTabs:
        return c == U' ' || c == U'\t';
    case TrimSet::whitespace:
        return c == U'\t' || QChar::category(c) == QChar::Separator_Space;
    case TrimSet::whitespaceAndNewlines:
        return c == U'\t' || isLineBreak(c) || QChar::category(c) == QChar::Separator_Space;
    }
    return false;
}

// What the last sound of a noun is, for the particle that follows it.
enum class Ending { vowel, rieul, otherConsonant };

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
bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool isKana(char32_t c) {
    return (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA);
}
bool isLatinVowel(QChar c) {
    return QStringView(u"aeiouy").contains(c.toLower());
}

Ending letterNameEnding(QChar letter) {
    // Letter names: 엘, 엠, 엔 and 알 end in consonants, the others (비, 케이, 에스…) in vowels.
    switch (letter.toUpper().toLatin1()) {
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

// A Latin word as Korean writes it: capitals and words without a vowel ("AAB", "png", "jks")
// letter by letter, any other word by the loanword spelling of its end.
Ending latinEnding(const QString &word) {
    const bool capitals = std::all_of(word.begin(), word.end(), [](QChar c) { return !c.isLower(); });
    if (capitals || std::none_of(word.begin(), word.end(), isLatinVowel)) return letterNameEnding(word.back());
    const QString lower = word.toLower();
    const auto at = [&lower](qsizetype fromEnd) {
        return fromEnd < lower.size() ? lower.at(lower.size() - 1 - fromEnd) : QChar();
    };
    const auto vowel = [&](qsizetype fromEnd) { return !at(fromEnd).isNull() && isLatinVowel(at(fromEnd)); };
    // A final l, m, n or ng is the syllable's last consonant (파일, 스킴, 코틀린, 스트링); so is the
    // one before a silent e (모듈, 폰, 네임), where an l stands for 을 and the others for 이.
    if (lower.endsWith(u'l') || lower.endsWith(u"le")) return Ending::rieul;
    if (lower.endsWith(u'm') || lower.endsWith(u'n') || lower.endsWith(u"ng")) return Ending::otherConsonant;
    if ((lower.endsWith(u"me") || lower.endsWith(u"ne")) && vowel(2)) return Ending::otherConsonant;
    // A short vowel before a final p, t, k or c keeps it as a consonant (앱, 깃, 레트로핏, 슬랙,
    // 로직); after a long vowel or another consonant it takes a vowel (스크립트, 부트, 린트).
    const QChar last = at(0);
    if (QStringView(u"ptkc").contains(last)) {
        qsizetype before = 1;
        if (at(1) == last || (last == u'k' && at(1) == u'c')) before = 2;
        const bool shortVowel = vowel(before) && !vowel(before + 1);
        // Two long vowels keep theirs too: oo before k (북, 훅), ee before p (딥, 슬립).
        const bool doubled = at(before) == at(before + 1) && !vowel(before + 2) &&
                             ((last == u'k' && at(before) == u'o') || (last == u'p' && at(before) == u'e'));
        if ((shortVowel || doubled) && at(before) != u'y') return Ending::otherConsonant;
    }
    return Ending::vowel;
}

// The last sound of a number read as Korean reads one: its last digit that is not zero, with
// the unit its trailing zeros make (십, 백, 천, 만, 억 end in consonants, 조 in a vowel).
Ending numberEnding(QStringView digits) {
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits.at(digits.size() - 1 - zeros) == u'0')
        ++zeros;
    if (zeros == digits.size()) return Ending::otherConsonant; // 영
    if (zeros == 0) {
        // 영 일 이 삼 사 오 육 칠 팔 구
        static constexpr Ending endings[] = {
            Ending::otherConsonant, Ending::rieul,          Ending::vowel, Ending::otherConsonant, Ending::vowel,
            Ending::vowel,          Ending::otherConsonant, Ending::rieul, Ending::rieul,          Ending::vowel};
        return endings[digits.back().unicode() - u'0'];
    }
    if (zeros < 12) return Ending::otherConsonant;
    if (zeros < 16) return Ending::vowel;          // 조
    if (zeros < 20) return Ending::otherConsonant; // 경
    return Ending::vowel;                          // 해 and above
}

// Kana end in a vowel but for ん; a long mark repeats the vowel before it.
Ending kanaEnding(char32_t c) {
    return c == 0x3093 || c == 0x30F3 ? Ending::otherConsonant : Ending::vowel;
}

// Where the word that decides the particle ends: past closing marks and blanks, and past a
// bracketed note after the name, since a particle agrees with the word before such a note
// ("adb (/opt/sdk/platform-tools/adb) 를", "1.2 (45) 를"). A percent sign is kept: it is read.
qsizetype soundingEnd(const QList<uint> &codePoints) {
    const auto opens = [](char32_t c) { return c == U'(' || c == 0xFF08; };
    const auto closes = [](char32_t c) { return c == U')' || c == 0xFF09; };
    qsizetype end = codePoints.size();
    while (end > 0) {
        const char32_t c = codePoints.at(end - 1);
        if (QChar::isLetterOrNumber(c) || c == U'%' || c == 0xFF05) return end;
        if (closes(c)) {
            int depth = 0;
            qsizetype open = end - 1;
            for (; open >= 0; --open) {
                if (closes(codePoints.at(open))) ++depth;
                if (opens(codePoints.at(open)) && --depth == 0) break;
            }
            const bool wordBefore = open > 0 && std::any_of(codePoints.begin(), codePoints.begin() + open,
                                                            [](uint p) { return QChar::isLetterOrNumber(p); });
            if (wordBefore) {
                end = open;
                continue;
            }
        }
        --end;
    }
    return end;
}

Ending nounEnding(const QList<uint> &codePoints, qsizetype end) {
    if (end == 0) return Ending::vowel;
    const char32_t last = codePoints.at(end - 1);
    if (last == U'%' || last == 0xFF05) return Ending::vowel; // 퍼센트
    const auto runStart = [&](auto inRun) {
        qsizetype start = end;
        while (start > 0 && inRun(char32_t(codePoints.at(start - 1))))
            --start;
        return start;
    };
    const auto slice = [&](qsizetype start) {
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints.constData() + start), end - start);
    };
    if (isHangulSyllable(last)) return hangulEnding(last);
    if (isDigit(last)) return numberEnding(slice(runStart(isDigit)));
    if (isLatinLetter(last)) {
        const QString word = slice(runStart(isLatinLetter));
        // A size in pixels is read as the unit's name (픽셀).
        if (word == QLatin1String("px") && end > 2 && isDigit(codePoints.at(end - 3))) return Ending::rieul;
        return latinEnding(word);
    }
    if (isKana(last)) return kanaEnding(last);
    if (last == 0x30FC && end > 1 && isKana(codePoints.at(end - 2))) return kanaEnding(codePoints.at(end - 2));
    // Nothing Korean can read it by (another script, a sign): the form after a vowel, which
    // every reader of a Latin or CJK name hears most often.
    return Ending::vowel;
}

} // namespace

QString labelled(const QString &label, const QString &value) {
    //: A label and its value, as in "서명: 업로드 키"; %1 is the label, %2 the value.
    return QCoreApplication::translate("TextRules", "%1: %2").arg(label, value);
}

QString listInSentence(const QStringList &names) {
    const QLocale locale = DateText::displayLocale();
    if (locale.language() == QLocale::Korean) return names.join(QStringLiteral(" · "));
    return locale.createSeparatedList(names);
}

QString withParticle(const QString &noun, Particle particle) {
    if (DateText::displayLocale().language() != QLocale::Korean) return noun;
    static constexpr const char16_t *forms[][2] = {
        {u"은", u"는"}, {u"이", u"가"}, {u"을", u"를"}, {u"과", u"와"}, {u"으로", u"로"}, {u"에서", u"에서"}};
    const auto &pair = forms[static_cast<int>(particle)];
    const char16_t *form = nullptr;
    const QList<uint> codePoints = noun.toUcs4();
    const qsizetype end = soundingEnd(codePoints);
    switch (nounEnding(codePoints, end)) {
    case Ending::vowel:
        form = pair[1];
        break;
    case Ending::rieul:
        form = particle == Particle::toward ? pair[1] : pair[0];
        break;
    case Ending::otherConsonant:
        form = pair[0];
        break;
    }
    // Written on after a Hangul word, brackets and all ("「빌드」를"); set off after anything else.
    const bool hangulLast = end > 0 && isHangulSyllable(codePoints.at(end - 1));
    return hangulLast ? noun + QString::fromUtf16(form) : noun + QLatin1Char(' ') + QString::fromUtf16(form);
}

namespace {

// Read by whole code points from both ends: a pair of surrogates is one character, a lone one is
// in no set.
template <typename Strip> QStringView trimmedBy(QStringView text, Strip strip) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end) {
        const QChar c = text[begin];
        const bool pair = c.isHighSurrogate() && begin + 1 < end && text[begin + 1].isLowSurrogate();
        if (!strip(pair ? QChar::surrogateToUcs4(c, text[begin + 1]) : c.unicode()))
            break;
        begin += pair ? 2 : 1;
    }
    while (end > begin) {
        const QChar c = text[end - 1];
        const bool pair = c.isLowSurrogate() && end - 1 > begin && text[end - 2].isHighSurrogate();
        if (!strip(pair ? QChar::surrogateToUcs4(text[end - 2], c) : c.unicode()))
            break;
        end -= pair ? 2 : 1;
    }
    return text.sliced(begin, end - begin);
}

QString keptOf(const QString &text, QStringView kept) {
    return kept.size() == text.size() ? text : kept.toString();
}

} // namespace

QStringView trimmed(QStringView text, TrimSet set) {
    return trimmedBy(text, [set](char32_t c) { return inSet(c, set); });
}

QString trimmed(const QString &text, TrimSet set) {
    return keptOf(text, trimmed(QStringView(text), set));
}

QString trimmed(const QString &text, QStringView characters) {
    const auto strip = [characters](char32_t c) {
        return c <= 0xFFFF && !QChar::isSurrogate(c) && characters.contains(QChar(char16_t(c)));
    };
    return keptOf(text, trimmedBy(QStringView(text), strip));
}

QString trimmedOr(const QString &text, const QString &fallback) {
    const QString kept = trimmed(text, TrimSet::whitespaceAndNewlines);
    return kept.isEmpty() ? fallback : kept;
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

namespace {

// Whether a code point puts a non-starter at its place once decomposed: a combining mark itself,
// or one of the three Tibetan vowel signs that are starters but decompose into marks alone.
bool isMark(char32_t codePoint) {
    return QChar::combiningClass(codePoint) != 0 || codePoint == 0x0F73 || codePoint == 0x0F75 || codePoint == 0x0F81;
}

} // namespace

QString marksCut(QStringView text, int maxRun) {
    QString out;
    int marks = 0;
    qsizetype kept = 0; // what of text is in out, or still to be copied whole
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype at = i;
        char32_t codePoint = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        marks = isMark(codePoint) ? marks + 1 : 0;
        if (marks <= maxRun)
            continue;
        // Everything before this mark stays; the mark itself is left out.
        out += text.mid(kept, at - kept);
        kept = i + 1;
    }
    if (kept == 0)
        return text.toString();
    out += text.mid(kept);
    return out;
}

QString shownName(const QString &name) {
    if (std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() >= 0x300; })) {
        if (const QString cut = marksCut(name); cut.size() != name.size())
            return shownName(cut);
    }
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
