#include "appstoreconnect/AppleConnectProfiles.h"
#include "appstoreconnect/AppleConnectStore.h"
#include "credentials/KeyVaultBackend.h"
#include "platform/Defaults.h"
#include "platform/SyncWait.h"
#include "platform/WebRequest.h"
#include "support/ManualTimers.h"
#include "support/TestSupport.h"
#include "support/appstoreconnect/ConnectKeySet.h"
#include "support/appstoreconnect/FakeConnectAPI.h"
#include "support/credentials/TestKeys.h"
#include "support/ios/ProfileFixtures.h"
#include "support/web/LoopbackPeers.h"

#include <QJsonDocument>
#include <QProcess>
#include <QUrlQuery>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QString issuer = QStringLiteral("69a6de70-03db-47e3-e053-5b8c7c11a4d1");
const QString keyID = QStringLiteral("2X9R4HXF34");

// A key set with a real .p8 on disk, the fake API that knows its public key, and a private
// settings store and key vault.
struct ClientRig : ConnectKeySet {
    FakeConnectAPI api{TestKeys::p256().publicPem, issuer(), keyID()};

    ClientRig() { credentials.issuerID = QStringLiteral(" ") + issuer() + QStringLiteral(" "); }
    AppleConnectClient::Connection connection() { return connectionTo(api.baseURL()); }
    QString token() { return AppleConnectClient::makeToken(credentials, connection()); }
    std::shared_ptr<AppleConnectClient::Session> session() { return AppleConnectClient::openSession(credentials, connection()); }
    QUrl url(const QString &path) { return AppleConnectClient::apiURL(connection(), path); }

    template <typename T>
    std::optional<AppleConnectClient::ClientError> clientError(QCoro::Task<T> task) {
        try {
            SyncWait::run(std::move(task));
        } catch (const AppleConnectClient::ClientError &e) {
            return e;
        }
        return std::nullopt;
    }
};

QJsonObject profileResource(const QString &id, const QString &name, const QString &bundleRef = {},
                            const QJsonObject &extra = {}) {
    QJsonObject attributes{{QStringLiteral("name"), name},
                           {QStringLiteral("profileType"), QStringLiteral("IOS_APP_ADHOC")},
                           {QStringLiteral("profileState"), QStringLiteral("ACTIVE")},
                           {QStringLiteral("platform"), QStringLiteral("IOS")},
                           {QStringLiteral("uuid"), QStringLiteral("UUID-") + id}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        attributes.insert(it.key(), it.value());
    QJsonObject resource{{QStringLiteral("type"), QStringLiteral("profiles")}, {QStringLiteral("id"), id},
                         {QStringLiteral("attributes"), attributes}};
    if (!bundleRef.isEmpty())
        resource.insert(QStringLiteral("relationships"),
                        QJsonObject{{QStringLiteral("bundleId"),
                                     QJsonObject{{QStringLiteral("data"), QJsonObject{{QStringLiteral("type"), QStringLiteral("bundleIds")},
                                                                                       {QStringLiteral("id"), bundleRef}}}}}});
    return resource;
}

QJsonObject bundleResource(const QString &id, const QString &identifier) {
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("bundleIds")},
                       {QStringLiteral("id"), id},
                       {QStringLiteral("attributes"), QJsonObject{{QStringLiteral("identifier"), identifier}}}};
}

} // namespace

