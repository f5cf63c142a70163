#pragma once

#include "support/web/FakeWebServer.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// A child's work killed at moments spread over all of it, the same ones every run: one test of
// this program run again as a child (TracedChild), its work marked by two files it creates, one
// named "started" just before and one named "done" just after. A first run, untraced, makes what
// any later run finds made; a traced one counts the system calls the marking thread makes between
// the markers; then the child runs again and again, killed with SIGKILL at calls a seeded draw
// picks among them (the first and the last among them), and the test looks at what each kill
// left.
//
//     SeededKills::run({"KilledCopy.CopiesIntoPlace", {"FOLDER=" + folder}},
//                      [&](const SeededKills::Moment &moment) { … });
namespace SeededKills {

struct Run {
    // The gtest name (Suite.Test) of the test the child runs.
    QByteArray test;
    // NAME=value pairs added to the child's environment.
    QList<QByteArray> environment;
    // Before each run (the first, untraced one too): the world as the work finds it.
    std::function<void()> prepare;
    int kills = 10;
    quint32 seed = 96;
};

struct Moment {
    int call = 0;  // the call killed at, from 1
    int calls = 0; // of so many between the markers
};

// Runs the child as above and calls afterKill after each kill. Fails the test (and returns early)
// when a run does not end as it should.
void run(const Run &run, const std::function<void(const Moment &)> &afterKill);

// Runs one test of this program as a child with NAME=value pairs added to its environment;
// whether it ended by itself with status 0.
bool runChild(const QByteArray &test, const QList<QByteArray> &environment);

// Runs one test of this program as a child the same way while this process's event loop runs (a
// fake the child talks to answers from here), and kills it with SIGKILL the moment moment() holds.
// Whether that moment came and the kill ended the child; *output, when given, is what the child
// printed.
bool killWhen(const QByteArray &test, const QList<QByteArray> &environment, const std::function<bool()> &moment,
              QByteArray *output = nullptr);

// What a child killed that way is handed: the folder of its settings and data, and where the fake
// of the test that started it answers.
struct KilledWorld {
    QString folder;
    QUrl api;
};
// In such a child, what it was handed; none in a run of its own (the test then skips).
std::optional<KilledWorld> killedWorld();
// The environment that hands world to the child.
QList<QByteArray> environmentOf(const KilledWorld &world);
// In the child: what the user does meanwhile is done and on disk; it waits there to be killed.
void waitToBeKilledOnceEdited(const KilledWorld &world);
// Runs test as such a child on world and kills it once the fake the child talks to (server, of
// this process) holds the answer of its request and the child has done what the user does
// meanwhile; the held answer then goes to a program that has ended. Whether that moment came and
// the kill ended the child (what it printed otherwise).
bool killOnceEdited(const QByteArray &test, const KilledWorld &world, FakeWebServer &server,
                    QByteArray *output = nullptr);

} // namespace SeededKills
