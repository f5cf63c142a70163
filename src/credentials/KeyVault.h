#pragma once

#include "credentials/KeyVaultBackend.h"
#include "credentials/KeyVaultEntry.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class Defaults;

// The key vault: the ordered list of entries in the settings, and the operations that bring keys
// in and out. It holds no state: every operation reads the stored list afresh and writes it back
// whole. The program passes its own settings store and KeyVault::sharedBackend().
namespace KeyVault {

inline const QString entriesKey = QStringLiteral("Dovenrik.keyVault.entries");
inline const QString selectedKey = QStringLiteral("Dovenrik.keyVault.selected");
inline const QString migratedKey = QStringLiteral("Dovenrik.keyVault.migrated");

// --- The entry list ---

// Empty when nothing is stored or the stored value does not decode as a whole.
QList<KeyVaultEntry> loadEntries(const Defaults &defaults);
// Stores the list; a stored value that did not decode is first kept under entriesKey +
// ".unreadable". Announces the change (after returning) only for the program's own store.
// False when the settings file could not be written: the stored list stays as it was.
bool saveEntries(const QList<KeyVaultEntry> &entries, Defaults &defaults);
std::optional<KeyVaultEntry> entry(const QString &id, const Defaults &defaults);
// Replaces the first entry with the same id in place, or appends. False as saveEntries.
bool upsert(const KeyVaultEntry &entry, Defaults &defaults);
// Drops every entry with the id and clears the stored selection when it names it, in one write of
// the settings, then deletes the body from the backend. The source file is never touched.
enum class Removal {
    removed,
    // The settings could not be written (Defaults::writeError says why): entry and body stay.
    listNotSaved,
    // The entry is gone, but the keyring kept the body: it must be reported.
    bodyLeft,
};
Removal remove(const QString &id, KeyVaultBackend &backend, Defaults &defaults);
// remove's first half, for a caller that takes the body out of the keyring off its thread: drops
// the entry and its selection in one write of the settings. False when they could not be written
// (Defaults::writeError says why): the list stays as it was.
bool removeFromList(const QString &id, Defaults &defaults);

// --- Import ---

enum class Reason {
    notServiceAccount,
    missingClientEmail,
    missingPrivateKey,
    missingKeyID,
    unreadableFile,
    keychainStoreFailed,
    listNotSaved, // the settings file could not be written (a full disk); the keyring holds what it held
};
// why: the settings' reason for listNotSaved (Defaults::writeError), said after it.
QString message(Reason reason, const QString &why = {});

struct Outcome {
    enum class Kind { added, alreadyPresent, failed };
    Kind kind = Kind::failed;
    KeyVaultEntry entry;             // added: the new entry; alreadyPresent: the existing one
    Reason reason = Reason::unreadableFile; // failed only

    static Outcome added(KeyVaultEntry e) { return {Kind::added, std::move(e), {}}; }
    static Outcome alreadyPresent(KeyVaultEntry existing) { return {Kind::alreadyPresent, std::move(existing), {}}; }
    static Outcome failed(Reason r) { return {Kind::failed, {}, r}; }
};

struct GooglePreview {
    QString clientEmail;
    QString projectID;
    QString privateKeyID;
    friend bool operator==(const GooglePreview &, const GooglePreview &) = default;
};

struct Found {
    QString path; // the key file; its identity
    KeyVaultEntry::Kind kind = KeyVaultEntry::Kind::appleP8;
    QString name; // the Key ID of a .p8 file
    std::optional<GooglePreview> google;
    bool alreadyRegistered = false;
    friend bool operator==(const Found &, const Found &) = default;
};

struct BatchReport {
    QStringList added;            // display names
    QStringList skipped;          // file names
    QMap<QString, QString> failed; // file name -> message
    QString summary() const;
    friend bool operator==(const BatchReport &, const BatchReport &) = default;
};

// "AuthKey_<letters and digits>.p8" (extension in any case) gives the Key ID; else empty.
QString keyID(const QString &fileName);
std::optional<GooglePreview> googlePreview(const QByteArray &bytes);

Outcome parseServiceAccount(const QString &path, const QString &label, bool replaceExisting, Defaults &defaults,
                            KeyVaultBackend &backend);
Outcome importP8(const QString &path, const QString &issuerID, bool replaceExisting, Defaults &defaults,
                 KeyVaultBackend &backend);

// The key files directly in the folder (no subfolders, no hidden items, nothing over 1 MB), by
// file name.
QList<Found> scanFolder(const QString &folder, const Defaults &defaults);
BatchReport importFound(const QList<Found> &found, const QString &issuerID, Defaults &defaults,
                        KeyVaultBackend &backend);
QString firstAppleIssuerID(const Defaults &defaults);

// --- Where a body lives ---

// unanswered: the keyring did not answer (locked, refusing, not running), so whether it holds the
// body is not known; never told as missing.
enum class StorageState { inKeychain, sourceFile, missing, unanswered };
bool originalFileExists(const KeyVaultEntry &entry);
StorageState storageState(const KeyVaultEntry &entry, KeyVaultBackend &backend);
// The same from what a read of the keyring found for the entry's body; none when that read is
// not done yet and the state depends on it.
std::optional<StorageState> storageState(const KeyVaultEntry &entry,
                                         std::optional<KeyVaultBackend::Lookup::Status> keyring);
QString storageBadgeText(StorageState state);
// why: the keyring's reason, for an unanswered one.
QString storageStateText(StorageState state, const QString &why = {});
// Stores the source file's body under the id and marks the entry; false when nothing was done,
// with why in *why when given.
bool moveIntoKeychain(const QString &id, Defaults &defaults, KeyVaultBackend &backend, QString *why = nullptr);
// moveIntoKeychain's halves, for a screen that does the keyring's part off its thread. The first
// reads the entry's source file and stores its body under the entry's id; it touches no settings.
// Why it did not, in the user's words (the file gone or unreadable and why, the keyring's
// refusal); none when the body is stored.
std::optional<QString> storeSourceBody(const KeyVaultEntry &entry, KeyVaultBackend &backend);
// The second marks the entry as kept in the keyring. False when the entry is gone, or when the
// settings could not be written (Defaults::writeError says why).
bool markStoredInVault(const QString &id, Defaults &defaults);

// --- Backup ---

// "dovenrik-keys-yyyy-MM-dd" in the local time zone, Western digits whatever the locale.
QString exportFolderName(const QDateTime &date);
struct ExportResult {
    QStringList written;
    QMap<QString, QString> failed; // display name -> message
    // Of the failed, those not missing a body: its file could not be written (a full disk), or the
    // keyring did not answer for it (locked).
    QStringList unwritten;
};
// Writes the keyring bodies of the entries into the folder (made when missing), one 0600 file
// each, named like temporary key files.
ExportResult exportKeys(const QList<KeyVaultEntry> &entries, const QString &folder, KeyVaultBackend &backend);

// --- The one-time move of file-backed bodies into the keyring ---

struct MigrationResult {
    QStringList moved;
    QStringList withoutSource;
    QStringList failed;
};
MigrationResult migrateIfNeeded(Defaults &defaults, KeyVaultBackend &backend);

} // namespace KeyVault
