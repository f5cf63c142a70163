#include "playlisting/views/PlayStoreReviewsSection.h"

#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleaseReviews.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "playlisting/views/PlayStoreReviewDetail.h"
#include "storeediting/views/DeskReviewsSource.h"

namespace {

struct PlaySectionTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayStoreReviewsSection)
};

using Filter = PlayStoreReviewFilter;
const QList<Filter::Reply> playReplies{Filter::Reply::all, Filter::Reply::unanswered, Filter::Reply::answered};
const QList<Filter::Sort> playSorts{Filter::Sort::newest, Filter::Sort::oldest, Filter::Sort::lowest,
                                    Filter::Sort::highest};

ReviewsSource::Look playReviewsLook() {
    ReviewsSource::Look look;
    look.groupCaption = PlaySectionTexts::tr("언어");
    look.allGroups = PlaySectionTexts::tr("모든 언어 (%1)");
    look.emptyText = PlaySectionTexts::tr("최근 1주 동안 글이 달린 리뷰가 없습니다.");
    look.emptyWhy = PlaySectionTexts::tr("Google Play API 는 최근 1주 리뷰만, 그리고 글이 있는 리뷰만 보여 줍니다. 별점만 찍은 평가는 "
                              "API 에 나오지 않습니다.");
    look.sidebarNotice = PlaySectionTexts::tr("Google Play 는 프로덕션 버전의 리뷰만, 최근 1주 것만, 글이 있는 것만 보여 줍니다.");
    look.toolbar.markAllText = PlaySectionTexts::tr("모두 읽음");
    look.toolbar.reloadText = PlaySectionTexts::tr("리뷰 다시 읽기");
    look.toolbar.searchPlaceholder = PlaySectionTexts::tr("본문 · 닉네임 검색");
    look.toolbar.reloadIconSize = 12;
    look.toolbar.accentMarkAll = true;
    for (Filter::Reply reply : playReplies)
        look.replyTitles << Filter::replyTitle(reply);
    for (Filter::Sort sort : playSorts)
        look.sortItems.append({Filter::sortTitle(sort), Filter::sortKey(sort)});
    // A language the loaded reviews do not have leaves the menu on no item of its list.
    look.unknownGroupShowsAll = false;
    return look;
}

// Google Play's reviews as the page shows them: the window's desk, its cards and summary.
class PlayReviewsSource final : public DeskReviewsSource<PlayStoreReviewKind> {
public:
    explicit PlayReviewsSource(const PlayStoreReleaseParts &parts)
        : DeskReviewsSource(parts.reviews.reviewDesk(), playReviewsLook(), playReplies, playSorts), m_parts(parts) {
        connect(&parts.reviews, &PlayStoreReleaseReviews::reviewsChanged, this, &ReviewsSource::changed);
        connect(&parts.status, &PlayStoreReleaseStatus::statusChanged, this, &ReviewsSource::changed);
        connect(&parts.listing, &PlayStoreReleaseListing::snapshotChanged, this, &ReviewsSource::changed);
    }

    ReviewCardContent card(const PlayStoreReview &review, bool isNew) const override {
        return playReviewCardContent(review, isNew);
    }
    ReviewCardShape cardShape(const PlayStoreReview &review) const override { return playReviewCardShape(review); }
    Summary summary() const override {
        const PlayStoreRatingSummary summary = ratingSummary(desk().reviews());
        return {summary.mean, summary.count, summary.byStars};
    }
    void reload() override { m_parts.reviews.loadReviews(); }
    void loadIfNeeded() override { m_parts.reviews.loadReviewsIfNeeded(); }

private:
    PlayStoreReleaseParts m_parts;
};

} // namespace

PlayStoreReviewsSection::PlayStoreReviewsSection(const PlayStoreReleaseParts &parts, QWidget *parent)
    : ReviewsSection(std::make_unique<PlayReviewsSource>(parts), new PlayStoreReviewDetail(parts), parent) {
    m_detail = findChild<PlayStoreReviewDetail *>();
}
