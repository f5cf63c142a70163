#include "platform/DelayTimer.h"
#include "support/ManualTimers.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(DelayTimer, OnManualTimeDelaysFireWhenTheTestSaysInOrder) {
    ManualTime time;
    QObject context;
    QStringList fired;
    DelayTimer::singleShot(300ms, &context, [&] { fired << QStringLiteral("b300"); });
    DelayTimer::singleShot(100ms, &context, [&] {
        fired << QStringLiteral("a100");
        // Started while time moves: it falls due within the same advance.
        DelayTimer::singleShot(150ms, &context, [&] { fired << QStringLiteral("c250"); });
    });
    DelayTimer::singleShot(300ms, &context, [&] { fired << QStringLiteral("d300"); });
    EXPECT_EQ(time.pendingCount(), 3);

    time.advance(99ms);
    EXPECT_TRUE(fired.isEmpty()) << "nothing before its time, however long the test takes";
    time.advance(1ms);
    EXPECT_EQ(fired, QStringList{QStringLiteral("a100")});
    time.advance(1s);
    EXPECT_EQ(fired, (QStringList{"a100", "c250", "b300", "d300"})) << "by due time, then by start";
    EXPECT_EQ(time.now(), 1100ms);
    EXPECT_EQ(time.pendingCount(), 0);
}

TEST(DelayTimer, RestartStopAndAContextThatGoesAway) {
    ManualTime time;
    DelayTimer timer;
    QSignalSpy timeouts(&timer, &DelayTimer::timeout);
    timer.start(200ms);
    time.advance(150ms);
    timer.start(200ms); // a debounce: the new input starts the wait again
    EXPECT_TRUE(timer.isActive());
    time.advance(150ms);
    EXPECT_EQ(timeouts.count(), 0);
    time.advance(50ms);
    EXPECT_EQ(timeouts.count(), 1);
    EXPECT_FALSE(timer.isActive());

    timer.start(10ms);
    timer.stop();
    time.advance(1s);
    EXPECT_EQ(timeouts.count(), 1);

    bool ran = false;
    {
        QObject context;
        DelayTimer::singleShot(10ms, &context, [&] { ran = true; });
    }
    time.advance(1s);
    EXPECT_FALSE(ran) << "the context was destroyed first";
    EXPECT_EQ(time.pendingCount(), 0);

    // An action that destroys its own context.
    auto *owner = new QObject;
    DelayTimer::singleShot(0ms, owner, [&] {
        delete owner;
        ran = true;
    });
    time.advance(0ms);
    EXPECT_TRUE(ran);
}

TEST(DelayTimer, WithoutManualTimeItIsAnOrdinaryTimer) {
    DelayTimer timer;
    QSignalSpy timeouts(&timer, &DelayTimer::timeout);
    timer.start(1ms);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return timeouts.count() == 1; }));
    QObject context;
    bool ran = false;
    DelayTimer::singleShot(1ms, &context, [&] { ran = true; });
    EXPECT_TRUE(TestSupport::waitUntil([&] { return ran; }));
}
