#pragma once

#include <memory>

// Gates that work on other threads stops at until the test opens them, to see the state while
// that work is under way or to end pieces of it in an order the test picks. Whatever is still
// closed opens when the gates go: a failed ASSERT leaves the test early, and the held work then
// ends, so the failure is told at once with its line rather than when ctest's timeout ends a
// hung process. Declare the gates after whatever the held work runs on (a queue of the test's
// own, say, whose end waits for that work) and after what the work writes to.
//
// The held work takes a copy (gates are shared), so a gate it reaches after the test has gone
// still opens at once.
class HeldGates {
public:
    explicit HeldGates(int count);
    ~HeldGates();
    // A copy for the held work: it shares the gates, and its end opens none of them.
    HeldGates(const HeldGates &other) : m_state(other.m_state), m_owner(false) {}
    HeldGates &operator=(const HeldGates &) = delete;

    // In the held work: counts the arrival, then waits until gate index opens.
    void pass(int index) const;
    // How many have arrived at any gate so far.
    int arrived() const;
    void open(int index);

private:
    struct State;
    std::shared_ptr<State> m_state;
    // Only the test's own gates open everything when they go, not the work's copies.
    bool m_owner = true;
};
