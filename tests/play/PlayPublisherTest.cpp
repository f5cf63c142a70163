#include "support/play/FakePlayPublisherAPI.h"

#include "android/PlayPublisherStep.h"

#include "platform/Defaults.h"
#include "platform/SyncWait.h"
#include "play/PlayEditGate.h"
#include "play/PlayHTTP.h"
#include "play/PlayPublishFlow.h"
#include "support/DisplayLanguage.h"
#include "support/ManualTimers.h"
#include "support/ShownTexts.h"
#include "support/credentials/FakeGoogleOAuth.h"
#include "support/credentials/TestKeys.h"
#include "support/web/LoopbackPeers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace std::chrono_literals;
using Fault = FakePlayPublisherAPI::ChunkFault;

namespace {

const QString email = QStringLiteral("play@demo.iam.gserviceaccount.com");

// A service account whose token endpoint is the fake OAuth server, the fake Publisher API, a
// gate of its own, and sinks that record what the publisher logged, reported and slept.
struct Rig {
    FakeGoogleOAuth google{TestKeys::rsa().publicPem, email, GoogleOAuthTokenProvider::androidPublisherScope()};
    FakePlayPublisherAPI api;
    PlayEditGate gate;
    QTemporaryDir dir;
    std::shared_ptr<CancellationToken> cancel = CancellationToken::create();
    std::shared_ptr<GoogleOAuthTokenProvider> tokens;
    std::unique_ptr<PlayHTTP> client;
    QStringList lines;
    QList<StoredText> stored; // the same lines, as the log keeps them
    QList<std::pair<qint64, qint64>> progress;
    QList<qint64> sleeps;

    Rig() {
        GoogleServiceAccount a;
        a.clientEmail = email;
        a.privateKey = QString::fromLatin1(TestKeys::rsa().pkcs8Pem);
        a.privateKeyID = QStringLiteral("kid");
        a.tokenURI = google.tokenURI();
        tokens = std::make_shared<GoogleOAuthTokenProvider>(a, GoogleOAuthTokenProvider::androidPublisherScope());
        client = std::make_unique<PlayHTTP>(tokens, api.baseURL(), cancel);
    }

    QString file(const QString &name, qint64 size) {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        QByteArray bytes(size, '\0');
        for (qint64 i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 7 + i / 1000) & 0xff);
        f.write(bytes);
        return path;
    }

    PlayPublisher::PublishInput input(qint64 size = 1000) {
        PlayPublisher::PublishInput in;
        in.artifact = file(QStringLiteral("app.aab"), size);
        in.fallbackPackageName = QStringLiteral(" com.demo.app ");
        in.config.track = QStringLiteral(" qa\t");
        in.changelog = QStringLiteral("버그 수정");
        in.simpleUploadLimit = 4096;
        in.chunkSize = 262144;
        return in;
    }

    PlayPublisher::Environment env() {
        PlayPublisher::Environment e;
        e.log = [this](const StoredText &line) {
            lines << line.text();
            stored << line;
        };
        e.progress = [this](qint64 sent, qint64 total) { progress << std::make_pair(sent, total); };
        e.sleep = [this](std::chrono::milliseconds d, std::shared_ptr<CancellationToken> c) -> QCoro::Task<void> {
            sleeps << d.count();
            if (c && c->isCancelled())
                throw CancellationError();
            co_return;
        };
        return e;
    }

    PlayPublisher::UploadResult publish(PlayPublisher::PublishInput in) {
        return SyncWait::run(PlayPublisher::publish(std::move(in), *client, gate, env()));
    }
    // The failure a publish ends with, or nothing.
    std::exception_ptr publishFailure(PlayPublisher::PublishInput in) {
        try {
            publish(std::move(in));
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }
    QString log() const { return lines.join(QLatin1Char('\n')); }
    QStringList paths() {
        QStringList out;
        for (const auto &r : api.server().requests())
            out << QString::fromLatin1(r.method) + QLatin1Char(' ') + r.url.path();
        return out;
    }
};

template <typename E>
const E *as(std::exception_ptr error, std::optional<E> &holder) {
    try {
        std::rethrow_exception(error);
    } catch (const E &e) {
        holder = e;
        return &*holder;
    } catch (...) {
    }
    return nullptr;
}

} // namespace

