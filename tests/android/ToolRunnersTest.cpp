#include "android/AndroidToolRunners.h"

#include "android/ProjectFixture.h"
#include "android/ToolchainFixtures.h"
#include "base/APKBuildError.h"
#include "platform/ProcessRunner.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString script(const QTemporaryDir &dir, const char *name, const char *body) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    writeExecutable(path, QByteArray("#!/bin/sh\n") + body);
    return path;
}

QString failureOf(const std::function<void()> &run) {
    try {
        run();
    } catch (const APKBuildError &error) {
        return error.message();
    }
    return QStringLiteral("(no failure)");
}

} // namespace

TEST(ToolRunners, ReturnsMergedOutputOrTheExitStatusWithIt) {
    QTemporaryDir dir;
    const QString stderrOnly = script(dir, "warn.sh", "echo 'to stderr' >&2\n");
    const QString both = script(dir, "both.sh", "echo one\necho two >&2\nsleep 0.2\necho three\n");
    const QString three = script(dir, "three.sh", "echo word\nexit 3\n");
    const QString failsQuietly = script(dir, "quiet.sh", "echo 'why' >&2\nexit 1\n");

    EXPECT_EQ(AndroidToolchain::runCapturingOutput(stderrOnly, {}, dir.path(), {}), QStringLiteral("to stderr\n"));
    EXPECT_EQ(AndroidToolchain::runTool(both, {}, dir.path(), {}, 20), QStringLiteral("one\ntwo\nthree\n"));
    EXPECT_EQ(failureOf([&] { AndroidToolchain::runCapturingOutput(three, {}, dir.path(), {}); }), QStringLiteral("exit 3\nword\n"));
    EXPECT_EQ(failureOf([&] { AndroidToolchain::runTool(failsQuietly, {}, dir.path(), {}, 20); }), QStringLiteral("exit 1\nwhy\n"));
    EXPECT_THROW(AndroidToolchain::runCapturingOutput(dir.filePath(QStringLiteral("missing")), {}, dir.path(), {}),
                 ProcessRunner::ProcessLaunchError);
}

TEST(ToolRunners, ShowsTheChosenJDKAndRunsInTheFolder) {
    QTemporaryDir dir;
    const QString printer = script(dir, "env.sh", "printf 'JAVA_HOME=%s\\nPATH=%s\\nMARK=%s\\nPWD=%s\\n' \"$JAVA_HOME\" \"$PATH\" \"$DOVENRIK_MARK\" \"$(pwd)\"\n");
    const ScopedEnvironment path("PATH", QStringLiteral("/usr/bin"));
    const ScopedEnvironment javaHome("JAVA_HOME", QStringLiteral("/program/jdk"));
    const ScopedEnvironment mark("DOVENRIK_MARK", QStringLiteral("seen"));
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();

    EXPECT_EQ(AndroidToolchain::runCapturingOutput(printer, {}, folder, {}),
              QStringLiteral("JAVA_HOME=/program/jdk\nPATH=/usr/bin\nMARK=seen\nPWD=%1\n").arg(folder));
    EXPECT_EQ(AndroidToolchain::runTool(printer, {}, folder, QStringLiteral("/j"), 20),
              QStringLiteral("JAVA_HOME=/j\nPATH=/j/bin:/usr/bin\nMARK=seen\nPWD=%1\n").arg(folder));
    {
        const ScopedEnvironment noPath("PATH", std::nullopt);
        EXPECT_EQ(HostToolRun::environment(QStringLiteral("/j")).value(QStringLiteral("PATH")), QStringLiteral("/j/bin:"));
    }
    EXPECT_THROW(AndroidToolchain::runTool(printer, {}, dir.filePath(QStringLiteral("no-such-folder")), {}, 20),
                 ProcessRunner::ProcessLaunchError);
}

// A tool that ignores SIGTERM is killed; the error carries the time-out text with the whole
// seconds of the limit and what the tool printed before.
TEST(ToolRunners, StopsAToolThatOutlivesItsLimit) {
    QTemporaryDir dir;
    const QString hang = script(dir, "hang", "trap '' TERM\necho started\nwhile :; do sleep 1; done\n");
    EXPECT_EQ(failureOf([&] { AndroidToolchain::runTool(hang, {}, dir.path(), {}, 1.9); }),
              QString::fromUtf8("시간 초과 (1초) — hang 을 종료했습니다\nstarted\n"));
    EXPECT_EQ(AndroidToolchain::timeoutText(20, QStringLiteral("/usr/bin/xcrun")).text(),
              QString::fromUtf8("시간 초과 (20초) — xcrun 을 종료했습니다\n"));
    EXPECT_EQ(AndroidToolchain::timeoutText(2.9, QStringLiteral("tool")).text(),
              QString::fromUtf8("시간 초과 (2초) — tool 을 종료했습니다\n"));
}

// Standard input is the null device, and a child left holding the output pipe does not keep
// the caller waiting.
TEST(ToolRunners, NeverWaitsOnStandardInputOrAStrayChild) {
    QTemporaryDir dir;
    const QString reader = script(dir, "reader.sh", "if read line; then echo \"got $line\"; else echo eof; fi\n");
    const QString leaver = script(dir, "leaver.sh", "sleep 5 &\necho done\n");
    EXPECT_EQ(AndroidToolchain::runTool(reader, {}, dir.path(), {}, 20), QStringLiteral("eof\n"));
    EXPECT_EQ(AndroidToolchain::runCapturingOutput(leaver, {}, dir.path(), {}), QStringLiteral("done\n"));
}
