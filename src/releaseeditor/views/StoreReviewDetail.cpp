#include "releaseeditor/views/StoreReviewDetail.h"

#include "base/DateText.h"
#include "base/TextRules.h"
#include "releaseeditor/views/StoreReviewWidgets.h"
#include "store/StoreReleaseParts.h"
#include "store/StoreReleaseReviews.h"
#include "store/StoreReleaseStatus.h"
#include "ui/FlowLayout.h"
#include "ui/VeskDialog.h"

#include <QPointer>

namespace {

struct StoreDetailTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreCustomerReviewDetail)
};

ReviewDetail<StoreReviewKind>::Look storeDetailLook(const StoreReleaseParts &parts,
                                                    std::function<void(const QString &)> deleteReply) {
    ReviewDetail<StoreReviewKind>::Look look;
    look.replyHint = StoreDetailTexts::tr("고치면 다시 Apple 검토를 거쳐 게시됩니다.");
    look.editorRule = StoreDetailTexts::tr("이 답변은 Apple 검토 후 App Store 에 리뷰와 함께 표시됩니다.");
    look.deleteText = StoreDetailTexts::tr("답변 삭제");
    look.rewriteEndsOnAnotherReview = true;
    look.draftsKept = true;
    look.headline = &storeReviewTitle;
    look.body = [](const StoreCustomerReview &review) { return TextRules::marksCut(review.body); };
    look.addFacts = [](QVBoxLayout *part, const StoreCustomerReview &review) {
        // The chips take the next line when the pane is too narrow for all of them.
        auto *chipHolder = new QWidget;
        auto *chips = new FlowLayout(8, chipHolder);
        for (const QString &item : reviewMetaItems(review))
            chips->addWidget(reviewFactChip(item));
        part->addWidget(chipHolder);
    };
    look.replyState = [](const StoreReviewResponse &response) {
        QString status = response.isPublished() ? StoreDetailTexts::tr("게시됨") : StoreDetailTexts::tr("Apple 검토 중");
        if (response.lastModifiedDate) status += QStringLiteral("  ") + DateText::minute(*response.lastModifiedDate);
        return std::make_pair(status, response.isPublished() ? VeskColor::ok : VeskColor::orange);
    };
    look.countText = [](const QString &text) { return TextRules::graphemeCount(text); };
    look.limit = storeReviewResponseLimit;
    look.isBusy = [&status = parts.status] { return status.isBusy(); };
    look.canDelete = [](const StoreCustomerReview &review) {
        return review.response && !review.response->id.isEmpty();
    };
    look.deleteReply = std::move(deleteReply);
    look.post = [&reviews = parts.reviews](QString reviewID) { return reviews.postReply(std::move(reviewID)); };
    return look;
}

} // namespace

StoreCustomerReviewDetail::StoreCustomerReviewDetail(const StoreReleaseParts &parts, QWidget *parent)
    : ReviewDetail(parts.reviews.reviewDesk(), storeDetailLook(parts, [this](const QString &) { confirmDelete(); }),
                   parent),
      m_reviews(parts.reviews) {
    connect(&parts.reviews, &StoreReleaseReviews::reviewsChanged, this, &StoreCustomerReviewDetail::refresh);
    connect(&parts.reviews, &StoreReleaseReviews::replyDraftsChanged, this, &StoreCustomerReviewDetail::refresh);
    connect(&parts.status, &StoreReleaseStatus::statusChanged, this, &StoreCustomerReviewDetail::refreshEditorState);
}

void StoreCustomerReviewDetail::confirmDelete() {
    const std::optional<StoreCustomerReview> review = m_reviews.reviewDesk().selected();
    if (!review) return;
    const QString id = review->id;
    QPointer<StoreCustomerReviewDetail> self(this);
    VeskDialog::present(this, tr("이 답변을 지울까요?"), tr("App Store 에서 이 리뷰의 답변이 사라집니다."),
                        std::nullopt,
                        {VeskDialogAction{tr("답변 삭제"), VeskDialogAction::Role::destructive, [self, id] {
                                              if (self) self->m_reviews.deleteReply(id);
                                          }}});
}
