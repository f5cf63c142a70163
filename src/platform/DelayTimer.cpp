#include "platform/DelayTimer.h"

#include <utility>

namespace {

std::shared_ptr<Timers> &delayTimers() {
    static std::shared_ptr<Timers> timers = Timers::system();
    return timers;
}

} // namespace

DelayTimer::DelayTimer(QObject *parent) : QObject(parent) {}

DelayTimer::~DelayTimer() { stop(); }

void DelayTimer::start(std::chrono::milliseconds delay) {
    stop();
    m_call = delayTimers()->after(delay, this, [this] { emit timeout(); });
}

void DelayTimer::stop() {
    if (m_call) m_call->cancel();
    m_call.reset();
}

bool DelayTimer::isActive() const { return m_call && m_call->isPending(); }

void DelayTimer::singleShot(std::chrono::milliseconds delay, QObject *context, std::function<void()> action) {
    delayTimers()->after(delay, context, std::move(action));
}

void DelayTimer::useTimers(std::shared_ptr<Timers> timers) {
    delayTimers() = timers ? std::move(timers) : Timers::system();
}
