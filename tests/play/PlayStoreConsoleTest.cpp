#include "support/play/PlayStoreConsoleRig.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(PlayStoreURLs, EveryVariableComponentIsOneSegmentAndQueriesAreSorted) {
    const QUrl base(QStringLiteral("https://androidpublisher.googleapis.com"));
    const QString prefix = QStringLiteral("https://androidpublisher.googleapis.com/androidpublisher/v3/applications/");
    struct Case {
        QUrl url;
        QString expected;
    } cases[] = {
        {PlayStoreClient::editsURL(base, QStringLiteral("org.demo/app")), prefix + QStringLiteral("org.demo%2Fapp/edits")},
        {PlayStoreClient::editItemURL(base, QStringLiteral("a.b"), QStringLiteral("e1"), QStringLiteral("/tracks/"),
                                      QStringLiteral("qa;1")),
         prefix + QStringLiteral("a.b/edits/e1/tracks/qa%3B1")},
        {PlayStoreClient::editItemURL(base, QStringLiteral("a.b"), QStringLiteral("e1"), QStringLiteral("/listings/"),
                                      QStringLiteral("en-US")),
         prefix + QStringLiteral("a.b/edits/e1/listings/en-US")},
        {PlayStoreClient::editURL(base, QStringLiteral("a.b"), QStringLiteral("e?1#x")), prefix + QStringLiteral("a.b/edits/e%3F1%23x")},
        {PlayStoreClient::replyURL(base, QStringLiteral("a.b"), QStringLiteral("gp:AOq/x")),
         prefix + QStringLiteral("a.b/reviews/gp:AOq%2Fx:reply")},
        {PlayStoreClient::commitURL(base, QStringLiteral("a.b"), QStringLiteral("e1"), QStringLiteral("ERROR_IF_IN_REVIEW"), false),
         prefix + QStringLiteral("a.b/edits/e1:commit?changesInReviewBehavior=ERROR_IF_IN_REVIEW")},
        {PlayStoreClient::commitURL(base, QStringLiteral("a.b"), QStringLiteral("e1"),
                                    QStringLiteral("CANCEL_IN_REVIEW_AND_SUBMIT"), true),
         prefix + QStringLiteral("a.b/edits/e1:commit?changesInReviewBehavior=CANCEL_IN_REVIEW_AND_SUBMIT&changesNotSentForReview=true")},
        {PlayStoreClient::reviewsURL(base, QStringLiteral("a.b"), 100, QString()), prefix + QStringLiteral("a.b/reviews?maxResults=100")},
        {PlayStoreClient::reviewsURL(base, QStringLiteral("a.b"), 100, QStringLiteral("t+1&x=2")),
         prefix + QStringLiteral("a.b/reviews?maxResults=100&token=t%2B1%26x%3D2")},
        {PlayStoreClient::imageUploadURL(base, QStringLiteral("a.b"), QStringLiteral("e1"), QStringLiteral("ko-KR"),
                                         PlayStoreImageType::featureGraphic),
         QStringLiteral("https://androidpublisher.googleapis.com/upload/androidpublisher/v3/applications/a.b/edits/e1/"
                        "listings/ko-KR/featureGraphic?uploadType=media")},
        {PlayStoreClient::imageURL(base, QStringLiteral("a.b"), QStringLiteral("e1"), QStringLiteral("ko-KR"),
                                   PlayStoreImageType::icon, QStringLiteral("id/1")),
         prefix + QStringLiteral("a.b/edits/e1/listings/ko-KR/icon/id%2F1")},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(c.url.isValid()) << c.expected.toStdString();
        EXPECT_EQ(c.url.toString(QUrl::FullyEncoded), c.expected);
    }
}

