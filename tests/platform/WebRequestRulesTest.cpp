#include "platform/SyncWait.h"
#include "platform/WebRequest.h"
#include "support/ManualTimers.h"
#include "support/web/FakeWebServer.h"
#include "support/web/LoopbackPeers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <optional>

using namespace std::chrono_literals;

namespace {

std::optional<WebRequest::WebError> rulesFailure(QCoro::Task<WebRequest::Response> task) {
    try {
        SyncWait::run(std::move(task));
    } catch (const WebRequest::WebError &error) {
        return error;
    }
    return std::nullopt;
}

// Drives the event loop until done holds; fails after a generous bound.
bool rulesWaitFor(const std::function<bool()> &done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A request that answers with the statuses given, one per request, then 200.
struct ScriptedAnswers {
    std::deque<FakeWebServer::Reply> replies;
    FakeWebServer server{[this](const FakeWebServer::Request &) {
        if (replies.empty())
            return FakeWebServer::Reply::json(200, R"({"ok":true})");
        FakeWebServer::Reply reply = replies.front();
        replies.pop_front();
        return reply;
    }};
};

FakeWebServer::Reply rulesStatus(int status, QByteArray retryAfter = {}) {
    FakeWebServer::Reply reply = FakeWebServer::Reply::json(status, R"({"error":"busy"})");
    if (!retryAfter.isEmpty())
        reply.headers = {{"Retry-After", retryAfter}};
    return reply;
}

} // namespace

TEST(WebRequestRules, EveryPostPutAndPatchCarriesAContentLengthOnTheWire) {
    FakeWebServer server([](const FakeWebServer::Request &) { return FakeWebServer::Reply::json(200, "{}"); });
    for (const QByteArray &method : {QByteArray("POST"), QByteArray("PUT"), QByteArray("PATCH")}) {
        WebRequest::Request request;
        request.method = method;
        request.url = QUrl(server.url(QStringLiteral("/commit")));
        SyncWait::run(WebRequest::send(request));
        const FakeWebServer::Request &seen = server.requests().last();
        EXPECT_EQ(seen.header("Content-Length"), QByteArray("0")) << method.constData();
        EXPECT_TRUE(seen.header("Transfer-Encoding").isEmpty()) << method.constData();
    }
    // A body keeps its own length; a GET gets none.
    WebRequest::Request withBody;
    withBody.method = "POST";
    withBody.url = QUrl(server.url(QStringLiteral("/x")));
    withBody.body = "{}";
    SyncWait::run(WebRequest::send(withBody));
    EXPECT_EQ(server.requests().last().header("Content-Length"), QByteArray("2"));
    WebRequest::Request read;
    read.url = QUrl(server.url(QStringLiteral("/x")));
    SyncWait::run(WebRequest::send(read));
    EXPECT_TRUE(server.requests().last().header("Content-Length").isEmpty());
}

TEST(WebRequestRules, AnAnswerOverTheLimitIsStoppedWhileItArrives) {
    EndlessServer endless;
    WebRequest::Request request;
    request.url = endless.url(QStringLiteral("/feed"));
    request.timeout = 10min;
    request.maxBodySize = 1024 * 1024;
    const auto stream = rulesFailure(WebRequest::send(request));
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->kind(), WebRequest::WebError::Kind::tooLarge);
    EXPECT_EQ(stream->message(), QStringLiteral("서버가 보낸 내용이 너무 커서 받다가 멈췄습니다 (1048576 바이트 넘음)."));
    EXPECT_LT(endless.bytesSent(), 64LL * 1024 * 1024) << "the reading stopped near the limit, not at the server's end";

    // Announced as too long: refused before the body is read.
    EndlessServer announced(512LL * 1024 * 1024);
    request.url = announced.url(QStringLiteral("/archive"));
    const auto told = rulesFailure(WebRequest::send(request));
    ASSERT_TRUE(told);
    EXPECT_EQ(told->kind(), WebRequest::WebError::Kind::tooLarge);

