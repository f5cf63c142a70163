#include "platform/Defaults.h"
#include "platform/SyncWait.h"
#include "play/PlayHTTP.h"
#include "play/PlayPublishFlow.h"
#include "play/PlayPublishSettings.h"
#include "play/PlayStoreClient.h"
#include "support/ManualTimers.h"
#include "support/credentials/FakeGoogleOAuth.h"
#include "support/credentials/TestKeys.h"
#include "support/web/FakeWebServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct HttpRig {
    FakeGoogleOAuth google{TestKeys::rsa().publicPem, QStringLiteral("p@x.iam.gserviceaccount.com"),
                           GoogleOAuthTokenProvider::androidPublisherScope()};
    FakeWebServer server;
    std::shared_ptr<GoogleOAuthTokenProvider> tokens;
    std::unique_ptr<PlayHTTP> client;
    std::shared_ptr<InstantTimers> waits = std::make_shared<InstantTimers>();
    HttpRig() {
        GoogleServiceAccount a;
        a.clientEmail = QStringLiteral("p@x.iam.gserviceaccount.com");
        a.privateKey = QString::fromLatin1(TestKeys::rsa().pkcs8Pem);
        a.tokenURI = google.tokenURI();
        tokens = std::make_shared<GoogleOAuthTokenProvider>(a, GoogleOAuthTokenProvider::androidPublisherScope());
        client = std::make_unique<PlayHTTP>(tokens, QUrl(server.url()));
        client->setRetryTimers(waits);
    }
};

} // namespace

TEST(PlayHTTP, AnswersBecomeObjectsOrGoogleErrors) {
    const QString html = QStringLiteral("  <html>") + QString(1000, QLatin1Char('x'));
    const struct {
        const char *name;
        FakeWebServer::Reply reply;
        std::optional<QJsonObject> object;
        int code;
        QString status;
        QString message;
    } cases[] = {
        {"204 empty", FakeWebServer::Reply{204, {}, "application/json", {}, false}, QJsonObject{}, 0, {}, {}},
        {"200 array", FakeWebServer::Reply::json(200, "[1,2]"), QJsonObject{}, 0, {}, {}},
        {"302 not followed",
         FakeWebServer::Reply{302, "moved", "text/plain", {{"Location", "https://elsewhere.example/"}}, false}, std::nullopt,
         302, {}, QStringLiteral("moved")},
        {"403 Google error",
         FakeWebServer::Reply::json(403, R"({"error":{"code":403,"status":"PERMISSION_DENIED","message":"No access"}})"),
         std::nullopt, 403, QStringLiteral("PERMISSION_DENIED"), QStringLiteral("No access")},
        {"500 HTML", FakeWebServer::Reply{500, html.toUtf8(), "text/html", {}, false}, std::nullopt, 500, {},
         html.trimmed().left(300)},
        {"code as text keeps the status",
         FakeWebServer::Reply::json(502, R"({"error":{"code":"x","message":"m"}})"), std::nullopt, 502, {}, QStringLiteral("m")},
    };
    for (const auto &c : cases) {
        HttpRig rig;
        rig.server.setHandler([&](const FakeWebServer::Request &r) {
            EXPECT_EQ(r.header("Authorization").left(7), QByteArray("Bearer ")) << c.name;
            EXPECT_EQ(r.header("Accept-Language"), QByteArray("en-US")) << c.name;
            return c.reply;
        });
        try {
            const auto reply = SyncWait::run(rig.client->sendJSON("GET", QUrl(rig.server.url("/a")), std::nullopt, 5s));
            ASSERT_TRUE(c.object) << c.name;
            EXPECT_EQ(reply.object, *c.object) << c.name;
        } catch (const PlayAPIError &e) {
            ASSERT_FALSE(c.object) << c.name << " " << e.what();
            EXPECT_EQ(e.status(), c.code) << c.name;
            EXPECT_EQ(e.statusText(), c.status) << c.name;
            EXPECT_EQ(e.apiMessage(), c.message) << c.name;
        }
        // A read that met a server error is asked twice more before it fails.
        EXPECT_EQ(rig.server.requests().size(), c.code >= 500 ? 3 : 1) << c.name;
    }
}