TEST(ConnectToken, AnIndependentVerifierAcceptsTheTokenAndItsClaims) {
    ClientRig rig;
    const QString token = rig.token();
    const QString publicKey = rig.dir.filePath(QStringLiteral("public.pem"));
    TestSupport::writeFile(publicKey, TestKeys::p256().publicPem);
    QProcess verifier;
    verifier.start(QStringLiteral("python3"), {TestSupport::supportPath(QStringLiteral("appstoreconnect/verify-es256.py")), publicKey, token});
    ASSERT_TRUE(verifier.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(verifier.readAllStandardOutput()).split(QLatin1Char('\n'));
    ASSERT_EQ(verifier.exitCode(), 0) << lines.join(QLatin1Char('|')).toStdString() << verifier.readAllStandardError().toStdString();
    EXPECT_EQ(lines.value(0), QStringLiteral(R"({"alg":"ES256","kid":"%1","typ":"JWT"})").arg(keyID));
    const QJsonObject claims = QJsonDocument::fromJson(lines.value(1).toUtf8()).object();
    EXPECT_EQ(claims.value(QLatin1String("iss")).toString(), issuer); // trimmed
    EXPECT_EQ(claims.value(QLatin1String("aud")).toString(), QStringLiteral("appstoreconnect-v1"));
    EXPECT_EQ(claims.value(QLatin1String("exp")).toInteger() - claims.value(QLatin1String("iat")).toInteger(), 900);
    EXPECT_TRUE(lines.value(1).startsWith(QLatin1String(R"({"aud")"))) << "claims keys in ascending order";

    // A key file whose body is an RSA key or random text cannot sign.
    for (const QByteArray &body : {TestKeys::rsa().pkcs8Pem, QByteArray("not a key at all")}) {
        TestSupport::writeFile(rig.credentials.keyPath, body);
        try {
            rig.token();
            ADD_FAILURE() << "signed with " << body.left(20).toStdString();
        } catch (const AppleConnectClient::ClientError &e) {
            EXPECT_EQ(e.kind(), AppleConnectClient::ClientError::Kind::tokenFailed);
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("API 토큰을 만들지 못했습니다. ")));
        }
    }
}

TEST(ConnectToken, AKeyFileSwappedForALinkToAPipeFailsWithoutWaiting) {
    ClientRig rig;
    const QString fifo = rig.dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::remove(rig.credentials.keyPath));
    ASSERT_TRUE(QFile::link(fifo, rig.credentials.keyPath));
    std::optional<QString> failure;
    EXPECT_TRUE(TestSupport::endsWithoutWaitingOn(fifo, [&] {
        try {
            rig.token();
        } catch (const DovenrikError &e) {
            failure = e.message();
        }
    }));
    EXPECT_EQ(failure, QStringLiteral(".p8 키 파일을 읽지 못했습니다."));
}

