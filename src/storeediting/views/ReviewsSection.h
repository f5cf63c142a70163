#pragma once

#include "kit/VeskTextScale.h"
#include "storeediting/ReviewDesk.h"
#include "ui/ReviewCards.h"
#include "ui/ReviewList.h"
#include "ui/ShellPage.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QScrollArea>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

struct ReviewsSectionText {
    Q_DECLARE_TR_FUNCTIONS(ReviewsSection)
};

// The reviews page of either store's window: the rating summary and the filters on the left, the
// filtered reviews in the middle and the chosen review with its reply on the right (the detail
// the page is given). It keeps no state of its own: it draws the desk's reviews and filter and
// calls its operations. While no reviews are loaded it shows the load error, the loading line or
// the empty text. Kind is the store's, as the desk's; Look holds what the stores word or do
// their own way.
template <typename Kind> class ReviewsSection : public QWidget {
public:
    using Desk = StoreEditing::ReviewDesk<Kind>;
    using Review = typename Kind::Review;
    using Filter = typename Kind::Filter;

    struct Look {
        QString groupCaption;   // "국가", "언어"
        QString allGroups;      // the group menu's first item, with %1 for how many groups
        QString emptyText;      // no review at all
        QString emptyWhy;       // under it, smaller; none when empty
        QString sidebarNotice;  // under the filters; none when empty
        ReviewListToolbar::Look toolbar;
        QList<typename Filter::Reply> replies;
        QList<typename Filter::Sort> sorts;
        std::function<QString(typename Filter::Reply)> replyTitle;
        std::function<QString(typename Filter::Sort)> sortTitle;
        std::function<QString(typename Filter::Sort)> sortKey;
        // A chosen group that the loaded reviews do not have: the menu shows its first item
        // (true) or none (false).
        bool unknownGroupShowsAll = true;
        std::function<ReviewCardContent(const Review &, bool isNew)> cardContent;
        // The average, how many, and how many of each rating that occurs.
        std::function<std::tuple<double, int, QMap<int, int>>(const QList<Review> &)> summarize;
        std::function<void()> reload;
        std::function<void()> loadIfNeeded;
    };

    enum class State { error, reviews, empty };

    ReviewsSection(Desk &desk, Look look, QWidget *detail, QWidget *parent = nullptr)
        : QWidget(parent), m_desk(desk), m_look(std::move(look)), m_detail(detail) {
        auto *root = new QVBoxLayout(this);
        root->setContentsMargins(0, 0, 0, 0);
        m_pages = new QStackedWidget;
        root->addWidget(m_pages);

        // The last load's error, only while no review is in memory.
        m_errorPage = new ReviewsErrorPage(ReviewsSectionText::tr("다시 읽기"));
        QObject::connect(m_errorPage->retryButton(), &QAbstractButton::clicked, this, [this] { reload(); });
        m_pages->addWidget(m_errorPage);

        QWidget *summary = buildSidebar();
        QWidget *list = buildList();
        m_pages->addWidget(reviewsColumns(summary, list, m_detail, &m_overlay));
        m_pages->addWidget(buildEmptyPage());
        refresh();
    }

    State state() const {
        if (!m_desk.error().isEmpty() && m_desk.reviews().isEmpty()) return State::error;
        if (!m_desk.reviews().isEmpty()) return State::reviews;
        return State::empty;
    }
    ReviewList *list() const { return m_list; }
    QLineEdit *searchField() const { return m_toolbar->search(); }
    QToolButton *reloadButton() const { return m_toolbar->reload(); }
    VeskLabel *listCount() const { return m_toolbar->count(); }
    VeskLabel *average() const { return m_summary->average(); }
    QComboBox *groupMenu() const { return m_group; }
    QComboBox *sortMenu() const { return m_sort; }
    // Every "다시 읽기": a load of the app open now.
    void reload() { m_look.reload(); }

    // Draws what the desk holds now; only what changed is redrawn, so a toast or a chosen card
    // leaves the other rows, the summary and the groups as they are.
    void refresh() {
        if (m_refreshing) return;
        m_refreshing = true;
        m_pages->setCurrentIndex(int(state()));
        m_errorPage->setError(m_desk.error());
        m_emptyLoading->setVisible(m_desk.isLoading());
        m_emptyIdle->setVisible(!m_desk.isLoading());
        m_overlay->setActive(m_desk.isLoading(), ReviewsSectionText::tr("리뷰를 읽는 중…"), 250);
        const bool reviewsChanged = m_rows->update(m_desk.reviews(), {m_desk.seen(), m_desk.owner().value_or(QString())},
                                                   m_desk.filter(), m_desk.selectedID());
        if (reviewsChanged || !m_summarized) refreshSummary();
        refreshFilters();
        const int unseen = m_rows->unseenCount([this] { return m_desk.unseenCount(); });
        m_toolbar->refresh(ReviewsSectionText::tr("리뷰 %1").arg(m_list->shownCount()),
                           unseen > 0 ? ReviewsSectionText::tr("새 리뷰 %1").arg(unseen) : QString(), m_desk.isLoading(),
                           m_desk.filter().searchText);
        m_refreshing = false;
    }

protected:
    void showEvent(QShowEvent *event) override {
        QWidget::showEvent(event);
        // Each time the section comes into view; only an app whose reviews are not held is read.
        m_look.loadIfNeeded();
    }

private:
    void changeFilter(const std::function<void(Filter &)> &change) {
        Filter filter = m_desk.filter();
        change(filter);
        m_desk.setFilter(filter);
    }

    QWidget *buildSidebar() {
        auto *scroll = new QScrollArea;
        ShellPage::scrollUnderPageBottomBar(scroll);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setFixedWidth(280);
        QWidget *content = reviewsFilledPage(VeskColor::surface);
        auto *column = new QVBoxLayout(content);
        column->setContentsMargins(18, 18, 18, 18);
        column->setSpacing(18);

        m_summary = new ReviewRatingSummary(ReviewsSectionText::tr("평균 별점"));
        column->addWidget(m_summary);
        column->addWidget(reviewsHairline(Qt::Horizontal));

        column->addWidget(reviewsCaption(ReviewsSectionText::tr("별점")));
        m_starChips = new ReviewChipRow({ReviewsSectionText::tr("전체"), QStringLiteral("5"), QStringLiteral("4"),
                                         QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")},
                                        [this](int index) {
                                            changeFilter([index](Filter &filter) {
                                                filter.stars = index == 0 ? std::nullopt : std::optional<int>(6 - index);
                                            });
                                        });
        column->addWidget(m_starChips);

        column->addWidget(reviewsCaption(ReviewsSectionText::tr("답변")));
        QStringList replyTitles;
        for (typename Filter::Reply reply : m_look.replies)
            replyTitles << m_look.replyTitle(reply);
        m_replyChips = new ReviewChipRow(replyTitles, [this](int index) {
            changeFilter([&](Filter &filter) { filter.reply = m_look.replies[index]; });
        });
        column->addWidget(m_replyChips);

        column->addWidget(reviewsCaption(m_look.groupCaption));
        m_group = new QComboBox;
        m_group->setAccessibleName(m_look.groupCaption);
        QObject::connect(m_group, &QComboBox::activated, this, [this](int index) {
            const QString code = m_group->itemData(index).toString();
            changeFilter([&](Filter &filter) {
                Kind::groupOf(filter) = code.isEmpty() ? std::nullopt : std::optional<QString>(code);
            });
        });
        column->addWidget(m_group);

        column->addWidget(reviewsCaption(ReviewsSectionText::tr("정렬")));
        m_sort = new QComboBox;
        m_sort->setAccessibleName(ReviewsSectionText::tr("정렬"));
        for (typename Filter::Sort sort : m_look.sorts)
            m_sort->addItem(m_look.sortTitle(sort), m_look.sortKey(sort));
        QObject::connect(m_sort, &QComboBox::activated, this, [this](int index) {
            changeFilter([&](Filter &filter) { filter.sort = m_look.sorts.value(index, m_look.sorts.first()); });
        });
        column->addWidget(m_sort);
        for (QComboBox *box : {m_group, m_sort})
            VeskStyle::follow(box, [box] { box->setFont(VeskFont::scaled(12)); });
        if (!m_look.sidebarNotice.isEmpty()) {
            auto *notice = new VeskNotice(m_look.sidebarNotice, VeskTone::neutral);
            // Its wrapping text would otherwise claim the height of its narrowest layout.
            notice->setMinimumHeight(1);
            column->addWidget(notice);
        }
        column->addStretch();
        scroll->setWidget(content);
        return scroll;
    }

    QWidget *buildList() {
        QWidget *list = reviewsFilledPage(VeskColor::canvas);
        list->setFixedWidth(440);
        auto *column = new QVBoxLayout(list);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);

        m_toolbar = new ReviewListToolbar(m_look.toolbar);
        QObject::connect(m_toolbar->markAll(), &QToolButton::clicked, this, [this] { m_desk.markAllSeen(); });
        QObject::connect(m_toolbar->reload(), &QToolButton::clicked, this, [this] { reload(); });
        QObject::connect(m_toolbar->search(), &QLineEdit::textEdited, this, [this](const QString &text) {
            changeFilter([&](Filter &filter) { filter.searchText = text; });
        });
        column->addWidget(m_toolbar);
        column->addWidget(reviewsHairline(Qt::Horizontal));

        m_list = new ReviewList(ReviewsSectionText::tr("조건에 맞는 리뷰가 없습니다."),
                                [this](const QString &id) { m_desk.select(id); });
        m_rows = std::make_unique<ReviewListState<Review, Filter>>(
            *m_list, [](const Review &r) { return Kind::id(r); }, [this](const Review &r) { return m_desk.isUnseen(r); },
            m_look.cardContent);
        column->addWidget(m_list, 1);
        return list;
    }

    // The indicator while loading, else the text and a retry.
    QWidget *buildEmptyPage() {
        QWidget *emptyPage = reviewsFilledPage(VeskColor::canvas);
        auto *emptyColumn = new QVBoxLayout(emptyPage);
        emptyColumn->setSpacing(12);
        emptyColumn->addStretch();
        m_emptyLoading = reviewsLoadingLine(ReviewsSectionText::tr("리뷰를 읽는 중…"));
        emptyColumn->addWidget(m_emptyLoading, 0, Qt::AlignHCenter);
        m_emptyIdle = new QWidget;
        // A readable measure for the wrapped words, growing with the text size.
        VeskStyle::follow(m_emptyIdle, [idle = m_emptyIdle] { idle->setMaximumWidth(VeskTextScale::scaledHeight(460)); });
        auto *idleColumn = new QVBoxLayout(m_emptyIdle);
        idleColumn->setSpacing(12);
        auto *none = new VeskLabel(m_look.emptyText, 13, QFont::Normal, VeskColor::inkSecondary);
        none->setWrap(true);
        none->setAlignment(Qt::AlignHCenter);
        idleColumn->addWidget(none);
        if (!m_look.emptyWhy.isEmpty()) {
            auto *why = new VeskLabel(m_look.emptyWhy, 11.5, QFont::Normal, VeskColor::inkTertiary);
            why->setWrap(true);
            why->setAlignment(Qt::AlignHCenter);
            idleColumn->addWidget(why);
        }
        auto *retryEmpty = new VeskOutlineButton(ReviewsSectionText::tr("다시 읽기"), false, 30);
        QObject::connect(retryEmpty, &QAbstractButton::clicked, this, [this] { reload(); });
        idleColumn->addWidget(retryEmpty, 0, Qt::AlignHCenter);
        auto *idleRow = new QHBoxLayout;
        idleRow->addStretch();
        idleRow->addWidget(m_emptyIdle, 1);
        idleRow->addStretch();
        emptyColumn->addLayout(idleRow);
        emptyColumn->addStretch();
        return emptyPage;
    }

    void refreshSummary() {
        m_summarized = true;
        const auto [average, count, byStars] = m_look.summarize(m_desk.reviews());
        m_summary->setSummary(average, count, byStars, ReviewsSectionText::tr("글이 있는 리뷰 %1개 기준").arg(count));
        const QStringList groups = m_desk.groups();
        if (groups == m_groups && m_group->count() > 0) return;
        m_groups = groups;
        m_group->clear();
        m_group->addItem(m_look.allGroups.arg(groups.size()), QString());
        for (const QString &code : groups)
            m_group->addItem(Kind::groupName(code), code);
    }

    void refreshFilters() {
        const Filter &filter = m_desk.filter();
        // A chip for each of five stars down to one, after "전체".
        m_starChips->setChosen(!filter.stars ? 0 : *filter.stars >= 1 && *filter.stars <= 5 ? 6 - *filter.stars : -1);
        m_replyChips->setChosen(int(m_look.replies.indexOf(filter.reply)));
        const std::optional<QString> &group = Kind::groupOf(filter);
        int chosen = 0;
        if (group)
            chosen = m_groups.contains(*group) ? int(m_groups.indexOf(*group)) + 1 : m_look.unknownGroupShowsAll ? 0 : -1;
        m_group->setCurrentIndex(chosen);
        m_sort->setCurrentIndex(int(m_look.sorts.indexOf(filter.sort)));
    }

    Desk &m_desk;
    Look m_look;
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
    // The list's rows, the filter and the marks they were made with.
    std::unique_ptr<ReviewListState<Review, Filter>> m_rows;
    QStringList m_groups;
    bool m_summarized = false;
};
