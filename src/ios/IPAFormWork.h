#pragma once

#include "base/DovenrikError.h"

#include <QCoreApplication>
#include <QFuture>
#include <QString>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <optional>
#include <type_traits>

// How the iOS form runs its disk, tool and key work: on a worker thread, with the value or the
// error's text handed back (exceptions do not cross a QFuture unless they derive from QException).
// Coroutines keep the future in a named variable before awaiting it: g++ 12 destroys a lambda
// temporary inside a co_await expression twice.
namespace IPAFormWork {

template <typename T>
struct Outcome {
    std::optional<T> value;
    QString error;
};

// Work returning nothing reports true on success.
template <typename Work, typename T = std::conditional_t<std::is_void_v<std::invoke_result_t<Work>>, bool,
                                                        std::invoke_result_t<Work>>>
QFuture<Outcome<T>> run(Work work) {
    return QtConcurrent::run([work = std::move(work)]() -> Outcome<T> {
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
                work();
                return {true, {}};
            } else {
                return {work(), {}};
            }
        } catch (const std::exception &error) {
            return {std::nullopt, DovenrikError::describe(error)};
        } catch (...) {
            return {std::nullopt, QCoreApplication::translate("IPAFormWork", "알 수 없는 오류")};
        }
    });
}

} // namespace IPAFormWork
