#include "platform/IPALogBatcher.h"
#include "support/ManualTimers.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {
struct Batches {
    QStringList batches;
    std::vector<bool> onMainThread;
    void attach(IPALogBatcher &b) {
        b.onFlush = [this](const QString &batch) {
            batches << batch;
            onMainThread.push_back(QThread::currentThread() == qApp->thread());
        };
    }
};

// Delivers the batches already handed to the GUI thread: one per pass of its event loop.
void deliverPosted(const IPALogBatcher &batcher) {
    do
        QCoreApplication::processEvents();
    while (batcher.undeliveredBatches() > 0);
}
} // namespace

TEST(IPALogBatcher, DeliversOneLineAfterTheIntervalOnTheMainThread) {
    auto timers = std::make_shared<ManualTimers>();
    auto batcher = IPALogBatcher::create(timers);
    Batches got;
    got.attach(*batcher);
    std::thread([batcher] { batcher->append("hello"); }).join();
    deliverPosted(*batcher);
    timers->advance(399ms);
    deliverPosted(*batcher);
    EXPECT_TRUE(got.batches.isEmpty());
    timers->advance(1ms);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !got.batches.isEmpty(); }, 3000));
    EXPECT_EQ(got.batches, QStringList({"hello"}));
    EXPECT_TRUE(got.onMainThread.at(0));
}

TEST(IPALogBatcher, BurstsFlushAtTheThresholdAndKeepEveryLine) {
    auto timers = std::make_shared<ManualTimers>();
    auto batcher = IPALogBatcher::create(timers);
    Batches got;
    got.attach(*batcher);
    QStringList input;
    for (int i = 0; i < 12000; ++i)
        input << QString::number(i);
    for (const QString &line : input)
        batcher->append(line);
    deliverPosted(*batcher);
    ASSERT_EQ(got.batches.size(), 2); // the rest waits for the interval
    timers->advance(400ms);
    deliverPosted(*batcher);
    ASSERT_EQ(got.batches.size(), 3);
    EXPECT_EQ(got.batches[0].count('\n'), 4999);
    EXPECT_EQ(got.batches[1].count('\n'), 4999);
    EXPECT_EQ(got.batches[2].count('\n'), 1999);
    EXPECT_EQ(got.batches.join('\n'), input.join('\n'));
}

TEST(IPALogBatcher, BlocksOfLinesMixWithSingleLinesInOrder) {
    auto timers = std::make_shared<ManualTimers>();
    auto batcher = IPALogBatcher::create(timers);
    Batches got;
    got.attach(*batcher);
    batcher->append(QStringLiteral("$ tool"));
    batcher->appendLines(QStringLiteral("a\nb\nc"), 3);
    batcher->append(QStringLiteral("d"));
    QStringList big;
    for (int i = 0; i < 6000; ++i)
        big << QString::number(i);
    // A block that crosses the threshold goes out at once, in batches of at most 5000 lines.
    batcher->appendLines(big.join('\n'), big.size());
    deliverPosted(*batcher);
    ASSERT_EQ(got.batches.size(), 2);
    EXPECT_EQ(got.batches[0].count('\n'), 4999);
    EXPECT_EQ(got.batches[1].count('\n'), 1005 - 1);
    EXPECT_EQ(got.batches.join('\n'), QStringLiteral("$ tool\na\nb\nc\nd\n") + big.join('\n'));
    batcher->appendLines(QStringLiteral("e\nf"), 2);
    batcher->flush();
    deliverPosted(*batcher);
    ASSERT_EQ(got.batches.size(), 3);
    EXPECT_EQ(got.batches[2], QStringLiteral("e\nf"));
}

