#include "appstoreconnect/AppleConnectClient.h"

#include "base/TextRules.h"
#include "credentials/KeyVault.h"
#include "credentials/KeyVaultMaterial.h"
#include "platform/CancellationToken.h"
#include "platform/Defaults.h"
#include "platform/EcdsaP256.h"
#include "platform/JsonReader.h"
#include "platform/PlatformWords.h"
#include "platform/WebRequest.h"
#include "platform/WebToken.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QStringDecoder>
#include <QTimeZone>

namespace AppleConnectClient {
namespace {

struct AppleConnectClientTexts {
    Q_DECLARE_TR_FUNCTIONS(AppleConnectClient)
};

// Apple's errors reach the records of the work they stopped (the profile history), which word
// them when shown: Apple's own message stays as Apple wrote it.
StoredText clientErrorText(const char *text) {
    return StoredText::translated("AppleConnectClient", text);
}

StoredText httpDescription(int status, const QString &message) {
    StoredText text = message.isEmpty()
                          ? clientErrorText("Apple API 오류 (%1)").arg(status)
                          : clientErrorText("Apple API 오류 (%1): %2").arg(status).arg(StoredText::outside(message));
    if (status == 401)
        text =
            StoredText::joined({text, clientErrorText("\n\n확인할 것: ① Key ID 가 .p8 파일 이름(AuthKey_<Key ID>.p8)과 "
                                                      "같은지 ② Issuer ID 가 그 키가 있는 팀 키 화면의 값인지 ③ 개인 "
                                                      "키가 아니라 팀 키인지 ④ 키가 폐기되지 않았는지")});
    return text;
}

} // namespace

QUrl defaultBaseURL() { return QUrl(QStringLiteral("https://api.appstoreconnect.apple.com")); }

QUrl Connection::base() const { return baseURL.isEmpty() ? defaultBaseURL() : baseURL; }
Defaults &Connection::settings() const { return defaults ? *defaults : Defaults::standard(); }
KeyVaultBackend &Connection::keyBodies() const { return backend ? *backend : KeyVault::sharedBackend(); }
QDateTime Connection::currentTime() const { return now ? now() : QDateTime::currentDateTimeUtc(); }

QUrl apiURL(const Connection &connection, const QString &path, const QList<std::pair<QString, QString>> &query) {
    QUrl url = connection.base();
    url.setPath(path, QUrl::StrictMode);
    url.setQuery(QString());
    QStringList items;
    for (const auto &[key, value] : query)
        items << QString::fromLatin1(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value, ","));
    if (!items.isEmpty())
        url.setQuery(items.join(QLatin1Char('&')), QUrl::StrictMode);
    url.setFragment(QString());
    return url;
}

QString pathSegment(const QString &id) { return QString::fromLatin1(QUrl::toPercentEncoding(id)); }

// A member function's texts name their context: lupdate files them under the class otherwise.
ClientError ClientError::tokenFailed(const QString &detail) {
    return {Kind::tokenFailed, 0,
            StoredText::joined(
                {StoredText::translated("AppleConnectClient",
                                        QT_TRANSLATE_NOOP("AppleConnectClient", "API 토큰을 만들지 못했습니다. ")),
                 StoredText::outside(detail)})};
}
ClientError ClientError::http(int status, const QString &message) { return {Kind::http, status, httpDescription(status, message)}; }
ClientError ClientError::http(int status, const QString &message, QStringList codes) {
    ClientError error = http(status, message);
    error.m_codes = std::move(codes);
    return error;
}
ClientError ClientError::missingCredentials() {
    return {Kind::missingCredentials, 0,
            StoredText::translated(
                "AppleConnectClient",
                QT_TRANSLATE_NOOP("AppleConnectClient", "Issuer ID, Key ID, .p8 키 파일을 모두 지정하세요."))};
}
ClientError ClientError::keyUnreadable() {
    return {Kind::keyUnreadable, 0,
            StoredText::translated("AppleConnectClient",
                                   QT_TRANSLATE_NOOP("AppleConnectClient", ".p8 키 파일을 읽지 못했습니다."))};
}
ClientError ClientError::emptyProfileData() {
    return {Kind::emptyProfileData, 0,
            StoredText::translated("AppleConnectClient",
                                   QT_TRANSLATE_NOOP("AppleConnectClient", "프로파일 데이터가 비어 있습니다."))};
}
ClientError ClientError::listIncomplete(const QString &reason) {
    return {Kind::listIncomplete, 0,
            StoredText::translated(
                "AppleConnectClient",
                QT_TRANSLATE_NOOP("AppleConnectClient",
                                  "목록을 끝까지 받지 못해 보여 주지 않습니다 (%1). 잠시 뒤 다시 불러오세요."))
                .arg(StoredText::outside(reason))};
}

