#include "HistoryTestUtil.h"

#include "history/BuildHistoryStore.h"
#include "history/HistoryFileLock.h"
#include "platform/SyncWait.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr const char *folderVariable = "DOVENRIK_HISTORY_CRASH_FOLDER";

void report(const QByteArray &line) {
    const QByteArray bytes = line + '\n';
    // One write per line: a kill never leaves half a report in the pipe.
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, bytes.constData(), size_t(bytes.size()));
}

// Starts one test of this binary as a child with the variables given, and reads its output
// until a line begins with the report (the test framework prints lines of its own before).
bool startChildUntil(QProcess &child, const QList<std::pair<const char *, QString>> &variables, const char *test,
                     const QByteArray &report, QByteArray &output) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : variables)
        env.insert(QString::fromLatin1(name), value);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + QLatin1String(test)});
    if (!child.waitForStarted())
        return false;
    return TestSupport::waitUntil(
        [&] {
            child.waitForReadyRead(10);
            output += child.readAllStandardOutput();
            return output.startsWith(report) || output.contains('\n' + report);
        },
        60000);
}

} // namespace

// Runs only as the child of the test below: appends records and rewrites the whole history over
// and over, reporting each operation once it has returned, until it is killed.
TEST(HistoryCrashChild, AppendAndRewriteUntilKilled) {
    const QString folder = qEnvironmentVariable(folderVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "runs as the child of HistoryCrash";
    const QString file = folder + QStringLiteral("/history.jsonl");
    QList<BuildRecord> records = BuildHistoryStore::decodeLines(TestSupport::readFile(file));
    const QString padding(3000, u'가');
    // Rounds go on from where the killed run left them, so round numbers only grow.
    int first = 0;
    for (const BuildRecord &r : records)
        first = std::max(first, r.title.mid(1).toInt() + 1);
    for (int round = first;; ++round) {
        BuildRecord r = HistoryTest::record(int(records.size()), QStringLiteral("v%1").arg(round));
        r.error = padding;
        {
            HistoryFileLock lock(folder);
            if (!BuildHistoryStore::appendLine(r, file))
                continue;
        }
        records.append(r);
        report("A " + r.idText().toLatin1());
        for (BuildRecord &each : records)
            each.title = QStringLiteral("v%1").arg(round);
        {
            HistoryFileLock lock(folder);
            if (!BuildHistoryStore::rewrite(records, {}, file))
                continue;
        }
        report("R " + QByteArray::number(round));
    }
}

TEST(HistoryCrash, AKilledRewriteLeavesEveryCommittedRecordReadable) {
    QTemporaryDir temp;
    const QString file = temp.filePath(QStringLiteral("history.jsonl"));
    QSet<QString> committedIds;
    int committedRound = -1;
    for (int kill = 0; kill < 8; ++kill) {
        QProcess child;
        QByteArray output;
        // Once its first record is committed, kill it at an unplanned moment of its work.
        ASSERT_TRUE(startChildUntil(child, {{folderVariable, temp.path()}}, "HistoryCrashChild.AppendAndRewriteUntilKilled",
                                    "A ", output))
            << "kill " << kill << ": nothing committed";
        QThread::msleep(20 + QRandomGenerator::global()->bounded(80));
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(60000));
        output += child.readAllStandardOutput();

        for (const QByteArray &line : output.split('\n')) {
            if (line.startsWith("A "))
                committedIds.insert(QString::fromLatin1(line.mid(2)));
            else if (line.startsWith("R "))
                committedRound = std::max(committedRound, QString::fromLatin1(line.mid(2)).toInt());
        }
        const QList<BuildRecord> onDisk = BuildHistoryStore::decodeLines(TestSupport::readFile(file));
        QSet<QString> diskIds;
        for (const BuildRecord &r : onDisk) {
            diskIds.insert(r.idText());
            // No rewrite goes back behind a committed one.
            EXPECT_GE(r.title.mid(1).toInt(), committedRound) << "kill " << kill;
        }
        for (const QString &id : committedIds)
            EXPECT_TRUE(diskIds.contains(id)) << "kill " << kill << " lost " << id.toStdString();
    }
    EXPECT_GE(committedIds.size(), 8); // every run committed at least its first record
}

namespace {
constexpr const char *spillVariable = "DOVENRIK_HISTORY_SPILL_FOLDER";
constexpr const char *spillIdVariable = "DOVENRIK_HISTORY_SPILL_ID";
} // namespace

// Runs only as the child of the test below: a build that is still running sends its long log to
// its file, as the queue does before the build has a record, and then the program is killed.
TEST(HistoryCrashChild, StartsARunningBuildsLogAndWaitsToBeKilled) {
    const QString folder = qEnvironmentVariable(spillVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "runs as the child of HistoryCrash";
    BuildHistoryStore store(folder);
    store.startLog(QUuid::fromString(qEnvironmentVariable(spillIdVariable)), QStringLiteral("chatty build\n"));
    store.finishPendingWrites();
    report("S");
    while (true)
        QThread::sleep(60);
}

// The next load removes the log of a build that a kill cut short before it had a record, and
// only that: a log its record names, the log of a build of a program that still runs (this one)
// and a log file the program's list does not name stay, whatever their names.
TEST(HistoryCrash, TheNextLoadRemovesTheLogOfABuildAKillCutShort) {
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("history"));
    const QUuid killed = QUuid::createUuid();
    QProcess child;
    QByteArray output;
    ASSERT_TRUE(startChildUntil(child, {{spillVariable, folder}, {spillIdVariable, killed.toString()}},
                                "HistoryCrashChild.StartsARunningBuildsLogAndWaitsToBeKilled", "S", output));
    ::kill(pid_t(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString killedLog = BuildHistoryStore::defaultLogURL(killed, folder);
    ASSERT_TRUE(QFileInfo::exists(killedLog));

    BuildHistoryStore store(folder);
    const BuildRecord finished = HistoryTest::record(1, QStringLiteral("Finished"));
    const QUuid running = QUuid::createUuid();
    store.startLog(finished.id, QStringLiteral("finished build"));
    store.add(finished);
    store.startLog(running, QStringLiteral("running build"));
    const QString stray = BuildHistoryStore::defaultLogURL(QUuid::createUuid(), folder);
    store.finishPendingWrites();
    TestSupport::writeFile(stray, "a log no list names");

    BuildHistoryStore next(folder);
    SyncWait::run(next.load());
    EXPECT_FALSE(QFileInfo::exists(killedLog)) << "the killed build's log stayed";
    EXPECT_TRUE(QFileInfo::exists(BuildHistoryStore::defaultLogURL(finished.id, folder)));
    EXPECT_TRUE(QFileInfo::exists(BuildHistoryStore::defaultLogURL(running, folder)));
    EXPECT_TRUE(QFileInfo::exists(stray));
    EXPECT_EQ(next.records().size(), 1);
}