TEST(IPALogBatcher, ALargeBlockIsCutIntoBatchesOfTheThreshold) {
    QStringList lines;
    for (int i = 0; i < 41; ++i)
        lines << QString(i % 13, QLatin1Char('a' + i % 26)) + QString::number(i);
    for (int threshold : {1, 2, 3, 7, 8, 9, 40, 41}) {
        auto batcher = IPALogBatcher::create(std::make_shared<ManualTimers>());
        batcher->flushLineThreshold = threshold;
        Batches got;
        got.attach(*batcher);
        batcher->appendLines(lines.join('\n'), lines.size());
        const int expected = (static_cast<int>(lines.size()) + threshold - 1) / threshold;
        // What a tool's reader waits on: every character held until it is delivered (the line
        // feeds where the block was cut are not).
        EXPECT_EQ(batcher->heldCharacters(), lines.join('\n').size() - (expected - 1)) << threshold;
        batcher->heldCharacterLimit = batcher->heldCharacters();
        EXPECT_FALSE(batcher->hasRoom()) << threshold;
        deliverPosted(*batcher);
        EXPECT_EQ(batcher->heldCharacters(), 0) << threshold;
        EXPECT_TRUE(batcher->waitForRoom(0ms)) << threshold;
        ASSERT_EQ(got.batches.size(), expected) << threshold;
        for (int i = 0; i < expected; ++i)
            EXPECT_EQ(got.batches[i].count('\n') + 1, i + 1 < expected ? threshold : lines.size() - threshold * i)
                << threshold;
        EXPECT_EQ(got.batches.join('\n'), lines.join('\n')) << threshold;
    }
}

