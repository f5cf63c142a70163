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

namespace {
QString nameOf(const QObject *object) {
    QString name = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        name += QLatin1Char(' ') + object->objectName();
    return name;
}

QString byCount(const QMap<QString, int> &counts) {
    QList<std::pair<int, QString>> counted;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        counted.append({it.value(), it.key()});
    std::sort(counted.begin(), counted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList lines;
    for (const auto &[count, name] : counted)
        lines << QStringLiteral("%1 × %2").arg(count).arg(name);
    return lines.join(QStringLiteral(", "));
}
} // namespace

bool LayoutWatch::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::LayoutRequest) {
        ++m_requests;
        ++m_receivers[nameOf(watched)];
    } else if (event->type() == QEvent::Resize) {
        ++m_resizes;
    } else if (event->type() == QEvent::Timer) {
        ++m_timerEvents;
        // A timer is named by what it serves: its parent, when it is a child of one.
        QString name = nameOf(watched);
        if (const QObject *owner = watched->parent())
            name += QStringLiteral(" in ") + nameOf(owner);
        ++m_timerReceivers[name];
    }
    return false;
}

QString LayoutWatch::receivers() const { return byCount(m_receivers); }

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
    m_timerReceivers.clear();
    const int before = m_requests;
    const int timersBefore = m_timerEvents;
    const std::chrono::nanoseconds start = processorTime();
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    Idle idle;
    idle.requests = m_requests - before;
    // Less the one that ends the second.
    idle.timerEvents = std::max(0, m_timerEvents - timersBefore - 1);
    idle.timerReceivers = byCount(m_timerReceivers);
    idle.processorTime = std::chrono::duration_cast<std::chrono::milliseconds>(processorTime() - start);
    idle.receivers = receivers();
    return idle;
}

LayoutWatch::Idle LayoutWatch::restingSecond(int tries) {
    Idle idle;
    for (int second = 0; second < tries; ++second) {
        idle = idleSecond();
        if (idle.requests == 0 && idle.timerEvents < restingTimerEvents &&
            idle.processorTime.count() < restingProcessorMs)
            break;
    }
    return idle;
}
