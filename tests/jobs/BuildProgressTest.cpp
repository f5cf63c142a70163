#include "jobs/BuildProgress.h"
#include "jobs/JobPostProcessing.h"
#include "support/DisplayLanguage.h"
#include "support/ShownTexts.h"

#include <gtest/gtest.h>

using namespace BuildProgress;

namespace {
IPAJob jobOf(bool android) {
    if (android) {
        APKJobSpec s;
        s.gradleRootPath = "/src/a";
        s.module = "app";
        s.outputFolderPath = "/out";
        return IPAJob::make(ArchiveJobSpec(s));
    }
    IPAJobSpec s;
    s.projectFilePath = "/src/App.xcodeproj";
    s.scheme = "App";
    s.outputFolderPath = "/out";
    return IPAJob::make(ArchiveJobSpec(s));
}
} // namespace

TEST(BuildProgress, XcodebuildLinesFromARealLookingArchive) {
    const QString longPath = "/Users/dev/Library/Developer/Xcode/DerivedData/App-abcdefghijklmnop/Build/Intermediates.noindex/"
                             "ArchiveIntermediates/App/IntermediateBuildFilesPath/App.build/Release-iphoneos/App.build/Objects/x.o";
    const struct {
        QString line;
        std::optional<QString> expected;
    } cases[] = {
        {"$ /usr/bin/xcodebuild -project App.xcodeproj -scheme App archive", "xcodebuild 실행 중…"},
        {"Command line invocation:", std::nullopt},
        {"Resolve Package Graph", "패키지 해석 중…"},
        {"Resolved source packages:", "✅ 패키지 해석 완료"},
        {"note: Building targets in dependency order", "타깃 빌드 중…"},
        {"CompileSwift normal arm64 /src/App/ContentView.swift (in target 'App')", std::nullopt},
        {"Ld " + longPath, std::nullopt},
        {"ld -o App x.o error: bad", std::nullopt},
        {"/src/App/ContentView.swift:12:5: error: cannot find 'foo' in scope", std::nullopt},
        {"ContentView.swift:12:5: error: cannot find 'foo' in scope", "❌ ContentView.swift:12:5: 오류: cannot find 'foo' in scope"},
        {"CodeSign /Users/dev/Library/Developer/Xcode/DerivedData/App/Build/App.app", "코드 서명 중…"},
        {"Touch App.app (in target 'App' from project 'App')", "앱 번들 생성 중…"},
        {"** ARCHIVE FAILED **", "❌ Archive 실패"},
        {"** EXPORT FAILED **", "❌ Export 실패"},
        {"Exported App to: /tmp/export", "IPA Export 중…"},
        {"ExportOptions: method=ad-hoc", "ExportOptions 작성"},
        {"스킴: App · 구성: Release · Ad Hoc", "스킴: App · 구성: Release · Ad Hoc"},
        {"Marketing Version: (프로젝트 값)", "Marketing Version: (프로젝트 값)"},
        {"DVTDeviceOperation: device busy", std::nullopt},
        {"✅ IPA 생성: " + longPath, "✅ IPA 생성: …/x.o"},
        {"▸ Processing Info.plist", "패키징 중…"},
        {"CreateBuildRequest", "빌드 준비 중…"},
        {QString(101, 'a'), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StoredText::textOf(parseXcodebuildProgress(c.line, false)), c.expected) << c.line.toStdString();
    // Android jobs use only the Gradle rules.
    EXPECT_EQ(parseXcodebuildProgress("Resolve Package Graph", true), std::nullopt);
}

TEST(BuildProgress, GradleLinesFromARealLookingBuild) {
    const struct {
        QString line;
        std::optional<QString> expected;
    } cases[] = {
        {"$ /src/a/gradlew :app:bundleRelease", "gradle 실행 중…"},
        {"Starting a Gradle Daemon (subsequent builds will be faster)", "Gradle 데몬 시작 중…"},
        {"> Configure project :app", "프로젝트 구성 중…"},
        {"Downloading https://services.gradle.org/distributions/gradle-8.7-bin.zip", "의존성 다운로드 중…"},
        {"> Task :app:compileReleaseKotlin", "작업: :app:compileReleaseKotlin"},
        {"> Task :app:assembleRelease", "작업: :app:assembleRelease"},
        {"> Task :app:lint", std::nullopt},
        {"warning: [options] source value 8 is obsolete", std::nullopt},
        {"e: file:///src/a/app/Main.kt:3:1 Unresolved reference: foo", "❌ e: file:///src/a/app/Main.kt:3:1 Unresolved reference: foo"},
        {"FAILURE: Build failed with an exception.", "❌ BUILD FAILED"},
        {"* What went wrong:", "❌ * What went wrong:"},
        {"BUILD SUCCESSFUL in 1m 2s", "✅ BUILD SUCCESSFUL"},
        {"Version Code: (프로젝트 값)", "Version Code: (프로젝트 값)"},
        // Cut to 90 as its words read, after "error: " has become the display language's.
        {"src/Main.kt:3: error: " + QString(80, 'y'), "❌ src/Main.kt:3: 오류: " + QString(70, 'y') + "…"},
        {"/src/a/app/build.gradle:12 something", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StoredText::textOf(parseGradleProgress(c.line)), c.expected) << c.line.toStdString();
}

// The rule words are looked for in one pass over the line: a word at the very end, a word cut
// short by the end, words next to non-ASCII text and words that only count together.
TEST(BuildProgress, RuleWordsAreFoundAnywhereInTheLine) {
    const struct {
        QString line;
        bool android;
        std::optional<QString> expected;
    } cases[] = {
        {"Build step: ExportArchive", false, "IPA Export 중…"},
        {"Build step: ExportArchiv", false, std::nullopt},
        {"xx linking", false, std::nullopt}, // the word is "linking " with its space
        {"Linking App", false, "링킹 중…"},
        {"Ld and Linking App", false, "링킹 중…"}, // "ld " alone, without ".o", excludes nothing
        {"Ld App.o", false, std::nullopt},
        {"ExecuteExternalTool codesign", false, std::nullopt},
        {"ReadFileContents error: x", false, std::nullopt},
        {"DVT error: x", false, "❌ DVT 오류: x"}, // "dvt" without "device" excludes nothing
        {"DVT DEVICE error: x", false, std::nullopt},
        {"한글 ÄÖ Touch ÜÖ.APP", false, "앱 번들 생성 중…"},
        {"Touch App", false, std::nullopt},
        {"Resolving Package versions", false, "패키지 해석 중…"},
        {"CreateBuildOperation", false, "빌드 준비 중…"},
        {"ㅎ codesig", false, std::nullopt},
        {"w: Compiling Kotlin sources", true, "Kotlin 컴파일 중…"},
        {"Kotlin daemon started", true, std::nullopt},
        {"Configuring the build", true, "프로젝트 구성 중…"},
        {"the build failed", true, "❌ BUILD FAILED"},
        {"the build faile", true, std::nullopt},
        {"CodeSign x", true, std::nullopt}, // an Xcode word in a Gradle log
    };
    for (const auto &c : cases)
        EXPECT_EQ(StoredText::textOf(parseXcodebuildProgress(c.line, c.android)), c.expected) << c.line.toStdString();
}

TEST(BuildProgress, MarkedLinesAndPathsAreCut) {
    const QString marked = "✅ IPA 생성: /very/long/" + QString(60, 'd') + "/folder/App_1.0_7.ipa " + QString(80, 'x');
    const auto summary = summarizeMarkedLine(marked);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->size(), 90);
    EXPECT_TRUE(summary->startsWith("✅ IPA 생성: …/App_1.0_7.ipa"));
    EXPECT_TRUE(summary->endsWith("…"));
    EXPECT_EQ(compactPaths("short /a/b", 90), QStringLiteral("short /a/b"));
    EXPECT_EQ(compactPaths("x  /a/b/c /d " + QString(90, 'y'), 10), "x  …/c /d " + QString(90, 'y'));
    EXPECT_EQ(summarizeMarkedLine("plain line"), std::nullopt);
}

// A line the program writes itself makes the progress line its words make, cut the same way,
// but kept as what it says: shown later in another language it reads as that language's words
// would have made it.
TEST(BuildProgress, OwnLinesAreCutAsTheirWordsAndKeepWhatTheySay) {
    const QString longPath = "/Users/dev/Projects/" + QString(70, 'p') + "/build/outputs/App.inspection.json";
    const QString adbMessage = "adb: failed to install app.apk: " + QString(120, 'x');
    const struct {
        const char *name;
        StoredText line;
        bool makesProgress;
    } cases[] = {
        {"short", JobPostProcessing::installCancelledLine(), true},
        {"cut at 90", JobPostProcessing::installFailureLine(adbMessage), true},
        {"the program's words alone, over 90", JobPostProcessing::notDoneLine(JobPostProcessing::SkippedStep::upload),
         true},
        {"a path then the cut", JobPostProcessing::installFailureLine(longPath + " " + adbMessage), true},
        {"a sidecar's path",
         JobPostProcessing::inspectionLogLines(ArtifactInspection::create(AppPlatform::android, "/out/a.aab", 1),
                                               longPath, std::nullopt)
             .value(1),
         true},
        {"no progress line",
         StoredText::translated("JobBuildRunner", "Export 선택: %1 → %2")
             .arg(QStringLiteral("com.example"), QStringLiteral("Dev")),
         false},
    };
    // What the words of the moment make of the line: long paths shortened, then the cut at 90.
    const auto madeOfWords = [](const StoredText &line) {
        const QString words = compactPaths(line.text(), 90);
        return words.size() < 91 ? words : words.left(89) + "…";
    };
    std::vector<std::optional<StoredText>> made;
    for (const auto &c : cases) {
        const auto progress = ownLineProgress(c.line, false);
        ASSERT_EQ(progress.has_value(), c.makesProgress) << c.name;
        made.push_back(progress);
        if (!progress) continue;
        EXPECT_EQ(shownLines({*progress}), QStringList{madeOfWords(c.line)}) << c.name;
        EXPECT_FALSE(progress->isVerbatim()) << c.name;
    }
    const TestSupport::DisplayLanguage english(QStringLiteral("en"));
    ASSERT_TRUE(english.installed());
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (!made[i]) continue;
        const QString shown = shownLines({*made[i]}).first();
        EXPECT_EQ(shown, madeOfWords(cases[i].line)) << cases[i].name;
        EXPECT_FALSE(ShownTexts::hasHangul(shown)) << cases[i].name << ": " << shown.toStdString();
    }

    // Appended, an own line goes to the log in its words and is not repeated in the progress.
    IPAJob job = jobOf(false);
    applyOwnLine(job, JobPostProcessing::installCancelledLine(), true);
    applyOwnLine(job, JobPostProcessing::installCancelledLine(), true);
    EXPECT_EQ(job.logText, "⏹ Install canceled.\n⏹ Install canceled.");
    EXPECT_EQ(job.installOutput, job.logText);
    ASSERT_EQ(job.progressLines.size(), 1);
    EXPECT_FALSE(job.progressLines.first().isVerbatim());
    // Several lines in one are one line of the program's: its first line makes the progress
    // line, and the log takes them all.
    applyOwnLine(job, StoredText(QStringLiteral("✅ one\n✅ two")), false);
    EXPECT_EQ(StoredText::texts(job.progressLines), QStringList({"⏹ Install canceled.", "✅ one"}));
    EXPECT_TRUE(job.logText.endsWith("\n✅ one\n✅ two"));
}

