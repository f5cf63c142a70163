#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The short notice of an OTA page (an address was copied). It clears itself 1.8 s after it was
// set, unless a newer notice replaced it meanwhile; the newer one is cleared by its own timer.
class OTAToast : public QObject {
    Q_OBJECT
public:
    static constexpr int durationMs = 1800;
    // Runs done after ms on the GUI thread while context lives; tests replace it to drive time.
    using Scheduler = std::function<void(int ms, QObject *context, std::function<void()> done)>;

    explicit OTAToast(QObject *parent = nullptr);

    const QString &message() const { return m_message; }
    void show(const QString &text);
    void setScheduler(Scheduler scheduler) { m_scheduler = std::move(scheduler); }

signals:
    void changed();

private:
    QString m_message;
    Scheduler m_scheduler;
};