bool ClientError::isAuthenticationFailure() const {
    return m_kind == Kind::tokenFailed || m_kind == Kind::missingCredentials || m_kind == Kind::keyUnreadable ||
           (m_kind == Kind::http && (m_status == 401 || m_status == 403));
}

KeyVaultEntry vaultEntry(const AppleConnectCredentials &credentials, const Defaults &defaults) {
    if (auto stored = KeyVault::entry(QStringLiteral("apple.") + credentials.keyID, defaults)) {
        if (!credentials.keyPath.isEmpty())
            stored->originPath = credentials.keyPath;
        if (credentials.keyBookmark)
            stored->originBookmark = credentials.keyBookmark;
        return *stored;
    }
    KeyVaultEntry e;
    e.id = QStringLiteral("apple.") + credentials.keyID;
    e.kind = KeyVaultEntry::Kind::appleP8;
    e.label = credentials.label;
    e.originPath = credentials.keyPath;
    e.originBookmark = credentials.keyBookmark;
    e.addedAt = QDateTime::currentDateTimeUtc();
    e.appleIssuerID = credentials.issuerID;
    e.appleKeyID = credentials.keyID;
    e.teamID = credentials.teamID;
    e.teamName = credentials.teamName;
    return e;
}

QString normalizePEM(const QString &keyText) {
    const QString text = TextRules::trimmed(keyText);
    if (text.contains(QLatin1String("BEGIN")))
        return text;
    QString body = text;
    body.remove(QLatin1Char('\n'));
    QStringList lines{QStringLiteral("-----BEGIN PRIVATE KEY-----")};
    for (qsizetype i = 0; i < body.size(); i += 64)
        lines << body.mid(i, 64);
    lines << QStringLiteral("-----END PRIVATE KEY-----");
    return lines.join(QLatin1Char('\n'));
}

QString signJWT(const QString &issuerID, const QString &keyID, const QString &keyText, const QDateTime &now) {
    const qint64 iat = now.toSecsSinceEpoch();
    const QByteArray header = QJsonDocument(QJsonObject{{QStringLiteral("alg"), QStringLiteral("ES256")},
                                                        {QStringLiteral("kid"), keyID},
                                                        {QStringLiteral("typ"), QStringLiteral("JWT")}})
                                  .toJson(QJsonDocument::Compact);
    const QByteArray claims = QJsonDocument(QJsonObject{{QStringLiteral("iss"), issuerID},
                                                        {QStringLiteral("iat"), iat},
                                                        {QStringLiteral("exp"), iat + tokenLifetimeSeconds},
                                                        {QStringLiteral("aud"), QStringLiteral("appstoreconnect-v1")}})
                                  .toJson(QJsonDocument::Compact);
    const QByteArray pem = normalizePEM(keyText).toUtf8();
    return WebToken::assemble(header, claims, [&pem](const QByteArray &input) { return EcdsaP256::sign(input, pem); });
}

QString makeToken(const AppleConnectCredentials &credentials, KeyVaultBackend &backend, const Defaults &defaults,
                  const QDateTime &now) {
    if (!credentials.isComplete())
        throw ClientError::missingCredentials();
    return makeToken(credentials, vaultEntry(credentials, defaults), backend, now);
}

QString makeToken(const AppleConnectCredentials &credentials, const KeyVaultEntry &entry, KeyVaultBackend &backend,
                  const QDateTime &now) {
    if (!credentials.isComplete())
        throw ClientError::missingCredentials();
    QString keyText;
    try {
        keyText = KeyVaultMaterial::readP8Text(entry, backend);
    } catch (const KeyVaultMaterial::Failure &) {
        throw ClientError::keyUnreadable();
    }
    const QString issuer = TextRules::trimmed(credentials.issuerID, TextRules::TrimSet::whitespace);
    const QString keyID = TextRules::trimmed(credentials.keyID, TextRules::TrimSet::whitespace);
    try {
        return signJWT(issuer, keyID, keyText, now);
    } catch (const std::exception &error) {
        throw ClientError::tokenFailed(DovenrikError::describe(error));
    }
}

Session::Session(AppleConnectCredentials credentials, Connection connection)
    : m_credentials(std::move(credentials)), m_connection(std::move(connection)) {
    token();
}

Session::Session(AppleConnectCredentials credentials, Connection connection, QString token, const QDateTime &madeAt)
    : m_credentials(std::move(credentials)), m_connection(std::move(connection)), m_token(std::move(token)),
      m_expiry(QDateTime::fromSecsSinceEpoch(madeAt.toSecsSinceEpoch() + tokenLifetimeSeconds, QTimeZone::utc())) {}