TEST(PlayHTTP, ThrottlingAndServerErrorsOfReadsAreAskedAgainBeforeTheyFail) {
    HttpRig rig;
    std::deque<FakeWebServer::Reply> replies;
    rig.server.setHandler([&replies](const FakeWebServer::Request &) {
        if (replies.empty())
            return FakeWebServer::Reply::json(200, R"({"id":"e1"})");
        FakeWebServer::Reply reply = replies.front();
        replies.pop_front();
        return reply;
    });
    FakeWebServer::Reply throttled = FakeWebServer::Reply::json(
        429, R"({"error":{"code":429,"status":"RESOURCE_EXHAUSTED","message":"Quota exceeded."}})");
    throttled.headers = {{"Retry-After", "4"}};
    const FakeWebServer::Reply unavailable =
        FakeWebServer::Reply::json(503, R"({"error":{"code":503,"status":"UNAVAILABLE","message":"Try again."}})");

    // A 429 at an edit insert: sent again after the wait Google named.
    replies = {throttled};
    EXPECT_EQ(SyncWait::run(rig.client->sendJSON("POST", QUrl(rig.server.url("/edits")), QByteArray("{}"), 5s)).object.value(
                  QLatin1String("id")),
              QStringLiteral("e1"));
    EXPECT_EQ(rig.server.requests().size(), 2);
    EXPECT_EQ(rig.waits->delays(), std::vector<std::chrono::milliseconds>{4s});

    // A 503 to a read is asked again; to a write it is the answer, and nothing is sent twice.
    replies = {unavailable, unavailable};
    EXPECT_NO_THROW(SyncWait::run(rig.client->sendJSON("GET", QUrl(rig.server.url("/tracks")), std::nullopt, 5s)));
    EXPECT_EQ(rig.server.requests().size(), 5);
    replies = {unavailable};
    EXPECT_THROW(SyncWait::run(rig.client->sendJSON("PUT", QUrl(rig.server.url("/tracks/qa")), QByteArray("{}"), 5s)),
                 PlayAPIError);
    EXPECT_EQ(rig.server.requests().size(), 6);

    // Three 429s in a row: the third is the answer.
    replies = {throttled, throttled, throttled};
    try {
        SyncWait::run(rig.client->sendJSON("GET", QUrl(rig.server.url("/listings")), std::nullopt, 5s));
        ADD_FAILURE() << "three refusals were taken for an answer";
    } catch (const PlayAPIError &e) {
        EXPECT_EQ(e.status(), 429);
    }
    EXPECT_EQ(rig.server.requests().size(), 9);
}

TEST(PlayHTTP, UploadStreamsTheFileAndEndsAtItsFullSize) {
    HttpRig rig;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mapping.txt"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(300000, 'm'));
    f.close();
    QByteArray received;
    rig.server.setHandler([&](const FakeWebServer::Request &r) {
        received = r.body;
        EXPECT_EQ(r.method, QByteArray("POST"));
        EXPECT_EQ(r.header("Content-Type"), QByteArray("application/octet-stream"));
        return FakeWebServer::Reply::json(200, "{\"ok\":true}");
    });
    QList<std::pair<qint64, qint64>> reports;
    const QJsonObject answer = SyncWait::run(rig.client->uploadFile(
        QUrl(rig.server.url("/u")), path, "application/octet-stream",
        [&](qint64 sent, qint64 total) { reports << std::make_pair(sent, total); }, 30s));
    EXPECT_EQ(answer.value(QLatin1String("ok")).toBool(), true);
    EXPECT_EQ(received.size(), 300000);
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last(), std::make_pair(qint64(300000), qint64(300000)));
    for (const auto &[sent, total] : reports)
        EXPECT_LE(sent, total);
    // The network layer's closing (0, 0) never pulls the bar back.
    for (qsizetype i = 1; i < reports.size(); ++i)
        EXPECT_GE(reports[i].first, reports[i - 1].first) << "report " << i;
}

TEST(PlayHTTP, DeletionNeedsACachedTokenAndNeverThrows) {
    HttpRig rig;
    rig.server.setHandler([](const FakeWebServer::Request &) {
        return FakeWebServer::Reply::json(404, R"({"error":{"code":404,"message":"gone"}})");
    });
    EXPECT_FALSE(SyncWait::run(rig.client->deleteBestEffort(QUrl(rig.server.url("/e")), 5s)));
    EXPECT_TRUE(rig.server.requests().isEmpty()) << "no token is fetched for a clean-up";
    SyncWait::run(rig.tokens->accessToken());
    EXPECT_TRUE(SyncWait::run(rig.client->deleteBestEffort(QUrl(rig.server.url("/e")), 5s)));
    EXPECT_EQ(rig.server.requests().first().method, QByteArray("DELETE"));
}

