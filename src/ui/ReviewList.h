#pragma once

#include "kit/KeyedListModel.h"
#include "kit/RowFilterProxy.h"
#include "kit/VeskPalette.h"
#include "ui/VeskLabel.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QListView>
#include <QMap>
#include <QSet>
#include <QStyledItemDelegate>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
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

// What a card's height follows: its text and the tag's text (empty for none). The list measures
// its thousands of cards from these, read off the reviews, not from cards made whole for it (a
// region's name and a date in local time each).
struct ReviewCardShape {
    QString body;
    QString tag;
};

// The rows of a review list as its widget, view and delegate read them: a card per row and which
// review is chosen. The rows themselves are the keyed list below, one for each store's reviews.
class ReviewRows : public QAbstractListModel {
public:
    enum Role { contentRole = Qt::UserRole + 1, selectedRole };

    using QAbstractListModel::QAbstractListModel;
    // The card of a row, made when first asked for.
    virtual const ReviewCardContent &content(int row) const = 0;
    // What the card of a row is measured by, without making the card.
    virtual ReviewCardShape shape(int row) const = 0;
    // -1 for an id no row has.
    virtual int rowOfID(const QString &id) const = 0;
    QVariant data(const QModelIndex &index, int role) const override;

    // Only the rows of the review chosen before and the one chosen now change.
    void setSelectedID(const std::optional<QString> &id);
    const std::optional<QString> &selectedID() const { return m_selected; }

private:
    std::optional<QString> m_selected;
};

// The cards of every loaded review, in the order the page read them, keyed by the review's id.
// The rows are the page's own list of reviews, shared, not copied; a card is made when it is
// first asked for (painted, or measured by the list's batched layout), with the new mark of that
// moment, so a load of thousands of reviews makes nothing at once; a review that changed, or
// whose new mark did, has its card made again and announces only its row.
template <typename Review>
class ReviewListModel final : public LazyKeyedListModel<Review, ReviewCardContent, QString, ReviewRows> {
    using Lazy = LazyKeyedListModel<Review, ReviewCardContent, QString, ReviewRows>;

public:
    // shapeOf: what a review's card is measured by, read off the review.
    ReviewListModel(typename Lazy::KeyOf keyOf, typename Lazy::Make make, std::function<ReviewCardShape(const Review &)> shapeOf)
        : Lazy(std::move(keyOf), std::move(make)), m_shapeOf(std::move(shapeOf)) {}
    const ReviewCardContent &content(int row) const override { return this->at(row); }
    ReviewCardShape shape(int row) const override {
        if (!this->isMade(row)) return m_shapeOf(this->sourceAt(row));
        const ReviewCardContent &made = this->at(row);
        return {made.body, made.tag ? made.tag->first : QString()};
    }
    int rowOfID(const QString &id) const override { return this->rowOf(id); }
    QVariant data(const QModelIndex &index, int role) const override { return ReviewRows::data(index, role); }

private:
    std::function<ReviewCardShape(const Review &)> m_shapeOf;
};

// Paints a review's card as the page lays it out: a rounded card, accent-tinted when chosen, with
// its header line, up to two lines of the text and the meta line. Row heights follow the text
// size and the list's width, and cost a row one measure of its text's first line, from the
// row's shape; the lines a text takes are kept until either changes.
class ReviewCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ReviewCardDelegate(QListView *view);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The card's height at a card width.
    int cardHeight(const ReviewCardShape &shape, int width) const;
    // The text size or the width changed: heights are measured at the new ones (those of a size
    // shown before are taken from then).
    void forgetHeights() const;
    // How many texts have had their lines measured; for tests.
    int measuredTexts() const { return m_measuredTexts; }

    // Room inside a card, and between the card's lines.
    static constexpr int paddingX = 14;
    static constexpr int paddingY = 11;
    static constexpr int lineGap = 6;

    // How many lines of a text the card shows at a text width: one or two.
    static int bodyLineCount(const QString &body, const QFont &font, int textWidth);

private:
    int bodyLines(const QString &body, int textWidth) const;
    int headerHeight(const ReviewCardShape &shape) const;
    // The lines a card's text shows at a width, laid out when first painted and kept: a list
    // repaints the cards in sight at every scroll and keystroke. kind: which of the card's texts.
    enum class Text { dot, title, body, meta };
    QList<VeskLabel::Line> shownLines(Text kind, const QString &text, int width) const;
    struct ShownKey {
        Text kind;
        QString text;
        int width;
        friend bool operator==(const ShownKey &, const ShownKey &) = default;
        friend size_t qHash(const ShownKey &key, size_t seed = 0) { return qHashMulti(seed, int(key.kind), key.text, key.width); }
    };
    // More than a tall window of cards shows; past it the lines are laid out again.
    static constexpr qsizetype keptShown = 1024;
    mutable QHash<ShownKey, QList<VeskLabel::Line>> m_shown;

    QListView *m_view;
    // What the cards measure at one text size, kept for the sizes the list was shown at: a change
    // back to one of them lays the cards out from what was measured then, and a change to another
    // measures each card once, in the font made once for it.
    struct Measures {
        QFont body;
        // By text, at the last widths asked for: a list that gains or loses its scroll bar asks
        // at two.
        std::map<int, QHash<QString, int>> lines;
        QHash<QString, int> headerHeights;
        std::optional<std::pair<int, int>> lineHeights; // of the text and of the meta line
    };
    Measures &measures() const;
    static constexpr size_t keptSizes = 3;
    mutable std::map<double, Measures> m_bySize;
    mutable Measures *m_measures = nullptr;
    mutable int m_measuredTexts = 0;
};

