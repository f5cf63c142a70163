#include "platform/EcdsaP256.h"
#include "platform/SyncWait.h"
#include "platform/WebRequest.h"
#include "support/credentials/TestKeys.h"
#include "support/web/FakeWebServer.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

WebRequest::WebError::Kind failureOf(WebRequest::Request request, std::shared_ptr<CancellationToken> token = {}) {
    try {
        SyncWait::run(WebRequest::send(std::move(request), std::move(token)));
    } catch (const WebRequest::WebError &error) {
        return error.kind();
    }
    ADD_FAILURE() << "the request was answered";
    return WebRequest::WebError::Kind::transport;
}

} // namespace

TEST(WebRequest, PlainHttpOnlyToThisMachine) {
    const struct {
        const char *url;
        bool permitted;
    } cases[] = {
        {"https://api.example.com/v1", true}, {"http://127.0.0.1:8080/x", true}, {"http://localhost/x", true},
        {"http://[::1]:9/x", true},           {"http://example.com/x", false},   {"ftp://127.0.0.1/x", false},
        {"http://10.0.0.1/x", false},         {"https:///nohost", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WebRequest::isPermittedURL(QUrl(QString::fromLatin1(c.url))), c.permitted) << c.url;
    WebRequest::Request request;
    request.url = QUrl(QStringLiteral("http://example.com/x"));
    EXPECT_EQ(failureOf(request), WebRequest::WebError::Kind::insecureURL);
}

TEST(WebRequest, EveryStatusComesBackWithItsBodyAndHeaders) {
    FakeWebServer server([](const FakeWebServer::Request &request) {
        FakeWebServer::Reply reply = FakeWebServer::Reply::json(418, "{\"echo\":\"" + request.body + "\"}");
        reply.headers = {{"Date", "Sun, 01 Jun 2025 09:00:00 GMT"}};
        return reply;
    });
    WebRequest::Request request;
    request.method = "POST";
    request.url = QUrl(server.url(QStringLiteral("/teapot")));
    request.body = "hi";
    request.headers = {{"Authorization", "Bearer t"}};
    const WebRequest::Response response = SyncWait::run(WebRequest::send(request));
    EXPECT_EQ(response.status, 418);
    EXPECT_EQ(response.body, QByteArray("{\"echo\":\"hi\"}"));
    EXPECT_EQ(response.header("date"), QByteArray("Sun, 01 Jun 2025 09:00:00 GMT"));
    EXPECT_EQ(server.requests().first().header("Authorization"), QByteArray("Bearer t"));
}

TEST(WebRequest, AStatelessRequestNeitherKeepsNorSendsCookies) {
    FakeWebServer server([](const FakeWebServer::Request &) {
        FakeWebServer::Reply reply = FakeWebServer::Reply::json(200, "{}");
        reply.headers = {{"Set-Cookie", "session=1; Path=/"}};
        return reply;
    });
    const auto send = [&](bool stateless) {
        WebRequest::Request request;
        request.url = QUrl(server.url(QStringLiteral("/feed")));
        request.stateless = stateless;
        SyncWait::run(WebRequest::send(request));
        return server.requests().last().header("Cookie");
    };
    // The shared manager keeps a cookie it was given; a stateless request takes none of it and
    // leaves none behind.
    send(true);
    EXPECT_TRUE(send(true).isEmpty());
    send(false);
    EXPECT_FALSE(send(false).isEmpty()) << "the shared manager keeps cookies for ordinary requests";
    EXPECT_TRUE(send(true).isEmpty());
    WebRequest::threadManager().setCookieJar(new QNetworkCookieJar); // no cookie for later tests
}

TEST(WebRequest, ARedirectToAnotherServerIsRefusedAndGetsNoToken) {
    FakeWebServer other([](const FakeWebServer::Request &) { return FakeWebServer::Reply::json(200, "{}"); });
    FakeWebServer server([&](const FakeWebServer::Request &request) {
        FakeWebServer::Reply reply{302, {}, "text/plain", {}, false};
        const QString target = request.url.path() == QLatin1String("/same") ? server.url(QStringLiteral("/final"))
                                                                            : other.url(QStringLiteral("/steal"));
        if (request.url.path() == QLatin1String("/final"))
            return FakeWebServer::Reply::json(200, "{\"ok\":true}");
        reply.headers = {{"Location", target.toUtf8()}};
        return reply;
    });
    WebRequest::Request request;
    request.headers = {{"Authorization", "Bearer secret"}};
    request.url = QUrl(server.url(QStringLiteral("/cross")));
    EXPECT_EQ(failureOf(request), WebRequest::WebError::Kind::redirectRefused);
    EXPECT_TRUE(other.requests().isEmpty());

    request.url = QUrl(server.url(QStringLiteral("/same")));
    const WebRequest::Response same = SyncWait::run(WebRequest::send(request));
    EXPECT_EQ(same.status, 200);
    EXPECT_EQ(server.requests().last().header("Authorization"), QByteArray("Bearer secret"));

    request.followRedirects = false;
    EXPECT_EQ(SyncWait::run(WebRequest::send(request)).status, 302);
}

TEST(WebRequest, ATimeOutIsNotACancelAndACancelIsNotATimeOut) {
    FakeWebServer server([](const FakeWebServer::Request &) { return FakeWebServer::Reply{200, {}, "text/plain", {}, true}; });
    WebRequest::Request request;
    request.url = QUrl(server.url(QStringLiteral("/hang")));
    request.timeout = std::chrono::milliseconds(150);
    EXPECT_EQ(failureOf(request), WebRequest::WebError::Kind::timedOut);

    request.timeout = std::chrono::minutes(5);
    auto token = CancellationToken::create();
    QTimer::singleShot(100, [token] { token->cancel(); });
    EXPECT_EQ(failureOf(request, token), WebRequest::WebError::Kind::cancelled);
    EXPECT_EQ(failureOf(request, token), WebRequest::WebError::Kind::cancelled) << "already cancelled: nothing is sent";
}

TEST(EcdsaP256, RawSignaturesVerifyAndOtherKeysAreRefused) {
    const QByteArray signature = EcdsaP256::sign("header.claims", TestKeys::p256().pkcs8Pem);
    EXPECT_EQ(signature.size(), 64);
    EXPECT_TRUE(EcdsaP256::verify("header.claims", signature, TestKeys::p256().publicPem));
    EXPECT_FALSE(EcdsaP256::verify("header.claimz", signature, TestKeys::p256().publicPem));
    EXPECT_THROW(EcdsaP256::sign("m", TestKeys::p384Pkcs8Pem()), EcdsaP256::SigningError);
    EXPECT_THROW(EcdsaP256::sign("m", TestKeys::rsa().pkcs8Pem), EcdsaP256::SigningError);
    EXPECT_THROW(EcdsaP256::sign("m", "random text"), EcdsaP256::SigningError);
}

namespace {

// What a download left at its file, as bytes, or none when there is no file.
std::optional<QByteArray> downloadedFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

TEST(WebRequestDownload, StreamsASuccessToTheFileAndKeepsAnyOtherAnswerInMemory) {
    const QByteArray large(3 * 1024 * 1024 + 17, 'x');
    FakeWebServer server([&](const FakeWebServer::Request &request) {
        if (request.url.path() == QLatin1String("/missing"))
            return FakeWebServer::Reply{404, "not here", "text/plain", {}, false};
        return FakeWebServer::Reply{200, large, "application/octet-stream", {}, false};
    });
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("file.bin"));
    WebRequest::Request request;
    request.url = QUrl(server.url(QStringLiteral("/file")));
    QList<std::pair<qint64, std::optional<qint64>>> reports;
    const WebRequest::Response done = SyncWait::run(WebRequest::download(
        request, path, [&](qint64 received, std::optional<qint64> total) { reports.append({received, total}); }));
    EXPECT_EQ(done.status, 200);
    EXPECT_TRUE(done.body.isEmpty()) << "the body went to the file, not to memory";
    EXPECT_EQ(downloadedFile(path), large);
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last(), (std::pair<qint64, std::optional<qint64>>{large.size(), large.size()}));

    // The file is never one that was there before.
    const auto refused = [&] {
        try {
            SyncWait::run(WebRequest::download(request, path, {}));
        } catch (const WebRequest::WebError &) {
            return false;
        } catch (const DovenrikError &) {
            return true;
        }
        return false;
    };
    EXPECT_TRUE(refused());
    EXPECT_EQ(downloadedFile(path), large);

    const QString missingPath = folder.filePath(QStringLiteral("missing.bin"));
    request.url = QUrl(server.url(QStringLiteral("/missing")));
    const WebRequest::Response missing = SyncWait::run(WebRequest::download(request, missingPath, {}));
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, QByteArray("not here"));
    EXPECT_FALSE(downloadedFile(missingPath)) << "only a success leaves a file";

    request.url = QUrl(QStringLiteral("http://example.com/file"));
    try {
        SyncWait::run(WebRequest::download(request, missingPath, {}));
        ADD_FAILURE() << "plain http to another machine was sent";
    } catch (const WebRequest::WebError &error) {
        EXPECT_EQ(error.kind(), WebRequest::WebError::Kind::insecureURL);
    }
    EXPECT_FALSE(downloadedFile(missingPath));
}

