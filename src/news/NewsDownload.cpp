#include "news/NewsDownload.h"

#include "base/TextRules.h"
#include "platform/Defaults.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopeGuard>
#include <QTimer>

#include <memory>

#include <QCoro/QCoroNetworkReply>

namespace {

#ifdef DOVENRIK_NEWS_FEED_URL
constexpr const char *builtInAddress = DOVENRIK_NEWS_FEED_URL;
#else
// A build made without a feed address asks a host that cannot exist and shows the failure notice.
constexpr const char *builtInAddress = "https://news.example.invalid/dovenrik/news.json";
#endif

QString tr(const char *text) { return QCoreApplication::translate("NewsDownload", text); }

} // namespace

bool NewsDownload::isAllowedURL(const QUrl &url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    if (url.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress host(url.host());
    return !host.isNull() && host.isLoopback();
}

QUrl NewsDownload::builtInFeedURL() { return QUrl(QString::fromLatin1(builtInAddress)); }

QUrl NewsDownload::feedURL(const Defaults &defaults) {
    const QString setting = TextRules::trimmed(defaults.string(QLatin1String(feedURLKey)));
    if (!setting.isEmpty()) {
        const QUrl url(setting, QUrl::StrictMode);
        if (isAllowedURL(url))
            return url;
    }
    return builtInFeedURL();
}

QCoro::Task<QByteArray> NewsDownload::fetch(QUrl url, int timeout) {
    using Kind = Error::Kind;
    if (!isAllowedURL(url))
        throw Error(Kind::refusedAddress, tr("소식 주소는 https 여야 합니다: %1").arg(url.toDisplayString()));

    // A manager of its own for every download, so nothing (cookies, connections, credentials)
    // carries over from one to the next. The awaiting code resumes inside the reply's own
    // signals, so the manager and its reply are only ever deleted later, never right there.
    auto *network = new QNetworkAccessManager;
    const auto release = qScopeGuard([network] { network->deleteLater(); });
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(10);

    QNetworkReply *reply = network->get(request);
    // An aborted reply says "operation cancelled" whatever the reason; this keeps the reason.
    enum class Stop { none, timedOut, tooLarge, refusedRedirect };
    const auto stop = std::make_shared<Stop>(Stop::none);
    // Stopped from the event loop, never inside one of the reply's own signals.
    const auto stopWith = [reply, stop](Stop why) {
        if (*stop != Stop::none)
            return;
        *stop = why;
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    };
    auto *silence = new QTimer(reply);
    silence->setSingleShot(true);
    silence->setInterval(timeout);
    QObject::connect(silence, &QTimer::timeout, reply, [stopWith] { stopWith(Stop::timedOut); });
    // The limit is on silence, as a request time-out is: every sign of life starts it again.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, silence, qOverload<>(&QTimer::start));
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [silence, stopWith](qint64 received, qint64) {
        silence->start();
        if (received > maximumBodySize)
            stopWith(Stop::tooLarge);
    });
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, stopWith](const QUrl &target) {
        if (isAllowedURL(target))
            emit reply->redirectAllowed();
        else
            stopWith(Stop::refusedRedirect);
    });
    silence->start();
    co_await reply;
    silence->stop();
    const bool timedOut = *stop == Stop::timedOut;
    const bool tooLarge = *stop == Stop::tooLarge;
    const bool refusedRedirect = *stop == Stop::refusedRedirect;

    if (timedOut)
        throw Error(Kind::timedOut, tr("소식 서버가 %1초 동안 답하지 않았습니다.").arg(timeout / 1000));
    if (tooLarge)
        throw Error(Kind::tooLarge, tr("소식 문서가 너무 큽니다."));
    if (refusedRedirect)
        throw Error(Kind::refusedAddress, tr("소식 서버가 https 가 아닌 주소로 보냈습니다."));
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() && reply->error() != QNetworkReply::NoError)
        throw Error(Kind::transport, reply->errorString());
    if (!status.isValid() || status.toInt() != 200)
        throw Error(Kind::badServerResponse, tr("소식 서버의 응답이 올바르지 않습니다 (HTTP %1).").arg(status.toInt()));
    if (reply->error() != QNetworkReply::NoError)
        throw Error(Kind::transport, reply->errorString());
    const QByteArray body = reply->readAll();
    if (body.size() > maximumBodySize)
        throw Error(Kind::tooLarge, tr("소식 문서가 너무 큽니다."));
    co_return body;
}
