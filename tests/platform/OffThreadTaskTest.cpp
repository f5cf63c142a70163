#include "base/DovenrikError.h"
#include "platform/OffThreadTask.h"
#include "platform/ResultGuard.h"
#include "platform/SyncWait.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QPromise>
#include <QSemaphore>
#include <QThread>

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace {

bool waitFor(const std::function<bool()> &condition) { return TestSupport::waitUntil(condition, 20000); }

// Work that waits for the test before it returns, so the test decides when it ends.
struct Gate {
    QSemaphore entered;
    QSemaphore release;
    void pass() {
        entered.release();
        release.acquire();
    }
};

QCoro::Task<Outcome<int>> awaitOutcome(OffThreadTask<int> task, QThread **resumedOn) {
    const Outcome<int> outcome = co_await task;
    *resumedOn = QThread::currentThread();
    co_return outcome;
}

} // namespace

TEST(OffThreadTask, RunsOnAWorkerAndDeliversOnTheCallersThread) {
    std::atomic<QThread *> ranOn = nullptr;
    QObject owner;
    std::optional<int> delivered;
    QThread *deliveredOn = nullptr;
    runOffThread([&ranOn] {
        ranOn = QThread::currentThread();
        return 42;
    }).then(&owner, [&](const Outcome<int> &outcome) {
        delivered = outcome.value();
        deliveredOn = QThread::currentThread();
    });
    ASSERT_TRUE(waitFor([&] { return delivered.has_value(); }));
    EXPECT_EQ(*delivered, 42);
    EXPECT_NE(ranOn.load(), QCoreApplication::instance()->thread()) << "the work left the GUI thread";
    EXPECT_EQ(deliveredOn, QCoreApplication::instance()->thread());

    // The coroutine form resumes on the awaiting thread too.
    QThread *resumedOn = nullptr;
    auto task = runOffThread([] { return 7; });
    const Outcome<int> outcome = SyncWait::run(awaitOutcome(task, &resumedOn));
    EXPECT_EQ(outcome.value(), 7);
    EXPECT_EQ(resumedOn, QCoreApplication::instance()->thread());
}

TEST(OffThreadTask, CarriesTheExceptionBackAndRethrowsIt) {
    const struct {
        const char *name;
        std::function<int()> work;
        QString text;
    } cases[] = {
        {"own error", [] () -> int { throw DovenrikError(QStringLiteral("키를 읽지 못했습니다")); }, QStringLiteral("키를 읽지 못했습니다")},
        {"library error", [] () -> int { throw std::runtime_error("disk full"); }, QStringLiteral("disk full")},
        {"no standard type", [] () -> int { throw 3; }, QStringLiteral("알 수 없는 오류")},
    };
    for (const auto &c : cases) {
        const Outcome<int> outcome = runOffThread(c.work).waitForOutcome();
        EXPECT_FALSE(outcome.ok()) << c.name;
        EXPECT_EQ(outcome.errorText(), c.text) << c.name;
        EXPECT_EQ(outcome.valueOr(-1), -1) << c.name;
        EXPECT_ANY_THROW((void)outcome.value()) << c.name;
    }

    // The very exception arrives, type and all.
    const Outcome<void> failed = runOffThread([] { throw CancellationError(); }).waitForOutcome();
    EXPECT_THROW(failed.value(), CancellationError);
    EXPECT_TRUE(runOffThread([] {}).waitForOutcome().ok());

    // Rethrown in a coroutine, which a synchronous caller gets through SyncWait.
    auto failing = []() -> QCoro::Task<int> {
        auto task = runOffThread([] () -> int { throw DovenrikError(QStringLiteral("실패")); });
        const Outcome<int> outcome = co_await task;
        co_return outcome.value();
    };
    try {
        SyncWait::run(failing());
        ADD_FAILURE() << "the failure was not rethrown";
    } catch (const DovenrikError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("실패"));
    }
}

