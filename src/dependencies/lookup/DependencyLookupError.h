#pragma once

#include "base/DovenrikError.h"

#include <QString>

// Why the newest version of one dependency could not be found; message() is what the dependency
// list shows for it.
class DependencyLookupError : public DovenrikError {
public:
    // unreachable: the repository's host could not be reached (no name for it, no connection),
    // as when the computer is offline.
    enum class Kind { timedOut, commandFailed, httpStatus, invalidRequest, gitNotFound, unreachable };

    static DependencyLookupError timedOut(const QString &label);
    static DependencyLookupError commandFailed(const QString &message);
    static DependencyLookupError httpStatus(qint64 status, const QString &url);
    static DependencyLookupError invalidRequest(const QString &message);
    static DependencyLookupError gitNotFound();
    static DependencyLookupError unreachable(const QString &message);
    // The host's name could not be looked up, or no connection to it could be made.
    static DependencyLookupError hostNotFound(const QString &host);
    static DependencyLookupError connectionFailed(const QString &host);

    Kind kind() const { return m_kind; }
    // The HTTP status of httpStatus, else 0.
    qint64 status() const { return m_status; }

private:
    DependencyLookupError(Kind kind, QString message, qint64 status = 0)
        : DovenrikError(std::move(message)), m_kind(kind), m_status(status) {}

    Kind m_kind;
    qint64 m_status;
};
