#pragma once

#include "platform/WorkQueue.h"

#include <QByteArray>
#include <QFileDevice>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Whole files written behind the caller, on a worker of their own: for what changes with every
// key or click (settings, drafts), so neither encoding a large value nor an fsync behind a busy
// disk holds the window.
//
// - Writes of one file coalesce: of those made before the worker comes to them, the newest goes
//   out and the others never do.
// - Every write is numbered as it is made, so one written at once (writeNow) is never replaced by
//   an older one the worker still had waiting.
// - A write that fails (a full disk) is kept and tried again with the next write of any file,
//   unless a newer write of its own file replaced it.
// - Every file goes down through AtomicFile: a kill leaves each one as its last finished write
//   left it, and loses only what was not written yet.
// - Destroying it waits for what was written before.
class WriteBehind : public QObject {
    Q_OBJECT
public:
    // What a file is to hold, put together on the worker; none removes the file.
    using Content = std::function<std::optional<QByteArray>()>;

    // name: the worker's thread name; permissions: of every file written (0 keeps the default).
    explicit WriteBehind(const QString &name, QFileDevice::Permissions permissions = {}, QObject *parent = nullptr);
    ~WriteBehind() override;

    void write(const QString &path, Content content);
    // Written on this thread before it returns, folder and all; false (with *error) when it could
    // not be: nothing of it is kept to be tried again.
    bool writeNow(const QString &path, const QByteArray &bytes, QString *error = nullptr);
    // The file path holds now, which the program could not read, is kept aside (AtomicFile::
    // keepAside) before the next write replaces or removes it; when it cannot be, nothing is written.
    void keepAsideBeforeWriting(const QString &path);

    // Blocks until what was written so far is on disk; false while some of it could not be. For
    // tests and quitting, never on a path the user waits on.
    bool flush();
    // Nothing waits, is being written or failed.
    bool isIdle() const;
    // Why the last write the worker could not put down failed, in the system's words; empty once
    // a later one succeeded.
    QString lastError() const;
    // How long the worker took for its last file, putting it together and writing it: a caller
    // that writes a large file over and over waits at least this long between its writes, so the
    // worker is never busy with them more than half the time.
    std::chrono::milliseconds lastWriteTook() const;

signals:
    // The worker wrote what waited for it; allWritten is false when some of it failed (it is kept
    // for the next write). On the thread that owns this object.
    void written(bool allWritten);

private:
    struct Shared;
    void schedule();

    std::shared_ptr<Shared> m_shared;
    // Last: destroyed first, it waits for the writes under way.
    WorkQueue m_queue;
};
