#include "support/credentials/FakeStores.h"

#include "platform/EcdsaP256.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

FakeWebServer::Reply googleError(int code, const char *status, const QString &message) {
    const QJsonObject body{{QStringLiteral("error"), QJsonObject{{QStringLiteral("code"), code},
                                                                  {QStringLiteral("status"), QLatin1String(status)},
                                                                  {QStringLiteral("message"), message}}}};
    return FakeWebServer::Reply::json(code, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

FakeWebServer::Reply appleError(int status, const char *code, const char *detail) {
    const QJsonObject error{{QStringLiteral("status"), QString::number(status)},
                            {QStringLiteral("code"), QLatin1String(code)},
                            {QStringLiteral("title"), QLatin1String(code)},
                            {QStringLiteral("detail"), QLatin1String(detail)}};
    return FakeWebServer::Reply::json(status,
                                      QJsonDocument(QJsonObject{{QStringLiteral("errors"), QJsonArray{error}}}).toJson());
}

} // namespace

FakeAndroidPublisher::FakeAndroidPublisher() {
    m_server.setHandler([this](const FakeWebServer::Request &request) { return handle(request); });
}

FakeWebServer::Reply FakeAndroidPublisher::handle(const FakeWebServer::Request &request) {
    static const QRegularExpression bearer(QStringLiteral("^Bearer ya29\\.token-\\d+$"));
    if (!bearer.match(QString::fromLatin1(request.header("Authorization"))).hasMatch())
        return googleError(401, "UNAUTHENTICATED", QStringLiteral("Request had invalid authentication credentials."));
    if (apiDisabled)
        return googleError(403, "PERMISSION_DENIED",
                           QStringLiteral("Google Play Android Developer API has not been used in project 123 before or "
                                          "it is disabled."));
    static const QRegularExpression path(
        QStringLiteral("^/androidpublisher/v3/applications/([^/]+)/edits(?:/([^/]+)(/bundles|/apks)?)?$"));
    const QRegularExpressionMatch match = path.match(request.url.path(QUrl::FullyEncoded));
    if (!match.hasMatch())
        return googleError(404, "NOT_FOUND", QStringLiteral("Not found"));
    const QString package = QUrl::fromPercentEncoding(match.captured(1).toLatin1());
    if (!apps.contains(package))
        return googleError(404, "NOT_FOUND", QStringLiteral("Package not found: ") + package);
    const App &app = apps.value(package);
    if (!app.permitted)
        return googleError(403, "PERMISSION_DENIED", QStringLiteral("The caller does not have permission"));
    const QString edit = match.captured(2);
    if (edit.isEmpty()) {
        if (request.method != "POST" || request.body != "{}" || request.header("Content-Type") != "application/json")
            return googleError(400, "INVALID_ARGUMENT", QStringLiteral("bad insert"));
        const QString id = QStringLiteral("edit-%1").arg(++editsCreated);
        m_openEdits.insert(id);
        return FakeWebServer::Reply::json(200, QJsonDocument(QJsonObject{{QStringLiteral("id"), id},
                                                                         {QStringLiteral("expiryTimeSeconds"),
                                                                          QStringLiteral("1900000000")}})
                                                   .toJson());
    }
    if (!m_openEdits.contains(edit))
        return googleError(404, "NOT_FOUND", QStringLiteral("edit"));
    if (request.method == "DELETE" && match.captured(3).isEmpty()) {
        m_openEdits.remove(edit);
        deletedEdits << edit;
        return FakeWebServer::Reply{204, {}, "application/json", {}, false};
    }
    if (failLists)
        return googleError(500, "INTERNAL", QStringLiteral("backend"));
    if (match.captured(3) == QLatin1String("/bundles")) {
        QJsonArray bundles;
        for (qint64 code : app.bundleVersionCodes)
            bundles.append(QJsonObject{{QStringLiteral("versionCode"), code}});
        return FakeWebServer::Reply::json(200, QJsonDocument(bundles.isEmpty() ? QJsonObject{}
                                                                               : QJsonObject{{QStringLiteral("bundles"), bundles}})
                                                   .toJson());
    }
    QJsonArray apks;
    for (int i = 0; i < app.apkCount; ++i)
        apks.append(QJsonObject{{QStringLiteral("versionCode"), i + 1}});
    return FakeWebServer::Reply::json(200, QJsonDocument(QJsonObject{{QStringLiteral("apks"), apks}}).toJson());
}

FakeAppStoreConnect::FakeAppStoreConnect(QByteArray publicKeyPem, QString issuerID, QString keyID)
    : m_publicKey(std::move(publicKeyPem)), m_issuerID(std::move(issuerID)), m_keyID(std::move(keyID)) {
    m_server.setHandler([this](const FakeWebServer::Request &request) { return handle(request); });
}

QString appStoreConnectTokenProblem(const QByteArray &authorization, const QByteArray &publicKeyPem, const QString &issuerID,
                                    const QString &keyID, std::optional<qint64> clock) {
    if (!authorization.startsWith("Bearer "))
        return QStringLiteral("no bearer");
    const QList<QByteArray> parts = authorization.mid(7).split('.');
    if (parts.size() != 3)
        return QStringLiteral("parts");
    const auto decode = [](const QByteArray &part) {
        return QByteArray::fromBase64(part, QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    const QByteArray headerText = decode(parts.at(0));
    if (headerText != QStringLiteral(R"({"alg":"ES256","kid":"%1","typ":"JWT"})").arg(keyID).toUtf8())
        return QStringLiteral("header ") + QString::fromUtf8(headerText);
    const QJsonObject claims = QJsonDocument::fromJson(decode(parts.at(1))).object();
    const qint64 now = clock.value_or(QDateTime::currentSecsSinceEpoch());
    const qint64 exp = claims.value(QLatin1String("exp")).toInteger();
    if (claims.value(QLatin1String("aud")).toString() != QLatin1String("appstoreconnect-v1") ||
        claims.value(QLatin1String("iss")).toString() != issuerID || exp - claims.value(QLatin1String("iat")).toInteger() != 900)
        return QStringLiteral("claims");
    // Apple refuses expired tokens and tokens that live longer than 20 minutes.
    if (exp <= now || exp - now > 1200)
        return QStringLiteral("expiry");
    if (!EcdsaP256::verify(parts.at(0) + '.' + parts.at(1), decode(parts.at(2)), publicKeyPem))
        return QStringLiteral("signature");
    return {};
}

QString FakeAppStoreConnect::checkToken(const QByteArray &authorization) {
    return appStoreConnectTokenProblem(authorization, m_publicKey, m_issuerID, m_keyID);
}

FakeWebServer::Reply FakeAppStoreConnect::handle(const FakeWebServer::Request &request) {
    const QString problem = checkToken(request.header("Authorization"));
    if (!problem.isEmpty()) {
        problems << problem;
        return appleError(401, "NOT_AUTHORIZED", "Authentication credentials are missing or invalid.");
    }
    const QString path = request.url.path();
    if (path == QLatin1String("/v1/apps")) {
        if (role == Role::developerWithoutApps)
            return appleError(403, "FORBIDDEN_ERROR", "This request is forbidden for security reasons");
        QJsonArray data;
        for (int i = 0; i < appCount; ++i)
            data.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("apps")}, {QStringLiteral("id"), QString::number(i)}});
        return FakeWebServer::Reply::json(200, QJsonDocument(QJsonObject{{QStringLiteral("data"), data}}).toJson());
    }
    if (path == QLatin1String("/v1/profiles")) {
        if (role != Role::admin)
            return appleError(403, "FORBIDDEN_ERROR", "This request is forbidden for security reasons");
        return FakeWebServer::Reply::json(200, R"({"data":[]})");
    }
    return appleError(404, "NOT_FOUND", "The specified resource does not exist");
}
