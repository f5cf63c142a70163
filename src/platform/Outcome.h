#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

// What a piece of background work ended with: its value, or the exception it threw. The
// exception crosses threads as it is (a QFuture passes on only QException types), so the side
// that reads the outcome rethrows the very error the work raised.
template <typename T>
class Outcome {
public:
    // Runs work here and keeps what it returned or threw; never throws itself.
    template <typename Work>
    static Outcome of(Work &work) noexcept {
        try {
            return Outcome(work());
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

    // The value; the work's exception is rethrown here when it failed.
    const T &value() const & {
        rethrowIfFailed();
        return *m_value;
    }
    T value() && {
        rethrowIfFailed();
        return std::move(*m_value);
    }
    // The value, or fallback when the work failed.
    T valueOr(T fallback) const { return m_value ? *m_value : std::move(fallback); }
    // Only where ok() holds.
    const T &operator*() const { return *m_value; }
    const T *operator->() const { return &*m_value; }

    const std::exception_ptr &error() const { return m_error; }
    // What the user reads about the failure (see describe); empty when the work succeeded.
    QString errorText() const;

private:
    Outcome() = default;
    explicit Outcome(T value) : m_value(std::move(value)) {}
    void rethrowIfFailed() const {
        if (!m_value)
            std::rethrow_exception(m_error);
    }

    std::optional<T> m_value;
    std::exception_ptr m_error;
};

// Work that returns nothing: success or the exception.
template <>
class Outcome<void> {
public:
    template <typename Work>
    static Outcome of(Work &work) noexcept {
        try {
            work();
            return {};
        } catch (...) {
            return failure(std::current_exception());
        }
    }
    static Outcome failure(std::exception_ptr error) {
        Outcome outcome;
        outcome.m_error = std::move(error);
        return outcome;
    }

    bool ok() const { return !m_error; }
    explicit operator bool() const { return ok(); }
    // Rethrows the work's exception when it failed.
    void value() const {
        if (m_error)
            std::rethrow_exception(m_error);
    }

    const std::exception_ptr &error() const { return m_error; }
    QString errorText() const;

private:
    std::exception_ptr m_error;
};

namespace OutcomeText {
// The user's text for an error: our own Korean message, else the library's text, else (an
// exception of no standard type) "알 수 없는 오류". Empty for no error.
QString describe(const std::exception_ptr &error);
} // namespace OutcomeText

template <typename T>
QString Outcome<T>::errorText() const {
    return OutcomeText::describe(m_error);
}

inline QString Outcome<void>::errorText() const { return OutcomeText::describe(m_error); }
