#include "platform/SyncWait.h"
#include "releaseeditor/views/StoreReviewDetail.h"
#include "releaseeditor/views/StoreReviewWidgets.h"
#include "releaseeditor/views/StoreReviewsSection.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/store/StoreReviewWorld.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"

#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {
QList<StoreReviewRow *> reviewRowsOf(StoreReviewsSection &section) {
    // Old rows are deleted as the list redraws; new ones show on the next pass of the loop.
    return section.findChildren<StoreReviewRow *>();
}

StoreReviewChip *chipNamed(StoreReviewsSection &section, const QString &text) {
    for (StoreReviewChip *chip : section.findChildren<StoreReviewChip *>())
        if (chip->text() == text) return chip;
    return nullptr;
}

bool labelShown(QWidget &root, const QString &text) {
    for (VeskLabel *label : root.findChildren<VeskLabel *>())
        if (label->text() == text && label->isVisibleTo(&root)) return true;
    return false;
}
} // namespace

TEST(StoreReviewsView, withoutReviewsTheEmptyTextAndRetry) {
    StoreReviewWorld world({});
    world.load();
    StoreReviewsSection section(*world.controller);
    section.resize(1280, 800);
    section.show();
    EXPECT_EQ(section.state(), StoreReviewsSection::State::empty);
    EXPECT_TRUE(labelShown(section, QStringLiteral("아직 글이 있는 리뷰가 없습니다.")));
    const int before = world.listings;
    for (VeskOutlineButton *button : section.findChildren<VeskOutlineButton *>())
        if (button->text() == QStringLiteral("다시 읽기") && button->isVisibleTo(&section)) {
            button->click();
            break;
        }
    ASSERT_TRUE(TestSupport::waitUntil([&] { return world.listings == before + 1; }));
}

TEST(StoreReviewsView, aLoadErrorShowsOnlyWhileNothingIsLoaded) {
    StoreReviewWorld world(sampleStoreReviews());
    world.failStatus = 403;
    world.load();
    StoreReviewsSection section(*world.controller);
    section.show();
    EXPECT_EQ(section.state(), StoreReviewsSection::State::error);
    world.failStatus.reset();
    SyncWait::run(world.controller->loadReviews(false));
    EXPECT_EQ(section.state(), StoreReviewsSection::State::reviews);
    world.failStatus = 500;
    SyncWait::run(world.controller->loadReviews(false));
    EXPECT_FALSE(world.controller->reviewsError().isEmpty());
    EXPECT_EQ(section.state(), StoreReviewsSection::State::reviews); // the columns stay
}

TEST(StoreReviewsView, filtersRowsAndSelection) {
    StoreReviewWorld world(sampleStoreReviews());
    world.load();
    StoreReviewsSection section(*world.controller);
    section.resize(1280, 800);
    section.show();
    ASSERT_EQ(section.state(), StoreReviewsSection::State::reviews);
    EXPECT_TRUE(labelShown(section, QStringLiteral("리뷰 6")));
    EXPECT_TRUE(labelShown(section, QStringLiteral("글이 있는 리뷰 6개 기준")));
    EXPECT_TRUE(labelShown(section, QStringLiteral("3.3")));
    ASSERT_EQ(reviewRowsOf(section).size(), 6);
    EXPECT_EQ(reviewRowsOf(section)[0]->reviewID(), QStringLiteral("R1")); // newest first
    EXPECT_TRUE(reviewRowsOf(section)[0]->isSelected());
    // An untitled review, and a response still in review.
    EXPECT_EQ(reviewRowsOf(section)[2]->shownTexts().first(), QStringLiteral("(제목 없음)"));

    chipNamed(section, QStringLiteral("5"))->click();
    EXPECT_TRUE(labelShown(section, QStringLiteral("리뷰 2")));
    EXPECT_TRUE(labelShown(section, QStringLiteral("글이 있는 리뷰 6개 기준"))); // the summary counts all
    chipNamed(section, QStringLiteral("답변함"))->click();
    EXPECT_TRUE(labelShown(section, QStringLiteral("리뷰 1")));
    chipNamed(section, QStringLiteral("3"))->click();
    EXPECT_TRUE(labelShown(section, QStringLiteral("조건에 맞는 리뷰가 없습니다.")));
    chipNamed(section, QStringLiteral("전체"))->click();
    chipNamed(section, QStringLiteral("답변 안 함"))->click();
    ASSERT_EQ(reviewRowsOf(section).size(), 4);

    reviewRowsOf(section)[0]->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return world.controller->selectedReviewID() == QStringLiteral("R2"); }));
    EXPECT_TRUE(world.controller->seenReviews().value(QStringLiteral("A1")).contains(QStringLiteral("R2")));
}

