#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

// The one write an editor or a tool screen runs at a time: while its progress text is set no
// other write starts, and the text is cleared however the write ends.
//
// A hold may outlive its gate: a coroutine that holds it can still be suspended when the object
// owning the gate is destroyed, and its frame ends later. The hold then lets go without touching
// the gate, so no caller has to remember to abandon it.
class BusyGate {
public:
    // Called after every change of the text.
    explicit BusyGate(std::function<void()> changed = {})
        : m_self(std::make_shared<BusyGate *>(this)), m_changed(std::move(changed)) {}
    BusyGate(const BusyGate &) = delete;
    BusyGate &operator=(const BusyGate &) = delete;

    const QString &busyAction() const { return m_action; }
    bool isBusy() const { return !m_action.isEmpty(); }
    // Why another write cannot start now, naming the one under way; empty while none runs.
    QString refusal() const {
        if (!isBusy()) return {};
        return QCoreApplication::translate("BusyGate", "다른 작업이 진행 중입니다 (%1). 끝난 뒤 다시 하세요.")
            .arg(m_action);
    }

    class Hold {
    public:
        Hold() = default;
        Hold(Hold &&other) noexcept : m_gate(std::exchange(other.m_gate, {})) {}
        Hold &operator=(Hold &&) = delete;
        ~Hold() {
            if (const std::shared_ptr<BusyGate *> gate = m_gate.lock())
                (*gate)->release();
        }
        explicit operator bool() const { return !m_gate.expired(); }

    private:
        friend class BusyGate;
        explicit Hold(std::weak_ptr<BusyGate *> gate) : m_gate(std::move(gate)) {}
        std::weak_ptr<BusyGate *> m_gate;
    };

    // An empty hold when another write is running; the text stays until the hold ends.
    Hold begin(const QString &action) {
        if (isBusy() || action.isEmpty()) return Hold();
        m_action = action;
        if (m_changed) m_changed();
        return Hold(m_self);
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
    // The gate's own address, shared with its holds only as weak references: it goes with the gate.
    std::shared_ptr<BusyGate *> m_self;
    QString m_action;
    std::function<void()> m_changed;
};
