#include "play/PlayEditGate.h"

#include <QCoro/QCoroFuture>

PlayEditGate &PlayEditGate::shared() {
    static PlayEditGate gate;
    return gate;
}

std::optional<PlayEditGate::Lease> PlayEditGate::tryAcquire(Holder holder) {
    std::lock_guard guard(m_lock);
    if (m_holder || !m_waiters.empty())
        return std::nullopt;
    m_holder = holder;
    return Lease(this);
}

QCoro::Task<PlayEditGate::Lease> PlayEditGate::acquire(Holder holder, std::shared_ptr<CancellationToken> cancellation) {
    if (cancellation && cancellation->isCancelled())
        throw CancellationError();
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    QFuture<bool> granted = promise->future();
    const QUuid id = QUuid::createUuid();
    {
        std::lock_guard guard(m_lock);
        if (!m_holder && m_waiters.empty()) {
            m_holder = holder;
            co_return Lease(this);
        }
        m_waiters.push_back({id, holder, promise});
    }
    // Registered after parking, so a cancel that already happened runs the handler at once and
    // finds the waiter to remove.
    CancellationRegistration registration(cancellation, [this, id] { cancelWaiter(id); });
    const bool handedOver = co_await granted;
    if (!handedOver)
        throw CancellationError();
    co_return Lease(this);
}

void PlayEditGate::release() {
    std::shared_ptr<QPromise<bool>> next;
    {
        std::lock_guard guard(m_lock);
        if (m_waiters.empty()) {
            m_holder.reset();
            return;
        }
        m_holder = m_waiters.front().holder;
        next = std::move(m_waiters.front().promise);
        m_waiters.pop_front();
    }
    // Completed after the lock is given back; the waiter resumes on its own thread.
    next->addResult(true);
    next->finish();
}

void PlayEditGate::cancelWaiter(const QUuid &id) {
    std::shared_ptr<QPromise<bool>> cancelled;
    {
        std::lock_guard guard(m_lock);
        for (auto it = m_waiters.begin(); it != m_waiters.end(); ++it) {
            if (it->id == id) {
                cancelled = std::move(it->promise);
                m_waiters.erase(it);
                break;
            }
        }
    }
    // Not found: the gate was already handed over, and the caller holds it.
    if (cancelled) {
        cancelled->addResult(false);
        cancelled->finish();
    }
}

std::optional<PlayEditGate::Holder> PlayEditGate::holder() const {
    std::lock_guard guard(m_lock);
    return m_holder;
}

int PlayEditGate::waiterCount() const {
    std::lock_guard guard(m_lock);
    return static_cast<int>(m_waiters.size());
}
