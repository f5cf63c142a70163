#include "play/PlayHTTP.h"

#include "base/TextRules.h"
#include "platform/OutsideFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QTimeZone>

#include <cmath>

namespace {

QJsonObject parseObject(const QByteArray &body) {
    if (body.isEmpty())
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    return doc.isObject() ? doc.object() : QJsonObject{};
}

// The last second any date of the program can hold: 9999-12-31 23:59:59 UTC.
constexpr double latestEpochSecond = 253402300799.0;

} // namespace

QList<QPair<QByteArray, QByteArray>> PlayHTTP::standardHeaders(const QString &token) {
    return {{"Authorization", "Bearer " + token.toUtf8()}, {"Accept", "application/json"}, {"Accept-Language", "en-US"}};
}

QCoro::Task<WebRequest::Response> PlayHTTP::perform(WebRequest::Request request, bool cancellable) {
    request.followRedirects = false;
    request.timers = m_timeoutTimers;
    // A named value: g++ 12 destroys a ?: temporary inside a co_await twice.
    std::shared_ptr<CancellationToken> cancellation;
    if (cancellable)
        cancellation = m_cancellation;
    co_return co_await WebRequest::send(std::move(request), std::move(cancellation));
}

WebRequest::RetryPolicy PlayHTTP::retryPolicy() const {
    WebRequest::RetryPolicy policy;
    policy.serverErrorsOnReads = true;
    policy.timers = m_retryTimers;
    return policy;
}

QCoro::Task<PlayHTTP::JSONReply> PlayHTTP::sendJSON(QByteArray method, QUrl url, std::optional<QByteArray> body,
                                                    std::chrono::milliseconds timeout) {
    // Made again for every try: the provider hands out its cached token until that runs low.
    WebRequest::RequestMaker make = [this, method, url, body, timeout]() -> QCoro::Task<WebRequest::Request> {
        const QString token = co_await m_tokens->accessToken();
        WebRequest::Request request;
        request.method = method;
        request.url = url;
        request.headers = standardHeaders(token);
        if (body) {
            request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
            request.body = body->isNull() ? QByteArray("") : *body;
        }
        request.timeout = timeout;
        request.followRedirects = false;
        request.timers = m_timeoutTimers;
        co_return request;
    };
    WebRequest::Response response = co_await WebRequest::sendRetrying(make, retryPolicy(), m_cancellation);
    if (!response.isSuccess())
        throw PlayAPIError::fromBody(response.status, response.body);
    JSONReply reply;
    reply.object = parseObject(response.body);
    reply.response = std::move(response);
    co_return reply;
}

QCoro::Task<QJsonObject> PlayHTTP::uploadFile(QUrl url, QString path, QByteArray contentType, Progress progress,
                                              std::chrono::milliseconds timeout) {
    const qint64 total = fileSize(path);
    // Each try streams the file from its start.
    WebRequest::RequestMaker make = [this, url, path, contentType, progress, timeout,
                                     total]() -> QCoro::Task<WebRequest::Request> {
        const QString token = co_await m_tokens->accessToken();
        // The bundle is the user's file: a FIFO or a device in its place is refused, not waited
        // on, and no more is sent than the size measured.
        OutsideFile::Opened opened = OutsideFile::open(path, std::max<qint64>(total, 0));
        if (opened.status != OutsideFile::Status::ok) throw PlayPublisher::InputError::fileUnreadable(path);
        std::shared_ptr<QFile> file = std::move(opened.file);
        WebRequest::Request request;
        request.method = "POST";
        request.url = url;
        request.headers = standardHeaders(token);
        request.headers.append(qMakePair(QByteArray("Content-Type"), contentType));
        request.bodyDevice = file;
        request.timeout = timeout;
        request.followRedirects = false;
        request.timers = m_timeoutTimers;
        if (progress && total > 0)
            request.uploadProgress = [progress, total](qint64 sent, qint64) { progress(std::min(sent, total), total); };
        co_return request;
    };
    const WebRequest::Response response = co_await WebRequest::sendRetrying(make, retryPolicy(), m_cancellation);
    if (!response.isSuccess())
        throw PlayAPIError::fromBody(response.status, response.body);
    // The last network event may fall short of the size; a finished upload always ends whole.
    if (progress)
        progress(total, total);
    co_return parseObject(response.body);
}

QCoro::Task<bool> PlayHTTP::deleteBestEffort(QUrl url, std::chrono::milliseconds timeout) {
    const auto token = m_tokens->cachedAccessToken(15);
    if (!token)
        co_return false;
    WebRequest::Request request;
    request.method = "DELETE";
    request.url = url;
    request.headers = standardHeaders(*token);
    request.timeout = timeout;
    try {
        // Not tied to the caller's cancel: the clean-up runs because the work was cancelled.
        co_await perform(std::move(request), false);
    } catch (const std::exception &) {
        // Best effort: an edit left behind expires on its own.
    }
    co_return true;
}

qint64 PlayHTTP::fileSize(const QString &path) {
    const QFileInfo info(path);
    const QString resolved = info.canonicalFilePath();
    if (resolved.isEmpty())
        return 0;
    const QFileInfo target(resolved);
    return target.isFile() ? target.size() : 0;
}

namespace PlayAPI {

std::optional<QDateTime> parseHTTPDate(const std::optional<QString> &text) {
    if (!text)
        return std::nullopt;
    return WebRequest::parseHTTPDate(*text);
}

std::optional<QDateTime> editExpiryDate(const QJsonValue &value, const std::optional<QDateTime> &serverDate,
                                        const QDateTime &localNow) {
    double seconds = 0;
    if (value.isDouble()) {
        seconds = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        seconds = TextRules::trimmed(value.toString(), TextRules::TrimSet::spacesAndTabs).toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Checked before any conversion: 1e17 seconds does not fit the milliseconds of a 64-bit
    // count, and such an edit is better unknown than expired at once.
    if (!std::isfinite(seconds) || seconds <= 0 || seconds > latestEpochSecond)
        return std::nullopt;
    const qint64 ms = static_cast<qint64>(seconds * 1000.0);
    if (!serverDate)
        return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
    return localNow.addMSecs(ms - serverDate->toMSecsSinceEpoch());
}

} // namespace PlayAPI
