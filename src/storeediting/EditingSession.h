#pragma once

#include "platform/BusyGate.h"
#include "platform/ResultGuard.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// How a store listing editor reads and writes the listing of the owner it shows (an App Store
// version, a Google Play app): a read belongs to the owner selected when it began and applies only
// while that owner is still selected and no write reached the store since it began; a write runs
// alone under the busy gate, is sent to the owner selected when it began, and is recorded against
// that owner whatever is selected when it ends. Only a write whose owner is still selected shows
// its outcome on screen and reads the listing again. Both store editors hold one; each supplies
// what its owner is, its requests and where its outcomes go.
namespace StoreEditing {

template <typename Owner> class Session {
public:
    // controller: the object the results come back to, which holds the session. selected: the
    // owner shown now; it is asked only while the controller exists.
    Session(const QObject *controller, std::function<Owner()> selected, std::shared_ptr<BusyGate> gate)
        : m_controller(controller), m_selected(std::move(selected)), m_gate(std::move(gate)) {}
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    Owner selected() const { return m_selected(); }
    BusyGate &gate() const { return *m_gate; }
    const std::shared_ptr<BusyGate> &sharedGate() const { return m_gate; }
    bool isWriting() const { return m_gate->isBusy(); }

    // ---- Reading ------------------------------------------------------------------------------
    // A read of the selected owner's listing begins; every earlier one goes stale.
    ResultGuard beginRead() {
        return ResultGuard(m_controller, m_reads).whileSelected(m_selected, m_selected()).whileSame([this] {
            return m_landings.current();
        });
    }
    // Every read under way goes stale: the selection changed.
    void dropReads() { m_reads.invalidate(); }
    // No read began after this one (it may be stale all the same): what a read shows while it
    // runs, such as a loading flag, is its own to clear.
    bool isNewestRead(const ResultGuard &read) const { return read.request() == m_reads.current(); }

    // ---- Writing ------------------------------------------------------------------------------
    // One write, from the moment it took the gate: the owner it is sent to, taken then, and the
    // gate's hold, which keeps the busy text until the write is done with (however it ends).
    class Write {
    public:
        Write(Write &&) noexcept = default;
        Write &operator=(Write &&) = delete;

        const Owner &owner() const { return m_owner; }
        // The controller still exists: the outcome can be recorded against owner().
        bool ownerAlive() const { return m_guard.ownerAlive(); }
        // owner() is still the one shown: its outcome may show, and its listing be read again.
        bool stillSelected() const { return m_guard.stillCurrent(); }
        // Something reached the store: a read that began before it holds an older listing and
        // must never be carried onto the draft. Nothing once the controller is gone.
        void landed() const {
            if (m_guard.ownerAlive()) m_session->m_landings.invalidate();
        }
        // A new progress text for the write.
        void update(const QString &text) const {
            if (m_guard.ownerAlive()) m_session->gate().update(text);
        }

    private:
        friend class Session;
        Write(Session *session, BusyGate::Hold hold, Owner owner, ResultGuard guard)
            : m_session(session), m_hold(std::move(hold)), m_owner(std::move(owner)), m_guard(std::move(guard)) {}
        Session *m_session;
        BusyGate::Hold m_hold;
        Owner m_owner;
        ResultGuard m_guard;
    };

    // None while another write holds the gate.
    std::optional<Write> beginWrite(const QString &busyText) {
        BusyGate::Hold hold = m_gate->begin(busyText);
        if (!hold) return std::nullopt;
        Owner owner = m_selected();
        ResultGuard guard = ResultGuard(m_controller).whileSelected(m_selected, owner);
        return std::optional<Write>(std::in_place, Write(this, std::move(hold), std::move(owner), std::move(guard)));
    }

    // One request sent as a write: what came back, or why it failed, beside the write it was.
    template <typename Result> struct Sent {
        Write write;
        std::optional<Result> result;
        std::exception_ptr failure;
    };
    // Takes the gate, sends request(owner) for the owner selected now and marks the write as
    // landed once the store answered, refusals included (a refused write may have changed part
    // of the listing). None when another write runs, or when the controller went meanwhile.
    // Result is Done for a request that answers nothing (see answered()).
    template <typename Result>
    QCoro::Task<std::optional<Sent<Result>>> send(QString busyText,
                                                  std::function<QCoro::Task<Result>(const Owner &)> request) {
        return underGate<Result>(std::move(busyText), std::move(request), true);
    }
    // A read of something beside the listing that shows as the one action under way (the app's
    // contact details): under the gate like a write and for the owner selected now, but it
    // changes nothing on the store, so the listing's reads under way stay good.
    template <typename Result>
    QCoro::Task<std::optional<Sent<Result>>> ask(QString busyText,
                                                 std::function<QCoro::Task<Result>(const Owner &)> request) {
        return underGate<Result>(std::move(busyText), std::move(request), false);
    }

private:
    template <typename Result>
    QCoro::Task<std::optional<Sent<Result>>> underGate(QString busyText,
                                                       std::function<QCoro::Task<Result>(const Owner &)> request,
                                                       bool writes) {
        std::optional<Write> write = beginWrite(busyText);
        if (!write) co_return std::nullopt;
        std::optional<Result> result;
        std::exception_ptr failure;
        try {
            QCoro::Task<Result> sending = request(write->owner());
            result = co_await std::move(sending);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!write->ownerAlive()) co_return std::nullopt;
        if (writes) write->landed();
        co_return std::optional<Sent<Result>>(std::in_place,
                                              Sent<Result>{std::move(*write), std::move(result), failure});
    }

    const QObject *m_controller;
    std::function<Owner()> m_selected;
    std::shared_ptr<BusyGate> m_gate;
    Generation m_reads;
    // Each write's step that reached the store makes the reads begun before it stale.
    Generation m_landings;
};

// The answer of a request that answers nothing (QCoro keeps std::monostate for itself).
struct Done {};
// A request that answers nothing, as Session::send takes it.
inline QCoro::Task<Done> answered(QCoro::Task<void> request) {
    co_await std::move(request);
    co_return Done{};
}

} // namespace StoreEditing
