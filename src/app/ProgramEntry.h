#pragma once

#include <QLockFile>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

class QLocalServer;

// Whether this process was started by a test runner as its host; such a process runs a minimal
// application that opens no window, creates no controller and touches no setting.
namespace ProgramEntry {

bool isTestHostProcess(const QProcessEnvironment &environment);

// --help and --version as a Linux program answers them: printed on standard output in the display
// language, before the instance lock and before any window, so they need no display and leave a
// running instance alone. Returns the exit status when the command line asked for one of them;
// any other command line starts the program (Qt's own options are the application object's).
std::optional<int> answerCommandLine(int &argc, char **argv);

// One running program per user. Two would each keep their own queue and settings in memory and
// write them over each other's. The first launch holds a lock file and listens on a local socket;
// a later launch finds the lock held, asks the first one through the socket to bring its window
// to the front, and ends without starting anything of its own.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim { first, alreadyRunning };

    // lockPath: the lock file; serverName: the local socket, a name or a full path.
    SingleInstance(QString lockPath, QString serverName, QObject *parent = nullptr);
    ~SingleInstance() override;

    // The program's own pair: the lock beside the data it guards (the application folder), the
    // socket in the user's private runtime folder.
    static std::unique_ptr<SingleInstance> forThisUser();

    // first: this process holds the lock and listens for later launches (when the lock file
    // cannot be made at all and no instance answers on the socket, it runs unguarded and says
    // first as well). alreadyRunning: another process holds the lock, or answers on the socket,
    // and has been asked to come to the front.
    Claim claim();

    // claim() in two steps, so that the slow one overlaps the application's own start. takeLock
    // touches no Qt object and may run on another thread (a new lock file is flushed to disk,
    // which takes a while on a busy disk); claim(lock) then listens or notifies, on the thread
    // the instance lives in, once the application object exists.
    enum class Lock { held, heldByAnother, unavailable };
    // How this process was started: by the user or the desktop, or anew by an instance that
    // ends once it has started it (after a language change), which lets go of the lock only at
    // the end of its teardown. A restart waits for that, up to restartWait; a fresh start that
    // finds the lock held leaves at once.
    enum class Start { fresh, restart };
    // The argument a restart is started with.
    static constexpr char restartArgument[] = "--restarted";
    static Start startOf(const QStringList &arguments);
    static constexpr std::chrono::milliseconds restartWait{15000};
    Lock takeLock(Start start = Start::fresh);
    Claim claim(Lock lock);

    // Ends what the tools of crashed or killed runs left running (their children, which outlive
    // them), removes the temporaries their copies into place left wherever they were made, then
    // the private temporary folders those runs left in folder (the system's temporary folder by
    // default), key and password files inside included; returns the folders.
    // Only while this process holds the lock: without it (a read-only data folder, say) another
    // instance may be running, and the folders may be its own.
    QStringList sweepLeftoverTemporaryFolders(const QString &folder = QString()) const;

signals:
    // A later launch asked this one to show its window.
    void activationRequested();

private:
    void listen();
    // Whether a running instance was reached within timeoutMs and asked to come to the front.
    bool notifyRunningInstance(int timeoutMs);

    QLockFile m_lock;
    QString m_serverName;
    QLocalServer *m_server = nullptr;
};

} // namespace ProgramEntry
