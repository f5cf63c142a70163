#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A test that needs what a screen reader meets on Linux: Qt's AT-SPI bridge, which only the X11
// platform runs. The test runs again in a child process on a display of its own (Xvfb, with
// openbox managing its windows as a desktop does) and in a private D-Bus session with the
// accessibility bus, the program's bridge on; there it reads the program as a screen reader does,
// through libatspi (Debian's pyatspi, tests/support/atspi-read.py), and hears the events the
// bridge passes on. The body is the same code in both runs:
//
//     TEST(Drop, ValueReachesTheBridge) {
//         if (!AtSpiSession::inside())
//             return AtSpiSession::expectPassesInside();
//         ... show the widgets, then AtSpiSession::tree(), or an AtSpiSession::Listener ...
//     }
namespace AtSpiSession {

// Whether this process is the run on the private display.
bool inside();

// From the ordinary run: runs the current test again on the private display and fails with its
// output unless it passes there.
void expectPassesInside();

// Presses keys on the private display's keyboard itself (XTEST, through tries/xpoke.py), as a
// person does: the window manager sees a user at work, as it does with a real keyboard. Arguments
// as xpoke.py takes them: {"type", "text"} or {"key", "Return"}.
void typeOnTheKeyboard(const QStringList &arguments);

// One element of the program's tree as libatspi reads it: role name ("combo box"), name,
// description, the text of its text interface (absent without one), its states ("selected",
// "focused", "showing", ...) and its children.
struct Element {
    QString role;
    QString name;
    QString description;
    std::optional<QString> text;
    QStringList states;
    QList<Element> children;

    bool has(const QString &state) const { return states.contains(state); }
    // The first element at or below this one that matches, in reading order.
    const Element *find(const std::function<bool(const Element &)> &matches) const;
};

// The program's tree now, read while the event loop answers the reader; a failed read fails the
// test and gives an empty element.
Element tree();

// The events the bridge sends while it runs, as a screen reader registered for them hears them:
// started with the event types ("object:state-changed", "window:"), ready once the registry has
// taken them.
class Listener {
public:
    struct Event {
        QString type;        // "object:state-changed:showing"
        QString role;        // the source's role name
        QString name;        // the source's name
        QString description; // the source's description
        int detail1 = 0;
        QString data;        // the event's string data, if any
    };

    explicit Listener(const QStringList &types);
    ~Listener();
    Listener(const Listener &) = delete;
    Listener &operator=(const Listener &) = delete;

    bool ready() const { return m_ready; }
    // Waits (running the event loop) for an event that matches; false after the time-out.
    bool waitFor(const std::function<bool(const Event &)> &matches, int timeoutMs = 20000);
    const QList<Event> &events() const { return m_events; }
    // Forgets what was heard so far: the next wait looks only at events still to come.
    void clear() { m_events.clear(); }
    QString heard() const;

private:
    void read();

    QProcess m_process;
    QByteArray m_pending;
    QList<Event> m_events;
    bool m_ready = false;
};

} // namespace AtSpiSession