TEST(PlayPublish, ASmallBundleGoesToTheTrackInOneEditAndIsCommitted) {
    Rig rig;
    rig.api.serverClockAhead = 7200; // the server's clock is two hours ahead
    auto in = rig.input(1000);
    in.config.releaseStatus = PlayPublishConfig::ReleaseStatus::inProgress(0.25);
    in.config.releaseName = QStringLiteral("  1.2.0 \n");
    std::optional<PlayPublisher::UploadResult> outcome;
    try {
        outcome = rig.publish(in);
    } catch (const std::exception &e) {
        FAIL() << e.what() << "\n" << rig.log().toStdString();
    }
    const auto result = *outcome;

    EXPECT_EQ(result.editID, QStringLiteral("edit-1"));
    EXPECT_EQ(result.versionCode, 42);
    EXPECT_EQ(result.track, QStringLiteral("qa"));
    EXPECT_EQ(result.status, QStringLiteral("inProgress"));
    EXPECT_EQ(PlayPublisher::summaryLine(result), QStringLiteral("Play qa · versionCode 42 · inProgress"));
    EXPECT_EQ(result.notes, QStringList{QStringLiteral("versionCode 42 · sha256 0123456789abcdef0123")});
    EXPECT_EQ(rig.api.committedEdits, QStringList{QStringLiteral("edit-1")});
    EXPECT_TRUE(rig.api.deletedEdits.isEmpty());
    EXPECT_TRUE(rig.api.problems.isEmpty()) << rig.api.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(rig.api.uploaded.size(), 1000);
    EXPECT_FALSE(rig.gate.holder().has_value());
    // The edit's lifetime is read on the server's clock, so two hours of skew change nothing.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^· 편집 ID: edit-1 · 만료까지 약 (59|60)분$"))
                    .match(rig.lines.value(2))
                    .hasMatch())
        << rig.log().toStdString();
    EXPECT_TRUE(rig.lines.contains(QStringLiteral("✅ AAB 업로드 완료 · versionCode 42 · sha256 0123456789abcdef…")));
    EXPECT_EQ(rig.lines.last(), QStringLiteral("✅ Google Play 업로드 완료 · Play qa · versionCode 42 · inProgress"));
    EXPECT_EQ(rig.progress.first(), std::make_pair(qint64(0), qint64(1000)));
    EXPECT_EQ(rig.progress.last(), std::make_pair(qint64(1000), qint64(1000)));

    const QJsonObject release = rig.api.lastTrackBody.value(QLatin1String("releases")).toArray().at(0).toObject();
    EXPECT_EQ(release.value(QLatin1String("versionCodes")).toArray(), QJsonArray{QStringLiteral("42")});
    EXPECT_EQ(release.value(QLatin1String("name")).toString(), QStringLiteral("1.2.0"));
    EXPECT_EQ(release.value(QLatin1String("userFraction")).toDouble(), 0.25);
    EXPECT_EQ(release.value(QLatin1String("releaseNotes")).toArray().at(0).toObject(),
              (QJsonObject{{QStringLiteral("language"), QStringLiteral("ko-KR")}, {QStringLiteral("text"), QStringLiteral("버그 수정")}}));
    EXPECT_EQ(rig.api.commitQueries.first().toString(), QStringLiteral("changesInReviewBehavior=ERROR_IF_IN_REVIEW"));
}

