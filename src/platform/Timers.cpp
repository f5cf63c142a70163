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
            // Precise: Qt's default coarse timer may end a wait of two seconds or more up to 5 %
            // early, and a wait that a server's Retry-After or a rule sets must not end before it.
            // The timer is the context's child, so it goes with the context.
            auto *timer = new QTimer(context);
            timer->setObjectName(QStringLiteral("timersCall"));
            timer->setTimerType(Qt::PreciseTimer);
            timer->setSingleShot(true);
            QObject::connect(timer, &QTimer::timeout, timer, [timer, call, fn] {
                timer->deleteLater();
                if (call->take()) fn();
            });
            timer->start(delay);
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
