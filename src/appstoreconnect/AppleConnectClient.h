#pragma once

#include "appstoreconnect/AppleConnectCredentials.h"
#include "base/DovenrikError.h"
#include "credentials/KeyVaultBackend.h"
#include "credentials/KeyVaultEntry.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <optional>
#include <utility>

class Defaults;

// The App Store Connect request core as far as the key check needs it: ES256 bearer tokens from
// a key set, GET with the status and error-body rules, and one Korean sentence for any error.
namespace AppleConnectClient {

// The API host; tests pass a local fake instead.
QUrl defaultBaseURL();

class ClientError : public DovenrikError {
public:
    enum class Kind { tokenFailed, http, missingCredentials, keyUnreadable, emptyProfileData };
    static ClientError tokenFailed(const QString &detail);
    static ClientError http(int status, const QString &message);
    static ClientError missingCredentials();
    static ClientError keyUnreadable();
    static ClientError emptyProfileData();

    Kind kind() const { return m_kind; }
    int status() const { return m_status; }
    // Authentication failures as the key screens count them.
    bool isAuthenticationFailure() const;

private:
    ClientError(Kind kind, int status, QString message) : DovenrikError(std::move(message)), m_kind(kind), m_status(status) {}
    Kind m_kind;
    int m_status = 0;
};

// The vault entry whose body signs for the key set (a lookup copy; nothing is saved).
KeyVaultEntry vaultEntry(const AppleConnectCredentials &credentials, const Defaults &defaults);
QString normalizePEM(const QString &keyText);
// Throws the key-parsing or signing failure unchanged.
QString signJWT(const QString &issuerID, const QString &keyID, const QString &keyText, const QDateTime &now);
// Throws ClientError.
QString makeToken(const AppleConnectCredentials &credentials, KeyVaultBackend &backend, const Defaults &defaults,
                  const QDateTime &now = QDateTime::currentDateTimeUtc());

struct Page {
    QByteArray body;
    std::optional<QUrl> next;
};
// GET with the bearer token; a status outside 2xx throws ClientError::http, transport failures
// throw WebRequest::WebError.
QCoro::Task<Page> get(QUrl url, QString token);

std::optional<QUrl> nextPageURL(const QByteArray &body);
QList<QJsonObject> dataArray(const QByteArray &body);
QString apiErrorMessage(const QByteArray &body);
QString userMessage(const std::exception &error);

} // namespace AppleConnectClient
