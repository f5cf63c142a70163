#include "releaseeditor/views/StoreReviewsSection.h"

#include "releaseeditor/views/StoreReviewDetail.h"
#include "releaseeditor/views/StoreReviewWidgets.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseParts.h"
#include "store/StoreReleaseReviews.h"
#include "store/StoreReleaseStatus.h"
#include "storeediting/views/DeskReviewsSource.h"

namespace {

struct StoreSectionTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreReviewsSection)
};

ReviewsSource::Look storeReviewsLook() {
    ReviewsSource::Look look;
    look.groupCaption = StoreSectionTexts::tr("국가");
    look.allGroups = StoreSectionTexts::tr("모든 국가 (%1)");
    look.emptyText = StoreSectionTexts::tr("아직 글이 있는 리뷰가 없습니다.");
    look.toolbar.markAllText = StoreSectionTexts::tr("모두 읽음");
    look.toolbar.reloadText = StoreSectionTexts::tr("리뷰 다시 읽기");
    look.toolbar.searchPlaceholder = StoreSectionTexts::tr("제목 · 내용 · 닉네임 검색");
    look.toolbar.clearButton = true;
    look.toolbar.tagSpacing = 8;
    for (StoreReviewFilter::Reply reply : StoreReviewFilter::allReplies())
        look.replyTitles << StoreReviewFilter::replyTitle(reply);
    for (StoreReviewFilter::Sort sort : StoreReviewFilter::allSorts())
        look.sortItems.append({StoreReviewFilter::sortTitle(sort), StoreReviewFilter::sortName(sort)});
    look.unknownGroupShowsAll = true;
    return look;
}

// The App Store's reviews as the page shows them: the editor's desk, its cards and summary.
class StoreReviewsSource final : public DeskReviewsSource<StoreReviewKind> {
public:
    explicit StoreReviewsSource(const StoreReleaseParts &parts)
        : StoreReviewsSource(parts.reviews, parts.status, parts.listing) {}
    StoreReviewsSource(StoreReleaseReviews &reviews, StoreReleaseStatus &status, StoreReleaseListing &listing)
        : DeskReviewsSource(reviews.reviewDesk(), storeReviewsLook(), StoreReviewFilter::allReplies(),
                           StoreReviewFilter::allSorts()),
          m_reviews(reviews) {
        connect(&reviews, &StoreReleaseReviews::reviewsChanged, this, &ReviewsSource::changed);
        connect(&status, &StoreReleaseStatus::statusChanged, this, &ReviewsSource::changed);
        connect(&listing, &StoreReleaseListing::snapshotChanged, this, &ReviewsSource::changed);
    }

    ReviewCardContent card(const StoreCustomerReview &review, bool isNew) const override {
        return storeReviewCardContent(review, isNew);
    }
    ReviewCardShape cardShape(const StoreCustomerReview &review) const override { return storeReviewCardShape(review); }
    Summary summary() const override {
        const StoreReviewSummary summary = reviewSummary(desk().reviews());
        return {summary.average, summary.count, summary.ratingCounts};
    }
    void reload() override { m_reviews.loadReviews(false); }
    void loadIfNeeded() override { m_reviews.loadReviewsIfNeeded(); }

private:
    StoreReleaseReviews &m_reviews;
};

} // namespace

StoreReviewsSection::StoreReviewsSection(const StoreReleaseParts &parts, QWidget *parent)
    : ReviewsSection(std::make_unique<StoreReviewsSource>(parts), new StoreCustomerReviewDetail(parts), parent) {
    m_detail = findChild<StoreCustomerReviewDetail *>();
}
