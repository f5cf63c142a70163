#pragma once

#include "base/StoredText.h"

#include <QString>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace OutcomeText {
// The user's text for an error: our own Korean message, else the library's text, else (an
// exception of no standard type) "알 수 없는 오류". Empty for no error.
QString describe(const std::exception_ptr &error);
// The same as a record keeps it: our own message as what it says, any other text verbatim.
StoredText storedDescribe(const std::exception_ptr &error);
} // namespace OutcomeText

// What a piece of background work ended with: its value (none for work that returns nothing),
// or the exception it threw. The exception crosses threads as it is (a QFuture passes on only
// QException types), so the side that reads the outcome rethrows the very error the work raised.
template <typename T>
class Outcome {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    // Runs work here and keeps what it returned or threw; never throws itself.
    template <typename Work>
    static Outcome of(Work &work) noexcept {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                return Outcome(Value{});
            } else {
                return Outcome(work());
            }
        } catch (...) {
            return failure(std::current_exception());
        }
    }
    static Outcome failure(std::exception_ptr error) {
        Outcome outcome;
        outcome.m_error = std::move(error);
        return outcome;
    }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    // The value (nothing for work that returns nothing); the work's exception is rethrown here
    // when it failed.
    decltype(auto) value() const & {
        rethrowIfFailed();
        if constexpr (!std::is_void_v<T>)
            return static_cast<const T &>(*m_value);
    }
    decltype(auto) value() && {
        rethrowIfFailed();
        if constexpr (!std::is_void_v<T>)
            return T(std::move(*m_value));
    }
    // The value, or fallback when the work failed.
    Value valueOr(Value fallback) const { return m_value ? *m_value : std::move(fallback); }
    // Only where ok() holds.
    const Value &operator*() const { return *m_value; }
    const Value *operator->() const { return &*m_value; }

    const std::exception_ptr &error() const { return m_error; }
    // What the user reads about the failure (see OutcomeText::describe); empty on success.
    QString errorText() const { return OutcomeText::describe(m_error); }
    // The same, for a record read again later (see OutcomeText::storedDescribe).
    StoredText storedErrorText() const { return OutcomeText::storedDescribe(m_error); }

private:
    Outcome() = default;
    explicit Outcome(Value value) : m_value(std::move(value)) {}
    void rethrowIfFailed() const {
        if (!m_value)
            std::rethrow_exception(m_error);
    }

    std::optional<Value> m_value;
    std::exception_ptr m_error;
};
