#pragma once

#include "storeediting/ReviewDesk.h"
#include "storeediting/views/ReviewsSection.h"
#include "ui/ReviewList.h"

#include <QList>

#include <memory>
#include <utility>

// What a reviews page shows of a store's review desk, the part both stores share: the list, the
// filter and the marks are the desk's, read and changed through Kind as the desk reads them. A
// store adds its cards, its summary and its reads.
template <typename Kind> class DeskReviewsSource : public ReviewsSource {
public:
    using Desk = StoreEditing::ReviewDesk<Kind>;
    using Review = typename Kind::Review;
    using Filter = typename Kind::Filter;

    // replies and sorts: the filter's values in the order of look's reply chips and sort menu.
    DeskReviewsSource(Desk &desk, Look look, QList<typename Filter::Reply> replies, QList<typename Filter::Sort> sorts)
        : m_desk(desk), m_look(std::move(look)), m_replies(std::move(replies)), m_sorts(std::move(sorts)) {}

    // The card of a review in the list, and what the list measures it by.
    virtual ReviewCardContent card(const Review &review, bool isNew) const = 0;
    virtual ReviewCardShape cardShape(const Review &review) const = 0;

    const Look &look() const override { return m_look; }
    bool isLoading() const override { return m_desk.isLoading(); }
    QString error() const override { return m_desk.error(); }
    bool hasReviews() const override { return !m_desk.reviews().isEmpty(); }
    QStringList groups() const override { return m_desk.groups(); }
    QString groupName(const QString &code) const override { return Kind::groupName(code); }

    Choice choice() const override {
        const Filter &filter = m_desk.filter();
        return {filter.stars, int(m_replies.indexOf(filter.reply)), Kind::groupOf(filter),
                int(m_sorts.indexOf(filter.sort)), filter.searchText};
    }
    void choose(const Choice &choice) override {
        Filter filter = m_desk.filter();
        filter.stars = choice.stars;
        filter.reply = m_replies.value(choice.reply, filter.reply);
        Kind::groupOf(filter) = choice.group;
        filter.sort = m_sorts.value(choice.sort, filter.sort);
        filter.searchText = choice.searchText;
        m_desk.setFilter(filter);
    }

    void attach(ReviewList *list) override {
        m_rows.reset();
        if (!list) return;
        m_rows = std::make_unique<ReviewListState<Review, Filter>>(
            *list, [](const Review &r) { return Kind::id(r); }, [this](const Review &r) { return m_desk.isUnseen(r); },
            [this](const Review &r, bool isNew) { return card(r, isNew); },
            [this](const Review &r) { return cardShape(r); });
    }
    bool updateList() override {
        return m_rows->update(m_desk.reviews(), {m_desk.seen(), m_desk.owner().value_or(QString())}, m_desk.filter(),
                              m_desk.selectedID());
    }
    int unseenCount() override {
        return m_rows->unseenCount([this] { return m_desk.unseenCount(); });
    }

    void select(const QString &id) override { m_desk.select(id); }
    void markAllSeen() override { m_desk.markAllSeen(); }

protected:
    Desk &desk() const { return m_desk; }

private:
    Desk &m_desk;
    Look m_look;
    QList<typename Filter::Reply> m_replies;
    QList<typename Filter::Sort> m_sorts;
    // The list's rows, the filter and the marks they were made with.
    std::unique_ptr<ReviewListState<Review, Filter>> m_rows;
};
