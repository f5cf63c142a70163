#pragma once

#include "play/PlayStoreReviews.h"
#include "ui/ReviewList.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class PlayStoreReleaseController;
class PlayStoreReviewDetail;
class QComboBox;
class QLineEdit;
class QStackedWidget;
class QToolButton;
class ReviewChipRow;
class ReviewListToolbar;
class ReviewsErrorPage;
class ReviewRatingSummary;
class VeskLabel;
class VeskLoadingOverlay;

// The reviews of the Play window: the rating summary and filters on the left, the filtered list in
// the middle and the chosen review with its reply on the right; before any review is loaded, the
// loading line, the empty message or the last load's error. It never talks to Google Play itself:
// loads, choices and filters all go through the controller.
class PlayStoreReviewsSection : public QWidget {
    Q_OBJECT
public:
    enum class State { error, reviews, empty };

    explicit PlayStoreReviewsSection(PlayStoreReleaseController &controller, QWidget *parent = nullptr);

    State state() const;
    PlayStoreReviewDetail *detail() const { return m_detail; }
    ReviewList *list() const { return m_list; }
    QLineEdit *searchField() const;
    QToolButton *reloadButton() const;
    VeskLabel *listCount() const;
    VeskLabel *average() const;
    QComboBox *languageMenu() const { return m_language; }
    QComboBox *sortMenu() const { return m_sort; }
    // The three "다시 읽기" actions: always a load of the current package.
    void readAgain();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildSummary();
    QWidget *buildList();
    void refresh();
    void refreshSummary();
    void refreshFilters();

    PlayStoreReleaseController &m_controller;
    QStackedWidget *m_pages = nullptr;
    ReviewsErrorPage *m_errorPage = nullptr;
    QWidget *m_emptyLoading = nullptr;
    QWidget *m_emptyIdle = nullptr;
    VeskLoadingOverlay *m_overlay = nullptr;
    ReviewRatingSummary *m_summary = nullptr;
    ReviewChipRow *m_starChips = nullptr;
    ReviewChipRow *m_replyChips = nullptr;
    QComboBox *m_language = nullptr;
    QComboBox *m_sort = nullptr;
    ReviewListToolbar *m_toolbar = nullptr;
    ReviewList *m_list = nullptr;
    PlayStoreReviewDetail *m_detail = nullptr;
    bool m_refreshing = false;
    // The list's rows, the filter and the marks they were made with.
    std::unique_ptr<ReviewListState<PlayStoreReview, PlayStoreReviewFilter>> m_rows;
    QStringList m_languages;
    bool m_summarized = false;
};
