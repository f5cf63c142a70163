#include "playlisting/views/PlayStoreReviewsSection.h"

#include "playlisting/PlayStoreReleaseController.h"
#include "playlisting/views/PlayStoreReviewDetail.h"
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
#include <QLocale>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>

namespace {
const QList<PlayStoreReviewFilter::Reply> replies{PlayStoreReviewFilter::Reply::all, PlayStoreReviewFilter::Reply::unanswered,
                                                  PlayStoreReviewFilter::Reply::answered};
const QList<PlayStoreReviewFilter::Sort> sorts{PlayStoreReviewFilter::Sort::newest, PlayStoreReviewFilter::Sort::oldest,
                                               PlayStoreReviewFilter::Sort::lowest, PlayStoreReviewFilter::Sort::highest};
} // namespace

PlayStoreReviewsSection::PlayStoreReviewsSection(PlayStoreReleaseController &controller, QWidget *parent)
    : QWidget(parent), m_controller(controller) {
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget;
    root->addWidget(m_pages);

    // The last load's error, only while no review is in memory.
    m_errorPage = new ReviewsErrorPage(tr("다시 읽기"));
    connect(m_errorPage->retryButton(), &QAbstractButton::clicked, this, &PlayStoreReviewsSection::readAgain);
    m_pages->addWidget(m_errorPage);

    QWidget *summary = buildSummary();
    QWidget *list = buildList();
    m_detail = new PlayStoreReviewDetail(controller);
    m_pages->addWidget(reviewsColumns(summary, list, m_detail, &m_overlay));

    QWidget *emptyPage = reviewsFilledPage(VeskColor::canvas);
    auto *emptyColumn = new QVBoxLayout(emptyPage);
    emptyColumn->setSpacing(12);
    emptyColumn->addStretch();
    m_emptyLoading = reviewsLoadingLine(tr("리뷰를 읽는 중…"));
    emptyColumn->addWidget(m_emptyLoading, 0, Qt::AlignHCenter);
    m_emptyIdle = new QWidget;
    m_emptyIdle->setMaximumWidth(460);
    auto *idleColumn = new QVBoxLayout(m_emptyIdle);
    idleColumn->setSpacing(12);
    auto *none = new VeskLabel(tr("최근 1주 동안 글이 달린 리뷰가 없습니다."), 13, QFont::Normal, VeskColor::inkSecondary);
    none->setWrap(true);
    none->setAlignment(Qt::AlignHCenter);
    idleColumn->addWidget(none);
    auto *why = new VeskLabel(tr("Google Play API 는 최근 1주 리뷰만, 그리고 글이 있는 리뷰만 보여 줍니다. 별점만 찍은 평가는 "
                                 "API 에 나오지 않습니다."),
                              11.5, QFont::Normal, VeskColor::inkTertiary);
    why->setWrap(true);
    why->setAlignment(Qt::AlignHCenter);
    idleColumn->addWidget(why);
    auto *retryEmpty = new VeskOutlineButton(tr("다시 읽기"), false, 30);
    connect(retryEmpty, &QAbstractButton::clicked, this, &PlayStoreReviewsSection::readAgain);
    idleColumn->addWidget(retryEmpty, 0, Qt::AlignHCenter);
    auto *idleRow = new QHBoxLayout;
    idleRow->addStretch();
    idleRow->addWidget(m_emptyIdle, 1);
    idleRow->addStretch();
    emptyColumn->addLayout(idleRow);
    emptyColumn->addStretch();
    m_pages->addWidget(emptyPage);

    connect(&controller, &PlayStoreReleaseController::changed, this, &PlayStoreReviewsSection::refresh);
    connect(&controller, &PlayStoreReleaseController::snapshotChanged, this, &PlayStoreReviewsSection::refresh);
    refresh();
}

