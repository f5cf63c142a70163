#pragma once

// Helpers the benchmark programs share: running a reference tool with its output discarded,
// writing generated files, and reporting peak memory.
#include "platform/ProcessMemory.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <vector>

extern char **environ;

namespace BenchSupport {

// Runs a program with its output sent to /dev/null; returns its exit status.
inline int run(const QStringList &arguments, const QString &workingDirectory = QString()) {
    const QString previous = QDir::currentPath();
    if (!workingDirectory.isEmpty())
        QDir::setCurrent(workingDirectory);
    std::vector<QByteArray> bytes;
    for (const QString &a : arguments)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    QDir::setCurrent(previous);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline void write(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The application object of a benchmark that runs tools and reads their output, made once.
inline QCoreApplication *outputApplication() {
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    // The program tunes its allocator this way at start-up; the measurement must match.
    static QCoreApplication *instance = (ProcessMemory::keepFreedBlocksForReuse(), new QCoreApplication(argc, argv));
    return instance;
}

// Measures how long the GUI thread goes without running its timers: a timer every 5 ms notes the
// longest gap between two of its ticks.
class Heartbeat {
public:
    Heartbeat() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_longest = std::max(m_longest, m_beat.restart()); });
        m_beat.start();
        m_timer.start(interval);
    }
    void stop() { m_timer.stop(); }
    // The longest stall past the timer's own interval, in ms.
    qint64 longestStallMs() const { return std::max<qint64>(0, m_longest - interval); }

private:
    static constexpr int interval = 5;
    QElapsedTimer m_beat;
    QTimer m_timer;
    qint64 m_longest = 0;
};

inline void reportMemory(benchmark::State &state) {
    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    state.counters["peakRssMB_self"] = double(self.ru_maxrss) / 1024.0;
    state.counters["peakRssMB_children"] = double(children.ru_maxrss) / 1024.0;
}

} // namespace BenchSupport
