#pragma once

#include "base/DovenrikError.h"
#include "platform/CancellationToken.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QPair>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;
class QNetworkAccessManager;

// The one way the program talks to web APIs. It refuses plain http except to this machine, lets
// a redirect lead only to the same scheme, host and port (so a bearer token never travels to
// another server), tells a time-out from the user's cancel, and hands back every HTTP answer,
// whatever its status, for the caller's own error rules. Store clients take their base URL as a
// value, so tests point them at a local fake.
namespace WebRequest {

struct Request {
    QByteArray method = "GET";
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    // Sent when not null (an empty but non-null array sends an empty body).
    QByteArray body;
    std::chrono::milliseconds timeout{30000};
    // Off: a 3xx answer comes back as it is, for protocols that read it themselves.
    bool followRedirects = true;
    // On: a redirect may also lead to another server, as long as the new address is one this
    // namespace would send to itself. Only for requests that carry no credentials: a public file
    // that its host serves from elsewhere.
    bool crossOriginRedirects = false;
    // No byte received for this long ends the request as timed out too; zero: no such limit.
    std::chrono::milliseconds stallTimeout{0};
    // On: the request neither sends nor keeps cookies, cached answers or earlier credentials of
    // the shared manager, for downloads that must not carry anything from one to the next.
    bool stateless = false;
    // Streamed as the body instead of `body` when set: an open, random-access device, so a
    // large file never has to sit in memory. Read from its current position to its end.
    std::shared_ptr<QIODevice> bodyDevice;
    // Bytes of the body sent so far and the body's size; called on the sending thread.
    std::function<void(qint64 sent, qint64 total)> uploadProgress;
};

struct Response {
    int status = 0;
    QByteArray body;
    QList<QNetworkReply::RawHeaderPair> headers;
    QUrl url; // after same-origin redirects

    // The first header of that name, compared without regard to case; empty when absent.
    QByteArray header(const QByteArray &name) const;
    bool isSuccess() const { return status >= 200 && status <= 299; }
};

// Why a request got no HTTP answer.
class WebError : public DovenrikError {
public:
    enum class Kind { timedOut, cancelled, insecureURL, redirectRefused, transport };

    WebError(Kind kind, QNetworkReply::NetworkError networkError, const QString &detail);

    Kind kind() const { return m_kind; }
    // The network layer's own code, for messages that tell "no route" from "refused".
    QNetworkReply::NetworkError networkError() const { return m_networkError; }

private:
    Kind m_kind;
    QNetworkReply::NetworkError m_networkError;
};

// https anywhere; http only to a loopback address ("localhost", 127.0.0.0/8, ::1).
bool isPermittedURL(const QUrl &url);
bool isSameOrigin(const QUrl &a, const QUrl &b);

// Sends the request on the calling thread's own network manager and waits for the whole answer.
// Throws WebError only; cancelling the token aborts the request and throws the cancelled kind.
QCoro::Task<Response> send(Request request, std::shared_ptr<CancellationToken> cancellation = {});

// Bytes of the body received so far, and the length the server announced (none without one).
using DownloadProgress = std::function<void(qint64 received, std::optional<qint64> total)>;

// As send, but a successful (2xx) answer's body goes into a new file at filePath as it arrives,
// never whole into memory, and its Response has no body. Any other answer leaves no file and
// keeps its (short) body in the Response, as send does. Refuses a filePath that exists. On a
// throw nothing is left at filePath. Throws WebError, or DovenrikError when the file cannot be
// written.
QCoro::Task<Response> download(Request request, QString filePath, DownloadProgress progress,
                               std::shared_ptr<CancellationToken> cancellation = {});

// The calling thread's manager, created on first use and kept for the thread's life.
QNetworkAccessManager &threadManager();

} // namespace WebRequest
