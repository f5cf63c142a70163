#include "base/StoredText.h"
#include "platform/ToolFailureText.h"
#include "support/DisplayLanguage.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

// The reason of a failed run is found wherever it stands in what the tool printed: Gradle's
// report below a JVM banner, a compiler's "error:" among warnings, git's "fatal:".
TEST(ToolFailureText, FindsTheLineThatSaysWhy) {
    const QString debianGradle =
        QString::fromUtf8(TestSupport::readFile(TestSupport::supportPath(QStringLiteral("android/gradle-4.4.1-version-catalog.txt"))));
    EXPECT_EQ(ToolFailureText::whatWentWrong(debianGradle),
              QStringList({QStringLiteral("Could not compile build file '/home/user/Ledger/app/build.gradle'."),
                           QStringLiteral("> startup failed:"),
                           QStringLiteral("build file '/home/user/Ledger/app/build.gradle': 2: only id(String) method "
                                          "calls allowed in plugins {} script block"),
                           QStringLiteral("See https://docs.gradle.org/4.4.1/userguide/plugins.html#sec:plugins_block "
                                          "for information on the plugins {} block"),
                           QStringLiteral("@ line 2, column 5."), QStringLiteral("alias(libs.plugins.android.application)"),
                           QStringLiteral("^"), QStringLiteral("1 error")}));
    // Gradle's summary, on the other pipe, read between the report's lines.
    EXPECT_EQ(ToolFailureText::whatWentWrong(QStringLiteral("* What went wrong:\nExecution failed for task ':app:x'.\n"
                                                            "BUILD FAILED in 3s\n18 actionable tasks: 3 executed, 15 up-to-date\n"
                                                            "> Compilation error\n\n* Try:\n")),
              QStringList({QStringLiteral("Execution failed for task ':app:x'."), QStringLiteral("> Compilation error")}));

    const struct {
        const char *name;
        QString printed;
        std::optional<QString> line;
    } cases[] = {
        {"Gradle's section first", debianGradle,
         QStringLiteral("Could not compile build file '/home/user/Ledger/app/build.gradle'.")},
        {"an error among warnings", QStringLiteral("warning: a\r\n  error: b failed\nerror: c"), QStringLiteral("error: b failed")},
        {"git", QStringLiteral("Cloning…\nfatal: repository 'x' not found"), QStringLiteral("fatal: repository 'x' not found")},
        {"Gradle without a section", QStringLiteral("openjdk version \"17\"\n\nFAILURE: Build failed with an exception."),
         QStringLiteral("FAILURE: Build failed with an exception.")},
        {"a long line is cut", QStringLiteral("error: ") + QString(300, u'x'), QStringLiteral("error: ") + QString(153, u'x') + QChar(0x2026)},
        {"nothing that says why", QStringLiteral("openjdk version \"17\"\nexit"), std::nullopt},
        {"an empty section", QStringLiteral("* What went wrong:\n\n* Try:\nerror: later"), QStringLiteral("error: later")},
        // Task lines name tasks, whatever the names hold.
        {"task lines", QStringLiteral("> Task :app:generateReleaseErrorReports\n:app:lintErrors FAILED\nerror: real"),
         QStringLiteral("error: real")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ToolFailureText::firstErrorLine(c.printed), c.line) << c.name;

    EXPECT_EQ(ToolFailureText::exitReport(1, QStringLiteral("openjdk\nerror: gone")),
              QStringLiteral("exit 1 \u00b7 error: gone\nopenjdk\nerror: gone"));
    EXPECT_EQ(ToolFailureText::exitReport(2, QStringLiteral("quiet")), QStringLiteral("exit 2\nquiet"));
}

namespace {

QString capture(const char *name) {
    return QString::fromUtf8(TestSupport::readFile(TestSupport::fixturePath(QStringLiteral("android/") + QLatin1String(name))));
}

} // namespace

// What Debian's Gradle 4.4.1 really printed (tests/fixtures/android/capture-gradle-failures.sh):
// the reason is Gradle's whole account, with the cause on the lines under its headline, and a
// run that was killed is named by the kill, not by the last line it printed.
TEST(ToolFailureText, TheReasonIsWholeAndAKillIsAKill) {
    const struct {
        const char *name;
        QString printed;
        std::optional<int> signal;
        QStringList reason;
    } cases[] = {
        {"a plugins {} block Gradle 4.4.1 cannot compile", capture("gradle-4.4.1-plugins-block.txt"), std::nullopt,
         {QStringLiteral("Could not compile build file '/tmp/gradle-captures/Ledger/app/build.gradle'."),
          QStringLiteral("> startup failed:"),
          QStringLiteral("build file '/tmp/gradle-captures/Ledger/app/build.gradle': 2: only id(String) method calls allowed in "
                         "plugins {} script block"),
          QStringLiteral("See https://docs.gradle.org/4.4.1/userguide/plugins.html#sec:plugins_block for information on the "
                         "plugins {} block"),
          QStringLiteral("@ line 2, column 5."), QStringLiteral("alias(libs.plugins.android.application)"), QStringLiteral("^"),
          QStringLiteral("1 error")}},
        {"a task whose cause stands under it", capture("gradle-4.4.1-task-file-not-found.txt"), std::nullopt,
         {QStringLiteral("Execution failed for task ':app:assemblePaidRelease'."),
          QStringLiteral("> java.io.FileNotFoundException: /tmp/gradle-captures/Mosaic/app/keystore/paid-release.jks (No such file "
                         "or directory)")}},
        {"a run killed while a task ran", capture("gradle-4.4.1-sigkill.txt"), 9,
         {QStringLiteral("강제로 종료되었습니다 (SIGKILL). 메모리가 모자라면 시스템이 이렇게 끝냅니다.")}},
        {"a run asked to end", QStringLiteral("error: not this"), 15, {QStringLiteral("종료 요청(SIGTERM)을 받고 끝났습니다.")}},
        {"another signal", QString(), 6, {QStringLiteral("시그널 6 으로 끝났습니다.")}},
        {"only a line that names an error", QStringLiteral("openjdk\nerror: gone\nerror: later"), std::nullopt,
         {QStringLiteral("error: gone")}},
        {"nothing that says why", QStringLiteral("openjdk version \"17\""), std::nullopt, {}},
    };
    for (const auto &c : cases) {
        const QList<StoredText> reason = ToolFailureText::reason(c.printed, c.signal);
        EXPECT_EQ(StoredText::texts(reason), c.reason) << c.name;
        // Gradle's lines are kept as it printed them; a signal is the program's own words.
        for (const StoredText &line : reason)
            EXPECT_EQ(line.isVerbatim(), !c.signal) << c.name;
    }

    // A section of many causes keeps its first lines and says that more follow.
    QString many = QStringLiteral("* What went wrong:\n");
    for (int i = 0; i < 30; ++i)
        many += QStringLiteral("> Could not find com.acme:lib%1:1.0.\n").arg(i);
    const QStringList kept = StoredText::texts(ToolFailureText::reason(many));
    ASSERT_EQ(kept.size(), ToolFailureText::reasonLineLimit + 1);
    EXPECT_EQ(kept.at(ToolFailureText::reasonLineLimit - 1), QStringLiteral("> Could not find com.acme:lib19:1.0."));
    EXPECT_EQ(kept.last(), QString(QChar(0x2026)));
}

// xcodebuild says why in "error:" lines among pages of build commands, and again in its summary;
// a build phase script that fails says it only in the lines before "** ARCHIVE FAILED **".
TEST(ToolFailureText, XcodebuildsReasonIsItsErrorLines) {
    const QString profiles = QStringLiteral(
        "App.xcodeproj: error: No profiles for 'com.acme.app' were found: Xcode couldn't find any iOS App "
        "Development provisioning profiles matching 'com.acme.app'.");
    const struct {
        const char *name;
        QString printed;
        std::optional<int> signal;
        QStringList reason;
    } cases[] = {
        {"a signing error", QStringLiteral("GatherProvisioningInputs\n\nCreateBuildDescription\n\n") + profiles +
                                QStringLiteral("\n** ARCHIVE FAILED **\n"),
         std::nullopt, {profiles}},
        {"compile errors told once, warnings and flags left out",
         QStringLiteral("CompileC /tmp/Errors.o -Werror=return-type\n"
                        "/src/A.swift:3:1: warning: unused\n"
                        "/src/A.swift:12:5: error: cannot find 'foo' in scope\n        foo()\n"
                        "/src/B.m:4:2: fatal error: 'Kit.h' file not found\n"
                        "** ARCHIVE FAILED **\n\nThe following build commands failed:\n"
                        "/src/A.swift:12:5: error: cannot find 'foo' in scope\n(2 failures)"),
         std::nullopt,
         {QStringLiteral("/src/A.swift:12:5: error: cannot find 'foo' in scope"),
          QStringLiteral("/src/B.m:4:2: fatal error: 'Kit.h' file not found")}},
        {"xcodebuild's own error", QStringLiteral("xcodebuild: error: The project named \"App\" does not contain a scheme named \"Ap\"."),
         std::nullopt, {QStringLiteral("xcodebuild: error: The project named \"App\" does not contain a scheme named \"Ap\".")}},
        {"a failed script: the lines before the banner",
         QStringLiteral("CompileSwift normal arm64 /src/ErrorView.swift\nPhaseScriptExecution Run\\ Script /tmp/S.sh\n"
                        "    cd /src/App\n    /bin/sh -c /tmp/S.sh\nPods.sh: line 42: source: unbound variable\n"
                        "Command PhaseScriptExecution failed with a nonzero exit code\n\n** ARCHIVE FAILED **\n"),
         std::nullopt,
         {QStringLiteral("PhaseScriptExecution Run\\ Script /tmp/S.sh"), QStringLiteral("cd /src/App"),
          QStringLiteral("/bin/sh -c /tmp/S.sh"), QStringLiteral("Pods.sh: line 42: source: unbound variable"),
          QStringLiteral("Command PhaseScriptExecution failed with a nonzero exit code"), QStringLiteral("** ARCHIVE FAILED **")}},
        {"a kill, whatever it was compiling", QStringLiteral("SwiftCompile normal arm64 /src/Errors/ErrorView.swift"), 9,
         {QStringLiteral("강제로 종료되었습니다 (SIGKILL). 메모리가 모자라면 시스템이 이렇게 끝냅니다.")}},
        {"nothing that says why", QStringLiteral("Command line invocation:\n    xcodebuild archive"), std::nullopt, {}},
    };
    for (const auto &c : cases) {
        const QList<StoredText> reason = ToolFailureText::xcodebuildReason(c.printed, c.signal);
        EXPECT_EQ(StoredText::texts(reason), c.reason) << c.name;
        for (const StoredText &line : reason)
            EXPECT_EQ(line.isVerbatim(), !c.signal) << c.name;
    }

    QString many;
    for (int i = 0; i < 30; ++i)
        many += QStringLiteral("/src/A.swift:%1:1: error: x\n").arg(i);
    const QStringList kept = StoredText::texts(ToolFailureText::xcodebuildReason(many));
    ASSERT_EQ(kept.size(), ToolFailureText::reasonLineLimit + 1);
    EXPECT_EQ(kept.last(), QString(QChar(0x2026)));
}

// A failed build's record keeps the signal that ended it as what it says: read again after the
// display language changed, it is worded in the new one, and its number loses the Korean particle.
TEST(ToolFailureText, ASignalReadsInTheLanguageShownLater) {
    const struct {
        int signal;
        QString english;
    } cases[] = {
        {9, QStringLiteral("Force-stopped (SIGKILL). The system ends a process this way when memory runs out.")},
        {15, QStringLiteral("Ended on a request to stop (SIGTERM).")},
        {6, QStringLiteral("Ended with signal 6.")},
    };
    for (const auto &c : cases) {
        const QList<StoredText> gradle = ToolFailureText::reason(QStringLiteral("error: printed last"), c.signal);
        const QList<StoredText> xcodebuild =
            ToolFailureText::xcodebuildReason(QStringLiteral("error: printed last"), c.signal);
        const TestSupport::DisplayLanguage english(QStringLiteral("en"));
        ASSERT_TRUE(english.installed());
        EXPECT_EQ(StoredText::texts(gradle), QStringList{c.english}) << c.signal;
        EXPECT_EQ(StoredText::texts(xcodebuild), QStringList{c.english}) << c.signal;
    }
}
