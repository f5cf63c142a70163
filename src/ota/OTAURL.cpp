#include "ota/OTAURL.h"

#include "base/TextRules.h"

#include <QStringList>
#include <QUrl>

#include <limits>

namespace OTAURL {

namespace {

using TextRules::TrimSet;

// What each set keeps beyond the letters, digits and "-._~" that percent-encoding always keeps.
QByteArray keptPunctuation(CharacterSet set) {
    switch (set) {
    case CharacterSet::urlAllowed:
        return ":/?#[]@!$&'()*+,;=%";
    case CharacterSet::pathSegmentAllowed:
        return "!$&'()*+,:=@";
    case CharacterSet::urlPathAllowed:
        return "!$&'()*+,/:;=@";
    case CharacterSet::unreserved:
        break;
    }
    return {};
}

bool hasUnpairedSurrogate(const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return true;
            ++i;
        } else if (c.isLowSurrogate()) {
            return true;
        }
    }
    return false;
}

bool allASCII(const QString &text) {
    for (const QChar c : text)
        if (c.unicode() >= 128)
            return false;
    return true;
}

// The index just past the first "://", or -1.
qsizetype afterScheme(const QString &text) {
    const qsizetype at = text.indexOf(QLatin1String("://"));
    return at < 0 ? -1 : at + 3;
}

qsizetype firstOf(const QString &text, const char *characters, qsizetype from = 0) {
    for (qsizetype i = from; i < text.size(); ++i)
        for (const char *c = characters; *c; ++c)
            if (text.at(i) == QLatin1Char(*c))
                return i;
    return -1;
}

QString beforeQueryOrFragment(const QString &text) {
    const qsizetype cut = firstOf(text, "?#");
    return cut < 0 ? text : text.left(cut);
}

// RFC 3492 bias adaptation.
qint64 adapt(qint64 delta, qint64 points, bool first) {
    constexpr qint64 base = 36, tmin = 1, tmax = 26, skew = 38, damp = 700;
    delta = first ? delta / damp : delta / 2;
    delta += delta / points;
    qint64 k = 0;
    while (delta > ((base - tmin) * tmax) / 2) {
        delta /= base - tmin;
        k += base;
    }
    return k + (base - tmin + 1) * delta / (delta + skew);
}

QChar digit(qint64 d) { return QLatin1Char(d < 26 ? char('a' + d) : char('0' + d - 26)); }

} // namespace

QString percentEncoded(const QString &text, CharacterSet set) {
    if (hasUnpairedSurrogate(text))
        return text;
    const QByteArray kept = keptPunctuation(set);
    const auto encoded = [&kept](const QString &piece) { return QString::fromLatin1(QUrl::toPercentEncoding(piece, kept)); };
    // Qt always encodes "%"; a set that keeps it (so that escapes already in the address survive)
    // encodes the pieces between the "%" signs.
    if (!kept.contains('%'))
        return encoded(text);
    QStringList pieces = text.split(QLatin1Char('%'));
    for (QString &piece : pieces)
        piece = encoded(piece);
    return pieces.join(QLatin1Char('%'));
}

std::optional<QString> host(const QString &text) {
    const QString trimmed = TextRules::trimmed(text, TrimSet::whitespaceAndNewlines);
    if (!trimmed.toLower().startsWith(QLatin1String("https://")))
        return std::nullopt;
    QString rest = trimmed.mid(8);
    const qsizetype end = firstOf(rest, "/?#");
    if (end >= 0)
        rest.truncate(end);
    const qsizetype at = rest.lastIndexOf(QLatin1Char('@'));
    if (at >= 0)
        rest = rest.mid(at + 1);
    if (rest.startsWith(QLatin1Char('['))) {
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        if (close >= 0)
            rest.truncate(close + 1);
    } else {
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            rest.truncate(colon);
    }
    rest = rest.toLower();
    if (rest.isEmpty())
        return std::nullopt;
    return rest;
}

bool isFolderURL(const QString &text) {
    const QString trimmed = TextRules::trimmed(text, TrimSet::whitespaceAndNewlines);
    if (!host(trimmed))
        return false;
    const qsizetype start = afterScheme(trimmed);
    const QString authorityAndPath = beforeQueryOrFragment(start < 0 ? trimmed : trimmed.mid(start));
    const qsizetype slash = authorityAndPath.indexOf(QLatin1Char('/'));
    if (authorityAndPath.isEmpty() || slash < 0)
        return true;
    return authorityAndPath.mid(slash).endsWith(QLatin1Char('/'));
}

