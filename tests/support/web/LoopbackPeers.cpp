#include "support/web/LoopbackPeers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

RefusingPort::RefusingPort() {
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (m_socket >= 0 && ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0 &&
        ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        m_port = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() {
    if (m_socket >= 0)
        ::close(m_socket);
}

QUrl RefusingPort::url(const QString &path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port) + path);
}

EndlessServer::EndlessServer(std::optional<qint64> announced, qint64 safetyLimit)
    : m_announced(announced), m_safetyLimit(safetyLimit) {
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            auto request = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                if (request->endsWith("\r\n\r\n"))
                    return;
                *request += socket->readAll();
                if (request->contains("\r\n\r\n")) {
                    *request = "\r\n\r\n";
                    ++m_requests;
                    answer(socket);
                }
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl EndlessServer::url(const QString &path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()) + path);
}

void EndlessServer::answer(QTcpSocket *socket) {
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n";
    head += m_announced ? "Content-Length: " + QByteArray::number(*m_announced) + "\r\n" : "Transfer-Encoding: chunked\r\n";
    socket->write(head + "\r\n");
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { feed(socket); });
    feed(socket);
}

void EndlessServer::feed(QTcpSocket *socket) {
    static const QByteArray block(64 * 1024, 'z');
    while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 1024 * 1024) {
        if (m_sent >= m_safetyLimit) {
            if (!m_announced)
                socket->write("0\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        socket->write(m_announced ? block : QByteArray::number(block.size(), 16) + "\r\n" + block + "\r\n");
        m_sent += block.size();
    }
}

// One client connection and the connection to the fake behind it. Requests are cut out of the
// client's bytes by their heads and Content-Length (the program's clients never pipeline and
// never send chunked bodies), so each can be told apart on a connection kept alive.
struct DroppingRelay::Link {
    QPointer<QTcpSocket> client;
    QPointer<QTcpSocket> target;
    QByteArray pending;
    bool dropAnswer = false;
};

DroppingRelay::DroppingRelay(FakeWebServer &server) : m_target(server.port()) {
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
    m_server.listen(QHostAddress::LocalHost);
    server.setPublicOrigin(origin());
}

DroppingRelay::~DroppingRelay() {
    m_server.close();
}

QString DroppingRelay::origin() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void DroppingRelay::dropAnswers(const QByteArray &method, const QString &path, int times) {
    m_method = method;
    m_path = path;
    m_toDrop = times;
}

void DroppingRelay::accept() {
    while (QTcpSocket *client = m_server.nextPendingConnection()) {
        auto link = std::make_shared<Link>();
        link->client = client;
        auto *target = new QTcpSocket(client);
        link->target = target;
        target->connectToHost(QHostAddress::LocalHost, m_target);
        const auto pass = [this, link] {
            // Whole requests only, each checked against the answers to lose.
            for (;;) {
                const qsizetype headEnd = link->pending.indexOf("\r\n\r\n");
                if (headEnd < 0) return;
                const QByteArray head = link->pending.left(headEnd);
                qsizetype length = 0;
                for (const QByteArray &line : head.split('\n'))
                    if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
                const qsizetype whole = headEnd + 4 + length;
                if (link->pending.size() < whole) return;
                const QList<QByteArray> requestLine = head.left(head.indexOf('\r')).split(' ');
                if (m_toDrop > 0 && requestLine.size() >= 2 && requestLine.at(0) == m_method &&
                    QUrl(QString::fromLatin1(requestLine.at(1))).path().endsWith(m_path)) {
                    --m_toDrop;
                    link->dropAnswer = true;
                }
                link->target->write(link->pending.left(whole));
                link->pending.remove(0, whole);
            }
        };
        QObject::connect(client, &QTcpSocket::readyRead, client, [link, pass] {
            link->pending += link->client->readAll();
            if (link->target->state() == QAbstractSocket::ConnectedState) pass();
        });
        QObject::connect(target, &QTcpSocket::connected, target, pass);
        QObject::connect(target, &QTcpSocket::readyRead, target, [this, link] {
            const QByteArray answer = link->target->readAll();
            if (!link->client) return;
            if (link->dropAnswer) {
                // The fake did the work; its answer never arrives.
                ++m_dropped;
                link->client->abort();
                link->client->deleteLater();
                return;
            }
            link->client->write(answer);
        });
        QObject::connect(target, &QTcpSocket::disconnected, client, [link] {
            if (link->client) link->client->disconnectFromHost();
        });
        QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    }
}