QString Session::token() {
    const QDateTime now = m_connection.currentTime();
    // Apple refuses a token once its "exp" has passed; one that would run out on the way is
    // replaced before it is sent.
    if (m_token.isEmpty() || now.secsTo(m_expiry) < tokenRenewalMarginSeconds) {
        m_token = makeToken(m_credentials, m_connection.keyBodies(), m_connection.settings(), now);
        m_expiry = QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch() + tokenLifetimeSeconds, QTimeZone::utc());
    }
    return m_token;
}

namespace {

// Profile pages carry every profile's content: far more than a plain answer.
constexpr qint64 connectMaxBodySize = 32LL * 1024 * 1024;

WebRequest::Request apiRequest(const QByteArray &method, const QUrl &url, const QString &token) {
    WebRequest::Request request;
    request.method = method;
    request.url = url;
    request.headers = {{"Authorization", "Bearer " + token.toUtf8()}};
    if (method != "DELETE")
        request.headers.append(qMakePair(QByteArray("Accept"), QByteArray("application/json")));
    request.timeout = std::chrono::seconds(30);
    request.maxBodySize = connectMaxBodySize;
    return request;
}

// One request with the session's current token, asked again after a 429 with a token that is
// still good for the wait.
QCoro::Task<WebRequest::Response> connectExchange(QByteArray method, QUrl url, std::optional<QByteArray> body,
                                                  std::shared_ptr<Session> session) {
    WebRequest::RetryPolicy policy;
    policy.timers = session->connection().timers;
    WebRequest::RequestMaker make = [method, url, body, session]() -> QCoro::Task<WebRequest::Request> {
        WebRequest::Request request = apiRequest(method, url, session->token());
        if (body) {
            request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
            request.body = body->isNull() ? QByteArray("") : *body;
        }
        co_return request;
    };
    const WebRequest::Response response = co_await WebRequest::sendRetrying(make, policy, session->connection().cancellation);
    if (!response.isSuccess() && !(method == "DELETE" && response.status == 404))
        throw ClientError::http(response.status, apiErrorMessage(response.body), apiErrorCodes(response.body));
    co_return response;
}

} // namespace

QCoro::Task<Page> get(QUrl url, std::shared_ptr<Session> session) {
    const WebRequest::Response response = co_await connectExchange("GET", url, std::nullopt, session);
    co_return Page{response.body, nextPageURL(response.body)};
}

QCoro::Task<QByteArray> post(QUrl url, std::shared_ptr<Session> session, QByteArray body) {
    const WebRequest::Response response = co_await connectExchange("POST", url, body, session);
    co_return response.body;
}

QCoro::Task<QByteArray> patch(QUrl url, std::shared_ptr<Session> session, QByteArray body) {
    const WebRequest::Response response = co_await connectExchange("PATCH", url, body, session);
    co_return response.body;
}

QCoro::Task<void> deleteResource(QUrl url, std::shared_ptr<Session> session) {
    co_await connectExchange("DELETE", url, std::nullopt, session);
}

QCoro::Task<void> deleteResource(QUrl url, std::shared_ptr<Session> session, QByteArray body) {
    co_await connectExchange("DELETE", url, body, session);
}

static QCoro::Task<QList<QByteArray>> getPagesUpTo(QUrl first, std::shared_ptr<Session> session,
                                                     std::optional<int> pageLimit) {
    QList<QByteArray> bodies;
    QSet<QString> fetched;
    std::optional<QUrl> next = first;
    while (next) {
        if (pageLimit && bodies.size() >= *pageLimit)
            break;
        // A next link is data from the answer: it may name another server (the token would go
        // with it), the page itself (the loop would never end) or new pages without end.
        if (!WebRequest::isSameOrigin(*next, first))
            throw ClientError::listIncomplete(AppleConnectClientTexts::tr("다음 쪽 주소가 다른 서버를 가리킴"));
        if (fetched.contains(next->toString(QUrl::FullyEncoded)))
            break;
        if (bodies.size() >= maximumPages)
            throw ClientError::listIncomplete(AppleConnectClientTexts::tr("%1쪽을 넘음").arg(maximumPages));
        fetched.insert(next->toString(QUrl::FullyEncoded));
        Page page = co_await get(*next, session);
        bodies << page.body;
        next = page.next;
    }
    co_return bodies;
}

QCoro::Task<QList<QByteArray>> getAllPages(QUrl first, std::shared_ptr<Session> session) {
    co_return co_await getPagesUpTo(first, session, std::nullopt);
}

QCoro::Task<QList<QByteArray>> getFirstPages(QUrl first, std::shared_ptr<Session> session, int pageLimit) {
    if (pageLimit < 1)
        co_return QList<QByteArray>();
    co_return co_await getPagesUpTo(first, session, pageLimit);
}

