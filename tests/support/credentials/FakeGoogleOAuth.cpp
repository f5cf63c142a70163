#include "support/credentials/FakeGoogleOAuth.h"

#include "support/credentials/TestKeys.h"

#include <QJsonDocument>
#include <QUrlQuery>

FakeGoogleOAuth::FakeGoogleOAuth(QByteArray publicKeyPem, QString clientEmail, QString scope)
    : m_publicKey(std::move(publicKeyPem)), m_clientEmail(std::move(clientEmail)), m_scope(std::move(scope)) {
    m_server.setHandler([this](const FakeWebServer::Request &request) { return handle(request); });
}

QString FakeGoogleOAuth::check(const FakeWebServer::Request &request) {
    if (request.method != "POST" || request.url.path() != QLatin1String("/token"))
        return QStringLiteral("not a POST to /token");
    if (request.header("Content-Type") != "application/x-www-form-urlencoded")
        return QStringLiteral("content type");
    // The form body: exactly the two fields, in the grant's order.
    const QList<QByteArray> fields = request.body.split('&');
    if (fields.size() != 2 || !fields.at(0).startsWith("grant_type=") || !fields.at(1).startsWith("assertion="))
        return QStringLiteral("form fields");
    if (QUrl::fromPercentEncoding(fields.at(0).mid(11)) != QLatin1String("urn:ietf:params:oauth:grant-type:jwt-bearer"))
        return QStringLiteral("grant type");
    const QByteArray jwt = QUrl::fromPercentEncoding(fields.at(1).mid(10)).toLatin1();
    const QList<QByteArray> parts = jwt.split('.');
    if (parts.size() != 3)
        return QStringLiteral("assertion parts");
    const auto decode = [](const QByteArray &part) {
        return QByteArray::fromBase64(part, QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    if (parts.at(0).contains('=') || parts.at(1).contains('=') || parts.at(2).contains('='))
        return QStringLiteral("padding in base64url");
    m_header = QJsonDocument::fromJson(decode(parts.at(0))).object();
    m_claims = QJsonDocument::fromJson(decode(parts.at(1))).object();
    if (m_header.value(QLatin1String("alg")).toString() != QLatin1String("RS256") ||
        m_header.value(QLatin1String("typ")).toString() != QLatin1String("JWT"))
        return QStringLiteral("header");
    if (!TestKeys::verifyRs256(parts.at(0) + '.' + parts.at(1), decode(parts.at(2)), m_publicKey))
        return QStringLiteral("signature");
    const QString audience = m_audience.isEmpty() ? tokenURI() : m_audience;
    const qint64 iat = m_claims.value(QLatin1String("iat")).toInteger(-1);
    if (m_claims.value(QLatin1String("iss")).toString() != m_clientEmail ||
        m_claims.value(QLatin1String("scope")).toString() != m_scope ||
        m_claims.value(QLatin1String("aud")).toString() != audience || iat < 0 ||
        m_claims.value(QLatin1String("exp")).toInteger() != iat + 3600)
        return QStringLiteral("claims");
    return {};
}

FakeWebServer::Reply FakeGoogleOAuth::handle(const FakeWebServer::Request &request) {
    const QString problem = check(request);
    if (!problem.isEmpty()) {
        m_problems << problem;
        return FakeWebServer::Reply::json(400, R"({"error":"invalid_grant","error_description":"Invalid JWT"})");
    }
    if (!m_scripted.empty()) {
        FakeWebServer::Reply reply = m_scripted.front();
        m_scripted.pop_front();
        return reply;
    }
    ++m_issued;
    return FakeWebServer::Reply::json(
        200, QStringLiteral(R"({"access_token":"ya29.token-%1","expires_in":3599,"token_type":"Bearer"})")
                 .arg(m_issued)
                 .toUtf8());
}
