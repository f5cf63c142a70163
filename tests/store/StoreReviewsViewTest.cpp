#include "platform/SyncWait.h"
#include "releaseeditor/views/StoreReviewDetail.h"
#include "releaseeditor/views/StoreReviewWidgets.h"
#include "releaseeditor/views/StoreReviewsSection.h"
#include "support/AtSpiSession.h"
#include "support/FullDisk.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/store/StoreReviewWorld.h"
#include "ui/ReviewCards.h"
#include "ui/ReviewList.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// The ids of the cards as the list shows them, in order.
QStringList shownIDs(StoreReviewsSection &section) {
    QStringList ids;
    for (int row = 0; row < section.list()->shownCount(); ++row)
        ids << section.list()->shownContent(row).id;
    return ids;
}

void clickRow(StoreReviewsSection &section, int row) {
    const QRect rect = section.list()->shownRect(row);
    ASSERT_TRUE(rect.isValid()) << "row " << row << " is not laid out";
    QTest::mouseClick(section.list()->view()->viewport(), Qt::LeftButton, {}, rect.center());
}

StoreReviewChip *chipNamed(StoreReviewsSection &section, const QString &text) {
    for (StoreReviewChip *chip : section.findChildren<StoreReviewChip *>())
        if (chip->text() == text) return chip;
    return nullptr;
}

// The page with the reviews loaded and one chosen, shown at a window's size.
std::unique_ptr<StoreReviewsSection> shownWithChosen(StoreReviewWorld &world, const QString &chosen) {
    world.load();
    world.controller->reviews().reviewDesk().select(chosen);
    auto section = std::make_unique<StoreReviewsSection>(world.controller->parts());
    section->resize(1280, 800);
    section->show();
    return section;
}

// The page with one review chosen in an active window, the keys in the reply's draft, which holds
// draft.
std::unique_ptr<StoreReviewsSection> writingTo(StoreReviewWorld &world, const QString &chosen, const QString &draft) {
    std::unique_ptr<StoreReviewsSection> section = shownWithChosen(world, chosen);
    section->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(section.get()));
    QPlainTextEdit *editor = section->detail()->editor();
    editor->setPlainText(draft);
    editor->setFocus(Qt::TabFocusReason);
    return section;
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
    StoreReviewsSection section(world.controller->parts());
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
    StoreReviewsSection section(world.controller->parts());
    section.show();
    EXPECT_EQ(section.state(), StoreReviewsSection::State::error);
    world.failStatus.reset();
    SyncWait::run(world.controller->reviews().loadReviews(false));
    EXPECT_EQ(section.state(), StoreReviewsSection::State::reviews);
    world.failStatus = 500;
    SyncWait::run(world.controller->reviews().loadReviews(false));
    EXPECT_FALSE(world.controller->reviews().reviewDesk().error().isEmpty());
    EXPECT_EQ(section.state(), StoreReviewsSection::State::reviews); // the columns stay
}

TEST(StoreReviewsView, filtersRowsAndSelection) {
    StoreReviewWorld world(sampleStoreReviews());
    world.load();
    StoreReviewsSection section(world.controller->parts());
    section.resize(1280, 800);
    section.show();
    ASSERT_EQ(section.state(), StoreReviewsSection::State::reviews);
    EXPECT_TRUE(labelShown(section, QStringLiteral("리뷰 6")));
    EXPECT_TRUE(labelShown(section, QStringLiteral("글이 있는 리뷰 6개 기준")));
    EXPECT_TRUE(labelShown(section, QStringLiteral("3.3")));
    ASSERT_EQ(shownIDs(section).size(), 6);
    EXPECT_EQ(shownIDs(section)[0], QStringLiteral("R1")); // newest first
    EXPECT_TRUE(section.list()->isShownSelected(0));
    // An untitled review, and a response still in review.
    EXPECT_EQ(section.list()->shownContent(2).headline, QStringLiteral("(제목 없음)"));
    EXPECT_EQ(section.list()->shownContent(2).tag, std::make_pair(QStringLiteral("검토 중"), VeskColor::orange));

    chipNamed(section, QStringLiteral("5"))->click();
    EXPECT_TRUE(labelShown(section, QStringLiteral("리뷰 2")));
    EXPECT_TRUE(labelShown(section, QStringLiteral("글이 있는 리뷰 6개 기준"))); // the summary counts all
    chipNamed(section, QStringLiteral("답변함"))->click();
    EXPECT_TRUE(labelShown(section, QStringLiteral("리뷰 1")));
    chipNamed(section, QStringLiteral("3"))->click();
    EXPECT_TRUE(labelShown(section, QStringLiteral("조건에 맞는 리뷰가 없습니다.")));
    chipNamed(section, QStringLiteral("전체"))->click();
    chipNamed(section, QStringLiteral("답변 안 함"))->click();
    ASSERT_EQ(shownIDs(section).size(), 4);

    clickRow(section, 0);
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return world.controller->reviews().reviewDesk().selectedID() == QStringLiteral("R2"); }));
    EXPECT_TRUE(
        world.controller->reviews().reviewDesk().seen().value(QStringLiteral("A1")).contains(QStringLiteral("R2")));
}

