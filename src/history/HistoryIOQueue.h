#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>

// One serial background queue: blocks run on a single thread, one after the other, in the order
// they were posted. The queue's owner changes its in-memory state at once on its own thread and
// leaves every file operation to the blocks here, so the window never waits on the disk.
class HistoryIOQueue {
public:
    explicit HistoryIOQueue(const QString &label);
    // Runs everything already posted before it returns: queued writes are never dropped.
    ~HistoryIOQueue();

    HistoryIOQueue(const HistoryIOQueue &) = delete;
    HistoryIOQueue &operator=(const HistoryIOQueue &) = delete;

    void post(std::function<void()> block);

    // Runs op on the queue after everything posted before; the future holds its result.
    template <typename T>
    QFuture<T> run(std::function<T()> op) {
        auto promise = std::make_shared<QPromise<T>>();
        QFuture<T> future = promise->future();
        promise->start();
        post([promise, op = std::move(op)] {
            promise->addResult(op());
            promise->finish();
        });
        return future;
    }

    // Finishes once everything posted before the call has run.
    QFuture<void> barrier();

    // Blocks the calling thread until everything posted before the call has run. For shutdown
    // and tests only: the window's thread otherwise never waits here.
    void drain();

private:
    QThread m_thread;
    QObject *m_context = nullptr;
};
