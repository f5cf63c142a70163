#include "support/LaunchedProgram.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QUuid>

namespace {

// A reference to an accessible object: its bus name and object path, as AT-SPI writes it "(so)".
struct Reference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &argument, const Reference &reference) {
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Reference &reference) {
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(Reference)

namespace {

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
constexpr int callTimeoutMs = 20000;
constexpr int deepestWalk = 80;

// Waits for a whole line on the process's output: what Xvfb and dbus-daemon print once they serve.
std::optional<QByteArray> firstLine(QProcess &process, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!process.canReadLine()) {
        if (process.state() == QProcess::NotRunning || deadline.hasExpired())
            return std::nullopt;
        process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    }
    return process.readLine().trimmed();
}

// Starts a server that prints a line (its display, its address) once it serves; that line.
// What it says on its error stream goes to errors (nowhere when empty).
std::optional<QByteArray> startServer(QProcess &process, const QString &program, const QStringList &arguments,
                                      const QString &errors = QString()) {
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(errors.isEmpty() ? QProcess::nullDevice() : errors);
    process.start();
    std::optional<QByteArray> line = firstLine(process, 60000);
    return line && !line->isEmpty() ? line : std::nullopt;
}

void endProcess(QProcess &process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

QDBusMessage call(const QDBusConnection &bus, const QString &service, const QString &path, const QString &interface,
                  const QString &method, const QVariantList &arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, callTimeoutMs);
}

} // namespace

LaunchedProgram::LaunchedProgram() {
    qDBusRegisterMetaType<Reference>();
    qDBusRegisterMetaType<QList<Reference>>();
    m_runtime = m_home.filePath(QStringLiteral("runtime"));
    QDir().mkpath(m_runtime);
    QFile::setPermissions(m_runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The server writes the number of the display it took once it takes connections. Without a
    // window manager the accessibility launcher may be its only client for a moment; a server that
    // reset itself when that one left would drop the program as it connects.
    const std::optional<QByteArray> display =
        startServer(m_xvfb, QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                     QStringLiteral("-noreset")},
                    m_home.filePath(QStringLiteral("xvfb.log")));
    if (!display) {
        m_error = QStringLiteral("Xvfb did not start");
        return;
    }
    m_display = QStringLiteral(":") + QString::fromLatin1(*display);

    // The session bus starts the accessibility bus when it is first asked for, with this
    // environment.
    QProcessEnvironment busEnvironment = QProcessEnvironment::systemEnvironment();
    busEnvironment.insert(QStringLiteral("HOME"), m_home.path());
    busEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    busEnvironment.insert(QStringLiteral("DISPLAY"), m_display);
    m_bus.setProcessEnvironment(busEnvironment);
    const std::optional<QByteArray> address =
        startServer(m_bus, QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!address) {
        m_error = QStringLiteral("dbus-daemon did not start");
        return;
    }
    m_busAddress = QString::fromLatin1(*address);
    m_sessionName = QUuid::createUuid().toString();
    const QDBusConnection session = QDBusConnection::connectToBus(m_busAddress, m_sessionName);
    // Asking for its address starts it, before the program looks for it.
    const QDBusMessage reply = call(session, QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                    QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        m_error = QStringLiteral("no accessibility bus (at-spi2-core): ") + reply.errorMessage();
        return;
    }
    m_accessibilityName = QUuid::createUuid().toString();
    const QDBusConnection accessibility =
        QDBusConnection::connectToBus(reply.arguments().first().toString(), m_accessibilityName);
    if (!accessibility.isConnected())
        m_error = QStringLiteral("the accessibility bus does not answer: ") + accessibility.lastError().message();
}

LaunchedProgram::~LaunchedProgram() {
    endProcess(m_program);
    if (!m_accessibilityName.isEmpty())
        QDBusConnection::disconnectFromBus(m_accessibilityName);
    if (!m_sessionName.isEmpty())
        QDBusConnection::disconnectFromBus(m_sessionName);
    // The accessibility bus and its registry end with the session bus they were started for.
    endProcess(m_bus);
    endProcess(m_xvfb);
}

