#pragma once

#include "base/DovenrikError.h"
#include "inspection/ArtifactInspection.h"
#include "platform/Defaults.h"
#include "platform/FileReveal.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

// Stand-ins for the OTA controllers' reader and writer that hold each call until the test lets
// it go, so a test decides which of two overlapping reads or writes ends first.
template <typename Result>
class HeldCalls {
public:
    // The next call for key returns result (or throws error) once released.
    void prepare(const QString &key, std::optional<Result> result, const QString &error = {}) {
        QMutexLocker locker(&m_lock);
        Entry &e = entry(key);
        e.result = std::move(result);
        e.error = error;
    }
    void release(const QString &key) {
        std::shared_ptr<QSemaphore> gate;
        {
            QMutexLocker locker(&m_lock);
            gate = entry(key).gate;
        }
        gate->release();
    }
    int calls(const QString &key) {
        QMutexLocker locker(&m_lock);
        return entry(key).calls;
    }
    // Runs on the controller's worker thread.
    Result call(const QString &key) {
        std::shared_ptr<QSemaphore> gate;
        {
            QMutexLocker locker(&m_lock);
            Entry &e = entry(key);
            ++e.calls;
            gate = e.gate;
        }
        gate->acquire();
        QMutexLocker locker(&m_lock);
        const Entry &e = entry(key);
        if (!e.result)
            throw DovenrikError(e.error);
        return *e.result;
    }

private:
    struct Entry {
        std::shared_ptr<QSemaphore> gate = std::make_shared<QSemaphore>();
        std::optional<Result> result;
        QString error;
        int calls = 0;
    };
    Entry &entry(const QString &key) { return m_entries[key]; }

    QMutex m_lock;
    QHash<QString, Entry> m_entries;
};

// A fixture for one OTA page's generator whose reads and writes wait until the test releases
// them; every write request is recorded.
template <typename Generator>
class HeldGenerator : public ::testing::Test {
protected:
    using Output = typename Generator::Output;
    using Request = typename Generator::Request;

    QTemporaryDir temp;
    Defaults defaults{temp.filePath(QStringLiteral("settings.json"))};
    HeldCalls<ArtifactInspection> reads;
    HeldCalls<Output> writes;
    QList<Request> requests;
    QMutex requestLock;

    std::unique_ptr<Generator> make() {
        return std::make_unique<Generator>(
            defaults, [this](const QString &path) { return reads.call(path); },
            [this](const Request &request) {
                {
                    QMutexLocker locker(&requestLock);
                    requests << request;
                }
                return writes.call(request.artifactPath);
            });
    }
};

// Records what would be shown in the file manager.
class RecordingReveal : public FileReveal {
public:
    RecordingReveal() { FileReveal::setInstance(this); }
    ~RecordingReveal() override { FileReveal::setInstance(nullptr); }
    void reveal(const QStringList &paths) override { revealed << paths; }
    void revealUnasked(const QStringList &paths, Failed) override { revealed << paths; }
    QStringList revealed;
};

// Collects the toast timers instead of starting them, so the test decides when 1.8 s have passed.
struct ManualTimers {
    QList<std::function<void()>> pending;
    std::function<void(int, QObject *, std::function<void()>)> scheduler() {
        return [this](int ms, QObject *, std::function<void()> done) {
            EXPECT_EQ(ms, 1800);
            pending << std::move(done);
        };
    }
    void fire(int index) { pending.at(index)(); }
};
