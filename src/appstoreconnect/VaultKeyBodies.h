#pragma once

#include "appstoreconnect/AppStoreUploadKey.h"
#include "credentials/KeyVaultBackend.h"
#include "credentials/KeyVaultMaterial.h"

#include <memory>

namespace AppStoreUploader {

// The key vault as the source of .p8 bodies for an upload: the body stored under the entry id,
// or nothing; a keyring that did not answer throws KeyVaultMaterial's keychainUnavailable, so the
// upload says to unlock it rather than that the key is gone. Safe from any thread (the keyring
// calls are synchronous).
inline KeyBodySource vaultKeyBodies(std::shared_ptr<KeyVaultBackend> backend) {
    return [backend = std::move(backend)](const QString &entryID) -> std::optional<QByteArray> {
        if (!backend)
            return std::nullopt;
        KeyVaultBackend::Lookup found = backend->lookUp(entryID);
        if (found.status == KeyVaultBackend::Lookup::Status::unanswered)
            throw KeyVaultMaterial::Failure(KeyVaultMaterial::Failure::Kind::keychainUnavailable);
        if (found.status != KeyVaultBackend::Lookup::Status::found)
            return std::nullopt;
        return std::move(found.bytes);
    };
}

} // namespace AppStoreUploader
