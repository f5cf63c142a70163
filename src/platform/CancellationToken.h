#pragma once

#include "base/DovenrikError.h"

#include <QCoreApplication>

#include <functional>
#include <map>
#include <memory>
#include <mutex>

// The cancel state of one piece of work (a build, an upload, one tool run). Anyone holding the
// token can cancel; the work checks isCancelled() at its await points and registers handlers
// that stop what it is waiting for (a child process, a request). Thread-safe.
//
// Tokens link parent to child: a child is cancelled when its parent is, while cancelling a
// child leaves its parent alone, so one step of a job (a tool run with a time limit of its own)
// can end without ending the job. A child holds no reference to its parent and releases its
// link when it goes away.
class CancellationToken {
public:
    static std::shared_ptr<CancellationToken> create() { return std::make_shared<CancellationToken>(); }
    // A token that a cancel of parent reaches as well; cancelled at once when parent already
    // is. A null parent gives a token of its own.
    static std::shared_ptr<CancellationToken> createLinked(const std::shared_ptr<CancellationToken> &parent);

    CancellationToken() = default;
    ~CancellationToken();
    CancellationToken(const CancellationToken &) = delete;
    CancellationToken &operator=(const CancellationToken &) = delete;

    void cancel();
    bool isCancelled() const;

    // Runs handler once when the token is cancelled; at once (on this thread) when it already is.
    // Returns an id for removeHandler.
    int addHandler(std::function<void()> handler);
    void removeHandler(int id);
    // Handlers still waiting, links to children included: a long-lived token that many short
    // runs link to must not grow with them.
    std::size_t handlerCount() const;

private:
    mutable std::mutex m_mutex;
    bool m_cancelled = false;
    int m_nextId = 1;
    std::map<int, std::function<void()>> m_handlers;
    // Set once by createLinked, before the token is shared.
    std::weak_ptr<CancellationToken> m_parent;
    int m_parentHandler = 0;
};

// Thrown by work that ended because it was cancelled. Callers tell it from a failure by type.
class CancellationError : public DovenrikError {
public:
    // Kept as what it says: a record of a cancel reads in the language it is read in.
    CancellationError()
        : DovenrikError(StoredText::translated("CancellationError", QT_TRANSLATE_NOOP("CancellationError", "취소됨"))) {
    }
};

// Removes a handler when the awaiting scope ends, so a token that outlives the work does not
// call into it.
class CancellationRegistration {
public:
    CancellationRegistration(std::shared_ptr<CancellationToken> token, std::function<void()> handler)
        : m_token(std::move(token)) {
        if (m_token)
            m_id = m_token->addHandler(std::move(handler));
    }
    ~CancellationRegistration() {
        if (m_token)
            m_token->removeHandler(m_id);
    }
    CancellationRegistration(const CancellationRegistration &) = delete;
    CancellationRegistration &operator=(const CancellationRegistration &) = delete;

private:
    std::shared_ptr<CancellationToken> m_token;
    int m_id = 0;
};
