#include "platform/ProcessRunner.h"

#include "base/TextRules.h"
#include "platform/SystemErrorText.h"

#include "platform/OffThreadTask.h"
#include "platform/ToolSessions.h"
#include "platform/UrlCredentials.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ProcessRunner {

using Clock = std::chrono::steady_clock;

// ---- RunControl ------------------------------------------------------------------------------

struct RunControl::Child {
    std::mutex lock;
    bool exited = false;
    pid_t pid = 0;
    std::optional<Clock::time_point> termSentAt;

    void terminate() {
        std::lock_guard guard(lock);
        // The pid is only signalled under the lock that markExited takes before the child is
        // reaped, so a recycled pid can never be hit.
        if (exited || pid <= 0 || termSentAt)
            return;
        ::kill(-pid, SIGTERM);
        termSentAt = Clock::now();
    }
};

RunControl::RunControl(std::shared_ptr<CancellationToken> parent)
    : m_child(std::make_shared<Child>()), m_token(CancellationToken::createLinked(parent)) {
    m_handler = m_token->addHandler([child = m_child] { child->terminate(); });
}

RunControl::~RunControl() { m_token->removeHandler(m_handler); }

void RunControl::cancel() { m_token->cancel(); }

bool RunControl::isCancelled() const { return m_token->isCancelled(); }

bool RunControl::hasExited() const {
    std::lock_guard lock(m_child->lock);
    return m_child->exited;
}

pid_t RunControl::pid() const {
    std::lock_guard lock(m_child->lock);
    return m_child->pid;
}

RunControl::LaunchOutcome RunControl::launch(const std::function<pid_t(int *error)> &spawn, int *error) {
    // Held across the check and the spawn: a cancel in between waits for the pid and stops it.
    std::lock_guard lock(m_child->lock);
    if (m_token->isCancelled())
        return LaunchOutcome::cancelled;
    const pid_t pid = spawn(error);
    if (pid <= 0)
        return LaunchOutcome::failed;
    // One control may drive several tools one after another (an inspection's steps): each
    // launch starts a fresh run, while a cancel stays and refuses every later launch.
    m_child->pid = pid;
    m_child->exited = false;
    m_child->termSentAt.reset();
    return LaunchOutcome::launched;
}

void RunControl::markExited() {
    std::lock_guard lock(m_child->lock);
    m_child->exited = true;
    m_child->pid = 0;
}

void RunControl::enforceGrace() {
    std::lock_guard lock(m_child->lock);
    if (m_child->exited || m_child->pid <= 0 || !m_child->termSentAt)
        return;
    if (Clock::now() - *m_child->termSentAt >= killGrace) {
        // A tool that ignores SIGTERM must not hold the queue forever.
        ::kill(-m_child->pid, SIGKILL);
        m_child->termSentAt = Clock::time_point::max() - std::chrono::hours(24 * 365);
    }
}

// ---- StreamReader ----------------------------------------------------------------------------

namespace {

BlockLog oneLineAtATime(std::function<void(const QString &)> log) {
    if (!log)
        return [](const QString &, qsizetype) {};
    return [log = std::move(log)](const QString &lines, qsizetype count) {
        if (count == 1) {
            log(lines);
            return;
        }
        for (const QString &line : lines.split(QLatin1Char('\n')))
            log(line);
    };
}

} // namespace

StreamReader::StreamReader(bool capture, std::function<void(const QString &)> log, TextLines::StreamRules rules)
    : StreamReader(capture, oneLineAtATime(std::move(log)), rules) {}

StreamReader::StreamReader(bool capture, BlockLog blockLog, TextLines::StreamRules rules)
    : m_capture(capture), m_log(std::move(blockLog)), m_buffer(rules), m_decoding(rules.decoding) {}

bool StreamReader::consume(const char *data, qsizetype size) {
    std::lock_guard lock(m_lock);
    if (m_done)
        return false;
    if (size == 0) {
        m_done = true;
        deliverPending();
        return false;
    }
    if (m_capture) {
        const qsizetype room = m_captureLimit ? qsizetype(std::max<qint64>(0, *m_captureLimit - m_captured.size())) : size;
        m_captured.append(data, std::min(room, size));
        if (room < size)
            m_captureCut = true;
    }
    // Delivered under the lock so the lines of one pipe keep their order.
    LineBlock block = m_buffer.appendBlock(data, size);
    if (block.count > 0)
        m_log(block.text, block.count);
    return true;
}

