#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include "support/web/FakeWebServer.h"

#include <optional>

// A port on 127.0.0.1 that refuses every connection by design: a socket is bound to it and
// never listens, so the kernel answers each attempt with a reset. The port stays taken while the
// object lives, so no other process can start listening there in between.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort &) = delete;
    RefusingPort &operator=(const RefusingPort &) = delete;

    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by path.
    QUrl url(const QString &path) const;

private:
    int m_socket = -1;
    quint16 m_port = 0;
};

// A web server on 127.0.0.1 whose every answer is a 200 with a body that never ends (chunked),
// or, when announced is set, one that says in advance it will be that long. It stops sending
// when the client goes away, and after safetyLimit bytes in any case.
class EndlessServer {
public:
    explicit EndlessServer(std::optional<qint64> announced = std::nullopt, qint64 safetyLimit = 256LL * 1024 * 1024);

    QUrl url(const QString &path) const;
    // Body bytes written to all clients so far.
    qint64 bytesSent() const { return m_sent; }
    int requests() const { return m_requests; }

private:
    void answer(QTcpSocket *socket);
    void feed(QTcpSocket *socket);

    QTcpServer m_server;
    std::optional<qint64> m_announced;
    qint64 m_safetyLimit;
    qint64 m_sent = 0;
    int m_requests = 0;
};

// A relay on 127.0.0.1 in front of a local fake, passing every request and answer on as they
// are, except that it can lose answers: the next requests a test names reach the fake, which
// does what they ask, and the connection is then reset instead of the answer passed back, as
// when a network drops between a server's work and its reply. A request the client sends again
// on its own after such a reset is one of those named too, until the count runs out.
class DroppingRelay {
public:
    // Before server: the links it hands out name the relay from now on.
    explicit DroppingRelay(FakeWebServer &server);
    ~DroppingRelay();
    DroppingRelay(const DroppingRelay &) = delete;
    DroppingRelay &operator=(const DroppingRelay &) = delete;

    quint16 port() const { return m_server.serverPort(); }
    // "http://127.0.0.1:<port>", where the program is to reach the fake.
    QString origin() const;
    QUrl url() const { return QUrl(origin()); }
    // The answers of the next times requests with this method whose path ends with path are lost.
    void dropAnswers(const QByteArray &method, const QString &path, int times = 2);
    // How many answers were lost so far.
    int dropped() const { return m_dropped; }

private:
    struct Link;
    void accept();

    QTcpServer m_server;
    quint16 m_target;
    QByteArray m_method;
    QString m_path;
    int m_toDrop = 0;
    int m_dropped = 0;
};
