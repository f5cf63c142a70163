#include "platform/DelayTimer.h"


#include <algorithm>
#include <vector>

namespace {

struct Manual {
    bool installed = false;
    std::chrono::milliseconds now{0};
    quint64 nextOrder = 0;
    std::vector<DelayTimer *> waiting;
};

Manual &manual() {
    static Manual state;
    return state;
}

void forget(DelayTimer *timer) {
    auto &waiting = manual().waiting;
    waiting.erase(std::remove(waiting.begin(), waiting.end(), timer), waiting.end());
}

} // namespace

DelayTimer::DelayTimer(QObject *parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &DelayTimer::timeout);
}

DelayTimer::~DelayTimer() { forget(this); }

void DelayTimer::start(std::chrono::milliseconds delay) {
    Manual &state = manual();
    if (!state.installed) {
        m_timer.start(delay);
        return;
    }
    m_timer.stop();
    if (!m_manualActive)
        state.waiting.push_back(this);
    m_manualActive = true;
    m_manualDue = state.now + std::max(delay, std::chrono::milliseconds(0));
    m_order = ++state.nextOrder;
}

void DelayTimer::stop() {
    m_timer.stop();
    if (m_manualActive)
        forget(this);
    m_manualActive = false;
}

bool DelayTimer::isActive() const { return m_timer.isActive() || m_manualActive; }

void DelayTimer::singleShot(std::chrono::milliseconds delay, QObject *context, std::function<void()> action) {
    if (!manual().installed) {
        QTimer::singleShot(delay, context, std::move(action));
        return;
    }
    auto *timer = new DelayTimer(context);
    timer->m_once = std::move(action);
    timer->start(delay);
}

void DelayTimer::fire() {
    if (!m_once) {
        emit timeout();
        return;
    }
    // The action may destroy the context and with it this timer: nothing of it is used after.
    const std::function<void()> action = std::move(m_once);
    m_once = nullptr;
    deleteLater();
    action();
}

ManualTime::ManualTime() {
    Manual &state = manual();
    Q_ASSERT_X(!state.installed, "ManualTime", "only one manual time at a time");
    state = Manual{};
    state.installed = true;
}

ManualTime::~ManualTime() {
    Manual &state = manual();
    for (DelayTimer *timer : state.waiting)
        timer->m_manualActive = false;
    state = Manual{};
}

void ManualTime::advance(std::chrono::milliseconds span) {
    Manual &state = manual();
    const std::chrono::milliseconds target = state.now + std::max(span, std::chrono::milliseconds(0));
    while (true) {
        const auto next = std::min_element(state.waiting.begin(), state.waiting.end(), [](DelayTimer *a, DelayTimer *b) {
            return a->m_manualDue != b->m_manualDue ? a->m_manualDue < b->m_manualDue : a->m_order < b->m_order;
        });
        if (next == state.waiting.end() || (*next)->m_manualDue > target)
            break;
        DelayTimer *timer = *next;
        state.waiting.erase(next);
        timer->m_manualActive = false;
        state.now = timer->m_manualDue;
        timer->fire();
    }
    state.now = target;
}

std::chrono::milliseconds ManualTime::now() const { return manual().now; }

int ManualTime::pendingCount() const { return static_cast<int>(manual().waiting.size()); }
