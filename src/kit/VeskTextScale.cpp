#include "kit/VeskTextScale.h"

#include "kit/VeskSettings.h"
#include "platform/Defaults.h"

#include <QMutex>
#include <QMutexLocker>

#include <cmath>

namespace {
struct TextScaleCache {
    QMutex lock;
    double factor = 0;
    bool stale = true;
};

TextScaleCache &cache() {
    static TextScaleCache instance;
    return instance;
}
} // namespace

double VeskTextScale::snapped(double value) {
    // A later step replaces the best only when strictly closer: ties keep the lower step, and
    // NaN or infinite distances never compare closer, which leaves the smallest step.
    double best = std::abs(steps[1] - value) < std::abs(steps[0] - value) ? steps[1] : steps[0];
    for (size_t i = 2; i < steps.size(); ++i) {
        if (std::abs(steps[i] - value) < std::abs(best - value))
            best = steps[i];
    }
    return best;
}

double VeskTextScale::stepped(int count, double value) {
    const double snap = snapped(value);
    int index = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == snap)
            index = int(i);
    }
    const long long target = qBound<long long>(0, (long long)index + count, (long long)steps.size() - 1);
    return steps[size_t(target)];
}

QString VeskTextScale::percentText(double value) {
    return QString::number(std::llround(snapped(value) * 100)) + QLatin1Char('%');
}

int VeskTextScale::scaledHeight(double height, double factor) {
    return int(std::round(height * factor));
}

double VeskTextScale::factor() {
    TextScaleCache &c = cache();
    {
        QMutexLocker locker(&c.lock);
        if (!c.stale)
            return c.factor;
    }
    // Read outside the cache lock: attaching the store may invalidate the cache itself.
    const Defaults &store = VeskSettings::instance().store();
    const double stored = store.number(VeskSettings::textScaleKey, neutral);
    QMutexLocker locker(&c.lock);
    c.factor = snapped(stored);
    c.stale = false;
    return c.factor;
}

void VeskTextScale::invalidate() {
    TextScaleCache &c = cache();
    QMutexLocker locker(&c.lock);
    c.factor = 0;
    c.stale = true;
}
