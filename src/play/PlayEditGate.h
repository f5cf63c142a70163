#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>

// Lets one Google Play edit be open at a time across the process: the publisher, the store
// window and the key check. Waiters are served first come, first served.
class PlayEditGate {
public:
    enum class Holder { publisher, storeClient, other };

    // The process's one gate.
    static PlayEditGate &shared();

    // Takes the gate only when nobody holds it and nobody waits.
    bool tryTakeWithoutWaiting(Holder holder);
    // Takes the gate now or calls resume (on the releasing thread) once it is handed over.
    void take(Holder holder, std::function<void()> resume);
    // Hands the gate to the first waiter, or frees it.
    void release();

    std::optional<Holder> holder() const;
    int waiterCount() const;

private:
    struct Waiter {
        Holder holder;
        std::function<void()> resume;
    };
    mutable std::mutex m_lock;
    std::optional<Holder> m_holder;
    std::deque<Waiter> m_waiters;
};