void StreamReader::finish() {
    std::lock_guard lock(m_lock);
    if (m_done)
        return;
    m_done = true;
    deliverPending();
}

void StreamReader::deliverPending() {
    const LineBlock block = m_buffer.flushBlock();
    if (block.count > 0)
        m_log(block.text, block.count);
}

bool StreamReader::isDone() const {
    std::lock_guard lock(m_lock);
    return m_done;
}

void StreamReader::setCaptureLimit(qint64 limit) {
    std::lock_guard lock(m_lock);
    m_captureLimit = limit;
}

bool StreamReader::captureCut() const {
    std::lock_guard lock(m_lock);
    return m_captureCut;
}

QString StreamReader::capturedText() const {
    std::lock_guard lock(m_lock);
    return m_capture ? TextLines::decode(m_captured, m_decoding) : QString();
}

// ---- texts -----------------------------------------------------------------------------------

namespace {

const QString secretMask = QStringLiteral("••••••");

bool isPasswordOption(const QString &arg) {
    static const QStringList options = {
        QStringLiteral("-storepass"),    QStringLiteral("-keypass"),     QStringLiteral("-srcstorepass"),
        QStringLiteral("-deststorepass"), QStringLiteral("-srckeypass"), QStringLiteral("-destkeypass"),
        QStringLiteral("--ks-pass"),     QStringLiteral("--key-pass"),   QStringLiteral("--password"),
        QStringLiteral("-password"),     QStringLiteral("-P"),           QStringLiteral("-p")};
    return options.contains(arg);
}

QString maskValue(const QString &value) {
    // "pass:secret" keeps its scheme so the log still says how the password was given; "env:",
    // "file:", "@env:" and "@keychain:" name where the secret is, not the secret, and stay readable.
    if (value.startsWith(QLatin1String("pass:")))
        return QStringLiteral("pass:") + secretMask;
    for (const char *reference : {"env:", "file:", "@env:", "@keychain:"})
        if (value.startsWith(QLatin1String(reference)))
            return value;
    return secretMask;
}

// Options whose value is a Gradle property assignment "name=value".
bool isPropertyOption(const QString &arg) {
    return arg == QLatin1String("--project-prop") || arg == QLatin1String("--system-prop");
}

// "name=value" with the value masked when the name says it is a password, secret or token
// ("android.injected.signing.store.password", "storePassword", "KEYSTORE_PASS",
// "signing.pwd"); anything else as it is.
QString maskPropertyAssignment(const QString &assignment) {
    const qsizetype eq = assignment.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return assignment;
    const QString name = assignment.left(eq).toLower();
    const bool secret = name.contains(QLatin1String("pass")) || name.contains(QLatin1String("secret"))
                        || name.contains(QLatin1String("token")) || name.contains(QLatin1String("pwd"));
    return secret ? assignment.left(eq + 1) + maskValue(assignment.mid(eq + 1)) : assignment;
}

// A long option whose name ends in what names a secret: "--token", "--api-key", "--auth-token",
// "--client-secret", "--db-password". altool's "--apiKey" names a key's ID, not the key, and a
// name that only contains such a word ("--password-file", "--no-token-cache") is no secret.
bool isSecretLongOption(const QString &option) {
    if (!option.startsWith(QLatin1String("--")) || option.size() < 3)
        return false;
    const QString name = option.mid(2).toLower();
    for (const char *word : {"password", "passwd", "pwd", "secret", "token", "api-key", "api_key"}) {
        const QLatin1String secret(word);
        if (name == secret || name.endsWith(QStringLiteral("-") + secret) || name.endsWith(QStringLiteral("_") + secret))
            return true;
    }
    return false;
}

// "store.pwd=…" standing alone, as build settings and properties are passed to some tools.
bool isBareAssignment(const QString &arg, qsizetype eq) {
    if (eq <= 0 || arg.startsWith(QLatin1Char('-')))
        return false;
    return std::all_of(arg.cbegin(), arg.cbegin() + eq, [](QChar c) {
        return c.isLetterOrNumber() || c == u'.' || c == u'_' || c == u'-';
    });
}

} // namespace

