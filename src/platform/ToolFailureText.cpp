#include "platform/ToolFailureText.h"

#include "base/StoredText.h"
#include "base/TextRules.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <csignal>

namespace ToolFailureText {

namespace {

constexpr qsizetype shownLength = 160;
// One "error:" line of xcodebuild is a whole message, and Xcode's signing messages say what to do
// at their end: it keeps that much.
constexpr qsizetype errorLineLength = 480;

using TextRules::TrimSet;

// Gradle prints its failure report in sections whose headings start the line: "* What went
// wrong:", "* Where:", "* Try:", "* Get more help at …".
bool isSectionHeading(QStringView line) { return line.startsWith(u"* "); }

// Gradle's closing summary goes to standard output while its report goes to standard error, so
// the summary can land between the report's lines as the two pipes are read: "BUILD FAILED in
// 3s", "18 actionable tasks: 3 executed, 15 up-to-date". It never belongs to a section.
bool isBuildSummary(const QString &line) {
    static const QRegularExpression summary(
        QStringLiteral(R"(^(BUILD (FAILED|SUCCESSFUL) in \S+|\d+ actionable tasks?: .*)$)"));
    return summary.match(line).hasMatch();
}

// A line that names a task as it starts or ends: "> Task :app:lint UP-TO-DATE", and in Gradle
// before 5 ":app:assembleRelease FAILED".
bool isTaskLine(const QString &line) {
    static const QRegularExpression task(QStringLiteral(R"(^(> Task )?:[^\s:]+(:[^\s:]+)*( [A-Z-]+)?$)"));
    return task.match(line).hasMatch();
}

// xcodebuild's and the compilers' form of an error: "error: …" at the start, or after a place
// ("/src/App/ContentView.swift:12:5: error: …", "App.xcodeproj: error: …", "xcodebuild: error: …").
bool isErrorLine(const QString &line) {
    static const QRegularExpression error(QStringLiteral(R"((^|: )(fatal )?error: )"));
    return error.match(line).hasMatch();
}

// "** ARCHIVE FAILED **", "** EXPORT FAILED **", "** BUILD FAILED **".
bool isFailureBanner(const QString &line) {
    static const QRegularExpression banner(QStringLiteral(R"(^\*\* [A-Z ]+ FAILED \*\*$)"));
    return banner.match(line).hasMatch();
}

// A tool's lines as it printed them.
QList<StoredText> verbatim(const QStringList &lines) {
    return {lines.cbegin(), lines.cend()};
}

QString cut(QStringView line, qsizetype length) {
    const QString text = TextRules::trimmed(line, TrimSet::whitespaceAndNewlines).toString();
    return text.size() > length ? text.left(length) + QChar(0x2026) : text;
}

} // namespace

QString shownLine(QStringView line) { return cut(line, shownLength); }

QStringList whatWentWrong(QStringView output) {
    QStringList section;
    bool inside = false;
    for (const QStringView raw : output.tokenize(u'\n')) {
        const QString line = TextRules::trimmed(raw, TrimSet::whitespaceAndNewlines).toString();
        if (!inside) {
            inside = line.compare(u"* What went wrong:", Qt::CaseInsensitive) == 0;
            continue;
        }
        if (isSectionHeading(line))
            break;
        if (!line.isEmpty() && !isBuildSummary(line))
            section << line;
    }
    return section;
}

std::optional<QString> firstErrorLine(QStringView output) {
    if (const QStringList section = whatWentWrong(output); !section.isEmpty())
        return shownLine(section.first());
    for (const QStringView raw : output.tokenize(u'\n')) {
        const QString line = TextRules::trimmed(raw, TrimSet::whitespaceAndNewlines).toString();
        if (isTaskLine(line))
            continue;
        if (line.contains(u"error", Qt::CaseInsensitive) || line.startsWith(u"fatal:", Qt::CaseInsensitive) ||
            line.startsWith(u"FAILURE:"))
            return shownLine(line);
    }
    return std::nullopt;
}

StoredText signalText(int signal) {
    switch (signal) {
    case SIGKILL:
        return StoredText::translated(
            "ToolFailureText",
            QT_TRANSLATE_NOOP("ToolFailureText",
                              "강제로 종료되었습니다 (SIGKILL). 메모리가 모자라면 시스템이 이렇게 끝냅니다."));
    case SIGTERM:
        return StoredText::translated("ToolFailureText",
                                      QT_TRANSLATE_NOOP("ToolFailureText", "종료 요청(SIGTERM)을 받고 끝났습니다."));
    default:
        //: %1 is the signal's number with its particle: "6 으로".
        return StoredText::translated("ToolFailureText", QT_TRANSLATE_NOOP("ToolFailureText", "시그널 %1 끝났습니다."))
            .arg(StoredText::withParticle(QString::number(signal), TextRules::Particle::toward));
    }
}

QList<StoredText> reason(QStringView output, std::optional<int> signal) {
    if (signal)
        return {signalText(*signal)};
    QList<StoredText> lines;
    const QStringList section = whatWentWrong(output);
    for (qsizetype i = 0; i < std::min(section.size(), reasonLineLimit); ++i)
        lines << shownLine(section.at(i));
    if (section.size() > reasonLineLimit)
        lines << QString(QChar(0x2026));
    if (lines.isEmpty())
        if (const std::optional<QString> line = firstErrorLine(output))
            lines << *line;
    return lines;
}

QList<StoredText> xcodebuildReason(QStringView output, std::optional<int> signal) {
    if (signal)
        return {signalText(*signal)};
    QStringList lines;
    QStringList printed;
    for (const QStringView raw : output.tokenize(u'\n'))
        printed << TextRules::trimmed(raw, TrimSet::whitespaceAndNewlines).toString();
    for (const QString &line : std::as_const(printed)) {
        if (!isErrorLine(line))
            continue;
        // xcodebuild says an error again in its summary: each is told once.
        const QString shown = cut(line, errorLineLength);
        if (lines.contains(shown))
            continue;
        if (lines.size() == reasonLineLimit) {
            lines << QString(QChar(0x2026));
            break;
        }
        lines << shown;
    }
    if (!lines.isEmpty())
        return verbatim(lines);
    for (qsizetype i = printed.size() - 1; i >= 0; --i) {
        if (!isFailureBanner(printed.at(i)))
            continue;
        for (qsizetype j = i - 1; j >= 0 && lines.size() < bannerContextLines; --j)
            if (!printed.at(j).isEmpty())
                lines.prepend(shownLine(printed.at(j)));
        lines << printed.at(i);
        return verbatim(lines);
    }
    if (const std::optional<QString> line = firstErrorLine(output))
        lines << *line;
    return verbatim(lines);
}

QString exitReport(int status, QStringView output) {
    QString head = QStringLiteral("exit %1").arg(status);
    if (const std::optional<QString> reason = firstErrorLine(output))
        head += QStringLiteral(" \u00b7 ") + *reason;
    return head + QLatin1Char('\n') + output.toString();
}

} // namespace ToolFailureText
