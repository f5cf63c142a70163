#include "platform/CancellationToken.h"

#include <vector>

std::shared_ptr<CancellationToken> CancellationToken::createLinked(const std::shared_ptr<CancellationToken> &parent) {
    auto child = create();
    if (!parent)
        return child;
    // The parent holds the child only weakly: a child that is gone is simply not cancelled.
    std::weak_ptr<CancellationToken> weakChild = child;
    child->m_parent = parent;
    child->m_parentHandler = parent->addHandler([weakChild] {
        if (const auto token = weakChild.lock())
            token->cancel();
    });
    return child;
}

CancellationToken::~CancellationToken() {
    if (m_parentHandler == 0)
        return;
    if (const auto parent = m_parent.lock())
        parent->removeHandler(m_parentHandler);
}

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

std::size_t CancellationToken::handlerCount() const {
    std::lock_guard lock(m_mutex);
    return m_handlers.size();
}