QStringList maskSecrets(const QStringList &arguments, const QStringList &secrets) {
    QStringList out;
    out.reserve(arguments.size());
    bool nextIsSecret = false;
    bool nextIsProperty = false;
    for (const QString &arg : arguments) {
        QString shown = arg;
        const qsizetype eq = arg.indexOf(QLatin1Char('='));
        if (nextIsSecret) {
            shown = maskValue(arg);
            nextIsSecret = false;
        } else if (nextIsProperty) {
            shown = maskPropertyAssignment(arg);
            nextIsProperty = false;
        } else if (isPasswordOption(arg) || isSecretLongOption(arg)) {
            nextIsSecret = true;
        } else if (isPropertyOption(arg)) {
            nextIsProperty = true;
        } else if (eq > 0 && (isPasswordOption(arg.left(eq)) || isSecretLongOption(arg.left(eq)))) {
            shown = arg.left(eq + 1) + maskValue(arg.mid(eq + 1));
        } else if (eq > 0 && isPropertyOption(arg.left(eq))) {
            shown = arg.left(eq + 1) + maskPropertyAssignment(arg.mid(eq + 1));
        } else if (arg.size() > 2 && (arg.startsWith(QLatin1String("-P")) || arg.startsWith(QLatin1String("-D")))) {
            // Gradle's "-Pname=value" and Java's "-Dname=value", the signing passwords among them.
            shown = arg.left(2) + maskPropertyAssignment(arg.mid(2));
        } else if (isBareAssignment(arg, eq)) {
            shown = maskPropertyAssignment(arg);
        } else if (arg.startsWith(QLatin1String("pass:"))) {
            shown = maskValue(arg);
        } else if (arg.contains(QLatin1String("PRIVATE KEY-----"))) {
            shown = secretMask;
        }
        // An address's password, or a web address's token given as its user name.
        shown = UrlCredentials::masked(shown);
        for (const QString &secret : secrets)
            if (!secret.isEmpty())
                shown.replace(secret, secretMask);
        out.append(shown);
    }
    return out;
}

StoredText echoCommandLine(const QString &executable, const QStringList &arguments, const QStringList &secrets) {
    const QString joined = (QStringList{executable} + maskSecrets(arguments, secrets)).join(QLatin1Char(' '));
    if (QFileInfo(executable).fileName() == QLatin1String("xcodebuild"))
        return StoredText(QStringLiteral("$ ") + joined);
    // The whole command, not cut as outside text is: the log shows what ran.
    return StoredText::translated("ProcessRunner", QT_TRANSLATE_NOOP("ProcessRunner", "· 실행: %1"))
        .arg(StoredText(joined));
}

QString safeLabel(const QString &label) {
    QString out;
    for (char32_t c : label.toUcs4()) {
        const bool keep = QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == U'-' || c == U'_' || c == U'.';
        if (keep)
            out += QString::fromUcs4(&c, 1);
        else
            out += QLatin1Char('-');
    }
    return out.isEmpty() ? QStringLiteral("run") : out;
}

// ---- the blocking run ------------------------------------------------------------------------