TEST(ConnectRequests, ErrorAnswersBecomeHttpErrorsWithTheServicesWords) {
    ClientRig rig;
    const QByteArray html = "<html><head><title>502 Bad Gateway</title></head><body>" + QByteArray(300, 'x') + "</body></html>";
    struct Case {
        const char *path;
        FakeWebServer::Reply reply;
        int status;
        QString message;
        QString userMessage;
    };
    const Case cases[] = {
        {"/v1/two", FakeWebServer::Reply::json(404, R"({"errors":[{"title":"T1","detail":"D1"},{"title":"T2"}]})"), 404,
         QStringLiteral("Apple API 오류 (404): D1 T2"), QStringLiteral("Apple API 오류 (404): D1 T2")},
        {"/v1/none", FakeWebServer::Reply::json(400, R"({"errors":[]})"), 400, QStringLiteral("Apple API 오류 (400)"),
         QStringLiteral("Apple API 오류 (400)")},
        {"/v1/conflict", FakeConnectAPI::error(409, QStringLiteral("ENTITY_ERROR"), QStringLiteral("Conflict"), QStringLiteral("Already exists")),
         409, QStringLiteral("Apple API 오류 (409): Already exists"), QStringLiteral("Apple API 오류 (409): Already exists")},
        {"/v1/busy", FakeWebServer::Reply::json(429, R"({"errors":[{"title":"Rate"}]})"), 429, QStringLiteral("Apple API 오류 (429): Rate"),
         QStringLiteral("요청이 너무 많아 Apple 이 잠시 막았습니다 (429). 몇 분 뒤 다시 불러오세요.")},
        {"/v1/gateway", FakeWebServer::Reply{502, html, "text/html", {}, false}, 502,
         QStringLiteral("Apple API 오류 (502): ") + QString::fromLatin1(html.left(200)),
         QStringLiteral("Apple 서버에 일시적인 문제가 있습니다 (502). 잠시 뒤 다시 불러오세요.")},
        {"/v1/binary", FakeWebServer::Reply{500, QByteArray("\xff\xfe\x00\x81", 4), "application/octet-stream", {}, false}, 500,
         QStringLiteral("Apple API 오류 (500)"), QStringLiteral("Apple 서버에 일시적인 문제가 있습니다 (500). 잠시 뒤 다시 불러오세요.")},
    };
    for (const Case &c : cases) {
        rig.api.scripted.insert(QLatin1String(c.path), c.reply);
        const auto error = rig.clientError(AppleConnectClient::get(rig.url(QLatin1String(c.path)), rig.session()));
        ASSERT_TRUE(error) << c.path;
        EXPECT_EQ(error->status(), c.status) << c.path;
        EXPECT_EQ(error->message(), c.message) << c.path;
        EXPECT_EQ(AppleConnectClient::userMessage(*error), c.userMessage) << c.path;
    }

    // A token Apple refuses: the checklist follows the service's words.
    rig.credentials.issuerID = QStringLiteral("another-issuer");
    const auto refused = rig.clientError(AppleConnectClient::get(rig.url(QStringLiteral("/v1/devices")), rig.session()));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status(), 401);
    EXPECT_TRUE(refused->message().endsWith(QStringLiteral("③ 개인 키가 아니라 팀 키인지 ④ 키가 폐기되지 않았는지")));
    EXPECT_TRUE(refused->message().contains(QStringLiteral("\n\n확인할 것: ① Key ID")));
    EXPECT_TRUE(refused->isAuthenticationFailure());

    // An empty 2xx body is no error and has no next page.
    rig.credentials.issuerID = issuer;
    rig.api.scripted.insert(QStringLiteral("/v1/empty"), FakeWebServer::Reply::json(200, QByteArray()));
    const auto page = SyncWait::run(AppleConnectClient::get(rig.url(QStringLiteral("/v1/empty")), rig.session()));
    EXPECT_TRUE(page.body.isEmpty());
    EXPECT_FALSE(page.next);
    EXPECT_EQ(AppleConnectClient::userMessage(AppleConnectClient::ClientError::missingCredentials()),
              QStringLiteral("Issuer ID, Key ID, .p8 키 파일을 모두 지정하세요."));
}

