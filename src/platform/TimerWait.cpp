#include "platform/TimerWait.h"

#include <QFuture>
#include <QObject>
#include <QPromise>

#include <QCoro/QCoroFuture>

#include <atomic>

QCoro::Task<void> waitOnTimers(std::shared_ptr<Timers> timers, std::chrono::milliseconds delay,
                               std::shared_ptr<CancellationToken> cancellation) {
    if (cancellation && cancellation->isCancelled())
        throw CancellationError();
    if (!timers)
        timers = Timers::system();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    auto done = std::make_shared<std::atomic<bool>>(false);
    // Either the time or a cancel (from any thread) ends the wait, whichever comes first.
    auto finish = [promise, done] {
        if (!done->exchange(true))
            promise->finish();
    };
    QFuture<void> future = promise->future();
    // The timers run the call on the thread of its context: this one.
    auto context = std::make_unique<QObject>();
    const std::shared_ptr<Timers::Call> call = timers->after(delay, context.get(), finish);
    {
        CancellationRegistration registration(cancellation, finish);
        co_await future;
    }
    call->cancel();
    if (cancellation && cancellation->isCancelled())
        throw CancellationError();
}
