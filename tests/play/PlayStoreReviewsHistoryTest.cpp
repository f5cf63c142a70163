// The reviews filter, the activity history's display texts and its stored form.

#include "play/PlayStoreHistory.h"
#include "play/PlayStoreReadiness.h"
#include "play/PlayStoreReviews.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

PlayStoreReview historyReview(const char *id, int stars, std::optional<int> minute, bool replied = false,
                              const char *text = "", const char *language = "ko-KR") {
    PlayStoreReview r;
    r.reviewId = QString::fromLatin1(id);
    r.starRating = stars;
    r.text = QString::fromUtf8(text);
    r.authorName = QStringLiteral("Kim Minji");
    r.reviewerLanguage = QString::fromLatin1(language);
    if (minute)
        r.lastModified = QDateTime(QDate(2026, 1, 1), QTime(0, *minute), QTimeZone::utc());
    if (replied)
        r.reply = PlayStoreReviewReply{QString(), std::nullopt};
    return r;
}

QStringList historyIDs(const QList<PlayStoreReview> &reviews) {
    QStringList ids;
    for (const PlayStoreReview &r : reviews)
        ids << r.reviewId;
    return ids;
}

PlayStoreHistoryEntry historyEntry(PlayStoreHistoryEntry::Kind kind, QMap<QString, QString> info) {
    return PlayStoreHistoryEntry{QUuid::createUuid(), QDateTime(QDate(2026, 3, 1), QTime(9, 0), QTimeZone::utc()),
                                 QStringLiteral("com.demo.app"), kind, QStringLiteral("stored title"),
                                 QStringLiteral("stored detail"), std::move(info)};
}

} // namespace

TEST(PlayStoreReviewFilter, FiltersThenOrdersStably) {
    const QList<PlayStoreReview> reviews{historyReview("old3", 3, 1),         historyReview("five", 5, 2, true),
                                         historyReview("new3", 3, 3, false, "GREAT app"), historyReview("none", 0, std::nullopt),
                                         historyReview("en", 5, 4, false, "", "ko")};
    PlayStoreReviewFilter filter;
    EXPECT_TRUE(filter.apply({}).isEmpty());
    EXPECT_EQ(historyIDs(filter.apply(reviews)), (QStringList{"en", "new3", "five", "old3", "none"}));
    filter.sort = PlayStoreReviewFilter::Sort::oldest;
    EXPECT_EQ(historyIDs(filter.apply(reviews)).first(), QStringLiteral("none"));
    filter.sort = PlayStoreReviewFilter::Sort::highest;
    EXPECT_EQ(historyIDs(filter.apply(reviews)), (QStringList{"en", "five", "new3", "old3", "none"}));

    filter.stars = 5;
    filter.reply = PlayStoreReviewFilter::Reply::answered;
    EXPECT_EQ(historyIDs(filter.apply(reviews)), QStringList{"five"}) << "an empty reply text still counts";
    filter = {};
    filter.searchText = QStringLiteral("  Great \n");
    EXPECT_EQ(historyIDs(filter.apply(reviews)), QStringList{"new3"});
    filter.searchText = QStringLiteral("minji");
    EXPECT_EQ(filter.apply(reviews).size(), 5);
    filter = {};
    filter.language = QStringLiteral("ko");
    EXPECT_EQ(historyIDs(filter.apply(reviews)), QStringList{"en"}) << "ko does not match ko-KR";
    filter = {};
    for (int stars = 1; stars <= 5; ++stars) {
        filter.stars = stars;
        EXPECT_FALSE(historyIDs(filter.apply(reviews)).contains(QStringLiteral("none")));
    }
    EXPECT_EQ(PlayStoreReviewFilter::sortFromKey(QStringLiteral("lowest")), PlayStoreReviewFilter::Sort::lowest);
    EXPECT_FALSE(PlayStoreReviewFilter::replyFromKey(QStringLiteral("All")));
    EXPECT_EQ(ratingSummary({}), PlayStoreRatingSummary{});
}

