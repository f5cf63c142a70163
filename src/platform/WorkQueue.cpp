#include "platform/WorkQueue.h"

#include <QThreadPool>

WorkQueue &WorkQueue::shared() {
    // Never destroyed: the global pool it stands for lives until the application object goes.
    static WorkQueue *queue = new WorkQueue(QThreadPool::globalInstance());
    return *queue;
}

WorkQueue &WorkQueue::waiting() {
    static WorkQueue *queue = new WorkQueue(QStringLiteral("waits"), 256);
    return *queue;
}

WorkQueue::WorkQueue(QThreadPool *shared) : m_pool(shared) {}

WorkQueue::WorkQueue(const QString &name, int maxThreads) : m_owned(std::make_unique<QThreadPool>()) {
    m_owned->setObjectName(name);
    m_owned->setMaxThreadCount(std::max(1, maxThreads));
    m_pool = m_owned.get();
}

WorkQueue::~WorkQueue() {
    if (m_owned)
        m_owned->waitForDone();
}

void WorkQueue::waitForDone() { m_pool->waitForDone(); }
