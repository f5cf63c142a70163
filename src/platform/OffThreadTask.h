#pragma once

#include "platform/CancellationToken.h"
#include "platform/Outcome.h"
#include "platform/WorkQueue.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>

#include <coroutine>
#include <type_traits>
#include <utility>

// Work started off the GUI thread by runOffThread, whose outcome (its value, or the exception it
// threw) is handed back on the thread that asks for it, as Chromium's post-task-and-reply does.
// Two ways to take it:
//
//     auto reading = runOffThread([path] { return read(path); });
//     const Outcome<Profile> outcome = co_await reading;      // in a coroutine
//     const Profile profile = outcome.value();                 // rethrows what read threw
//
//     runOffThread([path] { return read(path); })
//         .then(this, [this, guard](const Outcome<Profile> &outcome) { ... });
//
// The work takes what it needs by value: it may still run after the object that started it is
// gone, and must never reach into that object. Whether a result still applies when it arrives is
// the caller's to ask (see ResultGuard). In a coroutine, keep the task in a named variable before
// awaiting it: g++ 12 destroys a lambda temporary inside a co_await expression twice.
template <typename T>
class OffThreadTask {
public:
    explicit OffThreadTask(QFuture<Outcome<T>> future) : m_future(std::move(future)) {}

    bool isFinished() const { return m_future.isFinished(); }

    // Calls done(outcome) on context's thread once the work has ended, unless context is
    // destroyed before: done is then dropped unrun. Always from the event loop, never from
    // inside this call, even when the work has ended already. Call it on context's thread.
    template <typename Done>
    void then(QObject *context, Done done) const {
        auto *watcher = new QFutureWatcher<Outcome<T>>();
        // Not a child of context: done may destroy context, and with it a child still emitting.
        QObject::connect(context, &QObject::destroyed, watcher, &QObject::deleteLater);
        QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                         [watcher, done = std::move(done)]() mutable {
                             watcher->deleteLater();
                             done(outcomeOf(watcher->future()));
                         });
        watcher->setFuture(m_future);
    }

    // Blocks until the work has ended. For tests and shutdown paths; never on a path the user
    // waits on.
    Outcome<T> waitForOutcome() const {
        QFuture<Outcome<T>> future = m_future;
        future.waitForFinished();
        return outcomeOf(future);
    }

    // co_await: resumes the coroutine on its own thread with the outcome.
    bool await_ready() const noexcept { return m_future.isFinished(); }
    void await_suspend(std::coroutine_handle<> awaiting) const {
        auto *watcher = new QFutureWatcher<Outcome<T>>();
        QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, awaiting] {
            watcher->deleteLater();
            awaiting.resume();
        });
        watcher->setFuture(m_future);
    }
    Outcome<T> await_resume() const { return outcomeOf(m_future); }

private:
    // A finished future without a result was cancelled; it is never asked for one, which would
    // wait for good.
    static Outcome<T> outcomeOf(const QFuture<Outcome<T>> &future) {
        if (future.isFinished() && future.resultCount() > 0)
            return future.result();
        return Outcome<T>::failure(std::make_exception_ptr(CancellationError()));
    }

    QFuture<Outcome<T>> m_future;
};

// Starts work on the queue's workers (the shared ones unless named).
template <typename Work>
OffThreadTask<std::invoke_result_t<Work &>> runOffThread(WorkQueue &queue, Work work) {
    using T = std::invoke_result_t<Work &>;
    return OffThreadTask<T>(
        QtConcurrent::run(queue.pool(), [work = std::move(work)]() mutable { return Outcome<T>::of(work); }));
}

template <typename Work>
OffThreadTask<std::invoke_result_t<Work &>> runOffThread(Work work) {
    return runOffThread(WorkQueue::shared(), std::move(work));
}
