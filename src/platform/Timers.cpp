#include "platform/Timers.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

class SystemTimers : public Timers {
public:
    std::shared_ptr<Call> after(std::chrono::milliseconds delay, QObject *context, std::function<void()> fn) override {
        auto call = std::make_shared<Call>();
        // Qt counts a timer's milliseconds in an int.
        delay = std::min(delay, std::chrono::milliseconds(std::numeric_limits<int>::max()));
        // A cancelled call's timer still runs out and finds nothing to do: debounces restart
        // far less often than their delay passes, so few such timers are ever alive at once.
        auto start = [call, delay, context, fn = std::move(fn)] {
            QTimer::singleShot(delay, context, [call, fn] {
                if (call->take()) fn();
            });
        };
        // A timer belongs to the thread that starts it, which must run an event loop: the
        // context's thread does, a pipe-reading thread does not.
        if (QThread::currentThread() == context->thread())
            start();
        else
            QMetaObject::invokeMethod(context, std::move(start), Qt::QueuedConnection);
        return call;
    }
};

} // namespace

std::shared_ptr<Timers> Timers::system() {
    static const std::shared_ptr<Timers> timers = std::make_shared<SystemTimers>();
    return timers;
}
