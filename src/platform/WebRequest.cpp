#include "platform/WebRequest.h"

#include <QCoreApplication>
#include <QFile>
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

namespace {

bool webReplySucceeded(const QNetworkReply *reply) {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status <= 299;
}

// One request from start to answer; with a file, a successful answer's body is written there as
// it arrives instead of being kept.
QCoro::Task<Response> webExchange(Request request, std::shared_ptr<CancellationToken> cancellation, QFile *file,
                               DownloadProgress progress) {
    if (!isPermittedURL(request.url))
        throw WebError(WebError::Kind::insecureURL, QNetworkReply::ProtocolUnknownError,
                       request.url.toDisplayString(QUrl::RemoveUserInfo));
    if (cancellation && cancellation->isCancelled())
        throw WebError(WebError::Kind::cancelled, QNetworkReply::OperationCanceledError, {});

    QNetworkRequest networkRequest(request.url);
    for (const auto &header : request.headers)
        networkRequest.setRawHeader(header.first, header.second);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                !request.followRedirects       ? QNetworkRequest::ManualRedirectPolicy
                                : request.crossOriginRedirects ? QNetworkRequest::UserVerifiedRedirectPolicy
                                                               : QNetworkRequest::SameOriginRedirectPolicy);
    if (request.stateless) {
        networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        networkRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        networkRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        networkRequest.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    }
    // Our own timer aborts the request, so the time-out is told apart from a cancel below.
    networkRequest.setTransferTimeout(0);

    QNetworkAccessManager &manager = threadManager();
    QNetworkReply *reply = request.bodyDevice ? manager.sendCustomRequest(networkRequest, request.method,
                                                                           request.bodyDevice.get())
                           : request.body.isNull()
                               ? manager.sendCustomRequest(networkRequest, request.method)
                               : manager.sendCustomRequest(networkRequest, request.method, request.body);
    QPointer<QNetworkReply> guard(reply);
    // The network layer may still touch the body's device until the reply itself is gone.
    if (request.bodyDevice)
        QObject::connect(reply, &QObject::destroyed, [keep = request.bodyDevice] {});
    if (request.uploadProgress)
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply, request.uploadProgress);
    // Another server, but never one a request could not have been sent to in the first place.
    bool redirectRefused = false;
    if (request.followRedirects && request.crossOriginRedirects)
        QObject::connect(reply, &QNetworkReply::redirected, reply, [&redirectRefused, reply](const QUrl &next) {
            if (isPermittedURL(next)) {
                emit reply->redirectAllowed();
            } else {
                redirectRefused = true;
                reply->abort();
            }
        });

    bool timedOut = false;
    bool cancelled = false;
    QString writeError;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, reply, [&timedOut, reply] {
        timedOut = true;
        reply->abort();
    });
    if (request.timeout.count() > 0)
        timer.start(request.timeout);
    QTimer stall;
    stall.setSingleShot(true);
    QObject::connect(&stall, &QTimer::timeout, reply, [&timedOut, reply] {
        timedOut = true;
        reply->abort();
    });
    if (request.stallTimeout.count() > 0) {
        stall.start(request.stallTimeout);
        QObject::connect(reply, &QNetworkReply::downloadProgress, &stall, [&stall, &request] {
            stall.start(request.stallTimeout);
        });
    }
    if (file) {
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [&writeError, file, reply] {
            if (!webReplySucceeded(reply) || !writeError.isEmpty())
                return;
            const QByteArray chunk = reply->readAll();
            if (file->write(chunk) != chunk.size()) {
                writeError = file->errorString();
                reply->abort();
            }
        });
        if (progress)
            QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&progress, reply](qint64 received, qint64 total) {
                if (!webReplySucceeded(reply))
                    return;
                // Qt gives the received count as the total once a body without a length has
                // ended; only an announced length is a total.
                const bool announced = reply->header(QNetworkRequest::ContentLengthHeader).isValid();
                progress(received, announced && total > 0 ? std::optional<qint64>(total) : std::nullopt);
            });
    }
    auto cancelFlag = std::make_shared<std::atomic<bool>>(false);
    CancellationRegistration registration(cancellation, [guard, cancelFlag] {
        cancelFlag->store(true);
        QMetaObject::invokeMethod(
            guard.data(), [guard] { if (guard) guard->abort(); }, Qt::QueuedConnection);
    });

    if (reply->isRunning())
        co_await qCoro(reply).waitForFinished(std::chrono::milliseconds(-1));
    timer.stop();
    stall.stop();
    cancelled = cancelFlag->load();
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owned(reply, [](QNetworkReply *r) { r->deleteLater(); });

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (timedOut)
        throw WebError(WebError::Kind::timedOut, QNetworkReply::TimeoutError, {});
    if (cancelled || (cancellation && cancellation->isCancelled()))
        throw WebError(WebError::Kind::cancelled, QNetworkReply::OperationCanceledError, {});
    if (!writeError.isEmpty())
        throw DovenrikError(tr("받은 내용을 파일에 쓰지 못했습니다: %1").arg(writeError));
    if (redirectRefused || error == QNetworkReply::InsecureRedirectError || error == QNetworkReply::TooManyRedirectsError)
        throw WebError(WebError::Kind::redirectRefused, error, reply->errorString());
    if (!status.isValid())
        throw WebError(WebError::Kind::transport, error, reply->errorString());
    // A transfer broken off after its status line is no answer, even when that status was 2xx.
    if (file && webReplySucceeded(reply) && error != QNetworkReply::NoError)
        throw WebError(WebError::Kind::transport, error, reply->errorString());

    Response response;
    response.status = status.toInt();
    if (file && response.isSuccess()) {
        const QByteArray rest = reply->readAll();
        if (file->write(rest) != rest.size())
            throw DovenrikError(tr("받은 내용을 파일에 쓰지 못했습니다: %1").arg(file->errorString()));
    } else {
        response.body = reply->readAll();
    }
    response.headers = reply->rawHeaderPairs();
    response.url = reply->url();
    co_return response;
}

} // namespace

QCoro::Task<Response> send(Request request, std::shared_ptr<CancellationToken> cancellation) {
    return webExchange(std::move(request), std::move(cancellation), nullptr, {});
}

QCoro::Task<Response> download(Request request, QString filePath, DownloadProgress progress,
                               std::shared_ptr<CancellationToken> cancellation) {
    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw DovenrikError(tr("받을 파일을 만들지 못했습니다: %1 (%2)").arg(filePath, file.errorString()));
    Response response;
    try {
        auto exchanging = webExchange(std::move(request), std::move(cancellation), &file, std::move(progress));
        response = co_await std::move(exchanging);
    } catch (...) {
        file.remove();
        throw;
    }
    if (!response.isSuccess()) {
        file.remove();
        co_return response;
    }
    if (!file.flush()) {
        const QString reason = file.errorString();
        file.remove();
        throw DovenrikError(tr("받은 내용을 파일에 쓰지 못했습니다: %1").arg(reason));
    }
    file.close();
    co_return response;
}

} // namespace WebRequest
