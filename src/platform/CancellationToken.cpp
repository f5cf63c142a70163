#include "platform/CancellationToken.h"

#include <vector>

void CancellationToken::cancel() {
    std::vector<std::function<void()>> handlers;
    {
        std::lock_guard lock(m_mutex);
        if (m_cancelled)
            return;
        m_cancelled = true;
        for (auto &[id, handler] : m_handlers)
            handlers.push_back(std::move(handler));
        m_handlers.clear();
    }
    // Outside the lock: a handler may touch the token again.
    for (auto &handler : handlers)
        handler();
}

bool CancellationToken::isCancelled() const {
    std::lock_guard lock(m_mutex);
    return m_cancelled;
}

int CancellationToken::addHandler(std::function<void()> handler) {
    {
        std::lock_guard lock(m_mutex);
        if (!m_cancelled) {
            const int id = m_nextId++;
            m_handlers.emplace(id, std::move(handler));
            return id;
        }
    }
    handler();
    return 0;
}

void CancellationToken::removeHandler(int id) {
    std::lock_guard lock(m_mutex);
    m_handlers.erase(id);
}