TEST(ConnectRequests, PagingStaysOnTheApiAndStopsOnARepeatedPage) {
    ClientRig rig;
    QJsonArray items;
    for (int i = 0; i < 5; ++i)
        items.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("devices")}, {QStringLiteral("id"), QString::number(i)}});
    rig.api.lists.insert(QStringLiteral("/v1/devices"), items);
    const QUrl first = AppleConnectClient::apiURL(rig.connection(), QStringLiteral("/v1/devices"), {{QStringLiteral("limit"), QStringLiteral("2")}});
    EXPECT_EQ(SyncWait::run(AppleConnectClient::getAllPages(first, rig.session())).size(), 3);
    EXPECT_TRUE(rig.api.problems.isEmpty()) << rig.api.problems.join(QLatin1Char(',')).toStdString();

    // A page that names itself as the next one is read once.
    rig.api.server().clearRequests();
    rig.api.firstPageNext = first.toString();
    EXPECT_EQ(SyncWait::run(AppleConnectClient::getAllPages(first, rig.session())).size(), 1);
    EXPECT_EQ(rig.api.server().requests().size(), 1);

    // A next link that is no URL ends the paging too.
    EXPECT_EQ(AppleConnectClient::nextPageURL(R"({"links":{"next":"ht tp://bad url"}})"), std::nullopt);
    EXPECT_EQ(JsonApi::dataObjects(R"({"data":{"id":"1"}})").size(), 1);
    EXPECT_TRUE(JsonApi::dataObjects(R"({"links":{}})").isEmpty());
}

TEST(ConnectRequests, AListCutShortIsAnErrorNeverAWholeList) {
    ClientRig rig;
    QJsonArray items;
    for (int i = 0; i < 3; ++i)
        items.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("devices")}, {QStringLiteral("id"), QString::number(i)}});
    rig.api.lists.insert(QStringLiteral("/v1/devices"), items);
    const QUrl first = AppleConnectClient::apiURL(rig.connection(), QStringLiteral("/v1/devices"), {{QStringLiteral("limit"), QStringLiteral("1")}});

    // A next link on another server gets neither a request nor the token, and the pages so far
    // are not handed out as the list.
    FakeWebServer elsewhere([](const FakeWebServer::Request &) { return FakeWebServer::Reply::json(200, R"({"data":[]})"); });
    rig.api.firstPageNext = elsewhere.url(QStringLiteral("/v1/devices?cursor=2"));
    const auto foreign = rig.clientError(AppleConnectClient::getAllPages(first, rig.session()));
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->kind(), AppleConnectClient::ClientError::Kind::listIncomplete);
    EXPECT_EQ(AppleConnectClient::userMessage(*foreign),
              QStringLiteral("목록을 끝까지 받지 못해 보여 주지 않습니다 (다음 쪽 주소가 다른 서버를 가리킴). 잠시 뒤 다시 불러오세요."));
    EXPECT_TRUE(elsewhere.requests().isEmpty());

    // A server that never stops offering new pages is followed up to the cap, then refused.
    rig.api.firstPageNext.reset();
    rig.api.endlessPaging = true;
    rig.api.server().clearRequests();
    const auto endless = rig.clientError(AppleConnectClient::getAllPages(first, rig.session()));
    ASSERT_TRUE(endless);
    EXPECT_EQ(endless->kind(), AppleConnectClient::ClientError::Kind::listIncomplete);
    EXPECT_TRUE(endless->message().contains(QStringLiteral("100쪽을 넘음")));
    EXPECT_EQ(rig.api.server().requests().size(), AppleConnectClient::maximumPages);
    // A listing on top of it fails the same way rather than showing a part.
    rig.api.lists.insert(QStringLiteral("/v1/profiles"), QJsonArray{});
    EXPECT_TRUE(rig.clientError(AppleConnectClient::listProfiles(rig.credentials, rig.connection())));
}

TEST(ConnectRequests, ATokenWithLessThanAMinuteLeftIsRenewedBeforeTheRequest) {
    ClientRig rig;
    QDateTime clock = QDateTime::fromSecsSinceEpoch(1900000000, QTimeZone::utc());
    rig.api.clock = [&clock] { return clock.toSecsSinceEpoch(); };
    AppleConnectClient::Connection connection = rig.connection();
    connection.now = [&clock] { return clock; };
    rig.api.documents.insert(QStringLiteral("/v1/apps"), QJsonObject{{QStringLiteral("data"), QJsonArray{}}});
    const QUrl url = rig.url(QStringLiteral("/v1/apps"));
    const auto session = AppleConnectClient::openSession(rig.credentials, connection);

    // Four reads of one long run: 0 s, 800 s (100 s left: kept), 850 s (50 s left: a new one),
    // then 1700 s, past the first token's end and with 50 s left of the second.
    const qint64 offsets[] = {0, 800, 850, 1700};
    for (qint64 offset : offsets) {
        clock = QDateTime::fromSecsSinceEpoch(1900000000 + offset, QTimeZone::utc());
        SyncWait::run(AppleConnectClient::get(url, session));
    }
    ASSERT_EQ(rig.api.tokensSeen.size(), 4);
    EXPECT_EQ(rig.api.tokensSeen[0], rig.api.tokensSeen[1]) << "100 s left: still good";
    EXPECT_NE(rig.api.tokensSeen[1], rig.api.tokensSeen[2]) << "50 s left: renewed";
    EXPECT_NE(rig.api.tokensSeen[2], rig.api.tokensSeen[3]);
    EXPECT_TRUE(rig.api.problems.isEmpty()) << rig.api.problems.join(QLatin1Char(',')).toStdString();
}

