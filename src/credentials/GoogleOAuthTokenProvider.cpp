#include "credentials/GoogleOAuthTokenProvider.h"

#include "base/TextRules.h"
#include "platform/JsonReader.h"
#include "platform/PlatformWords.h"
#include "platform/WebRequest.h"
#include "platform/WebToken.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

namespace {

QByteArray compactJson(const QJsonObject &object) {
    // QJsonObject keeps members sorted by name and never escapes "/".
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

StoredText GoogleOAuthTokenProvider::storedClockAdvice(PlatformWords::Desktop desktop) {
    // Where the clock is set differs by desktop: the Mac's System Settings path means nothing
    // on a Linux desktop, whose own settings differ from one desktop to the next.
    const char *text =
        desktop == PlatformWords::Desktop::mac
            ? QT_TRANSLATE_NOOP(
                  "GoogleOAuthTokenProvider",
                  "Mac 의 시계가 실제 시간과 어긋났거나(시스템 설정 > 일반 > 날짜와 시간에서 자동 설정 확인) "
                  "서비스 계정 키가 잘못되었거나 폐기되었습니다. JSON 키 파일을 다시 발급해 보세요.")
            : QT_TRANSLATE_NOOP(
                  "GoogleOAuthTokenProvider",
                  "이 컴퓨터의 시계가 실제 시간과 어긋났거나(시스템의 날짜 · 시간 설정에서 자동 맞춤 확인) "
                  "서비스 계정 키가 잘못되었거나 폐기되었습니다. JSON 키 파일을 다시 발급해 보세요.");
    return StoredText::translated("GoogleOAuthTokenProvider", text);
}

QString GoogleOAuthTokenProvider::clockAdvice(PlatformWords::Desktop desktop) {
    return storedClockAdvice(desktop).text();
}

using TokenError = GoogleOAuthTokenProvider::TokenError;

TokenError::TokenError(Kind kind, QString code, QString text, int status)
    : DovenrikError(describe(kind, code, text, status)), m_kind(kind), m_code(std::move(code)), m_text(std::move(text)),
      m_status(status) {}

TokenError TokenError::invalidGrant(const QString &description) {
    return {Kind::invalidGrant, QStringLiteral("invalid_grant"), description, 0};
}
TokenError TokenError::oauth(const QString &code, const QString &description) { return {Kind::oauth, code, description, 0}; }
TokenError TokenError::endpoint(int status, const QString &detail) { return {Kind::endpoint, {}, detail, status}; }
TokenError TokenError::missingAccessToken() { return {Kind::missingAccessToken, {}, {}, 0}; }

namespace {
// Kept as what it says: a refused token ends a Play upload, whose record words it when shown.
StoredText shortMessageOf(TokenError::Kind kind, const QString &code, int status) {
    const char *context = "GoogleOAuthTokenProvider";
    switch (kind) {
    case TokenError::Kind::invalidGrant:
        return StoredText::translated(
            context, QT_TRANSLATE_NOOP("GoogleOAuthTokenProvider", "Google 토큰 발급 실패 (invalid_grant)"));
    case TokenError::Kind::oauth:
        return StoredText::translated(context,
                                      QT_TRANSLATE_NOOP("GoogleOAuthTokenProvider", "Google 토큰 발급 실패 (%1)"))
            .arg(StoredText::outside(code));
    case TokenError::Kind::endpoint:
        return StoredText::translated(context,
                                      QT_TRANSLATE_NOOP("GoogleOAuthTokenProvider", "Google 토큰 엔드포인트 오류 (%1)"))
            .arg(status);
    case TokenError::Kind::missingAccessToken:
        return StoredText::translated(context,
                                      QT_TRANSLATE_NOOP("GoogleOAuthTokenProvider",
                                                        "Google 토큰 응답을 해석하지 못했습니다 (access_token 없음)."));
    }
    return {};
}
} // namespace

StoredText TokenError::storedShortMessage() const {
    return shortMessageOf(m_kind, m_code, m_status);
}

std::optional<QString> TokenError::serverDetail() const {
    if (m_kind == Kind::missingAccessToken || m_text.isEmpty())
        return std::nullopt;
    return m_text;
}

StoredText TokenError::describe(Kind kind, const QString &code, const QString &text, int status) {
    const StoredText message = shortMessageOf(kind, code, status);
    switch (kind) {
    case Kind::invalidGrant:
        if (text.isEmpty())
            return StoredText::joined({message, storedClockAdvice()}, QStringLiteral(": "));
        return StoredText::joined(
            {message, QStringLiteral(": "), storedClockAdvice(), QStringLiteral(" — "), StoredText::outside(text)});
    case Kind::oauth:
    case Kind::endpoint:
        return text.isEmpty() ? message
                              : StoredText::joined({message, StoredText::outside(text)}, QStringLiteral(": "));
    case Kind::missingAccessToken: return message;
    }
    return message;
}

GoogleOAuthTokenProvider::GoogleOAuthTokenProvider(GoogleServiceAccount account, QString scope, Clock now)
    : m_account(std::move(account)), m_scope(std::move(scope)),
      m_now(now ? std::move(now) : Clock([] { return QDateTime::currentDateTimeUtc(); })) {
    // Both expiries start in the distant past: nothing is cached.
    m_cachedExpiry = m_cachedHardExpiry = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
}

QByteArray GoogleOAuthTokenProvider::makeHeader(const QString &keyID) {
    QJsonObject header{{QStringLiteral("alg"), QStringLiteral("RS256")}, {QStringLiteral("typ"), QStringLiteral("JWT")}};
    if (!keyID.isEmpty())
        header.insert(QStringLiteral("kid"), keyID);
    return compactJson(header);
}

QByteArray GoogleOAuthTokenProvider::makeClaims(const GoogleServiceAccount &account, const QString &scope,
                                                const QDateTime &instant) {
    const qint64 iat = instant.toSecsSinceEpoch();
    return compactJson({{QStringLiteral("iss"), account.clientEmail},
                        {QStringLiteral("scope"), scope},
                        {QStringLiteral("aud"), account.tokenURI},
                        {QStringLiteral("iat"), iat},
                        {QStringLiteral("exp"), iat + 3600}});
}

QString GoogleOAuthTokenProvider::makeAssertion(const QByteArray &header, const QByteArray &claims,
                                                const RS256::PrivateKey &key) {
    return WebToken::assemble(header, claims, [&key](const QByteArray &input) { return RS256::sign(input, key); });
}

QByteArray GoogleOAuthTokenProvider::formBody(const QString &jwt) {
    // Letters, digits and "-._~" stay; everything else is percent-encoded.
    return "grant_type=" + QUrl::toPercentEncoding(QStringLiteral("urn:ietf:params:oauth:grant-type:jwt-bearer")) +
           "&assertion=" + QUrl::toPercentEncoding(jwt);
}

QUrl GoogleOAuthTokenProvider::tokenURL(const QString &tokenURI) {
    const QUrl url(tokenURI, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty())
        return url;
    return QUrl(GoogleServiceAccount::defaultTokenURI());
}

std::pair<QString, qint64> GoogleOAuthTokenProvider::parseTokenResponse(const QByteArray &body, int status) {
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    const JsonReader o(doc.isObject() ? doc.object() : QJsonObject());
    // An "error" member beats the status code.
    if (const std::optional<QString> code = o.lenientString(u"error")) {
        const QString description = o.text(u"error_description");
        if (*code == QLatin1String("invalid_grant"))
            throw TokenError::invalidGrant(description);
        if (status >= 500 && status <= 599)
            throw TokenError::endpoint(status, description.isEmpty() ? *code : *code + QStringLiteral(": ") + description);
        throw TokenError::oauth(*code, description);
    }
    if (status < 200 || status > 299) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(body);
        if (decoder.hasError())
            text.clear();
        throw TokenError::endpoint(status, TextRules::graphemePrefix(TextRules::trimmed(text), 300));
    }
    const QString token = o.text(u"access_token");
    if (token.isEmpty())
        throw TokenError::missingAccessToken();
    qint64 lifetime = static_cast<qint64>(o.lenientNumber(u"expires_in").value_or(3600));
    if (lifetime < 1)
        lifetime = 0;
    return {token, lifetime};
}

QCoro::Task<QString> GoogleOAuthTokenProvider::accessToken() {
    if (m_cachedToken && m_now() < m_cachedExpiry)
        co_return QString(*m_cachedToken); // a copy: the promise moves what it is given
    if (!m_key)
        m_key = RS256::makePrivateKey(m_account.privateKey);
    const QDateTime t = m_now();
    const QString jwt = makeAssertion(makeHeader(m_account.privateKeyID), makeClaims(m_account, m_scope, t), m_key);

    WebRequest::Request request;
    request.method = "POST";
    request.url = tokenURL(m_account.tokenURI);
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept", "application/json"}};
    request.body = formBody(jwt);
    request.timeout = std::chrono::seconds(30);
    const WebRequest::Response response = co_await WebRequest::send(request);

    const auto [token, lifetime] = parseTokenResponse(response.body, response.status);
    m_cachedToken = token;
    m_cachedHardExpiry = t.addSecs(lifetime);
    m_cachedExpiry = m_cachedHardExpiry.addSecs(-60);
    co_return token;
}

std::optional<QString> GoogleOAuthTokenProvider::cachedAccessToken(int minimumValiditySeconds) const {
    if (m_cachedToken && m_now().addSecs(minimumValiditySeconds) < m_cachedHardExpiry)
        return m_cachedToken;
    return std::nullopt;
}
