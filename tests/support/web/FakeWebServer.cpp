#include "support/web/FakeWebServer.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>

#include <utility>

namespace {

QByteArray methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    case QHttpServerRequest::Method::Head: return "HEAD";
    default: return "OTHER";
    }
}

} // namespace

QByteArray FakeWebServer::Request::header(const QByteArray &name) const {
    for (const auto &pair : headers)
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
            return pair.second;
    return {};
}

FakeWebServer::FakeWebServer(Handler handler) : m_handler(std::move(handler)) {
    m_server.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        const Reply reply = answer(Request{methodName(request.method()), request.url(), request.headers(), request.body()});
        if (reply.hang) {
            m_held.push_back(Held{std::make_unique<QHttpServerResponder>(std::move(responder)), reply});
            return;
        }
        send(reply, std::move(responder));
    });
    m_port = m_server.listen(QHostAddress::LocalHost, 0);
}

FakeWebServer::~FakeWebServer() = default;

void FakeWebServer::send(const Reply &reply, QHttpServerResponder &&responder) {
    QHttpServerResponse response(reply.contentType, reply.body,
                                 static_cast<QHttpServerResponse::StatusCode>(reply.status));
    for (const auto &header : reply.headers)
        response.addHeader(header.first, header.second);
    response.write(std::move(responder));
}

void FakeWebServer::releaseHeld() {
    std::vector<Held> held = std::exchange(m_held, {});
    for (Held &h : held)
        send(h.reply, std::move(*h.responder));
}

FakeWebServer::Reply FakeWebServer::answer(const Request &request) {
    m_requests << request;
    return m_handler ? m_handler(request) : Reply::json(404, "{}");
}

QString FakeWebServer::url(const QString &path) const {
    if (!m_publicOrigin.isEmpty())
        return m_publicOrigin + path;
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port) + path;
}