bool LaunchedProgram::start(const QString &program, const QJsonObject &settings) {
    const QString config = m_home.filePath(QStringLiteral(".config"));
    QDir().mkpath(config + QStringLiteral("/Dovenrik"));
    QFile file(config + QStringLiteral("/Dovenrik/defaults.json"));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(settings).toJson()) < 0)
        return false;
    file.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    // Qt offers its window to the accessibility bus without a screen reader being announced.
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    m_program.setProcessEnvironment(environment);
    m_program.setStandardInputFile(QProcess::nullDevice());
    // A file takes what it writes: a pipe nobody reads would stop it once full.
    m_program.setProcessChannelMode(QProcess::MergedChannels);
    m_program.setStandardOutputFile(m_home.filePath(QStringLiteral("program.log")));
    m_program.start(program, {});
    return m_program.waitForStarted(60000);
}

QString LaunchedProgram::howItEnded() const {
    QFile log(m_home.filePath(QStringLiteral("program.log")));
    QString output = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll().right(2000)) : QString();
    // A program that could not reach its display says little of why; the server may say more.
    QFile server(m_home.filePath(QStringLiteral("xvfb.log")));
    output += (m_xvfb.state() == QProcess::NotRunning ? QStringLiteral("\nXvfb has ended")
                                                       : QStringLiteral("\nXvfb runs")) +
              (server.open(QIODevice::ReadOnly) ? QStringLiteral("; it wrote: ") + QString::fromUtf8(server.readAll().right(2000))
                                               : QString());
    if (m_program.state() != QProcess::NotRunning)
        return QStringLiteral("still running; it wrote: ") + output;
    if (m_program.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("ended by a signal; it wrote: ") + output;
    return QStringLiteral("ended with %1; it wrote: %2").arg(m_program.exitCode()).arg(output);
}

std::optional<LaunchedProgram::Element> LaunchedProgram::application() const {
    if (!running())
        return std::nullopt;
    const QDBusConnection bus = QDBusConnection(m_accessibilityName);
    const QDBusMessage reply =
        call(bus, QStringLiteral("org.a11y.atspi.Registry"), rootPath, accessibleInterface, QStringLiteral("GetChildren"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    const auto applications = qdbus_cast<QList<Reference>>(reply.arguments().first());
    for (const Reference &application : applications) {
        const QDBusReply<uint> pid = bus.interface()->servicePid(application.service);
        if (pid.isValid() && qint64(pid.value()) == m_program.processId())
            return Element{application.service, application.path.path()};
    }
    return std::nullopt;
}

std::optional<LaunchedProgram::Element> LaunchedProgram::find(const std::function<bool(const QString &)> &match,
                                                              const QString &role) const {
    const std::optional<Element> root = application();
    return root ? findBelow(*root, match, role, 0) : std::nullopt;
}

std::optional<LaunchedProgram::Element> LaunchedProgram::findBelow(const Element &element,
                                                                   const std::function<bool(const QString &)> &match,
                                                                   const QString &role, int depth) const {
    const QDBusConnection bus = QDBusConnection(m_accessibilityName);
    const QDBusMessage name = call(bus, element.service, element.path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("Get"), {accessibleInterface, QStringLiteral("Name")});
    if (name.type() == QDBusMessage::ReplyMessage && !name.arguments().isEmpty() &&
        match(name.arguments().first().value<QDBusVariant>().variant().toString())) {
        const QDBusMessage roleName = call(bus, element.service, element.path, accessibleInterface, QStringLiteral("GetRoleName"));
        if (role.isEmpty() || (!roleName.arguments().isEmpty() && roleName.arguments().first().toString() == role))
            return element;
    }
    if (depth >= deepestWalk)
        return std::nullopt;
    const QDBusMessage reply = call(bus, element.service, element.path, accessibleInterface, QStringLiteral("GetChildren"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    for (const Reference &child : qdbus_cast<QList<Reference>>(reply.arguments().first()))
        if (auto found = findBelow(Element{child.service, child.path.path()}, match, role, depth + 1))
            return found;
    return std::nullopt;
}

bool LaunchedProgram::press(const Element &element) const {
    const QDBusMessage reply = call(QDBusConnection(m_accessibilityName), element.service, element.path,
                                    QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {QVariant::fromValue(0)});
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() && reply.arguments().first().toBool();
}
