#include "HeldPool.h"

#include <QSemaphore>
#include <QThreadPool>

// Shared with the workers it holds: one that starts only after the hold is gone finds it open.
struct HeldPool::Gate {
    int threads = 0;
    QSemaphore started;
    QSemaphore open;
};

HeldPool::HeldPool(QThreadPool *pool) : m_gate(std::make_shared<Gate>()) {
    m_gate->threads = pool->maxThreadCount();
    for (int i = 0; i < m_gate->threads; ++i)
        pool->start([gate = m_gate] {
            gate->started.release();
            gate->open.acquire();
            gate->open.release();
        });
    // Every thread taken before anything else is posted; work that keeps one a long time does not
    // hold the caller for good.
    m_gate->started.tryAcquire(m_gate->threads, 10000);
}

HeldPool::~HeldPool() { m_gate->open.release(); }
