#include "play/PlayStoreReviews.h"

#include "base/SearchQuery.h"
#include "base/TextRules.h"
#include "storeediting/LanguageChoice.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {

struct PlayStoreReviewTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayStoreReviewFilter)
};

// A review without a date counts as the most distant past.
qint64 playReviewMoment(const PlayStoreReview &review) {
    return review.lastModified ? review.lastModified->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

} // namespace

QString PlayStoreReviewFilter::replyKey(Reply reply) {
    static const char *const keys[] = {"all", "unanswered", "answered"};
    return QString::fromLatin1(keys[static_cast<int>(reply)]);
}

std::optional<PlayStoreReviewFilter::Reply> PlayStoreReviewFilter::replyFromKey(const QString &key) {
    for (Reply reply : {Reply::all, Reply::unanswered, Reply::answered})
        if (replyKey(reply) == key)
            return reply;
    return std::nullopt;
}

QString PlayStoreReviewFilter::replyTitle(Reply reply) {
    switch (reply) {
    case Reply::all:
        return PlayStoreReviewTexts::tr("전체");
    case Reply::unanswered:
        return PlayStoreReviewTexts::tr("답변 안 함");
    case Reply::answered:
        return PlayStoreReviewTexts::tr("답변함");
    }
    return {};
}

QString PlayStoreReviewFilter::sortKey(Sort sort) {
    static const char *const keys[] = {"newest", "oldest", "lowest", "highest"};
    return QString::fromLatin1(keys[static_cast<int>(sort)]);
}

std::optional<PlayStoreReviewFilter::Sort> PlayStoreReviewFilter::sortFromKey(const QString &key) {
    for (Sort sort : {Sort::newest, Sort::oldest, Sort::lowest, Sort::highest})
        if (sortKey(sort) == key)
            return sort;
    return std::nullopt;
}

QString PlayStoreReviewFilter::sortTitle(Sort sort) {
    switch (sort) {
    case Sort::newest:
        return PlayStoreReviewTexts::tr("최신순");
    case Sort::oldest:
        return PlayStoreReviewTexts::tr("오래된순");
    case Sort::lowest:
        return PlayStoreReviewTexts::tr("별점 낮은순");
    case Sort::highest:
        return PlayStoreReviewTexts::tr("별점 높은순");
    }
    return {};
}

QString PlayStoreReviewFilter::searchQuery() const {
    return SearchQuery::folded(TextRules::trimmed(searchText));
}

QString PlayStoreReviewFilter::searchKey(const PlayStoreReview &review) {
    // Each part folded on its own: a long text leaves the author searchable.
    return SearchQuery::folded(review.text) + QLatin1Char('\n') + SearchQuery::folded(review.authorName);
}

bool PlayStoreReviewFilter::passes(const PlayStoreReview &review) const {
    const QString query = searchQuery();
    return passes(review, query, query.isEmpty() ? QString() : searchKey(review));
}

bool PlayStoreReviewFilter::passes(const PlayStoreReview &review, const QString &query, const QString &key) const {
    if (stars && *stars != review.starRating) return false;
    if ((reply == Reply::unanswered && review.reply) || (reply == Reply::answered && !review.reply)) return false;
    if (language && *language != review.reviewerLanguage) return false;
    return query.isEmpty() || key.contains(query);
}

bool PlayStoreReviewFilter::precedes(const PlayStoreReview &a, const PlayStoreReview &b) const {
    switch (sort) {
    case Sort::newest:
        return playReviewMoment(a) > playReviewMoment(b);
    case Sort::oldest:
        return playReviewMoment(a) < playReviewMoment(b);
    case Sort::lowest:
        if (a.starRating != b.starRating) return a.starRating < b.starRating;
        return playReviewMoment(a) > playReviewMoment(b);
    case Sort::highest:
        if (a.starRating != b.starRating) return a.starRating > b.starRating;
        return playReviewMoment(a) > playReviewMoment(b);
    }
    return false;
}

QList<PlayStoreReview> PlayStoreReviewFilter::apply(QList<PlayStoreReview> reviews) const {
    reviews.removeIf([this](const PlayStoreReview &r) { return !passes(r); });
    std::stable_sort(reviews.begin(), reviews.end(),
                     [this](const PlayStoreReview &a, const PlayStoreReview &b) { return precedes(a, b); });
    return reviews;
}

PlayStoreRatingSummary ratingSummary(const QList<PlayStoreReview> &reviews) {
    PlayStoreRatingSummary summary;
    qint64 total = 0;
    for (const PlayStoreReview &review : reviews) {
        ++summary.count;
        ++summary.byStars[review.starRating];
        total += review.starRating;
    }
    if (summary.count > 0)
        summary.mean = double(total) / summary.count;
    return summary;
}

QString PlayStoreReviewKind::groupName(const QString &code) { return LanguageChoice::displayName(code); }
