#include "play/PlayEditGate.h"

PlayEditGate &PlayEditGate::shared() {
    static PlayEditGate gate;
    return gate;
}

bool PlayEditGate::tryTakeWithoutWaiting(Holder holder) {
    std::lock_guard guard(m_lock);
    if (m_holder || !m_waiters.empty())
        return false;
    m_holder = holder;
    return true;
}

void PlayEditGate::take(Holder holder, std::function<void()> resume) {
    {
        std::lock_guard guard(m_lock);
        if (m_holder || !m_waiters.empty()) {
            m_waiters.push_back({holder, std::move(resume)});
            return;
        }
        m_holder = holder;
    }
    if (resume)
        resume();
}

void PlayEditGate::release() {
    std::function<void()> next;
    {
        std::lock_guard guard(m_lock);
        if (m_waiters.empty()) {
            m_holder.reset();
            return;
        }
        m_holder = m_waiters.front().holder;
        next = std::move(m_waiters.front().resume);
        m_waiters.pop_front();
    }
    // Called after the lock is given back, so the waiter may use the gate at once.
    if (next)
        next();
}

std::optional<PlayEditGate::Holder> PlayEditGate::holder() const {
    std::lock_guard guard(m_lock);
    return m_holder;
}

int PlayEditGate::waiterCount() const {
    std::lock_guard guard(m_lock);
    return static_cast<int>(m_waiters.size());
}
