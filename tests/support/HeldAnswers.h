#pragma once

#include <QObject>
#include <QString>

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>

#include <functional>
#include <type_traits>
#include <utility>

// Answers of a fake a test holds back: a wrapped request reaches the fake at once (the store has
// done it), and its answer waits until the test lets every held answer through, so the test can
// change what the caller shows in between. Failures are not held.
class HeldAnswers {
public:
    template <typename R, typename... Args>
    std::function<QCoro::Task<R>(Args...)> hold(std::function<QCoro::Task<R>(Args...)> request) {
        return [this, request](Args... args) { return heldCall<R, Args...>(this, request, std::move(args)...); };
    }
    // Answers that reached the fake and wait for release().
    int waiting() const { return m_waiting; }
    // Answers held so far, let through or not.
    int held() const { return m_held; }
    void release() { m_latch.setObjectName(QString::number(++m_releases)); }

private:
    // A coroutine of its own with everything by value: the wrapping lambda may be gone before the
    // answer is let through.
    template <typename R, typename... Args>
    static QCoro::Task<R> heldCall(HeldAnswers *self, std::function<QCoro::Task<R>(Args...)> request, Args... args) {
        QCoro::Task<R> asking = request(std::move(args)...);
        if constexpr (std::is_void_v<R>) {
            co_await std::move(asking);
            ++self->m_held;
            ++self->m_waiting;
            co_await qCoro(&self->m_latch, &QObject::objectNameChanged);
            --self->m_waiting;
        } else {
            R answer = co_await std::move(asking);
            ++self->m_held;
            ++self->m_waiting;
            co_await qCoro(&self->m_latch, &QObject::objectNameChanged);
            --self->m_waiting;
            co_return answer;
        }
    }

    int m_waiting = 0;
    int m_held = 0;
    // Its name changes at every release, which is what the held answers wait for (no signal of
    // a class of its own, which would need moc).
    QObject m_latch;
    int m_releases = 0;
};
