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

// The stored list; runs the move of the single key of older versions when no list is stored.
QList<AppleConnectCredentials> loadKeySets(Defaults &defaults);
// Writes the whole list (an empty list removes the key) and announces the change.
void saveKeySets(const QList<AppleConnectCredentials> &sets, Defaults &defaults);
std::optional<QString> selectedKeyID(const Defaults &defaults);
// Stores the key ID as given (an empty or missing one removes the selection) and announces it.
void setSelectedKeyID(const std::optional<QString> &keyID, Defaults &defaults);
inline void selectKeyID(const QString &keyID, Defaults &defaults) { setSelectedKeyID(keyID, defaults); }
// Replaces the first key set with the same cleaned key ID (dropping later duplicates) or appends.
void upsert(const AppleConnectCredentials &set, Defaults &defaults);
// Upserts the key set with cleaned IDs and selects it; nothing for an empty key ID.
void saveAndSelect(const AppleConnectCredentials &set, Defaults &defaults);
// Removes every key set with that cleaned key ID; a removed selection moves to the first left.
void remove(const QString &keyID, Defaults &defaults);
// The selected key set, else the first, else a blank one.
AppleConnectCredentials selectedCredentials(Defaults &defaults);
// Of the key sets of that team, the first complete one, else the first; none for a blank team.
std::optional<AppleConnectCredentials> keySetForTeam(const QString &teamID, Defaults &defaults);
// The same rule over key sets already loaded (a copy a worker thread can use without the store).
std::optional<AppleConnectCredentials> keySetForTeam(const QString &teamID, const QList<AppleConnectCredentials> &sets);
void notifyChange(const Defaults &defaults);

} // namespace AppleConnectStore
