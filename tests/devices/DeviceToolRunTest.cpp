#include "devices/DeviceInstaller.h"
#include "platform/SyncWait.h"

#include <gtest/gtest.h>

#include <mutex>

using namespace DeviceInstaller;

namespace {

// A tool that prints a device name in ISO Latin-1 and ends its lines with every kind of break,
// on both of its streams.
const QStringList printingTool = {
    QStringLiteral("-c"),
    QStringLiteral("printf 'Zo\\353\\r\\na\\vb\\fc\\302\\205d\\342\\200\\250e\\342\\200\\251f\\n'; printf 'g\\205h' >&2")};

const QStringList expectedLines = {QStringLiteral("Zoë"), "a", "b", "c", "d", "e", "f"};

} // namespace

TEST(DeviceToolRun, ReadsLatin1OutputAndEndsLinesAtEveryBreak) {
    const RunResult result = run(QStringLiteral("/bin/sh"), printingTool, std::nullopt, 20.0);
    EXPECT_EQ(result.status, 0);
    QStringList lines = result.output.split(QLatin1Char('\n'));
    // The two streams may interleave; each keeps its own order.
    const QStringList errorLines = {QStringLiteral("g"), QStringLiteral("h")};
    for (const QString &line : errorLines)
        EXPECT_TRUE(lines.removeOne(line)) << line.toStdString();
    EXPECT_EQ(lines, expectedLines);
}

TEST(DeviceToolRun, StreamingHandsOverTheSameLines) {
    std::mutex lock;
    QStringList logged;
    const LogSink log = [&](const StoredText &line) {
        std::lock_guard guard(lock);
        logged << line.text();
    };
    const StreamingResult result =
        SyncWait::run(runStreaming(QStringLiteral("/bin/sh"), printingTool, std::nullopt, log, {}, nullptr,
                                   std::chrono::seconds(20), std::chrono::milliseconds(2000)));
    EXPECT_EQ(result.result.status, 0);
    EXPECT_FALSE(result.signal);
    std::lock_guard guard(lock);
    EXPECT_EQ(result.result.output.split(QLatin1Char('\n')), logged);
    QStringList outputLines = logged;
    outputLines.removeOne(QStringLiteral("g"));
    outputLines.removeOne(QStringLiteral("h"));
    EXPECT_EQ(outputLines, expectedLines);
    EXPECT_TRUE(logged.contains(QStringLiteral("g")) && logged.contains(QStringLiteral("h")));
}
