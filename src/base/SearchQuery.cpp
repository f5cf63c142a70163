#include "base/SearchQuery.h"

#include "base/TextRules.h"

#include <algorithm>
#include <iterator>

namespace {

// The code points whose full case folding is more than one code point (status F of Unicode's
// CaseFolding.txt); every other one folds as QChar::toCaseFolded does.
struct Expansion {
    char32_t codePoint;
    const char16_t *folded;
};

constexpr Expansion expansions[] = {
    {0x00DF, u"\u0073\u0073"}, {0x0130, u"\u0069\u0307"}, {0x0149, u"\u02BC\u006E"},
    {0x01F0, u"\u006A\u030C"}, {0x0390, u"\u03B9\u0308\u0301"}, {0x03B0, u"\u03C5\u0308\u0301"},
    {0x0587, u"\u0565\u0582"}, {0x1E96, u"\u0068\u0331"}, {0x1E97, u"\u0074\u0308"},
    {0x1E98, u"\u0077\u030A"}, {0x1E99, u"\u0079\u030A"}, {0x1E9A, u"\u0061\u02BE"},
    {0x1E9E, u"\u0073\u0073"}, {0x1F50, u"\u03C5\u0313"}, {0x1F52, u"\u03C5\u0313\u0300"},
    {0x1F54, u"\u03C5\u0313\u0301"}, {0x1F56, u"\u03C5\u0313\u0342"}, {0x1F80, u"\u1F00\u03B9"},
    {0x1F81, u"\u1F01\u03B9"}, {0x1F82, u"\u1F02\u03B9"}, {0x1F83, u"\u1F03\u03B9"},
    {0x1F84, u"\u1F04\u03B9"}, {0x1F85, u"\u1F05\u03B9"}, {0x1F86, u"\u1F06\u03B9"},
    {0x1F87, u"\u1F07\u03B9"}, {0x1F88, u"\u1F00\u03B9"}, {0x1F89, u"\u1F01\u03B9"},
    {0x1F8A, u"\u1F02\u03B9"}, {0x1F8B, u"\u1F03\u03B9"}, {0x1F8C, u"\u1F04\u03B9"},
    {0x1F8D, u"\u1F05\u03B9"}, {0x1F8E, u"\u1F06\u03B9"}, {0x1F8F, u"\u1F07\u03B9"},
    {0x1F90, u"\u1F20\u03B9"}, {0x1F91, u"\u1F21\u03B9"}, {0x1F92, u"\u1F22\u03B9"},
    {0x1F93, u"\u1F23\u03B9"}, {0x1F94, u"\u1F24\u03B9"}, {0x1F95, u"\u1F25\u03B9"},
    {0x1F96, u"\u1F26\u03B9"}, {0x1F97, u"\u1F27\u03B9"}, {0x1F98, u"\u1F20\u03B9"},
    {0x1F99, u"\u1F21\u03B9"}, {0x1F9A, u"\u1F22\u03B9"}, {0x1F9B, u"\u1F23\u03B9"},
    {0x1F9C, u"\u1F24\u03B9"}, {0x1F9D, u"\u1F25\u03B9"}, {0x1F9E, u"\u1F26\u03B9"},
    {0x1F9F, u"\u1F27\u03B9"}, {0x1FA0, u"\u1F60\u03B9"}, {0x1FA1, u"\u1F61\u03B9"},
    {0x1FA2, u"\u1F62\u03B9"}, {0x1FA3, u"\u1F63\u03B9"}, {0x1FA4, u"\u1F64\u03B9"},
    {0x1FA5, u"\u1F65\u03B9"}, {0x1FA6, u"\u1F66\u03B9"}, {0x1FA7, u"\u1F67\u03B9"},
    {0x1FA8, u"\u1F60\u03B9"}, {0x1FA9, u"\u1F61\u03B9"}, {0x1FAA, u"\u1F62\u03B9"},
    {0x1FAB, u"\u1F63\u03B9"}, {0x1FAC, u"\u1F64\u03B9"}, {0x1FAD, u"\u1F65\u03B9"},
    {0x1FAE, u"\u1F66\u03B9"}, {0x1FAF, u"\u1F67\u03B9"}, {0x1FB2, u"\u1F70\u03B9"},
    {0x1FB3, u"\u03B1\u03B9"}, {0x1FB4, u"\u03AC\u03B9"}, {0x1FB6, u"\u03B1\u0342"},
    {0x1FB7, u"\u03B1\u0342\u03B9"}, {0x1FBC, u"\u03B1\u03B9"}, {0x1FC2, u"\u1F74\u03B9"},
    {0x1FC3, u"\u03B7\u03B9"}, {0x1FC4, u"\u03AE\u03B9"}, {0x1FC6, u"\u03B7\u0342"},
    {0x1FC7, u"\u03B7\u0342\u03B9"}, {0x1FCC, u"\u03B7\u03B9"}, {0x1FD2, u"\u03B9\u0308\u0300"},
    {0x1FD3, u"\u03B9\u0308\u0301"}, {0x1FD6, u"\u03B9\u0342"}, {0x1FD7, u"\u03B9\u0308\u0342"},
    {0x1FE2, u"\u03C5\u0308\u0300"}, {0x1FE3, u"\u03C5\u0308\u0301"}, {0x1FE4, u"\u03C1\u0313"},
    {0x1FE6, u"\u03C5\u0342"}, {0x1FE7, u"\u03C5\u0308\u0342"}, {0x1FF2, u"\u1F7C\u03B9"},
    {0x1FF3, u"\u03C9\u03B9"}, {0x1FF4, u"\u03CE\u03B9"}, {0x1FF6, u"\u03C9\u0342"},
    {0x1FF7, u"\u03C9\u0342\u03B9"}, {0x1FFC, u"\u03C9\u03B9"}, {0xFB00, u"\u0066\u0066"},
    {0xFB01, u"\u0066\u0069"}, {0xFB02, u"\u0066\u006C"}, {0xFB03, u"\u0066\u0066\u0069"},
    {0xFB04, u"\u0066\u0066\u006C"}, {0xFB05, u"\u0073\u0074"}, {0xFB06, u"\u0073\u0074"},
    {0xFB13, u"\u0574\u0576"}, {0xFB14, u"\u0574\u0565"}, {0xFB15, u"\u0574\u056B"},
    {0xFB16, u"\u057E\u0576"}, {0xFB17, u"\u0574\u056D"},
};

static_assert(std::is_sorted(std::begin(expansions), std::end(expansions),
                             [](const Expansion &a, const Expansion &b) { return a.codePoint < b.codePoint; }));

const char16_t *expansion(char32_t codePoint) {
    const auto found = std::lower_bound(std::begin(expansions), std::end(expansions), codePoint,
                                        [](const Expansion &e, char32_t c) { return e.codePoint < c; });
    return found != std::end(expansions) && found->codePoint == codePoint ? found->folded : nullptr;
}

bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

QString SearchQuery::bounded(QStringView text) {
    if (const QStringView start = text.left(readLimit); isAscii(start))
        return start.toString();
    // Marks cut from a run leave room for what follows it, as far as the scan reaches.
    QString out = TextRules::marksCut(text.left(scanLimit), markRunLimit);
    out.truncate(readLimit);
    // A cut between the halves of a pair drops the lone half.
    if (!out.isEmpty() && out.back().isHighSurrogate())
        out.chop(1);
    return out;
}

QString SearchQuery::folded(QStringView text) {
    const QString read = bounded(text);
    if (isAscii(read))
        return read.toLower();
    const QString composed = read.normalized(QString::NormalizationForm_C);
    QString out;
    out.reserve(composed.size());
    for (qsizetype i = 0; i < composed.size(); ++i) {
        char32_t codePoint = composed.at(i).unicode();
        if (QChar::isHighSurrogate(codePoint) && i + 1 < composed.size() && composed.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(composed.at(i), composed.at(i + 1));
            ++i;
        }
        if (const char16_t *many = expansion(codePoint))
            out += QStringView(many);
        else
            out += QChar::fromUcs4(QChar::toCaseFolded(codePoint));
    }
    return out;
}

bool SearchQuery::foundIn(QStringView field) const {
    if (m_folded.isEmpty())
        return true;
    // An ASCII field folds to its lower case, which the case-insensitive compare reads in place:
    // a keystroke over thousands of rows copies none of them.
    if (const QStringView read = field.left(readLimit); isAscii(read))
        return read.contains(m_folded, Qt::CaseInsensitive);
    return folded(field).contains(m_folded);
}