TEST(ConnectRequests, ThrottlingIsWaitedOutTwiceThenReportedWithItsText) {
    ClientRig rig;
    const auto waits = std::make_shared<InstantTimers>();
    AppleConnectClient::Connection connection = rig.connection();
    connection.timers = waits;
    QJsonArray items;
    for (int i = 0; i < 2; ++i)
        items.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("devices")}, {QStringLiteral("id"), QString::number(i)}});
    rig.api.lists.insert(QStringLiteral("/v1/devices"), items);
    const QUrl first = AppleConnectClient::apiURL(connection, QStringLiteral("/v1/devices"), {{QStringLiteral("limit"), QStringLiteral("1")}});
    const auto throttled = [] {
        FakeWebServer::Reply reply = FakeConnectAPI::error(429, QStringLiteral("RATE_LIMIT_EXCEEDED"), QStringLiteral("Rate"));
        reply.headers = {{"Retry-After", "5"}};
        return reply;
    };

    // The first page comes, the second is throttled once: nothing of the first page is lost.
    int throttles = 1;
    rig.api.intercept = [&](const FakeWebServer::Request &request) -> std::optional<FakeWebServer::Reply> {
        if (QUrlQuery(request.url).hasQueryItem(QStringLiteral("cursor")) && throttles-- > 0)
            return throttled();
        return std::nullopt;
    };
    auto session = AppleConnectClient::openSession(rig.credentials, connection);
    EXPECT_EQ(SyncWait::run(AppleConnectClient::getAllPages(first, session)).size(), 2);
    EXPECT_EQ(rig.api.server().requests().size(), 3);
    EXPECT_EQ(waits->delays().back(), std::chrono::milliseconds(5000));

    // Throttled three times: the existing text, after two waits.
    throttles = 3;
    rig.api.intercept = [&](const FakeWebServer::Request &) -> std::optional<FakeWebServer::Reply> {
        return throttles-- > 0 ? std::optional<FakeWebServer::Reply>(throttled()) : std::nullopt;
    };
    const auto error = rig.clientError(AppleConnectClient::get(first, session));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->status(), 429);
    EXPECT_EQ(AppleConnectClient::userMessage(*error),
              QStringLiteral("요청이 너무 많아 Apple 이 잠시 막았습니다 (429). 몇 분 뒤 다시 불러오세요."));
    EXPECT_EQ(waits->delays().size(), 3u);
}

TEST(ConnectRequests, TransportFailuresAreWordedForTheUser) {
    ClientRig rig;
    // A port that refuses by design.
    RefusingPort refusing;
    try {
        SyncWait::run(AppleConnectClient::get(refusing.url(QStringLiteral("/v1/apps")), rig.session()));
        ADD_FAILURE() << "answered on a refusing port";
    } catch (const WebRequest::WebError &e) {
        EXPECT_EQ(AppleConnectClient::userMessage(e),
                  QStringLiteral("Apple 서버에 연결하지 못했습니다. 방화벽 · 프록시 · VPN 설정을 확인한 뒤 다시 불러오세요."));
    }
    AppleConnectClient::Connection cancelled = rig.connection();
    cancelled.cancellation = std::make_shared<CancellationToken>();
    cancelled.cancellation->cancel();
    try {
        SyncWait::run(AppleConnectClient::get(rig.url(QStringLiteral("/v1/apps")), AppleConnectClient::openSession(rig.credentials, cancelled)));
        ADD_FAILURE() << "a cancelled request answered";
    } catch (const std::exception &e) {
        EXPECT_EQ(AppleConnectClient::userMessage(e), QStringLiteral("불러오기를 취소했습니다."));
    }
    // The network layer's words follow the prefix once; no network at all has its own sentence.
    using E = QNetworkReply::NetworkError;
    EXPECT_EQ(AppleConnectClient::userMessage(WebRequest::WebError(WebRequest::WebError::Kind::transport, E::UnknownNetworkError,
                                                                   QStringLiteral("Socket resource error"))),
              QStringLiteral("네트워크 오류: Socket resource error"));
    EXPECT_EQ(AppleConnectClient::userMessage(WebRequest::WebError(WebRequest::WebError::Kind::transport, E::UnknownNetworkError,
                                                                   QStringLiteral("Network unreachable"), true)),
              QStringLiteral("인터넷에 연결되어 있지 않습니다. 네트워크 연결을 확인한 뒤 다시 불러오세요."));
    EXPECT_EQ(AppleConnectClient::userMessage(WebRequest::WebError(WebRequest::WebError::Kind::transport, E::HostNotFoundError,
                                                                   QStringLiteral("Host not found"), true)),
              QStringLiteral("인터넷에 연결되어 있지 않습니다. 네트워크 연결을 확인한 뒤 다시 불러오세요."));
    // A refused secure connection points at this computer's clock, not a Mac's.
    EXPECT_EQ(AppleConnectClient::userMessage(WebRequest::WebError(WebRequest::WebError::Kind::transport,
                                                                   E::SslHandshakeFailedError, QStringLiteral("SSL"))),
              QStringLiteral("Apple 서버와 보안 연결을 맺지 못했습니다. 이 컴퓨터의 날짜 · 시간과 프록시 · 보안 프로그램 설정을 "
                             "확인하세요."));
}

