#pragma once

#include "base/DovenrikError.h"
#include "credentials/KeyVaultBackend.h"
#include "credentials/KeyVaultEntry.h"

#include <QByteArray>
#include <QString>

// The body of a vault key for those who need it: the token signers read it, external tools get
// it as a file in a private temporary folder. The file the key was imported from wins while it
// exists; otherwise the vault's backend is asked.
namespace KeyVaultMaterial {

class Failure : public DovenrikError {
public:
    enum class Kind { bodyNotFound, fileUnreadable, keychainUnavailable };
    explicit Failure(Kind kind);
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// keychainUnanswered: the vault put the body in the keyring, which did not answer (locked, not
// running), so whether it holds the body is not known.
enum class Availability { sourceFile, inKeychain, keychainMissing, keychainUnanswered, notStored };

// Throws Failure: bodyNotFound when neither the file nor the keyring has the body,
// keychainUnavailable when the keyring did not answer (locked, not running).
QByteArray keyData(const KeyVaultEntry &entry, KeyVaultBackend &backend);
// keyData as UTF-8 text; text that is not UTF-8 or only blanks and line breaks is fileUnreadable.
QString readP8Text(const KeyVaultEntry &entry, KeyVaultBackend &backend);

// "Dovenrik/keyvault_tmp" in the application folder.
QString temporaryFolder();
// Writes the body into folder (0700) as fileName(entry) (0600) and returns the file's path.
// Throws Failure for a missing body and DovenrikError when the file cannot be written.
QString materialize(const KeyVaultEntry &entry, KeyVaultBackend &backend, const QString &folder = temporaryFolder());
// Removes a file or folder; every error is ignored.
void removeTemporaryFiles(const QString &path);

// "AuthKey_<Key ID>.p8" or "<client e-mail>.json", made safe for a file name.
QString fileName(const KeyVaultEntry &entry);
// Keeps letters, marks and numbers of any script and "-", "_", ".", "@"; a "." only after a
// kept character that is not itself a "." (no leading dots, no "..").
QString safeFileName(const QString &text);

Availability availability(const KeyVaultEntry &entry, KeyVaultBackend &backend);

} // namespace KeyVaultMaterial
