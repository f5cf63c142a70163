#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

class QProcess;

class IPALogBatcher;

// Small helpers shared by the tests of every area.
namespace TestSupport {

// Path of a file under tests/support (fake tools, scripts) or tests/fixtures.
QString supportPath(const QString &relative);
QString fixturePath(const QString &relative);

// The text a tooltip shows: Qt takes a tip that looks like markup as HTML.
QString shownToolTip(const QString &tip);

// Writes bytes to a file, creating parent folders; fails the current test on error.
void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);
// A PNG of one colour; with an alpha channel only when the colour is translucent.
QByteArray solidPng(const QColor &colour, int width, int height);
// A JPEG of width × height stored as it is and marked with an EXIF orientation (6: shown turned a
// quarter clockwise, so a viewer that applies it shows height × width).
QByteArray orientedJpeg(int width, int height, int orientation);
// An SVG that draws the local file at path over its whole width × height, as a hostile picture
// named .png would: a decoder that takes it reads that file.
QByteArray svgShowing(const QString &path, int width, int height);
// What such a picture points at: a local red PNG (secret) and a FIFO (fifo) in a folder of their
// own. A decoder that shows the one or waits on the other was fooled.
struct PictureBait {
    PictureBait();
    QTemporaryDir dir;
    QString secret;
    QString fifo;
};

// Sets a process environment variable for the life of a scope, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const QByteArray &value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

// A loopback port that nothing listens on (taken from the system and let go again), so a
// connection to it is refused at once, as to a host that is out of reach.
quint16 closedLoopbackPort();

// Runs the real git in folder for a test's own setup, as a user named Test whose new
// repositories start on main; fails the test when git fails. Its standard output, trimmed.
QString git(const QString &folder, const QStringList &arguments);

// Processes events until condition holds or timeoutMs passes; returns the condition's last value.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 30000);

// Sends the batcher's pending lines and runs the GUI thread until every batch taken so far has
// reached its sink: the batcher hands over one batch per pass of the event loop.
void deliverLog(const std::shared_ptr<IPALogBatcher> &batcher);

// Runs blocking work on a thread of its own, calls cancel once started() holds (or after
// timeoutMs, failing the test), and returns what the work threw: nullptr when it returned.
std::exception_ptr cancelOnceStarted(const std::function<void()> &work, const std::function<bool()> &started,
                                     const std::function<void()> &cancel, int timeoutMs = 20000);

// Runs work on a thread of its own while the FIFO at fifoPath has no writer; true when the work
// ended by itself. Work that still runs after timeoutMs is taken to wait on the FIFO: a writer
// opens and closes it so that the work ends and the test fails instead of hanging.
bool endsWithoutWaitingOn(const QString &fifoPath, const std::function<void()> &work, int timeoutMs = 20000);

// Watches a FIFO for as long as it lives: every reader that opens it is counted and let go at
// once (it reads an end of file), so work that must never open it, and that runs where
// endsWithoutWaitingOn cannot take it (on the GUI thread's event loop), is checked without being
// held there when it does.
class FifoWatch {
public:
    explicit FifoWatch(const QString &fifoPath);
    ~FifoWatch();
    FifoWatch(const FifoWatch &) = delete;
    FifoWatch &operator=(const FifoWatch &) = delete;
    int readers() const { return m_readers.load(); }

private:
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_readers = 0;
    std::thread m_thread;
};

// Whether the process whose pid a fake tool wrote to pidFile has ended (within timeoutMs).
bool processEnded(const QString &pidFile, int timeoutMs = 10000);

// "--gtest_filter=<suite>.<name>" of the running test: the argument that runs it alone again.
QString currentTestFilter();
// Waits for child, started to run the current test again in a setting of its own (a file system,
// privileges or a session bus), and makes its outcome the test's: a child that does not end in
// four minutes, fails, or runs no test fails it; what names the setting in the failure.
void expectChildPassed(QProcess &child, const char *what);

// Whether this process is the child a test started of itself with runSelfInChild.
bool inSelfChild();
// Runs the running test once more, alone, in a child process of this executable, and fails it
// when the child fails, crashes or is still running after timeoutMs, with how it ended and its
// last lines: a crash (a stack overflow in a layout, say) ends the child, not every test after it.
// A test calls it unless inSelfChild(), and runs its body only in the child.
void runSelfInChild(int timeoutMs);

} // namespace TestSupport
