#pragma once

#include "base/StoredText.h"

#include <QString>
#include <QStringList>

#include <chrono>

// The simple runners for short tool calls whose output is wanted only at the end (Gradle's
// --stop, bundletool, aapt2, apksigner): standard output and error merged in the order they
// arrive, standard input from /dev/null, the chosen JDK made visible. Every run has a time limit
// (SIGTERM, then SIGKILL three seconds later), so a hung tool cannot hold its caller for ever.
// Blocking; callers run them away from the GUI thread.
namespace AndroidToolchain {

inline constexpr std::chrono::minutes capturingLimit{10};

// Runs the tool in workingFolder; the merged output on exit status 0. Throws the process
// runner's launch error, or APKBuildError with "exit <status>\n<output>" for another status or
// with the time-out text and the output when limit passes.
QString runCapturingOutput(const QString &executable, const QStringList &arguments, const QString &workingFolder,
                           const QString &jdkHome, std::chrono::milliseconds limit = capturingLimit);

// The same with a time limit in seconds, as the tools that may hang are given.
QString runTool(const QString &executable, const QStringList &arguments, const QString &workingFolder,
                const QString &jdkHome, double limitSeconds);

// "시간 초과 (20초) — xcrun 을 종료했습니다\n": the whole seconds of limit, fraction dropped; kept as
// what it says, as the error a failed job's record holds.
StoredText timeoutText(double limitSeconds, const QString &executable);

} // namespace AndroidToolchain