TEST(StoreReviewsView, replyEditorCountsAndPosts) {
    StoreReviewWorld world(sampleStoreReviews());
    const std::unique_ptr<StoreReviewsSection> section = shownWithChosen(world, QStringLiteral("R2"));
    StoreCustomerReviewDetail &detail = *section->detail();
    ASSERT_TRUE(detail.showsEditor());
    EXPECT_FALSE(detail.sendButton()->isEnabled());
    EXPECT_TRUE(detail.cancelButton()->isHidden());
    // The App Store's drafts are kept across a restart, as the editor says.
    EXPECT_TRUE(labelShown(detail, QStringLiteral("쓰던 답변은 자동으로 저장됩니다.")));

    detail.editor()->setPlainText(QString(5970, QLatin1Char('a')));
    EXPECT_EQ(world.controller->reviews().reviewDesk().replyDrafts().value(QStringLiteral("R2")).size(), 5970);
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
    EXPECT_FALSE(world.controller->reviews().reviewDesk().replyDrafts().contains(QStringLiteral("R2")));
    EXPECT_TRUE(detail.shownTexts().contains(QStringLiteral("불편을 드려 죄송합니다. 다음 업데이트에서 고쳤습니다.")));
}

TEST(StoreReviewsView, rewritingAResponseAndCancelling) {
    StoreReviewWorld world(sampleStoreReviews());
    world.load();
    StoreReviewsSection section(world.controller->parts());
    section.resize(1280, 800);
    section.show();
    StoreCustomerReviewDetail &detail = *section.detail();
    ASSERT_EQ(world.controller->reviews().reviewDesk().selectedID(), QStringLiteral("R1"));
    ASSERT_FALSE(detail.showsEditor());
    EXPECT_TRUE(detail.shownTexts().contains(QStringLiteral("고맙습니다! 더 좋아지겠습니다.")));
    detail.editButton()->click();
    ASSERT_TRUE(detail.showsEditor());
    EXPECT_EQ(detail.editor()->toPlainText(), QStringLiteral("고맙습니다! 더 좋아지겠습니다."));
    EXPECT_FALSE(detail.cancelButton()->isHidden());
    EXPECT_EQ(detail.sendButton()->text(), QStringLiteral("수정한 답변 게시"));
    detail.cancelButton()->click();
    EXPECT_FALSE(detail.showsEditor());
    EXPECT_FALSE(world.controller->reviews().reviewDesk().replyDrafts().contains(QStringLiteral("R1")));

    // Another review ends the rewrite; its draft stays for later.
    detail.editButton()->click();
    detail.editor()->setPlainText(QStringLiteral("다시 쓰는 중"));
    world.controller->reviews().reviewDesk().select(QStringLiteral("R3"));
    EXPECT_FALSE(detail.editingReviewID());
    world.controller->reviews().reviewDesk().select(QStringLiteral("R1"));
    EXPECT_FALSE(detail.showsEditor());
    detail.editButton()->click();
    EXPECT_EQ(detail.editor()->toPlainText(), QStringLiteral("다시 쓰는 중"));
    TestSupport::keepScreenshot(section, QStringLiteral("store-reviews-rewrite"));
}

