#include "platform/Timers.h"
#include "support/TestSupport.h"

#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>

using namespace std::chrono_literals;

// A wait of two seconds or more on Qt's default coarse timer may end up to 5 % early, so a
// Retry-After of 2 s could be answered after 1.9 s. The program's waits never run on one.
TEST(Timers, TheSystemTimersWaitOnPreciseTimersAndCleanUpAfterThemselves) {
    QObject context;
    std::atomic<int> ran = 0;
    for (const std::chrono::milliseconds delay : {2000ms, 30000ms}) {
        const auto call = Timers::system()->after(delay, &context, [&] { ++ran; });
        const QList<QTimer *> timers = context.findChildren<QTimer *>();
        ASSERT_EQ(timers.size(), 1) << delay.count();
        EXPECT_EQ(timers.first()->timerType(), Qt::PreciseTimer) << delay.count();
        EXPECT_EQ(timers.first()->interval(), int(delay.count()));
        call->cancel();
        delete timers.first();
    }

    // From another thread the call is started on the context's thread, and its timer goes once
    // it has run.
    QThread worker;
    worker.start();
    QObject *callerSide = new QObject;
    callerSide->moveToThread(&worker);
    QMetaObject::invokeMethod(callerSide, [&] { Timers::system()->after(1ms, &context, [&] { ++ran; }); });
    EXPECT_TRUE(TestSupport::waitUntil([&] { return ran == 1; }));
    EXPECT_TRUE(TestSupport::waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return context.findChildren<QTimer *>().isEmpty();
    }));
    QMetaObject::invokeMethod(callerSide, &QObject::deleteLater);
    worker.quit();
    worker.wait();
}
