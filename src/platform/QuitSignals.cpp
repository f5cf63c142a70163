#include "platform/QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>

#include <csignal>
#include <cstddef>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array quitSignals{SIGTERM, SIGINT, SIGHUP};

// [0] is read by the notifier, [1] written by the handler. Plain ints: the handler may touch
// nothing else.
int pipeEnds[2] = {-1, -1};
// What each signal did before, put back once the first one has come.
std::array<struct sigaction, quitSignals.size()> previousActions = {};
bool handlersInstalled = false;

void restorePreviousActions() {
    if (!handlersInstalled)
        return;
    handlersInstalled = false;
    for (std::size_t i = 0; i < quitSignals.size(); ++i)
        ::sigaction(quitSignals[i], &previousActions[i], nullptr);
}

extern "C" void onQuitSignal(int signal) {
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // Non-blocking: when the pair is full, a quit is already on its way.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
    errno = savedErrno;
}

} // namespace

QuitSignals::QuitSignals(QObject *parent) : QObject(parent) {
    Q_ASSERT(pipeEnds[0] < 0);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pipeEnds) != 0) {
        qWarning("Dovenrik: no socket pair for quit signals; they end the program at once");
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::deliver);

    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // System calls a signal interrupts carry on: the program goes on until the loop quits.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < quitSignals.size(); ++i) {
        ::sigaction(quitSignals[i], nullptr, &previousActions[i]);
        // Started under nohup (or the like), a hang-up stays ignored.
        if (previousActions[i].sa_handler != SIG_IGN)
            ::sigaction(quitSignals[i], &action, nullptr);
    }
    handlersInstalled = true;
}

QuitSignals::~QuitSignals() {
    restorePreviousActions();
    delete m_notifier;
    m_notifier = nullptr;
    for (int &end : pipeEnds) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void QuitSignals::deliver() {
    unsigned char number = 0;
    if (::read(pipeEnds[0], &number, 1) != 1)
        return;
    // From here a second signal ends the program, should the orderly end itself hang.
    restorePreviousActions();
    m_notifier->setEnabled(false);
    Q_EMIT received(number);
    // exit() rather than quit(): quit() first asks every window to close, and a window may
    // refuse; a signal is not a request the user can turn down.
    QCoreApplication::exit(0);
}