TEST(StoreReviewsView, theListShowsWhatTheFilterKeepsInItsOrder) {
    StoreReviewWorld world(sampleStoreReviews());
    world.load();
    StoreReviewsSection section(world.controller->parts());
    section.resize(1280, 800);
    section.show();
    using Sort = StoreReviewFilter::Sort;
    const struct {
        const char *name;
        std::optional<int> stars;
        std::optional<QString> territory;
        Sort sort;
        QString search;
    } cases[] = {
        {"newest", std::nullopt, std::nullopt, Sort::newest, QString()},
        {"oldest, the undated one first", std::nullopt, std::nullopt, Sort::oldest, QString()},
        {"lowest rating, ties newest first", std::nullopt, std::nullopt, Sort::lowest, QString()},
        {"highest rating", std::nullopt, std::nullopt, Sort::highest, QString()},
        {"search across case and blanks", std::nullopt, std::nullopt, Sort::newest, QStringLiteral("  GREAT ")},
        {"search by nickname", std::nullopt, std::nullopt, Sort::newest, QStringLiteral("구름")},
        {"territory", std::nullopt, QStringLiteral("KOR"), Sort::oldest, QString()},
        {"stars and search", 5, std::nullopt, Sort::newest, QStringLiteral("매일")},
    };
    for (const auto &c : cases) {
        StoreReviewFilter filter;
        filter.stars = c.stars;
        filter.territory = c.territory;
        filter.sort = c.sort;
        filter.searchText = c.search;
        world.controller->reviews().reviewDesk().setFilter(filter);
        QStringList expected;
        for (const StoreCustomerReview &review : filter.apply(world.controller->reviews().reviewDesk().reviews()))
            expected << review.id;
        EXPECT_EQ(shownIDs(section), expected) << c.name;
        EXPECT_TRUE(labelShown(section, QStringLiteral("리뷰 %1").arg(expected.size()))) << c.name;
    }
}

TEST(StoreReviewsView, aChangeTouchesOnlyTheRowsItConcerns) {
    StoreReviewWorld world(sampleStoreReviews());
    world.load();
    StoreReviewsSection section(world.controller->parts());
    section.resize(1280, 800);
    section.show();
    ReviewRows &model = section.list()->rows();
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    const auto changedRows = [&] {
        QList<int> rows;
        for (const QList<QVariant> &change : std::as_const(changes))
            for (int row = change[0].toModelIndex().row(); row <= change[1].toModelIndex().row(); ++row)
                rows << row;
        changes.clear();
        return rows;
    };

    world.controller->status().clearToast();
    section.detail()->editor()->setPlainText(QStringLiteral("답변을 쓰는 중"));
    EXPECT_TRUE(changedRows().isEmpty()) << "a toast and a typed reply leave the cards alone";

    world.controller->reviews().reviewDesk().select(QStringLiteral("R3"));
    EXPECT_EQ(changedRows(), (QList<int>{0, 2})) << "the card chosen before and the one chosen now";

    // Two reviews arrive: their rows come in among the others, the rest stay where they were;
    // once the list holds them, marking all read redraws only those two.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    const auto count = [](const QSignalSpy &spy) {
        int rows = 0;
        for (const QList<QVariant> &signal : spy)
            rows += signal[2].toInt() - signal[1].toInt() + 1;
        return rows;
    };
    world.served.prepend(StoreCustomerReview{QStringLiteral("R8"), 4, QStringLiteral("새 글"), QStringLiteral("좋네요"),
                                             QStringLiteral("해"), QDateTime::currentDateTimeUtc(),
                                             QStringLiteral("KOR"), std::nullopt});
    world.served.insert(3,
                        StoreCustomerReview{QStringLiteral("R7"), 2, QStringLiteral("또 새 글"), QStringLiteral("별로"),
                                            QStringLiteral("달"), std::nullopt, QStringLiteral("USA"), std::nullopt});
    SyncWait::run(world.controller->reviews().loadReviews(true));
    EXPECT_EQ(count(inserted) - count(removed), 2);
    EXPECT_LE(count(inserted), 4) << "the rows after the last new review are kept";
    // The new cards are made when the list draws them (it measures them from their reviews),
    // with the mark of that moment.
    section.list()->shownRect(section.list()->shownCount() - 1);
    section.grab();
    ASSERT_TRUE(section.list()->shownContent(0).isNew);
    changes.clear();
    world.controller->reviews().reviewDesk().markAllSeen();
    const QList<int> marked = changedRows();
    ASSERT_FALSE(marked.isEmpty());
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_EQ(marked.contains(row), row == 0 || row == 3) << "row " << row;

    // A posted reply moves its review out of the unanswered ones.
    StoreReviewFilter unanswered;
    unanswered.reply = StoreReviewFilter::Reply::unanswered;
    world.controller->reviews().reviewDesk().setFilter(unanswered);
    ASSERT_TRUE(shownIDs(section).contains(QStringLiteral("R2")));
    world.controller->reviews().reviewDesk().setReplyDraft(QStringLiteral("고쳤습니다."), QStringLiteral("R2"));
    SyncWait::run(world.controller->reviews().postReply(QStringLiteral("R2")));
    EXPECT_FALSE(shownIDs(section).contains(QStringLiteral("R2")));
    EXPECT_EQ(resets.size(), 0) << "the list is never made anew";
}

