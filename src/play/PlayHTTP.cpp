#include "play/PlayHTTP.h"

#include "platform/WebRequest.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace {

QList<QPair<QByteArray, QByteArray>> headersFor(const QString &token) {
    return {{"Authorization", "Bearer " + token.toUtf8()}, {"Accept", "application/json"}, {"Accept-Language", "en-US"}};
}
} // namespace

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
