#pragma once

#include "jobspec/AppStoreUploader.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

// App Store upload after an iOS build. Every field is optional when read back; the defaults
// below are also what a damaged or missing value turns into.
struct AppStoreUploadOptions {
    bool enabled = false;
    AppStoreUploader::Method method = AppStoreUploader::Method::xcodebuild;
    bool validateFirst = false; // altool only
    std::optional<AppStoreUploader::Credentials> credentials;
    bool useLegacyAltool = false;
    bool uploadSymbols = true;

    // "credentials" is written only when present.
    QJsonObject toJson() const;
    // Never fails: every key is read leniently, a non-object gives the defaults.
    static AppStoreUploadOptions fromJson(const QJsonValue &json);

    friend bool operator==(const AppStoreUploadOptions &, const AppStoreUploadOptions &) = default;
};

size_t qHash(const AppStoreUploadOptions &o, size_t seed = 0);