// A public file may be served from another host, but a redirect never leads to plain http on
// another machine, and without the request's consent never to another server at all.
TEST(WebRequestDownload, FollowsARedirectToAnotherServerOnlyWhenAskedAndOnlyToAPermittedAddress) {
    FakeWebServer mirror([](const FakeWebServer::Request &) { return FakeWebServer::Reply{200, "jar bytes", "application/java-archive", {}, false}; });
    FakeWebServer server([&](const FakeWebServer::Request &request) {
        const QByteArray target = request.url.path() == QLatin1String("/outside") ? QByteArray("http://example.com/f.jar")
                                                                                 : mirror.url(QStringLiteral("/f.jar")).toUtf8();
        return FakeWebServer::Reply{302, {}, "text/plain", {{"Location", target}}, false};
    });
    QTemporaryDir folder;
    const auto fetch = [&](const char *path, bool crossOrigin, const QString &file) {
        WebRequest::Request request;
        request.url = QUrl(server.url(QString::fromLatin1(path)));
        request.crossOriginRedirects = crossOrigin;
        try {
            SyncWait::run(WebRequest::download(request, file, {}));
        } catch (const WebRequest::WebError &error) {
            return std::optional<WebRequest::WebError::Kind>(error.kind());
        }
        return std::optional<WebRequest::WebError::Kind>();
    };
    const QString first = folder.filePath(QStringLiteral("1.jar"));
    EXPECT_EQ(fetch("/mirror", false, first), WebRequest::WebError::Kind::redirectRefused);
    EXPECT_TRUE(mirror.requests().isEmpty());
    EXPECT_FALSE(downloadedFile(first));

    EXPECT_EQ(fetch("/mirror", true, first), std::nullopt);
    EXPECT_EQ(downloadedFile(first), QByteArray("jar bytes"));

    const QString second = folder.filePath(QStringLiteral("2.jar"));
    EXPECT_EQ(fetch("/outside", true, second), WebRequest::WebError::Kind::redirectRefused);
    EXPECT_FALSE(downloadedFile(second));
}

