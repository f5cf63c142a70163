#include "app/ProgramEntry.h"

#include "app/AppLanguage.h"
#include "platform/AppPaths.h"
#include "platform/Defaults.h"
#include "platform/StagedFile.h"
#include "platform/ToolSessions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTranslator>

#include <cstdio>

namespace ProgramEntry {

namespace {
const QByteArray activateMessage = QByteArrayLiteral("activate\n");
constexpr int notifyTimeoutMs = 3000;
// Without a lock to say another instance runs, one is asked for only briefly: none usually does.
constexpr int unguardedNotifyTimeoutMs = 500;
} // namespace

bool isTestHostProcess(const QProcessEnvironment &environment) {
    // Presence is what counts, whatever the value, even an empty one.
    return environment.contains(QStringLiteral("XCTestConfigurationFilePath"))
           || environment.contains(QStringLiteral("XCTestBundlePath"))
           || environment.contains(QStringLiteral("XCTestSessionIdentifier"));
}

SingleInstance::SingleInstance(QString lockPath, QString serverName, QObject *parent)
    : QObject(parent), m_lock(lockPath), m_serverName(std::move(serverName)) {
    // The program may run for weeks: only a holder that is gone makes a lock stale, never its age.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

std::unique_ptr<SingleInstance> SingleInstance::forThisUser() {
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = AppPaths::applicationSupport();
    return std::make_unique<SingleInstance>(QDir(AppPaths::applicationSupport()).filePath(QStringLiteral("instance.lock")),
                                            QDir(runtime).filePath(QStringLiteral("Dovenrik.instance")));
}

SingleInstance::Claim SingleInstance::claim() { return claim(takeLock()); }

SingleInstance::Start SingleInstance::startOf(const QStringList &arguments) {
    return arguments.mid(1).contains(QLatin1String(restartArgument)) ? Start::restart : Start::fresh;
}

SingleInstance::Lock SingleInstance::takeLock(Start start) {
    // The instance that started this one lets go at the end of its teardown, which writes the
    // queue and the history first: a restart looks again, in short steps, until it has.
    const QDeadlineTimer deadline(start == Start::restart ? restartWait : std::chrono::milliseconds(0));
    while (!m_lock.tryLock(0)) {
        if (m_lock.error() != QLockFile::LockFailedError)
            return Lock::unavailable;
        if (deadline.hasExpired())
            return Lock::heldByAnother;
        QThread::msleep(20);
    }
    return Lock::held;
}

SingleInstance::Claim SingleInstance::claim(Lock lock) {
    switch (lock) {
    case Lock::held:
        listen();
        return Claim::first;
    case Lock::unavailable:
        // A lock that cannot be made (a full or read-only data folder) guards nothing: an instance
        // that answers on the socket is running all the same, and this launch hands over to it.
        if (notifyRunningInstance(unguardedNotifyTimeoutMs)) return Claim::alreadyRunning;
        qWarning("Dovenrik: the instance lock %s cannot be made; running without it",
                 qPrintable(m_lock.fileName()));
        return Claim::first;
    case Lock::heldByAnother:
        break;
    }
    notifyRunningInstance(notifyTimeoutMs);
    return Claim::alreadyRunning;
}

QStringList SingleInstance::sweepLeftoverTemporaryFolders(const QString &folder) const {
    if (!m_lock.isLocked())
        return {};
    // The tools' leftovers first: they may still be writing into those folders.
    ToolSessions::endLeftovers();
    StagedFile::sweepLeftovers();
    return AppPaths::sweepLeftoverTemporaryFolders(folder);
}

void SingleInstance::listen() {
    // A socket file left by a run that crashed would stop listen(); holding the lock, it is ours.
    QLocalServer::removeServer(m_serverName);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            auto read = [this, socket] {
                if (socket->bytesAvailable() < activateMessage.size())
                    return;
                if (socket->read(activateMessage.size()) == activateMessage)
                    emit activationRequested();
                socket->disconnectFromServer();
            };
            connect(socket, &QLocalSocket::readyRead, socket, read);
            read();
        }
    });
    if (!m_server->listen(m_serverName))
        qWarning("Dovenrik: cannot listen on %s: %s", qPrintable(m_serverName), qPrintable(m_server->errorString()));
}

bool SingleInstance::notifyRunningInstance(int timeoutMs) {
    // The running instance may still be starting and not listen yet: try for a short while.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(500)) {
            socket.write(activateMessage);
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(1000);
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

namespace {

struct CommandLineTexts {
    Q_DECLARE_TR_FUNCTIONS(ProgramEntry)
};

// The options the program answers itself, described in the language of the catalogues
// installed when it is made.
struct CommandLine {
    QCommandLineParser parser;
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLineTexts::tr("이 도움말을 보여 주고 끝냅니다.")};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     CommandLineTexts::tr("버전을 보여 주고 끝냅니다.")};

    explicit CommandLine(const QStringList &arguments) {
        parser.setApplicationDescription(CommandLineTexts::tr("iOS와 Android 앱을 빌드하고 검사해 스토어에 올립니다"));
        // Qt's own options are words after one dash (-platform, -reverse): read as long options,
        // they never pass for a run of short ones, -reverse for -v.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
        QCommandLineOption restart(QString::fromLatin1(SingleInstance::restartArgument).mid(2));
        restart.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(restart);
        // What the parser does not know (Qt's options and their values) is no error here.
        parser.parse(arguments);
    }

    bool answers() const { return parser.isSet(help) || parser.isSet(version); }
};

} // namespace

std::optional<int> answerCommandLine(int &argc, char **argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!CommandLine(arguments).answers())
        return std::nullopt;
    // The catalogues need an application object: a core one, which needs no display server.
    const QCoreApplication app(argc, argv);
    const Defaults settings(Defaults::standardFilePath());
    QTranslator translator, qtTranslator;
    AppLanguages::installTranslator(settings, translator);
    // Qt's own catalogue has the help text's headings ("Usage:", "Options:").
    AppLanguages::installQtTranslator(settings, qtTranslator);
    const CommandLine line(arguments);
    const QString answer = line.parser.isSet(line.help)
                               ? line.parser.helpText()
                               : QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n';
    std::fputs(answer.toLocal8Bit().constData(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace ProgramEntry
