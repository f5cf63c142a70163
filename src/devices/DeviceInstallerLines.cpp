#include "devices/DeviceInstallerLines.h"

namespace DeviceInstaller::Lines {

namespace {
bool isNewline(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x0A || u == 0x0B || u == 0x0C || u == 0x0D || u == 0x85 || u == 0x2028 || u == 0x2029;
}
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
} // namespace

QStringList split(const QString &text, bool keepEmpty) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isNewline(text.at(i)))
            continue;
        const QString piece = text.mid(start, i - start);
        if (keepEmpty || !piece.isEmpty())
            lines << piece;
        // CR LF is one line break.
        if (text.at(i) == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    const QString last = text.mid(start);
    if (keepEmpty || !last.isEmpty())
        lines << last;
    return lines;
}

QString trimBlanks(const QString &text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QStringList trimmedLines(const QString &text) {
    QStringList out;
    for (const QString &line : split(text)) {
        const QString trimmed = trimBlanks(line);
        if (!trimmed.isEmpty())
            out << trimmed;
    }
    return out;
}

} // namespace DeviceInstaller::Lines
