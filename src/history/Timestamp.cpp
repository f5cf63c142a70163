#include "history/Timestamp.h"

#include <chrono>
#include <cmath>

Timestamp Timestamp::fromSecondsSince1970(double seconds) {
    if (!std::isfinite(seconds))
        return Timestamp();
    double whole = std::floor(seconds);
    double micros = std::round((seconds - whole) * 1'000'000.0);
    if (micros >= 1'000'000.0) {
        whole += 1;
        micros -= 1'000'000.0;
    }
    return Timestamp(qint64(whole) * 1'000'000 + qint64(micros));
}

Timestamp Timestamp::fromDateTime(const QDateTime &dateTime) {
    return Timestamp(dateTime.toMSecsSinceEpoch() * 1000);
}

Timestamp Timestamp::now() {
    using namespace std::chrono;
    return Timestamp(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}

QDateTime Timestamp::toDateTime() const {
    // Floor division keeps dates before 1970 on the right millisecond.
    qint64 ms = m_microseconds / 1000;
    if (m_microseconds % 1000 < 0)
        --ms;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

Timestamp Timestamp::addSeconds(double seconds) const {
    return Timestamp(m_microseconds + qint64(std::llround(seconds * 1'000'000.0)));
}