// A job shows its last lines again after a restart, maybe in another display language: the
// publisher's own lines are kept as what they say, Google's words as it sent them, and a line
// too long for the log goes in as its wrapped words.
TEST(PlayPublish, ItsOwnLinesReadInTheLanguageShownLater) {
    Rig rig;
    rig.api.chunkFaults = {Fault::none, Fault::serverError503};
    rig.api.trackUpdateReply = FakeWebServer::Reply::json(
        403, R"({"error":{"code":403,"status":"PERMISSION_DENIED","message":"The caller does not have permission"}})");
    auto in = rig.input(600000);
    in.mappingFile = rig.file(QStringLiteral("mapping.txt"), 2000);
    in.config.uploadMapping = true;
    in.config.useChangelogAsNotes = false;
    std::optional<PlayAPIError> e;
    ASSERT_TRUE(as(rig.publishFailure(in), e));
    const QStringList korean = StoredText::texts(rig.stored);

    const QStringList own = {
        QStringLiteral("· Google 액세스 토큰 발급 중…"),
        QStringLiteral("· Play 편집 세션 생성 중… (com.demo.app)"),
        QStringLiteral("· 트랙 목록 확인 중…"),
        QStringLiteral("· AAB 업로드 중… (600.0 kB, 재개 가능 업로드)"),
        QStringLiteral(
            "⚠️ 서버 오류 (503 UNAVAILABLE) — 업로드 상태를 조회해 이어서 올립니다. (1/3)"),
        QStringLiteral("✅ AAB 업로드 완료 · versionCode 42 · sha256 0123456789abcdef…"),
        QStringLiteral("· mapping.txt 업로드 중… (2.0 kB)"),
        QStringLiteral("· mapping.txt 업로드 완료"),
        QStringLiteral("※ ‘변경 사항을 릴리스 노트로 사용’이 꺼져 있어 릴리스 노트 없이 배정합니다."),
        QStringLiteral("· 편집 세션 삭제 중… (edit-1)"),
        QStringLiteral("❌ Google Play API 오류 403 PERMISSION_DENIED")};
    for (const QString &line : own) {
        const qsizetype at = korean.indexOf(line);
        ASSERT_GE(at, 0) << line.toStdString() << "\n" << rig.log().toStdString();
        EXPECT_FALSE(rig.stored.at(at).isVerbatim()) << line.toStdString();
    }
    const qsizetype google = korean.indexOf(QStringLiteral("※ The caller does not have permission"));
    ASSERT_GE(google, 0) << rig.log().toStdString();
    EXPECT_TRUE(rig.stored.at(google).isVerbatim());
    // The only lines in words are the advice, which is longer than a line of the log.
    QStringList inWords;
    for (const StoredText &line : rig.stored) {
        if (line.isVerbatim() && ShownTexts::hasHangul(line.text()))
            inWords << line.text();
    }
    const QStringList advice = PlayPublisher::wrapLogText(QStringLiteral("※ ") + *e->hint(), 90);
    EXPECT_GE(advice.size(), 2);
    EXPECT_EQ(inWords, advice) << rig.log().toStdString();

    const TestSupport::DisplayLanguage english(QStringLiteral("en"));
    ASSERT_TRUE(english.installed());
    for (qsizetype i = 0; i < rig.stored.size(); ++i) {
        const QString shown = rig.stored.at(i).text();
        if (rig.stored.at(i).isVerbatim())
            EXPECT_EQ(shown, korean.at(i));
        else
            EXPECT_FALSE(ShownTexts::hasHangul(shown)) << shown.toStdString();
    }
    EXPECT_EQ(rig.stored.first().text(), QStringLiteral("· Getting a Google access token…"));
    EXPECT_EQ(rig.stored.at(korean.indexOf(QStringLiteral("❌ Google Play API 오류 403 PERMISSION_DENIED"))).text(),
              QStringLiteral("❌ Google Play API error 403 PERMISSION_DENIED"));
}

TEST(PlayPublish, ARefusedTokenIsLoggedAsWhatItSays) {
    const struct {
        const char *name;
        FakeWebServer::Reply reply;
        QString line; // in Korean, as logged today
    } cases[] = {
        {"invalid grant", FakeWebServer::Reply::json(400, R"({"error":"invalid_grant","error_description":"revoked"})"),
         QStringLiteral("❌ Google 토큰 발급 실패 (invalid_grant)")},
        {"another refusal", FakeWebServer::Reply::json(400, R"({"error":"unauthorized_client"})"),
         QStringLiteral("❌ Google 토큰 발급 실패 (unauthorized_client)")},
        {"no token", FakeWebServer::Reply::json(200, R"({"access_token":""})"),
         QStringLiteral("❌ Google 토큰 응답을 해석하지 못했습니다 (access_token 없음).")},
    };
    for (const auto &c : cases) {
        Rig rig;
        rig.google.script(c.reply);
        std::optional<GoogleOAuthTokenProvider::TokenError> e;
        ASSERT_TRUE(as(rig.publishFailure(rig.input()), e)) << c.name;
        const qsizetype at = rig.lines.indexOf(c.line);
        ASSERT_GE(at, 0) << c.name << "\n" << rig.log().toStdString();
        const StoredText line = rig.stored.at(at);
        EXPECT_FALSE(line.isVerbatim()) << c.name;
        const TestSupport::DisplayLanguage english(QStringLiteral("en"));
        ASSERT_TRUE(english.installed());
        EXPECT_FALSE(ShownTexts::hasHangul(line.text())) << c.name << ": " << line.text().toStdString();
    }
}