// The portal's raw platform values are shown as their users name them, never "IOS".
TEST(ConnectProfiles, ThePlatformIsShownByItsName) {
    const struct {
        const char *raw, *title;
    } cases[] = {{"IOS", "iOS"}, {"MAC_OS", "macOS"}, {"UNIVERSAL", "iOS · macOS"}, {"ios", "iOS"},
                 {"TV_OS_NEW", "TV_OS_NEW"}, {"", "\u2014"}};
    for (const auto &c : cases) {
        RemoteProvisioningProfile profile;
        profile.platform = QString::fromUtf8(c.raw);
        EXPECT_EQ(profile.platformTitle(), QString::fromUtf8(c.title)) << c.raw;
    }
}

TEST(ConnectProfiles, ListingReadsEveryPageOnceAndSortsByName) {
    ClientRig rig;
    rig.api.lists.insert(QStringLiteral("/v1/profiles"),
                         QJsonArray{profileResource(QStringLiteral("P1"), QStringLiteral("beta"), QStringLiteral("B1"),
                                                    {{QStringLiteral("expirationDate"), QStringLiteral("2027-01-02T03:04:05.123+00:00")}}),
                                    profileResource(QStringLiteral("P2"), QStringLiteral("Alpha"), QStringLiteral("B9"),
                                                    {{QStringLiteral("expirationDate"), QStringLiteral("2027-01-02T03:04:05Z")}}),
                                    profileResource(QStringLiteral("P3"), QStringLiteral("alpha"), {},
                                                    {{QStringLiteral("expirationDate"), QStringLiteral("soon")}})});
    rig.api.included.insert(QStringLiteral("/v1/profiles"), QJsonArray{bundleResource(QStringLiteral("B1"), QStringLiteral("com.acme.app"))});
    const auto profiles = SyncWait::run(AppleConnectClient::listProfiles(rig.credentials, rig.connection()));
    ASSERT_EQ(profiles.size(), 3);
    EXPECT_EQ(profiles[0].id, QStringLiteral("P2")); // "Alpha" arrived before "alpha"
    EXPECT_EQ(profiles[1].id, QStringLiteral("P3"));
    EXPECT_EQ(profiles[2].id, QStringLiteral("P1"));
    EXPECT_EQ(profiles[2].bundleIdentifier, QStringLiteral("com.acme.app"));
    EXPECT_TRUE(profiles[0].bundleIdentifier.isEmpty()); // not in "included"
    EXPECT_TRUE(profiles[0].expirationDate && profiles[2].expirationDate);
    EXPECT_FALSE(profiles[1].expirationDate);
    EXPECT_EQ(profiles[1].expiryText(), QStringLiteral("\u2014"));
    const auto request = rig.api.requestsTo(QStringLiteral("/v1/profiles")).first();
    EXPECT_EQ(QUrlQuery(request.url).queryItemValue(QStringLiteral("limit")), QStringLiteral("200"));
    EXPECT_EQ(QUrlQuery(request.url).queryItemValue(QStringLiteral("include")), QStringLiteral("bundleId"));

    // The same profile on two pages is kept once, from the first page.
    QJsonArray repeated{profileResource(QStringLiteral("P1"), QStringLiteral("first")), profileResource(QStringLiteral("P1"), QStringLiteral("second"))};
    rig.api.lists.insert(QStringLiteral("/v1/profiles"), repeated);
    rig.api.scripted.remove(QStringLiteral("/v1/profiles"));
    // Pages of one: ask the fake for small pages by answering the first URL with a next link.
    QUrl second = rig.url(QStringLiteral("/v1/profiles"));
    second.setQuery(QStringLiteral("limit=1&cursor=1"));
    rig.api.firstPageNext = second.toString();
    const auto once = SyncWait::run(AppleConnectClient::listProfiles(rig.credentials, rig.connection()));
    ASSERT_EQ(once.size(), 1);
    EXPECT_EQ(once[0].name, QStringLiteral("first"));
    EXPECT_TRUE(rig.api.problems.isEmpty()) << rig.api.problems.join(QLatin1Char(',')).toStdString();
}

