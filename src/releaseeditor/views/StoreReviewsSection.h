#pragma once

#include "store/StoreCustomerReview.h"
#include "ui/ReviewList.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QStackedWidget;
class QToolButton;
class ReviewChipRow;
class ReviewListToolbar;
class ReviewsErrorPage;
class ReviewRatingSummary;
class StoreCustomerReviewDetail;
class StoreReleaseController;
class VeskLabel;
class VeskLoadingOverlay;

// The reviews page of the App Store window: the rating summary and the filters on the left, the
// filtered reviews in the middle and the selected review with its reply on the right. It keeps
// no state of its own: it draws the controller's reviews and filter and calls its operations.
// While no reviews are loaded it shows the load error, the loading indicator or the empty text.
class StoreReviewsSection : public QWidget {
    Q_OBJECT
public:
    explicit StoreReviewsSection(StoreReleaseController &controller, QWidget *parent = nullptr);

    enum class State { error, reviews, empty };
    State state() const;
    StoreCustomerReviewDetail *detail() const { return m_detail; }
    ReviewList *list() const { return m_list; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildSidebar();
    QWidget *buildList();
    void refresh();
    void refreshSummary();
    void refreshFilters();
    void reloadReviews();

    StoreReleaseController &m_controller;
    QStackedWidget *m_pages = nullptr;
    ReviewsErrorPage *m_errorPage = nullptr;
    QWidget *m_emptyLoading = nullptr;
    QWidget *m_emptyIdle = nullptr;
    ReviewRatingSummary *m_summary = nullptr;
    ReviewChipRow *m_starChips = nullptr;
    ReviewChipRow *m_replyChips = nullptr;
    QComboBox *m_territory = nullptr;
    QComboBox *m_sort = nullptr;
    ReviewListToolbar *m_toolbar = nullptr;
    ReviewList *m_list = nullptr;
    StoreCustomerReviewDetail *m_detail = nullptr;
    VeskLoadingOverlay *m_overlay = nullptr;
    bool m_refreshing = false;
    // The list's rows, the filter and the marks they were made with.
    std::unique_ptr<ReviewListState<StoreCustomerReview, StoreReviewFilter>> m_rows;
    QStringList m_territories;
    bool m_summarized = false;
};
