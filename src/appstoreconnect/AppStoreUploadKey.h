#pragma once

#include "base/DovenrikError.h"
#include "jobspec/AppStoreUploader.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

#include <sys/types.h>

// The App Store Connect private key as altool reads it: a file "AuthKey_" + Key ID + ".p8" in
// the folder named by API_PRIVATE_KEYS_DIR.
namespace AppStoreUploader {

class UploaderError : public DovenrikError {
public:
    enum class Kind { invalidKeyID, unreadableKeyFile, keyCopyFailed, missingKeyID };

    static UploaderError invalidKeyID(const QString &keyID);
    static UploaderError unreadableKeyFile(const QString &keyPath);
    static UploaderError keyCopyFailed(const StoredText &detail);
    static UploaderError missingKeyID();

    Kind kind() const { return m_kind; }

private:
    UploaderError(Kind kind, StoredText text) : DovenrikError(std::move(text)), m_kind(kind) {}
    Kind m_kind;
};

// The key vault's body for an entry id ("apple." + Key ID); nullopt when it holds none. The vault
// is consulted only when nothing is at the credentials' key path: a key file that is there but
// empty or unreadable is an error.
using KeyBodySource = std::function<std::optional<QByteArray>(const QString &entryID)>;

// Writes the key file for the credentials' Key ID into keyFolder and returns the folder. The
// folder is made (or narrowed to) 0700 and the file 0600; a file with the same body is left as
// it is, a different one is replaced by one rename, so altool never reads half a key. The body
// comes from the credentials' key path, else from the vault. Throws UploaderError only; the Key
// ID checks run before anything is read or written.
QString prepareKey(const Credentials &credentials, const QString &keyFolder, const KeyBodySource &vault);

// Credentials whose keyPath names a readable key file, and the private folder to remove after
// the run when the file had to be written for it.
struct PreparedKey {
    Credentials credentials;
    std::optional<QString> temporaryFolder;
};

// The credentials as they are when their key file can be read; when nothing is at the key path,
// the vault's body for "apple." + Key ID written into a new private temporary folder (0700, file
// 0600). Throws UploaderError when the key file is there but empty or unreadable, or when neither
// gives a key.
PreparedKey vaultKey(const Credentials &credentials, const KeyBodySource &vault);

// Sets the permission bits of a file or folder when they differ. Throws keyCopyFailed.
void ensurePermissions(mode_t mode, const QString &path);

} // namespace AppStoreUploader
