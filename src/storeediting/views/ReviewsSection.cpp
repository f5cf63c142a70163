#include "storeediting/views/ReviewsSection.h"

#include "kit/VeskTextScale.h"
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
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

ReviewsSource::~ReviewsSource() = default;

ReviewsSection::ReviewsSection(std::unique_ptr<ReviewsSource> source, QWidget *detail, QWidget *parent)
    : QWidget(parent), m_source(std::move(source)), m_detail(detail) {
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget;
    root->addWidget(m_pages);

    // The last load's error, only while no review is in memory.
    m_errorPage = new ReviewsErrorPage(tr("다시 읽기"));
    connect(m_errorPage->retryButton(), &QAbstractButton::clicked, this, [this] { reload(); });
    m_pages->addWidget(m_errorPage);

    QWidget *summary = buildSidebar();
    QWidget *list = buildList();
    m_pages->addWidget(reviewsColumns(summary, list, m_detail, &m_overlay));
    m_pages->addWidget(buildEmptyPage());
    refresh();
    connect(m_source.get(), &ReviewsSource::changed, this, &ReviewsSection::refresh);
}

// The source's hold on the list, a child, ends first, while the store's part of the source that
// makes the cards is still there.
ReviewsSection::~ReviewsSection() { m_source->attach(nullptr); }

ReviewsSection::State ReviewsSection::state() const {
    if (!m_source->error().isEmpty() && !m_source->hasReviews()) return State::error;
    if (m_source->hasReviews()) return State::reviews;
    return State::empty;
}

QLineEdit *ReviewsSection::searchField() const { return m_toolbar->search(); }
QToolButton *ReviewsSection::reloadButton() const { return m_toolbar->reload(); }
VeskLabel *ReviewsSection::listCount() const { return m_toolbar->count(); }
VeskLabel *ReviewsSection::average() const { return m_summary->average(); }

void ReviewsSection::refresh() {
    if (m_refreshing) return;
    m_refreshing = true;
    const bool loading = m_source->isLoading();
    m_pages->setCurrentIndex(int(state()));
    m_errorPage->setError(m_source->error());
    m_emptyLoading->setVisible(loading);
    m_emptyIdle->setVisible(!loading);
    m_overlay->setActive(loading, tr("리뷰를 읽는 중…"), 250);
    const bool reviewsChanged = m_source->updateList();
    if (reviewsChanged || !m_summarized) refreshSummary();
    refreshFilters();
    const int unseen = m_source->unseenCount();
    m_toolbar->refresh(tr("리뷰 %1").arg(m_list->shownCount()), unseen > 0 ? tr("새 리뷰 %1").arg(unseen) : QString(),
                       loading, m_source->choice().searchText);
    m_refreshing = false;
}

void ReviewsSection::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Each time the section comes into view; only an app whose reviews are not held is read.
    m_source->loadIfNeeded();
}

template <typename Change> void ReviewsSection::changeChoice(Change change) {
    ReviewsSource::Choice choice = m_source->choice();
    change(choice);
    m_source->choose(choice);
}

QWidget *ReviewsSection::buildSidebar() {
    const ReviewsSource::Look &look = m_source->look();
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

    m_summary = new ReviewRatingSummary(tr("평균 별점"));
    column->addWidget(m_summary);
    column->addWidget(reviewsHairline(Qt::Horizontal));

    column->addWidget(reviewsCaption(tr("별점")));
    m_starChips = new ReviewChipRow(
        {tr("전체"), QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("2"),
         QStringLiteral("1")},
        [this](int index) {
            changeChoice([index](ReviewsSource::Choice &choice) {
                choice.stars = index == 0 ? std::nullopt : std::optional<int>(6 - index);
            });
        });
    // Heard as the review rows say a rating, not as a bare digit.
    m_starChips->setSpokenNames({QString(), reviewStarsName(5), reviewStarsName(4), reviewStarsName(3),
                                 reviewStarsName(2), reviewStarsName(1)});
    column->addWidget(m_starChips);

    column->addWidget(reviewsCaption(tr("답변")));
    m_replyChips = new ReviewChipRow(look.replyTitles, [this](int index) {
        changeChoice([index](ReviewsSource::Choice &choice) { choice.reply = index; });
    });
    column->addWidget(m_replyChips);

    column->addWidget(reviewsCaption(look.groupCaption));
    m_group = new QComboBox;
    m_group->setAccessibleName(look.groupCaption);
    connect(m_group, &QComboBox::activated, this, [this](int index) {
        const QString code = m_group->itemData(index).toString();
        changeChoice([&](ReviewsSource::Choice &choice) {
            choice.group = code.isEmpty() ? std::nullopt : std::optional<QString>(code);
        });
    });
    column->addWidget(m_group);

    column->addWidget(reviewsCaption(tr("정렬")));
    m_sort = new QComboBox;
    m_sort->setAccessibleName(tr("정렬"));
    for (const auto &[title, key] : look.sortItems)
        m_sort->addItem(title, key);
    connect(m_sort, &QComboBox::activated, this, [this](int index) {
        changeChoice([index](ReviewsSource::Choice &choice) { choice.sort = index; });
    });
    column->addWidget(m_sort);
    for (QComboBox *box : {m_group, m_sort})
        VeskStyle::follow(box, [box] { box->setFont(VeskFont::scaled(12)); });
    if (!look.sidebarNotice.isEmpty()) {
        auto *notice = new VeskNotice(look.sidebarNotice, VeskTone::neutral);
        // Its wrapping text would otherwise claim the height of its narrowest layout.
        notice->setMinimumHeight(1);
        column->addWidget(notice);
    }
    column->addStretch();
    scroll->setWidget(content);
    // 280 wide, wider only where large text leaves a row of chips too little room for its words.
    VeskStyle::follow(scroll, [this, scroll, column] {
        const QMargins margins = column->contentsMargins();
        const int chips = std::max(m_starChips->sizeHint().width(), m_replyChips->sizeHint().width());
        scroll->setFixedWidth(std::max(280, chips + margins.left() + margins.right()));
    });
    return scroll;
}

