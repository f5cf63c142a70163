#include "support/SeededKills.h"

#include "support/TestSupport.h"
#include "support/TracedChild.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace SeededKills {

namespace {

const char killedFolderVariable[] = "DOVENRIK_KILLED_FOLDER";
const char killedAPIVariable[] = "DOVENRIK_KILLED_API";

void startChild(QProcess &child, const QByteArray &test, const QList<QByteArray> &environment) {
    QProcessEnvironment added = QProcessEnvironment::systemEnvironment();
    for (const QByteArray &entry : environment) {
        const qsizetype equals = entry.indexOf('=');
        added.insert(QString::fromUtf8(entry.left(equals)), QFile::decodeName(entry.mid(equals + 1)));
    }
    child.setProcessEnvironment(added);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + QString::fromUtf8(test)});
}

} // namespace

bool runChild(const QByteArray &test, const QList<QByteArray> &environment) {
    QProcess child;
    startChild(child, test, environment);
    return child.waitForFinished(120000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

bool killWhen(const QByteArray &test, const QList<QByteArray> &environment, const std::function<bool()> &moment,
              QByteArray *output) {
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    startChild(child, test, environment);
    if (!child.waitForStarted()) return false;
    const bool came =
        TestSupport::waitUntil([&] { return moment() || child.state() == QProcess::NotRunning; }, 60000) && moment();
    child.kill();
    const bool killed = child.waitForFinished(30000) && child.exitStatus() == QProcess::CrashExit;
    if (output) *output = child.readAll();
    return came && killed;
}

void run(const Run &run, const std::function<void(const Moment &)> &afterKill) {
    const auto prepare = [&] {
        if (run.prepare)
            run.prepare();
    };
    prepare();
    ASSERT_TRUE(runChild(run.test, run.environment)) << run.test.constData() << " failed on its own";

    // Counted between the markers, on the thread that made them: the work's own calls.
    pid_t worker = 0;
    bool done = false;
    int counted = 0;
    const auto count = [&](const TracedChild::Call &call) {
        if (!worker && call.created().endsWith("/started"))
            worker = call.thread;
        if (worker && call.thread == worker && !done && !(done = call.created().endsWith("/done")))
            ++counted;
    };
    prepare();
    const TracedChild::Outcome whole = TracedChild::run({run.test, run.environment, [&](const TracedChild::Call &call) {
                                                             count(call);
                                                             return false;
                                                         },
                                                         TracedChild::Then::kill, {}});
    ASSERT_EQ(whole.exitCode, 0) << run.test.constData() << " failed when traced";
    ASSERT_TRUE(done) << run.test.constData() << " made no markers";
    const int calls = counted;

    QRandomGenerator seeded(run.seed);
    QList<int> moments{1, calls};
    while (moments.size() < run.kills)
        moments << 1 + int(seeded.bounded(calls));
    for (const int moment : std::as_const(moments)) {
        worker = 0;
        done = false;
        counted = 0;
        prepare();
        const TracedChild::Outcome killed = TracedChild::run({run.test, run.environment, [&](const TracedChild::Call &call) {
                                                                  count(call);
                                                                  return worker && !done && counted == moment;
                                                              },
                                                              TracedChild::Then::kill, {}});
        ASSERT_TRUE(killed.reached) << run.test.constData() << ": call " << moment << " of " << calls << " never came";
        afterKill({moment, calls});
    }
}

std::optional<KilledWorld> killedWorld() {
    const QString folder = qEnvironmentVariable(killedFolderVariable);
    if (folder.isEmpty()) return std::nullopt;
    return KilledWorld{folder, QUrl(qEnvironmentVariable(killedAPIVariable))};
}

QList<QByteArray> environmentOf(const KilledWorld &world) {
    return {QByteArray(killedFolderVariable) + '=' + QFile::encodeName(world.folder),
            QByteArray(killedAPIVariable) + '=' + world.api.toEncoded()};
}

void waitToBeKilledOnceEdited(const KilledWorld &world) {
    const QString edited = QDir(world.folder).filePath(QStringLiteral("edited"));
    QFile marker(edited);
    if (!marker.open(QIODevice::WriteOnly)) ADD_FAILURE() << "cannot make " << edited.toStdString();
    marker.close();
    TestSupport::waitUntil([] { return false; }, 120000);
}

bool killOnceEdited(const QByteArray &test, const KilledWorld &world, FakeWebServer &server, QByteArray *output) {
    const QString edited = QDir(world.folder).filePath(QStringLiteral("edited"));
    const bool killed = killWhen(
        test, environmentOf(world), [&] { return server.heldCount() == 1 && QFile::exists(edited); }, output);
    server.releaseHeld();
    return killed;
}

} // namespace SeededKills
