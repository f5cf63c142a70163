#pragma once

#include "storeediting/views/ReviewsSection.h"

class StoreCustomerReviewDetail;
struct StoreReleaseParts;

// The reviews page of the App Store window: the shared reviews page over the editor's desk, in
// the App Store's words (territories, titles), with the selected review's detail on the right.
class StoreReviewsSection : public ReviewsSection {
    Q_OBJECT
public:
    explicit StoreReviewsSection(const StoreReleaseParts &parts, QWidget *parent = nullptr);

    StoreCustomerReviewDetail *detail() const { return m_detail; }

private:
    StoreCustomerReviewDetail *m_detail;
};
