#pragma once

#include "play/PlayStoreModel.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// The filter and order of the reviews list.
struct PlayStoreReviewFilter {
    enum class Reply { all, unanswered, answered };
    enum class Sort { newest, oldest, lowest, highest };

    std::optional<int> stars;
    Reply reply = Reply::all;
    std::optional<QString> language;
    Sort sort = Sort::newest;
    QString searchText;

    static QString replyKey(Reply reply);
    static std::optional<Reply> replyFromKey(const QString &key);
    static QString replyTitle(Reply reply);
    static QString sortKey(Sort sort);
    static std::optional<Sort> sortFromKey(const QString &key);
    static QString sortTitle(Sort sort);

    // Whether a review passes the star, reply, language and search conditions.
    bool passes(const PlayStoreReview &review) const;
    // The same for a list that keeps each review's searchKey and asks with the searchQuery of
    // the filter: a keystroke then costs no lower-casing of every review.
    bool passes(const PlayStoreReview &review, const QString &query, const QString &key) const;
    // The search text as it is matched: trimmed of blanks and line breaks, lower-cased.
    QString searchQuery() const;
    // What a search looks in: the text and the author's name, lower-cased.
    static QString searchKey(const PlayStoreReview &review);
    // Whether a comes before b in the filter's order; reviews with equal keys are neither.
    bool precedes(const PlayStoreReview &a, const PlayStoreReview &b) const;
    // The reviews that pass, in the filter's order; equal reviews keep Google Play's order.
    QList<PlayStoreReview> apply(QList<PlayStoreReview> reviews) const;
    friend bool operator==(const PlayStoreReviewFilter &, const PlayStoreReviewFilter &) = default;
};

// How many reviews, how many of each rating, and the mean rating (0 for none).
struct PlayStoreRatingSummary {
    int count = 0;
    QMap<int, int> byStars;
    double mean = 0;
    friend bool operator==(const PlayStoreRatingSummary &, const PlayStoreRatingSummary &) = default;
};
PlayStoreRatingSummary ratingSummary(const QList<PlayStoreReview> &reviews);

// What the window's reviews desk needs to know of Google Play reviews: they are grouped by the
// reviewer's language.
struct PlayStoreReviewKind {
    using Review = PlayStoreReview;
    using Filter = PlayStoreReviewFilter;
    using Reply = PlayStoreReviewReply;
    static QString id(const Review &review) { return review.reviewId; }
    static int rating(const Review &review) { return review.starRating; }
    static const std::optional<Reply> &replyOf(const Review &review) { return review.reply; }
    static QString replyText(const Reply &reply) { return reply.text; }
    static QString group(const Review &review) { return review.reviewerLanguage; }
    static std::optional<QString> &groupOf(Filter &filter) { return filter.language; }
    static const std::optional<QString> &groupOf(const Filter &filter) { return filter.language; }
    static QString groupName(const QString &code);
};
