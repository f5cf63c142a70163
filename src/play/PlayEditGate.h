#pragma once

#include "platform/CancellationToken.h"

#include <QFuture>
#include <QPromise>
#include <QUuid>

#include <QCoro/QCoroTask>

#include <deque>
#include <memory>
#include <mutex>
#include <optional>

// Lets one Google Play edit be open at a time across the process (Google allows one open edit
// per account): the publisher, the form's track list, the store console and the key check.
// Waiters are served first come, first served, and the gate passes straight from one holder to
// the next, so nobody can slip in between. The gate is held through a Lease, which gives it back
// when it goes out of scope on every path, failures and cancellations included.
class PlayEditGate {
public:
    enum class Holder { upload, trackList, storeConsole };

    // Move-only proof of holding the gate; gives it back once, at release() or destruction.
    class Lease {
    public:
        Lease() = default;
        Lease(Lease &&other) noexcept : m_gate(std::exchange(other.m_gate, nullptr)) {}
        Lease &operator=(Lease &&other) noexcept {
            if (this != &other) {
                release();
                m_gate = std::exchange(other.m_gate, nullptr);
            }
            return *this;
        }
        Lease(const Lease &) = delete;
        Lease &operator=(const Lease &) = delete;
        ~Lease() { release(); }

        bool holds() const { return m_gate != nullptr; }
        void release() {
            if (auto *gate = std::exchange(m_gate, nullptr))
                gate->release();
        }

    private:
        friend class PlayEditGate;
        explicit Lease(PlayEditGate *gate) : m_gate(gate) {}
        PlayEditGate *m_gate = nullptr;
    };

    // The process's one gate.
    static PlayEditGate &shared();

    // Takes the gate only when nobody holds it and nobody waits; never waits.
    std::optional<Lease> tryAcquire(Holder holder);
    // Waits in arrival order. Throws CancellationError when the token is cancelled before the
    // gate was handed over; a cancel after that leaves the caller holding it.
    QCoro::Task<Lease> acquire(Holder holder, std::shared_ptr<CancellationToken> cancellation = {});

    std::optional<Holder> holder() const;
    int waiterCount() const;

private:
    struct Waiter {
        QUuid id;
        Holder holder;
        std::shared_ptr<QPromise<bool>> promise;
    };

    // Hands the gate to the first waiter, or frees it. Only a Lease calls it.
    void release();
    void cancelWaiter(const QUuid &id);

    mutable std::mutex m_lock;
    std::optional<Holder> m_holder;
    std::deque<Waiter> m_waiters;
};
