#pragma once

#include "platform/CancellationToken.h"
#include "platform/Timers.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>

// Waits delay on timers (Qt's own when null) without holding the thread. A cancel of the token
// ends the wait at once with CancellationError, so a long pause (a server's Retry-After, the
// back-off of an upload) never outlasts the user's patience; a test hands in manual timers and
// decides itself when the pause is over.
QCoro::Task<void> waitOnTimers(std::shared_ptr<Timers> timers, std::chrono::milliseconds delay,
                               std::shared_ptr<CancellationToken> cancellation);
