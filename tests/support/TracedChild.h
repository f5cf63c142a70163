#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <functional>

#include <sys/types.h>

// One test of this program run again as a child process, traced with all its threads, and
// stopped at the moment a test names: at one system call it is about to make (the rename of a
// temporary, the creation of one). The test then kills it there, or changes the world under it
// (swaps a link in) and lets it go on to its end. As a kill -9 or another program would, at the
// one moment where it matters, every time.
//
//     const TracedChild::Outcome outcome = TracedChild::run({
//         "KilledWriter.WritesUntilKilled", {"FOLDER=" + folder},
//         [&](const TracedChild::Call &call) { return call.renamedFrom().endsWith(".tmp"); },
//         TracedChild::Then::kill});
namespace TracedChild {

// A system call a thread of the child is about to make.
struct Call {
    pid_t process = 0;
    pid_t thread = 0;
    quint64 number = 0;
    std::array<quint64, 6> arguments{};

    // The path a rename (rename, renameat, renameat2) moves from; empty for any other call.
    QByteArray renamedFrom() const;
    // The path an open that creates a file (open, openat or creat with O_CREAT) names, as the call
    // gives it (relative to the folder descriptor of an openat), or the folder it makes an unnamed
    // file in (O_TMPFILE); empty for any other call.
    QByteArray created() const;

private:
    QByteArray text(quint64 address) const;
};

enum class Then {
    // Killed at the moment with SIGKILL, before the call runs.
    kill,
    // Runs the test's change while the child waits, then the call and the rest of the child.
    goOn,
};

struct Run {
    // The gtest name (Suite.Test) of the test the child runs.
    QByteArray test;
    // NAME=value pairs added to the child's environment.
    QList<QByteArray> environment;
    std::function<bool(const Call &)> isTheMoment;
    Then then = Then::kill;
    // With Then::goOn: what changes while the child waits.
    std::function<void()> meanwhile;
};

struct Outcome {
    // The moment came.
    bool reached = false;
    // The child's exit status when it ended by itself; -1 when killed or lost.
    int exitCode = -1;
};

Outcome run(const Run &run);

} // namespace TracedChild
