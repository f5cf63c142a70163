#pragma once

#include "appstoreconnect/AppleConnectCredentials.h"
#include "base/DovenrikError.h"
#include "credentials/KeyVaultBackend.h"
#include "credentials/KeyVaultEntry.h"
#include "platform/Timers.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class CancellationToken;
class Defaults;

// The App Store Connect request core: ES256 bearer tokens from a key set, renewed before one
// runs out; GET, POST, PATCH and DELETE with the status and error-body rules, a 429 asked again after
// the wait Apple names; lists read whole or not at all; and one Korean sentence for any error.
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
    // The clock tokens are made and judged by, and the timers the waits after a 429 run on; the
    // system's when not set (tests drive both).
    std::function<QDateTime()> now;
    std::shared_ptr<Timers> timers;

    QUrl base() const;
    Defaults &settings() const;
    KeyVaultBackend &keyBodies() const;
    QDateTime currentTime() const;
};

// The base's origin with path (under "/v1/") and query items in the order given.
QUrl apiURL(const Connection &connection, const QString &path, const QList<std::pair<QString, QString>> &query = {});
// One path segment: every character outside the unreserved set is percent-encoded, so an id can
// never climb out of its collection ("../x" stays inside one segment).
QString pathSegment(const QString &id);

class ClientError : public DovenrikError {
public:
    enum class Kind { tokenFailed, http, missingCredentials, keyUnreadable, emptyProfileData, listIncomplete };
    static ClientError tokenFailed(const QString &detail);
    static ClientError http(int status, const QString &message);
    // The same with the error codes App Store Connect sent ("ENTITY_ERROR.ATTRIBUTE.INVALID…").
    static ClientError http(int status, const QString &message, QStringList codes);
    static ClientError missingCredentials();
    static ClientError keyUnreadable();
    static ClientError emptyProfileData();
    // A list whose paging had to stop before its end: never shown as if it were whole.
    static ClientError listIncomplete(const QString &reason);

    Kind kind() const { return m_kind; }
    int status() const { return m_status; }
    // The "code" of each error the answer held, in order; empty when it held none.
    const QStringList &codes() const { return m_codes; }
    // Authentication failures as the key screens count them.
    bool isAuthenticationFailure() const;

private:
    ClientError(Kind kind, int status, StoredText message)
        : DovenrikError(std::move(message)), m_kind(kind), m_status(status) {}
    Kind m_kind;
    int m_status = 0;
    QStringList m_codes;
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
    return makeToken(credentials, connection.keyBodies(), connection.settings(), connection.currentTime());
}

// How long a token is good for after it is made ("exp" minus "iat").
inline constexpr qint64 tokenLifetimeSeconds = 900;
// A token with less time left than this is replaced before a request carries it.
inline constexpr qint64 tokenRenewalMarginSeconds = 60;

// One operation's way to the API: its connection and the bearer token its requests carry. The
// token is made when the session is opened and made again before a request whenever it has
// less than a minute left, so a paging run or an apply that outlasts one token is never
// refused halfway. One operation, one thread.
class Session {
public:
    // Makes the first token at once: throws ClientError as makeToken does.
    Session(AppleConnectCredentials credentials, Connection connection);
    // Starts from a token made elsewhere at madeAt: on a worker, where reading the key body may
    // wait for an unlock prompt without holding up the window.
    Session(AppleConnectCredentials credentials, Connection connection, QString token, const QDateTime &madeAt);

    QString token();
    const Connection &connection() const { return m_connection; }

private:
    AppleConnectCredentials m_credentials;
    Connection m_connection;
    QString m_token;
    QDateTime m_expiry;
};
inline std::shared_ptr<Session> openSession(const AppleConnectCredentials &credentials, const Connection &connection) {
    return std::make_shared<Session>(credentials, connection);
}

struct Page {
    QByteArray body;
    std::optional<QUrl> next;
};
// GET with the session's token; a status outside 2xx throws ClientError::http, transport
// failures throw WebRequest::WebError. A 429 is sent again (at most twice) after the wait Apple
// names, capped; only then does it fail.
QCoro::Task<Page> get(QUrl url, std::shared_ptr<Session> session);
// POST of a JSON body the caller built; the answer's body on 2xx, else as get.
QCoro::Task<QByteArray> post(QUrl url, std::shared_ptr<Session> session, QByteArray body);
// PATCH of a JSON body the caller built; the answer's body on 2xx, else as get.
QCoro::Task<QByteArray> patch(QUrl url, std::shared_ptr<Session> session, QByteArray body);
// DELETE without a body; a 404 counts as done (the resource is gone either way).
QCoro::Task<void> deleteResource(QUrl url, std::shared_ptr<Session> session);
// DELETE with a JSON body (a relationship's members to remove); a 404 counts as done as well.
QCoro::Task<void> deleteResource(QUrl url, std::shared_ptr<Session> session, QByteArray body);

// Beyond this many pages a list is refused rather than followed on.
inline constexpr int maximumPages = 100;
// Every page of a list, the first URL's body first. The token is sent only to the first URL's
// scheme, host and port: a next link elsewhere, or more than maximumPages pages, fails with
// ClientError::listIncomplete; a next link already fetched ends the paging.
QCoro::Task<QList<QByteArray>> getAllPages(QUrl first, std::shared_ptr<Session> session);
// The first pageLimit pages of a list at most, under the same rules; reaching the limit ends
// the list quietly (a listing meant to show only the newest entries).
QCoro::Task<QList<QByteArray>> getFirstPages(QUrl first, std::shared_ptr<Session> session, int pageLimit);

std::optional<QUrl> nextPageURL(const QByteArray &body);
QString apiErrorMessage(const QByteArray &body);
// The "code" of each of the body's errors; empty for a body that is not Apple's error list.
QStringList apiErrorCodes(const QByteArray &body);
QString userMessage(const std::exception &error);

} // namespace AppleConnectClient