    // A download to a file has the same limit and leaves no file behind.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("archive.bin"));
    request.url = endless.url(QStringLiteral("/archive"));
    const auto downloaded = rulesFailure(WebRequest::download(request, path, {}));
    ASSERT_TRUE(downloaded);
    EXPECT_EQ(downloaded->kind(), WebRequest::WebError::Kind::tooLarge);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(WebRequestRules, UploadProgressNeverGoesBackwards) {
    FakeWebServer server([](const FakeWebServer::Request &) { return FakeWebServer::Reply::json(200, "{}"); });
    WebRequest::Request request;
    request.method = "PUT";
    request.url = QUrl(server.url(QStringLiteral("/chunk")));
    request.body = QByteArray(2 * 1024 * 1024, 'c');
    QList<std::pair<qint64, qint64>> reports;
    request.uploadProgress = [&reports](qint64 sent, qint64 total) { reports << std::make_pair(sent, total); };
    SyncWait::run(WebRequest::send(request));
    ASSERT_FALSE(reports.isEmpty());
    for (qsizetype i = 1; i < reports.size(); ++i)
        EXPECT_GT(reports[i].first, reports[i - 1].first) << "report " << i << ": " << reports[i].first;
    EXPECT_EQ(reports.last().first, request.body.size());
}

TEST(WebRequestRules, ThrottledAndFailedReadsAreAskedAgainAfterTheWaitTheServerNames) {
    const auto instant = std::make_shared<InstantTimers>();
    WebRequest::RetryPolicy policy;
    policy.serverErrorsOnReads = true;
    policy.timers = instant;
    struct Case {
        const char *name;
        QByteArray method;
        std::deque<FakeWebServer::Reply> replies;
        int finalStatus;
        int requests;
        std::vector<std::chrono::milliseconds> waits;
    } cases[] = {
        {"429 with seconds", "POST", {rulesStatus(429, "3")}, 200, 2, {3s}},
        {"429 beyond the cap", "GET", {rulesStatus(429, "600")}, 200, 2, {60s}},
        {"429 without the header", "GET", {rulesStatus(429), rulesStatus(429)}, 200, 3, {1s, 2s}},
        {"429 three times", "PUT", {rulesStatus(429, "1"), rulesStatus(429, "1"), rulesStatus(429, "1")}, 429, 3, {1s, 1s}},
        {"503 to a read", "GET", {rulesStatus(503)}, 200, 2, {1s}},
        {"503 to a write is not sent twice", "POST", {rulesStatus(503)}, 503, 1, {}},
        {"400 is an answer", "GET", {rulesStatus(400)}, 400, 1, {}},
    };
    for (const Case &c : cases) {
        ScriptedAnswers answers;
        answers.replies = c.replies;
        const std::size_t waitsBefore = instant->delays().size();
        int made = 0;
        WebRequest::RequestMaker make = [&]() -> QCoro::Task<WebRequest::Request> {
            ++made;
            WebRequest::Request request;
            request.method = c.method;
            request.url = QUrl(answers.server.url(QStringLiteral("/r")));
            co_return request;
        };
        const WebRequest::Response response = SyncWait::run(WebRequest::sendRetrying(make, policy));
        EXPECT_EQ(response.status, c.finalStatus) << c.name;
        EXPECT_EQ(answers.server.requests().size(), c.requests) << c.name;
        EXPECT_EQ(made, c.requests) << c.name << ": each try is made afresh";
        const auto delays = instant->delays();
        EXPECT_EQ(std::vector<std::chrono::milliseconds>(delays.begin() + waitsBefore, delays.end()), c.waits) << c.name;
    }

    EXPECT_EQ(WebRequest::retryAfter(" 7 ", QDateTime::currentDateTimeUtc()), std::chrono::milliseconds(7000));
    const QDateTime now(QDate(2026, 12, 15), QTime(11, 43, 30), QTimeZone::utc());
    EXPECT_EQ(WebRequest::retryAfter("Tue, 15 Dec 2026 11:43:38 GMT", now), std::chrono::milliseconds(8000));
    EXPECT_EQ(WebRequest::retryAfter("Tue, 15 Dec 2026 11:43:00 GMT", now), std::chrono::milliseconds(0));
    EXPECT_EQ(WebRequest::retryAfter("soon", now), std::nullopt);
    EXPECT_EQ(WebRequest::retryAfter("-5", now), std::nullopt);
    EXPECT_EQ(WebRequest::retryAfter("99999999999999999999", now), std::chrono::milliseconds(24 * 3600 * 1000));
}

TEST(WebRequestRules, AWaitBeforeARetryEndsWithTheUsersCancel) {
    ScriptedAnswers answers;
    answers.replies = {rulesStatus(429, "30")};
    auto timers = std::make_shared<ManualTimers>();
    WebRequest::RetryPolicy policy;
    policy.timers = timers;
    auto token = CancellationToken::create();
    WebRequest::RequestMaker make = [&]() -> QCoro::Task<WebRequest::Request> {
        WebRequest::Request request;
        request.url = QUrl(answers.server.url(QStringLiteral("/r")));
        co_return request;
    };
    std::optional<WebRequest::WebError::Kind> kind;
    bool finished = false;
    auto run = [&]() -> QCoro::Task<void> {
        try {
            co_await WebRequest::sendRetrying(make, policy, token);
        } catch (const WebRequest::WebError &error) {
            kind = error.kind();
        }
        finished = true;
    };
    auto task = run();
    ASSERT_TRUE(rulesWaitFor([&] { return timers->pending() == 1; })) << "waiting as the server asked";
    token->cancel();
    ASSERT_TRUE(rulesWaitFor([&] { return finished; }));
    EXPECT_EQ(kind, WebRequest::WebError::Kind::cancelled);
    EXPECT_EQ(answers.server.requests().size(), 1);
}

TEST(WebRequestRules, ATimeOutRunsOnTheTimersItIsGiven) {
    FakeWebServer server([](const FakeWebServer::Request &) { return FakeWebServer::Reply{200, {}, "text/plain", {}, true}; });
    auto timers = std::make_shared<ManualTimers>();
    WebRequest::Request request;
    request.url = QUrl(server.url(QStringLiteral("/hang")));
    request.timeout = 300s;
    request.timers = timers;
    std::optional<WebRequest::WebError::Kind> kind;
    bool finished = false;
    auto run = [&]() -> QCoro::Task<void> {
        try {
            co_await WebRequest::send(request);
        } catch (const WebRequest::WebError &error) {
            kind = error.kind();
        }
        finished = true;
    };
    auto task = run();
    ASSERT_TRUE(rulesWaitFor([&] { return !server.requests().isEmpty(); }));
    timers->advance(299s);
    QCoreApplication::processEvents();
    EXPECT_FALSE(finished);
    timers->advance(1s);
    ASSERT_TRUE(rulesWaitFor([&] { return finished; }));
    EXPECT_EQ(kind, WebRequest::WebError::Kind::timedOut);
}

TEST(WebRequestRules, NoNetworkIsToldFromOtherFailuresAndWordedOnce) {
    using E = QNetworkReply::NetworkError;
    const struct {
        E error;
        const char *text;
        bool interfaceUp;
        bool notConnected;
    } cases[] = {
        {E::UnknownNetworkError, "Network unreachable", true, true},
        {E::UnknownNetworkError, "Host unreachable", true, true},
        {E::UnknownNetworkError, "Unknown error", false, true},
        {E::UnknownNetworkError, "Unknown error", true, false},
        {E::HostNotFoundError, "Host example.com not found", false, true},
        {E::HostNotFoundError, "Host example.com not found", true, false},
        {E::NetworkSessionFailedError, "", true, true},
        {E::ConnectionRefusedError, "Connection refused", false, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WebRequest::meansNotConnected(c.error, QLatin1String(c.text), c.interfaceUp), c.notConnected)
            << c.text << " up=" << c.interfaceUp;

    const WebRequest::WebError closed(WebRequest::WebError::Kind::transport, E::RemoteHostClosedError,
                                      QStringLiteral("Connection closed"));
    EXPECT_EQ(closed.message(), QStringLiteral("네트워크 오류: Connection closed"));
    EXPECT_EQ(closed.detail(), QStringLiteral("Connection closed"));
    EXPECT_FALSE(closed.isNotConnected());
    const WebRequest::WebError offline(WebRequest::WebError::Kind::transport, E::UnknownNetworkError,
                                       QStringLiteral("Network unreachable"), true);
    EXPECT_EQ(offline.message(), QStringLiteral("인터넷에 연결되어 있지 않습니다. 네트워크 연결을 확인하세요."));

    // A port that refuses by design: refused, and this machine is plainly on a network.
    RefusingPort refusing;
    WebRequest::Request request;
    request.url = refusing.url(QStringLiteral("/x"));
    const auto refused = rulesFailure(WebRequest::send(request));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->networkError(), E::ConnectionRefusedError);
    EXPECT_FALSE(refused->isNotConnected());
}
