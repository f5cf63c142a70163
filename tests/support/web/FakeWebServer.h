#pragma once

#include <QByteArray>
#include <QHttpServer>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

// A web server on 127.0.0.1 for the fakes of store APIs: every request goes to one handler,
// which checks it as the real service would and scripts the answer. Requests are recorded.
class FakeWebServer {
public:
    struct Request {
        QByteArray method;
        QUrl url;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray header(const QByteArray &name) const;
    };
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QList<QPair<QByteArray, QByteArray>> headers;
        bool hang = false; // no answer until releaseHeld() (time-out tests never release)

        static Reply json(int status, const QByteArray &body) { return Reply{status, body, "application/json", {}, false}; }
    };
    using Handler = std::function<Reply(const Request &)>;

    explicit FakeWebServer(Handler handler = {});
    ~FakeWebServer();

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Records the request and gives the handler's answer, as a request over the socket does; a
    // front serving several fakes under one host name hands each request to its fake this way.
    Reply answer(const Request &request);
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by path, or the public origin when one is set.
    QString url(const QString &path = QString()) const;
    // The origin clients reach this server at when it stands behind a TLS front under a real
    // host name ("https://api.example.com"): links and upload addresses the fakes hand out
    // must name it, or a client's same-origin check rightly refuses them.
    void setPublicOrigin(const QString &origin) { m_publicOrigin = origin; }
    const QList<Request> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    // Requests whose reply has hang set wait with the reply as it was made when they arrived:
    // a slow answer that brings the state of its request's moment. These send them, in order.
    int heldCount() const { return int(m_held.size()); }
    void releaseHeld();

private:
    static void send(const Reply &reply, QHttpServerResponder &&responder);

    QHttpServer m_server;
    quint16 m_port = 0;
    QString m_publicOrigin;
    Handler m_handler;
    QList<Request> m_requests;
    struct Held {
        std::unique_ptr<QHttpServerResponder> responder;
        Reply reply;
    };
    std::vector<Held> m_held;
};