TEST(PlayPublish, ResumableUploadFollowsTheServersRange) {
    const struct {
        const char *name;
        std::deque<Fault> faults;
        QList<qint64> sleeps;
        QString expectedLine;
    } cases[] = {
        {"clean", {}, {}, QStringLiteral("· 청크 2/3 전송 (524.3 kB / 600.0 kB)")},
        {"308 without Range stores nothing", {Fault::none, Fault::storeNothing}, {},
         QStringLiteral("⚠️ 서버가 청크를 저장하지 않았습니다 — 262.1 kB 지점부터 다시 보냅니다. (1/3)")},
        {"308 with a short Range", {Fault::storeHalf}, {}, QStringLiteral("· 청크 1/3 전송 (131.1 kB / 600.0 kB)")},
        {"503, then 200", {Fault::none, Fault::serverError503}, {1000},
         QStringLiteral("⚠️ 서버 오류 (503 UNAVAILABLE) — 업로드 상태를 조회해 이어서 올립니다. (1/3)")},
    };
    for (const auto &c : cases) {
        Rig rig;
        rig.api.chunkFaults = c.faults;
        auto in = rig.input(600000);
        const auto result = rig.publish(in);
        QFile original(in.artifact);
        original.open(QIODevice::ReadOnly);
        EXPECT_EQ(rig.api.uploaded, original.readAll()) << c.name;
        EXPECT_EQ(result.versionCode, 42) << c.name;
        EXPECT_EQ(rig.sleeps, c.sleeps) << c.name;
        EXPECT_TRUE(rig.log().contains(c.expectedLine)) << c.name << "\n" << rig.log().toStdString();
        EXPECT_TRUE(rig.log().contains(QStringLiteral("재개 가능 업로드"))) << c.name;
        EXPECT_TRUE(rig.api.problems.isEmpty()) << c.name << rig.api.problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(rig.progress.last(), std::make_pair(qint64(600000), qint64(600000))) << c.name;
        // Neither the network layer's closing report nor a chunk the server did not keep pulls
        // the bar back.
        for (qsizetype i = 1; i < rig.progress.size(); ++i)
            EXPECT_GE(rig.progress[i].first, rig.progress[i - 1].first) << c.name << " report " << i;
        // The session URL's secret never reaches the log.
        EXPECT_FALSE(rig.log().contains(QStringLiteral("secret-upload-id"))) << c.name;
    }
}

TEST(PlayPublish, AnUploadThatNeverAdvancesOrIsRejectedEndsAndDeletesItsEdit) {
    {
        Rig rig;
        rig.api.chunkFaults = {Fault::storeNothing, Fault::storeNothing, Fault::storeNothing, Fault::storeNothing};
        std::optional<PlayAPIError> e;
        ASSERT_TRUE(as(rig.publishFailure(rig.input(600000)), e));
        EXPECT_EQ(e->kind(), PlayAPIError::Kind::decoding);
        EXPECT_EQ(e->detail(), QStringLiteral("재개 가능 업로드가 진행되지 않습니다. (오프셋 0 / 600000)"));
        EXPECT_TRUE(rig.log().contains(QStringLiteral("(3/3)")));
        EXPECT_EQ(rig.api.deletedEdits, QStringList{QStringLiteral("edit-1")});
    }
    {
        Rig rig;
        rig.api.chunkFaults = {Fault::badRequest400};
        std::optional<PlayAPIError> e;
        ASSERT_TRUE(as(rig.publishFailure(rig.input(600000)), e));
        EXPECT_EQ(e->status(), 400);
        EXPECT_EQ(rig.api.chunkPuts, 1) << "a 4xx is not retried";
        EXPECT_TRUE(rig.sleeps.isEmpty());
        EXPECT_EQ(rig.api.deletedEdits, QStringList{QStringLiteral("edit-1")});
    }
}