std::optional<QUrl> nextPageURL(const QByteArray &body) {
    const std::optional<QString> next = JsonReader(QJsonDocument::fromJson(body).object()).nested(u"links").lenientString(u"next");
    if (!next)
        return std::nullopt;
    const QUrl url(*next, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    return url;
}

QString apiErrorMessage(const QByteArray &body) {
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    JsonReader r(doc.object());
    if (doc.isObject() && r.value(u"errors").isArray()) {
        // Each error's detail, else its title; a list holding anything but objects is not Apple's.
        const QList<QString> texts = r.objectList<QString>(u"errors", false, [](const QJsonObject &error, QString *) {
            const JsonReader e(error);
            return std::optional<QString>(e.lenientString(u"detail").value_or(e.lenientString(u"title").value_or(QString())));
        });
        if (r.ok()) {
            QStringList parts;
            for (const QString &text : texts)
                if (!text.isNull())
                    parts << text;
            return parts.join(QLatin1Char(' '));
        }
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(body);
    if (decoder.hasError())
        return {};
    return TextRules::graphemePrefix(text, 200);
}

QStringList apiErrorCodes(const QByteArray &body) {
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject()) return {};
    QStringList codes;
    for (const QJsonValue &error : doc.object().value(QLatin1String("errors")).toArray())
        if (const QJsonValue code = error.toObject().value(QLatin1String("code")); code.isString())
            codes << code.toString();
    return codes;
}

QString userMessage(const std::exception &error) {
    if (dynamic_cast<const CancellationError *>(&error)) return AppleConnectClientTexts::tr("불러오기를 취소했습니다.");
    if (const auto *web = dynamic_cast<const WebRequest::WebError *>(&error)) {
        using Kind = WebRequest::WebError::Kind;
        switch (web->kind()) {
        case Kind::cancelled:
            return AppleConnectClientTexts::tr("불러오기를 취소했습니다.");
        case Kind::timedOut:
            return AppleConnectClientTexts::tr(
                "Apple 서버가 응답하지 않습니다 (시간 초과). 네트워크 상태를 확인하거나 잠시 뒤 다시 불러오세요.");
        case Kind::transport: break;
        case Kind::insecureURL:
        case Kind::redirectRefused:
        case Kind::tooLarge: return web->message();
        }
        if (web->isNotConnected())
            return AppleConnectClientTexts::tr(
                "인터넷에 연결되어 있지 않습니다. 네트워크 연결을 확인한 뒤 다시 불러오세요.");
        switch (web->networkError()) {
        case QNetworkReply::HostNotFoundError:
            return AppleConnectClientTexts::tr(
                "Apple 서버 주소를 찾지 못했습니다. DNS · VPN 설정을 확인한 뒤 다시 불러오세요.");
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::ProxyConnectionRefusedError:
            return AppleConnectClientTexts::tr(
                "Apple 서버에 연결하지 못했습니다. 방화벽 · 프록시 · VPN 설정을 확인한 뒤 다시 불러오세요.");
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::TemporaryNetworkFailureError:
            return AppleConnectClientTexts::tr(
                "불러오는 중 네트워크 연결이 끊겼습니다. 연결을 확인한 뒤 다시 불러오세요.");
        case QNetworkReply::NetworkSessionFailedError:
            return AppleConnectClientTexts::tr(
                "인터넷에 연결되어 있지 않습니다. 네트워크 연결을 확인한 뒤 다시 불러오세요.");
        case QNetworkReply::SslHandshakeFailedError:
            if (PlatformWords::current() == PlatformWords::Desktop::mac)
                return AppleConnectClientTexts::tr(
                    "Apple 서버와 보안 연결을 맺지 못했습니다. Mac 의 날짜 · 시간과 프록시 · 보안 프로그램 설정을 "
                    "확인하세요.");
            return AppleConnectClientTexts::tr(
                "Apple 서버와 보안 연결을 맺지 못했습니다. 이 컴퓨터의 날짜 · 시간과 프록시 · 보안 프로그램 설정을 "
                "확인하세요.");
        default:
            return AppleConnectClientTexts::tr("네트워크 오류: ") + web->detail();
        }
    }
    if (const auto *client = dynamic_cast<const ClientError *>(&error); client && client->kind() == ClientError::Kind::http) {
        if (client->status() == 429)
            return AppleConnectClientTexts::tr(
                "요청이 너무 많아 Apple 이 잠시 막았습니다 (429). 몇 분 뒤 다시 불러오세요.");
        if (client->status() >= 500 && client->status() <= 599)
            return AppleConnectClientTexts::tr("Apple 서버에 일시적인 문제가 있습니다 (%1). 잠시 뒤 다시 불러오세요.")
                .arg(client->status());
    }
    return DovenrikError::describe(error);
}

} // namespace AppleConnectClient
