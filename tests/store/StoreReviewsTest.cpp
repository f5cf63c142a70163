#include "base/DateText.h"
#include "platform/ByteCountText.h"
#include "platform/SyncWait.h"
#include "store/StoreConnectAPI.h"
#include "store/StoreCustomerReview.h"
#include "support/appstoreconnect/ConnectKeySet.h"
#include "support/appstoreconnect/FakeListingAPI.h"
#include "support/DisplayLanguage.h"
#include "support/ScopedTimeZone.h"
#include "support/credentials/TestKeys.h"
#include "ui/ReviewCards.h"
#include "ui/VeskLabel.h"

#include <QJsonDocument>
#include <QLocale>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {
struct ReviewRig : ConnectKeySet {
    FakeListingAPI fake{TestKeys::p256().publicPem, issuer(), keyID()};
    ReviewRig() { fake.seedListing(); }
    QList<StoreCustomerReview> list(int pages) {
        return SyncWait::run(StoreConnect::customerReviews(QStringLiteral("A1"), pages, credentials,
                                                           connectionTo(fake.baseURL())));
    }
    QList<FakeWebServer::Request> reviewRequests() {
        return fake.api().requestsTo(QStringLiteral("/v1/apps/A1/customerReviews"));
    }
};

StoreCustomerReview reviewOf(const QString &id, int rating, const char *created, bool answered = false) {
    StoreCustomerReview review;
    review.id = id;
    review.rating = rating;
    if (created) review.createdDate = QDateTime::fromString(QString::fromLatin1(created), Qt::ISODate);
    if (answered) review.response = StoreReviewResponse{QStringLiteral("P") + id, QStringLiteral("thanks"), {}, {}};
    return review;
}

QStringList idsOf(const QList<StoreCustomerReview> &reviews) {
    QStringList ids;
    for (const StoreCustomerReview &review : reviews)
        ids << review.id;
    return ids;
}
} // namespace

TEST(StoreReviews, listingFollowsPagesUpToTheLimitNewestFirstWithResponses) {
    ReviewRig rig;
    rig.fake.addReviews(450);
    rig.fake.responses.insert(QStringLiteral("RESP-1"), {QStringLiteral("RESP-1"), QStringLiteral("고맙습니다"),
                                                          QStringLiteral("PUBLISHED")});
    rig.fake.reviews[0].responseID = QStringLiteral("RESP-1");
    const QList<StoreCustomerReview> reviews = rig.list(2);
    EXPECT_EQ(rig.fake.problems(), QStringList());
    ASSERT_EQ(reviews.size(), 400); // two pages of 200; the third is never asked for
    EXPECT_EQ(rig.reviewRequests().size(), 2);
    const QUrlQuery first(rig.reviewRequests().first().url.query(QUrl::FullyDecoded));
    EXPECT_EQ(first.queryItemValue(QStringLiteral("limit")), QStringLiteral("200"));
    ASSERT_TRUE(reviews[0].response);
    EXPECT_EQ(reviews[0].response->responseBody, QStringLiteral("고맙습니다"));
    EXPECT_TRUE(reviews[0].response->isPublished());
    EXPECT_FALSE(reviews[1].response);
    EXPECT_EQ(reviews[0].id, rig.fake.reviews[0].id);
    EXPECT_TRUE(reviews[0].createdDate);
}

TEST(StoreReviews, aZeroLimitAsksNothingAndAFailedPageFailsTheList) {
    ReviewRig rig;
    rig.fake.addReviews(250);
    EXPECT_TRUE(rig.list(0).isEmpty());
    EXPECT_TRUE(rig.reviewRequests().isEmpty());

    int seen = 0;
    rig.fake.api().intercept = [&seen, inner = rig.fake.api().intercept](const FakeWebServer::Request &request)
        -> std::optional<FakeWebServer::Reply> {
        if (request.url.path().endsWith(QLatin1String("/customerReviews")) && ++seen >= 2)
            return FakeConnectAPI::error(500, QStringLiteral("UNEXPECTED_ERROR"), QStringLiteral("An unexpected error occurred."));
        return inner(request);
    };
    EXPECT_THROW(rig.list(5), AppleConnectClient::ClientError);
}

