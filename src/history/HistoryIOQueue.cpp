#include "history/HistoryIOQueue.h"

#include <QSemaphore>

HistoryIOQueue::HistoryIOQueue(const QString &label) {
    m_thread.setObjectName(label);
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
    m_thread.start();
}

HistoryIOQueue::~HistoryIOQueue() {
    // Quitting from inside the queue lets every block posted before it run first; QThread::quit
    // from here would leave them in the event queue unrun.
    post([] { QThread::currentThread()->quit(); });
    m_thread.wait();
    delete m_context;
}

void HistoryIOQueue::post(std::function<void()> block) {
    QMetaObject::invokeMethod(m_context, std::move(block), Qt::QueuedConnection);
}

QFuture<void> HistoryIOQueue::barrier() {
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    post([promise] { promise->finish(); });
    return future;
}

void HistoryIOQueue::drain() {
    if (QThread::currentThread() == &m_thread)
        return;
    QSemaphore done;
    post([&done] { done.release(); });
    done.acquire();
}
