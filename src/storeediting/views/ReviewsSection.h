#pragma once

#include "ui/ReviewCards.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

class QComboBox;
class QLineEdit;
class QStackedWidget;
class QToolButton;
class ReviewChipRow;
class ReviewList;
class ReviewListToolbar;
class ReviewRatingSummary;
class ReviewsErrorPage;
class VeskLabel;
class VeskLoadingOverlay;

// What one store gives the reviews page (ReviewsSection): what it shows of the store's reviews and
// what it asks of them. Each store gives one over its desk (DeskReviewsSource holds what the two
// have in common); the page only draws it, again at each changed(), and hands the user's choices
// back.
class ReviewsSource : public QObject {
    Q_OBJECT
public:
    // The words and touches of the store, fixed for the page's life.
    struct Look {
        QString groupCaption;   // "국가", "언어"
        QString allGroups;      // the group menu's first item, with %1 for how many groups
        QString emptyText;      // no review at all
        QString emptyWhy;       // under it, smaller; none when empty
        QString sidebarNotice;  // under the filters; none when empty
        ReviewListToolbar::Look toolbar;
        QStringList replyTitles;                        // the reply chips, in the filter's order
        QList<std::pair<QString, QString>> sortItems;   // the sort menu: title and key
        // A chosen group that the loaded reviews do not have: the menu shows its first item
        // (true) or none (false).
        bool unknownGroupShowsAll = true;
    };
    // The filter as the sidebar shows it: the reply and sort as places in the look's lists (-1
    // for none of them), the group by its code.
    struct Choice {
        std::optional<int> stars;
        int reply = 0;
        std::optional<QString> group;
        int sort = 0;
        QString searchText;
    };
    struct Summary {
        double average = 0;
        int count = 0;
        QMap<int, int> byStars; // only the ratings that occur
    };

    ~ReviewsSource() override;

    virtual const Look &look() const = 0;
    virtual bool isLoading() const = 0;
    // The last read's error; empty when none.
    virtual QString error() const = 0;
    virtual bool hasReviews() const = 0;
    virtual Summary summary() const = 0;
    // The groups the reviews name, in the order the menu lists them, and their names.
    virtual QStringList groups() const = 0;
    virtual QString groupName(const QString &code) const = 0;
    virtual Choice choice() const = 0;
    virtual void choose(const Choice &choice) = 0;

    // The list the page shows the reviews in, given before the first update; none once the
    // page goes, which the source lets go of while it is still whole.
    virtual void attach(ReviewList *list) = 0;
    // Brings the list to the reviews, marks, filter and choice held now, touching only what
    // changed; true when the reviews did.
    virtual bool updateList() = 0;
    // The reviews not seen yet, as of the last update.
    virtual int unseenCount() = 0;

    virtual void select(const QString &id) = 0;
    virtual void markAllSeen() = 0;
    // A read of the app open now, and one only where its reviews are not held.
    virtual void reload() = 0;
    virtual void loadIfNeeded() = 0;

signals:
    // What the page shows may have changed.
    void changed();
};

// The reviews page of either store's window: the rating summary and the filters on the left, the
// filtered reviews in the middle and the chosen review with its reply on the right (the detail
// the page is given). It keeps no state of its own: it draws what the source holds and calls its
// operations. While no reviews are loaded it shows the load error, the loading line or the empty
// text.
class ReviewsSection : public QWidget {
    Q_OBJECT
public:
    enum class State { error, reviews, empty };

    ReviewsSection(std::unique_ptr<ReviewsSource> source, QWidget *detail, QWidget *parent = nullptr);
    ~ReviewsSection() override;

    State state() const;
    ReviewList *list() const { return m_list; }
    QLineEdit *searchField() const;
    QToolButton *reloadButton() const;
    VeskLabel *listCount() const;
    VeskLabel *average() const;
    QComboBox *groupMenu() const { return m_group; }
    QComboBox *sortMenu() const { return m_sort; }
    // Every "다시 읽기": a load of the app open now.
    void reload() { m_source->reload(); }
    // A reply was posted from the detail: the keys go on to the next review.
    void moveToNextReview();

    // Draws what the source holds now; only what changed is redrawn, so a toast or a chosen card
    // leaves the other rows, the summary and the groups as they are.
    void refresh();

protected:
    void showEvent(QShowEvent *event) override;

private:
    template <typename Change> void changeChoice(Change change);
    QWidget *buildSidebar();
    QWidget *buildList();
    QWidget *buildEmptyPage();
    void refreshSummary();
    void refreshFilters();

    std::unique_ptr<ReviewsSource> m_source;
    QWidget *m_detail = nullptr;
    QStackedWidget *m_pages = nullptr;
    ReviewsErrorPage *m_errorPage = nullptr;
    QWidget *m_emptyLoading = nullptr;
    QWidget *m_emptyIdle = nullptr;
    VeskLoadingOverlay *m_overlay = nullptr;
    ReviewRatingSummary *m_summary = nullptr;
    ReviewChipRow *m_starChips = nullptr;
    ReviewChipRow *m_replyChips = nullptr;
    QComboBox *m_group = nullptr;
    QComboBox *m_sort = nullptr;
    ReviewListToolbar *m_toolbar = nullptr;
    ReviewList *m_list = nullptr;
    bool m_refreshing = false;
    QStringList m_groups;
    bool m_summarized = false;
};
