#include "devices/DeviceInstallerLines.h"

#include "platform/TextLines.h"

namespace DeviceInstaller::Lines {

namespace {
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
} // namespace

QStringList split(const QString &text, bool keepEmpty) {
    return TextLines::split(text, {TextLines::Ends::anyBreak, true, keepEmpty});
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
