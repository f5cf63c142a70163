#include "play/PlayHTTP.h"

#include "platform/WebRequest.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace {
QString tr(const char *text) { return QCoreApplication::translate("PlayAPI", text); }

QList<QPair<QByteArray, QByteArray>> headersFor(const QString &token) {
    return {{"Authorization", "Bearer " + token.toUtf8()}, {"Accept", "application/json"}, {"Accept-Language", "en-US"}};
}
} // namespace

PlayAPIError::PlayAPIError(Kind kind, int status, QString statusText, QString apiMessage, QString text)
    : DovenrikError(std::move(text)), m_kind(kind), m_status(status), m_statusText(std::move(statusText)),
      m_apiMessage(std::move(apiMessage)) {}

PlayAPIError PlayAPIError::api(int status, const QString &statusText, const QString &message) {
    const QString text = message.isEmpty() ? tr("Google Play API 오류 (%1)").arg(status)
                                           : tr("Google Play API 오류 (%1): %2").arg(status).arg(message);
    return {Kind::api, status, statusText, message, text};
}

PlayAPIError PlayAPIError::decoding(const QString &text) {
    return {Kind::decoding, 0, {}, {}, tr("Google Play 응답을 해석하지 못했습니다: %1").arg(text)};
}

PlayAPIError PlayAPIError::fromBody(int status, const QByteArray &body) {
    const QJsonObject error = QJsonDocument::fromJson(body).object().value(QLatin1String("error")).toObject();
    return api(status, error.value(QLatin1String("status")).toString(), error.value(QLatin1String("message")).toString());
}

QCoro::Task<QJsonObject> PlayHTTP::sendJSON(QByteArray method, QUrl url, std::optional<QByteArray> body,
                                            std::chrono::milliseconds timeout) {
    const QString token = co_await m_tokens->accessToken();
    WebRequest::Request request;
    request.method = method;
    request.url = url;
    request.headers = headersFor(token);
    if (body) {
        request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        request.body = body->isNull() ? QByteArray("") : *body;
    }
    request.timeout = timeout;
    const WebRequest::Response response = co_await WebRequest::send(request);
    if (!response.isSuccess())
        throw PlayAPIError::fromBody(response.status, response.body);
    const QJsonDocument doc = QJsonDocument::fromJson(response.body);
    if (!doc.isObject())
        throw PlayAPIError::decoding(QStringLiteral("JSON object"));
    co_return doc.object();
}

QCoro::Task<bool> PlayHTTP::deleteBestEffort(QUrl url, std::chrono::milliseconds timeout) {
    const auto token = m_tokens->cachedAccessToken(15);
    if (!token)
        co_return false;
    WebRequest::Request request;
    request.method = "DELETE";
    request.url = url;
    request.headers = headersFor(*token);
    request.timeout = timeout;
    try {
        co_await WebRequest::send(request);
    } catch (const std::exception &) {
        // Best effort: an edit left behind expires on its own.
    }
    co_return true;
}
