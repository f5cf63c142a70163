#pragma once

#include "kit/VeskPalette.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QListView>
#include <QMap>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

class QStackedWidget;

// The review list both stores' reviews pages show: the loaded reviews as cards in a model, the
// page's filter and order on a proxy over it, and a delegate that paints each card, so an
// account's thousands of reviews cost only the rows on screen and a change touches only its rows.

// What one review's card shows: the new dot, stars, a headline and a tag on the first line, two
// lines of the text, then the meta line.
struct ReviewCardContent {
    QString id;
    int rating = 0;
    QString headline;
    QString body;
    QString meta;
    bool isNew = false;
    std::optional<std::pair<QString, VeskColor>> tag;
    friend bool operator==(const ReviewCardContent &, const ReviewCardContent &) = default;
};

// The cards of every loaded review, in the order the page read them. A card is made when it is
// first asked for (painted, or measured by the list's batched layout), so a load of thousands
// of reviews makes nothing at once.
class ReviewListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { contentRole = Qt::UserRole + 1, selectedRole };
    // The card of a row, its new mark aside.
    using Maker = std::function<ReviewCardContent(int row)>;

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // Other reviews, or the same in another order: every row anew.
    void reset(QStringList ids, QList<bool> marks, Maker maker);
    // Rows whose review changed are made again when next asked for; marks holds the rows whose
    // new mark changed. Announced as one change per run of neighbouring rows.
    void update(const QList<int> &changed, const QList<std::pair<int, bool>> &marks);
    bool isNew(int row) const { return m_new.value(row); }
    ReviewCardContent content(int row) const;
    // Only the rows of the review chosen before and the one chosen now change.
    void setSelectedID(const std::optional<QString> &id);
    const std::optional<QString> &selectedID() const { return m_selected; }
    // -1 for an id no row has.
    int rowOf(const QString &id) const { return m_rowOf.value(id, -1); }

private:
    void announce(int row);

    QStringList m_ids;
    QList<bool> m_new;
    Maker m_maker;
    mutable QList<std::optional<ReviewCardContent>> m_contents;
    QHash<QString, int> m_rowOf;
    std::optional<QString> m_selected;
};

// Brings the model to reviews, the list the page reads from its controller; shown is the list the
// rows were last made from, and the one the model makes its cards of. Other reviews or another
// order replace every row; otherwise only the rows whose review or new mark changed are touched,
// and an untouched list (the controller's own, shared) with marksUnchanged (what was seen is as
// it was) costs one comparison. True when the reviews changed, so their places under the filter
// and order may have too.
template <typename Review, typename IdOf, typename IsNew, typename ContentOf>
bool syncReviewRows(ReviewListModel &model, QList<Review> &shown, const QList<Review> &reviews, bool marksUnchanged,
                    IdOf idOf, IsNew isNew, ContentOf contentOf) {
    const bool untouched = reviews.size() == shown.size() && reviews.constData() == shown.constData();
    if (untouched && marksUnchanged && model.rowCount() == reviews.size()) return false;
    const bool sameRows =
        untouched || (reviews.size() == shown.size() &&
                      std::equal(reviews.begin(), reviews.end(), shown.begin(),
                                 [&](const Review &a, const Review &b) { return idOf(a) == idOf(b); }));
    // The page's filter reads shown by the model's rows: it holds the new reviews before the
    // model announces them.
    if (!sameRows || model.rowCount() != reviews.size()) {
        QStringList ids;
        QList<bool> marks;
        ids.reserve(reviews.size());
        marks.reserve(reviews.size());
        for (const Review &review : reviews) {
            ids << idOf(review);
            marks << bool(isNew(review));
        }
        shown = reviews;
        model.reset(std::move(ids), std::move(marks),
                    [list = &shown, contentOf](int row) { return contentOf(list->at(row), false); });
        return true;
    }
    QList<int> changed;
    QList<std::pair<int, bool>> marks;
    for (int i = 0; i < int(reviews.size()); ++i) {
        if (!untouched && !(reviews[i] == shown[i])) changed << i;
        if (const bool fresh = isNew(reviews[i]); fresh != model.isNew(i)) marks.append({i, fresh});
    }
    shown = reviews;
    model.update(changed, marks);
    return !changed.isEmpty();
}

// The rows that pass the page's filter, in its order; both are asked of the page by the rows of
// the model, and are applied again only when the page says they changed.
class ReviewFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ReviewFilterProxy(QObject *parent = nullptr);
    void setRule(std::function<bool(int row)> passes, std::function<bool(int left, int right)> precedes);
    // The order changed (another sort, other reviews): the next filtering orders every row anew.
    void reorder() { m_ranks.clear(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    std::function<bool(int)> m_passes;
    std::function<bool(int, int)> m_precedes;
    // Each source row's place in the order of all rows: a search only filters again and orders
    // what passes by place, without asking the order of a pair again.
    mutable QList<int> m_ranks;
};

// Paints a review's card as the page lays it out: a rounded card, accent-tinted when chosen, with
// its header line, up to two lines of the text and the meta line. Row heights follow the text
// size and the list's width; the lines a text takes are kept until either changes.
class ReviewCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ReviewCardDelegate(QListView *view);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The card's height at a card width.
    int cardHeight(const ReviewCardContent &content, int width) const;
    // Heights measured at another text size or width are wrong now.
    void forgetHeights() const;

    // Room inside a card, and between the card's lines.
    static constexpr int paddingX = 14;
    static constexpr int paddingY = 11;
    static constexpr int lineGap = 6;

private:
    int bodyLines(const QString &body, int textWidth) const;

    QListView *m_view;
    mutable QHash<QString, int> m_lines;
    mutable int m_linesWidth = -1;
};