QString appendingFileName(const QString &base, const QString &fileName) {
    const QString folder = beforeQueryOrFragment(base);
    const QString encoded = percentEncoded(fileName, CharacterSet::pathSegmentAllowed);
    // Only a "/" past the scheme's own slashes separates path segments.
    const qsizetype schemeEnd = afterScheme(folder);
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0 && slash >= (schemeEnd < 0 ? 0 : schemeEnd))
        return folder.left(slash) + QLatin1Char('/') + encoded;
    return folder + QLatin1Char('/') + encoded;
}

QString besideThePage(const QString &fileName) {
    return QStringLiteral("./") + percentEncoded(fileName, CharacterSet::pathSegmentAllowed);
}

QString normalized(const QString &text) {
    const QString trimmed = TextRules::trimmed(text, TrimSet::whitespaceAndNewlines);
    const qsizetype authorityStart = afterScheme(trimmed);
    if (authorityStart < 0)
        return percentEncoded(trimmed, CharacterSet::urlAllowed);
    const QString scheme = trimmed.left(authorityStart);
    qsizetype authorityEnd = firstOf(trimmed, "/?#", authorityStart);
    if (authorityEnd < 0)
        authorityEnd = trimmed.size();
    const QString authority = trimmed.mid(authorityStart, authorityEnd - authorityStart);
    const QString remainder = trimmed.mid(authorityEnd);
    const qsizetype at = authority.lastIndexOf(QLatin1Char('@'));
    const QString userinfo = at < 0 ? QString() : authority.left(at + 1);
    const QString hostAndPort = authority.mid(at + 1);
    QString hostPart = hostAndPort;
    QString port;
    if (!hostAndPort.startsWith(QLatin1Char('['))) {
        const qsizetype colon = hostAndPort.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0) {
            hostPart = hostAndPort.left(colon);
            port = hostAndPort.mid(colon);
        }
    }
    return percentEncoded(scheme.toLower(), CharacterSet::urlAllowed) +
           percentEncoded(userinfo, CharacterSet::urlAllowed) + asciiHost(hostPart) +
           percentEncoded(port, CharacterSet::urlAllowed) + percentEncoded(remainder, CharacterSet::urlAllowed);
}

QString asciiHost(const QString &hostText) {
    if (allASCII(hostText))
        return hostText;
    QString composed = TextRules::nfc(hostText).toLower();
    // The ideographic and full-width stops separate labels as "." does.
    for (const char16_t stop : {u'\u3002', u'\uFF0E', u'\uFF61'})
        composed.replace(QChar(stop), QLatin1Char('.'));
    QStringList labels = composed.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (QString &label : labels) {
        if (allASCII(label))
            continue;
        if (const auto code = punycodeEncode(label))
            label = QLatin1String("xn--") + *code;
        else
            label = percentEncoded(label, CharacterSet::urlAllowed);
    }
    return labels.join(QLatin1Char('.'));
}

std::optional<QString> punycodeEncode(const QString &label) {
    constexpr qint64 base = 36, tmin = 1, tmax = 26;
    constexpr qint64 maxDelta = std::numeric_limits<qint32>::max();
    const std::u32string input = label.toStdU32String();
    QString output;
    for (const char32_t c : input)
        if (c < 128)
            output += QChar(static_cast<char16_t>(c));
    const qint64 basicCount = output.size();
    qint64 handled = basicCount;
    if (basicCount > 0)
        output += QLatin1Char('-');
    qint64 n = 128, delta = 0, bias = 72;
    const qint64 total = static_cast<qint64>(input.size());
    while (handled < total) {
        qint64 m = std::numeric_limits<qint64>::max();
        for (const char32_t c : input)
            if (static_cast<qint64>(c) >= n && static_cast<qint64>(c) < m)
                m = c;
        if ((m - n) > (maxDelta - delta) / (handled + 1))
            return std::nullopt;
        delta += (m - n) * (handled + 1);
        n = m;
        for (const char32_t c : input) {
            if (static_cast<qint64>(c) < n) {
                if (++delta > maxDelta)
                    return std::nullopt;
            }
            if (static_cast<qint64>(c) != n)
                continue;
            qint64 q = delta;
            for (qint64 k = base;; k += base) {
                const qint64 t = k <= bias ? tmin : (k >= bias + tmax ? tmax : k - bias);
                if (q < t)
                    break;
                output += digit(t + (q - t) % (base - t));
                q = (q - t) / (base - t);
            }
            output += digit(q);
            bias = adapt(delta, handled + 1, handled == basicCount);
            delta = 0;
            ++handled;
        }
        if (++delta > maxDelta)
            return std::nullopt;
        ++n;
    }
    return output;
}

} // namespace OTAURL
