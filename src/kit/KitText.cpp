#include "kit/KitText.h"

#include <QTextDocument>

namespace KitText {

QString toolTipText(const QString &text) {
    // Without "<" or "&" Qt shows the tip as plain text, which is what it is.
    if (!text.contains(u'<') && !text.contains(u'&'))
        return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

namespace {
bool isWrapper(char32_t c) {
    return c == U'(' || c == U')' || c == U'[' || c == U']' || c == U',';
}
bool isCodeScalar(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}
} // namespace

QList<TextRun> codeTokenRuns(const QString &text) {
    QList<TextRun> runs;
    QString pending;
    auto flush = [&] {
        if (!pending.isEmpty()) {
            runs.append({pending, false});
            pending.clear();
        }
    };
    // Split at every U+0020 so runs of spaces survive as empty words.
    const QStringList words = text.split(QLatin1Char(' '));
    for (qsizetype w = 0; w < words.size(); ++w) {
        if (w > 0)
            pending += QLatin1Char(' ');
        const std::u32string scalars = words[w].toStdU32String();
        size_t begin = 0;
        size_t end = scalars.size();
        while (begin < end && isWrapper(scalars[begin]))
            ++begin;
        while (end > begin && isWrapper(scalars[end - 1]))
            --end;
        const std::u32string core = scalars.substr(begin, end - begin);
        const bool isCode = core.size() >= 6 && std::all_of(core.begin(), core.end(), isCodeScalar);
        if (!isCode) {
            pending += words[w];
            continue;
        }
        pending += QString::fromStdU32String(scalars.substr(0, begin));
        flush();
        runs.append({QString::fromStdU32String(core), true});
        pending = QString::fromStdU32String(scalars.substr(end));
    }
    flush();
    return runs;
}

QString menuText(const QString &text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return escaped;
}

} // namespace KitText
