#include "NewsTestSupport.h"

#include "news/NewsDownload.h"
#include "news/NewsStore.h"
#include "platform/Defaults.h"
#include "platform/SyncWait.h"
#include "support/TestSupport.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace NewsTest;

namespace {

// The news server as the program meets it: answers GET /news.json as the test sets it and keeps
// the headers of every request, so a test can check what the client sent.
struct FakeNewsServer {
    QHttpServer server;
    quint16 port = 0;
    QByteArray body = document({notice(QStringLiteral("a"), QStringLiteral("2025-02-20"))});
    QHttpServerResponder::StatusCode status = QHttpServerResponder::StatusCode::Ok;
    QList<QList<QPair<QByteArray, QByteArray>>> requests;
    QByteArray redirectTo;

    FakeNewsServer() {
        server.route(QStringLiteral("/news.json"), [this](const QHttpServerRequest &request) {
            requests.append(request.headers());
            QHttpServerResponse response(QByteArray("application/json"), body, status);
            response.addHeader("Set-Cookie", "session=1; Path=/");
            return response;
        });
        server.route(QStringLiteral("/moved"), [this](const QHttpServerRequest &) {
            QHttpServerResponse response(QHttpServerResponder::StatusCode::Found);
            response.addHeader("Location", QByteArray(redirectTo));
            return response;
        });
        port = server.listen(QHostAddress::LocalHost);
    }
    QUrl url(const char *path = "/news.json") const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(QLatin1String(path))); }
    QByteArray header(int request, const QByteArray &name) const {
        for (const auto &h : requests.value(request))
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return h.second;
        return {};
    }
};

std::optional<NewsDownload::Error::Kind> failure(const QUrl &url, int timeout = NewsDownload::timeoutMs) {
    try {
        SyncWait::run(NewsDownload::fetch(url, timeout));
    } catch (const NewsDownload::Error &error) {
        return error.kind();
    }
    return std::nullopt;
}

} // namespace

TEST(NewsDownload, GetsTheDocumentWithTheAcceptHeaderAndNoCookiesCarriedOver) {
    FakeNewsServer server;
    ASSERT_NE(server.port, 0);
    EXPECT_EQ(SyncWait::run(NewsDownload::fetch(server.url())), server.body);
    EXPECT_EQ(SyncWait::run(NewsDownload::fetch(server.url())), server.body);
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(server.header(0, "Accept"), QByteArray("application/json"));
    EXPECT_TRUE(server.header(1, "Cookie").isEmpty()) << "every download starts without the cookies of the last";
}

TEST(NewsDownload, OnlyStatus200IsASuccess) {
    FakeNewsServer server;
    using S = QHttpServerResponder::StatusCode;
    for (S status : {S::NoContent, S::NotModified, S::NotFound, S::InternalServerError, S::Created}) {
        server.status = status;
        EXPECT_EQ(failure(server.url()), NewsDownload::Error::Kind::badServerResponse) << int(status);
    }
}

TEST(NewsDownload, RedirectsStayOnTheSameServerAndOnlyAllowedAddressesAreAsked) {
    FakeNewsServer server;
    FakeNewsServer other;
    server.redirectTo = server.url().toEncoded();
    EXPECT_EQ(SyncWait::run(NewsDownload::fetch(server.url("/moved"))), server.body);
    for (const QByteArray &target : {other.url().toEncoded(), QByteArray("http://example.com/news.json"),
                                     QByteArray("https://example.com/news.json")}) {
        server.redirectTo = target;
        EXPECT_EQ(failure(server.url("/moved")), NewsDownload::Error::Kind::refusedAddress) << target.constData();
    }
    EXPECT_TRUE(other.requests.isEmpty());
    EXPECT_EQ(failure(QUrl(QStringLiteral("http://example.com/news.json"))), NewsDownload::Error::Kind::refusedAddress);
    EXPECT_EQ(failure(QUrl(QStringLiteral("ftp://127.0.0.1/news.json"))), NewsDownload::Error::Kind::refusedAddress);
}

TEST(NewsDownload, ASilentServerIsATimeOutNotACancel) {
    // Accepts the connection and never answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket *> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] { held.append(silent.nextPendingConnection()); });
    EXPECT_EQ(failure(QUrl(QStringLiteral("http://127.0.0.1:%1/news.json").arg(silent.serverPort())), 300),
              NewsDownload::Error::Kind::timedOut);
}

TEST(NewsDownload, ABodyLargerThanAnyFeedIsRefused) {
    FakeNewsServer server;
    server.body = QByteArray(NewsDownload::maximumBodySize + 1, ' ');
    EXPECT_EQ(failure(server.url()), NewsDownload::Error::Kind::tooLarge);
}

TEST(NewsDownload, TheFeedSettingIsUsedOnlyWhenItIsAnAllowedAddress) {
    QTemporaryDir temp;
    Defaults defaults(temp.filePath(QStringLiteral("settings.json")));
    EXPECT_EQ(NewsDownload::feedURL(defaults), NewsDownload::builtInFeedURL());
    EXPECT_EQ(NewsDownload::builtInFeedURL().scheme(), QStringLiteral("https"));
    const struct {
        const char *setting;
        bool used;
    } cases[] = {
        {" https://news.example.com/feed.json ", true},
        {"http://127.0.0.1:8080/news.json", true},
        {"http://localhost:8080/news.json", true},
        {"http://[::1]:8080/news.json", true},
        {"http://news.example.com/feed.json", false},
        {"file:///etc/passwd", false},
        {"not a url", false},
    };
    for (const auto &c : cases) {
        defaults.setString(QLatin1String(NewsDownload::feedURLKey), QLatin1String(c.setting));
        EXPECT_EQ(NewsDownload::feedURL(defaults) != NewsDownload::builtInFeedURL(), c.used) << c.setting;
    }
}

TEST(NewsDownload, TheStoreFillsFromTheServerThroughTheRealDownload) {
    FakeNewsServer server;
    QTemporaryDir temp;
    Defaults defaults(temp.filePath(QStringLiteral("settings.json")));
    FixedClock clock;
    NewsStore store(defaults, temp.filePath(QStringLiteral("news.json")), NewsStore::defaultFetch(), clock.function(),
                    QStringLiteral("1.0"), server.url());
    SyncWait::run(store.refreshIfDue());
    EXPECT_EQ(store.state(), NewsStore::LoadState::idle);
    EXPECT_EQ(store.feed().items().size(), 1);
    server.status = QHttpServerResponder::StatusCode::InternalServerError;
    SyncWait::run(store.refresh());
    EXPECT_EQ(store.state(), NewsStore::LoadState::failed);
    EXPECT_EQ(store.feed().items().size(), 1);
}
