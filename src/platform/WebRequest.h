#pragma once

#include "base/DovenrikError.h"
#include "platform/CancellationToken.h"
#include "platform/Timers.h"

#include <QByteArray>
#include <QDateTime>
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
// another server), tells a time-out from the user's cancel, gives every POST, PUT and PATCH a
// Content-Length (Google's front end refuses a body-less POST without one), stops an answer
// larger than the request allows while it arrives, and hands back every HTTP answer, whatever
// its status, for the caller's own error rules. Store clients take their base URL as a value,
// so tests point them at a local fake.
namespace WebRequest {

// What an answer may hold unless the request says otherwise: far above any API answer, far
// below what would hurt the machine.
inline constexpr qint64 defaultMaxBodySize = 4LL * 1024 * 1024;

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
    // Bytes of the body sent so far and the body's size; called on the sending thread, never
    // with fewer bytes than an earlier call of the same request.
    std::function<void(qint64 sent, qint64 total)> uploadProgress;
    // The most bytes the answer's body may have (after the transfer's own decompression),
    // counted as they arrive: past it the request ends with the tooLarge kind.
    qint64 maxBodySize = defaultMaxBodySize;
    // The time-out runs on these; Qt's own when not set.
    std::shared_ptr<Timers> timers;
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
    enum class Kind { timedOut, cancelled, insecureURL, redirectRefused, transport, tooLarge };

    // notConnected: the transport failed because this machine has no network at all.
    WebError(Kind kind, QNetworkReply::NetworkError networkError, const QString &detail, bool notConnected = false);

    Kind kind() const { return m_kind; }
    // The network layer's own code, for messages that tell "no route" from "refused".
    QNetworkReply::NetworkError networkError() const { return m_networkError; }
    // The network layer's own words (or the refused address, or the size limit), without the
    // sentence message() puts around them: for callers that word the failure themselves.
    const QString &detail() const { return m_detail; }
    // No network to reach anything: every interface down, no route, no name server.
    bool isNotConnected() const { return m_notConnected; }

private:
    Kind m_kind;
    QNetworkReply::NetworkError m_networkError;
    QString m_detail;
    bool m_notConnected;
};

// Whether a transport failure means this machine is off the network. Qt on Linux reports a
// missing network as "Network unreachable" or "Host unreachable" under UnknownNetworkError (it
// has no code of its own), and a name lookup without any interface up as HostNotFoundError.
bool meansNotConnected(QNetworkReply::NetworkError error, const QString &errorString, bool anyInterfaceUp);
// Some interface other than the loopback is up, running and has an address.
bool anyNetworkInterfaceUp();
// A failure of a request that never left this machine (no network, no such host, refused, an
// address the program does not send to): nothing of it reached the server.
bool neverSent(const WebError &error);
// A request whose answer never came although it may have reached the server (the connection
// dropped, a time-out): what it asked may have been done. A cancel by the user is neither.
bool answerLost(const std::exception &error);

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

// When an answer is worth asking for again: a 429 (the request was not taken in) at any method,
// and, when asked for, a 5xx to a read, which changes nothing on the server.
struct RetryPolicy {
    int retries = 2;             // sends after the first, at most
    bool serverErrorsOnReads = false;
    // The request may go again as it is whatever its method (a pre-signed PUT of one part of a
    // file): a server error, a failed connection and a time-out are asked again too.
    bool repeatable = false;
    // A Retry-After beyond this is cut to it; without the header the waits grow 1 s, 2 s, 4 s….
    std::chrono::milliseconds longestWait{std::chrono::seconds(60)};
    std::chrono::milliseconds firstWaitWithoutHeader{std::chrono::seconds(1)};
    // The waits run on these; Qt's own when not set.
    std::shared_ptr<Timers> timers;

    bool asksAgain(const QByteArray &method, int status) const;
};
// An HTTP date ("Tue, 15 Dec 2026 11:43:38 GMT", RFC 1123) after trimming blanks and tabs;
// nothing for anything else.
std::optional<QDateTime> parseHTTPDate(const QString &text);
// The wait a Retry-After value asks for: whole seconds, or an HTTP date after now. Nothing for
// anything else.
std::optional<std::chrono::milliseconds> retryAfter(const QByteArray &value, const QDateTime &now);
// Makes a request (again before every send, so a credential that ran out can be renewed), sends
// it and, while the answer is one the policy asks again for and retries remain, waits as the
// answer's Retry-After says (capped) and sends once more. The last answer comes back whatever
// its status. Throws as send and as make; a cancel during a wait throws the cancelled kind.
using RequestMaker = std::function<QCoro::Task<Request>()>;
QCoro::Task<Response> sendRetrying(RequestMaker make, RetryPolicy policy,
                                   std::shared_ptr<CancellationToken> cancellation = {});

// The calling thread's manager, created on first use and kept for the thread's life.
QNetworkAccessManager &threadManager();

} // namespace WebRequest
