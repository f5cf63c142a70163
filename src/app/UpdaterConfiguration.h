#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

// Whether this build can update itself: a feed address and an Ed25519 public key, both taken
// from the program's property list and both required.
namespace UpdaterConfiguration {

struct Resolved {
    std::optional<QUrl> feedURL;
    std::optional<QString> publicKey;  // base64 text of the 32-byte key, trimmed
    QString versionText;

    bool operator==(const Resolved &) const = default;
};

// info is a property list (AppBundleInfo::values() in the program); values that are not
// strings count as absent.
Resolved resolve(const QVariantMap &info);
std::optional<QUrl> validatedFeedURL(const std::optional<QString> &text);
std::optional<QString> validatedPublicKey(const std::optional<QString> &text);
QString readVersionText(const QVariantMap &info);

} // namespace UpdaterConfiguration
