#include "platform/WebRequest.h"

#include "base/TextRules.h"
#include "platform/SystemErrorText.h"
#include "platform/TimerWait.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>
#include <QTimeZone>
#include <QTimer>

#include <QCoro/QCoroNetworkReply>

#include <algorithm>
#include <limits>

namespace WebRequest {
namespace {

QString tr(const char *text) { return QCoreApplication::translate("WebRequest", text); }
// A request's failure reaches the records of the work that made it, which word it when shown.
StoredText webErrorText(const char *text) {
    return StoredText::translated("WebRequest", text);
}

StoredText messageFor(WebError::Kind kind, const QString &detail, bool notConnected) {
    const StoredText outside = StoredText::outside(detail);
    switch (kind) {
    case WebError::Kind::timedOut:
        return webErrorText("서버가 응답하지 않습니다 (시간 초과).");
    case WebError::Kind::cancelled:
        return webErrorText("요청을 취소했습니다.");
    case WebError::Kind::insecureURL:
        return webErrorText("안전한 주소(https)가 아니라 보내지 않았습니다: %1").arg(outside);
    case WebError::Kind::redirectRefused:
        return webErrorText("다른 서버로 넘기는 응답이라 따라가지 않았습니다.");
    case WebError::Kind::tooLarge:
        return webErrorText("서버가 보낸 내용이 너무 커서 받다가 멈췄습니다 (%1 바이트 넘음).").arg(outside);
    case WebError::Kind::transport:
        if (notConnected)
            return webErrorText("인터넷에 연결되어 있지 않습니다. 네트워크 연결을 확인하세요.");
        return webErrorText("네트워크 오류: %1").arg(outside);
    }
    return outside;
}

bool isLoopbackHost(const QString &host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

// The methods whose request has a body in HTTP's eyes: without one, Google's front end answers
// 411 unless the length is given as 0.
bool carriesBody(const QByteArray &method) { return method == "POST" || method == "PUT" || method == "PATCH"; }

// What the network thread may hold before this thread has taken it.
constexpr qint64 readBufferSize = 1024 * 1024;

bool webReplySucceeded(const QNetworkReply *reply) {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status <= 299;
}

} // namespace

QByteArray Response::header(const QByteArray &name) const {
    for (const auto &pair : headers)
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
            return pair.second;
    return {};
}

WebError::WebError(Kind kind, QNetworkReply::NetworkError networkError, const QString &detail, bool notConnected)
    : DovenrikError(messageFor(kind, detail, notConnected && kind == Kind::transport)), m_kind(kind),
      m_networkError(networkError), m_detail(detail), m_notConnected(notConnected && kind == Kind::transport) {}

bool neverSent(const WebError &error) {
    if (error.kind() == WebError::Kind::insecureURL) return true;
    if (error.kind() != WebError::Kind::transport) return false;
    if (error.isNotConnected()) return true;
    // What fails before a byte of the request has left: no connection was ever made.
    static constexpr QNetworkReply::NetworkError beforeSending[] = {
        QNetworkReply::ConnectionRefusedError,           QNetworkReply::HostNotFoundError,
        QNetworkReply::SslHandshakeFailedError,          QNetworkReply::NetworkSessionFailedError,
        QNetworkReply::ProxyConnectionRefusedError,      QNetworkReply::ProxyNotFoundError,
        QNetworkReply::ProxyAuthenticationRequiredError, QNetworkReply::ProtocolUnknownError};
    return std::find(std::begin(beforeSending), std::end(beforeSending), error.networkError()) !=
           std::end(beforeSending);
}

bool answerLost(const std::exception &error) {
    const auto *web = dynamic_cast<const WebError *>(&error);
    if (!web) return false;
    return web->kind() == WebError::Kind::timedOut || (web->kind() == WebError::Kind::transport && !neverSent(*web));
}

bool meansNotConnected(QNetworkReply::NetworkError error, const QString &errorString, bool anyInterfaceUp) {
    switch (error) {
    case QNetworkReply::NetworkSessionFailedError:
        return true;
    case QNetworkReply::HostNotFoundError:
        return !anyInterfaceUp;
    case QNetworkReply::UnknownNetworkError: {
        if (!anyInterfaceUp)
            return true;
        // The socket engine's own words, in English or in the display language Qt was given.
        for (const char *text : {"Network unreachable", "Host unreachable"})
            if (errorString == QLatin1String(text) ||
                errorString == QCoreApplication::translate("QNativeSocketEngine", text))
                return true;
        return false;
    }
    default:
        return false;
    }
}

bool anyNetworkInterfaceUp() {
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsLoopBack) || !flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning))
            continue;
        if (!interface.addressEntries().isEmpty())
            return true;
    }
    return false;
}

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