QWidget *PlayStoreReviewsSection::buildSummary() {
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
                                        PlayStoreReviewFilter filter = m_controller.reviewDesk().filter();
                                        filter.stars = index == 0 ? std::nullopt : std::optional<int>(6 - index);
                                        m_controller.reviewDesk().setFilter(filter);
                                    });
    column->addWidget(m_starChips);

    column->addWidget(reviewsCaption(tr("답변")));
    QStringList replyTitles;
    for (PlayStoreReviewFilter::Reply reply : replies)
        replyTitles << PlayStoreReviewFilter::replyTitle(reply);
    m_replyChips = new ReviewChipRow(replyTitles, [this](int index) {
        PlayStoreReviewFilter filter = m_controller.reviewDesk().filter();
        filter.reply = replies[index];
        m_controller.reviewDesk().setFilter(filter);
    });
    column->addWidget(m_replyChips);

    column->addWidget(reviewsCaption(tr("언어")));
    m_language = new QComboBox;
    m_language->setAccessibleName(tr("언어"));
    connect(m_language, &QComboBox::activated, this, [this](int index) {
        PlayStoreReviewFilter filter = m_controller.reviewDesk().filter();
        const QString code = m_language->itemData(index).toString();
        filter.language = code.isEmpty() ? std::nullopt : std::optional<QString>(code);
        m_controller.reviewDesk().setFilter(filter);
    });
    column->addWidget(m_language);

    column->addWidget(reviewsCaption(tr("정렬")));
    m_sort = new QComboBox;
    m_sort->setAccessibleName(tr("정렬"));
    for (PlayStoreReviewFilter::Sort sort : sorts)
        m_sort->addItem(PlayStoreReviewFilter::sortTitle(sort), PlayStoreReviewFilter::sortKey(sort));
    connect(m_sort, &QComboBox::activated, this, [this](int index) {
        PlayStoreReviewFilter filter = m_controller.reviewDesk().filter();
        filter.sort = sorts.value(index, PlayStoreReviewFilter::Sort::newest);
        m_controller.reviewDesk().setFilter(filter);
    });
    column->addWidget(m_sort);
    for (QComboBox *box : {m_language, m_sort})
        VeskStyle::follow(box, [box] { box->setFont(VeskFont::scaled(12)); });
    auto *notice = new VeskNotice(tr("Google Play 는 프로덕션 버전의 리뷰만, 최근 1주 것만, 글이 있는 것만 보여 줍니다."),
                                  VeskTone::neutral);
    // Its wrapping text would otherwise claim the height of its narrowest layout.
    notice->setMinimumHeight(1);
    column->addWidget(notice);
    column->addStretch();
    scroll->setWidget(content);
    return scroll;
}

QWidget *PlayStoreReviewsSection::buildList() {
    QWidget *list = reviewsFilledPage(VeskColor::canvas);
    list->setFixedWidth(440);
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    ReviewListToolbar::Look look;
    look.markAllText = tr("모두 읽음");
    look.reloadText = tr("리뷰 다시 읽기");
    look.searchPlaceholder = tr("본문 · 닉네임 검색");
    look.reloadIconSize = 12;
    look.accentMarkAll = true;
    m_toolbar = new ReviewListToolbar(look);
    connect(m_toolbar->markAll(), &QToolButton::clicked, this, [this] { m_controller.reviewDesk().markAllSeen(); });
    connect(m_toolbar->reload(), &QToolButton::clicked, this, &PlayStoreReviewsSection::readAgain);
    connect(m_toolbar->search(), &QLineEdit::textEdited, this, [this](const QString &text) {
        PlayStoreReviewFilter filter = m_controller.reviewDesk().filter();
        filter.searchText = text;
        m_controller.reviewDesk().setFilter(filter);
    });
    column->addWidget(m_toolbar);
    column->addWidget(reviewsHairline(Qt::Horizontal));

    m_list = new ReviewList(tr("조건에 맞는 리뷰가 없습니다."),
                            [this](const QString &id) { m_controller.reviewDesk().select(id); });
    m_rows = std::make_unique<ReviewListState<PlayStoreReview, PlayStoreReviewFilter>>(
        *m_list, [](const PlayStoreReview &r) { return r.reviewId; },
        [this](const PlayStoreReview &r) { return m_controller.reviewDesk().isUnseen(r); }, &playReviewCardContent);
    column->addWidget(m_list, 1);
    return list;
}