TEST(PlayStoreTexts, ApiSessionNetworkAndApplyErrorsGetTheirSentence) {
    const QString img = QStringLiteral(": Google Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · 비율 · 형식 · 용량)을 확인하세요.");
    const QString mustNot = QStringLiteral("Google Play 가 이 앱의 변경은 바로 검토로 보내므로, 검토에 보내지 않는 커밋은 받지 "
                                           "않습니다. Play 설정의 「심사 자동 제출 안 함」 을 끄고 다시 하세요.");
    const QString manual = QStringLiteral("Google Play 가 지금은 검토로 자동으로 보내지 않습니다. Play Console 「게시 개요」 에서 "
                                          "「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).");
    const auto api = [](int code, const char *message) {
        return std::make_exception_ptr(PlayAPIError::api(code, QString(), QLatin1String(message)));
    };
    const auto apply = [](std::exception_ptr underlying, bool atImage) {
        return std::make_exception_ptr(
            PlayStoreApplyError({}, QStringLiteral("ko-KR · 앱 아이콘"), std::move(underlying), atImage));
    };
    struct Case {
        const char *name;
        std::exception_ptr error;
        QString text;
    } cases[] = {
        {"cancel", std::make_exception_ptr(CancellationError()), QStringLiteral("Google Play 작업을 취소했습니다.")},
        {"400 changesNotSentForReview must not be set",
         api(400, "ChangesNotSentForReview must not be set for this app."), mustNot},
        {"400 changesNotSentForReview other", api(400, "Changes cannot be sent for review automatically. Please set the "
                                                       "query parameter changesNotSentForReview to true."),
         manual},
        {"400 plain", api(400, "Bad value."), QStringLiteral("Google Play 가 이 변경을 받지 않았습니다. 값의 형식과 글자 수를 확인하세요.")},
        {"401", api(401, "x"), QStringLiteral("액세스 토큰이 만료되었거나 유효하지 않습니다. 서비스 계정 키를 확인하고 다시 시도하세요.")},
        // A known Google reason's hint comes before the plain text of its code.
        {"404 with a hint", api(404, "x"), PlayAPI::googleErrorHint(404, QString(), QStringLiteral("x"))->text()},
        {"409 concurrency", api(409, "x"),
         QStringLiteral("편집 세션이 다른 작업으로 무효화되었습니다. 다시 읽은 뒤 고친 내용을 적용하세요.")},
        {"503", api(503, "x"), QStringLiteral("Google Play 서버에 문제가 있습니다. 잠시 뒤 다시 시도하세요.")},
        {"418", api(418, "x"), QStringLiteral("Google Play 가 이 작업을 거절했습니다.")},
        {"decoding", std::make_exception_ptr(PlayAPIError::decoding(QStringLiteral("x"))),
         QStringLiteral("Google Play 응답을 해석하지 못했습니다. 잠시 뒤 다시 시도하세요.")},
        {"commit unknown", std::make_exception_ptr(PlayAPI::SessionError::commitUnknown(QStringLiteral("secret detail"))),
         QStringLiteral("Google Play 커밋 결과를 확인하지 못했습니다. 반영되었을 수 있으니 Play Console 에서 확인하세요.")},
        {"input", std::make_exception_ptr(PlayAPI::InputError::missingTrackName()),
         QStringLiteral("새 비공개 테스트 트랙 이름을 입력하세요.")},
        {"timed out", std::make_exception_ptr(WebRequest::WebError(WebRequest::WebError::Kind::timedOut, QNetworkReply::TimeoutError, {})),
         QStringLiteral("Google Play 응답이 늦습니다. 잠시 뒤 다시 시도하세요.")},
        {"refused", std::make_exception_ptr(WebRequest::WebError(WebRequest::WebError::Kind::transport,
                                                                 QNetworkReply::ConnectionRefusedError, {})),
         QStringLiteral("인터넷에 연결할 수 없습니다. 연결을 확인한 뒤 다시 시도하세요.")},
        {"ssl", std::make_exception_ptr(WebRequest::WebError(WebRequest::WebError::Kind::transport,
                                                             QNetworkReply::SslHandshakeFailedError, {})),
         QStringLiteral("네트워크 오류가 발생했습니다. 다시 시도하세요.")},
        {"invalid grant", std::make_exception_ptr(GoogleOAuthTokenProvider::TokenError::invalidGrant(QStringLiteral("x"))),
         QStringLiteral("Google 계정 인증에 실패했습니다. 이 컴퓨터의 시계가 실제 시간과 어긋났거나(시스템의 날짜 · 시간 설정에서 "
                        "자동 맞춤 확인) 서비스 계정 키가 잘못되었거나 폐기되었습니다. JSON 키 파일을 다시 발급해 보세요.")},
        {"other token", std::make_exception_ptr(GoogleOAuthTokenProvider::TokenError::missingAccessToken()),
         QStringLiteral("Google 계정 인증에 실패했습니다. 서비스 계정 키를 확인하세요.")},
        {"anything else", std::make_exception_ptr(std::runtime_error("boom")), QStringLiteral("Google Play 작업을 마치지 못했습니다.")},
        {"image refused", apply(api(400, "Image too small."), true), QStringLiteral("ko-KR · 앱 아이콘") + img},
        {"image step, review refusal", apply(api(400, "use CHANGESNOTSENTFORREVIEW"), true), manual},
        {"text step 400", apply(api(400, "Bad value."), false),
         QStringLiteral("Google Play 가 이 변경을 받지 않았습니다. 값의 형식과 글자 수를 확인하세요.")},
        {"apply cancelled", apply(std::make_exception_ptr(CancellationError()), true), QStringLiteral("Google Play 작업을 취소했습니다.")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(consoleMessageOf(c.error), c.text) << c.name;

    const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5), QTimeZone::systemTimeZone());
    EXPECT_EQ(consoleMessageOf(std::make_exception_ptr(PlayAPI::SessionError::editExpired(when))),
              QStringLiteral("Play 편집 세션이 만료되었습니다 (만료 2026-01-02 03:04:05). 처음부터 다시 시도하세요."));
}

TEST(PlayStoreHelpers, VisibleLengthContentTypeAndListingOrder) {
    struct Length {
        QString text;
        int expected;
    } lengths[] = {
        // Tags are taken out, as Google Play takes them out before it counts.
        {QStringLiteral("a<b>c"), 2},
        {QStringLiteral("<b>굵게</b> 보통"), 5},
        {QStringLiteral("<a href=\"https://x.kr\">링크</a>"), 2},
        {QStringLiteral("<!-- 메모 -->안녕"), 2},
        // A "<" or ">" that opens or closes no tag is text.
        {QStringLiteral("a>b"), 3},
        {QStringLiteral("<i>x</i> > y"), 5},
        {QStringLiteral("감사합니다 <3 "), 9},
        {QStringLiteral("a < b"), 5},
        {QStringLiteral("1<2 그리고 3>2"), 11},
        {QStringLiteral("ab<cd"), 5},
        {QStringLiteral("<>"), 2},
        {QStringLiteral("x <3 y <b>z</b>"), 8},
        // User-perceived characters.
        {QStringLiteral("한글"), 2},
        {QStringLiteral("👍🏽!"), 2},
        {QString(), 0}};
    for (const Length &l : lengths)
        EXPECT_EQ(PlayStoreClient::visibleLength(l.text), l.expected) << l.text.toStdString();
    // The check before sending counts the same way: a "<3" does not hide the 400 characters after it.
    const QString hearts = QStringLiteral("감사합니다 <3 ") + QString(400, QLatin1Char('a'));
    EXPECT_EQ(PlayStoreClient::replyTextProblem(hearts), QStringLiteral("답변은 350자까지 쓸 수 있습니다 (지금 409자)."));
    EXPECT_EQ(PlayStoreClient::replyTextProblem(QStringLiteral("<b>") + QString(350, QLatin1Char('a')) + QStringLiteral("</b>")),
              std::nullopt);

    EXPECT_EQ(PlayStoreClient::imageContentType(QStringLiteral("/x/shot.JPG")), "image/jpeg");
    EXPECT_EQ(PlayStoreClient::imageContentType(QStringLiteral("/x/shot.JPEG")), "image/jpeg");
    EXPECT_EQ(PlayStoreClient::imageContentType(QStringLiteral("/x/shot.webp")), "image/png");
    EXPECT_EQ(PlayStoreClient::imageContentType(QStringLiteral("/x/shot")), "image/png");

    const QJsonObject answer{{QStringLiteral("listings"),
                              QJsonArray{QJsonObject{{QStringLiteral("language"), QStringLiteral("ja-JP")}},
                                         QJsonObject{{QStringLiteral("language"), QString()}},
                                         QJsonObject{{QStringLiteral("language"), QStringLiteral("en-US")}},
                                         QJsonObject{{QStringLiteral("language"), QStringLiteral("ko-KR")}}}}};
    QStringList order;
    for (const auto &l : PlayStoreSnapshot::parseListings(answer, QStringLiteral("ko-KR")))
        order << l.language;
    EXPECT_EQ(order, (QStringList{QStringLiteral("ko-KR"), QStringLiteral("en-US"), QStringLiteral("ja-JP")}));
    order.clear();
    for (const auto &l : PlayStoreSnapshot::parseListings(answer))
        order << l.language;
    EXPECT_EQ(order, (QStringList{QStringLiteral("ja-JP"), QStringLiteral("en-US"), QStringLiteral("ko-KR")}));
}