void ReviewsSection::moveToNextReview() {
    if (m_list)
        m_list->chooseNext();
}

QWidget *ReviewsSection::buildList() {
    QWidget *list = reviewsFilledPage(VeskColor::canvas);
    list->setFixedWidth(440);
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_toolbar = new ReviewListToolbar(m_source->look().toolbar);
    connect(m_toolbar->markAll(), &QToolButton::clicked, this, [this] { m_source->markAllSeen(); });
    connect(m_toolbar->reload(), &QToolButton::clicked, this, [this] { reload(); });
    connect(m_toolbar->search(), &QLineEdit::textEdited, this, [this](const QString &text) {
        changeChoice([&](ReviewsSource::Choice &choice) { choice.searchText = text; });
    });
    column->addWidget(m_toolbar);
    column->addWidget(reviewsHairline(Qt::Horizontal));

    m_list = new ReviewList(tr("조건에 맞는 리뷰가 없습니다."), [this](const QString &id) { m_source->select(id); });
    m_source->attach(m_list);
    column->addWidget(m_list, 1);
    return list;
}

// The indicator while loading, else the text and a retry.
QWidget *ReviewsSection::buildEmptyPage() {
    const ReviewsSource::Look &look = m_source->look();
    QWidget *emptyPage = reviewsFilledPage(VeskColor::canvas);
    auto *emptyColumn = new QVBoxLayout(emptyPage);
    emptyColumn->setSpacing(12);
    emptyColumn->addStretch();
    m_emptyLoading = reviewsLoadingLine(tr("리뷰를 읽는 중…"));
    emptyColumn->addWidget(m_emptyLoading, 0, Qt::AlignHCenter);
    m_emptyIdle = new QWidget;
    // A readable measure for the wrapped words, growing with the text size.
    VeskStyle::follow(m_emptyIdle, [idle = m_emptyIdle] { idle->setMaximumWidth(VeskTextScale::scaledHeight(460)); });
    auto *idleColumn = new QVBoxLayout(m_emptyIdle);
    idleColumn->setSpacing(12);
    auto *none = new VeskLabel(look.emptyText, 13, QFont::Normal, VeskColor::inkSecondary);
    none->setWrap(true);
    none->setAlignment(Qt::AlignHCenter);
    idleColumn->addWidget(none);
    if (!look.emptyWhy.isEmpty()) {
        auto *why = new VeskLabel(look.emptyWhy, 11.5, QFont::Normal, VeskColor::inkTertiary);
        why->setWrap(true);
        why->setAlignment(Qt::AlignHCenter);
        idleColumn->addWidget(why);
    }
    auto *retryEmpty = new VeskOutlineButton(tr("다시 읽기"), false, 30);
    connect(retryEmpty, &QAbstractButton::clicked, this, [this] { reload(); });
    idleColumn->addWidget(retryEmpty, 0, Qt::AlignHCenter);
    auto *idleRow = new QHBoxLayout;
    idleRow->addStretch();
    idleRow->addWidget(m_emptyIdle, 1);
    idleRow->addStretch();
    emptyColumn->addLayout(idleRow);
    emptyColumn->addStretch();
    return emptyPage;
}

void ReviewsSection::refreshSummary() {
    m_summarized = true;
    const ReviewsSource::Summary summary = m_source->summary();
    m_summary->setSummary(summary.average, summary.count, summary.byStars,
                          tr("글이 있는 리뷰 %n개 기준", nullptr, summary.count));
    const QStringList groups = m_source->groups();
    if (groups == m_groups && m_group->count() > 0) return;
    m_groups = groups;
    m_group->clear();
    m_group->addItem(m_source->look().allGroups.arg(groups.size()), QString());
    for (const QString &code : groups)
        m_group->addItem(m_source->groupName(code), code);
}

void ReviewsSection::refreshFilters() {
    const ReviewsSource::Choice choice = m_source->choice();
    // A chip for each of five stars down to one, after "전체".
    m_starChips->setChosen(!choice.stars ? 0 : *choice.stars >= 1 && *choice.stars <= 5 ? 6 - *choice.stars : -1);
    m_replyChips->setChosen(choice.reply);
    int chosen = 0;
    if (choice.group)
        chosen = m_groups.contains(*choice.group)       ? int(m_groups.indexOf(*choice.group)) + 1
                 : m_source->look().unknownGroupShowsAll ? 0
                                                        : -1;
    m_group->setCurrentIndex(chosen);
    m_sort->setCurrentIndex(choice.sort);
}
