#include "PrivateKeyring.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace PrivateKeyring {
namespace {

const char *const childVariable = "DOVENRIK_PRIVATE_KEYRING_CHILD";
const QString service = QStringLiteral("org.freedesktop.secrets");
const QString servicePath = QStringLiteral("/org/freedesktop/secrets");

// A session bus as dbus-run-session makes one, less the folders it starts services from: nothing
// answers for the Secret Service and nothing is started for it.
const char *const busWithoutServices =
    "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
    " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
    "<busconfig>\n"
    "  <type>session</type>\n"
    "  <listen>unix:tmpdir=/tmp</listen>\n"
    "  <auth>EXTERNAL</auth>\n"
    "  <policy context=\"default\">\n"
    "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
    "    <allow eavesdrop=\"true\"/>\n"
    "    <allow own=\"*\"/>\n"
    "  </policy>\n"
    "</busconfig>\n";

} // namespace

bool inChild(Session session) {
    if (qEnvironmentVariableIsSet(childVariable))
        return true;
    const QString runSession = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    const QString keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (runSession.isEmpty() || (session == Session::unlocked && keyring.isEmpty())) {
        [] { GTEST_SKIP() << "no dbus-run-session or gnome-keyring-daemon to make a keyring of the test's own"; }();
        return false;
    }
    QTemporaryDir folder;
    if (!folder.isValid()) {
        ADD_FAILURE() << "no folder for the private session";
        return false;
    }
    const QString home = folder.filePath(QStringLiteral("home"));
    const QString runtime = folder.filePath(QStringLiteral("runtime"));
    QDir().mkpath(home);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QStringList command{runSession};
    if (session == Session::withoutKeyring) {
        const QString config = folder.filePath(QStringLiteral("session.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly) || file.write(busWithoutServices) < 0) {
            ADD_FAILURE() << "cannot write " << config.toStdString();
            return false;
        }
        file.close();
        command << QStringLiteral("--config-file=") + config;
    }
    // The password only unlocks the login collection the daemon makes in the fresh home.
    const QString start = session == Session::unlocked
                              ? QStringLiteral("printf %s private-keyring | \"$1\" --unlock --components=secrets >/dev/null "
                                               "|| exit 97; shift; exec \"$@\"")
                              : QStringLiteral("shift; exec \"$@\"");
    command << QStringLiteral("--") << QStringLiteral("sh") << QStringLiteral("-c") << start << QStringLiteral("sh")
            << keyring << QCoreApplication::applicationFilePath() << TestSupport::currentTestFilter();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    // No display: the keyring's unlock prompt cannot show, and fails at once.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setProcessEnvironment(environment);
    child.start(command.takeFirst(), command);
    if (!child.waitForStarted()) {
        ADD_FAILURE() << "the private session did not start: " << child.errorString().toStdString();
        return false;
    }
    TestSupport::expectChildPassed(child, "in its own keyring session");
    return false;
}

void lock() {
    ASSERT_TRUE(qEnvironmentVariableIsSet(childVariable)) << "the shared keyring is every test's: never lock it";
    QDBusInterface secrets(service, servicePath, QStringLiteral("org.freedesktop.Secret.Service"),
                           QDBusConnection::sessionBus());
    const QList<QDBusObjectPath> collections = qvariant_cast<QList<QDBusObjectPath>>(secrets.property("Collections"));
    ASSERT_FALSE(collections.isEmpty()) << secrets.lastError().message().toStdString();
    const QDBusMessage locked = secrets.call(QStringLiteral("Lock"), QVariant::fromValue(collections));
    ASSERT_NE(locked.type(), QDBusMessage::ErrorMessage) << locked.errorMessage().toStdString();
    // The session collection, which lives only as long as the daemon, is never locked.
    const QDBusMessage alias = secrets.call(QStringLiteral("ReadAlias"), QStringLiteral("default"));
    ASSERT_EQ(alias.type(), QDBusMessage::ReplyMessage) << alias.errorMessage().toStdString();
    const QString login = qvariant_cast<QDBusObjectPath>(alias.arguments().value(0)).path();
    QDBusInterface collection(service, login, QStringLiteral("org.freedesktop.Secret.Collection"),
                              QDBusConnection::sessionBus());
    ASSERT_TRUE(collection.property("Locked").toBool()) << login.toStdString();
}

} // namespace PrivateKeyring
