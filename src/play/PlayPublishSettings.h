#pragma once

#include "credentials/KeyVaultEntry.h"
#include "jobspec/PlayPublishConfig.h"

#include <QString>

#include <optional>

class Defaults;

// The Google Play settings as the settings store keeps them, and the key they name: the key file
// behind its bookmark or the service-account entry of the key vault.
namespace PlayPublishSettings {

inline const QString defaultsKey = QStringLiteral("Dovenrik.play.config");
// Where a stored value that no longer decodes is kept before anything replaces it.
inline const QString backupKey = QStringLiteral("Dovenrik.play.config.unreadable");

// Sorted keys, compact. Nothing is stored when a fraction is not a finite number.
void save(const PlayPublishConfig &config, Defaults &defaults);
// The defaults when nothing usable is stored; migrates the old "internal" track to "qa" and
// follows the key file's bookmark, saving at once when either changed something.
PlayPublishConfig load(Defaults &defaults);

// Follows the key file's bookmark to where the file is now (the key vault's resolver); true
// when the path or the bookmark changed, so the loader saves the configuration.
bool refreshServiceAccountBookmark(PlayPublishConfig &config);

// The Google service-account entry of the key vault the configuration names, if it exists.
std::optional<KeyVaultEntry> serviceAccountEntry(const PlayPublishConfig &config, const Defaults &defaults);

} // namespace PlayPublishSettings