TEST(PlayStoreHelpers, ReleaseBodyWritesFractionOnlyForStagedStatusesAndCutsNotes) {
    PlayStoreReleaseDraft draft;
    draft.track = QStringLiteral("beta");
    draft.versionCodes = {QStringLiteral("41"), QStringLiteral("42")};
    draft.userFraction = 0.2;
    draft.releaseName = QStringLiteral("  2.0 \n");
    draft.notes = QString(600, QChar(0xAC00));
    draft.status = PlayStoreTrackStatus{PlayStoreTrackStatus::Kind::completed, {}};
    QJsonObject release = PlayStoreClient::releaseBody(draft).value(QLatin1String("releases")).toArray().at(0).toObject();
    EXPECT_FALSE(release.contains(QLatin1String("userFraction")));
    EXPECT_EQ(release.value(QLatin1String("name")), QStringLiteral("2.0"));
    EXPECT_EQ(release.value(QLatin1String("versionCodes")).toArray(), QJsonArray({QStringLiteral("41"), QStringLiteral("42")}));
    EXPECT_EQ(release.value(QLatin1String("releaseNotes")).toArray().at(0).toObject().value(QLatin1String("text")).toString().size(), 500);

    draft.status = PlayStoreTrackStatus{PlayStoreTrackStatus::Kind::halted, {}};
    draft.notes = QStringLiteral(" \n\t ");
    draft.releaseName = QStringLiteral("   ");
    release = PlayStoreClient::releaseBody(draft).value(QLatin1String("releases")).toArray().at(0).toObject();
    EXPECT_EQ(release.value(QLatin1String("userFraction")).toDouble(), 0.2);
    EXPECT_EQ(release.value(QLatin1String("status")), QStringLiteral("halted"));
    EXPECT_FALSE(release.contains(QLatin1String("releaseNotes")));
    EXPECT_FALSE(release.contains(QLatin1String("name")));
    // Sorted keys, "/" as it is.
    EXPECT_EQ(PlayStoreClient::jsonBytes(PlayStoreClient::trackConfigBody(QStringLiteral("a/b"), QStringLiteral("CLOSED_TESTING"),
                                                                          QStringLiteral("DEFAULT"))),
              QByteArray(R"({"formFactor":"DEFAULT","track":"a/b","type":"CLOSED_TESTING"})"));
}

TEST(PlayStoreHelpers, UploadTrackerReportsByBytesOncePerPercentAndEveryFinishedFile) {
    QTemporaryDir dir;
    auto write = [&dir](const char *name, qint64 size) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(size, 'x'));
        return path;
    };
    QList<PlayStoreUploadProgress> reports;
    auto sink = [&reports](const PlayStoreUploadProgress &p) { reports << p; };

    PlayStoreUploadTracker none({}, sink);
    none.progress(10);
    EXPECT_EQ(reports.value(0), (PlayStoreUploadProgress{0, 0, 1.0}));

    reports.clear();
    PlayStoreUploadTracker empty({write("a", 0), write("b", 0)}, sink);
    empty.fileFinished(0);
    empty.fileFinished(0);
    empty.fileFinished(0); // one more than the batch: done stays at the total
    ASSERT_EQ(reports.size(), 3);
    EXPECT_EQ(reports[0], (PlayStoreUploadProgress{1, 2, 0.5}));
    EXPECT_EQ(reports[2], (PlayStoreUploadProgress{2, 2, 1.0}));

    reports.clear();
    PlayStoreUploadTracker bytes({write("c", 1000), write("d", 1000), QStringLiteral("/no/such/file")}, sink);
    bytes.progress(5);    // 0.25 %: below one percent, not reported
    bytes.progress(300);  // 15 %
    bytes.progress(301);  // a hair more: not reported
    bytes.progress(100);  // fell (a retried file): not reported
    bytes.fileFinished(1000);
    bytes.progress(500);
    ASSERT_EQ(reports.size(), 3);
    EXPECT_EQ(reports[0], (PlayStoreUploadProgress{0, 3, 0.15}));
    EXPECT_EQ(reports[1], (PlayStoreUploadProgress{1, 3, 0.5}));
    EXPECT_EQ(reports[2], (PlayStoreUploadProgress{1, 3, 0.75}));
}