TEST(IPALogBatcher, ExplicitFlushEmptyFlushAndReleasedBatcher) {
    auto timers = std::make_shared<ManualTimers>();
    Batches got;
    {
        auto batcher = IPALogBatcher::create(timers);
        got.attach(*batcher);
        batcher->flush(); // nothing pending: no empty batch
        batcher->append("a");
        batcher->append("b");
        EXPECT_EQ(batcher->heldCharacters(), 3);
        batcher->flush();
        deliverPosted(*batcher);
        EXPECT_EQ(got.batches, QStringList({"a\nb"}));
        batcher->append("lost");
        ASSERT_GE(timers->pending(), 1); // "lost" waits for its interval
    }                                    // released before its delayed flush runs
    timers->advance(400ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(timers->pending(), 0);
    EXPECT_EQ(got.batches, QStringList({"a\nb"}));

    auto silent = IPALogBatcher::create(timers);
    silent->append("dropped");
    silent->heldCharacterLimit = 1;
    EXPECT_TRUE(silent->hasRoom()) << "nothing delivers: a reader must not wait for it";
    silent->flush(); // no onFlush: dropped, no crash
    EXPECT_EQ(silent->heldCharacters(), 0);
}

// A tool that prints faster than the GUI thread takes batches in leaves a backlog: it goes out
// one batch per event loop pass, so what else the GUI thread has to do runs in between.
TEST(IPALogBatcher, ABacklogGoesOutOneBatchPerEventLoopPass) {
    auto timers = std::make_shared<ManualTimers>();
    auto batcher = IPALogBatcher::create(timers);
    batcher->flushLineThreshold = 3;
    QStringList events;
    batcher->onFlush = [&events](const QString &batch) { events << batch; };
    std::thread([batcher] { batcher->appendLines(QStringLiteral("1\n2\n3\n4\n5\n6\n7"), 7); }).join();
    EXPECT_EQ(batcher->undeliveredBatches(), 3);
    // Something else the GUI thread was asked to do after the batches were taken.
    QMetaObject::invokeMethod(qApp, [&events] { events << QStringLiteral("other"); }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_EQ(events, QStringList({"1\n2\n3", "other"}));
    EXPECT_EQ(batcher->undeliveredBatches(), 2);
    // A delayed flush due meanwhile runs between the batches too, and queues behind them.
    batcher->append(QStringLiteral("8"));
    timers->advance(400ms);
    EXPECT_EQ(batcher->undeliveredBatches(), 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(events.size(), 3);
    deliverPosted(*batcher);
    EXPECT_EQ(events, QStringList({"1\n2\n3", "other", "4\n5\n6", "7", "8"}));
    EXPECT_EQ(timers->pending(), 0);
}

// What closes a tool's output must follow its last lines, however many batches still wait.
TEST(IPALogBatcher, AfterDeliveryRunsBehindTheBatchesTakenBeforeIt) {
    auto batcher = IPALogBatcher::create(std::make_shared<ManualTimers>());
    batcher->flushLineThreshold = 2;
    QStringList events;
    batcher->onFlush = [&events](const QString &batch) { events << batch; };
    // Nothing waiting: still an event of its own, not a call from inside afterDelivery.
    batcher->afterDelivery([&events] { events << QStringLiteral("idle"); });
    EXPECT_TRUE(events.isEmpty());
    deliverPosted(*batcher);
    EXPECT_EQ(events, QStringList({"idle"}));
    std::thread([batcher] {
        batcher->appendLines(QStringLiteral("a\nb\nc\nd\ne"), 5);
        batcher->append(QStringLiteral("f"));
    }).join();
    batcher->flush();
    batcher->afterDelivery([&events] { events << QStringLiteral("closing"); });
    batcher->append(QStringLiteral("later")); // taken after the call: it waits for its interval
    deliverPosted(*batcher);
    EXPECT_EQ(events, QStringList({"idle", "a\nb", "c\nd", "e", "f", "closing"}));
}

// The program's own lines keep their place among a tool's: each goes out on its own, after the
// lines appended before it, and reaches onOwnLine as what it says, or onFlush as its words when
// nobody takes it whole. A verbatim line through appendLine is a tool's.
TEST(IPALogBatcher, OwnLinesGoOutInTheirPlaceKeptAsWhatTheySay) {
    const StoredText own = StoredText::translated("BuildProgress", "패키지 해석 중…");
    for (const bool takesOwnLines : {true, false}) {
        auto timers = std::make_shared<ManualTimers>();
        auto batcher = IPALogBatcher::create(timers);
        QStringList events;
        QList<StoredText> kept;
        batcher->onFlush = [&events](const QString &batch) { events << batch; };
        if (takesOwnLines)
            batcher->onOwnLine = [&](const StoredText &line) {
                events << QStringLiteral("own: ") + line.text();
                kept << line;
            };
        std::thread([&] {
            batcher->append(QStringLiteral("a"));
            batcher->appendLine(QStringLiteral("b"));
            batcher->appendLine(own);
            batcher->appendLine(QStringLiteral("c"));
        }).join();
        deliverPosted(*batcher);
        timers->advance(400ms);
        deliverPosted(*batcher);
        if (takesOwnLines) {
            EXPECT_EQ(events, QStringList({"a\nb", "own: 패키지 해석 중…", "c"}));
            EXPECT_EQ(kept, QList<StoredText>{own});
        } else {
            EXPECT_EQ(events, QStringList({"a\nb", "패키지 해석 중…", "c"}));
        }
        EXPECT_EQ(batcher->heldCharacters(), 0);
    }
}

TEST(IPALogBatcher, TakenBatchesOutliveTheirBatcher) {
    QStringList received;
    {
        auto batcher = IPALogBatcher::create(std::make_shared<ManualTimers>());
        batcher->flushLineThreshold = 2;
        batcher->onFlush = [&received](const QString &batch) { received << batch; };
        batcher->appendLines(QStringLiteral("a\nb\nc\nd\ne"), 5);
        QCoreApplication::processEvents();
        EXPECT_EQ(received, QStringList({"a\nb"}));
    } // the tool ended and its owner let go while two batches were still on their way
    ASSERT_TRUE(TestSupport::waitUntil([&] { return received.size() == 3; }, 3000));
    EXPECT_EQ(received, QStringList({"a\nb", "c\nd", "e"}));
}

TEST(IPALogBatcher, BatchesFromRacingThreadsArriveInTakeOrder) {
    auto timers = std::make_shared<ManualTimers>();
    auto batcher = IPALogBatcher::create(timers);
    batcher->flushLineThreshold = 7;
    batcher->flushIntervalMs = 1;
    QStringList received;
    batcher->onFlush = [&](const QString &batch) { received += batch.split('\n'); };
    std::atomic<int> running{4};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([batcher, t, &running] {
            for (int i = 0; i < 5000; ++i)
                batcher->append(QStringLiteral("%1:%2").arg(t).arg(i));
            --running;
        });
    // The interval's flushes on this thread race with the threshold's flushes on the others.
    while (running > 0) {
        timers->advance(1ms);
        deliverPosted(*batcher);
    }
    for (auto &th : threads)
        th.join();
    batcher->flush();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return received.size() == 20000; }, 5000));
    // Each thread's lines must arrive in the order it appended them.
    int last[4] = {-1, -1, -1, -1};
    for (const QString &line : received) {
        const int t = line.section(':', 0, 0).toInt();
        const int i = line.section(':', 1, 1).toInt();
        ASSERT_EQ(i, last[t] + 1) << line.toStdString();
        last[t] = i;
    }
}
