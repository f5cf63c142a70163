#pragma once

#include <QString>

#include <memory>

class QThreadPool;

// Where background work runs. Almost everything runs on the shared workers; a queue of its own
// is for work that must run one item at a time in the order it was posted (a serial queue:
// writes of one file, of one output folder), or that holds a thread for a long time and must not
// crowd out the rest (child processes, device tools).
class WorkQueue {
public:
    // The program's shared workers (Qt's global pool, which the application waits for when it
    // quits).
    static WorkQueue &shared();
    // Workers for work that spends its time waiting on something slow: a child process, a
    // keyring prompt, a network read. As many as such waits need, so one never holds a shared
    // worker that inspection, lists and saves wait for (Qt's pool has as many as the machine has
    // cores, two on a small one). Never destroyed, so quitting never waits for a tool.
    static WorkQueue &waiting();

    // A queue of its own with at most maxThreads workers, one by default: its work then runs
    // one item at a time, in order. Destroying it waits for what was posted to it, so an owner
    // whose work must finish before it goes (a half-written folder) keeps one as a member.
    explicit WorkQueue(const QString &name, int maxThreads = 1);
    ~WorkQueue();
    WorkQueue(const WorkQueue &) = delete;
    WorkQueue &operator=(const WorkQueue &) = delete;

    // Blocks until everything posted so far has run. For tests and shutdown paths only.
    void waitForDone();

    QThreadPool *pool() const { return m_pool; }

private:
    explicit WorkQueue(QThreadPool *shared);

    std::unique_ptr<QThreadPool> m_owned;
    QThreadPool *m_pool = nullptr;
};