TEST(StoreReviewsView, arrowKeysChooseTheNextCard) {
    StoreReviewWorld world(sampleStoreReviews());
    world.load();
    StoreReviewsSection section(world.controller->parts());
    section.resize(1280, 800);
    section.show();
    ASSERT_EQ(world.controller->reviews().reviewDesk().selectedID(), QStringLiteral("R1"));
    QListView &view = *section.list()->view();
    // A screen reader entering the list hears what it lists.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&view)->text(QAccessible::Name), QStringLiteral("리뷰 목록"));
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Down);
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return world.controller->reviews().reviewDesk().selectedID() == QStringLiteral("R2"); }));
    EXPECT_TRUE(
        world.controller->reviews().reviewDesk().seen().value(QStringLiteral("A1")).contains(QStringLiteral("R2")));
    EXPECT_TRUE(section.list()->isShownSelected(1));
    QTest::keyClick(&view, Qt::Key_End);
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return world.controller->reviews().reviewDesk().selectedID() == shownIDs(section).last(); }));
    // A choice made elsewhere moves the keys' starting point with it, without choosing again.
    world.controller->reviews().reviewDesk().select(QStringLiteral("R3"));
    QTest::keyClick(&view, Qt::Key_Up);
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return world.controller->reviews().reviewDesk().selectedID() == QStringLiteral("R2"); }));
}

// A reply typed on a full disk: the pane says it was not saved, and no longer that it is saved.
TEST(StoreReviewsView, aReplyThatCannotBeSavedIsSaidInThePane) {
    const std::optional<QString> disk = FullDisk::folder();
    if (!disk) return;
    StoreReviewWorld::More more;
    more.settingsFolder = *disk;
    StoreReviewWorld world(sampleStoreReviews(), more);
    const std::unique_ptr<StoreReviewsSection> section = shownWithChosen(world, QStringLiteral("R2"));
    StoreCustomerReviewDetail &detail = *section->detail();
    ASSERT_TRUE(world.defaults.flush());
    EXPECT_FALSE(detail.unsavedLine()->isVisibleTo(&detail));
    EXPECT_TRUE(labelShown(detail, QStringLiteral("쓰던 답변은 자동으로 저장됩니다.")));
    FullDisk::fill(*disk);

    detail.editor()->setPlainText(QStringLiteral("불편을 드려 죄송합니다."));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return detail.unsavedLine()->isVisibleTo(&detail); }));
    EXPECT_EQ(detail.unsavedLine()->text(),
              QStringLiteral("쓰던 답변을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다."));
    EXPECT_FALSE(labelShown(detail, QStringLiteral("쓰던 답변은 자동으로 저장됩니다.")));
    TestSupport::keepScreenshot(*section, QStringLiteral("store-reviews-reply-unsaved"));
    EXPECT_EQ(world.controller->reviews().reviewDesk().replyDrafts().value(QStringLiteral("R2")),
              QStringLiteral("불편을 드려 죄송합니다."))
        << "the text stays the draft's";
}

