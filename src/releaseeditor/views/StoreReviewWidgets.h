#pragma once

#include "store/StoreCustomerReview.h"
#include "ui/ReviewList.h"

// What an App Store review's card in the list shows: its title (or "(제목 없음)") as the headline
// and the state of its response as the tag.
ReviewCardContent storeReviewCardContent(const StoreCustomerReview &review, bool isNew);
// What the list measures that card by.
ReviewCardShape storeReviewCardShape(const StoreCustomerReview &review);

// "(제목 없음)" for a review without a title.
QString storeReviewTitle(const StoreCustomerReview &review);
