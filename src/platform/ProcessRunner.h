#pragma once

#include "platform/CancellationToken.h"
#include "base/DovenrikError.h"
#include "base/TextRules.h"
#include "platform/IPALogBatcher.h"
#include "platform/OutputEnding.h"
#include "platform/TextLines.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include <sys/types.h>

// Runs one external tool as a child process: argument list (never a shell), stdin from
// /dev/null, a session of its own (its own process group, no terminal), on Linux killed when the
// program dies, both pipes drained by one thread that also watches for the exit, every output
// line streamed to a log batcher. Always reaps the child; signals it only while it has not been
// reaped.
namespace ProcessRunner {

// A run stopped because it outlived Options::timeout.
class ProcessTimeoutError : public DovenrikError {
public:
    ProcessTimeoutError(const QString &tool, std::chrono::milliseconds limit, QString capturedOutput = {})
        : DovenrikError(timeoutText(tool, int((limit.count() + 999) / 1000))), m_capturedOutput(std::move(capturedOutput)) {}
    // What the tool had printed on its captured standard output before it was stopped.
    const QString &capturedOutput() const { return m_capturedOutput; }

private:
    // Kept as what it says: a failed job's record reads in the display language shown later. The
    // seconds are counted before the call: lupdate loses its way in an expression as a count.
    static StoredText timeoutText(const QString &tool, int seconds) {
        //: %1 is the tool with its particle: "xcodebuild 가".
        return StoredText::translated("ProcessRunner", QT_TRANSLATE_N_NOOP("ProcessRunner", "%1 %n초 안에 끝나지 않아 중단했습니다"),
                                      nullptr, seconds)
            .arg(StoredText::withParticle(StoredText::outside(tool), TextRules::Particle::subject));
    }

    QString m_capturedOutput;
};

// The tool could not be started: a missing or non-executable file, or a failed spawn. detail()
// is the path with the system's reason; callers that word it as their own error use that, kept
// as what it says (storedDetail) where a record holds it.
class ProcessLaunchError : public DovenrikError {
public:
    explicit ProcessLaunchError(StoredText detail)
        : DovenrikError(StoredText::translated("ProcessRunner", QT_TRANSLATE_NOOP("ProcessRunner", "프로세스 실행 실패: %1"))
                            .arg(detail)),
          m_detail(std::move(detail)) {}
    QString detail() const { return m_detail.text(); }
    const StoredText &storedDetail() const { return m_detail; }

private:
    StoredText m_detail;
};

struct Result {
    int status = 0; // exit status, or 128 + signal number
    QString standardOutput; // complete raw output when captured, else empty
    QString standardError;
    // The captured output went past Options::captureLimit: what is above is only its start.
    bool standardOutputCut = false;
    bool standardErrorCut = false;
    std::optional<int> signal{}; // the signal that ended the tool, none for a normal exit
    // A run handed to the user (Options::handedToUser) still running at its time limit: left
    // running as the user's, its status unknown.
    bool leftRunning = false;
};

// Shared between the caller and the blocking run: lets a cancel reach the tool before, during
// and after its launch. Its cancel state is a CancellationToken of its own, linked to the
// caller's token when one is given: a cancel of the caller's work stops the tool, while the
// run's own time limit ends only this run. Tools run one after
// another may share one control.
class RunControl {
public:
    explicit RunControl(std::shared_ptr<CancellationToken> parent = nullptr);
    ~RunControl();
    RunControl(const RunControl &) = delete;
    RunControl &operator=(const RunControl &) = delete;

    // Marks the run cancelled. Before the launch the tool never starts; while it runs its
    // process group gets SIGTERM, and SIGKILL once the grace period has passed; after the exit
    // it only turns the result into a cancellation. Never blocks, never waits.
    void cancel();
    bool isCancelled() const;
    bool hasExited() const;
    // The running child's pid, 0 before the launch and after the exit.
    pid_t pid() const;
    // The run's cancel state, for work that should end with the run (a control of a later run).
    const std::shared_ptr<CancellationToken> &token() const { return m_token; }

    std::chrono::milliseconds killGrace{3000};

    // Internal to the runner (and to callers that build their own process from these parts).
    enum class LaunchOutcome { launched, cancelled, failed };
    LaunchOutcome launch(const std::function<pid_t(int *error)> &spawn, int *error);
    // Called once the child has exited but before it is reaped: from here on nothing signals it.
    void markExited();
    // When cancelled and still running past the grace period, kills the group; called by the run loop.
    void enforceGrace();

private:
    // What the signals need, shared with the token's handler so that a cancel arriving from a
    // parent token on another thread never reaches a control that is gone.
    struct Child;
    std::shared_ptr<Child> m_child;
    std::shared_ptr<CancellationToken> m_token;
    int m_handler = 0;
};

// The runner's lines are those of TextLines: by default they end at LF or CR and decode as
// UTF-8 with replacement characters, and a line that decodes to nothing is dropped.
using TextLines::LineBlock;
using TextLines::LineBuffer;

// Receives a block of complete lines; count >= 1.
using BlockLog = std::function<void(const QString &lines, qsizetype count)>;

// Reads one pipe's bytes into lines for a callback, keeping a copy of the bytes when asked.
class StreamReader {
public:
    StreamReader(bool capture, std::function<void(const QString &)> log, TextLines::StreamRules rules = {});
    // Lines go out in blocks, one per read; for sinks that take many lines at once.
    StreamReader(bool capture, BlockLog blockLog, TextLines::StreamRules rules = {});

    // Returns false once done (the bytes are dropped). Empty data means end of file.
    bool consume(const char *data, qsizetype size);
    // Stops reading and delivers the pending partial line; later calls deliver nothing.
    void finish();
    bool isDone() const;
    QString capturedText() const;
    // Keeps at most limit bytes of the captured output.
    void setCaptureLimit(qint64 limit);
    // Whether more than the limit arrived.
    bool captureCut() const;

private:
    void deliverPending();