TEST(PlayPublish, CommitRetriesOnceFromFalseToTrueOnly) {
    const FakeWebServer::Reply reviewError = FakeWebServer::Reply::json(
        400, R"({"error":{"code":400,"status":"FAILED_PRECONDITION","message":"Changes cannot be sent for review automatically. Please set the query parameter changesNotSentForReview to true."}})");
    {
        Rig rig;
        rig.api.commitReplies = {reviewError};
        const auto result = rig.publish(rig.input());
        EXPECT_TRUE(result.changesNotSentForReview);
        ASSERT_EQ(rig.api.commitQueries.size(), 2);
        EXPECT_FALSE(rig.api.commitQueries.at(0).hasQueryItem(QStringLiteral("changesNotSentForReview")));
        EXPECT_EQ(rig.api.commitQueries.at(1).queryItemValue(QStringLiteral("changesNotSentForReview")), QStringLiteral("true"));
        EXPECT_EQ(result.notes.value(1), QStringLiteral("changesNotSentForReview=true 로 커밋됨"));
        EXPECT_TRUE(result.notes.value(2).startsWith(QStringLiteral("※ 커밋했지만 변경 사항을 검토에 보내지 않았습니다")));
        EXPECT_TRUE(rig.lines.contains(QStringLiteral("⚠️ changesNotSentForReview=true 로 커밋을 다시 시도합니다.")));
    }
    {
        // The user asked for true; Google's refusal is not turned into a commit sent for review.
        Rig rig;
        rig.api.commitReplies = {reviewError};
        auto in = rig.input();
        in.config.changesNotSentForReview = true;
        std::optional<PlayAPIError> e;
        ASSERT_TRUE(as(rig.publishFailure(in), e));
        EXPECT_EQ(rig.api.commitQueries.size(), 1);
        EXPECT_EQ(rig.api.deletedEdits, QStringList{QStringLiteral("edit-1")});
        // Only true was tried: the advice says so, and not that both values were.
        ASSERT_TRUE(e->hint());
        EXPECT_TRUE(e->hint()->startsWith(QStringLiteral("설정대로 changesNotSentForReview=true 로 커밋했지만")));
        EXPECT_FALSE(rig.log().contains(QStringLiteral("true·false 로 모두"))) << rig.log().toStdString();
        EXPECT_FALSE(e->message().contains(QStringLiteral("true·false 로 모두")));
    }
}