TEST(OffThreadTask, AContinuationNeverRunsInsideThenEvenWhenTheWorkHasEnded) {
    auto task = runOffThread([] { return 1; });
    (void)task.waitForOutcome();
    QObject owner;
    bool called = false;
    task.then(&owner, [&](const Outcome<int> &) { called = true; });
    EXPECT_FALSE(called) << "callers set up their state after then() returns";
    ASSERT_TRUE(waitFor([&] { return called; }));
}

TEST(OffThreadTask, AnOwnerDestroyedBeforeTheWorkEndsIsNeverCalledBack) {
    auto gate = std::make_shared<Gate>();
    auto owner = std::make_unique<QObject>();
    bool called = false;
    auto task = runOffThread([gate] {
        gate->pass();
        return 1;
    });
    task.then(owner.get(), [&](const Outcome<int> &) { called = true; });
    ASSERT_TRUE(gate->entered.tryAcquire(1, 20000));
    owner.reset();
    gate->release.release();
    EXPECT_EQ(task.waitForOutcome().value(), 1) << "the work itself still ends";
    // Whatever the work posted back has been delivered (or dropped) by now.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

TEST(OffThreadTask, AContinuationMayDestroyItsOwner) {
    auto *owner = new QObject;
    QPointer<QObject> watched(owner);
    runOffThread([] { return 1; }).then(owner, [owner](const Outcome<int> &) { delete owner; });
    ASSERT_TRUE(waitFor([&] { return watched.isNull(); }));
    QCoreApplication::processEvents();
}

TEST(OffThreadTask, ACancelledFutureIsNeverWaitedOn) {
    QPromise<Outcome<int>> promise;
    promise.start();
    promise.future().cancel();
    promise.finish();
    const OffThreadTask<int> task(promise.future());
    const Outcome<int> outcome = task.waitForOutcome();
    EXPECT_THROW((void)outcome.value(), CancellationError);
}

TEST(WorkQueue, ASerialQueueRunsItsWorkOneAtATimeInOrder) {
    WorkQueue queue(QStringLiteral("test.serial"));
    std::mutex lock;
    QList<int> order;
    std::atomic<int> running = 0;
    std::atomic<int> overlap = 0;
    QList<OffThreadTask<void>> tasks;
    for (int i = 0; i < 20; ++i)
        tasks << runOffThread(queue, [i, &lock, &order, &running, &overlap] {
            if (++running > 1)
                ++overlap;
            QThread::usleep(200);
            {
                std::lock_guard guard(lock);
                order << i;
            }
            --running;
        });
    queue.waitForDone();
    QList<int> expected;
    for (int i = 0; i < 20; ++i)
        expected << i;
    EXPECT_EQ(order, expected);
    EXPECT_EQ(overlap.load(), 0);
}

TEST(ResultGuard, ANewerRequestMakesTheOlderOneStale) {
    QObject owner;
    Generation loads;
    const ResultGuard first(&owner, loads);
    EXPECT_TRUE(first.stillCurrent());
    const ResultGuard second(&owner, loads);
    EXPECT_FALSE(first.stillCurrent()) << "a newer load won";
    EXPECT_TRUE(second.stillCurrent());
    EXPECT_EQ(loads.current(), 2u);

    const ResultGuard joined = ResultGuard::current(&owner, loads);
    EXPECT_TRUE(joined.stillCurrent()) << "joining starts nothing";
    EXPECT_TRUE(second.stillCurrent());
    loads.invalidate();
    EXPECT_FALSE(second.stillCurrent());
    EXPECT_FALSE(joined.stillCurrent());
    EXPECT_TRUE(second.ownerAlive());
}

TEST(ResultGuard, AGoneOwnerMakesEveryResultStale) {
    auto owner = std::make_unique<QObject>();
    const ResultGuard plain(owner.get());
    const ResultGuard selected = plain.whileSame([raw = owner.get()] { return raw->objectName(); });
    EXPECT_TRUE(plain.stillCurrent());
    EXPECT_TRUE(selected.stillCurrent());
    owner.reset();
    EXPECT_FALSE(plain.stillCurrent());
    EXPECT_FALSE(plain.ownerAlive());
    EXPECT_FALSE(selected.stillCurrent()) << "the selection is not read once its owner is gone";
}

TEST(ResultGuard, AResultForAnotherSelectionIsDropped) {
    QObject owner;
    QString selectedKey = QStringLiteral("apple|A");
    const ResultGuard guard = ResultGuard(&owner).whileSame([&] { return selectedKey; });
    selectedKey = QStringLiteral("apple|B");
    EXPECT_FALSE(guard.stillCurrent());
    selectedKey = QStringLiteral("apple|A");
    EXPECT_TRUE(guard.stillCurrent()) << "back on the same key, the result applies again";

    // A result for a named key applies only while that key is the one selected, whatever was
    // selected when the work started.
    std::optional<QString> shown;
    const ResultGuard forB =
        ResultGuard(&owner).whileSelected([&] { return shown; }, std::optional(QStringLiteral("apple|B")));
    EXPECT_FALSE(forB.stillCurrent());
    shown = QStringLiteral("apple|B");
    EXPECT_TRUE(forB.stillCurrent());
}

TEST(ResultGuard, DropsAStaleResultThatArrivesAfterANewerRequest) {
    QObject owner;
    Generation reads;
    auto firstGate = std::make_shared<Gate>();
    QStringList applied;
    const auto start = [&](const QString &value, std::shared_ptr<Gate> gate) {
        const ResultGuard guard(&owner, reads);
        runOffThread([value, gate] {
            if (gate)
                gate->pass();
            return value;
        }).then(&owner, [&applied, guard](const Outcome<QString> &outcome) {
            if (guard.stillCurrent())
                applied << outcome.value();
        });
    };
    start(QStringLiteral("old"), firstGate);
    ASSERT_TRUE(firstGate->entered.tryAcquire(1, 20000));
    start(QStringLiteral("new"), nullptr);
    ASSERT_TRUE(waitFor([&] { return !applied.isEmpty(); }));
    firstGate->release.release();
    WorkQueue::shared().waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(applied, QStringList{QStringLiteral("new")});
}

TEST(ResultGuard, AReportPostedFromAWorkerRunsOnTheOwnersThreadOnlyWhileCurrent) {
    QObject owner;
    Generation runs;
    const ResultGuard stale(&owner, runs);
    const ResultGuard current(&owner, runs);
    std::atomic<QThread *> ranOn = nullptr;
    QStringList reports;
    runOffThread([stale, current, &reports, &ranOn] {
        stale.post([&reports] { reports << QStringLiteral("stale"); });
        current.post([&reports, &ranOn] {
            ranOn = QThread::currentThread();
            reports << QStringLiteral("current");
        });
    }).waitForOutcome();
    ASSERT_TRUE(waitFor([&] { return !reports.isEmpty(); }));
    EXPECT_EQ(reports, QStringList{QStringLiteral("current")}) << "posts are handled in order: the stale one came first";
    EXPECT_EQ(ranOn.load(), QThread::currentThread());

    // A post that arrives after a newer run started is dropped as well.
    runOffThread([current, &reports] { current.post([&reports] { reports << QStringLiteral("late"); }); }).waitForOutcome();
    runs.invalidate();
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, QStringList{QStringLiteral("current")});
}

TEST(ResultGuard, AWorkerPostingWhileItsOwnerIsDestroyedNeitherCrashesNorReachesIt) {
    // The worker keeps reporting while the owner goes on its own thread, so some posts fall
    // between the worker's last look at the owner and the owner's end.
    auto owner = std::make_unique<QObject>();
    const ResultGuard guard(owner.get());
    std::atomic<int> ran = 0;
    std::atomic<bool> stop = false;
    QSemaphore firstPosted;
    auto posting = runOffThread([guard, &ran, &stop, &firstPosted] {
        for (int i = 0; !stop && i < 200000; ++i) {
            guard.post([&ran] { ++ran; });
            if (i == 0)
                firstPosted.release();
        }
    });
    ASSERT_TRUE(firstPosted.tryAcquire(1, 20000));
    ASSERT_TRUE(waitFor([&] { return ran > 0; }));
    owner.reset();
    const int ranWhileAlive = ran;
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    stop = true;
    posting.waitForOutcome();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran.load(), ranWhileAlive) << "nothing runs once the owner is gone";
}
