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

#include <memory>
#include <optional>
#include <utility>

class CancellationToken;
class Defaults;

// The App Store Connect request core as far as the key check needs it: ES256 bearer tokens from
// a key set, GET with the status and error-body rules, and one Korean sentence for any error.
namespace AppleConnectClient {

// The API host; tests pass a local fake instead.
QUrl defaultBaseURL();

// Where an operation's requests go and where its key bodies come from. Left empty: the API
// host, the program's own settings and the key vault's shared keyring backend.
struct Connection {
    QUrl baseURL;
    Defaults *defaults = nullptr;
    std::shared_ptr<KeyVaultBackend> backend;
    std::shared_ptr<CancellationToken> cancellation;

    QUrl base() const;
    Defaults &settings() const;
    KeyVaultBackend &keyBodies() const;
};

// The base's origin with path (under "/v1/") and query items in the order given.
QUrl apiURL(const Connection &connection, const QString &path, const QList<std::pair<QString, QString>> &query = {});
// One path segment: every character outside the unreserved set is percent-encoded, so an id can
// never climb out of its collection ("../x" stays inside one segment).
QString pathSegment(const QString &id);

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
// The same with the vault entry already looked up: reads no settings, so it may run on a worker
// (the body's keyring read can wait for an unlock prompt). Throws ClientError.
QString makeToken(const AppleConnectCredentials &credentials, const KeyVaultEntry &entry, KeyVaultBackend &backend,
                  const QDateTime &now = QDateTime::currentDateTimeUtc());
inline QString makeToken(const AppleConnectCredentials &credentials, const Connection &connection) {
    return makeToken(credentials, connection.keyBodies(), connection.settings());
}

struct Page {
    QByteArray body;
    std::optional<QUrl> next;
};
// GET with the bearer token; a status outside 2xx throws ClientError::http, transport failures
// throw WebRequest::WebError.
QCoro::Task<Page> get(QUrl url, QString token, std::shared_ptr<CancellationToken> cancellation = {});
// POST of a JSON body the caller built; the answer's body on 2xx, else as get.
QCoro::Task<QByteArray> post(QUrl url, QString token, QByteArray body, std::shared_ptr<CancellationToken> cancellation = {});
// DELETE without a body; a 404 counts as done (the resource is gone either way).
QCoro::Task<void> deleteResource(QUrl url, QString token, std::shared_ptr<CancellationToken> cancellation = {});

// Every page of a list, the first URL's body first. The token is sent only to the first URL's
// scheme, host and port: a next link elsewhere, or one already fetched, ends the paging.
QCoro::Task<QList<QByteArray>> getAllPages(QUrl first, QString token, std::shared_ptr<CancellationToken> cancellation = {});

std::optional<QUrl> nextPageURL(const QByteArray &body);
QList<QJsonObject> dataArray(const QByteArray &body);
QString apiErrorMessage(const QByteArray &body);
QString userMessage(const std::exception &error);

} // namespace AppleConnectClient
