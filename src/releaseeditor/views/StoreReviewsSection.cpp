#include "releaseeditor/views/StoreReviewsSection.h"

#include "releaseeditor/views/StoreReviewDetail.h"
#include "releaseeditor/views/StoreReviewWidgets.h"
#include "store/StoreReleaseController.h"

namespace {

struct StoreSectionTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreReviewsSection)
};

ReviewsSection<StoreReviewKind>::Look storeReviewsLook(StoreReleaseController &controller) {
    ReviewsSection<StoreReviewKind>::Look look;
    look.groupCaption = StoreSectionTexts::tr("국가");
    look.allGroups = StoreSectionTexts::tr("모든 국가 (%1)");
    look.emptyText = StoreSectionTexts::tr("아직 글이 있는 리뷰가 없습니다.");
    look.toolbar.markAllText = StoreSectionTexts::tr("모두 읽음");
    look.toolbar.reloadText = StoreSectionTexts::tr("리뷰 다시 읽기");
    look.toolbar.searchPlaceholder = StoreSectionTexts::tr("제목 · 내용 · 닉네임 검색");
    look.toolbar.clearButton = true;
    look.toolbar.tagSpacing = 8;
    look.replies = StoreReviewFilter::allReplies();
    look.sorts = StoreReviewFilter::allSorts();
    look.replyTitle = &StoreReviewFilter::replyTitle;
    look.sortTitle = &StoreReviewFilter::sortTitle;
    look.sortKey = &StoreReviewFilter::sortName;
    look.unknownGroupShowsAll = true;
    look.cardContent = &storeReviewCardContent;
    look.summarize = [](const QList<StoreCustomerReview> &reviews) {
        const StoreReviewSummary summary = reviewSummary(reviews);
        return std::make_tuple(summary.average, summary.count, summary.ratingCounts);
    };
    look.reload = [&controller] { controller.loadReviews(false); };
    look.loadIfNeeded = [&controller] { controller.loadReviewsIfNeeded(); };
    return look;
}

} // namespace

StoreReviewsSection::StoreReviewsSection(StoreReleaseController &controller, QWidget *parent)
    : ReviewsSection(controller.reviewDesk(), storeReviewsLook(controller), new StoreCustomerReviewDetail(controller),
                     parent) {
    m_detail = findChild<StoreCustomerReviewDetail *>();
    connect(&controller, &StoreReleaseController::reviewsChanged, this, &StoreReviewsSection::refresh);
    connect(&controller, &StoreReleaseController::statusChanged, this, &StoreReviewsSection::refresh);
    connect(&controller, &StoreReleaseController::snapshotChanged, this, &StoreReviewsSection::refresh);
}
