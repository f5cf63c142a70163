#include "platform/Defaults.h"
#include "platform/SyncWait.h"
#include "play/PlayHTTP.h"
#include "play/PlayPublishFlow.h"
#include "play/PlayPublishSettings.h"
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
    HttpRig() {
        GoogleServiceAccount a;
        a.clientEmail = QStringLiteral("p@x.iam.gserviceaccount.com");
        a.privateKey = QString::fromLatin1(TestKeys::rsa().pkcs8Pem);
        a.tokenURI = google.tokenURI();
        tokens = std::make_shared<GoogleOAuthTokenProvider>(a, GoogleOAuthTokenProvider::androidPublisherScope());
        client = std::make_unique<PlayHTTP>(tokens, QUrl(server.url()));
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
        EXPECT_EQ(rig.server.requests().size(), 1) << c.name;
    }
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
    for (const QJsonValue &bad : {QJsonValue(0), QJsonValue(-5), QJsonValue(QStringLiteral("soon")), QJsonValue()})
        EXPECT_FALSE(PlayAPI::editExpiryDate(bad, server, now));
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
            EXPECT_TRUE(hint->startsWith(QString::fromUtf8(c.hintStart))) << c.message;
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
    EXPECT_EQ(PlayPublisher::commitURL(base, QStringLiteral("com.a"), QStringLiteral("e1"), QStringLiteral("ERROR_IF_IN_REVIEW"), true)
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
    const QStringList grant = PlayPublisher::failureLines(invalidGrant, QStringLiteral("qa"), FailureMode::publish);
    EXPECT_EQ(grant.value(0), QStringLiteral("❌ Google 토큰 발급 실패 (invalid_grant)"));
    EXPECT_EQ(grant.value(1), QStringLiteral("※ Invalid JWT Signature."));
    EXPECT_TRUE(grant.value(2).startsWith(QStringLiteral("※ Mac 의 시계가")));

    EXPECT_EQ(PlayPublisher::failureLines(PlayAPIError::cancelled(), QString(), FailureMode::trackList),
              QStringList{QStringLiteral("⏹ 트랙 목록 불러오기를 취소했습니다.")});
    EXPECT_EQ(PlayPublisher::failureLines(PlayAPIError::trackNotFound({QStringLiteral("qa"), QStringLiteral("beta")}),
                                          QStringLiteral("Beta"), FailureMode::publish),
              (QStringList{QStringLiteral("❌ 트랙 ‘Beta’을(를) 찾지 못했습니다."), QStringLiteral("※ 사용 가능한 트랙: qa, beta")}));
    const QStringList api = PlayPublisher::failureLines(
        PlayAPIError::api(403, QStringLiteral("PERMISSION_DENIED"), QStringLiteral("The caller does not have permission")),
        QStringLiteral("qa"), FailureMode::publish);
    EXPECT_EQ(api.value(0), QStringLiteral("❌ Google Play API 오류 403 PERMISSION_DENIED"));
    EXPECT_EQ(api.value(1), QStringLiteral("※ The caller does not have permission"));
    EXPECT_TRUE(api.value(2).startsWith(QStringLiteral("※ 서비스 계정을 Play Console")));
    for (const QString &line : api)
        EXPECT_LE(line.size(), 90);
}
