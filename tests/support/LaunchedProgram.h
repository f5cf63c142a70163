#pragma once

#include <QDBusConnection>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <optional>

// The built program started as a user starts it, with a home folder of its own, on an X server
// and a session bus of its own (Xvfb, dbus-daemon), and read and pressed from outside over AT-SPI
// as a screen reader reads it. The offscreen platform has no accessibility bridge: what the window
// shows reaches another process only through a display.
class LaunchedProgram {
public:
    // One element of the program's window as the accessibility bus names it.
    struct Element {
        QString service;
        QString path;
    };

    // Starts the X server, the session bus and its accessibility bus; error() says what failed.
    LaunchedProgram();
    // Ends the program (as a logout does, then for good), the bus and the server.
    ~LaunchedProgram();
    LaunchedProgram(const LaunchedProgram &) = delete;
    LaunchedProgram &operator=(const LaunchedProgram &) = delete;

    bool ready() const { return m_error.isEmpty(); }
    const QString &error() const { return m_error; }

    // Starts program with settings written where it reads its settings at start.
    bool start(const QString &program, const QJsonObject &settings);
    bool running() const { return m_program.state() != QProcess::NotRunning; }
    // How it ended, for a test's message: its exit code or the signal that ended it, and the end
    // of what it wrote.
    QString howItEnded() const;

    // The first showing element, depth first from the program's application, whose name
    // satisfies match and whose role is named role (any when empty); none when there is none, or
    // the program is not on the bus (yet).
    std::optional<Element> find(const std::function<bool(const QString &name)> &match, const QString &role = {}) const;
    // The element's first action (a button's press); false when it has none.
    bool press(const Element &element) const;

private:
    std::optional<Element> application() const;
    std::optional<Element> findBelow(const Element &element, const std::function<bool(const QString &)> &match,
                                     const QString &role, int depth) const;

    QString m_error;
    QTemporaryDir m_home;
    QString m_runtime;
    QString m_display;
    QProcess m_xvfb, m_bus, m_program;
    QString m_busAddress, m_sessionName, m_accessibilityName;
};