TEST(PlayStoreEdit, InsertWithoutIdFailsAndExpiryFollowsTheServerClock) {
    ConsoleRig rig;
    rig.api.serverClockAhead = 60;
    rig.api.editLifetime = 3600;
    auto client = PlayStoreClient::makeHTTP(rig.config, rig.services());
    const PlayStoreClient::OpenEdit edit =
        SyncWait::run(PlayPublisher::openEdit(*client, rig.api.package, rig.now, {}));
    EXPECT_EQ(edit.id, QStringLiteral("edit-1"));
    ASSERT_TRUE(edit.expiry);
    // The server's expiry lies an hour after its own Date; locally that is an hour after now.
    EXPECT_EQ(*edit.expiry, rig.clock.addSecs(3600));
    EXPECT_NO_THROW(edit.ensureNotExpired(rig.clock.addSecs(3599)));
    EXPECT_THROW(edit.ensureNotExpired(rig.clock.addSecs(3600)), PlayAPI::SessionError);

    for (const QByteArray &body : {QByteArray(R"({"expiryTimeSeconds":"99"})"), QByteArray(R"({"id":""})")}) {
        rig.api.insertReply = FakeWebServer::Reply::json(200, body);
        const auto failure = consoleFailureOf(PlayPublisher::openEdit(*client, rig.api.package, rig.now, {}));
        EXPECT_EQ(consoleDescribeOf(failure), QStringLiteral("Google Play API 응답을 해석하지 못했습니다: 편집 ID(id)가 응답에 없습니다."));
    }
    for (const QByteArray &body : {QByteArray(R"({"id":"e","expiryTimeSeconds":"0"})"),
                                   QByteArray(R"({"id":"e","expiryTimeSeconds":-5})"), QByteArray(R"({"id":"e"})")}) {
        rig.api.insertReply = FakeWebServer::Reply::json(200, body);
        EXPECT_FALSE(SyncWait::run(PlayPublisher::openEdit(*client, rig.api.package, rig.now, {})).expiry)
            << body.constData();
    }
}

TEST(PlayStoreRead, SnapshotReadsListingsEightImageTypesTracksAndBundlesThenDropsTheEdit) {
    ConsoleRig rig;
    rig.api.listings = QJsonArray{
        QJsonObject{{QStringLiteral("language"), QStringLiteral("ko-KR")}, {QStringLiteral("title"), QStringLiteral("데모")}},
        QJsonObject{{QStringLiteral("language"), QStringLiteral("en-US")}, {QStringLiteral("title"), QStringLiteral("Demo")}}};
    rig.api.images[QStringLiteral("en-US")][QStringLiteral("icon")] = consoleImagesOf({"icon-1"}).value(QLatin1String("images")).toArray();
    rig.api.bundleList = QJsonArray{QJsonObject{{QStringLiteral("versionCode"), 7}},
                                    QJsonObject{{QStringLiteral("versionCode"), 12}, {QStringLiteral("sha256"), QStringLiteral("h")}}};

    const PlayStoreSnapshot snapshot =
        SyncWait::run(PlayStoreClient::readSnapshot(QStringLiteral(" \tcom.demo.app "), rig.config, rig.services()));
    EXPECT_EQ(snapshot.packageName, QStringLiteral("com.demo.app"));
    ASSERT_EQ(snapshot.listings.size(), 2);
    EXPECT_EQ(snapshot.listings[0].texts.value(PlayStoreField::title), QStringLiteral("데모"));
    // ko-KR has no image at all; en-US has only an icon.
    EXPECT_EQ(snapshot.images.keys(), QStringList{QStringLiteral("en-US")});
    EXPECT_EQ(snapshot.images.value(QStringLiteral("en-US")).keys(), QList<PlayStoreImageType>{PlayStoreImageType::icon});
    EXPECT_EQ(snapshot.tracks.size(), 3);
    ASSERT_EQ(snapshot.bundles.size(), 2);
    EXPECT_EQ(snapshot.bundles[0].versionCode, 12);
    EXPECT_EQ(snapshot.fetchedAt, rig.clock);

    const QStringList requests = rig.requestsAfterInsert();
    // 3 + 8 per language, one after another, images in the fixed type order.
    ASSERT_GE(requests.size(), 3 + 16);
    EXPECT_EQ(requests[0], QStringLiteral("GET edit-1/listings"));
    EXPECT_EQ(requests[1], QStringLiteral("GET edit-1/listings/ko-KR/icon"));
    EXPECT_EQ(requests[2], QStringLiteral("GET edit-1/listings/ko-KR/featureGraphic"));
    EXPECT_EQ(requests[8], QStringLiteral("GET edit-1/listings/ko-KR/tvBanner"));
    EXPECT_EQ(requests[17], QStringLiteral("GET edit-1/tracks"));
    EXPECT_EQ(requests[18], QStringLiteral("GET edit-1/bundles"));
    EXPECT_FALSE(rig.gate.holder());
    EXPECT_TRUE(consoleWaitFor([&] { return rig.api.deletedEdits == QStringList{QStringLiteral("edit-1")}; }));
    EXPECT_TRUE(rig.api.committedEdits.isEmpty());
    EXPECT_TRUE(rig.api.problems.isEmpty()) << rig.api.problems.join(QLatin1Char('\n')).toStdString();
}

TEST(PlayStoreRead, BlankPackageSendsNothingAndALateFailureStillDropsTheEditAndFreesTheGate) {
    ConsoleRig rig;
    const auto blank = consoleFailureOf(PlayStoreClient::readSnapshot(QStringLiteral(" \t "), rig.config, rig.services()));
    EXPECT_EQ(consoleDescribeOf(blank), QStringLiteral("패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요."));
    EXPECT_TRUE(rig.api.server().requests().isEmpty());
    EXPECT_EQ(rig.google.grantsIssued(), 0);

    rig.api.bundlesListReply = FakeWebServer::Reply::json(
        500, R"({"error":{"code":500,"status":"INTERNAL","message":"Internal error encountered."}})");
    const auto failure = consoleFailureOf(PlayStoreClient::readSnapshot(rig.api.package, rig.config, rig.services()));
    EXPECT_EQ(consoleMessageOf(failure), QStringLiteral("Google Play 서버에 문제가 있습니다. 잠시 뒤 다시 시도하세요."));
    // No listings: the three reads after the insert.
    EXPECT_EQ(rig.requestsAfterInsert().mid(0, 3),
              (QStringList{QStringLiteral("GET edit-1/listings"), QStringLiteral("GET edit-1/tracks"),
                           QStringLiteral("GET edit-1/bundles")}));
    EXPECT_FALSE(rig.gate.holder());
    EXPECT_TRUE(consoleWaitFor([&] { return rig.api.deletedEdits.size() == 1; }));
}