TEST(ConnectProfiles, KindsFromProfileTypes) {
    const std::pair<const char *, ProfileCertKind> cases[] = {
        {"IOS_APP_INHOUSE", ProfileCertKind::enterprise}, {"MAC_APP_DEVELOPMENT", ProfileCertKind::development},
        {"TVOS_APP_ADHOC", ProfileCertKind::adHoc},       {"ios_app_adhoc", ProfileCertKind::adHoc},
        {"IOS_APP_STORE", ProfileCertKind::distribution}, {"MAC_APP_DIRECT", ProfileCertKind::distribution}};
    for (const auto &[type, kind] : cases) {
        RemoteProvisioningProfile p;
        p.profileType = QLatin1String(type);
        EXPECT_EQ(p.kind(), kind) << type;
    }
}

TEST(ConnectProfiles, ProfileFilesComeFromTheListingOrAreFetched) {
    ClientRig rig;
    RemoteProvisioningProfile withContent;
    withContent.id = QStringLiteral("P1");
    withContent.profileContent = QString::fromLatin1(QByteArray("profile bytes").toBase64());
    EXPECT_EQ(SyncWait::run(AppleConnectClient::fetchProfileDetail(rig.credentials, withContent, rig.connection())), QByteArray("profile bytes"));
    EXPECT_TRUE(rig.api.server().requests().isEmpty());

    RemoteProvisioningProfile bare;
    bare.id = QStringLiteral("P/2"); // travels as one path segment
    rig.api.documents.insert(QStringLiteral("/v1/profiles/P%2F2"),
                             QJsonObject{{QStringLiteral("data"), profileResource(QStringLiteral("P/2"), QStringLiteral("x"), {},
                                                                                  {{QStringLiteral("profileContent"), QStringLiteral("ZmV0Y2hlZA==")}})}});
    EXPECT_EQ(SyncWait::run(AppleConnectClient::fetchProfileDetail(rig.credentials, bare, rig.connection())), QByteArray("fetched"));

    bare.id = QStringLiteral("P3");
    bare.profileContent = QStringLiteral("not\nbase64");
    rig.api.documents.insert(QStringLiteral("/v1/profiles/P3"), QJsonObject{{QStringLiteral("data"), profileResource(QStringLiteral("P3"), QStringLiteral("x"))}});
    const auto empty = rig.clientError(AppleConnectClient::fetchProfileDetail(rig.credentials, bare, rig.connection()));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->kind(), AppleConnectClient::ClientError::Kind::emptyProfileData);
    EXPECT_EQ(empty->message(), QStringLiteral("프로파일 데이터가 비어 있습니다."));
}

