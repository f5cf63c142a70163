#pragma once

#include "credentials/GoogleOAuthTokenProvider.h"
#include "platform/CancellationToken.h"
#include "platform/WebRequest.h"
#include "play/PlayPublisher.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The Android Publisher request layer: a bearer token from the provider before every request,
// JSON in and out, and no redirect ever followed (a 3xx is the caller's to read: the resumable
// upload's 308 is an answer, not a move). A 429, and a 5xx to a read, are asked again after the
// wait Google names (at most twice) before they fail. Lives on the thread that uses it.
class PlayHTTP {
public:
    struct JSONReply {
        QJsonObject object; // an empty object for an empty or non-object body
        WebRequest::Response response;
    };
    using Progress = std::function<void(qint64 sent, qint64 total)>;

    // The base URL is the API's host (tests pass a local fake); the cancellation, when given,
    // aborts every request but those a caller sends with cancellable off.
    explicit PlayHTTP(std::shared_ptr<GoogleOAuthTokenProvider> tokens, QUrl baseURL = defaultBaseURL(),
                      std::shared_ptr<CancellationToken> cancellation = {})
        : m_tokens(std::move(tokens)), m_baseURL(std::move(baseURL)), m_cancellation(std::move(cancellation)) {}

    static QUrl defaultBaseURL() { return QUrl(QStringLiteral("https://androidpublisher.googleapis.com")); }

    // Throws the provider's errors, PlayAPIError (api for any status outside 200–299, once the
    // retries of a 429 or a read's 5xx are spent), and WebRequest::WebError for transport
    // failures. A 2xx answer never fails on its body.
    QCoro::Task<JSONReply> sendJSON(QByteArray method, QUrl url, std::optional<QByteArray> body,
                                    std::chrono::milliseconds timeout);
    // POSTs the file's bytes, streamed from disk. After a 2xx the progress ends at the full size.
    QCoro::Task<QJsonObject> uploadFile(QUrl url, QString path, QByteArray contentType, Progress progress,
                                        std::chrono::milliseconds timeout);
    // Sends a request the caller built whole (headers included), without looking at the status.
    QCoro::Task<WebRequest::Response> perform(WebRequest::Request request, bool cancellable = true);
    // Best effort: only with a cached token that has more than 15 s left; the outcome is ignored.
    // False when nothing was sent. Never throws and never asks for a new token.
    QCoro::Task<bool> deleteBestEffort(QUrl url, std::chrono::milliseconds timeout);

    // The size of the file behind any symbolic links; 0 when it cannot be read.
    static qint64 fileSize(const QString &path);
    // "Authorization", "Accept", "Accept-Language" in that order.
    static QList<QPair<QByteArray, QByteArray>> standardHeaders(const QString &token);

    GoogleOAuthTokenProvider &tokens() const { return *m_tokens; }
    const QUrl &baseURL() const { return m_baseURL; }
    const std::shared_ptr<CancellationToken> &cancellation() const { return m_cancellation; }
    bool isCancelled() const { return m_cancellation && m_cancellation->isCancelled(); }

    // The timers the requests' time-outs run on, and those the waits before a retry run on;
    // Qt's own unless set (tests drive them).
    void setTimeoutTimers(std::shared_ptr<Timers> timers) { m_timeoutTimers = std::move(timers); }
    void setRetryTimers(std::shared_ptr<Timers> timers) { m_retryTimers = std::move(timers); }

private:
    WebRequest::RetryPolicy retryPolicy() const;

    std::shared_ptr<GoogleOAuthTokenProvider> m_tokens;
    QUrl m_baseURL;
    std::shared_ptr<CancellationToken> m_cancellation;
    std::shared_ptr<Timers> m_timeoutTimers;
    std::shared_ptr<Timers> m_retryTimers;
};

namespace PlayAPI {
// An HTTP "Date" value (RFC 1123, GMT); nothing for blanks or anything else.
std::optional<QDateTime> parseHTTPDate(const std::optional<QString> &text);
// The edit's expiryTimeSeconds (number or numeric text) as a local deadline: the lifetime left on
// the server's clock added to the local now. Nothing for a missing, non-positive or odd value,
// nor for one past the year 9999, which no date can hold.
std::optional<QDateTime> editExpiryDate(const QJsonValue &value, const std::optional<QDateTime> &serverDate,
                                        const QDateTime &localNow);
} // namespace PlayAPI