TEST(PlayStoreRead, ReviewsPageByTokenAndStopAtARepeatedTokenOrTheThirdPage) {
    ConsoleRig rig;
    rig.api.reviewPages = {consoleReviewPage(QStringLiteral("r1"), QStringLiteral("page:1")),
                           consoleReviewPage(QStringLiteral("r2"), QStringLiteral("page:1"))};
    PlayStoreReviewList read = SyncWait::run(PlayStoreClient::readReviews(rig.api.package, rig.config, rig.services()));
    QList<PlayStoreReview> reviews = read.reviews;
    ASSERT_EQ(reviews.size(), 2);
    EXPECT_EQ(reviews[0].text, QStringLiteral("좋아요"));
    EXPECT_EQ(reviews[1].reviewId, QStringLiteral("r2"));
    EXPECT_EQ(rig.api.reviewQueries.size(), 2);
    EXPECT_FALSE(read.more) << "a repeated token is the end, not more";

    rig.api.reviewQueries.clear();
    rig.api.reviewPages = {consoleReviewPage(QStringLiteral("a"), QStringLiteral("page:1")),
                           consoleReviewPage(QStringLiteral("b"), QStringLiteral("page:2")),
                           consoleReviewPage(QStringLiteral("c"), QStringLiteral("page:3")), consoleReviewPage(QStringLiteral("d"), {})};
    read = SyncWait::run(PlayStoreClient::readReviews(rig.api.package, rig.config, rig.services()));
    EXPECT_EQ(read.reviews.size(), 3);
    EXPECT_TRUE(read.more) << "Google offered a fourth page: the list says there is more";
    ASSERT_EQ(rig.api.reviewQueries.size(), 3);
    EXPECT_FALSE(rig.api.reviewQueries[0].hasQueryItem(QStringLiteral("token")));
    for (const QUrlQuery &q : rig.api.reviewQueries)
        EXPECT_EQ(q.queryItemValue(QStringLiteral("maxResults")), QStringLiteral("100"));
    EXPECT_EQ(rig.api.reviewQueries[2].queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded), QStringLiteral("page:2"));
    EXPECT_FALSE(rig.gate.holder());
    EXPECT_TRUE(rig.api.problems.isEmpty()) << rig.api.problems.join(QLatin1Char('\n')).toStdString();
}

TEST(PlayStoreWrite, ReleaseTrimsThePackageKeepsTheTrackAndCommitsWithTheConfigsChoices) {
    ConsoleRig rig;
    rig.api.tracks << QStringLiteral(" qa;1");
    rig.config.changesNotSentForReview = true;
    rig.config.inReviewBehavior = QStringLiteral("CANCEL_IN_REVIEW_AND_SUBMIT");
    PlayStoreReleaseDraft draft;
    draft.packageName = QStringLiteral(" com.demo.app\t");
    draft.track = QStringLiteral(" qa;1");
    draft.versionCodes = {QStringLiteral("42")};
    draft.status = PlayStoreTrackStatus{PlayStoreTrackStatus::Kind::completed, {}};
    SyncWait::run(PlayStoreClient::release(draft, rig.config, rig.services()));

    const QStringList requests = rig.requestsAfterInsert();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0], QStringLiteral("PUT edit-1/tracks/%20qa%3B1"));
    EXPECT_EQ(requests[1], QStringLiteral("POST edit-1:commit"));
    EXPECT_EQ(rig.api.lastTrackBody.value(QLatin1String("track")), QStringLiteral(" qa;1"));
    ASSERT_EQ(rig.api.commitQueries.size(), 1);
    EXPECT_EQ(rig.api.commitQueries[0].query(), QStringLiteral("changesInReviewBehavior=CANCEL_IN_REVIEW_AND_SUBMIT&changesNotSentForReview=true"));
    EXPECT_FALSE(rig.gate.holder());

    // The edit expires between the track write and the commit: nothing is committed.
    ConsoleRig late;
    int calls = 0;
    late.now = [&late, &calls] { return ++calls >= 3 ? late.clock.addSecs(7200) : late.clock; };
    draft.track = QStringLiteral("qa");
    const auto failure = consoleFailureOf(PlayStoreClient::release(draft, late.config, late.services()));
    EXPECT_TRUE(consoleMessageOf(failure).startsWith(QStringLiteral("Play 편집 세션이 만료되었습니다 (만료 ")));
    EXPECT_TRUE(late.api.commitQueries.isEmpty());
    EXPECT_EQ(late.api.lastTrackBody.value(QLatin1String("track")), QStringLiteral("qa"));
    EXPECT_FALSE(late.gate.holder());
}