TEST(StoreReviewsView, replyEditorCountsAndPosts) {
    StoreReviewWorld world(sampleStoreReviews());
    world.load();
    world.controller->selectReview(QStringLiteral("R2"));
    StoreReviewsSection section(*world.controller);
    section.resize(1280, 800);
    section.show();
    StoreCustomerReviewDetail &detail = *section.detail();
    ASSERT_TRUE(detail.showsEditor());
    EXPECT_FALSE(detail.sendButton()->isEnabled());
    EXPECT_TRUE(detail.cancelButton()->isHidden());

    detail.editor()->setPlainText(QString(5970, QLatin1Char('a')));
    EXPECT_EQ(world.controller->replyDrafts().value(QStringLiteral("R2")).size(), 5970);
    EXPECT_EQ(detail.counter()->text(), QStringLiteral("5970 / 5970자"));
    EXPECT_TRUE(detail.sendButton()->isEnabled());
    detail.editor()->setPlainText(QString(5971, QLatin1Char('a')));
    EXPECT_FALSE(detail.sendButton()->isEnabled());
    detail.editor()->setPlainText(QStringLiteral("  \n "));
    EXPECT_FALSE(detail.sendButton()->isEnabled());

    detail.editor()->setPlainText(QStringLiteral("불편을 드려 죄송합니다. 다음 업데이트에서 고쳤습니다."));
    detail.sendButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !detail.showsEditor(); }));
    EXPECT_EQ(world.posts, 1);
    EXPECT_FALSE(world.controller->replyDrafts().contains(QStringLiteral("R2")));
    EXPECT_TRUE(detail.shownTexts().contains(QStringLiteral("불편을 드려 죄송합니다. 다음 업데이트에서 고쳤습니다.")));
}

TEST(StoreReviewsView, rewritingAResponseAndCancelling) {
    StoreReviewWorld world(sampleStoreReviews());
    world.load();
    StoreReviewsSection section(*world.controller);
    section.resize(1280, 800);
    section.show();
    StoreCustomerReviewDetail &detail = *section.detail();
    ASSERT_EQ(world.controller->selectedReviewID(), QStringLiteral("R1"));
    ASSERT_FALSE(detail.showsEditor());
    EXPECT_TRUE(detail.shownTexts().contains(QStringLiteral("고맙습니다! 더 좋아지겠습니다.")));
    detail.editButton()->click();
    ASSERT_TRUE(detail.showsEditor());
    EXPECT_EQ(detail.editor()->toPlainText(), QStringLiteral("고맙습니다! 더 좋아지겠습니다."));
    EXPECT_FALSE(detail.cancelButton()->isHidden());
    EXPECT_EQ(detail.sendButton()->text(), QStringLiteral("수정한 답변 게시"));
    detail.cancelButton()->click();
    EXPECT_FALSE(detail.showsEditor());
    EXPECT_FALSE(world.controller->replyDrafts().contains(QStringLiteral("R1")));

    // Another review ends the rewrite; its draft stays for later.
    detail.editButton()->click();
    detail.editor()->setPlainText(QStringLiteral("다시 쓰는 중"));
    world.controller->selectReview(QStringLiteral("R3"));
    EXPECT_FALSE(detail.editingReviewID());
    world.controller->selectReview(QStringLiteral("R1"));
    EXPECT_FALSE(detail.showsEditor());
    detail.editButton()->click();
    EXPECT_EQ(detail.editor()->toPlainText(), QStringLiteral("다시 쓰는 중"));
    TestSupport::keepScreenshot(section, QStringLiteral("store-reviews-rewrite"));
}
