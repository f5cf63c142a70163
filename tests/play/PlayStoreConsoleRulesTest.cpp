#include "support/play/PlayStoreConsoleRig.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

FakeWebServer::Reply rulesGoogleError(int code, const char *status, const char *message) {
    return FakeWebServer::Reply::json(code, QStringLiteral(R"({"error":{"code":%1,"status":"%2","message":"%3"}})")
                                                .arg(code)
                                                .arg(QLatin1String(status), QLatin1String(message))
                                                .toUtf8());
}

PlayStoreSnapshot rulesSnapshot(const ConsoleRig &rig) {
    PlayStoreSnapshot snapshot;
    snapshot.packageName = rig.api.package;
    return snapshot;
}

} // namespace

TEST(PlayStoreApply, APlanHonoursTheChoiceNotToSendForReview) {
    ConsoleRig rig;
    rig.config.changesNotSentForReview = true;
    const PlayStoreSnapshot snapshot = rulesSnapshot(rig);
    EXPECT_EQ(SyncWait::run(PlayStoreClient::applyPlan({}, {}, {}, snapshot, rig.config, {}, rig.services())),
              PlayStoreCommitResult::notSentForReview);
    ASSERT_EQ(rig.api.commitQueries.size(), 1);
    EXPECT_EQ(rig.api.commitQueries[0].queryItemValue(QStringLiteral("changesNotSentForReview")), QStringLiteral("true"));

    // Google wants this app's changes sent for review: the user's choice is not overruled.
    rig.api.commitReplies = {rulesGoogleError(400, "FAILED_PRECONDITION", "changesNotSentForReview must not be set.")};
    const auto refused = consoleFailureOf(PlayStoreClient::applyPlan({}, {}, {}, snapshot, rig.config, {}, rig.services()));
    EXPECT_TRUE(consoleMessageOf(refused).startsWith(QStringLiteral("Google Play 가 이 앱의 변경은 바로 검토로 보내므로")));
    EXPECT_EQ(rig.api.commitQueries.size(), 2) << "no second commit";
    EXPECT_EQ(rig.api.deletedEdits, QStringList{QStringLiteral("edit-2")});
    EXPECT_FALSE(rig.gate.holder());
}

TEST(PlayStoreWrite, AFailedTrackWriteDeletesItsEditAndA409IsWordedByItsRequest) {
    ConsoleRig rig;
    PlayStoreReleaseDraft draft;
    draft.packageName = rig.api.package;
    draft.track = QStringLiteral("qa");
    draft.versionCodes = {QStringLiteral("42")};

    rig.api.trackUpdateReply = rulesGoogleError(403, "PERMISSION_DENIED", "The caller does not have permission");
    EXPECT_TRUE(consoleFailureOf(PlayStoreClient::release(draft, rig.config, rig.services())));
    EXPECT_EQ(rig.api.deletedEdits, QStringList{QStringLiteral("edit-1")});
    EXPECT_FALSE(rig.gate.holder());

    // Another operation changed the edit: that is what a 409 means for a track write.
    rig.api.trackUpdateReply = rulesGoogleError(409, "ABORTED", "Conflict.");
    EXPECT_EQ(consoleMessageOf(consoleFailureOf(PlayStoreClient::release(draft, rig.config, rig.services()))),
              QStringLiteral("편집 세션이 다른 작업으로 무효화되었습니다. 다시 읽은 뒤 고친 내용을 적용하세요."));
    // For a new track it means the name is taken.
    const auto taken = consoleFailureOf(PlayStoreClient::createTrack(rig.api.package, QStringLiteral("beta"), rig.config, rig.services()));
    EXPECT_EQ(consoleMessageOf(taken), QStringLiteral("같은 이름의 트랙이 이미 있습니다. 다른 이름을 입력하세요."));
    EXPECT_EQ(rig.api.deletedEdits.size(), 3);

    // A commit that may have landed keeps its edit.
    rig.api.trackUpdateReply.reset();
    rig.api.commitReplies = {FakeWebServer::Reply::json(504, "Gateway Timeout")};
    EXPECT_TRUE(consoleFailureOf(PlayStoreClient::release(draft, rig.config, rig.services())));
    EXPECT_EQ(rig.api.deletedEdits.size(), 3);
    EXPECT_FALSE(rig.gate.holder());
    EXPECT_TRUE(rig.api.problems.isEmpty()) << rig.api.problems.join(QLatin1Char('\n')).toStdString();
}