namespace {
QPointer<QNetworkAccessManager> mainThreadManager;

// A manager runs its connections on a thread of its own. Left to the end of the process, that
// thread could still be closing a connection while the program's globals are taken down, so the
// main thread's manager goes with the application object, and with it that thread.
void dropMainThreadManager() { delete mainThreadManager.data(); }
} // namespace

QNetworkAccessManager &threadManager() {
    thread_local QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new QNetworkAccessManager;
        // Requests set their own policy; this is only the floor for any that would not.
        manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
        if (QCoreApplication *app = QCoreApplication::instance(); app && QThread::currentThread() == app->thread()) {
            mainThreadManager = manager;
            qAddPostRoutine(dropMainThreadManager);
        }
    }
    return *manager;
}

namespace {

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
    // Without a body Qt sends neither Content-Length nor Transfer-Encoding, which a server may
    // answer with 411: a request of a body-carrying method always states its length, 0 included.
    if (!request.bodyDevice && carriesBody(request.method)) {
        if (request.body.isNull())
            request.body = QByteArray("");
        networkRequest.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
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
    if (request.uploadProgress) {
        auto highest = std::make_shared<qint64>(-1);
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply,
                         [report = request.uploadProgress, highest](qint64 sent, qint64 total) {
                             // Qt closes every upload with (0, 0): no step back to the start.
                             if (sent <= *highest)
                                 return;
                             *highest = sent;
                             report(sent, total);
                         });
    }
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
    bool tooLarge = false;
    QString writeError;
    const std::shared_ptr<Timers> timers = request.timers ? request.timers : Timers::system();
    std::shared_ptr<Timers::Call> deadline;
    if (request.timeout.count() > 0)
        deadline = timers->after(request.timeout, reply, [&timedOut, reply] {
            timedOut = true;
            reply->abort();
        });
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

    // The body is taken as it arrives and counted after Qt's own decompression, so neither an
    // endless stream nor a small compressed answer that unpacks to gigabytes gets past the limit.
    // Qt's own buffer is bounded too: its network thread stops reading while this thread is busy,
    // instead of holding whatever the server sends meanwhile.
    const qint64 limit = request.maxBodySize;
    reply->setReadBufferSize(readBufferSize);
    qint64 received = 0;
    QByteArray kept;
    const auto take = [&](const QByteArray &chunk) {
        received += chunk.size();
        if (received > limit) {
            tooLarge = true;
            return;
        }
        if (file && webReplySucceeded(reply)) {
            if (file->write(chunk) != chunk.size())
                writeError = SystemErrorText::describe(*file);
        } else {
            kept += chunk;
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&tooLarge, limit, reply] {
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() > limit && !tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&take, &tooLarge, &writeError, reply] {
        if (tooLarge || !writeError.isEmpty())
            return;
        take(reply->readAll());
        if (tooLarge || !writeError.isEmpty())
            reply->abort();
    });
    if (file && progress)
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&progress, reply](qint64 bytes, qint64 total) {
            if (!webReplySucceeded(reply))
                return;
            // Qt gives the received count as the total once a body without a length has
            // ended; only an announced length is a total.
            const bool announced = reply->header(QNetworkRequest::ContentLengthHeader).isValid();
            progress(bytes, announced && total > 0 ? std::optional<qint64>(total) : std::nullopt);
        });
    auto cancelFlag = std::make_shared<std::atomic<bool>>(false);
    CancellationRegistration registration(cancellation, [guard, cancelFlag] {
        cancelFlag->store(true);
        QMetaObject::invokeMethod(
            guard.data(), [guard] { if (guard) guard->abort(); }, Qt::QueuedConnection);
    });

    if (reply->isRunning())
        co_await qCoro(reply).waitForFinished(std::chrono::milliseconds(-1));
    if (deadline)
        deadline->cancel();
    stall.stop();
    cancelled = cancelFlag->load();
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owned(reply, [](QNetworkReply *r) { r->deleteLater(); });
    // An aborted reply is closed and holds nothing more.
    if (!tooLarge && writeError.isEmpty() && reply->isOpen())
        take(reply->readAll());

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (timedOut)
        throw WebError(WebError::Kind::timedOut, QNetworkReply::TimeoutError, {});
    if (cancelled || (cancellation && cancellation->isCancelled()))
        throw WebError(WebError::Kind::cancelled, QNetworkReply::OperationCanceledError, {});
    if (tooLarge)
        throw WebError(WebError::Kind::tooLarge, error, QString::number(limit));
    if (!writeError.isEmpty())
        throw DovenrikError(tr("받은 내용을 파일에 쓰지 못했습니다: %1").arg(writeError));
    if (redirectRefused || error == QNetworkReply::InsecureRedirectError || error == QNetworkReply::TooManyRedirectsError)
        throw WebError(WebError::Kind::redirectRefused, error, reply->errorString());
    if (!status.isValid()) {
        const bool unclear = error == QNetworkReply::HostNotFoundError || error == QNetworkReply::UnknownNetworkError;
        throw WebError(WebError::Kind::transport, error, reply->errorString(),
                       meansNotConnected(error, reply->errorString(), !unclear || anyNetworkInterfaceUp()));
    }
    // A transfer broken off after its status line is no answer, even when that status was 2xx.
    if (file && webReplySucceeded(reply) && error != QNetworkReply::NoError)
        throw WebError(WebError::Kind::transport, error, reply->errorString());

    Response response;
    response.status = status.toInt();
    if (!(file && response.isSuccess()))
        response.body = std::move(kept);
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
        throw DovenrikError(tr("받을 파일을 만들지 못했습니다: %1 (%2)").arg(filePath, SystemErrorText::describe(file)));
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
        const QString reason = SystemErrorText::describe(file);
        file.remove();
        throw DovenrikError(tr("받은 내용을 파일에 쓰지 못했습니다: %1").arg(reason));
    }
    file.close();
    co_return response;
}

