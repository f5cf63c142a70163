#include "play/PlayPublishSettings.h"

#include "base/TextRules.h"
#include "credentials/BookmarkResolver.h"
#include "credentials/KeyVault.h"
#include "platform/Defaults.h"

#include <QJsonDocument>

#include <cmath>

namespace PlayPublishSettings {

bool refreshServiceAccountBookmark(PlayPublishConfig &config) {
    return BookmarkResolver::refresh(config.serviceAccountPath, config.serviceAccountBookmark);
}

std::optional<KeyVaultEntry> serviceAccountEntry(const PlayPublishConfig &config, const Defaults &defaults) {
    if (config.serviceAccountEntryID.isEmpty())
        return std::nullopt;
    auto entry = KeyVault::entry(config.serviceAccountEntryID, defaults);
    if (!entry || entry->kind != KeyVaultEntry::Kind::googleServiceAccount)
        return std::nullopt;
    return entry;
}

void save(const PlayPublishConfig &config, Defaults &defaults) {
    // JSON has no NaN or infinity; such a value would be written as null and read back as a failure.
    if (!std::isfinite(config.userFraction) || !std::isfinite(config.releaseStatus.userFraction))
        return;
    defaults.setData(defaultsKey, QJsonDocument(config.toJson()).toJson(QJsonDocument::Compact));
}

PlayPublishConfig load(Defaults &defaults) {
    const auto stored = defaults.data(defaultsKey);
    if (!stored) {
        // Not even the stored form of a document: kept aside too.
        defaults.preserveUnreadable(defaultsKey);
        return {};
    }
    const QJsonDocument doc = QJsonDocument::fromJson(*stored);
    auto decoded = doc.isObject() ? PlayPublishConfig::fromJson(doc.object()) : std::nullopt;
    if (!decoded) {
        // Kept aside, so the next save cannot wipe settings a newer version wrote.
        defaults.preserveUnreadable(defaultsKey);
        return {};
    }
    PlayPublishConfig config = *decoded;
    bool changed = refreshServiceAccountBookmark(config);
    if (TextRules::trimmed(config.track) == QLatin1String("internal")) {
        config.track = QStringLiteral("qa");
        changed = true;
    }
    if (changed)
        save(config, defaults);
    return config;
}

} // namespace PlayPublishSettings