TEST(PlayAPI, DatesAndEditExpiry) {
    EXPECT_EQ(PlayAPI::parseHTTPDate(QStringLiteral(" Tue, 15 Dec 2026 11:43:38 GMT\t")),
              QDateTime(QDate(2026, 12, 15), QTime(11, 43, 38), QTimeZone::utc()));
    EXPECT_FALSE(PlayAPI::parseHTTPDate(QStringLiteral("  ")));
    EXPECT_FALSE(PlayAPI::parseHTTPDate(std::nullopt));
    EXPECT_FALSE(PlayAPI::parseHTTPDate(QStringLiteral("yesterday")));

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime server = QDateTime::fromSecsSinceEpoch(1800000000 - 100, QTimeZone::utc());
    EXPECT_EQ(PlayAPI::editExpiryDate(QJsonValue(QStringLiteral("1800000000")), server, now), now.addSecs(100));
    EXPECT_EQ(PlayAPI::editExpiryDate(QJsonValue(1800000000.0), std::nullopt, now),
              QDateTime::fromSecsSinceEpoch(1800000000, QTimeZone::utc()));
    // Out of range counts as unknown: never an overflow that makes the edit expired at once.
    for (const QJsonValue &bad : {QJsonValue(0), QJsonValue(-5), QJsonValue(QStringLiteral("soon")), QJsonValue(),
                                  QJsonValue(1e17), QJsonValue(QStringLiteral("1e17")), QJsonValue(1e300)})
        EXPECT_FALSE(PlayAPI::editExpiryDate(bad, server, now)) << bad.toVariant().toString().toStdString();
}

TEST(PlayAPI, HintsFollowTheMessageFirstThenTheStatus) {
    const struct {
        int code;
        const char *status;
        const char *message;
        const char *hintStart; // nullptr: no hint
    } cases[] = {
        {400, "INVALID_ARGUMENT", "Version code 42 has already been used.", "이미 사용된 versionCode"},
        {403, "PERMISSION_DENIED", "APK specifies a version code that has already been used.", "이미 사용된 versionCode"},
        {400, "", "Only releases with status draft may be created on draft app.", "아직 게시되지 않은 앱은"},
        {403, "", "The caller does not have permission", "서비스 계정을 Play Console"},
        {400, "NOT_FOUND", "Edit not found", "편집 세션을 찾을 수 없습니다"},
        {400, "NOT_FOUND", "Upload session not found", "요청한 항목(업로드 세션 등)"},
        {409, "ABORTED", "This Edit has been deleted.", "편집 세션이 무효화되었습니다"},
        {401, "", "", "액세스 토큰이 만료되었거나"},
        {429, "", "", nullptr},
        {500, "", "backend", nullptr},
    };
    for (const auto &c : cases) {
        const auto hint = PlayAPI::googleErrorHint(c.code, QString::fromLatin1(c.status), QString::fromLatin1(c.message));
        if (c.hintStart) {
            ASSERT_TRUE(hint) << c.message;
            EXPECT_TRUE(hint->text().startsWith(QString::fromUtf8(c.hintStart))) << c.message;
        } else {
            EXPECT_FALSE(hint) << c.code;
        }
    }
    EXPECT_EQ(PlayAPI::concurrencyMessage(429, QString(), QString()), QStringLiteral("요청이 너무 많습니다. 잠시 뒤 다시 시도하세요."));
    EXPECT_FALSE(PlayAPI::concurrencyMessage(409, QString(), QStringLiteral("This edit has been deleted")));
    const PlayAPIError e = PlayAPIError::fromBody(
        400, R"({"error":{"code":400,"status":"INVALID_ARGUMENT","message":"Version code 42 has already been used."}})");
    EXPECT_TRUE(e.message().startsWith(
        QStringLiteral("Google Play API 오류 (400 INVALID_ARGUMENT): Version code 42 has already been used. ※ 이미 사용된")));
    EXPECT_EQ(PlayAPIError::fromBody(502, R"({"error":{"message":"x"}})").message(), QStringLiteral("Google Play API 오류 (502): x"));
}

