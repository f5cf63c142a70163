#include "news/NewsDownload.h"

#include "base/TextRules.h"
#include "platform/Defaults.h"
#include "platform/WebRequest.h"

#include <QCoreApplication>

namespace {

#ifdef DOVENRIK_NEWS_FEED_URL
constexpr const char *builtInAddress = DOVENRIK_NEWS_FEED_URL;
#else
// A build made without a feed address asks a host that cannot exist and shows the failure notice.
constexpr const char *builtInAddress = "https://news.example.invalid/dovenrik/news.json";
#endif

QString tr(const char *text, const char *comment = nullptr, int n = -1) {
    return QCoreApplication::translate("NewsDownload", text, comment, n);
}

} // namespace

QUrl NewsDownload::builtInFeedURL() { return QUrl(QString::fromLatin1(builtInAddress)); }

QUrl NewsDownload::feedURL(const Defaults &defaults) {
    const QString setting = TextRules::trimmed(defaults.string(QLatin1String(feedURLKey)));
    if (!setting.isEmpty()) {
        const QUrl url(setting, QUrl::StrictMode);
        if (WebRequest::isPermittedURL(url))
            return url;
    }
    return builtInFeedURL();
}

QCoro::Task<QByteArray> NewsDownload::fetch(QUrl url, int timeout) {
    using Kind = Error::Kind;
    WebRequest::Request request;
    request.url = url;
    request.headers = {{"Accept", "application/json"}};
    request.timeout = std::chrono::milliseconds(timeout);
    request.stateless = true;
    request.maxBodySize = maximumBodySize;

    WebRequest::Response response;
    try {
        response = co_await WebRequest::send(std::move(request));
    } catch (const WebRequest::WebError &error) {
        switch (error.kind()) {
        case WebRequest::WebError::Kind::insecureURL:
            throw Error(Kind::refusedAddress, tr("소식 주소는 https 여야 합니다: %1").arg(url.toDisplayString(QUrl::RemoveUserInfo)));
        case WebRequest::WebError::Kind::redirectRefused:
            throw Error(Kind::refusedAddress, tr("소식 서버가 다른 서버로 넘겨 따라가지 않았습니다."));
        case WebRequest::WebError::Kind::timedOut:
            throw Error(Kind::timedOut, tr("소식 서버가 %n초 안에 답하지 않았습니다.", nullptr, int(timeout / 1000)));
        case WebRequest::WebError::Kind::tooLarge:
            throw Error(Kind::tooLarge, tr("소식 문서가 너무 큽니다."));
        case WebRequest::WebError::Kind::cancelled:
        case WebRequest::WebError::Kind::transport:
            break;
        }
        throw Error(Kind::transport, error.message());
    }
    if (response.status != 200)
        throw Error(Kind::badServerResponse, tr("소식 서버의 응답이 올바르지 않습니다 (HTTP %1).").arg(response.status));
    co_return response.body;
}