    mutable std::mutex m_lock;
    bool m_capture;
    BlockLog m_log;
    LineBuffer m_buffer;
    TextLines::Decoding m_decoding;
    QByteArray m_captured;
    std::optional<qint64> m_captureLimit;
    bool m_captureCut = false;
    bool m_done = false;
};

// Receives the running tool's control after the launch and nullptr after the exit.
using ProcessHolder = std::function<void(std::shared_ptr<RunControl>)>;

struct Options {
    std::optional<QMap<QString, QString>> environment; // replaces the whole environment when given
    QString label;
    bool captureStdout = false;
    bool captureStderr = false;
    // The most bytes kept of each captured stream; what comes after is still read (and logged)
    // but not kept, so a tool that prints without end cannot fill the program's memory. None
    // for the runs whose whole output is the result.
    std::optional<qint64> captureLimit;
    // Standard error goes into the standard output pipe, so the two streams keep the order the
    // tool wrote them in (for the short runs whose whole output is read at the end).
    bool mergeStandardError = false;
    // Texts that must never reach a log (passwords given on a command line); masked in the echo.
    QStringList secrets;
    // A run that outlives this is cancelled (SIGTERM, then SIGKILL); none for builds.
    std::optional<std::chrono::milliseconds> timeout;
    // Used in tests; how long a killed tool gets before SIGKILL.
    std::chrono::milliseconds killGrace{3000};
    // How long the pipes may stay open after the tool exited.
    std::chrono::milliseconds pipeWait{5000};
    // The line logged when the pipes outlive pipeWait; the runner's own wording when none. It is
    // the program's own line: given to the backlog as such when there is one, so that a job shows
    // it again after a restart in the display language chosen since.
    std::optional<StoredText> pipeTimeoutNotice;
    // Whether the runner logs its own line for a tool ended by a signal; callers that word the
    // signal themselves (from Result::signal) turn it off.
    bool logSignal = true;
    // The folder the tool starts in; the program's own when none. A folder that is not there is
    // a launch failure.
    std::optional<QString> workingDirectory;
    // What the tool opens is the user's (a file manager, a browser, an editor): it runs without
    // this program run's token, so that nothing it starts is ever ended as the run's leftovers,
    // it outlives the program, and its time limit only stops the wait (Result::leftRunning).
    bool handedToUser = false;
    // Where the tool's lines end and how its bytes decode, for the log and the captured texts.
    TextLines::StreamRules lines;
    // The batcher the tool's lines end up in, when they go to one: while it holds all it may,
    // the pipes are left unread and the tool waits on its own writes, so that memory stays
    // bounded whatever the tool prints and no line is lost. runProcess sets its own.
    std::shared_ptr<IPALogBatcher> backlog;
    // For runStreamed and runProcess: receives the lines of both streams as they come, besides
    // the log: the end of a long run's output, which says why it failed (ToolFailureText),
    // without keeping all of it.
    std::shared_ptr<OutputEnding> ending;
};

// Runs the tool; the caller's token cancels it. Throws CancellationError when cancelled (also
// when the cancel came after the exit) and ProcessLaunchError when it cannot start.
// A non-zero status is returned, not thrown.
QCoro::Task<Result> runProcess(QString executable, QStringList arguments, Options options,
                               std::shared_ptr<IPALogBatcher> logBatcher, ProcessHolder processHolder,
                               std::shared_ptr<CancellationToken> cancellation);

// The same run, blocking the calling thread; for worker threads that are already off the GUI
// thread (inspection, device listing). The control may be cancelled from any thread.
Result runBlocking(const QString &executable, const QStringList &arguments, const Options &options,
                   const std::function<void(const QString &)> &log, std::shared_ptr<RunControl> control);

// The blocking run on the runner's own threads, resuming the caller once the tool has ended; for
// callers that want the tool's lines one by one, as they come, rather than through a batcher.
// log is called on the run's thread. Throws as runBlocking does.
QCoro::Task<Result> runInBackground(QString executable, QStringList arguments, Options options,
                                    std::function<void(const QString &)> log, std::shared_ptr<RunControl> control);

// Whether path names a file this user may run. Off a Mac the Apple tools (xcrun, security) are
// not there, and an action that needs one says so before it is offered.
bool isExecutableFile(const QString &path);

// Starts the program anew as a process of its own that outlives this one (a relaunch after a
// language change): stdin from /dev/null, no time limit, nothing to cancel. False when it could
// not be started.
bool startDetached(const QString &executable, const QStringList &arguments);

// The same run, with the lines in blocks as they come (the caller both watches and logs them) and
// the control handed to holder after the launch and nullptr once the pipes are drained. blockLog
// is called on the run's thread.
QCoro::Task<Result> runStreamed(QString executable, QStringList arguments, Options options, BlockLog blockLog,
                                ProcessHolder holder, std::shared_ptr<RunControl> control);

// "$ /usr/bin/xcodebuild …" for xcodebuild, "· 실행: …" for every other tool; arguments joined
// with single spaces as they are, except that secrets are masked. Kept as what it says: a job
// shows its last log lines again after a restart.
StoredText echoCommandLine(const QString &executable, const QStringList &arguments, const QStringList &secrets = {});
// The arguments with passwords and key material replaced by "••••••".
QStringList maskSecrets(const QStringList &arguments, const QStringList &secrets = {});
// A token safe for a thread or queue name: letters, marks, digits, "-", "_" and "." kept,
// everything else "-"; "run" for an empty label.
QString safeLabel(const QString &label);

} // namespace ProcessRunner