TEST(PlayPublisherPieces, ChunksRangesAndValues) {
    EXPECT_EQ(PlayPublisher::chunkPlan(600000, 100).size(), 3u) << "raised to 256 KiB";
    EXPECT_EQ(PlayPublisher::chunkPlan(600000, 300000).front().length, 262144) << "rounded down";
    EXPECT_EQ(PlayPublisher::chunkPlan(5242881, 8388608).size(), 1u);
    EXPECT_TRUE(PlayPublisher::chunkPlan(0, 8388608).empty());
    const auto last = PlayPublisher::chunkPlan(600000, 262144).back();
    EXPECT_EQ(PlayPublisher::contentRange(last.offset, last.length, last.total), QStringLiteral("bytes 524288-599999/600000"));

    EXPECT_EQ(PlayPublisher::nextOffset(QStringLiteral(" bytes=0-1023\t")), 1024);
    EXPECT_FALSE(PlayPublisher::nextOffset(QStringLiteral("bytes=0-")));
    EXPECT_FALSE(PlayPublisher::nextOffset(QStringLiteral("bytes=0-9223372036854775807")));
    EXPECT_FALSE(PlayPublisher::nextOffset(std::nullopt));

    EXPECT_EQ(PlayPublisher::intValue(QJsonValue(QStringLiteral("123"))), 123);
    EXPECT_EQ(PlayPublisher::intValue(QJsonValue(QStringLiteral("+7"))), 7);
    EXPECT_EQ(PlayPublisher::intValue(QJsonValue(42)), 42);
    EXPECT_FALSE(PlayPublisher::intValue(QJsonValue(QStringLiteral("1.5"))));
    EXPECT_FALSE(PlayPublisher::intValue(QJsonValue(QStringLiteral("99999999999999999999"))));

    const QString long600 = QString(600, QChar(0xAC00));
    EXPECT_EQ(PlayPublisher::releaseNotesText(QStringLiteral("\n ") + long600).size(), 500);
    const QString emoji = QString::fromUtf8("😀").repeated(300); // two UTF-16 units each
    EXPECT_EQ(PlayPublisher::releaseNotesText(emoji).size(), 500);

    const QUrl base(QStringLiteral("https://androidpublisher.googleapis.com"));
    EXPECT_EQ(PlayPublisher::trackURL(base, QStringLiteral("com.a"), QStringLiteral("e1"), QStringLiteral("a/b;c")).path(QUrl::FullyEncoded),
              QStringLiteral("/androidpublisher/v3/applications/com.a/edits/e1/tracks/a%2Fb%3Bc"));
    EXPECT_EQ(PlayStoreClient::commitURL(base, QStringLiteral("com.a"), QStringLiteral("e1"),
                                         QStringLiteral("ERROR_IF_IN_REVIEW"), true)
                  .toString(),
              QStringLiteral("https://androidpublisher.googleapis.com/androidpublisher/v3/applications/com.a/edits/"
                             "e1:commit?changesInReviewBehavior=ERROR_IF_IN_REVIEW&changesNotSentForReview=true"));
    EXPECT_EQ(PlayPublisher::deobfuscationURL(base, QStringLiteral("com.a"), QStringLiteral("e1"), 42,
                                              PlayPublisher::DeobfuscationType::nativeCode)
                  .toString(),
              QStringLiteral("https://androidpublisher.googleapis.com/upload/androidpublisher/v3/applications/com.a/edits/e1/"
                             "apks/42/deobfuscationFiles/nativeCode?uploadType=media"));
    // The bearer token goes only to the API's own host.
    EXPECT_TRUE(PlayPublisher::isAcceptableSessionURL(QUrl(QStringLiteral("https://androidpublisher.googleapis.com/x?upload_id=1")), base));
    EXPECT_FALSE(PlayPublisher::isAcceptableSessionURL(QUrl(QStringLiteral("https://evil.example/x")), base));
    EXPECT_FALSE(PlayPublisher::isAcceptableSessionURL(QUrl(QStringLiteral("http://androidpublisher.googleapis.com/x")), base));
}

TEST(PlayPublishConfig, LoadSaveMigrationAndBackup) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    EXPECT_EQ(PlayPublishSettings::load(defaults), PlayPublishConfig{});
    EXPECT_FALSE(defaults.contains(PlayPublishSettings::defaultsKey)) << "nothing is written";

    const struct {
        const char *stored;
        std::function<void(PlayPublishConfig &)> expected;
    } cases[] = {
        {R"({"enabled":true})", [](PlayPublishConfig &c) { c.enabled = true; }},
        {R"({"releaseStatus":"inProgress"})",
         [](PlayPublishConfig &c) { c.releaseStatus = PlayPublishConfig::ReleaseStatus::inProgress(0.1); }},
        {R"({"releaseStatus":{"kind":"inProgress","userFraction":0.25},"userFraction":0.5})",
         [](PlayPublishConfig &c) {
             c.releaseStatus = PlayPublishConfig::ReleaseStatus::inProgress(0.25);
             c.userFraction = 0.25;
         }},
        {R"({"track":" internal "})", [](PlayPublishConfig &) {}},
    };
    for (const auto &c : cases) {
        defaults.setData(PlayPublishSettings::defaultsKey, QByteArray(c.stored));
        PlayPublishConfig expected;
        c.expected(expected);
        EXPECT_EQ(PlayPublishSettings::load(defaults), expected) << c.stored;
    }
    // The migrated track was written back at once.
    EXPECT_EQ(QJsonDocument::fromJson(*defaults.data(PlayPublishSettings::defaultsKey)).object().value(QLatin1String("track")),
              QJsonValue(QStringLiteral("qa")));

    defaults.setData(PlayPublishSettings::defaultsKey, QByteArray(R"({"enabled":"yes"})"));
    EXPECT_EQ(PlayPublishSettings::load(defaults), PlayPublishConfig{});
    EXPECT_EQ(defaults.data(PlayPublishSettings::backupKey), QByteArray(R"({"enabled":"yes"})")) << "kept aside";

    PlayPublishConfig odd;
    odd.userFraction = std::nan("");
    PlayPublishSettings::save(odd, defaults);
    EXPECT_EQ(defaults.data(PlayPublishSettings::defaultsKey), QByteArray(R"({"enabled":"yes"})")) << "nothing non-finite is stored";

    PlayPublishConfig kinds;
    kinds.userFraction = 0.3;
    kinds.setReleaseKind(PlayPublishConfig::ReleaseStatus::Kind::inProgress);
    EXPECT_EQ(kinds.releaseStatus, PlayPublishConfig::ReleaseStatus::inProgress(0.3));
    EXPECT_EQ(PlayPublishConfig::ReleaseStatus::title(kinds.releaseKind()), QStringLiteral("단계적"));
}