namespace {
// A2's three reviews, all from 대한민국, none answered.
QList<StoreCustomerReview> koreanReviews() {
    QList<StoreCustomerReview> reviews;
    for (const char *id : {"B1", "B2", "B3"})
        reviews << StoreCustomerReview{QLatin1String(id), 4, QStringLiteral("좋아요"), QStringLiteral("잘 씁니다"),
                                       QStringLiteral("별"), std::nullopt, QStringLiteral("KOR"), std::nullopt};
    return reviews;
}

// The apps the world's first key lists after A1, and the second key's account, which has only A2.
StoreReviewWorld::More twoApps() { return {{{QStringLiteral("A2"), koreanReviews()}}, {QStringLiteral("A2")}, {}}; }
} // namespace

// The page meets the user's next step: another app or key while a read runs shows the new
// owner's reviews (or why they cannot be read), never the last one's; words typed while a reply
// is posted stay to be sent next; a post that failed after the user left its app is told on
// that app; a territory the next app lacks stops filtering, so the menu and the list agree.
TEST(StoreReviewsView, theNextStepWhileAReadOrAPostRuns) {
    using Section = StoreReleaseNavigation::Section;
    struct Case {
        const char *name;
        std::function<void(StoreReviewWorld &, StoreReviewsSection &)> act;
        std::function<void(StoreReviewWorld &, StoreReviewsSection &)> check;
    };
    const Case cases[] = {
        {"another app while A1's reviews are read",
         [](StoreReviewWorld &world, StoreReviewsSection &section) {
             world.holdListings = true;
             section.reloadButton()->click();
             ASSERT_TRUE(TestSupport::waitUntil([&] { return world.waiting == 1; }));
             world.controller->listing().selectApp(QStringLiteral("A2"));
             EXPECT_TRUE(TestSupport::waitUntil([&] { return world.waiting == 2; }, 3000)) << "A2's reviews are read";
             world.release();
         },
         [](StoreReviewWorld &world, StoreReviewsSection &section) {
             ASSERT_TRUE(TestSupport::waitUntil(
                 [&] { return world.waiting == 0 && !world.controller->reviews().reviewDesk().isLoading(); }));
             EXPECT_EQ(section.state(), StoreReviewsSection::State::reviews);
             EXPECT_EQ(shownIDs(section), (QStringList{QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")}));
             EXPECT_TRUE(labelShown(section, QStringLiteral("리뷰 3")));
         }},
        {"another key, whose account has only A2, while A1's reviews are read",
         [](StoreReviewWorld &world, StoreReviewsSection &section) {
             world.holdListings = true;
             section.reloadButton()->click();
             ASSERT_TRUE(TestSupport::waitUntil([&] { return world.waiting == 1; }));
             world.controller->listing().chooseKey(StoreReviewWorld::secondKeyID);
             ASSERT_TRUE(TestSupport::waitUntil(
                 [&] { return world.controller->listing().selectedAppID() == QStringLiteral("A2"); }));
             world.release();
         },
         [](StoreReviewWorld &world, StoreReviewsSection &section) {
             ASSERT_TRUE(TestSupport::waitUntil(
                 [&] { return world.waiting == 0 && !world.controller->reviews().reviewDesk().isLoading(); }));
             EXPECT_TRUE(world.controller->reviews().reviewDesk().reviews().isEmpty()) << "A1's reviews under A2";
             EXPECT_EQ(section.state(), StoreReviewsSection::State::error);
             EXPECT_EQ(world.controller->reviews().reviewDesk().error(),
                       QStringLiteral("이 키로는 리뷰를 볼 수 없습니다. Admin · App Manager · Customer Support 역할의 "
                                      "키가 필요합니다."));
             EXPECT_EQ(section.detail()->shownTexts(), QStringList{QStringLiteral("왼쪽에서 리뷰를 고르세요.")});
             EXPECT_EQ(section.list()->shownCount(), 0) << "no card of A1 to click and mark seen under A2";
         }},
        {"words typed while the reply is posted",
         [](StoreReviewWorld &world, StoreReviewsSection &section) {
             world.controller->reviews().reviewDesk().select(QStringLiteral("R2"));
             QPlainTextEdit *editor = section.detail()->editor();
             editor->setPlainText(QStringLiteral("첫 문장."));
             world.holdPosts = true;
             section.detail()->sendButton()->click();
             ASSERT_TRUE(TestSupport::waitUntil([&] { return world.waiting == 1; }));
             ASSERT_TRUE(editor->isEnabled());
             editor->moveCursor(QTextCursor::End);
             editor->insertPlainText(QStringLiteral(" 둘째 문장."));
             world.release();
         },
         [](StoreReviewWorld &world, StoreReviewsSection &section) {
             ASSERT_TRUE(
                 TestSupport::waitUntil([&] { return world.waiting == 0 && !world.controller->status().isBusy(); }));
             EXPECT_EQ(world.served[1].response->responseBody, QStringLiteral("첫 문장."));
             EXPECT_EQ(world.controller->reviews().reviewDesk().replyDrafts().value(QStringLiteral("R2")),
                       QStringLiteral("첫 문장. 둘째 문장."));
             StoreCustomerReviewDetail &detail = *section.detail();
             EXPECT_TRUE(detail.showsEditor()) << "the rest waits to be sent as the rewrite";
             EXPECT_EQ(detail.editor()->toPlainText(), QStringLiteral("첫 문장. 둘째 문장."));
             EXPECT_EQ(detail.sendButton()->text(), QStringLiteral("수정한 답변 게시"));
             TestSupport::keepScreenshot(section, QStringLiteral("store-reviews-written-on-during-a-post"));
         }},
        {"a post that fails after the user went to A2",
         [](StoreReviewWorld &world, StoreReviewsSection &section) {
             world.controller->reviews().reviewDesk().select(QStringLiteral("R2"));
             section.detail()->editor()->setPlainText(QStringLiteral("고맙습니다"));
             world.holdPosts = true;
             world.failPostStatus = 409;
             section.detail()->sendButton()->click();
             ASSERT_TRUE(TestSupport::waitUntil([&] { return world.waiting == 1; }));
             world.controller->listing().selectApp(QStringLiteral("A2"));
             world.release();
             ASSERT_TRUE(TestSupport::waitUntil([&] { return !world.controller->status().isBusy(); }));
             EXPECT_TRUE(world.controller->status().errorText().isEmpty()) << "nothing of A1 on A2";
             world.controller->listing().selectApp(QStringLiteral("A1"));
             // As a press of "다시 읽기" there would.
             section.reload();
         },
         [](StoreReviewWorld &world, StoreReviewsSection &) {
             ASSERT_TRUE(
                 TestSupport::waitUntil([&] { return world.controller->reviews().reviewDesk().isLoadedForOwner(); }));
             EXPECT_FALSE(world.controller->status().errorText().isEmpty()) << "the failure is told on A1";
             EXPECT_EQ(world.controller->reviews().reviewDesk().replyDrafts().value(QStringLiteral("R2")),
                       QStringLiteral("고맙습니다"));
         }},
        {"a territory the next app has no review from",
         [](StoreReviewWorld &world, StoreReviewsSection &section) {
             QComboBox *menu = section.groupMenu();
             const int usa = menu->findData(QStringLiteral("USA"));
             ASSERT_GT(usa, 0);
             menu->setCurrentIndex(usa);
             emit menu->activated(usa);
             ASSERT_TRUE(labelShown(section, QStringLiteral("리뷰 1")));
             world.controller->listing().selectApp(QStringLiteral("A2"));
             section.reload();
         },
         [](StoreReviewWorld &world, StoreReviewsSection &section) {
             ASSERT_TRUE(
                 TestSupport::waitUntil([&] { return world.controller->reviews().reviewDesk().isLoadedForOwner(); }));
             EXPECT_EQ(section.groupMenu()->currentText(), QStringLiteral("모든 국가 (1)"));
             EXPECT_TRUE(labelShown(section, QStringLiteral("리뷰 3")));
             EXPECT_FALSE(world.controller->reviews().reviewDesk().filter().territory);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StoreReviewWorld world(sampleStoreReviews(), twoApps());
        world.load();
        world.controller->navigation().setSection(Section::reviews);
        StoreReviewsSection section(world.controller->parts());
        section.resize(1280, 800);
        section.show();
        ASSERT_EQ(shownIDs(section).size(), 6);
        c.act(world, section);
        c.check(world, section);
    }
}

// The rating filter's chips are heard as a review's row says its rating ("별점 3"), not as the
// bare digits they show; "전체" says itself.
TEST(StoreReviewsView, theRatingChipsAreHeardAsRatings) {
    StoreReviewWorld world(sampleStoreReviews());
    const std::unique_ptr<StoreReviewsSection> section = shownWithChosen(world, QStringLiteral("R2"));
    const auto heard = [](QWidget *chip) {
        return QAccessible::queryAccessibleInterface(chip)->text(QAccessible::Name);
    };
    for (int stars = 1; stars <= 5; ++stars) {
        StoreReviewChip *chip = chipNamed(*section, QString::number(stars));
        ASSERT_NE(chip, nullptr) << stars;
        EXPECT_EQ(heard(chip), QStringLiteral("별점 %1").arg(stars));
    }
    StoreReviewChip *all = chipNamed(*section, QStringLiteral("전체"));
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(heard(all), QStringLiteral("전체"));
}

// Ctrl+Return in the draft posts it as 「답변 게시」 does, and only when the button would: a blank
// draft, one over the limit or a second press while the first post runs sends nothing, and the
// keys type nothing into the draft.
TEST(StoreReviewsView, ctrlReturnInTheDraftPostsItAsTheButtonDoes) {
    const struct {
        const char *name;
        QString draft;
        bool pressedAgainWhilePosting;
        int posts;
    } cases[] = {{"a reply", QStringLiteral("고맙습니다"), false, 1},
                 {"a blank draft", QStringLiteral("  \n "), false, 0},
                 {"a draft over the limit", QString(5971, QLatin1Char('a')), false, 0},
                 {"pressed again while the post runs", QStringLiteral("고맙습니다"), true, 1}};
    for (const auto &c : cases) {
        StoreReviewWorld world(sampleStoreReviews());
        const std::unique_ptr<StoreReviewsSection> section = writingTo(world, QStringLiteral("R2"), c.draft);
        QPlainTextEdit *editor = section->detail()->editor();
        world.holdPosts = c.pressedAgainWhilePosting;
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        if (c.pressedAgainWhilePosting) {
            ASSERT_TRUE(TestSupport::waitUntil([&] { return world.waiting == 1; })) << c.name;
            QTest::keyClick(editor, Qt::Key_Enter, Qt::ControlModifier);
            world.release();
        }
        if (c.posts == 0) {
            EXPECT_FALSE(world.controller->status().isBusy()) << c.name << ": a post started";
            EXPECT_EQ(editor->toPlainText(), c.draft) << c.name;
        }
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            return world.posts == c.posts && !world.controller->status().isBusy();
        })) << c.name
            << ": " << world.posts << " posts";
        EXPECT_EQ(world.posts, c.posts) << c.name;
        if (c.posts > 0) {
            EXPECT_FALSE(world.controller->reviews().reviewDesk().replyDrafts().contains(QStringLiteral("R2")))
                << c.name;
        }
    }
}

// A reply posted from the keys, with Ctrl+Return in the draft or Space on 「답변 게시」, leaves the
// keys on the next review's row, heard as that row, and nowhere else on the way: the draft keeps
// them while the post runs, where the button turned off sent them on to the page's tabs, and the
// editor closed under them sent them there again before they reached the list, which then told
// only itself, not its row.
TEST(StoreReviewsView, aReplyPostedFromTheKeysLeavesThemOnTheNextReviewsRow) {
    if (!AtSpiSession::inside()) return AtSpiSession::expectPassesInside();
    VeskAccessible::install();
    const struct {
        const char *name;
        QList<QStringList> keys;
    } cases[] = {{"Ctrl+Return in the draft", {{QStringLiteral("key"), QStringLiteral("ctrl+Return")}}},
                 {"Space on 답변 게시",
                  {{QStringLiteral("key"), QStringLiteral("Tab")}, {QStringLiteral("key"), QStringLiteral("space")}}}};
    for (const auto &c : cases) {
        StoreReviewWorld world(sampleStoreReviews());
        const std::unique_ptr<StoreReviewsSection> section =
            writingTo(world, QStringLiteral("R2"), QStringLiteral("고맙습니다"));
        QPlainTextEdit *editor = section->detail()->editor();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return editor->hasFocus(); })) << c.name;
        AtSpiSession::Listener listener({QStringLiteral("object:state-changed:focused")});
        ASSERT_TRUE(listener.ready()) << c.name;
        // A post that takes a moment, as the store's does.
        world.holdPosts = true;
        for (const QStringList &key : c.keys)
            AtSpiSession::typeOnTheKeyboard(key);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return world.waiting == 1; })) << c.name;
        world.release();
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            return world.controller->reviews().reviewDesk().selectedID() == QStringLiteral("R3");
        })) << c.name;
        EXPECT_EQ(world.posts, 1) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), section->list()->view()) << c.name;
        const QString row = section->list()->view()->currentIndex().data(Qt::AccessibleTextRole).toString();
        ASSERT_TRUE(row.startsWith(QStringLiteral("별점 4"))) << row.toStdString();
        ASSERT_TRUE(listener.waitFor([&](const AtSpiSession::Listener::Event &e) {
            return e.detail1 == 1 && e.role == QStringLiteral("list item") && e.name == row;
        })) << c.name
            << "\n"
            << listener.heard().toStdString();
        // Where the keys were on the way: the button, the draft, the list and its row only.
        for (const AtSpiSession::Listener::Event &e : listener.events()) {
            if (e.detail1 != 1) continue;
            EXPECT_TRUE((e.role == QStringLiteral("push button") && e.name == QStringLiteral("답변 게시")) ||
                        (e.role == QStringLiteral("text") && e.name == QStringLiteral("개발자 답변")) ||
                        (e.role == QStringLiteral("list") && e.name == QStringLiteral("리뷰 목록")) ||
                        (e.role == QStringLiteral("list item") && e.name == row))
                << c.name << ": the keys passed " << e.role.toStdString() << " '" << e.name.toStdString() << "'";
        }
        EXPECT_EQ(listener.events().constLast().name, row) << c.name << "\n" << listener.heard().toStdString();
    }
}

