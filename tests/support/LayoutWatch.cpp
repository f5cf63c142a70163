#include "LayoutWatch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <ctime>

namespace {
std::chrono::nanoseconds processorTime() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}
} // namespace

LayoutWatch::LayoutWatch() { QCoreApplication::instance()->installEventFilter(this); }

LayoutWatch::~LayoutWatch() { QCoreApplication::instance()->removeEventFilter(this); }

bool LayoutWatch::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::LayoutRequest) {
        ++m_requests;
        QString name = QString::fromLatin1(watched->metaObject()->className());
        if (!watched->objectName().isEmpty())
            name += QLatin1Char(' ') + watched->objectName();
        ++m_receivers[name];
    } else if (event->type() == QEvent::Resize) {
        ++m_resizes;
    }
    return false;
}

QString LayoutWatch::receivers() const {
    QList<std::pair<int, QString>> counted;
    for (auto it = m_receivers.cbegin(); it != m_receivers.cend(); ++it)
        counted.append({it.value(), it.key()});
    std::sort(counted.begin(), counted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList lines;
    for (const auto &[count, name] : counted)
        lines << QStringLiteral("%1 × %2").arg(count).arg(name);
    return lines.join(QStringLiteral(", "));
}

bool LayoutWatch::settle(int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    int quiet = 0;
    while (quiet < 3) {
        if (deadline.hasExpired())
            return false;
        const int before = m_requests + m_resizes;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
        quiet = m_requests + m_resizes == before ? quiet + 1 : 0;
    }
    return true;
}

LayoutWatch::Idle LayoutWatch::idleSecond() {
    m_receivers.clear();
    const int before = m_requests;
    const std::chrono::nanoseconds start = processorTime();
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    Idle idle;
    idle.requests = m_requests - before;
    idle.processorTime = std::chrono::duration_cast<std::chrono::milliseconds>(processorTime() - start);
    idle.receivers = receivers();
    return idle;
}

LayoutWatch::Idle LayoutWatch::restingSecond(int tries) {
    Idle idle;
    for (int second = 0; second < tries; ++second) {
        idle = idleSecond();
        if (idle.requests == 0 && idle.processorTime.count() < restingProcessorMs)
            break;
    }
    return idle;
}