TEST(PlayPublisherLog, FailureLinesNameEachCaseOnce) {
    using PlayPublisher::FailureMode;
    const auto invalidGrant = GoogleOAuthTokenProvider::TokenError::invalidGrant(QStringLiteral("Invalid JWT Signature."));
    const QStringList grant =
        StoredText::texts(PlayPublisher::failureLines(invalidGrant, QStringLiteral("qa"), FailureMode::publish));
    EXPECT_EQ(grant.value(0), QStringLiteral("❌ Google 토큰 발급 실패 (invalid_grant)"));
    EXPECT_EQ(grant.value(1), QStringLiteral("※ Invalid JWT Signature."));
    EXPECT_TRUE(grant.value(2).startsWith(QStringLiteral("※ 이 컴퓨터의 시계가")));

    EXPECT_EQ(
        StoredText::texts(PlayPublisher::failureLines(PlayAPIError::cancelled(), QString(), FailureMode::trackList)),
        QStringList{QStringLiteral("⏹ 트랙 목록 불러오기를 취소했습니다.")});
    EXPECT_EQ(StoredText::texts(PlayPublisher::failureLines(
                  PlayAPIError::trackNotFound({QStringLiteral("qa"), QStringLiteral("beta")}), QStringLiteral("Beta"),
                  FailureMode::publish)),
              (QStringList{QStringLiteral("❌ 트랙 ‘Beta’ 를 찾지 못했습니다."),
                           QStringLiteral("※ 사용 가능한 트랙: qa, beta")}));
    const QStringList api = StoredText::texts(
        PlayPublisher::failureLines(PlayAPIError::api(403, QStringLiteral("PERMISSION_DENIED"),
                                                      QStringLiteral("The caller does not have permission")),
                                    QStringLiteral("qa"), FailureMode::publish));
    EXPECT_EQ(api.value(0), QStringLiteral("❌ Google Play API 오류 403 PERMISSION_DENIED"));
    EXPECT_EQ(api.value(1), QStringLiteral("※ The caller does not have permission"));
    EXPECT_TRUE(api.value(2).startsWith(QStringLiteral("※ 서비스 계정을 Play Console")));
    for (const QString &line : api)
        EXPECT_LE(line.size(), 90);

    // A network failure is worded once, in the log line and in the retry line alike.
    const WebRequest::WebError closed(WebRequest::WebError::Kind::transport, QNetworkReply::RemoteHostClosedError,
                                      QStringLiteral("Connection closed"));
    EXPECT_EQ(StoredText::texts(PlayPublisher::failureLines(closed, QStringLiteral("qa"), FailureMode::publish)),
              QStringList{QStringLiteral("❌ 네트워크 오류: Connection closed")});
    EXPECT_EQ(PlayPublisher::retryReason(closed).text(), QStringLiteral("네트워크 오류 (Connection closed)"));
    const WebRequest::WebError offline(WebRequest::WebError::Kind::transport, QNetworkReply::UnknownNetworkError,
                                       QStringLiteral("Network unreachable"), true);
    EXPECT_TRUE(PlayPublisher::isNotSentError(offline));
    EXPECT_EQ(PlayAPI::networkErrorMessage(offline), QStringLiteral("인터넷에 연결할 수 없습니다. 연결을 확인한 뒤 다시 시도하세요."));
}
