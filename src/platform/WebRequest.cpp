#include "platform/WebRequest.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <QCoro/QCoroNetworkReply>

namespace WebRequest {
namespace {

QString tr(const char *text) { return QCoreApplication::translate("WebRequest", text); }

QString messageFor(WebError::Kind kind, const QString &detail) {
    switch (kind) {
    case WebError::Kind::timedOut: return tr("서버가 응답하지 않습니다 (시간 초과).");
    case WebError::Kind::cancelled: return tr("요청을 취소했습니다.");
    case WebError::Kind::insecureURL: return tr("안전한 주소(https)가 아니라 보내지 않았습니다: %1").arg(detail);
    case WebError::Kind::redirectRefused: return tr("다른 서버로 넘기는 응답이라 따라가지 않았습니다.");
    case WebError::Kind::transport: return tr("네트워크 오류: %1").arg(detail);
    }
    return detail;
}

bool isLoopbackHost(const QString &host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

} // namespace

QByteArray Response::header(const QByteArray &name) const {
    for (const auto &pair : headers)
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
            return pair.second;
    return {};
}

WebError::WebError(Kind kind, QNetworkReply::NetworkError networkError, const QString &detail)
    : DovenrikError(messageFor(kind, detail)), m_kind(kind), m_networkError(networkError) {}

bool isPermittedURL(const QUrl &url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

bool isSameOrigin(const QUrl &a, const QUrl &b) {
    const auto defaultPort = [](const QUrl &u) { return u.scheme().toLower() == QLatin1String("https") ? 443 : 80; };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaultPort(a)) == b.port(defaultPort(b));
}

QNetworkAccessManager &threadManager() {
    thread_local QNetworkAccessManager *manager = nullptr;
    if (!manager) {
        manager = new QNetworkAccessManager;
        // Requests set their own policy; this is only the floor for any that would not.
        manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }
    return *manager;
}

QCoro::Task<Response> send(Request request, std::shared_ptr<CancellationToken> cancellation) {
    if (!isPermittedURL(request.url))
        throw WebError(WebError::Kind::insecureURL, QNetworkReply::ProtocolUnknownError,
                       request.url.toDisplayString(QUrl::RemoveUserInfo));
    if (cancellation && cancellation->isCancelled())
        throw WebError(WebError::Kind::cancelled, QNetworkReply::OperationCanceledError, {});

    QNetworkRequest networkRequest(request.url);
    for (const auto &header : request.headers)
        networkRequest.setRawHeader(header.first, header.second);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                request.followRedirects ? QNetworkRequest::SameOriginRedirectPolicy
                                                        : QNetworkRequest::ManualRedirectPolicy);
    // Our own timer aborts the request, so the time-out is told apart from a cancel below.
    networkRequest.setTransferTimeout(0);

    QNetworkAccessManager &manager = threadManager();
    QNetworkReply *reply = request.body.isNull()
                               ? manager.sendCustomRequest(networkRequest, request.method)
                               : manager.sendCustomRequest(networkRequest, request.method, request.body);
    QPointer<QNetworkReply> guard(reply);

    bool timedOut = false;
    bool cancelled = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, reply, [&timedOut, reply] {
        timedOut = true;
        reply->abort();
    });
    if (request.timeout.count() > 0)
        timer.start(request.timeout);
    auto cancelFlag = std::make_shared<std::atomic<bool>>(false);
    CancellationRegistration registration(cancellation, [guard, cancelFlag] {
        cancelFlag->store(true);
        QMetaObject::invokeMethod(
            guard.data(), [guard] { if (guard) guard->abort(); }, Qt::QueuedConnection);
    });

    if (reply->isRunning())
        co_await qCoro(reply).waitForFinished(std::chrono::milliseconds(-1));
    timer.stop();
    cancelled = cancelFlag->load();
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owned(reply, [](QNetworkReply *r) { r->deleteLater(); });

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (timedOut)
        throw WebError(WebError::Kind::timedOut, QNetworkReply::TimeoutError, {});
    if (cancelled || (cancellation && cancellation->isCancelled()))
        throw WebError(WebError::Kind::cancelled, QNetworkReply::OperationCanceledError, {});
    if (error == QNetworkReply::InsecureRedirectError || error == QNetworkReply::TooManyRedirectsError)
        throw WebError(WebError::Kind::redirectRefused, error, reply->errorString());
    if (!status.isValid())
        throw WebError(WebError::Kind::transport, error, reply->errorString());

    Response response;
    response.status = status.toInt();
    response.body = reply->readAll();
    response.headers = reply->rawHeaderPairs();
    response.url = reply->url();
    co_return response;
}

} // namespace WebRequest