TEST(PlayStoreWrite, CreateTrackTrimsTheNameAndTheReplyFallsBackToTheTextSent) {
    ConsoleRig rig;
    EXPECT_EQ(consoleDescribeOf(consoleFailureOf(PlayStoreClient::createTrack(QStringLiteral(" "), QStringLiteral("\n"), rig.config, rig.services()))),
              QStringLiteral("패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요."));
    EXPECT_EQ(consoleDescribeOf(consoleFailureOf(PlayStoreClient::createTrack(rig.api.package, QStringLiteral(" \n"), rig.config, rig.services()))),
              QStringLiteral("새 비공개 테스트 트랙 이름을 입력하세요."));
    SyncWait::run(PlayStoreClient::createTrack(rig.api.package, QStringLiteral("friends\n"), rig.config, rig.services()));
    ASSERT_EQ(rig.api.createdTracks.size(), 1);
    EXPECT_EQ(rig.api.createdTracks[0],
              (QJsonObject{{QStringLiteral("track"), QStringLiteral("friends")}, {QStringLiteral("type"), QStringLiteral("CLOSED_TESTING")},
                           {QStringLiteral("formFactor"), QStringLiteral("DEFAULT")}}));
    EXPECT_EQ(rig.api.commitQueries.value(0).query(), QStringLiteral("changesInReviewBehavior=ERROR_IF_IN_REVIEW"));

    const PlayStoreReviewReply echoed = SyncWait::run(
        PlayStoreClient::reply(rig.api.package, QStringLiteral("gp:1/2"), QStringLiteral(" 고맙습니다 "), rig.config, rig.services()));
    EXPECT_EQ(echoed.text, QStringLiteral(" 고맙습니다 "));
    EXPECT_EQ(echoed.lastModified, QDateTime::fromSecsSinceEpoch(1700000000, QTimeZone::utc()));
    rig.api.replyAnswer = FakeWebServer::Reply::json(200, "{}");
    const PlayStoreReviewReply fallback = SyncWait::run(
        PlayStoreClient::reply(rig.api.package, QStringLiteral("r"), QStringLiteral("네"), rig.config, rig.services()));
    EXPECT_EQ(fallback, (PlayStoreReviewReply{QStringLiteral("네"), rig.clock}));
    EXPECT_EQ(rig.api.replyBodies.size(), 2);
    EXPECT_FALSE(rig.gate.holder());
    EXPECT_TRUE(rig.api.problems.isEmpty()) << rig.api.problems.join(QLatin1Char('\n')).toStdString();
}


TEST(PlayStoreApply, APlanRunsListingsTextsAndImagesInOrderInOneCommittedEdit) {
    ConsoleRig rig;
    rig.api.images[QStringLiteral("ko-KR")][QStringLiteral("phoneScreenshots")] =
        consoleImagesOf({"old-1", "old-2", "old-3"}).value(QLatin1String("images")).toArray();
    const QString jpg = rig.file(QStringLiteral("shot.JPG"), QByteArray(3000, 'j'));
    const QString webp = rig.file(QStringLiteral("shot.webp"), QByteArray(1000, 'w'));

    PlayStoreSync::Plan plan;
    plan.newListings = {PlayStoreSync::NewListing{QStringLiteral("ja-JP"), {{PlayStoreField::title, QStringLiteral("デモ")}}}};
    plan.textChanges = {consoleTextChange(QStringLiteral("ko-KR"), PlayStoreField::title, QStringLiteral("새 이름")),
                        consoleTextChange(QStringLiteral("ko-KR"), PlayStoreField::video, QStringLiteral("https://youtu.be/x"))};
    // Ids listed and the order kept: only those ids go, no delete-all.
    plan.imageChanges = {consoleImageChange(QStringLiteral("ko-KR"), PlayStoreImageType::phoneScreenshots,
                                            {QStringLiteral("old-1"), QStringLiteral("old-3")}, false, {jpg, webp})};
    plan.problems = {QStringLiteral("무시되는 메모")};
    PlayStoreSnapshot snapshot;
    snapshot.packageName = rig.api.package;

    QList<PlayStoreUploadProgress> reports;
    const PlayStoreAPI api = PlayStoreAPI::live(rig.services());
    const PlayStoreCommitResult result = SyncWait::run(
        api.apply(plan, snapshot, rig.config, [&reports](const PlayStoreUploadProgress &p) { reports << p; }, {}));
    EXPECT_EQ(result, PlayStoreCommitResult::sentForReview);

    EXPECT_EQ(rig.api.storeLog,
              (QStringList{QStringLiteral("PUT listings/ja-JP"), QStringLiteral("PATCH listings/ko-KR"),
                           QStringLiteral("PATCH listings/ko-KR"), QStringLiteral("DELETE listings/ko-KR/phoneScreenshots/old-1"),
                           QStringLiteral("DELETE listings/ko-KR/phoneScreenshots/old-3"),
                           QStringLiteral("POST listings/ko-KR/phoneScreenshots"),
                           QStringLiteral("POST listings/ko-KR/phoneScreenshots")}));
    EXPECT_EQ(rig.api.listingBodies[1],
              (QJsonObject{{QStringLiteral("language"), QStringLiteral("ko-KR")}, {QStringLiteral("title"), QStringLiteral("새 이름")}}));
    EXPECT_EQ(rig.api.imageUploads, (QStringList{QStringLiteral("ko-KR/phoneScreenshots image/jpeg 3000"),
                                                 QStringLiteral("ko-KR/phoneScreenshots image/png 1000")}));
    // Each uploaded image is held under an address of its own, as Google's image host gives.
    QStringList addresses;
    for (const QJsonValue &image : rig.api.images[QStringLiteral("ko-KR")][QStringLiteral("phoneScreenshots")])
        addresses << image.toObject().value(QLatin1String("url")).toString();
    addresses.removeDuplicates();
    EXPECT_EQ(addresses.size(), rig.api.images[QStringLiteral("ko-KR")][QStringLiteral("phoneScreenshots")].size());
    EXPECT_EQ(rig.api.uploadedImages.value(QStringLiteral("img-1")).size(), 3000);
    EXPECT_EQ(rig.api.committedEdits, QStringList{QStringLiteral("edit-1")});
    EXPECT_EQ(rig.api.commitQueries[0].query(), QStringLiteral("changesInReviewBehavior=ERROR_IF_IN_REVIEW"));
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last(), (PlayStoreUploadProgress{2, 2, 1.0}));
    EXPECT_TRUE(std::any_of(reports.begin(), reports.end(),
                            [](const PlayStoreUploadProgress &p) { return p.done == 1 && p.fraction == 0.75; }));
    EXPECT_FALSE(rig.gate.holder());
    EXPECT_TRUE(rig.api.problems.isEmpty()) << rig.api.problems.join(QLatin1Char('\n')).toStdString();
}

