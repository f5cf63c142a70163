#pragma once

#include "appstoreconnect/AppleConnectClient.h"
#include "appstoreconnect/AppleConnectCredentials.h"
#include "credentials/KeyVaultBackend.h"
#include "platform/Defaults.h"
#include "support/TestSupport.h"
#include "support/credentials/TestKeys.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

// An App Store Connect key set as the fakes know it: a real .p8 on disk whose public key the
// fake API checks tokens with, and a private settings store and key vault.
struct ConnectKeySet {
    static QString issuer() { return QStringLiteral("69a6de70-03db-47e3-e053-5b8c7c11a4d1"); }
    static QString keyID() { return QStringLiteral("2X9R4HXF34"); }

    QTemporaryDir dir;
    Defaults defaults;
    std::shared_ptr<InMemoryKeyVaultBackend> backend = std::make_shared<InMemoryKeyVaultBackend>();
    AppleConnectCredentials credentials;

    // settingsFolder: where the settings file is kept (a full disk's folder); dir when empty.
    explicit ConnectKeySet(const QString &settingsFolder = {})
        : defaults(QDir(settingsFolder.isEmpty() ? dir.path() : settingsFolder).filePath(QStringLiteral("d.json"))) {
        credentials.issuerID = issuer();
        credentials.keyID = keyID();
        credentials.keyPath = dir.filePath(QStringLiteral("AuthKey_%1.p8").arg(keyID()));
        TestSupport::writeFile(credentials.keyPath, TestKeys::p256().pkcs8Pem);
    }
    AppleConnectClient::Connection connectionTo(const QUrl &base) { return {base, &defaults, backend, {}, {}, {}}; }
};
