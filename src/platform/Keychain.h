#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

class StoredText;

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

// What the user's desktop calls the store, for texts: "macOS 키체인" on a Mac, "시스템 키링"
// elsewhere; shortName() is "키체인" or "키링". Both end in a consonant, so the Korean particles
// that follow them are the same.
QString storeName();
// The same, for a text a record keeps and words when shown.
StoredText storedStoreName();
QString shortName();

// The code reported when the wait above ran out.
inline constexpr int timedOutCode = 1000;
// The code reported when the keyring holds the item in a locked collection it did not unlock (no
// prompt could show, or it was closed): the keyring library itself reports "not found" then.
inline constexpr int lockedCode = 1001;
// The keyring library's code for a store that refused access for a reason other than the user's
// answer (a locked collection, a policy).
inline constexpr int accessDeniedCode = 4;

// Why a call failed, in the user's words ("시스템 키링이 접근을 거부했습니다."): the keyring's own
// words are the library's English, which the program never shows.
QString describe(const Outcome &outcome);

} // namespace Keychain
