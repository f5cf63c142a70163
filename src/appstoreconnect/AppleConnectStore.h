#pragma once

#include "appstoreconnect/AppleConnectCredentials.h"

#include <QList>
#include <QString>

#include <optional>

class Defaults;

// The stored App Store Connect key sets: one JSON list in the settings and the selected key.
// Every operation works on the settings store it is given; only changes to the program's own
// store are announced.
namespace AppleConnectStore {

inline const QString keySetsKey = QStringLiteral("Dovenrik.asc.keySets");
inline const QString selectedKeyIDKey = QStringLiteral("Dovenrik.asc.selectedKeyID");

// Every change below is one write of the settings: it lands whole and is announced, or, when the
// settings cannot be written (a full disk; Defaults::writeError says why), returns false and
// leaves the list and the selection as they were.

// The stored list; runs the move of the single key of older versions when no list is stored.
QList<AppleConnectCredentials> loadKeySets(Defaults &defaults);
// Writes the whole list (an empty list removes the key).
bool saveKeySets(const QList<AppleConnectCredentials> &sets, Defaults &defaults);
std::optional<QString> selectedKeyID(const Defaults &defaults);
// Stores the key ID as given (an empty or missing one removes the selection).
bool setSelectedKeyID(const std::optional<QString> &keyID, Defaults &defaults);
inline bool selectKeyID(const QString &keyID, Defaults &defaults) { return setSelectedKeyID(keyID, defaults); }
// Replaces the first key set with the same cleaned key ID (dropping later duplicates) or appends.
bool upsert(const AppleConnectCredentials &set, Defaults &defaults);
// Stores the key set with cleaned IDs as upsert does, in place of the key sets of replacedKeyID
// when given (a Key ID changed in the form is a new identity: the old entry must not survive
// beside it), and selects it when select (a selection of the replaced key follows it anyway).
// False for an empty key ID, which is not saved.
bool store(const AppleConnectCredentials &set, const std::optional<QString> &replacedKeyID, bool select,
           Defaults &defaults);
// Upserts the key set with cleaned IDs and selects it; false (nothing saved) for an empty key ID.
inline bool saveAndSelect(const AppleConnectCredentials &set, Defaults &defaults) {
    return store(set, std::nullopt, true, defaults);
}
// Removes every key set with that cleaned key ID; a removed selection moves to the first left.
bool remove(const QString &keyID, Defaults &defaults);
// The selected key set, else the first, else a blank one.
AppleConnectCredentials selectedCredentials(Defaults &defaults);
// Of the key sets of that team, the first complete one, else the first; none for a blank team.
std::optional<AppleConnectCredentials> keySetForTeam(const QString &teamID, Defaults &defaults);
// The same rule over key sets already loaded (a copy a worker thread can use without the store).
std::optional<AppleConnectCredentials> keySetForTeam(const QString &teamID, const QList<AppleConnectCredentials> &sets);
void notifyChange(const Defaults &defaults);

} // namespace AppleConnectStore
