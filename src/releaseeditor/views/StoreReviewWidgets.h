#pragma once

#include "store/StoreCustomerReview.h"
#include "ui/ReviewCards.h"

// A review of the App Store in the list: its title (or "(제목 없음)") as the headline and the
// state of its response as the tag.
class StoreReviewRow : public ReviewCard {
    Q_OBJECT
public:
    StoreReviewRow(const StoreCustomerReview &review, bool isNew, bool selected, QWidget *parent = nullptr);
};

// "(제목 없음)" for a review without a title.
QString storeReviewTitle(const StoreCustomerReview &review);
