#pragma once

class Defaults;

// The one-time move of older key settings into the key vault. The vault itself is not here yet,
// so this moves nothing and, on purpose, does not set "Dovenrik.keyVault.migrated": the real
// migration must still run once the vault exists.
namespace KeyVaultMigration {
inline void migrateIfNeeded(Defaults &) {}
} // namespace KeyVaultMigration
