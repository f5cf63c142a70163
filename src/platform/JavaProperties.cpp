#include "platform/JavaProperties.h"

namespace JavaProperties {

namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\f'); }
bool isLineEnd(QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); }

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// One logical line: its characters with the continuations joined (each continuation's backslash,
// line break and leading blanks removed), and for each kept character its offset in the text.
struct LogicalLine {
    QString characters;
    QList<qsizetype> offsets;
    qsizetype end = 0;
    bool continued = false;
};

// Escapes resolved in characters[from, to); nullopt for a malformed "\u".
std::optional<QString> unescaped(const QString &characters, qsizetype from, qsizetype to) {
    QString out;
    out.reserve(to - from);
    for (qsizetype i = from; i < to; ++i) {
        QChar c = characters[i];
        if (c != QLatin1Char('\\') || i + 1 >= to) {
            if (c != QLatin1Char('\\'))
                out += c;
            continue;
        }
        c = characters[++i];
        switch (c.unicode()) {
        case u't': out += QLatin1Char('\t'); break;
        case u'n': out += QLatin1Char('\n'); break;
        case u'r': out += QLatin1Char('\r'); break;
        case u'f': out += QLatin1Char('\f'); break;
        case u'u': {
            if (to - i - 1 < 4)
                return std::nullopt;
            char16_t code = 0;
            for (int k = 1; k <= 4; ++k) {
                const int digit = hexDigit(characters[i + k]);
                if (digit < 0)
                    return std::nullopt;
                code = char16_t(code * 16 + digit);
            }
            out += QChar(code);
            i += 4;
            break;
        }
        default: out += c;
        }
    }
    return out;
}

} // namespace

std::optional<QList<Entry>> read(QStringView text) {
    QList<Entry> entries;
    qsizetype at = 0;
    int lineNumber = 1;
    while (at < text.size()) {
        // The natural line's blanks at its start; a blank or comment line is skipped whole.
        const qsizetype lineStart = at;
        const int firstLine = lineNumber;
        qsizetype i = at;
        while (i < text.size() && isBlank(text[i]))
            ++i;
        const auto skipLineEnd = [&](qsizetype from) {
            qsizetype j = from;
            if (j < text.size() && text[j] == QLatin1Char('\r'))
                ++j;
            if (j < text.size() && text[j] == QLatin1Char('\n') && (j == from || text[j - 1] == QLatin1Char('\r')))
                ++j;
            return j;
        };
        if (i >= text.size() || isLineEnd(text[i]) || text[i] == QLatin1Char('#') || text[i] == QLatin1Char('!')) {
            while (i < text.size() && !isLineEnd(text[i]))
                ++i;
            at = skipLineEnd(i);
            ++lineNumber;
            continue;
        }
        LogicalLine logical;
        while (true) {
            qsizetype lineEnd = i;
            while (lineEnd < text.size() && !isLineEnd(text[lineEnd]))
                ++lineEnd;
            qsizetype backslashes = 0;
            while (lineEnd - backslashes > i && text[lineEnd - 1 - backslashes] == QLatin1Char('\\'))
                ++backslashes;
            const bool continues = backslashes % 2 == 1;
            for (qsizetype k = i; k < lineEnd - (continues ? 1 : 0); ++k) {
                logical.characters += text[k];
                logical.offsets << k;
            }
            logical.end = continues ? lineEnd - 1 : lineEnd;
            at = skipLineEnd(lineEnd);
            ++lineNumber;
            if (!continues || at >= text.size())
                break;
            logical.continued = true;
            i = at;
            while (i < text.size() && isBlank(text[i]))
                ++i;
        }

        const QString &chars = logical.characters;
        qsizetype keyEnd = 0;
        bool escaped = false;
        while (keyEnd < chars.size()) {
            const QChar c = chars[keyEnd];
            if (!escaped && (c == QLatin1Char('=') || c == QLatin1Char(':') || isBlank(c)))
                break;
            escaped = !escaped && c == QLatin1Char('\\');
            ++keyEnd;
        }
        qsizetype valueStart = keyEnd;
        bool separator = false;
        if (valueStart < chars.size() && (chars[valueStart] == QLatin1Char('=') || chars[valueStart] == QLatin1Char(':'))) {
            separator = true;
            ++valueStart;
        }
        while (valueStart < chars.size()) {
            const QChar c = chars[valueStart];
            if (isBlank(c)) {
                ++valueStart;
            } else if (!separator && (c == QLatin1Char('=') || c == QLatin1Char(':'))) {
                separator = true;
                ++valueStart;
            } else {
                break;
            }
        }
        const std::optional<QString> key = unescaped(chars, 0, keyEnd);
        const std::optional<QString> value = unescaped(chars, valueStart, chars.size());
        if (!key || !value)
            return std::nullopt;
        Entry entry;
        entry.key = *key;
        entry.value = *value;
        entry.line = firstLine;
        entry.start = lineStart;
        entry.end = logical.end;
        entry.valueStart = valueStart < logical.offsets.size() ? logical.offsets[valueStart] : logical.end;
        entry.verbatim = !logical.continued && !chars.mid(valueStart).contains(QLatin1Char('\\'));
        entries << entry;
    }
    return entries;
}

const Entry *last(const QList<Entry> &entries, const QString &key) {
    for (auto it = entries.crbegin(); it != entries.crend(); ++it)
        if (it->key == key)
            return &*it;
    return nullptr;
}

} // namespace JavaProperties