TEST(PlayStoreHistory, DisplayTextsAreRebuiltFromTheFacts) {
    using K = PlayStoreHistoryEntry::Kind;
    const struct {
        const char *name;
        K kind;
        QMap<QString, QString> info;
        QString title;
        QString detail;
    } cases[] = {
        {"imported", K::imported, {{"languages", "3"}, {"shots", "0"}, {"tracks", "2"}},
         QStringLiteral("Google Play 에서 가져옴 · 언어 3개 · 이미지 0장"), QStringLiteral("언어 3개 · 트랙 2개")},
        {"imported, odd numbers", K::imported, {{"languages", "3.0"}, {"shots", " 1"}}, QStringLiteral("stored title"),
         QStringLiteral("stored detail")},
        {"applied", K::applied, {{"commit", "saveAndReview"}, {"texts", "2"}, {"images", "0"}, {"notSentForReview", "1"}},
         QStringLiteral("Google Play 에 저장 및 검토"), QStringLiteral("문구 2개 · 검토에 보내지 않음")},
        {"applied, held", K::applied, {{"playHeldReview", "1"}, {"notSentForReview", "1"}}, QStringLiteral("Google Play 에 적용"),
         QStringLiteral("Play 가 자동 검토를 막아 저장만 함")},
        {"release", K::release, {{"track", "production"}, {"versionCode", "42"}, {"status", "inProgress"}, {"userFraction", "0.125"}},
         QStringLiteral("production 트랙에 릴리스"), QStringLiteral("versionCode 42 · 단계적 출시 · 13%")},
        {"release halted", K::release, {{"track", "qa"}, {"status", "halted"}}, QStringLiteral("qa 트랙에 릴리스"),
         QStringLiteral("중단")},
        {"track status", K::trackStatus, {{"track", "qa"}, {"status", "halted"}, {"userFraction", "0.5"}},
         QStringLiteral("qa 트랙 · 중단"), QStringLiteral("stored detail")},
        {"replied", K::replied, {{"rating", "5"}}, QStringLiteral("리뷰에 답변 · ★5"), QStringLiteral("stored detail")},
        {"setup", K::setup, {{"setup", "contact"}}, QStringLiteral("stored title"), QStringLiteral("stored detail")},
    };
    for (const auto &c : cases) {
        const PlayStoreHistoryEntry entry = historyEntry(c.kind, c.info);
        EXPECT_EQ(entry.displayTitle(), c.title) << c.name;
        EXPECT_EQ(entry.displayDetail(), c.detail) << c.name;
    }
    PlayStoreHistoryEntry bare = historyEntry(K::applied, {});
    bare.info.reset();
    EXPECT_EQ(bare.displayTitle(), QStringLiteral("Google Play 에 적용"));
    EXPECT_EQ(bare.displayDetail(), QStringLiteral("stored detail"));
    EXPECT_EQ(rolloutPercentText(0.005), QStringLiteral("1%"));
    EXPECT_EQ(rolloutPercentText(0.2), QStringLiteral("20%"));
}

// Every screen shows a share through the one helper: rounded, so 0.29 is never 28 %, and a stored
// share outside 0…1 shows as "—" instead of a number the conversion makes up.
TEST(PlayStoreHistory, RolloutSharesRoundAndAShareOutOfRangeShowsADash) {
    const struct {
        double fraction;
        const char *text;
    } cases[] = {
        {0.29, "29%"}, {0.57, "57%"},       {0.999, "100%"},
        {0, "0%"},     {1, "100%"},         {-0.5, "—"},
        {1.5, "—"},    {std::nan(""), "—"}, {std::numeric_limits<double>::infinity(), "—"},
        {1e300, "—"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rolloutPercentText(c.fraction), QString::fromUtf8(c.text)) << c.fraction;
    PlayStoreRelease live;
    live.status = PlayStoreTrackStatus::of(PlayStoreTrackStatus::Kind::inProgress);
    live.userFraction = 0.29;
    PlayStoreTrack production;
    production.name = QStringLiteral("production");
    production.releases = {live};
    PlayStoreSnapshot snapshot;
    snapshot.tracks = {production};
    EXPECT_EQ(PlayStoreSync::checklist(snapshot, nullptr, 0).at(8).detail, QStringLiteral("단계적 출시 29%"));
    snapshot.tracks[0].releases[0].userFraction = std::nan("");
    EXPECT_EQ(PlayStoreSync::checklist(snapshot, nullptr, 0).at(8).detail, QStringLiteral("단계적 출시 —"));
}

TEST(PlayStoreHistory, StoredFormReadsBackAndRefusesWhatItDoesNotKnow) {
    PlayStoreHistoryEntry entry = historyEntry(PlayStoreHistoryEntry::Kind::trackCreated, {{"track", "closed-a"}});
    QJsonObject json = entry.toJson();
    EXPECT_EQ(json.value(QLatin1String("id")).toString(), entry.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(json.value(QLatin1String("kind")).toString(), QStringLiteral("trackCreated"));
    json.insert(QStringLiteral("extra"), 1);
    EXPECT_EQ(PlayStoreHistoryEntry::fromJson(json), entry);
    entry.info.reset();
    EXPECT_FALSE(entry.toJson().contains(QLatin1String("info")));
    EXPECT_EQ(PlayStoreHistoryEntry::fromJson(entry.toJson()), entry);

    QJsonObject unknown = entry.toJson();
    unknown.insert(QStringLiteral("kind"), QStringLiteral("deleted"));
    EXPECT_FALSE(PlayStoreHistoryEntry::fromJson(unknown));
    QJsonObject noDetail = entry.toJson();
    noDetail.remove(QStringLiteral("detail"));
    EXPECT_FALSE(PlayStoreHistoryEntry::fromJson(noDetail));
}
