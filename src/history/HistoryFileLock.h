#pragma once

#include <QString>

// Holds an exclusive lock on "history.jsonl.lock" in a history folder while it lives. Every
// read-modify-write of history.jsonl runs under it, so a second running instance that rewrites
// the file has read the first one's appends before it replaces the file. The system drops the
// lock when the process ends, a crash included. A missing folder is not created: there is nothing
// to guard yet. When the lock file cannot be made (a read-only folder), the work goes on unlocked:
// nothing can be written there either.
class HistoryFileLock {
public:
    explicit HistoryFileLock(const QString &historyFolder);
    ~HistoryFileLock();
    HistoryFileLock(const HistoryFileLock &) = delete;
    HistoryFileLock &operator=(const HistoryFileLock &) = delete;

    bool isLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
