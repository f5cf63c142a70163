#pragma once

#include "base/DovenrikError.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <optional>

// How the OTA pages run a read or a write: off the GUI thread on the page's own pool, the
// result (or the error's text) handed back on the GUI thread while the page still exists. The
// page compares generations itself, so a stale result changes nothing.
namespace OTABackground {

template <typename T>
struct Outcome {
    std::optional<T> value;
    QString error;
};

template <typename T, typename Work, typename Apply>
void run(QThreadPool &pool, QObject *context, Work work, Apply apply) {
    QtConcurrent::run(&pool,
                      [work = std::move(work)]() -> Outcome<T> {
                          try {
                              return {work(), {}};
                          } catch (const std::exception &error) {
                              return {std::nullopt, DovenrikError::describe(error)};
                          } catch (...) {
                              return {std::nullopt, QCoreApplication::translate("OTABackground", "알 수 없는 오류")};
                          }
                      })
        .then(context, std::move(apply));
}

// Applies a write's outcome unless a newer write or file superseded it: ends the making state and
// sets the output, or the failure text ("…: %1" with the error). False when the outcome is stale.
template <typename T>
bool applyWriteOutcome(qint64 generation, qint64 current, const Outcome<T> &outcome, bool &isGenerating,
                       std::optional<T> &output, QString &generateError, const QString &failureText) {
    if (generation != current)
        return false;
    isGenerating = false;
    if (outcome.value)
        output = outcome.value;
    else
        generateError = failureText.arg(outcome.error);
    return true;
}

} // namespace OTABackground