TEST(ConnectTeam, TheTeamComesFromAProfileElseFromACertificate) {
    ClientRig rig;
    ProfileFixtures::Profile fixture;
    fixture.teamID = QStringLiteral("TEAM12345");
    fixture.teamName = QStringLiteral("Acme Corp");
    // A signed binary property list: the envelope is read by its structure.
    const QByteArray binaryProfile = ProfileFixtures::signedProfile(fixture, true);
    EXPECT_EQ(AppleConnectClient::teamFromProfileData(binaryProfile), (DetectedTeam{QStringLiteral("TEAM12345"), QStringLiteral("Acme Corp")}));
    EXPECT_EQ(AppleConnectClient::teamFromProfileData(ProfileFixtures::signedProfile(fixture, false))->teamID, QStringLiteral("TEAM12345"));
    // Without an envelope, the property list is found by its markers.
    EXPECT_EQ(AppleConnectClient::teamFromProfileData("junk" + ProfileFixtures::binaryPlist(ProfileFixtures::dictionary(fixture)))->teamID,
              QStringLiteral("TEAM12345"));
    EXPECT_EQ(AppleConnectClient::teamFromProfileData("no property list"), std::nullopt);

    rig.api.lists.insert(QStringLiteral("/v1/profiles"),
                         QJsonArray{profileResource(QStringLiteral("P1"), QStringLiteral("p"), {},
                                                    {{QStringLiteral("profileContent"), QString::fromLatin1(binaryProfile.toBase64())}})});
    EXPECT_EQ(SyncWait::run(AppleConnectClient::detectTeam(rig.credentials, rig.connection()))->teamID, QStringLiteral("TEAM12345"));
    EXPECT_TRUE(rig.api.requestsTo(QStringLiteral("/v1/certificates")).isEmpty());

    // No profiles: the first certificate with an organisational unit names the team.
    rig.api.lists.insert(QStringLiteral("/v1/profiles"), QJsonArray{});
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto noUnit = ProfileFixtures::makeCertificate(QStringLiteral("CN"), QString(), QStringLiteral("Nobody"), now, now.addYears(1));
    const auto withUnit = ProfileFixtures::makeCertificate(QStringLiteral("Apple Distribution: Acme"), QStringLiteral(" CERTTEAM1 "),
                                                           QStringLiteral("Acme Certs"), now, now.addYears(1));
    auto certificate = [](const QString &id, const QByteArray &der) {
        return QJsonObject{{QStringLiteral("type"), QStringLiteral("certificates")}, {QStringLiteral("id"), id},
                           {QStringLiteral("attributes"), QJsonObject{{QStringLiteral("certificateContent"), QString::fromLatin1(der.toBase64())}}}};
    };
    rig.api.lists.insert(QStringLiteral("/v1/certificates"), QJsonArray{certificate(QStringLiteral("C0"), "garbage"),
                                                                        certificate(QStringLiteral("C1"), noUnit.der),
                                                                        certificate(QStringLiteral("C2"), withUnit.der)});
    EXPECT_EQ(SyncWait::run(AppleConnectClient::detectTeam(rig.credentials, rig.connection())),
              (DetectedTeam{QStringLiteral("CERTTEAM1"), QStringLiteral("Acme Certs")}));
    EXPECT_EQ(QUrlQuery(rig.api.requestsTo(QStringLiteral("/v1/certificates")).first().url).queryItemValue(QStringLiteral("limit")),
              QStringLiteral("5"));

    // Stored: a key set without a team gets it; one with a team keeps its own.
    rig.credentials.keyID = keyID;
    AppleConnectStore::saveKeySets({rig.credentials}, rig.defaults);
    EXPECT_EQ(SyncWait::run(AppleConnectStore::detectAndStoreTeam(rig.credentials, rig.connection())).team->teamID, QStringLiteral("CERTTEAM1"));
    EXPECT_EQ(AppleConnectStore::loadKeySets(rig.defaults)[0].teamID, QStringLiteral("CERTTEAM1"));
    EXPECT_EQ(AppleConnectStore::loadKeySets(rig.defaults)[0].teamName, QStringLiteral("Acme Certs"));
    AppleConnectCredentials own = rig.credentials;
    own.teamID = QStringLiteral("T1");
    AppleConnectStore::saveKeySets({own}, rig.defaults);
    EXPECT_EQ(SyncWait::run(AppleConnectStore::detectAndStoreTeam(rig.credentials, rig.connection())).team->teamID, QStringLiteral("CERTTEAM1"));
    EXPECT_EQ(AppleConnectStore::loadKeySets(rig.defaults)[0].teamID, QStringLiteral("T1"));
    EXPECT_TRUE(rig.api.problems.isEmpty()) << rig.api.problems.join(QLatin1Char(',')).toStdString();
}
