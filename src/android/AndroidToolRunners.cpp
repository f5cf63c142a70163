#include "android/AndroidToolRunners.h"

#include "base/APKBuildError.h"
#include "base/TextRules.h"
#include "hosttools/HostTools.h"
#include "platform/ProcessRunner.h"
#include "platform/ToolFailureText.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>
#include <limits>

namespace AndroidToolchain {
namespace {

QString runMerged(const QString &executable, const QStringList &arguments, const QString &workingFolder,
                  const QString &jdkHome, std::chrono::milliseconds limit, double shownSeconds) {
    ProcessRunner::Options options;
    options.environment = HostToolRun::environment(jdkHome);
    options.workingDirectory = workingFolder;
    options.timeout = limit;
    options.killGrace = std::chrono::seconds(3);
    // A tool that leaves a child holding its pipe open is not waited for beyond this.
    options.pipeWait = std::chrono::seconds(2);
    options.captureStdout = true;
    options.mergeStandardError = true;
    // Output that is not UTF-8 counts as no output.
    const auto text = [](const QString &output) { return output.contains(QChar::ReplacementCharacter) ? QString() : output; };
    try {
        const ProcessRunner::Result result = ProcessRunner::runBlocking(executable, arguments, options, {},
                                                                        std::make_shared<ProcessRunner::RunControl>());
        if (result.status != 0)
            throw APKBuildError::failed(ToolFailureText::exitReport(result.status, text(result.standardOutput)));
        return text(result.standardOutput);
    } catch (const ProcessRunner::ProcessTimeoutError &timeout) {
        throw APKBuildError::failed(
            StoredText::joined({timeoutText(shownSeconds, executable), text(timeout.capturedOutput())}));
    }
}

} // namespace

StoredText timeoutText(double limitSeconds, const QString &executable) {
    const qint64 whole = std::isfinite(limitSeconds) && limitSeconds < static_cast<double>(std::numeric_limits<int>::max())
                             ? static_cast<qint64>(limitSeconds)
                             : std::numeric_limits<int>::max();
    //: %1 is the tool with its particle: "xcrun 을".
    return StoredText::translated("AndroidToolchain",
                                  QT_TRANSLATE_N_NOOP("AndroidToolchain", "시간 초과 (%n초) — %1 종료했습니다\n"),
                                  nullptr, int(whole))
        .arg(StoredText::withParticle(StoredText::outside(QFileInfo(executable).fileName()),
                                      TextRules::Particle::object));
}

QString runCapturingOutput(const QString &executable, const QStringList &arguments, const QString &workingFolder,
                           const QString &jdkHome, std::chrono::milliseconds limit) {
    return runMerged(executable, arguments, workingFolder, jdkHome, limit, static_cast<double>(limit.count()) / 1000.0);
}

QString runTool(const QString &executable, const QStringList &arguments, const QString &workingFolder,
                const QString &jdkHome, double limitSeconds) {
    // A limit that is not a finite positive number is taken as a day: every run ends.
    const double seconds = std::isfinite(limitSeconds) && limitSeconds > 0 ? std::min(limitSeconds, 86400.0) : 86400.0;
    return runMerged(executable, arguments, workingFolder, jdkHome,
                     std::chrono::milliseconds(static_cast<qint64>(seconds * 1000.0)), limitSeconds);
}

} // namespace AndroidToolchain