TEST(PlayStoreApply, AnEmptyPlanStillCommitsAndAHeldReviewIsCommittedOnceMoreWithoutSending) {
    ConsoleRig rig;
    PlayStoreSnapshot snapshot;
    snapshot.packageName = rig.api.package;
    int reported = 0;
    auto count = [&reported](const PlayStoreUploadProgress &) { ++reported; };
    EXPECT_EQ(SyncWait::run(PlayStoreClient::applyPlan({}, {}, {}, snapshot, rig.config, count, rig.services())),
              PlayStoreCommitResult::sentForReview);
    EXPECT_EQ(reported, 0);

    rig.api.commitReplies.push_back(FakeWebServer::Reply::json(
        400, R"({"error":{"code":400,"status":"FAILED_PRECONDITION","message":"Changes cannot be sent for review automatically. Please set the query parameter ChangesNotSentForReview to true."}})"));
    EXPECT_EQ(SyncWait::run(PlayStoreClient::applyPlan({}, {}, {}, snapshot, rig.config, count, rig.services())),
              PlayStoreCommitResult::playHeldReview);
    ASSERT_EQ(rig.api.commitQueries.size(), 3);
    EXPECT_FALSE(rig.api.commitQueries[1].hasQueryItem(QStringLiteral("changesNotSentForReview")));
    EXPECT_EQ(rig.api.commitQueries[2].queryItemValue(QStringLiteral("changesNotSentForReview")), QStringLiteral("true"));

    // Any other refusal is thrown at once; a gateway time-out may have committed: outcome unknown.
    rig.api.commitReplies.push_back(
        FakeWebServer::Reply::json(400, R"({"error":{"code":400,"status":"INVALID_ARGUMENT","message":"Bad."}})"));
    EXPECT_EQ(consoleMessageOf(consoleFailureOf(PlayStoreClient::applyPlan({}, {}, {}, snapshot, rig.config, count, rig.services()))),
              QStringLiteral("Google Play 가 이 변경을 받지 않았습니다. 값의 형식과 글자 수를 확인하세요."));
    rig.api.commitReplies.push_back(FakeWebServer::Reply::json(504, "Gateway Timeout"));
    const auto unknown = consoleFailureOf(PlayStoreClient::applyPlan({}, {}, {}, snapshot, rig.config, count, rig.services()));
    EXPECT_EQ(consoleMessageOf(unknown),
              QStringLiteral("Google Play 커밋 결과를 확인하지 못했습니다. 반영되었을 수 있으니 Play Console 에서 확인하세요."));
    EXPECT_EQ(rig.api.commitQueries.size(), 5);
    EXPECT_FALSE(rig.gate.holder());
}

TEST(PlayStoreApply, AFailedStepNamesWhatWasAppliedAndNothingIsCommitted) {
    ConsoleRig rig;
    PlayStoreSnapshot snapshot;
    snapshot.packageName = rig.api.package;
    const QList<PlayStoreSync::TextChange> texts{
        consoleTextChange(QStringLiteral("ko-KR"), PlayStoreField::title, QStringLiteral("가")),
        consoleTextChange(QStringLiteral("en-US"), PlayStoreField::title, QStringLiteral("A")),
        consoleTextChange(QStringLiteral("ja-JP"), PlayStoreField::shortDescription, QStringLiteral("説明"))};
    const FakeWebServer::Reply refused =
        FakeWebServer::Reply::json(400, R"({"error":{"code":400,"status":"INVALID_ARGUMENT","message":"Bad value."}})");
    rig.api.listingReplies = {FakeWebServer::Reply::json(200, "{}"), FakeWebServer::Reply::json(200, "{}"), refused};
    const auto third = consoleFailureOf(PlayStoreClient::applyPlan(texts, {}, {}, snapshot, rig.config, {}, rig.services()));
    // Nothing was committed: the languages are named as sent, never as applied; the failed step
    // with its field, since its language may be among those sent.
    EXPECT_EQ(consoleDescribeOf(third),
              QStringLiteral("편집에 보낸 언어: ko-KR · en-US · 실패: ja-JP · 짧은 설명 · 커밋하지 않아 Google Play 에는 아무것도 "
                             "반영되지 않았습니다.\nGoogle Play 가 이 변경을 받지 않았습니다. 값의 형식과 글자 수를 확인하세요."));
    EXPECT_EQ(rig.api.deletedEdits, QStringList{QStringLiteral("edit-1")}) << "the failed plan's edit is deleted";
    rig.api.listingReplies = {refused};
    const auto first = consoleFailureOf(PlayStoreClient::applyPlan(texts.mid(2), {}, {}, snapshot, rig.config, {}, rig.services()));
    EXPECT_TRUE(consoleDescribeOf(first).startsWith(QStringLiteral("ja-JP · 짧은 설명에서 적용하지 못했습니다.\n")));
    // A language sent and then a field of it refused names the language once as sent, and the
    // step once as the failure.
    rig.api.listingReplies = {FakeWebServer::Reply::json(200, "{}"), refused};
    const auto second = consoleFailureOf(PlayStoreClient::applyPlan(
        {texts[0], consoleTextChange(QStringLiteral("ko-KR"), PlayStoreField::fullDescription, QStringLiteral("길게"))}, {},
        {}, snapshot, rig.config, {}, rig.services()));
    EXPECT_TRUE(consoleDescribeOf(second).startsWith(QStringLiteral("편집에 보낸 언어: ko-KR · 실패: ko-KR · 긴 설명 · ")));

    const QString png = rig.file(QStringLiteral("icon.png"), QByteArray(100, 'p'));
    rig.api.imageUploadReplies.push_back(FakeWebServer::Reply::json(
        400, R"({"error":{"code":400,"status":"INVALID_ARGUMENT","message":"Image too small."}})"));
    const auto image = consoleFailureOf(PlayStoreClient::applyPlan(
        texts.mid(0, 1), {consoleImageChange(QStringLiteral("ko-KR"), PlayStoreImageType::icon, {}, false, {png})}, {},
        snapshot, rig.config, {}, rig.services()));
    EXPECT_EQ(consoleMessageOf(image), QStringLiteral("ko-KR · 아이콘: Google Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · "
                                               "비율 · 형식 · 용량)을 확인하세요."));
    EXPECT_TRUE(consoleDescribeOf(image).startsWith(QStringLiteral("편집에 보낸 언어: ko-KR · 실패: ko-KR · 아이콘 · ")));
    // The line under it does not name the image again.
    EXPECT_TRUE(consoleDescribeOf(image).endsWith(QStringLiteral(
        "반영되지 않았습니다.\nGoogle Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · 비율 · 형식 · 용량)을 확인하세요.")))
        << consoleDescribeOf(image).toStdString();

    // Expired before the commit: no commit is sent.
    int calls = 0;
    rig.now = [&rig, &calls] { return ++calls >= 2 ? rig.clock.addSecs(7200) : rig.clock; };
    const auto expired = consoleFailureOf(PlayStoreClient::applyPlan({}, {}, {}, snapshot, rig.config, {}, rig.services()));
    EXPECT_TRUE(consoleMessageOf(expired).startsWith(QStringLiteral("Play 편집 세션이 만료되었습니다")));
    EXPECT_TRUE(rig.api.commitQueries.isEmpty());
    EXPECT_TRUE(rig.api.committedEdits.isEmpty());
    EXPECT_EQ(rig.api.deletedEdits.size(), 5) << "every failed plan deleted its edit";
    EXPECT_FALSE(rig.gate.holder());
}

