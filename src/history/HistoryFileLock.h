#pragma once

#include <QString>

// Holds an exclusive lock on "history.jsonl.lock" in a history folder while it lives. Every
// read-modify-write of history.jsonl runs under it, so a second running instance that rewrites
// the file has read the first one's appends before it replaces the file. The system drops the
// lock when the process ends, a crash included. A missing folder is not created: there is nothing
// to guard yet. A lock file that cannot be opened as a plain file of its own (a symbolic link, a
// folder or a pipe in its place, no permission) or locked is a failure: the caller must leave
// history.jsonl alone and report errorMessage(), since working unlocked could lose records.
class HistoryFileLock {
public:
    explicit HistoryFileLock(const QString &historyFolder);
    ~HistoryFileLock();
    HistoryFileLock(const HistoryFileLock &) = delete;
    HistoryFileLock &operator=(const HistoryFileLock &) = delete;

    bool isLocked() const { return m_fd >= 0; }
    bool failed() const { return !m_error.isEmpty(); }
    // Korean text for the user; empty unless failed().
    const QString &errorMessage() const { return m_error; }

private:
    int m_fd = -1;
    QString m_error;
};