bool RetryPolicy::asksAgain(const QByteArray &method, int status) const {
    if (status == 429)
        return true;
    if (repeatable && status >= 500 && status <= 599)
        return true;
    return serverErrorsOnReads && status >= 500 && status <= 599 && (method == "GET" || method == "HEAD");
}

std::optional<QDateTime> parseHTTPDate(const QString &text) {
    QString trimmed = TextRules::trimmed(text, TextRules::TrimSet::spacesAndTabs);
    // The zone is always "GMT" in this format; the parser is told the zone instead of reading it.
    if (!trimmed.endsWith(QLatin1String(" GMT")))
        return std::nullopt;
    trimmed.chop(4);
    QDateTime date = QLocale::c().toDateTime(trimmed, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"));
    if (!date.isValid())
        return std::nullopt;
    date.setTimeZone(QTimeZone::utc());
    return date;
}

std::optional<std::chrono::milliseconds> retryAfter(const QByteArray &value, const QDateTime &now) {
    const QByteArray text = value.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // Anything beyond a day is a day: the caller caps it far lower anyway.
        constexpr qint64 aDay = 24 * 60 * 60;
        bool ok = false;
        const qint64 seconds = text.size() > 9 ? aDay : text.toLongLong(&ok);
        return std::chrono::seconds(std::min(ok ? seconds : aDay, aDay));
    }
    const std::optional<QDateTime> date = parseHTTPDate(QString::fromLatin1(text));
    if (!date)
        return std::nullopt;
    return std::chrono::milliseconds(std::max<qint64>(0, now.msecsTo(*date)));
}

QCoro::Task<Response> sendRetrying(RequestMaker make, RetryPolicy policy, std::shared_ptr<CancellationToken> cancellation) {
    for (int attempt = 0;; ++attempt) {
        Request request = co_await make();
        const QByteArray method = request.method;
        Response response;
        std::exception_ptr lost;
        try {
            response = co_await send(std::move(request), cancellation);
        } catch (const WebError &error) {
            // A repeatable request whose connection failed goes again; the user's cancel never.
            const bool again = policy.repeatable && attempt < policy.retries &&
                               (error.kind() == WebError::Kind::transport || error.kind() == WebError::Kind::timedOut);
            if (!again)
                throw;
            lost = std::current_exception();
        }
        if (!lost && (attempt >= policy.retries || !policy.asksAgain(method, response.status)))
            co_return response;
        const std::optional<std::chrono::milliseconds> asked =
            lost ? std::nullopt : retryAfter(response.header("Retry-After"), QDateTime::currentDateTimeUtc());
        const std::chrono::milliseconds wait =
            std::min(asked ? *asked : policy.firstWaitWithoutHeader * (1 << std::min(attempt, 10)), policy.longestWait);
        bool waitCancelled = false;
        try {
            co_await waitOnTimers(policy.timers, wait, cancellation);
        } catch (const CancellationError &) {
            waitCancelled = true;
        }
        if (waitCancelled)
            throw WebError(WebError::Kind::cancelled, QNetworkReply::OperationCanceledError, {});
    }
}

} // namespace WebRequest
