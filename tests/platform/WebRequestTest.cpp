#include "platform/EcdsaP256.h"
#include "platform/SyncWait.h"
#include "platform/WebRequest.h"
#include "support/credentials/TestKeys.h"
#include "support/web/FakeWebServer.h"

#include <QTimer>

#include <gtest/gtest.h>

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
