#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM (a logout, a service manager or `kill` stopping the program), SIGINT (Ctrl+C in the
// terminal that started it) and SIGHUP (that terminal closing) end the program the way its Quit
// command does: the event loop returns, and what waits for aboutToQuit and for the controllers'
// ends (the queue file, the build history, the settings) reaches the disk. Left to their default
// action, these signals would end the process at once and lose those writes.
//
// A signal handler may do next to nothing, so it only writes the signal's number into a socket
// pair; a notifier on the other end hands it to the event loop, which quits. The first signal
// puts the earlier actions back, so a second one still ends a shutdown that hangs. A hang-up
// that was ignored at start (nohup) stays ignored.
//
// One instance at a time (signal dispositions belong to the process); made on the GUI thread.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject *parent = nullptr);
    // Puts the earlier actions back.
    ~QuitSignals() override;

    // False when the socket pair or a handler could not be set up; the signals then keep their
    // earlier action.
    bool isActive() const { return m_notifier != nullptr; }

signals:
    // Emitted before the event loop is told to quit.
    void received(int signal);

private:
    void deliver();

    QSocketNotifier *m_notifier = nullptr;
};
