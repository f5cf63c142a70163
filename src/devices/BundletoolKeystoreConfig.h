#pragma once

#include <QString>

namespace Bundletool {

// The keystore that signs the universal APK of an AAB install; empty path: no keystore.
struct KeystoreConfig {
    QString keystorePath;
    QString keyAlias;
    QString keystorePassword;
    QString keyPassword;
    friend bool operator==(const KeystoreConfig &, const KeystoreConfig &) = default;
};

} // namespace Bundletool