TEST(StoreReviews, aNextLinkToAnotherServerIsRefused) {
    ReviewRig rig;
    rig.fake.addReviews(2);
    rig.fake.api().intercept = [inner = rig.fake.api().intercept](const FakeWebServer::Request &request)
        -> std::optional<FakeWebServer::Reply> {
        if (!request.url.path().endsWith(QLatin1String("/customerReviews"))) return inner(request);
        return FakeWebServer::Reply::json(
            200, R"({"data":[],"links":{"next":"https://elsewhere.example/v1/apps/A1/customerReviews?cursor=1"}})");
    };
    EXPECT_THROW(rig.list(5), AppleConnectClient::ClientError);
}

TEST(StoreReviews, pagesAreReadLeniently) {
    const QByteArray body = R"({
      "data": [
        {"type": "customerReviews", "id": "1", "attributes": {"rating": "+4", "title": "t", "territory": "KOR",
         "createdDate": "2026-01-02T03:04:05.123Z"},
         "relationships": {"response": {"data": {"type": "customerReviewResponses", "id": "X"}}}},
        {"id": "2", "attributes": {"rating": "4a"},
         "relationships": {"response": {"data": {"type": "customerReviewResponses", "id": "missing"}}}},
        {"type": "apps", "id": "3"},
        {"type": "customerReviews", "id": "4"}
      ],
      "included": [
        {"type": "customerReviewResponses", "id": "X", "attributes": {"responseBody": "first", "state": "published"}},
        {"type": "customerReviewResponses", "id": "X", "attributes": {"responseBody": "second"}}
      ]})";
    const QList<StoreCustomerReview> reviews = StoreCustomerReview::parsePage(body);
    ASSERT_EQ(idsOf(reviews), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")}));
    EXPECT_EQ(reviews[0].rating, 4);
    ASSERT_TRUE(reviews[0].response);
    EXPECT_EQ(reviews[0].response->responseBody, QStringLiteral("first"));
    EXPECT_TRUE(reviews[0].response->isPublished());
    ASSERT_TRUE(reviews[0].createdDate);
    EXPECT_EQ(reviews[1].rating, 0);
    EXPECT_FALSE(reviews[1].response);
    EXPECT_EQ(reviews[2].rating, 0);
    EXPECT_TRUE(StoreCustomerReview::parsePage("not json").isEmpty());
}

TEST(StoreReviews, respondingPostsTheResponseAndDeletingRemovesIt) {
    ReviewRig rig;
    rig.fake.addReviews(1);
    const StoreReviewResponse response = SyncWait::run(StoreConnect::respond(
        QStringLiteral("R1"), QStringLiteral("감사합니다"), rig.credentials, rig.connectionTo(rig.fake.baseURL())));
    EXPECT_EQ(rig.fake.problems(), QStringList());
    EXPECT_EQ(response.responseBody, QStringLiteral("감사합니다"));
    EXPECT_EQ(response.state, QStringLiteral("PENDING_PUBLISH"));
    ASSERT_FALSE(response.id.isEmpty());
    EXPECT_EQ(rig.fake.reviews[0].responseID, response.id);
    SyncWait::run(StoreConnect::deleteResponse(response.id, rig.credentials, rig.connectionTo(rig.fake.baseURL())));
    EXPECT_FALSE(rig.fake.reviews[0].responseID);
}

TEST(StoreReviews, anAnswerWithoutAResourceGivesALocalPendingResponse) {
    ReviewRig rig;
    rig.fake.failOnce.insert(QStringLiteral("POST /v1/customerReviewResponses"), FakeWebServer::Reply::json(201, "{}"));
    // The fake judges tokens by the real clock: the time stands still at a real moment.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    AppleConnectClient::Connection connection = rig.connectionTo(rig.fake.baseURL());
    connection.now = [now] { return now; };
    const StoreReviewResponse response =
        SyncWait::run(StoreConnect::respond(QStringLiteral("R1"), QStringLiteral("hi"), rig.credentials, connection));
    EXPECT_EQ(response, (StoreReviewResponse{QString(), QStringLiteral("hi"), now, QStringLiteral("PENDING_PUBLISH")}));
}

