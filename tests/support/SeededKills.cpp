#include "support/SeededKills.h"

#include "support/TracedChild.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace SeededKills {

bool runChild(const QByteArray &test, const QList<QByteArray> &environment) {
    QProcess child;
    QProcessEnvironment added = QProcessEnvironment::systemEnvironment();
    for (const QByteArray &entry : environment) {
        const qsizetype equals = entry.indexOf('=');
        added.insert(QString::fromUtf8(entry.left(equals)), QFile::decodeName(entry.mid(equals + 1)));
    }
    child.setProcessEnvironment(added);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + QString::fromUtf8(test)});
    return child.waitForFinished(120000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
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

} // namespace SeededKills