TEST(PlayPublish, ACommitWhoseAnswerNeverCameIsUnknownAndKeepsItsEdit) {
    for (const bool hang : {true, false}) {
        Rig rig;
        // The commit's time-out runs on the test's clock: it ends when the test says so.
        auto timeouts = std::make_shared<ManualTimers>();
        rig.client->setTimeoutTimers(timeouts);
        rig.api.commitReplies = {hang ? FakeWebServer::Reply{200, {}, "application/json", {}, true}
                                      : FakeWebServer::Reply::json(504, "<html>Gateway Timeout</html>")};
        std::exception_ptr failure;
        bool finished = false;
        PlayPublisher::Environment env = rig.env();
        env.commitTimeout = 400ms;
        auto run = [&]() -> QCoro::Task<void> {
            try {
                co_await PlayPublisher::publish(rig.input(), *rig.client, rig.gate, env);
            } catch (...) {
                failure = std::current_exception();
            }
            finished = true;
        };
        auto task = run();
        QElapsedTimer waited;
        waited.start();
        while (!finished && rig.api.commitQueries.isEmpty() && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(rig.api.commitQueries.isEmpty()) << rig.log().toStdString();
        if (hang) {
            QCoreApplication::processEvents();
            EXPECT_FALSE(finished) << "no answer, and the time-out has not come yet";
            timeouts->advance(400ms);
        }
        QCoro::waitFor(std::move(task));
        std::optional<PlayPublisher::SessionError> e;
        ASSERT_TRUE(as(failure, e)) << rig.log().toStdString();
        EXPECT_EQ(e->kind(), PlayPublisher::SessionError::Kind::commitUnknown);
        EXPECT_TRUE(rig.api.deletedEdits.isEmpty());
        EXPECT_FALSE(rig.log().contains(QStringLiteral("편집 세션 삭제 중")));
        EXPECT_TRUE(rig.lines.contains(QStringLiteral("⚠️ Google Play 커밋 결과를 확인하지 못했습니다.")));
        EXPECT_FALSE(rig.gate.holder().has_value());
        // The job keeps the failure, the time-out's or the gateway's reason inside it, as what it
        // says: read again in English, none of it is Korean.
        const TestSupport::DisplayLanguage english(QStringLiteral("en"));
        ASSERT_TRUE(english.installed());
        EXPECT_FALSE(ShownTexts::hasHangul(e->storedMessage().text())) << e->storedMessage().text().toStdString();
        EXPECT_FALSE(ShownTexts::hasHangul(e->storedDetail().text())) << e->storedDetail().text().toStdString();
    }
}

TEST(PlayPublish, AFailureAtEveryStepDeletesTheEditAndGivesBackTheGate) {
    const struct {
        const char *name;
        std::function<void(Rig &, PlayPublisher::PublishInput &)> arrange;
        QString firstFailureLine;
        bool editOpened;
    } cases[] = {
        {"edit insert refused", [](Rig &r, auto &) { r.api.package = QStringLiteral("com.other"); },
         QStringLiteral("❌ Google Play API 오류 404 NOT_FOUND"), false},
        {"track missing", [](Rig &, auto &in) { in.config.track = QStringLiteral("Beta"); },
         QStringLiteral("❌ 트랙 ‘Beta’ 를 찾지 못했습니다."), true},
        {"edit expired", [](Rig &r, auto &) { r.api.editLifetime = 0; },
         QStringLiteral("❌ Play 편집 세션이 만료되었습니다"), true},
        {"no versionCode", [](Rig &r, auto &) { r.api.versionCodeValue = QJsonValue(QStringLiteral("v1")); },
         QStringLiteral("❌ Google Play API 응답을 해석하지 못했습니다."), true},
        {"track update refused",
         [](Rig &r, auto &) {
             r.api.trackUpdateReply = FakeWebServer::Reply::json(
                 403, R"({"error":{"code":403,"status":"PERMISSION_DENIED","message":"The caller does not have permission"}})");
         },
         QStringLiteral("❌ Google Play API 오류 403 PERMISSION_DENIED"), true},
        {"commit conflict",
         [](Rig &r, auto &) {
             r.api.commitReplies = {FakeWebServer::Reply::json(
                 409, R"({"error":{"code":409,"status":"ABORTED","message":"This Edit has been deleted."}})")};
         },
         QStringLiteral("❌ Google Play API 오류 409 ABORTED"), true},
    };
    for (const auto &c : cases) {
        Rig rig;
        auto in = rig.input();
        c.arrange(rig, in);
        ASSERT_TRUE(rig.publishFailure(in)) << c.name;
        EXPECT_FALSE(rig.gate.holder().has_value()) << c.name;
        EXPECT_EQ(rig.gate.waiterCount(), 0) << c.name;
        EXPECT_EQ(rig.api.deletedEdits, c.editOpened ? QStringList{QStringLiteral("edit-1")} : QStringList{}) << c.name;
        EXPECT_TRUE(rig.log().contains(c.firstFailureLine)) << c.name << "\n" << rig.log().toStdString();
        EXPECT_EQ(rig.log().contains(QStringLiteral("· 편집 세션 삭제 중… (edit-1)")), c.editOpened) << c.name;
    }
}

TEST(PlayPublish, BadInputsTouchNeitherTheGateNorTheNetwork) {
    const struct {
        const char *name;
        std::function<void(PlayPublisher::PublishInput &)> arrange;
        PlayPublisher::InputError::Kind kind;
    } cases[] = {
        {"no package", [](auto &in) { in.fallbackPackageName = QStringLiteral("  "); }, PlayPublisher::InputError::Kind::packageNameMissing},
        {"blank track", [](auto &in) { in.config.track = QStringLiteral(" \t"); }, PlayPublisher::InputError::Kind::trackMissing},
        {"missing bundle", [](auto &in) { in.artifact += QStringLiteral(".gone"); }, PlayPublisher::InputError::Kind::fileNotFound},
        {"package that would change the URL", [](auto &in) { in.fallbackPackageName = QStringLiteral("com.a/../b"); },
         PlayPublisher::InputError::Kind::message},
        {"track with a slash", [](auto &in) { in.config.track = QStringLiteral("qa/../x"); }, PlayPublisher::InputError::Kind::message},
    };
    for (const auto &c : cases) {
        Rig rig;
        auto lease = rig.gate.tryAcquire(PlayEditGate::Holder::storeConsole);
        auto in = rig.input();
        c.arrange(in);
        std::optional<PlayPublisher::InputError> e;
        ASSERT_TRUE(as(rig.publishFailure(in), e)) << c.name;
        EXPECT_EQ(e->kind(), c.kind) << c.name;
        EXPECT_TRUE(rig.api.server().requests().isEmpty()) << c.name;
        EXPECT_EQ(rig.gate.waiterCount(), 0) << c.name;
        EXPECT_EQ(rig.lines.value(0), QStringLiteral("❌ ") + DovenrikError::describe(*e)) << c.name;
    }
}

// A FIFO in the bundle's place is refused at once, in one request or in a resumable session: a
// plain open waited for a writer that never came, with the window frozen on the simple path.
TEST(PlayPublish, ABundleThatIsNoFileIsRefusedNotWaitedOn) {
    for (const qint64 simpleLimit : {qint64(4096), qint64(-1)}) {
        Rig rig;
        auto in = rig.input();
        in.simpleUploadLimit = simpleLimit;
        ASSERT_TRUE(QFile::remove(in.artifact));
        ASSERT_EQ(::mkfifo(QFile::encodeName(in.artifact).constData(), 0600), 0);
        std::optional<PlayPublisher::InputError> e;
        ASSERT_TRUE(as(rig.publishFailure(in), e)) << simpleLimit;
        EXPECT_EQ(e->kind(), PlayPublisher::InputError::Kind::fileUnreadable) << simpleLimit;
        EXPECT_EQ(rig.gate.waiterCount(), 0) << simpleLimit;
    }
}

TEST(PlayPublish, WaitsForTheGateAndCanBeCancelledWhileWaiting) {
    Rig rig;
    auto held = rig.gate.tryAcquire(PlayEditGate::Holder::trackList);
    std::optional<PlayPublisher::UploadResult> result;
    std::exception_ptr failure;
    auto run = [&]() -> QCoro::Task<void> {
        try {
            result = co_await PlayPublisher::publish(rig.input(), *rig.client, rig.gate, rig.env());
        } catch (...) {
            failure = std::current_exception();
        }
    };
    auto task = run();
    ASSERT_EQ(rig.gate.waiterCount(), 1);
    EXPECT_EQ(rig.lines, QStringList{QStringLiteral("· 다른 Play 편집 세션(업로드·트랙 목록)이 끝나기를 기다리는 중…")});
    held->release();
    QCoro::waitFor(std::move(task));
    ASSERT_TRUE(result) << rig.log().toStdString();
    EXPECT_FALSE(rig.gate.holder().has_value());

    Rig second;
    auto holder = second.gate.tryAcquire(PlayEditGate::Holder::storeConsole);
    auto secondRun = [&]() -> QCoro::Task<void> {
        try {
            co_await PlayPublisher::publish(second.input(), *second.client, second.gate, second.env());
        } catch (...) {
            failure = std::current_exception();
        }
    };
    auto waiting = secondRun();
    ASSERT_EQ(second.gate.waiterCount(), 1);
    second.cancel->cancel();
    QCoro::waitFor(std::move(waiting));
    std::optional<PlayAPIError> e;
    ASSERT_TRUE(as(failure, e));
    EXPECT_EQ(e->kind(), PlayAPIError::Kind::cancelled);
    EXPECT_EQ(second.lines.last(), QStringLiteral("⏹ Google Play 업로드를 취소했습니다."));
    EXPECT_EQ(second.gate.holder(), PlayEditGate::Holder::storeConsole) << "the holder keeps the gate";
    EXPECT_EQ(second.gate.waiterCount(), 0);
}

TEST(PlayTrackList, ListsTracksOrGivesUpAtOnceWhenTheGateIsTaken) {
    Rig rig;
    const QStringList names = SyncWait::run(PlayPublisher::listTracks(QStringLiteral(" com.demo.app "), *rig.client, rig.gate,
                                                                      [] { return QDateTime::currentDateTimeUtc(); }, {}));
    EXPECT_EQ(names, (QStringList{QStringLiteral("production"), QStringLiteral("beta"), QStringLiteral("qa")}));
    EXPECT_EQ(rig.api.deletedEdits, QStringList{QStringLiteral("edit-1")});
    EXPECT_FALSE(rig.gate.holder().has_value());

    auto upload = rig.gate.tryAcquire(PlayEditGate::Holder::upload);
    rig.api.server().clearRequests();
    std::optional<PlayPublisher::SessionError> e;
    try {
        SyncWait::run(PlayPublisher::listTracks(QStringLiteral("com.demo.app"), *rig.client, rig.gate,
                                                [] { return QDateTime::currentDateTimeUtc(); }, {}));
    } catch (const PlayPublisher::SessionError &error) {
        e = error;
    }
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind(), PlayPublisher::SessionError::Kind::gateBusy);
    EXPECT_TRUE(rig.api.server().requests().isEmpty());
    EXPECT_EQ(rig.gate.holder(), PlayEditGate::Holder::upload);
}

