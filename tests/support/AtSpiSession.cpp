#include "support/AtSpiSession.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace AtSpiSession {

namespace {

const char *const insideVariable = "DOVENRIK_ATSPI_SESSION";
const QString python = QStringLiteral("/usr/bin/python3");

QString reader() { return QStringLiteral(DOVENRIK_TEST_SUPPORT_DIR "/atspi-read.py"); }

// The first line a starting helper prints (its display number, its bus address), or empty when it
// ends or says nothing in time.
QString firstLine(QProcess &process) {
    while (!process.canReadLine()) {
        if (process.state() == QProcess::NotRunning || !process.waitForReadyRead(30000))
            return {};
    }
    return QString::fromLocal8Bit(process.readLine()).trimmed();
}

void stop(QProcess &process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(10000);
    }
}

Element elementFrom(const QJsonObject &json) {
    Element element;
    element.role = json.value(QStringLiteral("role")).toString();
    element.name = json.value(QStringLiteral("name")).toString();
    element.description = json.value(QStringLiteral("description")).toString();
    if (json.contains(QStringLiteral("text")))
        element.text = json.value(QStringLiteral("text")).toString();
    for (const QJsonValue &state : json.value(QStringLiteral("states")).toArray())
        element.states << state.toString();
    for (const QJsonValue &child : json.value(QStringLiteral("children")).toArray())
        element.children << elementFrom(child.toObject());
    return element;
}

} // namespace

bool inside() { return qEnvironmentVariableIsSet(insideVariable); }

void expectPassesInside() {
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    ASSERT_NE(test, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    // The display, the session bus (the accessibility bus is started on it when the bridge asks
    // for it) and the window manager, each reporting when it is up.
    QProcess display;
    display.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                           QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp")});
    const QString number = firstLine(display);
    ASSERT_FALSE(number.isEmpty()) << "Xvfb did not start";
    // A runtime folder of its own: the accessibility bus puts its socket there under a fixed
    // name, and sessions side by side would take each other's.
    const QString runtime = folder.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + number);
    environment.remove(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"));
    environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    QProcess bus;
    bus.setProcessEnvironment(environment);
    bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    const QString address = firstLine(bus);
    if (address.isEmpty()) {
        stop(display);
        FAIL() << "dbus-daemon did not start";
    }
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);

    QProcess windows;
    const QString started = folder.filePath(QStringLiteral("openbox-started"));
    windows.setProcessEnvironment(environment);
    windows.setProcessChannelMode(QProcess::MergedChannels);
    windows.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                              QStringLiteral("touch ") + started});
    for (int i = 0; i < 300 && !QFile::exists(started) && windows.state() != QProcess::NotRunning; ++i)
        windows.waitForFinished(100);
    const bool managed = QFile::exists(started);

    QString output;
    int exitCode = -1;
    if (managed) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        environment.insert(QString::fromLatin1(insideVariable), QStringLiteral("1"));
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
        if (!run.waitForFinished(240000)) {
            run.kill();
            run.waitForFinished(10000);
        }
        output = QString::fromLocal8Bit(run.readAll());
        exitCode = run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
    } else {
        output = QString::fromLocal8Bit(windows.readAll());
    }
    stop(windows);
    stop(bus);
    stop(display);
    ASSERT_TRUE(managed) << "openbox did not start: " << output.toStdString();
    EXPECT_EQ(exitCode, 0) << output.toStdString();
}

void typeOnTheKeyboard(const QStringList &arguments) {
    QProcess poke;
    poke.start(python, QStringList{QStringLiteral(DOVENRIK_TEST_SUPPORT_DIR "/tries/xpoke.py")} + arguments);
    const bool ended = poke.waitForFinished(30000);
    EXPECT_TRUE(ended && poke.exitCode() == 0) << "xpoke.py failed: " << poke.readAllStandardError().toStdString();
}

const Element *Element::find(const std::function<bool(const Element &)> &matches) const {
    if (matches(*this))
        return this;
    for (const Element &child : children)
        if (const Element *found = child.find(matches))
            return found;
    return nullptr;
}

Element tree() {
    QProcess process;
    process.start(python, {reader(), QStringLiteral("tree"), QString::number(QCoreApplication::applicationPid())});
    // The reader asks the program over D-Bus: the event loop answers while it waits.
    const bool ended = TestSupport::waitUntil([&] { return process.state() == QProcess::NotRunning; }, 60000);
    if (!ended) {
        process.kill();
        process.waitForFinished(10000);
    }
    const QByteArray printed = process.readAllStandardOutput();
    const QJsonDocument document = QJsonDocument::fromJson(printed);
    EXPECT_TRUE(ended && process.exitCode() == 0 && document.isObject())
        << "the AT-SPI reader failed: " << process.readAllStandardError().toStdString();
    return elementFrom(document.object());
}

Listener::Listener(const QStringList &types) {
    // The probe type comes last: once the bridge sends it, the bridge has taken every type before.
    const QString probeType = QStringLiteral("object:property-change:accessible-description");
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { read(); });
    m_process.start(python, QStringList{reader(), QStringLiteral("listen"), QString::number(QCoreApplication::applicationPid())} +
                                types + QStringList{probeType});
    if (!TestSupport::waitUntil([this] { return m_ready || m_process.state() == QProcess::NotRunning; }, 60000) || !m_ready) {
        ADD_FAILURE() << "the AT-SPI listener did not start: " << m_process.readAllStandardError().toStdString();
        return;
    }
    m_ready = false;
    // The bridge learns of a newly registered type from the registry in its own time (and one
    // starting meanwhile only when the reader makes it ask again): a probe's description changes
    // until the listener hears it.
    QWidget probe;
    for (int round = 0; round < 200 && !m_ready; ++round) {
        const QString word = QStringLiteral("probe %1").arg(round);
        probe.setAccessibleDescription(word);
        m_ready = waitFor([&](const Event &event) { return event.type == probeType && event.description == word; }, 250);
    }
    if (!m_ready)
        ADD_FAILURE() << "the bridge never sent the events the listener registered for";
    m_events.clear();
}

Listener::~Listener() {
    m_process.kill();
    m_process.waitForFinished(10000);
}

void Listener::read() {
    m_pending += m_process.readAllStandardOutput();
    for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
        const QByteArray line = m_pending.left(end).trimmed();
        m_pending.remove(0, end + 1);
        if (line == "ready") {
            m_ready = true;
            continue;
        }
        const QJsonObject json = QJsonDocument::fromJson(line).object();
        m_events.append(Event{json.value(QStringLiteral("type")).toString(), json.value(QStringLiteral("role")).toString(),
                              json.value(QStringLiteral("name")).toString(), json.value(QStringLiteral("description")).toString(),
                              json.value(QStringLiteral("detail1")).toInt(),
                              json.value(QStringLiteral("data")).toString()});
    }
}

bool Listener::waitFor(const std::function<bool(const Event &)> &matches, int timeoutMs) {
    qsizetype looked = 0;
    return TestSupport::waitUntil(
        [&] {
            for (; looked < m_events.size(); ++looked)
                if (matches(m_events.at(looked)))
                    return true;
            return false;
        },
        timeoutMs);
}

QString Listener::heard() const {
    QStringList lines;
    for (const Event &event : m_events)
        lines << QStringLiteral("%1 %2 \"%3\" %4 \"%5\"").arg(event.type, event.role, event.name).arg(event.detail1).arg(event.data);
    return lines.join(QLatin1Char('\n'));
}

} // namespace AtSpiSession
