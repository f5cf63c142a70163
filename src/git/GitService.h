#pragma once

#include "base/DovenrikError.h"
#include "platform/CancellationToken.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Reads the Git state of a project folder and switches its branch by running the git tool.
// The plain operations block the calling thread until git has exited; GUI code awaits the
// *Async forms, which run them on a worker thread. Every git run has a time limit (timeoutMs)
// and its own process group, and a cancel of the given token stops it (CancellationError).
class GitService {
public:
    using Cancel = std::shared_ptr<CancellationToken>;

    struct Status {
        QString repositoryPath; // top folder of the working tree, links resolved
        QString branch;         // when detached: the short hash, or "HEAD"
        QString head;           // short hash of HEAD; empty when it could not be read
        bool isDirty = false;   // tracked files changed; untracked files never count
        bool isDetached = false;
        QStringList branches;   // local first, then remote-tracking; always holds branch

        bool operator==(const Status &) const = default;
    };

    class GitError : public DovenrikError {
    public:
        enum class Kind { gitNotFound, notARepository, invalidBranchName, commandFailed, timedOut, launchFailed };

        explicit GitError(Kind kind, const QString &detail = {});
        Kind kind() const { return m_kind; }
        // git's own first line for commandFailed, the system's text for launchFailed.
        const QString &detail() const { return m_detail; }

    private:
        static QString describe(Kind kind, const QString &detail);
        Kind m_kind;
        QString m_detail;
    };

    // Only notARepository is thrown, and CancellationError on a cancel: git failures after the
    // repository was found leave fields empty.
    static Status status(const QString &path, bool includeRemoteBranches, Cancel cancellation = nullptr);
    // Switches to a local branch, or creates a local branch tracking a remote one ("origin/x").
    static void checkout(const QString &branchName, const QString &folder, Cancel cancellation = nullptr);

    static QCoro::Task<Status> statusAsync(QString path, bool includeRemoteBranches, Cancel cancellation = nullptr);
    static QCoro::Task<void> checkoutAsync(QString branchName, QString folder, Cancel cancellation = nullptr);

    // The folder holding ".git" at or above path (64 folders at most), or nullopt.
    static std::optional<QString> repositoryRoot(const QString &path);
    // A for-each-ref listing as clean, unique names sorted by code point.
    static QStringList refNames(const QString &listing);

    // Seams for tests: another git executable (an empty string means "none found"), and the
    // longest a single git run may take before it is killed.
    static void setExecutableOverride(std::optional<QString> path);
    static void setTimeoutMs(int milliseconds);
    static int timeoutMs();

    GitService() = delete;
};