// A filter changed from the sidebar, which takes the chosen review out of the list and brings it
// back, tells no focus on its row: the keys stay on the drop-down, where the reader heard them
// move to the list while they had not.
TEST(StoreReviewsView, AFilterThatBringsTheChosenRowBackTellsNoFocusOnIt) {
    if (!AtSpiSession::inside()) return AtSpiSession::expectPassesInside();
    VeskAccessible::install();
    StoreReviewWorld world(sampleStoreReviews());
    const std::unique_ptr<StoreReviewsSection> section = shownWithChosen(world, QStringLiteral("R2"));
    section->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(section.get()));
    QComboBox *menu = section->groupMenu();
    const int korea = menu->findData(QStringLiteral("KOR"));
    ASSERT_GT(korea, 0);
    menu->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return menu->hasFocus(); }));
    AtSpiSession::Listener listener({QStringLiteral("object:state-changed:focused")});
    ASSERT_TRUE(listener.ready());
    menu->setCurrentIndex(korea);
    emit menu->activated(korea);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !shownIDs(*section).contains(QStringLiteral("R2")); }));
    menu->setCurrentIndex(0);
    emit menu->activated(0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return shownIDs(*section).contains(QStringLiteral("R2")); }));
    // The keys told again mark the end of what the changes sent.
    section->reloadButton()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(listener.waitFor([](const AtSpiSession::Listener::Event &e) {
        return e.detail1 == 1 && e.name == QStringLiteral("리뷰 다시 읽기");
    })) << listener.heard().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), section->reloadButton());
    for (const AtSpiSession::Listener::Event &e : listener.events())
        EXPECT_FALSE(e.detail1 == 1 && e.role == QStringLiteral("list item"))
            << "focus told on the row '" << e.name.toStdString() << "'";
}
