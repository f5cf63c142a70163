#include "jobs/BuildProgress.h"

#include "base/TextRules.h"

#include <QCoreApplication>
#include <QStringList>

namespace BuildProgress {
namespace {

QString tr(const char *text) { return QCoreApplication::translate("BuildProgress", text); }

const QStringList &markedPrefixes() {
    // The beginnings of the lines the program writes into job logs itself.
    static const QStringList prefixes = {
        QStringLiteral("──"), QStringLiteral("✅"), QStringLiteral("❌"), QStringLiteral("⏹"), QStringLiteral("⚠️"),
        QStringLiteral("※"), tr("복사:"), QStringLiteral("· "), tr("대기열"), tr("업로드"), tr("검사"), tr("설치"),
    };
    return prefixes;
}

QString cut90(const QString &text) {
    if (text.size() >= 91)
        return text.left(89) + QStringLiteral("…");
    return text;
}

bool isLineSeparator(QChar c) {
    switch (c.unicode()) {
    case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x85: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

QStringList splitLines(const QString &text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isLineSeparator(text[i])) {
            if (i > start)
                lines.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

qsizetype utf8Length(const QString &text) {
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80)
            bytes += 1;
        else if (c < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else
            bytes += 3;
    }
    return bytes;
}

QString replaceError(const QString &line) {
    QString out = line;
    out.replace(QStringLiteral("error: "), tr("오류: "), Qt::CaseInsensitive);
    return cut90(out);
}

bool startsWithAny(const QString &line, std::initializer_list<QString> prefixes) {
    for (const QString &p : prefixes)
        if (line.startsWith(p))
            return true;
    return false;
}

bool containsAny(const QString &lower, std::initializer_list<const char *> needles) {
    for (const char *n : needles)
        if (lower.contains(QLatin1String(n)))
            return true;
    return false;
}

} // namespace

QString compactPaths(const QString &line, int limit) {
    if (line.size() <= limit)
        return line;
    QStringList pieces = line.split(QLatin1Char(' '));
    for (QString &piece : pieces) {
        if (!piece.startsWith(QLatin1Char('/')) || piece.indexOf(QLatin1Char('/'), 1) < 0)
            continue;
        const QStringList parts = piece.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (!parts.isEmpty())
            piece = QStringLiteral("…/") + parts.last();
    }
    return pieces.join(QLatin1Char(' '));
}

std::optional<QString> summarizeMarkedLine(const QString &line) {
    for (const QString &prefix : markedPrefixes())
        if (line.startsWith(prefix))
            return cut90(compactPaths(line, 90));
    return std::nullopt;
}

std::optional<QString> parseGradleProgress(const QString &line) {
    if (auto marked = summarizeMarkedLine(line))
        return marked;
    if (startsWithAny(line, {tr("모듈:"), tr("서명:"), tr("Gradle 작업:"), QStringLiteral("Version Name:"),
                             QStringLiteral("Version Code:"), QStringLiteral("JAVA_HOME="), tr("산출물:")}))
        return cut90(compactPaths(line, 90));
    if (line.size() > 120 || line.startsWith(QLatin1Char('/')))
        return std::nullopt;
    if (line.startsWith(QLatin1String("$ ")))
        return tr("gradle 실행 중…");
    const QString l = line.toLower();
    if (l.startsWith(QLatin1String("deprecated")) || l.startsWith(QLatin1String("warning")) ||
        l.startsWith(QLatin1String("note:")))
        return std::nullopt;
    if (l.contains(QLatin1String("build successful")))
        return QStringLiteral("BUILD SUCCESSFUL");
    if (l.contains(QLatin1String("build failed")))
        return QStringLiteral("BUILD FAILED");
    if (l.startsWith(QLatin1String("> task "))) {
        const QString rest = line.mid(7);
        if (containsAny(rest.toLower(), {"assemble", "bundle", "package", "compile", "sign", "merge"}))
            return cut90(tr("작업: ") + rest);
        return std::nullopt;
    }
    if (l.startsWith(QLatin1String("failure:")) || l.startsWith(QLatin1String("* what went wrong")))
        return cut90(line);
    if (l.contains(QLatin1String("error:")) || l.startsWith(QLatin1String("e: ")))
        return replaceError(line);
    if (l.contains(QLatin1String("starting a gradle daemon")))
        return tr("Gradle 데몬 시작 중…");
    if (containsAny(l, {"configure project", "configuring"}))
        return tr("프로젝트 구성 중…");
    if (l.contains(QLatin1String("downloading")))
        return tr("의존성 다운로드 중…");
    if (l.contains(QLatin1String("kotlin")) && l.contains(QLatin1String("compil")))
        return tr("Kotlin 컴파일 중…");
    return std::nullopt;
}

std::optional<QString> parseXcodebuildProgress(const QString &line, bool isAndroid) {
    if (isAndroid)
        return parseGradleProgress(line);
    if (auto marked = summarizeMarkedLine(line))
        return marked;
    if (startsWithAny(line, {tr("스킴:"), tr("서명:"), QStringLiteral("Team:"), QStringLiteral("Marketing Version:"),
                             QStringLiteral("Build Version:"), tr("번들 ID"), tr("프로비저닝")}))
        return cut90(compactPaths(line, 90));
    if (line.startsWith(QLatin1String("ExportOptions:")))
        return tr("ExportOptions 작성");
    if (line.size() > 100 || line.startsWith(QLatin1Char('/')))
        return std::nullopt;
    if (line.startsWith(QLatin1String("$ ")))
        return tr("xcodebuild 실행 중…");
    const QString l = line.toLower();
    if (containsAny(l, {"executeexternaltool", "appintents"}))
        return std::nullopt;
    if (l.contains(QLatin1String("dvt")) && l.contains(QLatin1String("device")))
        return std::nullopt;
    // Compiler and linker invocations: long, frequent and saying nothing about progress.
    if (containsAny(l, {"build description", "readfilecontents", "compileswift", "compilec ", "swiftcompile"}) ||
        (l.contains(QLatin1String("ld ")) && l.contains(QLatin1String(".o"))))
        return std::nullopt;
    if (containsAny(l, {"** archive failed", "archive failed"}))
        return tr("Archive 실패");
    if (containsAny(l, {"** export failed", "export failed"}))
        return tr("Export 실패");
    if (l.contains(QLatin1String("error:")))
        return replaceError(line);
    if (containsAny(l, {"resolve package graph", "resolving package"}))
        return tr("패키지 해석 중…");
    if (l.contains(QLatin1String("resolved source packages")))
        return tr("패키지 해석 완료");
    if (containsAny(l, {"building targets", "note: building"}))
        return tr("타깃 빌드 중…");
    if (l.contains(QLatin1String("codesign")))
        return tr("코드 서명 중…");
    if (l.contains(QLatin1String("linking ")))
        return tr("링킹 중…");
    if (l.contains(QLatin1String("touch ")) && l.contains(QLatin1String(".app")))
        return tr("앱 번들 생성 중…");
    if (l.startsWith(QStringLiteral("▸ processing")) || l.contains(QLatin1String("processing product packaging")))
        return tr("패키징 중…");
    if (containsAny(l, {"exportarchive", "exported "}))
        return tr("IPA Export 중…");
    if (containsAny(l, {"createbuildrequest", "createbuildoperation"}))
        return tr("빌드 준비 중…");
    return std::nullopt;
}

QString appendToolOutput(const QString &current, const QString &text, int lineLimit) {
    const QStringList added = splitLines(text);
    if (added.isEmpty())
        return current;
    QStringList lines = current.isEmpty() ? QStringList() : current.split(QLatin1Char('\n'));
    lines += added;
    // The whole output stays bounded, not only its older part.
    if (lines.size() > lineLimit)
        lines = lines.mid(lines.size() - lineLimit);
    return lines.join(QLatin1Char('\n'));
}

bool applyLogChunk(IPAJob &job, const QString &text, bool installOutput) {
    if (job.logText.isEmpty())
        job.logText = text;
    else
        job.logText += QLatin1Char('\n') + text;
    bool cut = false;
    // Cheap bound first: a text can never have more UTF-8 bytes than three per UTF-16 unit.
    if (job.logText.size() * 3 > logByteLimit && utf8Length(job.logText) > logByteLimit) {
        qsizetype start = job.logText.size() - logKeepCharacters;
        if (start > 0 && job.logText[start].isLowSurrogate())
            ++start;
        job.logText = job.logText.mid(start);
        cut = true;
    }
    if (installOutput)
        job.installOutput = appendToolOutput(job.installOutput, text, 200);

    // Only the last four progress lines are kept, so the chunk is read from its end and only as
    // far back as it takes to find them: a flood of output costs the GUI thread its tail, not
    // every line. Collapsing repeats is the same in either direction, so the result equals
    // reading every line in order.
    constexpr qsizetype kept = 4;
    const bool isAndroid = job.isAndroid();
    QStringList newestFirst;
    const QStringView view(text);
    qsizetype end = view.size();
    while (newestFirst.size() < kept && end > 0) {
        qsizetype i = end - 1;
        while (i >= 0 && !isLineSeparator(view[i]))
            --i;
        const QStringView raw = view.sliced(i + 1, end - i - 1);
        end = i;
        if (raw.isEmpty())
            continue;
        const QString line = TextRules::trimmed(raw.toString(), TextRules::TrimSet::whitespace);
        if (line.isEmpty())
            continue;
        const auto progress = parseXcodebuildProgress(line, isAndroid);
        if (progress && (newestFirst.isEmpty() || newestFirst.last() != *progress))
            newestFirst.append(*progress);
    }
    if (newestFirst.size() < kept && !job.progressLines.isEmpty() && !newestFirst.isEmpty() &&
        job.progressLines.last() == newestFirst.last())
        newestFirst.removeLast();
    QStringList progress = newestFirst.size() < kept ? job.progressLines : QStringList();
    for (auto it = newestFirst.crbegin(); it != newestFirst.crend(); ++it)
        progress.append(*it);
    if (progress.size() > kept)
        progress = progress.mid(progress.size() - kept);
    if (progress != job.progressLines)
        job.progressLines = std::move(progress);
    return cut;
}

} // namespace BuildProgress
