#include "android/APKArchiveExporter.h"

#include "android/GradleFailure.h"
#include "android/GradleLauncher.h"
#include "base/APKBuildError.h"
#include "base/TextRules.h"
#include "platform/OffThreadTask.h"
#include "platform/OutputFolderCleanup.h"

#include <memory>
#include <mutex>

namespace APKArchiveExporter {
namespace {

// A line of the job's log, kept as what it says.
StoredText exporterText(const char *text) {
    return StoredText::translated("APKArchiveExporter", text);
}

bool isBlank(QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; }

// What the export prepares before Gradle starts: done off the GUI thread, since it creates
// folders, looks for the launcher with `which` and writes the init script.
struct Preparation {
    QStringList createdFolders;
    QString launcher;
    std::optional<QString> initScript;
    QStringList arguments;
};

// Throws what went wrong, after removing the folders it made.
Preparation prepare(const Request &request, const LogLine &log) {
    Preparation p;
    p.createdFolders = OutputFolderCleanup::folderChain(request.outputFolder);
    try {
        p.launcher = gradleExecutable(request.gradleRoot);
    } catch (...) {
        OutputFolderCleanup::removeEmptyFolders(p.createdFolders, log);
        throw;
    }
    if (request.forceJvmToolchain)
        p.initScript = writeJvmInitScript(request.jvmMajor);
    p.arguments = gradleArguments(request, p.initScript);
    return p;
}

} // namespace

// ── Task log ─────────────────────────────────────────────────────────────────

void GradleTaskLog::record(const QString &taskPath, const QString &outcome) {
    const auto it = tasks.constFind(taskPath);
    if (it != tasks.constEnd() && !it.value().isEmpty() && outcome.isEmpty())
        return;
    tasks.insert(taskPath, outcome);
}

std::optional<std::pair<QString, QString>> parseTaskLine(const QString &line) {
    qsizetype begin = 0, end = line.size();
    while (begin < end && isBlank(line.at(begin)))
        ++begin;
    while (end > begin && isBlank(line.at(end - 1)))
        --end;
    const QString text = line.mid(begin, end - begin);
    if (!text.startsWith(QLatin1String("> Task :")))
        return std::nullopt;
    QStringList pieces = text.mid(7).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return std::nullopt;
    const QString path = pieces.takeFirst();
    if (!path.startsWith(QLatin1Char(':')) || path.size() <= 1)
        return std::nullopt;
    return std::make_pair(path, pieces.join(QLatin1Char(' ')));
}

void GradleTaskRecorder::record(const QString &line) {
    if (!line.startsWith(QLatin1String("> Task ")))
        return;
    const auto parsed = parseTaskLine(line);
    if (!parsed)
        return;
    std::lock_guard lock(m_lock);
    m_log.record(parsed->first, parsed->second);
}

void GradleTaskRecorder::recordBlock(const QString &lines) {
    // Most blocks of a long build hold no task line at all; only those that do are split.
    if (!lines.contains(QLatin1String("> Task ")))
        return;
    for (const QString &line : lines.split(QLatin1Char('\n')))
        record(line);
}

GradleTaskLog GradleTaskRecorder::log() const {
    std::lock_guard lock(m_lock);
    return m_log;
}

// ── The Gradle process ───────────────────────────────────────────────────────

QCoro::Task<void> gradleProcess(QString executable, QStringList arguments, QString currentDirectory, QString javaHome,
                                QString androidSdkPath, std::shared_ptr<IPALogBatcher> logBatcher,
                                ProcessRunner::ProcessHolder processHolder,
                                std::function<void(const QString &lines)> lineObserver,
                                std::shared_ptr<ProcessRunner::RunControl> control, std::chrono::milliseconds pipeWait) {
    ProcessRunner::Options options;
    options.label = QStringLiteral("gradle");
    options.workingDirectory = currentDirectory;
    options.environment = gradleEnvironment(javaHome, androidSdkPath, processEnvironment());
    options.pipeWait = pipeWait;
    options.pipeTimeoutNotice =
        exporterText("※ Gradle 이 끝났지만 출력 파이프가 닫히지 않아 남은 출력은 기다리지 않습니다");
    options.logSignal = false;
    options.backlog = logBatcher;
    // Gradle writes why it failed at the end of its output: the end is kept for the job's error,
    // bounded, as a build prints megabytes.
    auto ending = std::make_shared<OutputEnding>();
    options.ending = ending;
    // The observer sees a block before the log does, so the task log is complete by the time
    // the last line reaches the job.
    ProcessRunner::BlockLog blockLog = [logBatcher, lineObserver](const QString &lines, qsizetype count) {
        if (lineObserver)
            lineObserver(lines);
        if (logBatcher)
            logBatcher->appendLines(lines, count);
    };
    auto run = ProcessRunner::runStreamed(executable, arguments, options, blockLog, processHolder, control);
    const ProcessRunner::Result result = co_await std::move(run);
    if (control->isCancelled())
        throw CancellationError();
    if (result.signal && logBatcher)
        //: %1 is the signal's number with its particle: "9 로".
        logBatcher->appendOwn(
            exporterText("⚠️ Gradle 이 시그널 %1 끝났습니다")
                .arg(StoredText::withParticle(QString::number(*result.signal), TextRules::Particle::toward)));
    if (result.signal || result.status != 0) {
        // The job shows why in full: Gradle's whole account under its headline (a cause stands on
        // the lines below it), a kill as a kill, and what to do. Reading the launcher's and the
        // wrapper's files is no work for the GUI thread.
        auto explaining = runOffThread([output = ending->text(), signal = result.signal, executable, currentDirectory] {
            return GradleFailure::reason(output, signal, GradleFailure::describe(executable, currentDirectory),
                                         currentDirectory);
        });
        const Outcome<QList<StoredText>> why = co_await explaining;
        throw APKBuildError::gradleFailed(result.status, why ? *why : QList<StoredText>());
    }
    if (logBatcher)
        logBatcher->appendOwn(exporterText("· gradle 성공 (exit 0)"));
}

// ── The export ───────────────────────────────────────────────────────────────

QCoro::Task<ExportResult> exportArtifact(Request request, std::shared_ptr<IPALogBatcher> logBatcher,
                                         PhaseReport onPhase, ProcessRunner::ProcessHolder processHolder,
                                         std::shared_ptr<CancellationToken> cancellation,
                                         std::shared_ptr<PlayPublishStep> playStep) {
    const LogLine log = IPALogBatcher::lineSink(logBatcher);
    auto preparing = runOffThread([request, log] { return prepare(request, log); });
    const Preparation prep = (co_await preparing).value();

    auto cleanUp = [&] {
        removeInitScript(prep.initScript);
        OutputFolderCleanup::removeEmptyFolders(prep.createdFolders, log);
    };

    log(jvmLine(request, prep.initScript.has_value()));
    for (const StoredText &line : summaryLines(request))
        log(line);
    if (onPhase)
        onPhase(IPABuildPhase::gradleBuild);

    auto recorder = std::make_shared<GradleTaskRecorder>();
    const QDateTime startedAt = QDateTime::currentDateTimeUtc();
    log(QStringLiteral("$ ") + prep.launcher + QLatin1Char(' ') + prep.arguments.join(QLatin1Char(' ')));

    auto control = std::make_shared<ProcessRunner::RunControl>();
    std::exception_ptr failure;
    {
        CancellationRegistration registration(cancellation, [control] { control->cancel(); });
        try {
            auto run = gradleProcess(prep.launcher, prep.arguments, request.gradleRoot, request.javaHome,
                                     request.androidSdkPath, logBatcher, processHolder,
                                     [recorder](const QString &lines) { recorder->recordBlock(lines); }, control);
            co_await std::move(run);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    const bool cancelled = cancellation && cancellation->isCancelled();
    if (failure || cancelled) {
        cleanUp();
        if (cancelled)
            throw CancellationError();
        std::rethrow_exception(failure);
    }

    Request collected = request;
    collected.gradleStartedAt = startedAt;
    collected.taskLog = recorder->log();
    try {
        auto collecting = collectOutputs(collected, log, onPhase, playStep, cancellation);
        ExportResult result = co_await std::move(collecting);
        cleanUp();
        co_return result;
    } catch (...) {
        failure = std::current_exception();
    }
    cleanUp();
    std::rethrow_exception(failure);
}

} // namespace APKArchiveExporter
