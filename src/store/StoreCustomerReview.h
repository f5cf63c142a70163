#pragma once

#include "store/StoreParse.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// Customer reviews of an app on the App Store and the developer's responses to them, as App
// Store Connect lists them, with the filter, order and summary the reviews page shows.

struct StoreReviewResponse {
    QString id; // empty for a response made up locally after a post whose answer named none
    QString responseBody;
    std::optional<QDateTime> lastModifiedDate;
    QString state; // "PUBLISHED", "PENDING_PUBLISH", …

    // Any letter case: Apple has sent both.
    bool isPublished() const { return state.toUpper() == QLatin1String("PUBLISHED"); }

    static StoreReviewResponse fromResource(const StoreResource &resource);
    // The first data resource of a post's answer; none without one.
    static std::optional<StoreReviewResponse> parseReply(const QByteArray &body);

    friend bool operator==(const StoreReviewResponse &, const StoreReviewResponse &) = default;
};

struct StoreCustomerReview {
    QString id;
    int rating = 0; // 0 when nothing readable was sent
    QString title;
    QString body;
    QString reviewerNickname;
    std::optional<QDateTime> createdDate;
    QString territory; // three letters, as the service sends it
    std::optional<StoreReviewResponse> response;

    static StoreCustomerReview fromResource(const StoreResource &resource,
                                            const QMap<QString, StoreReviewResponse> &responses);
    // One page of a listing, the included responses attached; never fails.
    static QList<StoreCustomerReview> parsePage(const QByteArray &body);

    // The 72 territories the reviews name, three-letter code to two-letter region, in table order.
    static const QList<std::pair<QString, QString>> &territoryCodes();
    // The region's name for people; the code unchanged when the table or the platform knows none.
    static QString territoryName(const QString &code);

    friend bool operator==(const StoreCustomerReview &, const StoreCustomerReview &) = default;
};

struct StoreReviewFilter {
    enum class Sort { newest, oldest, lowest, highest };
    enum class Reply { all, unanswered, answered };

    std::optional<int> stars;
    Reply reply = Reply::all;
    std::optional<QString> territory;
    Sort sort = Sort::newest;
    QString searchText;

    static const QList<Sort> &allSorts();
    static const QList<Reply> &allReplies();
    static QString sortName(Sort sort);
    static std::optional<Sort> sortFromName(const QString &name);
    static QString replyName(Reply reply);
    static std::optional<Reply> replyFromName(const QString &name);
    // The labels the Google Play review filter shows for the same cases.
    static QString sortTitle(Sort sort);
    static QString replyTitle(Reply reply);

    // Whether a review passes the star, reply, territory and search conditions.
    bool passes(const StoreCustomerReview &review) const;
    // The same for a list that keeps each review's searchKey and asks with the searchQuery of
    // the filter: a keystroke then costs no lower-casing of every review.
    bool passes(const StoreCustomerReview &review, const QString &query, const QString &key) const;
    // The search text as it is matched: trimmed of blanks and line breaks, lower-cased.
    QString searchQuery() const;
    // What a search looks in: the title, the text and the nickname, lower-cased.
    static QString searchKey(const StoreCustomerReview &review);
    // Whether a comes before b in the chosen order; reviews with equal keys are neither.
    bool precedes(const StoreCustomerReview &a, const StoreCustomerReview &b) const;
    // The reviews that pass, in the chosen order; equal keys keep their order.
    QList<StoreCustomerReview> apply(const QList<StoreCustomerReview> &reviews) const;

    friend bool operator==(const StoreReviewFilter &, const StoreReviewFilter &) = default;
};

struct StoreReviewSummary {
    int count = 0;
    QMap<int, int> ratingCounts; // only ratings that occur
    double average = 0;
    friend bool operator==(const StoreReviewSummary &, const StoreReviewSummary &) = default;
};
StoreReviewSummary reviewSummary(const QList<StoreCustomerReview> &reviews);

// The non-empty ones of nickname, territory name and short date: the chips of the detail pane.
QStringList reviewMetaItems(const StoreCustomerReview &review);
// Nickname, territory name and short date joined by " · ": the last line of a list row.
QString reviewMetaLine(const StoreCustomerReview &review);

// A developer response holds at most this many user-perceived characters.
inline constexpr int storeReviewResponseLimit = 5970;

// What the editor's reviews desk needs to know of App Store reviews: they are grouped by territory.
struct StoreReviewKind {
    using Review = StoreCustomerReview;
    using Filter = StoreReviewFilter;
    using Reply = StoreReviewResponse;
    static QString id(const Review &review) { return review.id; }
    static int rating(const Review &review) { return review.rating; }
    static const std::optional<Reply> &replyOf(const Review &review) { return review.response; }
    static QString replyText(const Reply &reply) { return reply.responseBody; }
    static QString group(const Review &review) { return review.territory; }
    static std::optional<QString> &groupOf(Filter &filter) { return filter.territory; }
    static const std::optional<QString> &groupOf(const Filter &filter) { return filter.territory; }
    static QString groupName(const QString &code) { return StoreCustomerReview::territoryName(code); }
};