VeskLabel *PlayStoreReviewsSection::average() const { return m_summary->average(); }
QLineEdit *PlayStoreReviewsSection::searchField() const { return m_toolbar->search(); }
QToolButton *PlayStoreReviewsSection::reloadButton() const { return m_toolbar->reload(); }
VeskLabel *PlayStoreReviewsSection::listCount() const { return m_toolbar->count(); }

PlayStoreReviewsSection::State PlayStoreReviewsSection::state() const {
    if (!m_controller.reviewDesk().error().isEmpty() && m_controller.reviewDesk().reviews().isEmpty())
        return State::error;
    if (!m_controller.reviewDesk().reviews().isEmpty())
        return State::reviews;
    return State::empty;
}

void PlayStoreReviewsSection::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Each time the section comes into view; the controller loads only for a package whose
    // reviews it does not hold yet.
    m_controller.loadReviewsIfNeeded();
}

void PlayStoreReviewsSection::readAgain() { m_controller.loadReviews(); }

void PlayStoreReviewsSection::refresh() {
    if (m_refreshing)
        return;
    m_refreshing = true;
    m_pages->setCurrentIndex(int(state()));
    m_errorPage->setError(m_controller.reviewDesk().error());
    m_emptyLoading->setVisible(m_controller.reviewDesk().isLoading());
    m_emptyIdle->setVisible(!m_controller.reviewDesk().isLoading());
    m_overlay->setActive(m_controller.reviewDesk().isLoading(), tr("리뷰를 읽는 중…"), 250);
    // The controller tells every change at once: only what changed is redrawn, so a toast or a
    // chosen card leaves the other rows, the summary and the languages as they are.
    const bool reviewsChanged = m_rows->update(
        m_controller.reviewDesk().reviews(), {m_controller.reviewDesk().seen(), m_controller.trimmedPackageName()},
        m_controller.reviewDesk().filter(), m_controller.reviewDesk().selectedID());
    if (reviewsChanged || !m_summarized) refreshSummary();
    refreshFilters();
    const int unseen = m_rows->unseenCount([this] { return m_controller.reviewDesk().unseenCount(); });
    m_toolbar->refresh(tr("리뷰 %1").arg(m_list->shownCount()), unseen > 0 ? tr("새 리뷰 %1").arg(unseen) : QString(),
                       m_controller.reviewDesk().isLoading(), m_controller.reviewDesk().filter().searchText);
    m_refreshing = false;
}

void PlayStoreReviewsSection::refreshSummary() {
    m_summarized = true;
    const PlayStoreRatingSummary summary = ratingSummary(m_controller.reviewDesk().reviews());
    m_summary->setSummary(summary.mean, summary.count, summary.byStars,
                          tr("글이 있는 리뷰 %1개 기준").arg(summary.count));
    const QStringList languages = m_controller.reviewDesk().groups();
    if (languages == m_languages && m_language->count() > 0) return;
    m_languages = languages;
    m_language->clear();
    m_language->addItem(tr("모든 언어 (%1)").arg(languages.size()), QString());
    for (const QString &code : languages) {
        PlayStoreReview probe;
        probe.reviewerLanguage = code;
        m_language->addItem(probe.languageName(), code);
    }
}

void PlayStoreReviewsSection::refreshFilters() {
    const PlayStoreReviewFilter &filter = m_controller.reviewDesk().filter();
    // A chip for each of five stars down to one, after "전체".
    m_starChips->setChosen(!filter.stars ? 0 : *filter.stars >= 1 && *filter.stars <= 5 ? 6 - *filter.stars : -1);
    m_replyChips->setChosen(int(replies.indexOf(filter.reply)));
    // A language the loaded reviews do not have leaves the menu on no item of its list.
    int chosen = 0;
    if (filter.language)
        chosen = m_languages.contains(*filter.language) ? int(m_languages.indexOf(*filter.language)) + 1 : -1;
    m_language->setCurrentIndex(chosen);
    m_sort->setCurrentIndex(int(sorts.indexOf(filter.sort)));
}
