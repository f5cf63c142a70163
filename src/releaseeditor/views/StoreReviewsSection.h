#pragma once

#include "store/StoreCustomerReview.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QStackedWidget;
class QToolButton;
class ReviewList;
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
    const QString &searchKey(int row);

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
    // The reviews the list's rows were made from, the filter they were last ordered by, and the
    // territories the menu offers.
    QList<StoreCustomerReview> m_shown;
    std::optional<StoreReviewFilter> m_appliedFilter;
    // What was seen when the rows' marks were made, and for which app.
    QMap<QString, QSet<QString>> m_seen;
    std::optional<QString> m_seenOf;
    // The filter's search as matched, and each row's text it looks in.
    QString m_query;
    QStringList m_searchKeys;
    std::optional<int> m_unseen;
    QStringList m_territories;
    bool m_summarized = false;
};
