#pragma once

#include "support/web/FakeWebServer.h"

#include <QJsonObject>
#include <QStringList>

#include <deque>

// Google's OAuth token endpoint on 127.0.0.1: checks each JWT bearer grant as the real service
// does (form body, header, claims, RS256 signature with the account's public key) and answers
// with a fresh token, or with the next scripted reply. A grant that fails a check is answered
// like Google answers one, 400 "invalid_grant", and the reason is kept in problems.
class FakeGoogleOAuth {
public:
    FakeGoogleOAuth(QByteArray publicKeyPem, QString clientEmail, QString scope);

    QString tokenURI() const { return m_server.url(QStringLiteral("/token")); }
    FakeWebServer &server() { return m_server; }

    // Answers the next grant with this reply instead of a token (after the checks pass).
    void script(FakeWebServer::Reply reply) { m_scripted.push_back(std::move(reply)); }
    int grantsIssued() const { return m_issued; }
    const QStringList &problems() const { return m_problems; }
    // The last verified header and claims.
    const QJsonObject &lastHeader() const { return m_header; }
    const QJsonObject &lastClaims() const { return m_claims; }
    // The audience the claims must name; the token URI unless a test sets another.
    void setExpectedAudience(const QString &audience) { m_audience = audience; }

private:
    FakeWebServer::Reply handle(const FakeWebServer::Request &request);
    QString check(const FakeWebServer::Request &request);

    FakeWebServer m_server;
    QByteArray m_publicKey;
    QString m_clientEmail;
    QString m_scope;
    QString m_audience;
    std::deque<FakeWebServer::Reply> m_scripted;
    QStringList m_problems;
    QJsonObject m_header;
    QJsonObject m_claims;
    int m_issued = 0;
};
