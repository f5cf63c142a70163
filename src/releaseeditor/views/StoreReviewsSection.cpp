#include "releaseeditor/views/StoreReviewsSection.h"

#include "releaseeditor/views/StoreReviewDetail.h"
#include "releaseeditor/views/StoreReviewWidgets.h"
#include "store/StoreReleaseController.h"
#include "ui/ReviewCards.h"
#include "ui/ReviewList.h"
#include "ui/ShellPage.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>


StoreReviewsSection::StoreReviewsSection(StoreReleaseController &controller, QWidget *parent)
    : QWidget(parent), m_controller(controller) {
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget;
    root->addWidget(m_pages);

    // Error: only while nothing is loaded.
    m_errorPage = new ReviewsErrorPage(tr("다시 읽기"));
    connect(m_errorPage->retryButton(), &QAbstractButton::clicked, this, &StoreReviewsSection::reloadReviews);
    m_pages->addWidget(m_errorPage);

    // The three columns.
    QWidget *summary = buildSidebar();
    QWidget *list = buildList();
    m_detail = new StoreCustomerReviewDetail(controller);
    m_pages->addWidget(reviewsColumns(summary, list, m_detail, &m_overlay));

    // Empty: the indicator while loading, else the text and a retry.
    QWidget *emptyPage = reviewsFilledPage(VeskColor::canvas);
    auto *emptyColumn = new QVBoxLayout(emptyPage);
    emptyColumn->setSpacing(12);
    emptyColumn->addStretch();
    m_emptyLoading = reviewsLoadingLine(tr("리뷰를 읽는 중…"));
    emptyColumn->addWidget(m_emptyLoading, 0, Qt::AlignHCenter);
    m_emptyIdle = new QWidget;
    auto *idleColumn = new QVBoxLayout(m_emptyIdle);
    idleColumn->setSpacing(12);
    idleColumn->addWidget(new VeskLabel(tr("아직 글이 있는 리뷰가 없습니다."), 13, QFont::Normal, VeskColor::inkSecondary),
                          0, Qt::AlignHCenter);
    auto *retryEmpty = new VeskOutlineButton(tr("다시 읽기"), false, 30);
    connect(retryEmpty, &QAbstractButton::clicked, this, &StoreReviewsSection::reloadReviews);
    idleColumn->addWidget(retryEmpty, 0, Qt::AlignHCenter);
    emptyColumn->addWidget(m_emptyIdle, 0, Qt::AlignHCenter);
    emptyColumn->addStretch();
    m_pages->addWidget(emptyPage);

    connect(&controller, &StoreReleaseController::reviewsChanged, this, &StoreReviewsSection::refresh);
    connect(&controller, &StoreReleaseController::statusChanged, this, &StoreReviewsSection::refresh);
    connect(&controller, &StoreReleaseController::snapshotChanged, this, &StoreReviewsSection::refresh);
    refresh();
}

QWidget *StoreReviewsSection::buildSidebar() {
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
    m_starChips = new ReviewChipRow({tr("전체"), QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3"),
                                     QStringLiteral("2"), QStringLiteral("1")},
                                    [this](int index) {
                                        StoreReviewFilter filter = m_controller.reviewDesk().filter();
                                        filter.stars = index == 0 ? std::nullopt : std::optional<int>(6 - index);
                                        m_controller.reviewDesk().setFilter(filter);
                                    });
    column->addWidget(m_starChips);

    column->addWidget(reviewsCaption(tr("답변")));
    QStringList replyTitles;
    for (StoreReviewFilter::Reply reply : StoreReviewFilter::allReplies())
        replyTitles << StoreReviewFilter::replyTitle(reply);
    m_replyChips = new ReviewChipRow(replyTitles, [this](int index) {
        StoreReviewFilter filter = m_controller.reviewDesk().filter();
        filter.reply = StoreReviewFilter::allReplies()[index];
        m_controller.reviewDesk().setFilter(filter);
    });
    column->addWidget(m_replyChips);

    column->addWidget(reviewsCaption(tr("국가")));
    m_territory = new QComboBox;
    m_territory->setAccessibleName(tr("국가"));
    connect(m_territory, &QComboBox::activated, this, [this](int index) {
        StoreReviewFilter filter = m_controller.reviewDesk().filter();
        const QString code = m_territory->itemData(index).toString();
        filter.territory = code.isEmpty() ? std::nullopt : std::optional<QString>(code);
        m_controller.reviewDesk().setFilter(filter);
    });
    column->addWidget(m_territory);

    column->addWidget(reviewsCaption(tr("정렬")));
    m_sort = new QComboBox;
    m_sort->setAccessibleName(tr("정렬"));
    for (StoreReviewFilter::Sort sort : StoreReviewFilter::allSorts())
        m_sort->addItem(StoreReviewFilter::sortTitle(sort), StoreReviewFilter::sortName(sort));
    connect(m_sort, &QComboBox::activated, this, [this](int index) {
        StoreReviewFilter filter = m_controller.reviewDesk().filter();
        filter.sort = StoreReviewFilter::allSorts()[index];
        m_controller.reviewDesk().setFilter(filter);
    });
    column->addWidget(m_sort);
    for (QComboBox *box : {m_territory, m_sort})
        VeskStyle::follow(box, [box] { box->setFont(VeskFont::scaled(12)); });
    column->addStretch();
    scroll->setWidget(content);
    return scroll;
}