// The cards with the page's filter applied, one review chosen at a time: a click chooses a card's
// review, once the click is over; so do the arrow keys, moving from card to card.
class ReviewListView : public QListView {
    Q_OBJECT
public:
    explicit ReviewListView(QWidget *parent = nullptr);
    // The row's place on the viewport, with the rows laid out first.
    QRect laidOutRect(const QModelIndex &index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

signals:
    void chosen(const QModelIndex &index);

private:
    bool m_keyMoving = false;
};

// The middle of a reviews page under its toolbar: the cards, or a centred line when no review
// passes the filter.
class ReviewList : public QWidget {
    Q_OBJECT
public:
    ReviewList(const QString &noneText, std::function<void(const QString &)> choose, QWidget *parent = nullptr);

    ReviewListModel &model() { return m_model; }
    // Which source rows pass and which of two comes first; applied again by refilter().
    void setRule(std::function<bool(int row)> passes, std::function<bool(int left, int right)> precedes);
    // The rule's inputs (the filter or a review) changed: the rows are filtered anew, and ordered
    // anew when orderChanged.
    void refilter(bool orderChanged);
    // The chosen review; only its row and the one chosen before change.
    void setSelectedID(const std::optional<QString> &id);

    // The rows as shown, in order.
    int shownCount() const;
    ReviewCardContent shownContent(int row) const;
    bool isShownSelected(int row) const;
    QRect shownRect(int row);
    ReviewListView *view() const { return m_view; }
    bool showsNone() const;

private:
    void showRows();

    ReviewListModel m_model;
    ReviewFilterProxy m_proxy;
    QStackedWidget *m_pages = nullptr;
    ReviewListView *m_view = nullptr;
    ReviewCardDelegate *m_delegate = nullptr;
    std::function<void(const QString &)> m_choose;
};

// What a reviews page keeps for its list between redraws: the reviews the rows were made from,
// the filter they were last filtered and ordered by, each row's search text, and the seen marks
// the new dots were made from. Filter has passes(review, query, key), precedes(a, b),
// searchQuery(), a static searchKey(review) and its sort. Both stores' pages draw their list
// through one.
template <typename Review, typename Filter> class ReviewListState {
public:
    // What makes a review new: the reviews seen, by app or package, and which of them is shown.
    struct Marks {
        QMap<QString, QSet<QString>> seen;
        QString owner;
        friend bool operator==(const Marks &, const Marks &) = default;
    };

    explicit ReviewListState(ReviewList &list) : m_list(list) {
        list.setRule(
            [this](int row) {
                return row < m_shown.size() &&
                       m_filter.passes(m_shown[row], m_query, m_query.isEmpty() ? QString() : searchKey(row));
            },
            [this](int left, int right) {
                return left < m_shown.size() && right < m_shown.size() &&
                       m_filter.precedes(m_shown[left], m_shown[right]);
            });
    }

    // Brings the list to what the controller holds now, touching only what changed: a toast, a
    // typed reply or a chosen card leave every other row as it is. True when the reviews changed.
    template <typename IdOf, typename IsNew, typename ContentOf>
    bool update(const QList<Review> &reviews, const Marks &marks, const Filter &filter,
                const std::optional<QString> &selected, IdOf idOf, IsNew isNew, ContentOf contentOf) {
        m_marksChanged = !(marks == m_marks);
        const bool filterChanged = !m_applied || !(filter == m_filter);
        const bool reordered = !m_applied || filter.sort != m_filter.sort;
        // Before the rows change: a new list of rows is filtered with the filter of this moment.
        m_filter = filter;
        m_applied = true;
        m_query = filter.searchQuery();
        m_reviewsChanged = syncReviewRows(m_list.model(), m_shown, reviews, !m_marksChanged, idOf, isNew, contentOf);
        m_marks = marks;
        if (m_reviewsChanged) m_searchKeys.clear();
        if (m_reviewsChanged || filterChanged) m_list.refilter(m_reviewsChanged || reordered);
        m_list.setSelectedID(selected);
        return m_reviewsChanged;
    }
    // The new reviews' count, counted over every review again only when the last update met other
    // reviews or other seen marks.
    template <typename Count> int unseenCount(Count count) {
        if (m_reviewsChanged || m_marksChanged || !m_unseen) m_unseen = count();
        return *m_unseen;
    }

private:
    // Made on the first search and kept until the reviews change.
    const QString &searchKey(int row) {
        if (m_searchKeys.size() != m_shown.size()) m_searchKeys = QStringList(m_shown.size());
        if (m_searchKeys[row].isNull()) m_searchKeys[row] = Filter::searchKey(m_shown[row]);
        return m_searchKeys[row];
    }

    ReviewList &m_list;
    QList<Review> m_shown;
    Filter m_filter;
    bool m_applied = false;
    QString m_query;
    QStringList m_searchKeys;
    Marks m_marks;
    bool m_reviewsChanged = true;
    bool m_marksChanged = true;
    std::optional<int> m_unseen;
};
