#include "ManualTimers.h"

#include "platform/DelayTimer.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>

std::shared_ptr<Timers::Call> ManualTimers::after(std::chrono::milliseconds delay, QObject *context,
                                                  std::function<void()> fn) {
    auto call = std::make_shared<Call>();
    std::lock_guard lock(m_lock);
    m_entries.push_back(Entry{m_now + std::max(delay, std::chrono::milliseconds(0)), m_nextOrder++,
                              QPointer<QObject>(context), std::move(fn), call});
    return call;
}

void ManualTimers::advance(std::chrono::milliseconds step) {
    std::chrono::milliseconds target;
    {
        std::lock_guard lock(m_lock);
        target = m_now + step;
    }
    for (;;) {
        Entry entry;
        {
            std::lock_guard lock(m_lock);
            auto next = std::min_element(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
            if (next == m_entries.end() || next->due > target) {
                m_now = target;
                return;
            }
            entry = std::move(*next);
            m_entries.erase(next);
            m_now = entry.due;
        }
        if (!entry.context || !entry.call->take()) continue;
        if (entry.context->thread() == QThread::currentThread())
            entry.fn();
        else
            QMetaObject::invokeMethod(entry.context, std::move(entry.fn), Qt::QueuedConnection);
    }
}

int ManualTimers::pending() const {
    std::lock_guard lock(m_lock);
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                          [](const Entry &e) { return e.call->isPending() && e.context; }));
}

std::chrono::milliseconds ManualTimers::now() const {
    std::lock_guard lock(m_lock);
    return m_now;
}

void ManualTimers::dropAll() {
    std::lock_guard lock(m_lock);
    for (Entry &entry : m_entries)
        entry.call->cancel();
    m_entries.clear();
}

std::shared_ptr<Timers::Call> InstantTimers::after(std::chrono::milliseconds delay, QObject *context,
                                                   std::function<void()> fn) {
    auto call = std::make_shared<Call>();
    {
        std::lock_guard lock(m_lock);
        m_delays.push_back(delay);
    }
    QMetaObject::invokeMethod(
        context, [call, fn = std::move(fn)] { if (call->take()) fn(); }, Qt::QueuedConnection);
    return call;
}

std::vector<std::chrono::milliseconds> InstantTimers::delays() const {
    std::lock_guard lock(m_lock);
    return m_delays;
}

ManualTime::ManualTime() { DelayTimer::useTimers(m_timers); }

ManualTime::~ManualTime() {
    DelayTimer::useTimers(nullptr);
    m_timers->dropAll();
}
