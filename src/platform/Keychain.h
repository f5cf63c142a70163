#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

// Generic passwords in the system keyring (the Secret Service here, the Keychain on a Mac),
// found by service and account and holding bytes. The calls are synchronous: the keyring's own
// jobs run on one worker thread of this module, and the caller waits for them. Nothing ever
// falls back to a plain file.
namespace Keychain {

enum class Status { success, itemNotFound, failure };

struct Outcome {
    Status status = Status::failure;
    // The keyring library's error code; 0 for success. Failures are never 0.
    int code = 0;
    bool ok() const { return status == Status::success; }
};

struct ReadResult {
    Outcome outcome;
    QByteArray data; // meaningful only on success, and may then be empty
};

ReadResult read(const QString &service, const QString &account);
// Replaces the data of an existing item, or adds one; never leaves two items for one account.
Outcome write(const QString &service, const QString &account, const QByteArray &data);
// Success also when there was no item.
Outcome remove(const QString &service, const QString &account);

// How long a caller waits for one keyring call before it counts as failed (a keyring that shows
// an unlock prompt nobody answers must not freeze the program forever).
void setCallTimeout(std::chrono::milliseconds timeout);

// The code reported when the wait above ran out.
inline constexpr int timedOutCode = 1000;

} // namespace Keychain