TEST(WebRequestDownload, AStallOrACancelLeavesNoFile) {
    FakeWebServer server([](const FakeWebServer::Request &request) {
        if (request.url.path() == QLatin1String("/hang"))
            return FakeWebServer::Reply{200, {}, "text/plain", {}, true};
        return FakeWebServer::Reply{200, QByteArray(4 * 1024 * 1024, 'y'), "application/octet-stream", {}, false};
    });
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("file.bin"));
    const auto failure = [&](WebRequest::Request request, WebRequest::DownloadProgress progress,
                             std::shared_ptr<CancellationToken> token) {
        try {
            SyncWait::run(WebRequest::download(std::move(request), path, std::move(progress), std::move(token)));
        } catch (const WebRequest::WebError &error) {
            return std::optional<WebRequest::WebError::Kind>(error.kind());
        }
        return std::optional<WebRequest::WebError::Kind>();
    };

    WebRequest::Request silent;
    silent.url = QUrl(server.url(QStringLiteral("/hang")));
    silent.timeout = std::chrono::minutes(5);
    silent.stallTimeout = std::chrono::milliseconds(150);
    EXPECT_EQ(failure(silent, {}, {}), WebRequest::WebError::Kind::timedOut);
    EXPECT_FALSE(downloadedFile(path));

    // The user cancels once the first bytes are in.
    WebRequest::Request large;
    large.url = QUrl(server.url(QStringLiteral("/large")));
    const auto token = CancellationToken::create();
    EXPECT_EQ(failure(large, [token](qint64 received, std::optional<qint64>) { if (received > 0) token->cancel(); }, token),
              WebRequest::WebError::Kind::cancelled);
    EXPECT_FALSE(downloadedFile(path));
}
