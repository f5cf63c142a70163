#include "support/HeldGates.h"

#include <QSemaphore>

#include <atomic>
#include <vector>

struct HeldGates::State {
    explicit State(int count) : gates(count) {}
    std::vector<QSemaphore> gates;
    std::atomic<int> arrived{0};
};

HeldGates::HeldGates(int count) : m_state(std::make_shared<State>(count)) {}

HeldGates::~HeldGates() {
    if (!m_owner)
        return;
    for (QSemaphore &gate : m_state->gates)
        gate.release(1 << 20);
}

void HeldGates::pass(int index) const {
    ++m_state->arrived;
    QSemaphore &gate = m_state->gates.at(index);
    // An open gate lets every later arrival through too.
    gate.acquire();
    gate.release();
}

int HeldGates::arrived() const { return m_state->arrived.load(); }

void HeldGates::open(int index) { m_state->gates.at(index).release(); }
