#include "platform/WriteBehind.h"

#include "platform/AtomicFile.h"
#include "platform/OffThreadTask.h"
#include "platform/SystemErrorText.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>

#include <atomic>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcWriteBehind, "dovenrik.writebehind")

// The writes on their way, shared by the thread that makes them and the worker.
struct WriteBehind::Shared {
    struct Entry {
        Content content;
        quint64 version = 0;
    };

    QFileDevice::Permissions permissions;
    std::mutex lock;
    QHash<QString, Entry> pending;
    QHash<QString, Entry> failed;
    QSet<QString> keepAside;
    QString lastError;
    quint64 lastVersion = 0;
    bool scheduled = false;
    std::atomic<qint64> lastWriteMs{0};
    // Held while a file is written: one write at a time, and none older than the one its file
    // holds already.
    std::mutex file;
    QHash<QString, quint64> writtenVersions;

    quint64 nextVersion() {
        const std::lock_guard<std::mutex> hold(lock);
        return ++lastVersion;
    }

    bool takeKeepAside(const QString &path) {
        const std::lock_guard<std::mutex> hold(lock);
        return keepAside.remove(path);
    }

    bool put(const QString &path, quint64 version, const std::optional<QByteArray> &bytes, bool keptAsideFirst,
             QString *error) {
        const std::lock_guard<std::mutex> hold(file);
        if (version < writtenVersions.value(path)) return true;
        // The unreadable file is not replaced before a copy of it is safe.
        if (keptAsideFirst && QFileInfo::exists(path) && !AtomicFile::keepAside(path)) {
            if (error) *error = QCoreApplication::translate("WriteBehind", "읽을 수 없는 파일을 옆에 남겨 두지 못했습니다");
            return false;
        }
        bool ok = false;
        if (bytes) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            ok = AtomicFile::write(path, *bytes, error, permissions);
        } else if (QFileInfo::exists(path) &&
                   ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), R_OK, AT_EACCESS) != 0) {
            // What cannot be read is not removed either, as it is not replaced (AtomicFile).
            if (error) *error = SystemErrorText::describe(errno);
        } else {
            QFile file(path);
            ok = !file.exists() || file.remove();
            if (!ok && error) *error = SystemErrorText::describe(file);
        }
        if (!ok) return false;
        writtenVersions.insert(path, version);
        return true;
    }

    void succeeded(const QString &path, quint64 version) {
        const std::lock_guard<std::mutex> hold(lock);
        if (const auto it = failed.constFind(path); it != failed.constEnd() && it->version < version) failed.erase(it);
        if (failed.isEmpty()) lastError.clear();
    }

    void failedWith(const QString &path, Entry entry, bool keptAsideFirst, const QString &reason) {
        const std::lock_guard<std::mutex> hold(lock);
        lastError = reason;
        // Asked again: when the copy was made, the next one finds it and makes none.
        if (keptAsideFirst) keepAside.insert(path);
        if (!pending.contains(path)) failed.insert(path, std::move(entry));
    }
};

WriteBehind::WriteBehind(const QString &name, QFileDevice::Permissions permissions, QObject *parent)
    : QObject(parent), m_shared(std::make_shared<Shared>()), m_queue(name) {
    m_shared->permissions = permissions;
}

WriteBehind::~WriteBehind() {
    m_queue.waitForDone();
}

void WriteBehind::write(const QString &path, Content content) {
    {
        const std::lock_guard<std::mutex> hold(m_shared->lock);
        m_shared->pending.insert(path, Shared::Entry{std::move(content), ++m_shared->lastVersion});
    }
    schedule();
}

bool WriteBehind::writeNow(const QString &path, const QByteArray &bytes, QString *error) {
    const quint64 version = m_shared->nextVersion();
    const bool keptAsideFirst = m_shared->takeKeepAside(path);
    QString reason;
    if (m_shared->put(path, version, bytes, keptAsideFirst, &reason)) {
        m_shared->succeeded(path, version);
        return true;
    }
    qCWarning(lcWriteBehind) << "cannot write" << path << reason;
    if (keptAsideFirst) {
        const std::lock_guard<std::mutex> hold(m_shared->lock);
        m_shared->keepAside.insert(path);
    }
    if (error) *error = reason;
    return false;
}

void WriteBehind::keepAsideBeforeWriting(const QString &path) {
    const std::lock_guard<std::mutex> hold(m_shared->lock);
    m_shared->keepAside.insert(path);
}

void WriteBehind::schedule() {
    {
        const std::lock_guard<std::mutex> hold(m_shared->lock);
        // What failed before goes with this write, unless a newer write of its file waits.
        for (auto it = m_shared->failed.begin(); it != m_shared->failed.end(); ++it)
            if (!m_shared->pending.contains(it.key())) m_shared->pending.insert(it.key(), it.value());
        m_shared->failed.clear();
        if (m_shared->scheduled) return;
        m_shared->scheduled = true;
    }
    // One worker writes until nothing waits: what is written while a file goes down goes out
    // together once it is done, the newest of each file only.
    runOffThread(m_queue, [shared = m_shared] {
        bool allWritten = true;
        while (true) {
            QHash<QString, Shared::Entry> batch;
            QSet<QString> asideFirst;
            {
                const std::lock_guard<std::mutex> hold(shared->lock);
                batch.swap(shared->pending);
                if (batch.isEmpty()) {
                    shared->scheduled = false;
                    break;
                }
                for (auto it = batch.cbegin(); it != batch.cend(); ++it)
                    if (shared->keepAside.remove(it.key())) asideFirst.insert(it.key());
            }
            for (auto it = batch.begin(); it != batch.end(); ++it) {
                QElapsedTimer took;
                took.start();
                std::optional<QByteArray> bytes;
                try {
                    bytes = it->content();
                } catch (...) {
                    // What cannot be put together leaves the file as it was, and is not tried again.
                    qCWarning(lcWriteBehind) << "cannot encode" << it.key();
                    continue;
                }
                QString reason;
                const bool ok = shared->put(it.key(), it->version, bytes, asideFirst.contains(it.key()), &reason);
                shared->lastWriteMs = took.elapsed();
                if (ok) {
                    shared->succeeded(it.key(), it->version);
                    continue;
                }
                qCWarning(lcWriteBehind) << "cannot write" << it.key() << reason;
                allWritten = false;
                shared->failedWith(it.key(), std::move(it.value()), asideFirst.contains(it.key()), reason);
            }
        }
        return allWritten;
    }).then(this, [this](const Outcome<bool> &outcome) { emit written(outcome.ok() && outcome.value()); });
}

bool WriteBehind::flush() {
    m_queue.waitForDone();
    const std::lock_guard<std::mutex> hold(m_shared->lock);
    return m_shared->failed.isEmpty() && m_shared->pending.isEmpty();
}

std::chrono::milliseconds WriteBehind::lastWriteTook() const {
    return std::chrono::milliseconds(m_shared->lastWriteMs.load());
}

QString WriteBehind::lastError() const {
    const std::lock_guard<std::mutex> hold(m_shared->lock);
    return m_shared->lastError;
}

bool WriteBehind::isIdle() const {
    const std::lock_guard<std::mutex> hold(m_shared->lock);
    return !m_shared->scheduled && m_shared->pending.isEmpty() && m_shared->failed.isEmpty();
}
