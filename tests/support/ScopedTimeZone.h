#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// Runs a test body in a fixed time zone, restoring the machine's afterwards.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char *zone) : m_saved(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone() {
        if (m_had)
            qputenv("TZ", m_saved);
        else
            qunsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone &) = delete;
    ScopedTimeZone &operator=(const ScopedTimeZone &) = delete;

private:
    QByteArray m_saved;
    bool m_had;
};
