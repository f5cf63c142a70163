#pragma once

#include <QAbstractEventDispatcher>
#include <QObject>
#include <QList>
#include <QPointer>
#include <QThread>

#include <functional>
#include <utility>

// Counts the requests of one kind an object starts (a project load, a key check…): each new
// request makes every earlier one stale. Lives in the object whose results it guards, and on
// its thread.
class Generation {
public:
    // The number of requests started so far.
    quint64 current() const { return m_current; }
    // Starts a request and returns its number.
    quint64 advance() { return ++m_current; }
    // Makes whatever is in flight stale without starting anything.
    void invalidate() { ++m_current; }
    bool isCurrent(quint64 request) const { return request == m_current; }

private:
    quint64 m_current = 0;
};

// Taken when background work starts; asked when its result arrives (after each co_await, or in
// a continuation) whether that result still applies: the owner still exists, no newer request of
// the same kind has started, and, where the work belongs to a selection (an app, a version, a
// key), that selection is still the one shown.
//
//     const ResultGuard guard(this, m_loadGeneration);     // a new load: older ones go stale
//     const Outcome<Lists> lists = co_await reading;
//     if (!guard.stillCurrent())
//         co_return;                                       // the form went, or a newer load won
//
// A guard is a small value: copy it into continuations and coroutines. Ask it on the owner's
// thread only.
class ResultGuard {
public:
    // Only the owner: the result applies while the owner exists.
    explicit ResultGuard(const QObject *owner) : m_owner(owner), m_ownerLoop(loopOf(owner)) {}
    // Starts a new request of generation's kind. generation belongs to owner (a member, or in
    // something owner keeps for as long as it lives).
    ResultGuard(const QObject *owner, Generation &generation)
        : m_owner(owner), m_ownerLoop(loopOf(owner)), m_generation(&generation), m_request(generation.advance()) {}
    // Joins the request of generation's kind that is under way, starting none.
    static ResultGuard current(const QObject *owner, const Generation &generation) {
        ResultGuard guard(owner);
        guard.m_generation = &generation;
        guard.m_request = generation.current();
        return guard;
    }

    // The same guard that also asks that selection() gives value: the result belongs to that
    // app, version or key, and applies only while it is the one selected. selection is only
    // called while the owner exists, so it may read the owner.
    template <typename Selection, typename Value>
    ResultGuard whileSelected(Selection selection, Value value) const {
        ResultGuard guard = *this;
        guard.m_conditions.push_back(
            [selection = std::move(selection), value = std::move(value)] { return selection() == value; });
        return guard;
    }
    // The same guard that also asks that selection() still gives what it gives now.
    template <typename Selection>
    ResultGuard whileSame(Selection selection) const {
        auto now = selection();
        return whileSelected(std::move(selection), std::move(now));
    }

    // The owner exists and nothing made this result stale.
    bool stillCurrent() const {
        if (!m_owner)
            return false;
        if (m_generation && !m_generation->isCurrent(m_request))
            return false;
        for (const auto &condition : m_conditions)
            if (!condition())
                return false;
        return true;
    }
    // The owner exists (a newer request may have replaced this one).
    bool ownerAlive() const { return !m_owner.isNull(); }

    // Hands fn to the owner's thread as an event of its own, where it runs only if the result
    // still applies by then. Callable from any thread: how a worker reports to the owner.
    //
    // The event goes to the event loop of the owner's thread, never to the owner itself: a worker
    // cannot hold the owner alive between asking whether it exists and posting to it, and an owner
    // destroyed on its own thread in that moment would take the event with it. The loop lives as
    // long as its thread; whether the owner still exists is asked there.
    template <typename Fn>
    void post(Fn fn) const {
        // An owner already gone needs no report; this also keeps a late worker from posting to a
        // loop that the application has taken down while quitting.
        if (!ownerAlive())
            return;
        QAbstractEventDispatcher *loop = m_ownerLoop.data();
        if (!loop)
            return;
        QMetaObject::invokeMethod(
            loop,
            [guard = *this, fn = std::move(fn)]() mutable {
                if (guard.stillCurrent())
                    fn();
            },
            Qt::QueuedConnection);
    }
    // The number of this guard's request (0 without a generation).
    quint64 request() const { return m_request; }

private:
    // Taken where the guard is made, on the owner's thread: its loop is the one running there.
    static QAbstractEventDispatcher *loopOf(const QObject *owner) {
        return owner ? QAbstractEventDispatcher::instance(owner->thread()) : nullptr;
    }

    QPointer<const QObject> m_owner;
    QPointer<QAbstractEventDispatcher> m_ownerLoop;
    const Generation *m_generation = nullptr;
    quint64 m_request = 0;
    QList<std::function<bool()>> m_conditions;
};