TEST(PlayStoreApply, ReplaceAllWithoutIdsDeletesTheTypeAndRebuildsItInTheNewOrder) {
    ConsoleRig rig;
    rig.api.images[QStringLiteral("en-US")][QStringLiteral("tvBanner")] = consoleImagesOf({"b1"}).value(QLatin1String("images")).toArray();
    const QString a = rig.file(QStringLiteral("a.png"), QByteArray(10, 'a'));
    const QString b = rig.file(QStringLiteral("b.jpeg"), QByteArray(20, 'b'));
    PlayStoreSync::ImageChange change = consoleImageChange(QStringLiteral("en-US"), PlayStoreImageType::tvBanner, {}, true, {a});
    change.items = {PlayStoreImageItem::remote(QStringLiteral("b1")),
                    PlayStoreImageItem::restaged(QStringLiteral("b1"), b, QStringLiteral("b.jpeg")),
                    PlayStoreImageItem::local(a, QStringLiteral("a.png"))};
    change.staged = PlayStoreImageItem::stagedItems(change.items);
    PlayStoreSnapshot snapshot;
    snapshot.packageName = rig.api.package;
    // The new order still holds an image only Google Play has: the delete-all would lose it, so
    // the plan is refused before anything is sent.
    const auto lost = consoleFailureOf(PlayStoreClient::applyPlan({}, {change}, {}, snapshot, rig.config, {}, rig.services()));
    EXPECT_TRUE(consoleMessageOf(lost).startsWith(QStringLiteral("en-US · TV 배너: 새 순서에 Google Play 에만 있는 이미지가 있어")))
        << consoleMessageOf(lost).toStdString();
    EXPECT_TRUE(rig.api.server().requests().isEmpty());

    change.items.removeFirst();
    SyncWait::run(PlayStoreClient::applyPlan({}, {change}, {}, snapshot, rig.config, {}, rig.services()));
    EXPECT_EQ(rig.api.storeLog, (QStringList{QStringLiteral("DELETE listings/en-US/tvBanner"), QStringLiteral("POST listings/en-US/tvBanner"),
                                             QStringLiteral("POST listings/en-US/tvBanner")}));
    EXPECT_EQ(rig.api.imageUploads, (QStringList{QStringLiteral("en-US/tvBanner image/jpeg 20"),
                                                 QStringLiteral("en-US/tvBanner image/png 10")}));
    EXPECT_TRUE(rig.api.problems.isEmpty()) << rig.api.problems.join(QLatin1Char('\n')).toStdString();
}

TEST(PlayStoreKey, TheVaultsGoogleEntryComesFirstAnotherKindFallsBackToTheKeyFile) {
    ConsoleRig rig;
    Defaults defaults(rig.dir.filePath(QStringLiteral("defaults.json")));
    InMemoryKeyVaultBackend backend;
    QFile keyFile(rig.config.serviceAccountPath);
    keyFile.open(QIODevice::ReadOnly);
    const QByteArray keyBody = keyFile.readAll();

    KeyVaultEntry google;
    google.id = QStringLiteral("google.") + consoleEmail;
    google.kind = KeyVaultEntry::Kind::googleServiceAccount;
    google.storedInVault = true;
    google.googleClientEmail = consoleEmail;
    KeyVault::upsert(google, defaults);
    backend.store(keyBody, google.id);
    KeyVaultEntry apple;
    apple.id = QStringLiteral("apple.ABC123");
    apple.kind = KeyVaultEntry::Kind::appleP8;
    KeyVault::upsert(apple, defaults);

    PlayStoreClient::Services services = rig.services();
    services.keys = PlayPublisher::KeySource{&defaults, &backend};
    rig.api.reviewPages = {consoleReviewPage(QStringLiteral("r1"), {})};

    // The vault's body, with no key file at all.
    PlayPublishConfig fromVault = rig.config;
    fromVault.serviceAccountPath.clear();
    fromVault.serviceAccountEntryID = google.id;
    EXPECT_EQ(SyncWait::run(PlayStoreClient::readReviews(rig.api.package, fromVault, services)).reviews.size(), 1);

    // An App Store Connect entry is no Play key: the key file is used.
    PlayPublishConfig appleEntry = rig.config;
    appleEntry.serviceAccountEntryID = apple.id;
    EXPECT_EQ(SyncWait::run(PlayStoreClient::readReviews(rig.api.package, appleEntry, services)).reviews.size(), 1);

    // Neither: the settings' own sentence, and nothing is sent.
    const int sent = int(rig.api.server().requests().size());
    PlayPublishConfig none = appleEntry;
    none.serviceAccountPath.clear();
    const auto failure = consoleFailureOf(PlayStoreClient::readReviews(rig.api.package, none, services));
    EXPECT_EQ(consoleMessageOf(failure), none.serviceAccountFileProblem()->text());
    EXPECT_EQ(rig.api.server().requests().size(), sent);
}
