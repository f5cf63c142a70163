#include "support/TracedChild.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TracedChild {

QByteArray Call::text(quint64 address) const {
    QFile memory(QStringLiteral("/proc/%1/mem").arg(process));
    if (!memory.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !memory.seek(qint64(address))) return {};
    const QByteArray bytes = memory.read(4096);
    const qsizetype end = bytes.indexOf('\0');
    return end < 0 ? QByteArray() : bytes.left(end);
}

QByteArray Call::renamedFrom() const {
#ifdef SYS_rename
    if (number == SYS_rename) return text(arguments[0]);
#endif
    if (number == SYS_renameat || number == SYS_renameat2) return text(arguments[1]);
    return {};
}

QByteArray Call::created() const {
#ifdef SYS_creat
    if (number == SYS_creat) return text(arguments[0]);
#endif
    const auto creates = [](quint64 flags) { return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE; };
#ifdef SYS_open
    if (number == SYS_open && creates(arguments[1])) return text(arguments[0]);
#endif
    if (number == SYS_openat && creates(arguments[2])) return text(arguments[1]);
    return {};
}

Outcome run(const Run &run) {
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    const QByteArray filter = "--gtest_filter=" + run.test;
    QList<QByteArray> environment = run.environment;
    for (char **entry = environ; *entry; ++entry) environment << QByteArray(*entry);
    std::vector<char *> envp;
    for (QByteArray &entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    char *argv[] = {const_cast<char *>(program.constData()), const_cast<char *>(filter.constData()), nullptr};
    const pid_t child = ::fork();
    if (child == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::execve(argv[0], argv, envp.data());
        ::_exit(127);
    }
    Outcome outcome;
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return outcome;
    // Every thread the child starts is traced too: the write may run on a worker.
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL | PTRACE_O_TRACECLONE);
    const auto end = [&] {
        ::kill(child, SIGKILL);
        while (::waitpid(child, &status, __WALL) == child && !WIFEXITED(status) && !WIFSIGNALED(status)) {}
    };
    QElapsedTimer clock;
    clock.start();
    pid_t thread = child;
    int signal = 0;
    while (clock.elapsed() < 120000) {
        // Past the moment, the child runs untraced but for the stops of its new threads.
        if (::ptrace(outcome.reached ? PTRACE_CONT : PTRACE_SYSCALL, thread, nullptr,
                     reinterpret_cast<void *>(quintptr(signal))) != 0 &&
            thread == child)
            break;
        signal = 0;
        thread = ::waitpid(-1, &status, __WALL);
        if (thread < 0) break;
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            if (thread != child) continue;
            outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return outcome;
        }
        if (!WIFSTOPPED(status)) continue;
        const int stop = WSTOPSIG(status);
        if (stop == SIGTRAP && (status >> 16) != 0) continue; // a new thread announced
        if (stop == SIGSTOP) continue;                         // a new thread's first stop
        if (stop != (SIGTRAP | 0x80)) {
            signal = stop;
            continue;
        }
        if (outcome.reached) continue;
        __ptrace_syscall_info info{};
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, thread, reinterpret_cast<void *>(sizeof info), &info) <= 0 ||
            info.op != PTRACE_SYSCALL_INFO_ENTRY)
            continue;
        Call call;
        call.process = child;
        call.thread = thread;
        call.number = info.entry.nr;
        for (int i = 0; i < 6; ++i) call.arguments[size_t(i)] = info.entry.args[i];
        if (!run.isTheMoment(call)) continue;
        outcome.reached = true;
        if (run.then == Then::kill) {
            end();
            return outcome;
        }
        if (run.meanwhile) run.meanwhile();
    }
    end();
    return outcome;
}

} // namespace TracedChild