TEST(PlayEditGate, HandsOverInArrivalOrderAndDropsCancelledWaiters) {
    PlayEditGate gate;
    auto first = gate.tryAcquire(PlayEditGate::Holder::storeConsole);
    ASSERT_TRUE(first);
    EXPECT_FALSE(gate.tryAcquire(PlayEditGate::Holder::trackList));
    QStringList order;
    auto cancelB = CancellationToken::create();
    auto waiter = [&](PlayEditGate::Holder h, QString name, std::shared_ptr<CancellationToken> c) -> QCoro::Task<void> {
        try {
            PlayEditGate::Lease lease = co_await gate.acquire(h, c);
            order << name;
        } catch (const CancellationError &) {
            order << name + QStringLiteral(" cancelled");
        }
    };
    auto a = waiter(PlayEditGate::Holder::upload, QStringLiteral("A"), {});
    auto b = waiter(PlayEditGate::Holder::storeConsole, QStringLiteral("B"), cancelB);
    auto c = waiter(PlayEditGate::Holder::trackList, QStringLiteral("C"), {});
    EXPECT_EQ(gate.waiterCount(), 3);
    cancelB->cancel();
    QCoro::waitFor(std::move(b));
    EXPECT_EQ(gate.waiterCount(), 2);
    EXPECT_EQ(gate.holder(), PlayEditGate::Holder::storeConsole) << "a cancelled waiter leaves the holder alone";
    first->release();
    EXPECT_FALSE(gate.tryAcquire(PlayEditGate::Holder::trackList)) << "never free while someone waits";
    QCoro::waitFor(std::move(a));
    QCoro::waitFor(std::move(c));
    EXPECT_EQ(order, (QStringList{QStringLiteral("B cancelled"), QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_FALSE(gate.holder().has_value());
}

TEST(PlayPublisherStep, PublishesWithTheConfiguredKeyFileOrSaysWhyNot) {
    Rig rig;
    GoogleServiceAccount account;
    account.clientEmail = email;
    account.privateKey = QString::fromLatin1(TestKeys::rsa().pkcs8Pem);
    account.privateKeyID = QStringLiteral("kid");
    account.tokenURI = rig.google.tokenURI();
    QJsonObject key = account.toJson();
    key.insert(QStringLiteral("type"), QStringLiteral("service_account"));
    const QString keyPath = rig.dir.filePath(QStringLiteral("key.json"));
    QFile keyFile(keyPath);
    keyFile.open(QIODevice::WriteOnly);
    keyFile.write(QJsonDocument(key).toJson());
    keyFile.close();

    PlayPublisherStep step(PlayPublisher::KeySource{}, rig.api.baseURL(), rig.env().sleep, &rig.gate);
    APKArchiveExporter::PlayPublishArguments arguments;
    arguments.artifact = rig.file(QStringLiteral("app.aab"), 2000);
    arguments.packageName = QStringLiteral("com.demo.app");
    arguments.config.track = QStringLiteral("beta");
    arguments.config.serviceAccountPath = keyPath;
    arguments.log = [&rig](const StoredText &line) { rig.lines << line.text(); };
    const auto result = SyncWait::run(step.publishToPlay(arguments, CancellationToken::create()));
    EXPECT_EQ(PlayPublisher::summaryLine(result), QStringLiteral("Play beta · versionCode 42 · draft"));
    EXPECT_EQ(rig.api.committedEdits, QStringList{QStringLiteral("edit-1")});

    rig.lines.clear();
    arguments.config.serviceAccountPath = keyPath + QStringLiteral(".gone");
    EXPECT_THROW(SyncWait::run(step.publishToPlay(arguments, CancellationToken::create())), PlayPublisher::InputError);
    EXPECT_EQ(rig.lines, QStringList{QStringLiteral("❌ Play 서비스 계정 JSON 파일을 찾을 수 없습니다: ") + keyPath +
                                     QStringLiteral(".gone")});
    EXPECT_EQ(rig.api.committedEdits.size(), 1);
}

TEST(PlayPublish, ACommitThatNeverLeftTheMachineIsAPlainError) {
    Rig rig;
    const RefusingPort refusing;
    const QUrl nowhere = refusing.url(QStringLiteral("/androidpublisher/v3/applications/com.demo.app/edits/e:commit"));
    std::optional<WebRequest::WebError> e;
    try {
        SyncWait::run(PlayPublisher::commitEdit(*rig.client, nowhere, 5s));
    } catch (const WebRequest::WebError &error) {
        e = error;
    }
    ASSERT_TRUE(e) << "refused, so certainly not sent: not an unknown outcome";
    EXPECT_TRUE(PlayPublisher::isNotSentError(*e));
    EXPECT_FALSE(PlayPublisher::isNotSentError(WebRequest::WebError(WebRequest::WebError::Kind::timedOut,
                                                                    QNetworkReply::TimeoutError, {})));
}