TEST(StoreReviews, filterKeepsAndOrdersAsChosen) {
    QList<StoreCustomerReview> reviews{reviewOf(QStringLiteral("a"), 3, "2026-01-01T00:00:00Z"),
                                       reviewOf(QStringLiteral("b"), 5, nullptr, true),
                                       reviewOf(QStringLiteral("c"), 3, "2026-03-01T00:00:00Z", true),
                                       reviewOf(QStringLiteral("d"), 1, "2026-02-01T00:00:00Z")};
    reviews[0].reviewerNickname = QStringLiteral("apple fan");
    reviews[2].body = QStringLiteral("LOVE the APPLE sync");
    reviews[3].territory = QStringLiteral("apple");
    const auto run = [&](StoreReviewFilter filter) { return idsOf(filter.apply(reviews)); };
    const auto L = [](std::initializer_list<const char *> ids) {
        QStringList list;
        for (const char *id : ids)
            list << QString::fromLatin1(id);
        return list;
    };
    StoreReviewFilter filter;
    EXPECT_EQ(run(filter), L({"c", "d", "a", "b"})); // undated last
    filter.sort = StoreReviewFilter::Sort::oldest;
    EXPECT_EQ(run(filter), L({"b", "a", "d", "c"}));
    filter.sort = StoreReviewFilter::Sort::lowest;
    EXPECT_EQ(run(filter), L({"d", "c", "a", "b"})); // equal ratings newest first
    filter.sort = StoreReviewFilter::Sort::highest;
    EXPECT_EQ(run(filter), L({"b", "c", "a", "d"}));
    filter = {};
    filter.reply = StoreReviewFilter::Reply::unanswered;
    EXPECT_EQ(run(filter), L({"d", "a"}));
    filter.reply = StoreReviewFilter::Reply::answered;
    filter.stars = 3;
    EXPECT_EQ(run(filter), L({"c"}));
    filter = {};
    filter.searchText = QStringLiteral("  Apple \n");
    EXPECT_EQ(run(filter), L({"c", "a"})); // title, body and nickname; never the territory
    EXPECT_EQ(StoreReviewFilter::sortFromName(QStringLiteral("lowest")), StoreReviewFilter::Sort::lowest);
    EXPECT_FALSE(StoreReviewFilter::replyFromName(QStringLiteral("Answered")));
    EXPECT_EQ(StoreReviewFilter::replyTitle(StoreReviewFilter::Reply::unanswered), QStringLiteral("답변 안 함"));
}

TEST(StoreReviews, summaryAndTerritoryNames) {
    EXPECT_EQ(reviewSummary({}), StoreReviewSummary());
    const StoreReviewSummary summary = reviewSummary({reviewOf(QStringLiteral("a"), 5, nullptr),
                                                      reviewOf(QStringLiteral("b"), 4, nullptr),
                                                      reviewOf(QStringLiteral("c"), 4, nullptr)});
    EXPECT_EQ(summary.count, 3);
    EXPECT_EQ(summary.ratingCounts, (QMap<int, int>{{5, 1}, {4, 2}}));
    EXPECT_NEAR(summary.average, 4.3333, 0.001);
    EXPECT_EQ(StoreCustomerReview::territoryCodes().size(), 72);
    // Region names in the language the program is shown in; a code the table lacks as it is.
    const struct {
        const char *code;
        const char *name;
    } territories[] = {{"usa", "미국"}, {"KOR", "대한민국"}, {"JPN", "일본"}, {"DEU", "독일"}, {"xyz", "xyz"}};
    for (const auto &t : territories)
        EXPECT_EQ(StoreCustomerReview::territoryName(QLatin1String(t.code)), QString::fromUtf8(t.name)) << t.code;
    DateText::setDisplayLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(StoreCustomerReview::territoryName(QStringLiteral("USA")), QStringLiteral("United States"));
    DateText::setDisplayLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));
}

// The reviews page writes its average, a review's day in the list and in the detail, and the sizes
// elsewhere in one form per display language: not "3.0" beside "123,5 kB", nor "8/11/26" in the
// list and "2026-11-08" in the detail.
TEST(StoreReviews, numbersAndDaysReadOneWayInEachDisplayLanguage) {
    const ScopedTimeZone utc("UTC");
    StoreCustomerReview review = reviewOf(QStringLiteral("a"), 3, "2026-11-08T09:00:00Z");
    review.reviewerNickname = QStringLiteral("nick");
    const struct {
        const char *language;
        const char *average, *day, *size;
    } languages[] = {
        {"ko", "3.0", "26. 11. 8.", "123.5 kB"},   {"en", "3.0", "11/8/26", "123.5 kB"},
        {"es", "3,0", "8/11/26", "123,5 kB"},      {"ja", "3.0", "2026/11/08", "123.5 KB"},
        {"zh-Hans", "3.0", "2026/11/8", "123.5 kB"}, {"zh-Hant", "3.0", "2026/11/8", "123.5 kB"},
    };
    for (const auto &c : languages) {
        const TestSupport::DisplayLanguage shown(QString::fromLatin1(c.language));
        ReviewRatingSummary summary(QStringLiteral("caption"));
        summary.setSummary(3.0, 2, {{4, 1}, {2, 1}}, QStringLiteral("2"));
        EXPECT_EQ(summary.average()->text().toStdString(), c.average) << c.language;
        EXPECT_EQ(reviewMetaLine(review).toStdString(), std::string("nick · ") + c.day) << c.language;
        EXPECT_EQ(reviewMetaItems(review).join(u'|').toStdString(), std::string("nick|") + c.day) << c.language;
        EXPECT_EQ(ByteCountText::file(123'500).toStdString(), c.size) << c.language;
    }
}