QWidget *StoreReviewsSection::buildList() {
    QWidget *list = reviewsFilledPage(VeskColor::canvas);
    list->setFixedWidth(440);
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    ReviewListToolbar::Look look;
    look.markAllText = tr("모두 읽음");
    look.reloadText = tr("리뷰 다시 읽기");
    look.searchPlaceholder = tr("제목 · 내용 · 닉네임 검색");
    look.clearButton = true;
    look.tagSpacing = 8;
    m_toolbar = new ReviewListToolbar(look);
    connect(m_toolbar->markAll(), &QToolButton::clicked, this, [this] { m_controller.reviewDesk().markAllSeen(); });
    connect(m_toolbar->reload(), &QToolButton::clicked, this, &StoreReviewsSection::reloadReviews);
    connect(m_toolbar->search(), &QLineEdit::textEdited, this, [this](const QString &text) {
        StoreReviewFilter filter = m_controller.reviewDesk().filter();
        filter.searchText = text;
        m_controller.reviewDesk().setFilter(filter);
    });
    column->addWidget(m_toolbar);
    column->addWidget(reviewsHairline(Qt::Horizontal));

    m_list = new ReviewList(tr("조건에 맞는 리뷰가 없습니다."),
                            [this](const QString &id) { m_controller.reviewDesk().select(id); });
    m_rows = std::make_unique<ReviewListState<StoreCustomerReview, StoreReviewFilter>>(
        *m_list, [](const StoreCustomerReview &r) { return r.id; },
        [this](const StoreCustomerReview &r) { return m_controller.reviewDesk().isUnseen(r); }, &storeReviewCardContent);
    column->addWidget(m_list, 1);
    return list;
}

StoreReviewsSection::State StoreReviewsSection::state() const {
    if (!m_controller.reviewDesk().error().isEmpty() && m_controller.reviewDesk().reviews().isEmpty()) return State::error;
    if (!m_controller.reviewDesk().reviews().isEmpty()) return State::reviews;
    return State::empty;
}

void StoreReviewsSection::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    m_controller.loadReviewsIfNeeded();
}

void StoreReviewsSection::reloadReviews() { m_controller.loadReviews(false); }

void StoreReviewsSection::refresh() {
    if (m_refreshing) return;
    m_refreshing = true;
    const State shown = state();
    m_pages->setCurrentIndex(static_cast<int>(shown));
    m_errorPage->setError(m_controller.reviewDesk().error());
    m_emptyLoading->setVisible(m_controller.reviewDesk().isLoading());
    m_emptyIdle->setVisible(!m_controller.reviewDesk().isLoading());
    m_overlay->setActive(m_controller.reviewDesk().isLoading(), tr("리뷰를 읽는 중…"), 250);
    const bool reviewsChanged = m_rows->update(
        m_controller.reviewDesk().reviews(), {m_controller.reviewDesk().seen(), m_controller.selectedAppID().value_or(QString())},
        m_controller.reviewDesk().filter(), m_controller.reviewDesk().selectedID());
    if (reviewsChanged || !m_summarized) refreshSummary();
    refreshFilters();
    const int unseen = m_rows->unseenCount([this] { return m_controller.reviewDesk().unseenCount(); });
    m_toolbar->refresh(tr("리뷰 %1").arg(m_list->shownCount()), unseen > 0 ? tr("새 리뷰 %1").arg(unseen) : QString(),
                       m_controller.reviewDesk().isLoading(), m_controller.reviewDesk().filter().searchText);
    m_refreshing = false;
}

void StoreReviewsSection::refreshSummary() {
    m_summarized = true;
    const StoreReviewSummary summary = reviewSummary(m_controller.reviewDesk().reviews());
    m_summary->setSummary(summary.average, summary.count, summary.ratingCounts,
                          tr("글이 있는 리뷰 %1개 기준").arg(summary.count));
    const QStringList territories = m_controller.reviewDesk().groups();
    if (territories == m_territories && m_territory->count() > 0) return;
    m_territories = territories;
    m_territory->clear();
    m_territory->addItem(tr("모든 국가 (%1)").arg(territories.size()), QString());
    for (const QString &code : territories)
        m_territory->addItem(StoreCustomerReview::territoryName(code), code);
}

void StoreReviewsSection::refreshFilters() {
    const StoreReviewFilter &filter = m_controller.reviewDesk().filter();
    // A chip for each of five stars down to one, after "전체".
    m_starChips->setChosen(!filter.stars ? 0 : *filter.stars >= 1 && *filter.stars <= 5 ? 6 - *filter.stars : -1);
    m_replyChips->setChosen(int(StoreReviewFilter::allReplies().indexOf(filter.reply)));
    m_territory->setCurrentIndex(filter.territory ? std::max(0, int(m_territories.indexOf(*filter.territory)) + 1) : 0);
    m_sort->setCurrentIndex(int(StoreReviewFilter::allSorts().indexOf(filter.sort)));
}
