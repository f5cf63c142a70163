#pragma once

#include "appstoreconnect/AppStoreUploadKey.h"
#include "credentials/KeyVaultBackend.h"

#include <memory>

namespace AppStoreUploader {

// The key vault as the source of .p8 bodies for an upload: the body stored under the entry id,
// or nothing. Safe from any thread (the keyring calls are synchronous).
inline KeyBodySource vaultKeyBodies(std::shared_ptr<KeyVaultBackend> backend) {
    return [backend = std::move(backend)](const QString &entryID) -> std::optional<QByteArray> {
        return backend ? backend->read(entryID) : std::nullopt;
    };
}

} // namespace AppStoreUploader
