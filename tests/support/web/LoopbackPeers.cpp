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
