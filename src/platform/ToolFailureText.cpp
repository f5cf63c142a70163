#include "platform/ToolFailureText.h"

#include "base/TextRules.h"

namespace ToolFailureText {

namespace {

constexpr qsizetype shownLength = 160;

QString trimmed(QStringView line) {
    return TextRules::trimmed(line.toString(), TextRules::TrimSet::whitespaceAndNewlines);
}

// Gradle prints its failure report in sections whose headings start the line: "* What went
// wrong:", "* Where:", "* Try:", "* Get more help at …".
bool isSectionHeading(QStringView line) { return line.startsWith(u"* "); }

} // namespace

QString shownLine(QStringView line) {
    const QString text = trimmed(line);
    return text.size() > shownLength ? text.left(shownLength) + QChar(0x2026) : text;
}

QStringList whatWentWrong(QStringView output) {
    QStringList section;
    bool inside = false;
    for (const QStringView raw : output.tokenize(u'\n')) {
        const QString line = trimmed(raw);
        if (!inside) {
            inside = line.compare(u"* What went wrong:", Qt::CaseInsensitive) == 0;
            continue;
        }
        if (isSectionHeading(line))
            break;
        if (!line.isEmpty())
            section << line;
    }
    return section;
}

std::optional<QString> firstErrorLine(QStringView output) {
    if (const QStringList section = whatWentWrong(output); !section.isEmpty())
        return shownLine(section.first());
    for (const QStringView raw : output.tokenize(u'\n')) {
        const QString line = trimmed(raw);
        if (line.contains(u"error", Qt::CaseInsensitive) || line.startsWith(u"fatal:", Qt::CaseInsensitive) ||
            line.startsWith(u"FAILURE:"))
            return shownLine(line);
    }
    return std::nullopt;
}

QString exitReport(int status, QStringView output) {
    QString head = QStringLiteral("exit %1").arg(status);
    if (const std::optional<QString> reason = firstErrorLine(output))
        head += QStringLiteral(" \u00b7 ") + *reason;
    return head + QLatin1Char('\n') + output.toString();
}

} // namespace ToolFailureText
