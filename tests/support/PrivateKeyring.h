#pragma once

// A Secret Service of the test's own. The session keyring the suite runs with is every other
// test's as well, so a test that locks its keyring, or needs none at all, runs again in a child
// process inside a D-Bus session of its own (dbus-run-session, with a fresh home and runtime
// folder): there gnome-keyring holds an unlocked login collection, or no Secret Service is
// offered. The child has no display, so an unlock prompt fails at once instead of waiting.
//
//     if (!PrivateKeyring::inChild(PrivateKeyring::Session::unlocked))
//         return; // the parent: the child ran the test, its failures are this test's
//     ... store a body, PrivateKeyring::lock(), read it back ...
namespace PrivateKeyring {

enum class Session {
    unlocked,       // gnome-keyring, unlocked, as a desktop session starts it
    withoutKeyring, // a session bus that offers no Secret Service and starts none
};

// In the child: true. In the parent: runs the current test in the child and returns false; skips
// the test where no such session can be started.
bool inChild(Session session);

// Locks every collection of the child's keyring, as a screen lock or the keyring's own time-out
// does.
void lock();

} // namespace PrivateKeyring
