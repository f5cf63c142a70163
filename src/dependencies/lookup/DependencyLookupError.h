#pragma once

#include "base/DovenrikError.h"

#include <QString>

// Why the newest version of one dependency could not be found; message() is what the dependency
// list shows for it.
class DependencyLookupError : public DovenrikError {
public:
    enum class Kind { timedOut, commandFailed, httpStatus, invalidRequest, gitNotFound };

    static DependencyLookupError timedOut(const QString &label);
    static DependencyLookupError commandFailed(const QString &message);
    static DependencyLookupError httpStatus(qint64 status, const QString &url);
    static DependencyLookupError invalidRequest(const QString &message);
    static DependencyLookupError gitNotFound();

    Kind kind() const { return m_kind; }
    // The HTTP status of httpStatus, else 0.
    qint64 status() const { return m_status; }

private:
    DependencyLookupError(Kind kind, QString message, qint64 status = 0)
        : DovenrikError(std::move(message)), m_kind(kind), m_status(status) {}

    Kind m_kind;
    qint64 m_status;
};
