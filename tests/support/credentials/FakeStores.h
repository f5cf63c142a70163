#pragma once

#include "support/credentials/FakeGoogleOAuth.h"
#include "support/web/FakeWebServer.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <optional>

// The Android Publisher API as the key check meets it: edits of known packages with their
// bundles and APKs, a bearer token that must be one the fake OAuth endpoint issued, and the
// failures Google answers with (API disabled, no rights, unknown package).
class FakeAndroidPublisher {
public:
    struct App {
        QList<qint64> bundleVersionCodes;
        int apkCount = 0;
        bool permitted = true;
    };

    FakeAndroidPublisher();

    QUrl baseURL() const { return QUrl(m_server.url()); }
    FakeWebServer &server() { return m_server; }

    QMap<QString, App> apps;
    bool apiDisabled = false;
    bool failLists = false;
    QStringList deletedEdits;
    int editsCreated = 0;

private:
    FakeWebServer::Reply handle(const FakeWebServer::Request &request);
    FakeWebServer m_server;
    QSet<QString> m_openEdits;
};

// What App Store Connect checks of a bearer token: an ES256 JWT whose header names the key,
// whose claims name the issuer and the audience and expire within 20 minutes, and whose
// signature the key's public key verifies. Empty when the token passes, else the reason. now is
// Apple's clock, in seconds since 1970 (the real one unless a test drives it).
QString appStoreConnectTokenProblem(const QByteArray &authorization, const QByteArray &publicKeyPem, const QString &issuerID,
                                    const QString &keyID, std::optional<qint64> now = std::nullopt);

// App Store Connect as the key check meets it: an ES256 bearer token checked as Apple checks it
// (header, claims, signature with the key's public key), and a key role that decides what it
// may read.
class FakeAppStoreConnect {
public:
    enum class Role { admin, appManager, developerWithoutApps };

    FakeAppStoreConnect(QByteArray publicKeyPem, QString issuerID, QString keyID);

    QUrl baseURL() const { return QUrl(m_server.url()); }
    FakeWebServer &server() { return m_server; }

    Role role = Role::admin;
    int appCount = 1;
    QStringList problems;

private:
    FakeWebServer::Reply handle(const FakeWebServer::Request &request);
    QString checkToken(const QByteArray &authorization);
    FakeWebServer m_server;
    QByteArray m_publicKey;
    QString m_issuerID;
    QString m_keyID;
};
