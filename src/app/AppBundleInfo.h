#pragma once

#include <QIcon>
#include <QVariantMap>

// The program's own property list: identity, version texts and the update settings. A release
// build fills the update feed and key in at compile time; a build without them keeps the
// template's placeholders and runs without updating.
namespace AppBundleInfo {

inline constexpr const char *bundleIdentifier = "com.morlenta.Dovenrik";
inline constexpr const char *placeholderFeedURL = "https://updates.example.invalid/appcast.xml";
inline constexpr const char *placeholderPublicKey = "REPLACE_WITH_ED25519_PUBLIC_KEY_BASE64";

// Keys as the update and notification code read them: "CFBundleIdentifier", "SUFeedURL",
// "SUPublicEDKey", "CFBundleShortVersionString", "CFBundleVersion".
QVariantMap values();

// The program's icon, drawn from its scalable source at whatever size and scale is asked for:
// the same drawing the installed icon theme holds.
QIcon icon();

} // namespace AppBundleInfo