// The cards with the page's filter applied, one review chosen at a time: a click chooses a card's
// review, once the click is over; so do the arrow keys, moving from card to card.
class ReviewListView : public QListView {
    Q_OBJECT
public:
    explicit ReviewListView(QWidget *parent = nullptr);
    // The row's place on the viewport, with the rows laid out first.
    QRect laidOutRect(const QModelIndex &index);
    // Tells a screen reader the current row as the focus, as a move to it does, while the list
    // has the keys.
    void tellCurrent();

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

    // The rows the list shows, kept by the page's list state; set once, before the rule.
    void setRows(ReviewRows *rows);
    ReviewRows &rows() const { return *m_rows; }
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
    // Chooses the review shown after the chosen one (the one before it at the end) and puts the
    // keys on the list: where the work goes on once a review is done.
    void chooseNext();

private:
    void showRows();

    ReviewRows *m_rows = nullptr;
    RowFilterProxy m_proxy;
    QStackedWidget *m_pages = nullptr;
    ReviewListView *m_view = nullptr;
    ReviewCardDelegate *m_delegate = nullptr;
    std::function<void(const QString &)> m_choose;
};

// What a reviews page keeps for its list between redraws: the rows, the filter they were last
// filtered and ordered by, each review's search text, and the seen marks the new dots were made
// from. Filter has passes(review, query, key), precedes(a, b), searchQuery(), a static
// searchKey(review) and its sort. Both stores' pages draw their list through one; idOf, isNew and
// contentOf say what a review's key, new mark and card are.
template <typename Review, typename Filter> class ReviewListState {
public:
    // What makes a review new: the reviews seen, by app or package, and which of them is shown.
    struct Marks {
        QMap<QString, QSet<QString>> seen;
        QString owner;
        friend bool operator==(const Marks &, const Marks &) = default;
    };
    ReviewListState(ReviewList &list, std::function<QString(const Review &)> idOf,
                    std::function<bool(const Review &)> isNew,
                    std::function<ReviewCardContent(const Review &, bool isNew)> contentOf,
                    std::function<ReviewCardShape(const Review &)> shapeOf)
        : m_list(list), m_idOf(idOf), m_isNew(std::move(isNew)),
          m_rows(
              idOf,
              [this, contentOf = std::move(contentOf)](const Review &review) {
                  return contentOf(review, bool(m_isNew(review)));
              },
              std::move(shapeOf)) {
        list.setRows(&m_rows);
        list.setRule(
            [this](int row) {
                return row < m_rows.rowCount() &&
                       m_filter.passes(review(row), m_query, m_query.isEmpty() ? QString() : searchKey(row));
            },
            [this](int left, int right) {
                return left < m_rows.rowCount() && right < m_rows.rowCount() &&
                       m_filter.precedes(review(left), review(right));
            });
    }
    // The list outlives the state inside its page: it is left with no rows and no rule.
    ~ReviewListState() {
        m_list.setRule(nullptr, nullptr);
        m_list.setRows(nullptr);
    }
    ReviewListState(const ReviewListState &) = delete;
    ReviewListState &operator=(const ReviewListState &) = delete;

    // Brings the list to what the controller holds now, touching only what changed: a toast, a
    // typed reply or a chosen card leave every other row as it is, and the controller's own list
    // with the same seen marks costs one comparison. True when the reviews changed.
    bool update(const QList<Review> &reviews, const Marks &marks, const Filter &filter,
                const std::optional<QString> &selected) {
        m_marksChanged = !(marks == m_marks);
        // The first rows are filtered and placed as they come in, by the filter of this moment.
        const bool filterChanged = m_applied && !(filter == m_filter);
        const bool reordered = m_applied && filter.sort != m_filter.sort;
        // Before the rows change: new rows are filtered with the filter of this moment.
        m_filter = filter;
        m_query = filter.searchQuery();
        const bool untouched = m_applied && reviews.isSharedWith(m_reviews) && reviews.size() == m_reviews.size();
        m_applied = true;
        m_reviewsChanged = !untouched && !(reviews == m_reviews);
        if (m_reviewsChanged) m_searchKeys.clear();
        // A first list is taken as it is, shared; another is laid over it, so a review that
        // changed has its card made again.
        if (!untouched) m_rows.setSources(reviews);
        // Cards not made yet take the new marks when they are; of those made, only the ones whose
        // mark is another now are made again.
        if (m_marksChanged) {
            QList<int> remade;
            for (int row = 0; row < m_rows.rowCount(); ++row)
                if (m_rows.isMade(row) && m_rows.at(row).isNew != bool(m_isNew(review(row)))) remade << row;
            m_rows.remake(std::move(remade));
        }
        m_reviews = reviews;
        m_marks = marks;
        // Rows that came, went or changed were filtered and placed as they were announced.
        if (filterChanged) m_list.refilter(reordered);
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
    const Review &review(int row) const { return m_rows.sourceAt(row); }
    // Made on the first search and kept, by review, until the reviews change.
    QString searchKey(int row) {
        const Review &shown = review(row);
        const QString id = m_idOf(shown);
        auto known = m_searchKeys.constFind(id);
        if (known == m_searchKeys.constEnd()) known = m_searchKeys.insert(id, Filter::searchKey(shown));
        return *known;
    }

    ReviewList &m_list;
    std::function<QString(const Review &)> m_idOf;
    std::function<bool(const Review &)> m_isNew;
    ReviewListModel<Review> m_rows;
    QList<Review> m_reviews;
    Filter m_filter;
    bool m_applied = false;
    QString m_query;
    QHash<QString, QString> m_searchKeys;
    Marks m_marks;
    bool m_reviewsChanged = true;
    bool m_marksChanged = true;
    std::optional<int> m_unseen;
};
