#pragma once

#include "store/StoreCustomerReview.h"
#include "storeediting/views/ReviewDetail.h"

class StoreReleaseReviews;
struct StoreReleaseParts;

// The right-hand pane of the App Store reviews page: the shared review detail in the App Store's
// words. A response goes through Apple's review before it shows, and it can be deleted.
class StoreCustomerReviewDetail : public ReviewDetail<StoreReviewKind> {
    Q_OBJECT
public:
    explicit StoreCustomerReviewDetail(const StoreReleaseParts &parts, QWidget *parent = nullptr);

    VeskFilledButton *sendButton() const { return postButton(); }
    void send() { post(); }
    // Asks before the response goes from the App Store.
    void confirmDelete();

private:
    StoreReleaseReviews &m_reviews;
};
