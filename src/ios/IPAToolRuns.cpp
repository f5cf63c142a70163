#include "ios/IPAArchiveExporter.h"

#include "base/TextRules.h"
#include "ios/IPABuildError.h"
#include "platform/TextLines.h"
#include "platform/ToolFailureText.h"

#include <QCoreApplication>

namespace IPAArchiveExporter {
namespace {

QCoro::Task<ProcessRunner::Result> runCaptured(AppStoreUploader::ToolCall call, JobContext job) {
    ProcessRunner::Options options;
    options.environment = call.environment ? *call.environment : AppStoreUploader::toolEnvironment();
    options.label = call.label;
    options.captureStdout = true;
    options.captureStderr = true;
    options.timeout = call.timeout;
    auto running = ProcessRunner::runProcess(call.executable, call.arguments, options, job.log, job.holder,
                                             job.cancellation);
    co_return co_await std::move(running);
}

} // namespace

void JobContext::throwIfCancelled() const {
    if (cancellation && cancellation->isCancelled())
        throw CancellationError();
}

RunTool toolRunner(JobContext job) {
    return [job](AppStoreUploader::ToolCall call) { return runCaptured(std::move(call), job); };
}

QCoro::Task<void> runXcodebuildStep(QStringList arguments, QString label, JobContext job, QString xcodebuildPath) {
    job.throwIfCancelled();
    if (!IPAToolPaths::isAvailable(xcodebuildPath)) {
        job.append(ProcessRunner::echoCommandLine(xcodebuildPath, arguments));
        throw IPABuildError::message(IPAToolPaths::missingToolText(xcodebuildPath));
    }
    ProcessRunner::Options options;
    options.environment = AppStoreUploader::toolEnvironment();
    options.label = QStringLiteral("xcodebuild-") + label;
    // xcodebuild says why it failed in its "error:" lines and before its closing banner, after
    // pages of build commands: the end is kept for the job's error, bounded.
    auto ending = std::make_shared<OutputEnding>();
    options.ending = ending;
    auto running = ProcessRunner::runProcess(xcodebuildPath, arguments, options, job.log, job.holder, job.cancellation);
    const ProcessRunner::Result result = co_await std::move(running);
    if (result.status != 0 || result.signal)
        throw IPABuildError::xcodebuildFailed(label, result.status,
                                              ToolFailureText::xcodebuildReason(ending->text(), result.signal));
    job.append(
        StoredText::translated("IPAArchiveExporter", QT_TRANSLATE_NOOP("IPAArchiveExporter", "· %1 성공 (exit 0)"))
            .arg(label));
}

StoredText toolFailureText(const QString &tool, int status, const QString &output) {
    const StoredText text =
        StoredText::translated("IPAArchiveExporter", QT_TRANSLATE_NOOP("IPAArchiveExporter", "%1 종료 코드 %2"))
            .arg(StoredText::outside(tool))
            .arg(status);
    const QStringList lines = TextLines::split(output);
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QString line = TextRules::trimmed(*it, TextRules::TrimSet::whitespace);
        if (!line.isEmpty())
            return StoredText::joined({text, StoredText::outside(line)}, QStringLiteral(" · "));
    }
    return text;
}

QStringList otaFileURLs(const OTADistribution::OTAOutput &output) {
    QStringList files;
    for (const QString &path : {output.manifestPath, output.htmlPath.value_or(QString()), output.qrPath.value_or(QString())})
        if (!path.isEmpty())
            files << path;
    return files;
}

} // namespace IPAArchiveExporter
