#include "releaseeditor/views/StoreReviewWidgets.h"
#include "base/TextRules.h"

#include <QCoreApplication>

namespace {
struct StoreReviewWidgetTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreReviewsSection)
};
} // namespace

namespace {
// The tag of a review with a response: "답변함" once published, else "검토 중".
std::optional<std::pair<QString, VeskColor>> responseTag(const StoreCustomerReview &review) {
    if (!review.response) return std::nullopt;
    const bool published = review.response->isPublished();
    return std::make_pair(published ? StoreReviewWidgetTexts::tr("답변함") : StoreReviewWidgetTexts::tr("검토 중"),
                          published ? VeskColor::ok : VeskColor::orange);
}
} // namespace

ReviewCardContent storeReviewCardContent(const StoreCustomerReview &review, bool isNew) {
    ReviewCardContent content;
    content.id = review.id;
    content.rating = review.rating;
    content.headline = storeReviewTitle(review);
    // A store hands over what its users typed: a long run of marks is cut before it is shaped.
    content.body = TextRules::marksCut(review.body);
    content.meta = reviewMetaLine(review);
    content.isNew = isNew;
    content.tag = responseTag(review);
    return content;
}

ReviewCardShape storeReviewCardShape(const StoreCustomerReview &review) {
    const auto tag = responseTag(review);
    return {review.body, tag ? tag->first : QString()};
}

QString storeReviewTitle(const StoreCustomerReview &review) {
    return review.title.isEmpty() ? StoreReviewWidgetTexts::tr("(제목 없음)") : review.title;
}