TEST(PlayStoreRead, TheGateIsGivenBackOnlyOnceTheReadOnlyEditIsDeleted) {
    ConsoleRig rig;
    auto timeouts = std::make_shared<ManualTimers>();
    rig.timeouts = timeouts;
    rig.api.deleteReply = FakeWebServer::Reply{204, {}, "application/json", {}, true};
    bool finished = false;
    auto run = [&]() -> QCoro::Task<void> {
        co_await PlayStoreClient::readSnapshot(rig.api.package, rig.config, rig.services());
        finished = true;
    };
    auto task = run();
    ASSERT_TRUE(consoleWaitFor([&] {
        const auto &requests = rig.api.server().requests();
        return !requests.isEmpty() && requests.last().method == "DELETE";
    }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(finished);
    EXPECT_EQ(rig.gate.holder(), PlayEditGate::Holder::storeConsole) << "the next holder must not open an edit yet";
    // The deletion gives up after its 10 s: only then is the gate free.
    timeouts->advance(10s);
    QCoro::waitFor(std::move(task));
    EXPECT_TRUE(finished);
    EXPECT_FALSE(rig.gate.holder());

    // The details read follows the same rule; its edit is gone when it returns.
    ConsoleRig details;
    details.api.details = QJsonObject{{QStringLiteral("defaultLanguage"), QStringLiteral("ko-KR")}};
    EXPECT_EQ(SyncWait::run(PlayStoreClient::fetchDetails(details.api.package, details.config, details.services())).defaultLanguage,
              QStringLiteral("ko-KR"));
    EXPECT_EQ(details.api.deletedEdits, QStringList{QStringLiteral("edit-1")});
    EXPECT_TRUE(details.api.committedEdits.isEmpty());
}

TEST(PlayStoreRead, EntriesThatDoNotDecodeAreLeftOutAndAnAnswerThatDoesNotIsReported) {
    const auto codesOf = [](const QList<PlayStoreBundle> &bundles) {
        QList<qint64> codes;
        for (const PlayStoreBundle &b : bundles)
            codes << b.versionCode;
        return codes;
    };
    const QJsonObject bundles{{QStringLiteral("bundles"),
                               QJsonArray{QJsonObject{{QStringLiteral("versionCode"), 1.5}},
                                          QJsonObject{{QStringLiteral("versionCode"), 1e30}},
                                          QJsonObject{{QStringLiteral("versionCode"), QStringLiteral("7")}},
                                          QJsonObject{{QStringLiteral("versionCode"), 12}}}}};
    EXPECT_EQ(codesOf(PlayStoreSnapshot::parseBundles(bundles)), (QList<qint64>{12, 1})) << "never a bundle 0";
    QJsonArray withText = bundles.value(QLatin1String("bundles")).toArray();
    withText.append(QStringLiteral("not an object"));
    EXPECT_TRUE(PlayStoreSnapshot::parseBundles(QJsonObject{{QStringLiteral("bundles"), withText}}).isEmpty())
        << "a list holding anything but objects is no list of bundles";

    const QJsonObject tracks{
        {QStringLiteral("tracks"),
         QJsonArray{QJsonObject{{QStringLiteral("track"), 5}},
                    QJsonObject{{QStringLiteral("track"), QStringLiteral("qa")},
                                {QStringLiteral("releases"),
                                 QJsonArray{QJsonObject{{QStringLiteral("versionCodes"),
                                                         QJsonArray{QStringLiteral("12"), 13, 1.5, 1e30, QJsonValue()}}}}}}}}};
    const QList<PlayStoreTrack> read = PlayStoreSnapshot::parseTracks(tracks);
    ASSERT_EQ(read.size(), 1) << "a track named by a number is no track called \"\"";
    EXPECT_EQ(read[0].name, QStringLiteral("qa"));
    ASSERT_EQ(read[0].releases.size(), 1);
    EXPECT_EQ(read[0].releases[0].versionCodes, (QStringList{QStringLiteral("12"), QStringLiteral("13")}));

    const auto review = [](const QJsonValue &developer, const QJsonValue &stars) {
        return QJsonObject{{QStringLiteral("reviews"),
                            QJsonArray{QJsonObject{{QStringLiteral("reviewId"), QStringLiteral("r")},
                                                   {QStringLiteral("comments"),
                                                    QJsonArray{QJsonObject{{QStringLiteral("userComment"),
                                                                            QJsonObject{{QStringLiteral("starRating"), stars},
                                                                                        {QStringLiteral("lastModified"),
                                                                                         QJsonObject{{QStringLiteral("seconds"), 1e17}}}}}},
                                                               QJsonObject{{QStringLiteral("developerComment"), developer}}}}}}}};
    };
    const QList<PlayStoreReview> notAReply = PlayStoreReview::parseList(review(QStringLiteral("thanks"), 9));
    ASSERT_EQ(notAReply.size(), 1);
    EXPECT_FALSE(notAReply[0].reply) << "a developer comment that is no object is no reply";
    EXPECT_EQ(notAReply[0].starRating, 0);
    EXPECT_FALSE(notAReply[0].lastModified) << "a date no calendar holds is no date";
    const QList<PlayStoreReview> replied =
        PlayStoreReview::parseList(review(QJsonObject{{QStringLiteral("text"), QStringLiteral("고맙습니다")}}, 4));
    ASSERT_TRUE(replied.value(0).reply);
    EXPECT_EQ(replied[0].reply->text, QStringLiteral("고맙습니다"));
    EXPECT_EQ(replied[0].starRating, 4);

    // The readers never fail: no list, or a list that is no list, reads as an empty one. The
    // snapshot read tells such an answer from "no listings" itself.
    EXPECT_TRUE(PlayStoreSnapshot::parseListings(QJsonObject{}).isEmpty());
    EXPECT_TRUE(PlayStoreSnapshot::parseListings(QJsonObject{{QStringLiteral("listings"), QStringLiteral("x")}}).isEmpty());

    ConsoleRig rig;
    rig.api.intercept = [](const FakeWebServer::Request &request) -> std::optional<FakeWebServer::Reply> {
        if (request.method == "GET" && request.url.path().endsWith(QLatin1String("/listings")))
            return FakeWebServer::Reply::json(200, R"({"listings":{"language":"ko-KR"}})");
        return std::nullopt;
    };
    const auto failure = consoleFailureOf(PlayStoreClient::readSnapshot(rig.api.package, rig.config, rig.services()));
    EXPECT_EQ(consoleMessageOf(failure), QStringLiteral("Google Play 응답을 해석하지 못했습니다. 잠시 뒤 다시 시도하세요."));
    EXPECT_EQ(rig.api.deletedEdits, QStringList{QStringLiteral("edit-1")});
    EXPECT_FALSE(rig.gate.holder());
}

TEST(PlayStoreWrite, TextsOverGooglesLimitsAreRefusedBeforeAnythingIsSent) {
    ConsoleRig rig;
    const auto replyFailure = consoleFailureOf(
        PlayStoreClient::reply(rig.api.package, QStringLiteral("r1"), QString(351, QChar(0xB2F5)), rig.config, rig.services()));
    EXPECT_EQ(consoleMessageOf(replyFailure), QStringLiteral("답변은 350자까지 쓸 수 있습니다 (지금 351자)."));
    EXPECT_EQ(SyncWait::run(PlayStoreClient::reply(rig.api.package, QStringLiteral("r1"), QString(350, QChar(0xB2F5)),
                                                   rig.config, rig.services()))
                  .text.size(),
              350);

    const PlayStoreSnapshot snapshot = rulesSnapshot(rig);
    const int sent = int(rig.api.server().requests().size());
    const PlayStoreSync::NewListing longTitle{QStringLiteral("ko-KR"), {{PlayStoreField::title, QString(31, QLatin1Char('a'))}}};
    EXPECT_EQ(consoleMessageOf(consoleFailureOf(
                  PlayStoreClient::applyPlan({}, {}, {longTitle}, snapshot, rig.config, {}, rig.services()))),
              QStringLiteral("ko-KR · 앱 이름: 31 / 30 자로 한도를 넘었습니다."));
    const QList<PlayStoreSync::TextChange> longShort{
        consoleTextChange(QStringLiteral("en-US"), PlayStoreField::shortDescription, QString(81, QLatin1Char('s')))};
    EXPECT_EQ(consoleMessageOf(consoleFailureOf(
                  PlayStoreClient::applyPlan(longShort, {}, {}, snapshot, rig.config, {}, rig.services()))),
              QStringLiteral("en-US · 짧은 설명: 81 / 80 자로 한도를 넘었습니다."));
    const QList<PlayStoreSync::TextChange> longFull{
        consoleTextChange(QStringLiteral("en-US"), PlayStoreField::fullDescription, QString(4001, QLatin1Char('f')))};
    EXPECT_TRUE(consoleFailureOf(PlayStoreClient::applyPlan(longFull, {}, {}, snapshot, rig.config, {}, rig.services())));
    EXPECT_EQ(rig.api.server().requests().size(), sent) << "nothing was sent for a text Google would refuse";

    // Thirty characters as a reader counts them pass, whatever they are made of.
    QString thumbs;
    for (int i = 0; i < 30; ++i)
        thumbs += QStringLiteral("👍🏽");
    const QList<PlayStoreSync::TextChange> fits{consoleTextChange(QStringLiteral("ko-KR"), PlayStoreField::title, thumbs)};
    EXPECT_EQ(SyncWait::run(PlayStoreClient::applyPlan(fits, {}, {}, snapshot, rig.config, {}, rig.services())),
              PlayStoreCommitResult::sentForReview);
}

TEST(PlayStoreDetails, TheAppDetailsAreReadAndChangedInTheirOwnEdit) {
    ConsoleRig rig;
    rig.api.details = QJsonObject{{QStringLiteral("defaultLanguage"), QStringLiteral("ko-KR")},
                                  {QStringLiteral("contactEmail"), QStringLiteral("help@demo.app")},
                                  {QStringLiteral("contactPhone"), 5}};
    const PlayStoreAppDetails read = SyncWait::run(PlayStoreClient::fetchDetails(rig.api.package, rig.config, rig.services()));
    EXPECT_EQ(read, (PlayStoreAppDetails{QStringLiteral("ko-KR"), QStringLiteral("help@demo.app"), QString(), QString()}));

    PlayStoreAppDetails changed = read;
    changed.contactPhone = QStringLiteral(" +82 2 000 0000\n");
    changed.contactWebsite = QStringLiteral("   ");
    EXPECT_TRUE(SyncWait::run(PlayStoreClient::updateDetails(rig.api.package, changed, rig.config, rig.services())));
    ASSERT_EQ(rig.api.detailsBodies.size(), 1);
    EXPECT_EQ(rig.api.detailsBodies[0], (QJsonObject{{QStringLiteral("contactEmail"), QStringLiteral("help@demo.app")},
                                                     {QStringLiteral("contactPhone"), QStringLiteral("+82 2 000 0000")},
                                                     {QStringLiteral("contactWebsite"), QString()}}));
    EXPECT_EQ(rig.api.commitQueries.last().query(), QStringLiteral("changesInReviewBehavior=ERROR_IF_IN_REVIEW"));

    // Google keeps the change from review: committed once more without sending it.
    rig.api.commitReplies = {rulesGoogleError(400, "FAILED_PRECONDITION",
                                              "Please set the query parameter changesNotSentForReview to true.")};
    EXPECT_FALSE(SyncWait::run(PlayStoreClient::updateDetails(rig.api.package, changed, rig.config, rig.services())));
    EXPECT_EQ(rig.api.commitQueries.last().queryItemValue(QStringLiteral("changesNotSentForReview")), QStringLiteral("true"));

    // A refused change leaves no edit open.
    const int deleted = int(rig.api.deletedEdits.size());
    changed.contactEmail = QString();
    rig.api.intercept = [](const FakeWebServer::Request &request) -> std::optional<FakeWebServer::Reply> {
        if (request.method == "PATCH")
            return rulesGoogleError(400, "INVALID_ARGUMENT", "Invalid contact email.");
        return std::nullopt;
    };
    EXPECT_TRUE(consoleFailureOf(PlayStoreClient::updateDetails(rig.api.package, changed, rig.config, rig.services())));
    EXPECT_EQ(rig.api.deletedEdits.size(), deleted + 1);
    EXPECT_FALSE(rig.gate.holder());

    const struct {
        const char *email;
        const char *website;
        std::optional<QString> problem;
    } cases[] = {
        {" \n", "", QStringLiteral("연락처 이메일은 꼭 있어야 합니다.")},
        {"@demo.app", "", QStringLiteral("이메일 주소 형식이 아닙니다.")},
        {"help@", "", QStringLiteral("이메일 주소 형식이 아닙니다.")},
        {"help@demo.app", "  ", std::nullopt},
        {"help@demo.app", "http://demo.app", std::nullopt},
        {"help@demo.app", "HTTPS://demo.app", QStringLiteral("웹사이트는 https:// 로 시작하는 주소로 적어 주세요.")},
    };
    for (const auto &c : cases) {
        const PlayStoreAppDetails details{{}, QLatin1String(c.email), {}, QLatin1String(c.website)};
        EXPECT_EQ(details.problem(), c.problem) << c.email << " " << c.website;
    }
}

TEST(PlayStoreRead, AThrottledReadIsAskedAgainAfterTheWaitGoogleNames) {
    ConsoleRig rig;
    int throttles = 1;
    rig.api.intercept = [&throttles](const FakeWebServer::Request &request) -> std::optional<FakeWebServer::Reply> {
        if (request.method != "GET" || !request.url.path().endsWith(QLatin1String("/tracks")) || throttles-- <= 0)
            return std::nullopt;
        FakeWebServer::Reply reply = rulesGoogleError(429, "RESOURCE_EXHAUSTED", "Quota exceeded.");
        reply.headers = {{"Retry-After", "2"}};
        return reply;
    };
    const PlayStoreSnapshot snapshot = SyncWait::run(PlayStoreClient::readSnapshot(rig.api.package, rig.config, rig.services()));
    EXPECT_EQ(snapshot.tracks.size(), 3);
    EXPECT_EQ(rig.retryWaits->delays(), std::vector<std::chrono::milliseconds>{2s});
}

TEST(PlayStoreWrite, TheDataSafetyUploadWaitsForTheGate) {
    ConsoleRig rig;
    auto held = rig.gate.tryAcquire(PlayEditGate::Holder::upload);
    bool finished = false;
    auto run = [&]() -> QCoro::Task<void> {
        co_await PlayStoreClient::uploadDataSafety(rig.api.package, QStringLiteral("a,b\n1,2"), rig.config, rig.services());
        finished = true;
    };
    auto task = run();
    ASSERT_TRUE(consoleWaitFor([&] { return rig.gate.waiterCount() == 1; }));
    EXPECT_TRUE(rig.api.dataSafetyBodies.isEmpty());
    held->release();
    QCoro::waitFor(std::move(task));
    EXPECT_TRUE(finished);
    EXPECT_EQ(rig.api.dataSafetyBodies, QStringList{QStringLiteral("a,b\n1,2")});
    EXPECT_FALSE(rig.gate.holder());
}