namespace {

class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    void reset() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

// The tool's environment. Every tool that does the program's own work carries this program
// run's token as its last entry, whatever environment it is given, so that what it leaves
// after a kill can be told from everything else at the next start; what is handed to the user
// carries none, not even one the program itself inherited.
std::vector<QByteArray> environmentBlock(const std::optional<QMap<QString, QString>> &given, bool ownWork) {
    const QString token = QString::fromLatin1(ToolSessions::tokenVariable);
    std::vector<QByteArray> block;
    if (given) {
        for (auto it = given->begin(); it != given->end(); ++it)
            if (it.key() != token)
                block.push_back((it.key() + QLatin1Char('=') + it.value()).toUtf8());
    } else {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("NSUnbufferedIO"), QStringLiteral("YES"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        env.remove(token);
        for (const QString &entry : env.toStringList())
            block.push_back(entry.toUtf8());
    }
    if (ownWork)
        block.push_back(ToolSessions::environmentEntry());
    return block;
}

// "<path>: <reason>", the reason kept as what it says.
StoredText launchErrorText(const QString &executable, int error) {
    return StoredText::joined({StoredText::outside(executable), SystemErrorText::storedDescribe(error)},
                              QStringLiteral(": "));
}

// The child's exit status as the program reports it: the exit code, or 128 + the signal.
struct ExitStatus {
    int status = 0;
    std::optional<int> signal;
};

ExitStatus decodeStatus(int raw) {
    if (WIFSIGNALED(raw))
        return {128 + WTERMSIG(raw), WTERMSIG(raw)};
    if (WIFEXITED(raw))
        return {WEXITSTATUS(raw), std::nullopt};
    return {raw, std::nullopt};
}

} // namespace

namespace {

// Everything the child needs, made before the fork: between fork and exec the child of a
// threaded program may only make system calls (no allocation, no locks another thread held).
struct ChildSetup {
    const char *path = nullptr;
    char **argv = nullptr;
    char **envp = nullptr;
    int outWrite = -1;
    int errWrite = -1;
    const char *workingDirectory = nullptr;
    pid_t parent = 0;
    int descriptorLimit = 0;
    int errorPipe = -1; // the child writes its errno here when it cannot exec
    char *sessionEntry = nullptr; // the run's token, which the child completes with its session
    bool diesWithProgram = true;  // false for what is handed to the user
};

// A run handed to the user that outlived its time limit: nothing signals it from here on, its
// pipes are read until it closes them (so a write of its own never meets a closed pipe) and it
// is reaped when it ends, on a thread of its own, whatever the program does meanwhile.
void handOver(pid_t pid, int outFd, int errFd, RunControl &control) {
    control.markExited();
    std::thread([pid, outFd, errFd] {
        std::vector<char> sink(4096);
        pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
        int open = 2;
        while (open > 0) {
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            for (pollfd &fd : fds) {
                if (fd.fd < 0 || !(fd.revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                const ssize_t n = ::read(fd.fd, sink.data(), sink.size());
                if (n > 0 || (n < 0 && errno == EINTR))
                    continue;
                ::close(fd.fd);
                fd.fd = -1;
                --open;
            }
        }
        for (const pollfd &fd : fds)
            if (fd.fd >= 0)
                ::close(fd.fd);
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

int descriptorLimit() {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > 1 << 20)
        return 1 << 16;
    return static_cast<int>(limit.rlim_cur);
}

// Closes every descriptor from 3 up except keep, which closes itself at exec.
void closeDescriptorsExcept(int keep, int limit) {
#if defined(SYS_close_range)
    const bool closed = keep < 3 ? ::syscall(SYS_close_range, 3u, ~0u, 0) == 0
                                 : (keep == 3 || ::syscall(SYS_close_range, 3u, static_cast<unsigned>(keep - 1), 0) == 0) &&
                                       ::syscall(SYS_close_range, static_cast<unsigned>(keep + 1), ~0u, 0) == 0;
    if (closed)
        return;
#endif
    for (int fd = 3; fd < limit; ++fd)
        if (fd != keep)
            ::close(fd);
}

// Tells the parent why the child could not become the tool, and ends it.
[[noreturn]] void failChild(int errorPipe) {
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(errorPipe, &error, sizeof error);
    ::_exit(127);
}

[[noreturn]] void execChild(const ChildSetup &setup) {
    const auto fail = [&setup] { failChild(setup.errorPipe); };
    // A session of its own: its own process group, which a cancel signals as a whole, and no
    // controlling terminal, so no tool can stop on a read from it or prompt on it.
    if (::setsid() < 0)
        fail();
    if (setup.sessionEntry)
        ToolSessions::markSession(setup.sessionEntry);
#if defined(__linux__)
    // Dies with the program: a kill -9 of the program leaves no tool running on, holding a key
    // folder the next start-up sweeps. The signal follows the thread that forked, which is the
    // run's own and lives until the child is reaped. A program already gone before this line
    // has left the child to another parent. What is handed to the user outlives the program.
    if (setup.diesWithProgram) {
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
            fail();
        if (::getppid() != setup.parent)
            ::_exit(127);
    }
#endif
    // Default dispositions for the signals the program ignores or handles (ignored ones would
    // stay ignored across exec), and nothing blocked.
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    sigemptyset(&defaults.sa_mask);
    for (int sig : {SIGPIPE, SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGCHLD})
        ::sigaction(sig, &defaults, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // Both write ends are moved above 2 first, so that no dup2 below overwrites the other.
    const int out = ::fcntl(setup.outWrite, F_DUPFD_CLOEXEC, 3);
    const int err = ::fcntl(setup.errWrite, F_DUPFD_CLOEXEC, 3);
    const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (out < 0 || err < 0 || input < 0 || ::dup2(input, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0)
        fail();
    // Descriptors some library opened without O_CLOEXEC must not leak into the tool either.
    closeDescriptorsExcept(setup.errorPipe, setup.descriptorLimit);
    if (setup.workingDirectory && ::chdir(setup.workingDirectory) != 0)
        fail();
    ::execve(setup.path, setup.argv, setup.envp);
    failChild(setup.errorPipe);
}

// Forks and execs the tool; the pid, or 0 with *error set when it could not be started. Waits
// only for the exec itself: a failed one is reported through a pipe that a successful one
// closes.
pid_t spawnChild(ChildSetup setup, int *error) {
    int errorPipe[2];
    if (::pipe2(errorPipe, O_CLOEXEC) != 0) {
        *error = errno;
        return 0;
    }
    setup.errorPipe = errorPipe[1];
    const pid_t pid = ::fork();
    if (pid == 0)
        execChild(setup);
    const int forkError = errno;
    ::close(errorPipe[1]);
    if (pid < 0) {
        ::close(errorPipe[0]);
        *error = forkError;
        return 0;
    }
    int childError = 0;
    ssize_t n = 0;
    do
        n = ::read(errorPipe[0], &childError, sizeof childError);
    while (n < 0 && errno == EINTR);
    ::close(errorPipe[0]);
    if (n == 0)
        return pid;
    // The child never became the tool: reap it here, nobody else knows it.
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    *error = n == static_cast<ssize_t>(sizeof childError) ? childError : ECHILD;
    return 0;
}

} // namespace

constexpr int pipeSize = 1 << 20;
constexpr std::size_t readSize = 1 << 20;

Result runBlockingImpl(const QString &executable, const QStringList &arguments, const Options &options,
                       const BlockLog &blockLog, const std::shared_ptr<RunControl> &control,
                       const ProcessHolder &holder) {
    control->killGrace = options.killGrace;
    if (options.workingDirectory && !QFileInfo(*options.workingDirectory).isDir())
        throw ProcessLaunchError(launchErrorText(*options.workingDirectory, ENOENT));
    auto log = [&blockLog](const QString &line) { blockLog(line, 1); };
    StreamReader out(options.captureStdout, blockLog, options.lines);
    StreamReader err(options.captureStderr, blockLog, options.lines);
    if (options.captureLimit) {
        out.setCaptureLimit(*options.captureLimit);
        err.setCaptureLimit(*options.captureLimit);
    }

    int outPipe[2];
    int errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0)
        throw ProcessLaunchError(launchErrorText(executable, errno));
    Fd outRead(outPipe[0]), outWrite(outPipe[1]);
    if (::pipe2(errPipe, O_CLOEXEC) != 0)
        throw ProcessLaunchError(launchErrorText(executable, errno));
    // Merged, the tool's fd 2 is a second write end of the output pipe; the error pipe is left
    // without a writer and ends at once.
    if (options.mergeStandardError && ::dup3(outPipe[1], errPipe[1], O_CLOEXEC) < 0)
        throw ProcessLaunchError(launchErrorText(executable, errno));
    Fd errRead(errPipe[0]), errWrite(errPipe[1]);
    // Larger pipes let a chatty tool write ahead while a block is being decoded; refused sizes
    // only leave the default.
    ::fcntl(outRead.get(), F_SETPIPE_SZ, pipeSize);
    ::fcntl(errRead.get(), F_SETPIPE_SZ, pipeSize);

    const QByteArray path = executable.toUtf8();
    std::vector<QByteArray> argBytes{path};
    for (const QString &a : arguments)
        argBytes.push_back(a.toUtf8());
    std::vector<char *> argv;
    for (QByteArray &a : argBytes)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> envBytes = environmentBlock(options.environment, !options.handedToUser);
    std::vector<char *> envp;
    for (QByteArray &e : envBytes)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    // The child changes folder just before exec, so a relative executable path would be read
    // from the new folder; the runners pass absolute paths.
    const QByteArray workingDirectory = options.workingDirectory ? QFile::encodeName(*options.workingDirectory) : QByteArray();
    ChildSetup setup;
    setup.path = path.constData();
    setup.argv = argv.data();
    setup.envp = envp.data();
    setup.outWrite = outWrite.get();
    setup.errWrite = errWrite.get();
    setup.workingDirectory = options.workingDirectory ? workingDirectory.constData() : nullptr;
    setup.parent = ::getpid();
    setup.descriptorLimit = descriptorLimit();
    // Written into by the child only: after the fork the bytes are its own copy.
    setup.sessionEntry = options.handedToUser ? nullptr : envBytes.back().data();
    setup.diesWithProgram = !options.handedToUser;

    // Until the tool is reaped: a clean exit meanwhile keeps the record of this run's token, so
    // the next start ends what the tool leaves.
    const ToolSessions::ActiveTool active;
    int launchError = 0;
    const auto outcome = control->launch([&](int *error) { return spawnChild(setup, error); }, &launchError);
    outWrite.reset();
    errWrite.reset();

    if (outcome == RunControl::LaunchOutcome::cancelled) {
        out.finish();
        err.finish();
        throw CancellationError();
    }
    if (outcome == RunControl::LaunchOutcome::failed) {
        out.finish();
        err.finish();
        throw ProcessLaunchError(launchErrorText(executable, launchError));
    }
    const pid_t pid = control->pid();
    if (holder)
        holder(control);

    const auto started = Clock::now();
    std::optional<int> rawStatus;
    std::optional<Clock::time_point> pipeDeadline;
    bool pipesTimedOut = false;
    bool timedOut = false;
    bool leftRunning = false;
    std::vector<char> chunk(readSize);

    auto checkExit = [&] {
        if (rawStatus)
            return;
        siginfo_t info{};
        // WNOWAIT: the child stays a zombie, so its pid cannot be reused until the control
        // knows it exited and will no longer signal it.
        if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid) {
            control->markExited();
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            rawStatus = status;
            pipeDeadline = Clock::now() + options.pipeWait;
        }
    };

    while (true) {
        pollfd fds[2];
        nfds_t count = 0;
        StreamReader *readers[2];
        if (!out.isDone()) {
            fds[count] = {outRead.get(), POLLIN, 0};
            readers[count++] = &out;
        }
        if (!err.isDone()) {
            fds[count] = {errRead.get(), POLLIN, 0};
            readers[count++] = &err;
        }
        if (count == 0 && rawStatus)
            break;
        if (pipeDeadline && Clock::now() >= *pipeDeadline) {
            pipesTimedOut = count > 0;
            break;
        }
        if (options.timeout && !timedOut && Clock::now() - started >= *options.timeout) {
            if (options.handedToUser) {
                // An opener that stays in front with what it opened (a file manager started in
                // the foreground) is the user's now: it is left running, never ended.
                leftRunning = true;
                break;
            }
            timedOut = true;
            control->cancel();
        }
        control->enforceGrace();

        int waitMs = 50;
        if (pipeDeadline) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*pipeDeadline - Clock::now());
            waitMs = std::max<int>(0, std::min<int>(waitMs, static_cast<int>(left.count()) + 1));
        }
        if (count == 0) {
            // Both pipes closed but the tool still runs: wait for its exit.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            checkExit();
            continue;
        }
        if (options.backlog && !options.backlog->hasRoom()) {
            // The log has all it may hold: the pipes fill and the tool waits until the GUI
            // thread has taken lines in; time-outs, cancels and the exit are still watched.
            options.backlog->waitForRoom(std::chrono::milliseconds(waitMs));
            checkExit();
            continue;
        }
        const int ready = ::poll(fds, count, waitMs);
        if (ready < 0 && errno != EINTR)
            break;
        for (nfds_t i = 0; ready > 0 && i < count; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = ::read(fds[i].fd, chunk.data(), chunk.size());
            if (n > 0)
                readers[i]->consume(chunk.data(), n);
            else if (n == 0 || (errno != EINTR && errno != EAGAIN))
                readers[i]->consume(nullptr, 0);
        }
        checkExit();
    }

    out.finish();
    err.finish();
    if (leftRunning) {
        if (holder)
            holder(nullptr);
        handOver(pid, outRead.release(), errRead.release(), *control);
        Result result;
        result.leftRunning = true;
        return result;
    }
    // The runner's own lines come after the tool's last ones, which finish() has handed on above.
    // A backlog takes them as the program's own, so that a job shows them again after a restart
    // in the display language chosen since.
    const auto logOwn = [&](const StoredText &line) {
        if (options.backlog)
            options.backlog->appendOwn(line);
        else
            log(line.text());
    };
    if (pipesTimedOut)
        logOwn(options.pipeTimeoutNotice.value_or(StoredText::translated(
            "ProcessRunner",
            QT_TRANSLATE_NOOP("ProcessRunner",
                              "※ 프로세스가 끝났지만 출력 파이프가 닫히지 않아 남은 출력은 기다리지 않습니다"))));
    if (holder)
        holder(nullptr);
    if (!rawStatus) {
        // Only reachable when poll itself failed: the child still has to be reaped.
        control->cancel();
        while (!rawStatus) {
            control->enforceGrace();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            checkExit();
        }
    }

    if (timedOut)
        throw ProcessTimeoutError(QFileInfo(executable).fileName(), *options.timeout, out.capturedText());
    if (control->isCancelled())
        throw CancellationError();
    const ExitStatus exit = decodeStatus(*rawStatus);
    if (exit.signal && options.logSignal)
        //: %1 is the tool and %2 the signal's number, each with its particle: "gradle 이", "9 로".
        logOwn(StoredText::translated(
                   "ProcessRunner",
                   QT_TRANSLATE_NOOP("ProcessRunner", "⚠️ %1 시그널 %2 끝났습니다 (종료 코드 %3)"))
                   .arg(StoredText::withParticle(StoredText::outside(QFileInfo(executable).fileName()),
                                                 TextRules::Particle::subject),
                        StoredText::withParticle(QString::number(*exit.signal), TextRules::Particle::toward),
                        StoredText(QString::number(exit.status))));
    return Result{exit.status, out.capturedText(), err.capturedText(), out.captureCut(), err.captureCut(), exit.signal};
}

Result runBlocking(const QString &executable, const QStringList &arguments, const Options &options,
                   const std::function<void(const QString &)> &log, std::shared_ptr<RunControl> control) {
    if (!control)
        control = std::make_shared<RunControl>();
    return runBlockingImpl(executable, arguments, options, oneLineAtATime(log), control, {});
}

bool isExecutableFile(const QString &path) {
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.isExecutable();
}

bool startDetached(const QString &executable, const QStringList &arguments) {
    // A double fork leaves nothing behind for this program to reap; QProcess does it portably.
    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached();
}

namespace {

WorkQueue &runQueue() {
    // Every run blocks one thread for the tool's whole life: never one of the shared workers.
    return WorkQueue::waiting();
}

} // namespace

QCoro::Task<Result> runInBackground(QString executable, QStringList arguments, Options options,
                                    std::function<void(const QString &)> log, std::shared_ptr<RunControl> control) {
    if (!control)
        control = std::make_shared<RunControl>();
    const QString threadName = QStringLiteral("com.quorvane.process.") + safeLabel(options.label);
    auto running = runOffThread(runQueue(), [=] {
        QThread::currentThread()->setObjectName(threadName);
        return runBlockingImpl(executable, arguments, options, oneLineAtATime(log), control, {});
    });
    co_return (co_await running).value();
}

QCoro::Task<Result> runStreamed(QString executable, QStringList arguments, Options options, BlockLog blockLog,
                                ProcessHolder holder, std::shared_ptr<RunControl> control) {
    if (!control)
        control = std::make_shared<RunControl>();
    if (!blockLog)
        blockLog = [](const QString &, qsizetype) {};
    if (options.ending)
        blockLog = [inner = std::move(blockLog), ending = options.ending](const QString &lines, qsizetype count) {
            ending->append(lines);
            inner(lines, count);
        };
    const QString threadName = QStringLiteral("com.quorvane.process.") + safeLabel(options.label);
    auto running = runOffThread(runQueue(), [=] {
        QThread::currentThread()->setObjectName(threadName);
        return runBlockingImpl(executable, arguments, options, blockLog, control, holder);
    });
    co_return (co_await running).value();
}

QCoro::Task<Result> runProcess(QString executable, QStringList arguments, Options options,
                               std::shared_ptr<IPALogBatcher> logBatcher, ProcessHolder processHolder,
                               std::shared_ptr<CancellationToken> cancellation) {
    if (logBatcher) logBatcher->appendLine(echoCommandLine(executable, arguments, options.secrets));
    const BlockLog log = [logBatcher](const QString &lines, qsizetype count) {
        if (logBatcher)
            logBatcher->appendLines(lines, count);
    };
    if (cancellation && cancellation->isCancelled())
        throw CancellationError();

    if (!options.backlog)
        options.backlog = logBatcher;
    // The run's control follows the caller's token, so a cancel reaches the running tool.
    auto control = std::make_shared<RunControl>(cancellation);
    auto running = runStreamed(executable, arguments, options, log, processHolder, control);
    const Result result = co_await std::move(running);
    if (cancellation && cancellation->isCancelled())
        throw CancellationError();
    co_return result;
}

} // namespace ProcessRunner
