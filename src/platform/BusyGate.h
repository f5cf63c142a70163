#pragma once

#include <QString>

#include <functional>

// The one write an editor or a tool screen runs at a time: while its progress text is set no
// other write starts, and the text is cleared however the write ends.
class BusyGate {
public:
    // Called after every change of the text.
    explicit BusyGate(std::function<void()> changed = {}) : m_changed(std::move(changed)) {}

    const QString &busyAction() const { return m_action; }
    bool isBusy() const { return !m_action.isEmpty(); }

    class Hold {
    public:
        Hold() = default;
        Hold(Hold &&other) noexcept : m_gate(std::exchange(other.m_gate, nullptr)) {}
        Hold &operator=(Hold &&) = delete;
        ~Hold() {
            if (m_gate) m_gate->release();
        }
        explicit operator bool() const { return m_gate != nullptr; }
        // Lets go without touching the gate: for a coroutine that finds, after a wait, that the
        // object owning the gate has been destroyed.
        void abandon() { m_gate = nullptr; }

    private:
        friend class BusyGate;
        explicit Hold(BusyGate *gate) : m_gate(gate) {}
        BusyGate *m_gate = nullptr;
    };

    // An empty hold when another write is running; the text stays until the hold ends.
    Hold begin(const QString &action) {
        if (isBusy() || action.isEmpty()) return Hold();
        m_action = action;
        if (m_changed) m_changed();
        return Hold(this);
    }

    // A new progress text for the write under way; nothing while none runs.
    void update(const QString &action) {
        if (!isBusy() || action.isEmpty()) return;
        m_action = action;
        if (m_changed) m_changed();
    }

private:
    void release() {
        m_action.clear();
        if (m_changed) m_changed();
    }
    QString m_action;
    std::function<void()> m_changed;
};
