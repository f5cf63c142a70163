#include "jobs/BuildProgress.h"

#include "base/TextRules.h"
#include "platform/TextLines.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>

namespace BuildProgress {
namespace {

QString tr(const char *text) { return QCoreApplication::translate("BuildProgress", text); }
// A progress line of the program's own words, worded whenever it is shown.
StoredText buildProgressText(const char *text) { return StoredText::translated("BuildProgress", text); }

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

bool isLineSeparator(QChar c) { return TextLines::isBreak(c.unicode()); }

QStringList splitLines(const QString &text) { return TextLines::split(text); }

// A progress line that reports a failure or a success carries the program's own mark, which the
// queue colours the line by and leaves out when it shows it: its words are those of the language
// shown, or the tool's.
QString failedLine(const QString &text) { return QStringLiteral("❌ ") + text; }
StoredText failedLine(const StoredText &text) { return StoredText::joined({QStringLiteral("❌ "), text}); }
StoredText succeededLine(const StoredText &text) { return StoredText::joined({QStringLiteral("✅ "), text}); }

// The parts one after another, cut as cut90 cuts their words in the language of the moment,
// after the mark that is never cut. Shown later in another language, the line may come out a
// little longer or shorter than 90.
StoredText cut90(const QList<StoredText> &parts, const QString &mark) {
    QStringList words;
    qsizetype size = 0;
    for (const StoredText &part : parts) {
        words << part.text();
        size += words.last().size();
    }
    QList<StoredText> kept;
    if (!mark.isEmpty())
        kept << mark;
    if (size < 91)
        return StoredText::joined(kept + parts);
    qsizetype room = 89;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (words[i].size() > room) {
            kept << StoredText(words[i].left(room) + QStringLiteral("…"));
            break;
        }
        kept << parts[i];
        room -= words[i].size();
    }
    return StoredText::joined(kept);
}

// The tool's line with its "error: " in the display language.
StoredText replaceError(const QString &line) {
    QList<StoredText> parts;
    const QStringList pieces = line.split(QStringLiteral("error: "), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            parts << buildProgressText("오류: ");
        if (!pieces[i].isEmpty())
            parts << StoredText::outside(pieces[i]);
    }
    return cut90(parts, QStringLiteral("❌ "));
}

// The beginnings of the lines the build steps write before a tool runs; translated once, as
// markedPrefixes is, since every line of a flood is checked against them.
bool startsWithAny(const QString &line, const QStringList &prefixes) {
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

// The words the rules below look for inside a lower-cased line, found in one pass: a flood of
// output lines that match no rule is the usual case, and thirty separate searches per line
// were most of what reading a log cost the GUI thread. The rules name their words through
// bit(), so a word missing from the table does not compile.
template <std::size_t N> class ProgressWords {
public:
    // Lower-case ASCII words, at most 32.
    consteval explicit ProgressWords(std::array<std::string_view, N> words) : m_words(words) {
        static_assert(N <= 32);
        for (std::size_t i = 0; i < N; ++i) {
            if (words[i].empty())
                throw "an empty word";
            for (const char c : words[i])
                if (static_cast<unsigned char>(c) >= 128 || (c >= 'A' && c <= 'Z'))
                    throw "words are lower-case ASCII"; // compared unit by unit with a lowered line
            m_byFirst[static_cast<unsigned char>(words[i].front())] |= quint32(1) << i;
        }
    }

    consteval quint32 bit(std::string_view word) const {
        for (std::size_t i = 0; i < N; ++i)
            if (m_words[i] == word)
                return quint32(1) << i;
        throw "not in the table"; // reached while compiling: an error
    }

    // Bit i set when word i occurs in lower; the same as lower.contains(word) for each.
    quint32 foundIn(QStringView lower) const {
        quint32 found = 0;
        const qsizetype size = lower.size();
        for (qsizetype at = 0; at < size; ++at) {
            const char16_t c = lower[at].unicode();
            if (c >= 128)
                continue;
            for (quint32 candidates = m_byFirst[c] & ~found; candidates != 0; candidates &= candidates - 1) {
                const int i = std::countr_zero(candidates);
                const std::string_view word = m_words[static_cast<std::size_t>(i)];
                if (size - at < static_cast<qsizetype>(word.size()))
                    continue;
                std::size_t k = 1;
                while (k < word.size() && lower[at + static_cast<qsizetype>(k)].unicode() == char16_t(word[k]))
                    ++k;
                if (k == word.size())
                    found |= quint32(1) << i;
            }
        }
        return found;
    }

private:
    std::array<std::string_view, N> m_words;
    std::array<quint32, 128> m_byFirst{};
};

constexpr ProgressWords<30> xcodebuildWords{std::array<std::string_view, 30>{
    "executeexternaltool", "appintents", "dvt", "device", "build description", "readfilecontents", "compileswift",
    "compilec ", "swiftcompile", "ld ", ".o", "** archive failed", "archive failed", "** export failed",
    "export failed", "error:", "resolve package graph", "resolving package", "resolved source packages",
    "building targets", "note: building", "codesign", "linking ", "touch ", ".app", "processing product packaging",
    "exportarchive", "exported ", "createbuildrequest", "createbuildoperation",
}};
constexpr ProgressWords<9> gradleWords{std::array<std::string_view, 9>{
    "build successful", "build failed", "error:", "starting a gradle daemon", "configure project", "configuring",
    "downloading", "kotlin", "compil",
}};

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

std::optional<StoredText> parseGradleProgress(const QString &line) {
    if (auto marked = summarizeMarkedLine(line))
        return StoredText(*marked);
    static const QStringList ownLines = {tr("모듈:"), tr("서명:"), tr("Gradle 작업:"), QStringLiteral("Version Name:"),
                                         QStringLiteral("Version Code:"), QStringLiteral("JAVA_HOME="), tr("산출물:")};
    if (startsWithAny(line, ownLines))
        return StoredText(cut90(compactPaths(line, 90)));
    if (line.size() > 120 || line.startsWith(QLatin1Char('/')))
        return std::nullopt;
    if (line.startsWith(QLatin1String("$ ")))
        return buildProgressText("gradle 실행 중…");
    const QString l = line.toLower();
    if (l.startsWith(QLatin1String("deprecated")) || l.startsWith(QLatin1String("warning")) ||
        l.startsWith(QLatin1String("note:")))
        return std::nullopt;
    const auto word = [](std::string_view w) consteval { return gradleWords.bit(w); };
    const quint32 found = gradleWords.foundIn(l);
    if (found & word("build successful"))
        return StoredText(QStringLiteral("✅ BUILD SUCCESSFUL"));
    if (found & word("build failed"))
        return StoredText(QStringLiteral("❌ BUILD FAILED"));
    if (l.startsWith(QLatin1String("> task "))) {
        const QString rest = line.mid(7);
        if (containsAny(rest.toLower(), {"assemble", "bundle", "package", "compile", "sign", "merge"}))
            return cut90({buildProgressText("작업: "), StoredText::outside(rest)}, {});
        return std::nullopt;
    }
    if (l.startsWith(QLatin1String("failure:")) || l.startsWith(QLatin1String("* what went wrong")))
        return StoredText(failedLine(cut90(line)));
    if ((found & word("error:")) || l.startsWith(QLatin1String("e: ")))
        return replaceError(line);
    if (found & word("starting a gradle daemon"))
        return buildProgressText("Gradle 데몬 시작 중…");
    if (found & (word("configure project") | word("configuring")))
        return buildProgressText("프로젝트 구성 중…");
    if (found & word("downloading"))
        return buildProgressText("의존성 다운로드 중…");
    if ((found & word("kotlin")) && (found & word("compil")))
        return buildProgressText("Kotlin 컴파일 중…");
    return std::nullopt;
}

std::optional<StoredText> parseXcodebuildProgress(const QString &line, bool isAndroid) {
    if (isAndroid)
        return parseGradleProgress(line);
    if (auto marked = summarizeMarkedLine(line))
        return StoredText(*marked);
    static const QStringList ownLines = {tr("스킴:"), tr("서명:"), QStringLiteral("Team:"), QStringLiteral("Marketing Version:"),
                                         QStringLiteral("Build Version:"), tr("번들 ID"), tr("프로비저닝")};
    if (startsWithAny(line, ownLines))
        return StoredText(cut90(compactPaths(line, 90)));
    if (line.startsWith(QLatin1String("ExportOptions:")))
        return buildProgressText("ExportOptions 작성");
    if (line.size() > 100 || line.startsWith(QLatin1Char('/')))
        return std::nullopt;
    if (line.startsWith(QLatin1String("$ ")))
        return buildProgressText("xcodebuild 실행 중…");
    const QString l = line.toLower();
    const auto word = [](std::string_view w) consteval { return xcodebuildWords.bit(w); };
    const quint32 found = xcodebuildWords.foundIn(l);
    if (found & (word("executeexternaltool") | word("appintents")))
        return std::nullopt;
    if ((found & word("dvt")) && (found & word("device")))
        return std::nullopt;
    // Compiler and linker invocations: long, frequent and saying nothing about progress.
    if ((found & (word("build description") | word("readfilecontents") | word("compileswift") | word("compilec ") |
                  word("swiftcompile"))) ||
        ((found & word("ld ")) && (found & word(".o"))))
        return std::nullopt;
    if (found & (word("** archive failed") | word("archive failed")))
        return failedLine(buildProgressText("Archive 실패"));
    if (found & (word("** export failed") | word("export failed")))
        return failedLine(buildProgressText("Export 실패"));
    if (found & word("error:"))
        return replaceError(line);
    if (found & (word("resolve package graph") | word("resolving package")))
        return buildProgressText("패키지 해석 중…");
    if (found & word("resolved source packages"))
        return succeededLine(buildProgressText("패키지 해석 완료"));
    if (found & (word("building targets") | word("note: building")))
        return buildProgressText("타깃 빌드 중…");
    if (found & word("codesign"))
        return buildProgressText("코드 서명 중…");
    if (found & word("linking "))
        return buildProgressText("링킹 중…");
    if ((found & word("touch ")) && (found & word(".app")))
        return buildProgressText("앱 번들 생성 중…");
    if (l.startsWith(QStringLiteral("▸ processing")) || (found & word("processing product packaging")))
        return buildProgressText("패키징 중…");
    if (found & (word("exportarchive") | word("exported ")))
        return buildProgressText("IPA Export 중…");
    if (found & (word("createbuildrequest") | word("createbuildoperation")))
        return buildProgressText("빌드 준비 중…");
    return std::nullopt;
}

bool isSameLine(const StoredText &a, const StoredText &b) {
    // Equal texts first: the words are looked up only for two texts that differ.
    return a == b || a.text() == b.text();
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

namespace {

bool appendToLog(IPAJob &job, const QString &text, bool installOutput) {
    // Appended and cut in place: under a flood of output the log keeps its storage from batch
    // to batch instead of taking fresh memory for every one.
    if (job.logText.isEmpty()) {
        job.logText = text;
    } else {
        job.logText.append(QLatin1Char('\n'));
        job.logText.append(text);
    }
    bool cut = false;
    // Cheap bounds first: a text has at least one and at most three UTF-8 bytes per UTF-16 unit.
    if (job.logText.size() > logByteLimit ||
        (job.logText.size() * 3 > logByteLimit && TextLines::utf8Length(job.logText) > logByteLimit)) {
        qsizetype start = job.logText.size() - logKeepCharacters;
        if (start > 0 && job.logText[start].isLowSurrogate())
            ++start;
        job.logText.remove(0, start);
        cut = true;
    }
    if (installOutput)
        job.installOutput = appendToolOutput(job.installOutput, text, 200);
    return cut;
}

constexpr qsizetype keptProgressLines = 4;

// newestFirst holds no repeat side by side.
void addProgressLines(IPAJob &job, const QList<StoredText> &newestFirst) {
    constexpr qsizetype kept = keptProgressLines;
    QList<StoredText> added = newestFirst;
    if (added.size() < kept && !job.progressLines.isEmpty() && !added.isEmpty() &&
        isSameLine(job.progressLines.last(), added.last()))
        added.removeLast();
    QList<StoredText> progress = added.size() < kept ? job.progressLines : QList<StoredText>();
    for (auto it = added.crbegin(); it != added.crend(); ++it)
        progress.append(*it);
    if (progress.size() > kept) progress = progress.mid(progress.size() - kept);
    if (progress != job.progressLines) job.progressLines = std::move(progress);
}

// A verbatim part cut to `size` units with "…" after it, never inside a surrogate pair.
QString cutPart(const QString &part, qsizetype size) {
    if (size > 0 && part[size - 1].isHighSurrogate()) --size;
    return part.left(size) + QStringLiteral("…");
}

// line shortened as its words were: long paths in its parts first, then, when it is still
// longer than 90 in the words of the moment, its longest verbatim part cut by what is over.
// Nothing when no part is long enough to give it up.
std::optional<StoredText> shortenedLike(const StoredText &line) {
    const StoredText compact =
        line.bounded().withVerbatimParts([](const QString &part) { return compactPaths(part, 0); });
    const qsizetype size = compact.text().size();
    if (size < 91) return compact;
    QList<qsizetype> sizes;
    compact.withVerbatimParts([&sizes](const QString &part) {
        sizes << part.size();
        return part;
    });
    const auto longest = std::max_element(sizes.cbegin(), sizes.cend());
    const qsizetype over = size - 89; // the "…" takes the 90th place
    if (longest == sizes.cend() || *longest <= over) return std::nullopt;
    const qsizetype cutAt = longest - sizes.cbegin();
    qsizetype at = 0;
    return compact.withVerbatimParts(
        [&](const QString &part) { return at++ == cutAt ? cutPart(part, part.size() - over) : part; });
}

} // namespace

std::optional<StoredText> ownLineProgress(const StoredText &whole, bool isAndroid) {
    // One line of it: what follows a break (the reasons under a failure's headline, a tool's
    // lines quoted there) is the log's and the error box's, never read by the tool's rules.
    const StoredText line = whole.firstLine();
    const QString words = TextRules::trimmed(line.text(), TextRules::TrimSet::whitespace);
    std::optional<StoredText> progress = parseXcodebuildProgress(words, isAndroid);
    // A rule that put its own words in place of the line's has nothing of the line to keep.
    if (!progress || !progress->isVerbatim()) return progress;
    if (progress->text() == words) return line.bounded();
    if (auto shortened = shortenedLike(line)) return shortened;
    return line.bounded().withVerbatimParts([](const QString &part) { return compactPaths(part, 0); });
}

QStringList shownLines(const QList<StoredText> &lines) {
    QStringList words;
    for (const StoredText &line : lines)
        words << cut90(line.text());
    return words;
}

bool applyOwnLine(IPAJob &job, const StoredText &line, bool installOutput) {
    // Whatever its line breaks, the program's own line: as tool output its words would be kept
    // as they are today, and a tool's line quoted in it ("BUILD FAILED in 2s") would be read as
    // the tool's own once more.
    const bool cut = appendToLog(job, line.text(), installOutput);
    if (auto progress = ownLineProgress(line, job.isAndroid())) addProgressLines(job, {*progress});
    return cut;
}

bool applyLogChunk(IPAJob &job, const QString &text, bool installOutput) {
    const bool cut = appendToLog(job, text, installOutput);

    // Only the last four progress lines are kept, so the chunk is read from its end and only as
    // far back as it takes to find them: a flood of output costs the GUI thread its tail, not
    // every line. Collapsing repeats is the same in either direction, so the result equals
    // reading every line in order.
    constexpr qsizetype kept = keptProgressLines;
    const bool isAndroid = job.isAndroid();
    QList<StoredText> newestFirst;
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
        if (progress && (newestFirst.isEmpty() || !isSameLine(newestFirst.last(), *progress)))
            newestFirst.append(std::move(*progress));
    }
    addProgressLines(job, newestFirst);
    return cut;
}

} // namespace BuildProgress