// Progress is read from a chunk's end only as far as needed; whatever the chunking, the kept
// lines must be those of reading every line in order.
TEST(BuildProgress, ProgressOfAChunkEqualsProgressLineByLine) {
    const QStringList pool = {"> Task :app:assembleRelease", "> Task :app:compileKotlin", "BUILD SUCCESSFUL in 3s",
                              "BUILD SUCCESSFUL in 4s", "Starting a Gradle Daemon", "> Configure project :app",
                              "Downloading x", "plain output", "", "  ", "w: warning text"};
    quint32 seed = 7;
    auto next = [&seed](quint32 bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    for (int round = 0; round < 300; ++round) {
        QStringList lines;
        const int count = static_cast<int>(next(30));
        for (int i = 0; i < count; ++i)
            lines << pool[static_cast<int>(next(static_cast<quint32>(pool.size())))];
        IPAJob byLine = jobOf(true);
        IPAJob byChunk = jobOf(true);
        // Both start from the same earlier progress.
        for (IPAJob *job : {&byLine, &byChunk})
            applyLogChunk(*job, round % 2 ? "BUILD SUCCESSFUL" : "> Task :app:mergeAssets\nStarting a Gradle Daemon",
                          false);
        for (const QString &line : lines)
            applyLogChunk(byLine, line, false);
        qsizetype at = 0;
        while (at < lines.size()) {
            const qsizetype size = 1 + next(8);
            applyLogChunk(byChunk, lines.mid(at, size).join(round % 3 ? "\n" : "\r\n"), false);
            at += size;
        }
        ASSERT_EQ(byChunk.progressLines, byLine.progressLines) << "round " << round << ": "
                                                               << lines.join(" | ").toStdString();
    }
}

TEST(BuildProgress, LogChunksKeepFourDistinctLinesAndBoundTheLog) {
    IPAJob job = jobOf(true);
    EXPECT_FALSE(applyLogChunk(job, "> Task :app:assembleRelease\n\n  BUILD SUCCESSFUL in 3s", false));
    EXPECT_EQ(job.logText, QStringLiteral("> Task :app:assembleRelease\n\n  BUILD SUCCESSFUL in 3s"));
    applyLogChunk(job, "BUILD SUCCESSFUL in 4s", false);
    EXPECT_EQ(StoredText::texts(job.progressLines), QStringList({"작업: :app:assembleRelease", "✅ BUILD SUCCESSFUL"}));
    applyLogChunk(job, "Starting a Gradle Daemon\r\n> Configure project :app\nDownloading x", false);
    EXPECT_EQ(StoredText::texts(job.progressLines),
              QStringList({"✅ BUILD SUCCESSFUL", "Gradle 데몬 시작 중…", "프로젝트 구성 중…", "의존성 다운로드 중…"}));
    EXPECT_TRUE(job.installOutput.isEmpty());

    IPAJob install = jobOf(false);
    install.installOutput = "old";
    applyLogChunk(install, "a\n\nb", true);
    EXPECT_EQ(install.installOutput, QStringLiteral("old\na\nb"));

    IPAJob big = jobOf(false);
    big.logText = QString(400000, 'a');
    EXPECT_TRUE(applyLogChunk(big, QString(), false)); // 400 001 bytes: the text and "\n"
    EXPECT_EQ(big.logText.size(), 300000);
    big.logText = QString(399999, 'a');
    EXPECT_FALSE(applyLogChunk(big, QString(), false)); // exactly 400 000
    EXPECT_EQ(big.logText.size(), 400000);
    EXPECT_TRUE(applyLogChunk(big, "z", false));
    EXPECT_EQ(big.logText.size(), 300000);
    EXPECT_TRUE(big.logText.endsWith("\nz"));
    IPAJob korean = jobOf(false);
    korean.logText = QString(133334, QChar(0xD55C)); // 400 002 bytes
    EXPECT_TRUE(applyLogChunk(korean, "x", false));
}
