#include "testflight/views/TFBuildsPage.h"
#include "LongWordsLargeText.h"
#include "kit/VeskSettings.h"
#include "platform/SyncWait.h"
#include "support/ManualTimers.h"
#include "support/ScopedCatalogue.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/kit/KitSettingsFixture.h"
#include "support/testflight/TestFlightWorld.h"
#include "testflight/TFBuildDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/TFBuildDetail.h"
#include "testflight/views/TFBuildProgress.h"
#include "testflight/views/TFBuildRows.h"
#include "testflight/views/TFCommonViews.h"
#include "testflight/views/TFWhatsNewCard.h"
#include "ui/VeskDialog.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskRowList.h"

#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {
bool buildsPageShows(const QWidget *root, const QString &text) {
    for (const VeskLabel *label : root->findChildren<VeskLabel *>())
        if (label->text() == text && label->isVisibleTo(root)) return true;
    return false;
}

// The TestFlight fake's app read into the controller, and the builds page over it.
struct BuildsPageRig {
    TestFlightWorld world;
    TestFlightController &c = *world.controller;
    std::unique_ptr<TFBuildsPage> page;

    void load() {
        c.configure(QStringLiteral("A1"), world.credentials);
        SyncWait::run(c.loadIfNeeded());
        ASSERT_TRUE(c.loaded());
        ASSERT_TRUE(c.errorText().isEmpty()) << c.errorText().toStdString();
    }
    TFBuildsPage &show() {
        page = std::make_unique<TFBuildsPage>(c, *world.store);
        page->resize(1180, 760);
        page->show();
        return *page;
    }
    TFBuild build(const QString &id) const { return c.build(id).value_or(TFBuild{}); }
};
} // namespace

TEST(TFBuildsPage, ListsVisibleBuildsByVersionAndSelects) {
    BuildsPageRig rig;
    rig.world.fake.builds.append(rig.world.fake.builds.at(0));
    rig.world.fake.builds.last().id = QStringLiteral("B0");
    rig.world.fake.builds.last().number = QStringLiteral("5");
    rig.world.fake.builds.last().version = QString();
    rig.load();
    TFBuildsPage &page = rig.show();
    TFBuildList &list = *page.list();
    EXPECT_FALSE(page.emptyState()->isVisible());

    // Expired builds start hidden; the header counts what is listed.
    EXPECT_TRUE(list.hideExpiredBox()->isChecked());
    EXPECT_EQ(list.countLabel()->text(), QStringLiteral("빌드 3"));
    EXPECT_EQ(list.headings(), (QStringList{QStringLiteral("2.1"), QStringLiteral("2.0"), QStringLiteral("버전 모름")}));
    EXPECT_EQ(list.row(QStringLiteral("B1")), nullptr);
    list.hideExpiredBox()->click();
    EXPECT_FALSE(rig.c.buildDesk().hideExpired());
    EXPECT_EQ(list.countLabel()->text(), QStringLiteral("빌드 4"));
    ASSERT_NE(list.row(QStringLiteral("B1")), nullptr);
    // Expired: no days left are named; B2 is in the external group.
    EXPECT_TRUE(list.rowTexts(QStringLiteral("B1")).last().startsWith(QStringLiteral("배포한 그룹 없음")));
    EXPECT_TRUE(list.rowTexts(QStringLiteral("B2")).last().startsWith(QStringLiteral("그룹 1")));

    // The first visible build is selected on load; a click selects another, a second keeps it.
    EXPECT_EQ(rig.c.buildDesk().selectedBuildID(), QStringLiteral("B3"));
    EXPECT_TRUE(list.row(QStringLiteral("B3"))->selected);
    const auto click = [&](const QString &id) {
        QTest::mouseClick(list.rowList()->viewport(), Qt::LeftButton, {}, list.rowRect(id).center());
    };
    click(QStringLiteral("B2"));
    EXPECT_EQ(rig.c.buildDesk().selectedBuildID(), QStringLiteral("B2"));
    click(QStringLiteral("B2"));
    EXPECT_EQ(rig.c.buildDesk().selectedBuildID(), QStringLiteral("B2"));
    EXPECT_TRUE(list.row(QStringLiteral("B2"))->selected);
    EXPECT_FALSE(list.row(QStringLiteral("B3"))->selected);
    // The arrow keys choose the build moved to; a heading between is passed over.
    list.rowList()->setFocus();
    QTest::keyClick(list.rowList(), Qt::Key_Up);
    EXPECT_EQ(rig.c.buildDesk().selectedBuildID(), QStringLiteral("B3"));

    // A pending change marks the row.
    EXPECT_FALSE(list.row(QStringLiteral("B3"))->pending);
    rig.c.buildDesk().setWhatsNew(QStringLiteral("고친 내용"), rig.build(QStringLiteral("B3")), QStringLiteral("ko"));
    EXPECT_TRUE(list.row(QStringLiteral("B3"))->pending);
    TestSupport::keepScreenshot(page, QStringLiteral("testflight-builds"));
}

// A row holds the upload date, not its wording: in the first minute after an upload the wording
// changes every second, and a row that held it changed with every unrelated change of the
// controller, so the whole list was drawn anew.
TEST(TFBuildsPage, AChangeElsewhereLeavesTheRowsOfAFreshUploadAlone) {
    BuildsPageRig rig;
    rig.world.fake.builds[0].uploaded = QDateTime::currentDateTimeUtc().addSecs(-3).toString(Qt::ISODate);
    rig.load();
    TFBuildsPage &page = rig.show();
    TFBuildList &list = *page.list();
    ASSERT_NE(list.row(QStringLiteral("B3")), nullptr);
    EXPECT_TRUE(list.rowTexts(QStringLiteral("B3")).at(2).endsWith(QStringLiteral("초 전")))
        << list.rowTexts(QStringLiteral("B3")).at(2).toStdString();
    QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(list.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(list.model(), &QAbstractItemModel::modelReset);
    // Once the wording of the upload time has moved on by a second.
    const QString before = list.rowTexts(QStringLiteral("B3")).at(2);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return list.rowTexts(QStringLiteral("B3")).at(2) != before; }, 3000));
    rig.c.setToastMessage(QStringLiteral("저장했습니다"));
    rig.c.setErrorText(QStringLiteral("잠깐 실패"));
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(inserted.size(), 0);
    EXPECT_EQ(reset.size(), 0);
    // A change of a row's own state redraws that row alone.
    rig.c.buildDesk().setWhatsNew(QStringLiteral("고친 내용"), rig.build(QStringLiteral("B2")), QStringLiteral("ko"));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.first().at(0).value<QModelIndex>().row(), list.model()->rowOf(QStringLiteral("B2")));
    EXPECT_EQ(changed.first().at(1).value<QModelIndex>().row(), list.model()->rowOf(QStringLiteral("B2")));
}

// The upload times are worded once for each tick of the list's clock, not at each measure or
// paint: the clock moving on changes nothing until the timer ticks, which rewords every row
// without touching the model, by the second for an upload of the last minute, else by the minute.
TEST(TFBuildsPage, UploadTimesMoveOnWithTheListsTimer) {
    BuildsPageRig rig;
    QDateTime now = QDateTime::currentDateTimeUtc();
    rig.world.fake.builds[0].uploaded = now.addSecs(-30 * 60).toString(Qt::ISODate);
    rig.world.fake.builds[1].uploaded = now.addSecs(-3).toString(Qt::ISODate);
    rig.load();
    TFBuildsPage &page = rig.show();
    TFBuildList &list = *page.list();
    const auto timers = std::make_shared<ManualTimers>();
    list.setClock([&now] { return now; }, timers);
    const auto upload = [&](const QString &id) { return list.rowTexts(id).value(2).toStdString(); };
    ASSERT_EQ(upload(QStringLiteral("B3")), "30분 전");
    ASSERT_EQ(upload(QStringLiteral("B2")), "3초 전");
    QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(list.model(), &QAbstractItemModel::modelReset);
    now = now.addSecs(1);
    EXPECT_EQ(upload(QStringLiteral("B2")), "3초 전");
    timers->advance(std::chrono::seconds(1));
    EXPECT_EQ(upload(QStringLiteral("B2")), "4초 전");
    // Once no upload is under a minute old, the next tick is a minute on.
    now = now.addSecs(59);
    timers->advance(std::chrono::seconds(59));
    EXPECT_EQ(upload(QStringLiteral("B2")), "1분 전");
    EXPECT_EQ(upload(QStringLiteral("B3")), "31분 전");
    now = now.addSecs(61);
    timers->advance(std::chrono::seconds(1));
    EXPECT_EQ(upload(QStringLiteral("B3")), "31분 전");
    timers->advance(std::chrono::seconds(1));
    EXPECT_EQ(upload(QStringLiteral("B3")), "32분 전");
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(reset.size(), 0);
}

TEST(TFBuildsPage, EmptyStateOnlyWhenNothingIsListedOrRead) {
    BuildsPageRig rig;
    rig.world.fake.builds = {rig.world.fake.builds.at(2)}; // expired only
    rig.load();
    TFBuildsPage &page = rig.show();
    // Hidden builds are still builds: the list stays, empty.
    EXPECT_FALSE(page.emptyState()->isVisible());
    EXPECT_EQ(page.list()->countLabel()->text(), QStringLiteral("빌드 0"));

    rig.world.fake.builds.clear();
    auto running = rig.c.load();
    EXPECT_TRUE(rig.c.isLoading());
    EXPECT_FALSE(page.emptyState()->isVisible()); // under the overlay while reading
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !rig.c.isLoading(); }));
    EXPECT_TRUE(page.emptyState()->isVisible());
    EXPECT_FALSE(page.list()->isVisible());
    EXPECT_TRUE(buildsPageShows(page.emptyState(), QStringLiteral("아직 올린 빌드가 없습니다.")));
#ifndef Q_OS_MACOS
    // Off the Mac the page names the way this program uploads a build, and which machine it needs.
    EXPECT_TRUE(buildsPageShows(page.emptyState(), QStringLiteral("Xcode 가 설치된 Mac 에서 「IPA 생성」의 「Export 후 App "
                                                                  "Store Connect 업로드」를 켜고 빌드하면 여기 나타납니다.")));
#endif
}

TEST(TFBuildDetail, DatesAndReviewTexts) {
    TFBuild build;
    build.buildNumber = QStringLiteral("7");
    EXPECT_EQ(TFBuildDetail::buildDatesText(build), QStringLiteral("올림 -"));
    build.uploadedDate = QDateTime(QDate(2026, 3, 1), QTime(9, 30), QTimeZone::systemTimeZone());
    build.expirationDate = build.uploadedDate->addDays(90);
    const QString dates = TFBuildDetail::buildDatesText(build);
    EXPECT_TRUE(dates.startsWith(QStringLiteral("올림 "))) << dates.toStdString();
    EXPECT_EQ(dates.count(QStringLiteral(" · 만료 ")), 1) << dates.toStdString();

    const auto withStates = [](const QString &external, const QString &internal, bool expired) {
        TFBuild b;
        b.externalBuildState = external;
        b.internalBuildState = internal;
        b.expired = expired;
        return b;
    };
    const struct {
        TFBuild build;
        bool external;
        QString text;
    } cases[] = {
        {withStates({}, {}, true), false, QStringLiteral("만료된 빌드입니다.")},
        {withStates({}, QStringLiteral("MISSING_EXPORT_COMPLIANCE"), false), false, QStringLiteral("수출 규정에 먼저 답해야 합니다.")},
        {withStates(QStringLiteral("READY_FOR_BETA_SUBMISSION"), {}, false), false,
         QStringLiteral("내부 테스터는 심사 없이 바로 씁니다. 외부 그룹에 추가하면 심사에 낼 수 있습니다.")},
        {withStates(QStringLiteral("READY_FOR_BETA_SUBMISSION"), {}, false), true,
         QStringLiteral("외부 그룹에 배포하려면 베타 앱 심사를 통과해야 합니다.")},
        {withStates(QStringLiteral("WAITING_FOR_BETA_REVIEW"), {}, false), true,
         QStringLiteral("제출함 · -. 심사를 기다리는 중입니다.")},
        {withStates(QStringLiteral("IN_BETA_TESTING"), {}, false), true,
         QStringLiteral("통과했습니다. 외부 그룹의 테스터가 설치할 수 있습니다.")},
    };
    for (const auto &row : cases)
        EXPECT_EQ(TFBuildDetail::reviewText(row.build, row.external), row.text) << row.text.toStdString();
}

TEST(TFBuildDetail, GroupsCardDraftsAdditionsAndRemovals) {
    BuildsPageRig rig;
    rig.load();
    rig.c.buildDesk().selectBuild(QStringLiteral("B2"));
    TFBuildDetail &detail = *rig.show().detail();
    const TFBuild b2 = rig.build(QStringLiteral("B2"));

    // B2 is in the external group as loaded: it may go to beta review.
    EXPECT_TRUE(buildsPageShows(detail.groupsCard(), QStringLiteral("Friends")));
    ASSERT_NE(detail.submitButton(), nullptr);
    // The what-to-test card keeps its editor (and the typing in it) while the cards beside it change.
    QPlainTextEdit *editor = detail.whatsNewCard()->editor();
    detail.activateWindow();
    editor->setFocus();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return editor->hasFocus(); }));
    QMenu *menu = detail.groupMenuButton()->menu();
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("Team · 내부"));
    menu->actions().at(0)->trigger();
    EXPECT_TRUE(rig.c.buildDesk().hasPendingBuildChanges(QStringLiteral("B2")));
    EXPECT_TRUE(buildsPageShows(detail.groupsCard(), QStringLiteral("Team")));
    EXPECT_NE(detail.groupsCard()->findChild<TFPendingDot *>(), nullptr);
    // Every group has it now: nothing left to add.
    EXPECT_FALSE(detail.groupMenuButton()->isEnabled());
    EXPECT_EQ(detail.whatsNewCard()->editor(), editor);
    EXPECT_TRUE(editor->hasFocus());

    // Taking it out again withdraws the pending addition rather than drafting a removal.
    QAbstractButton *removeTeam = nullptr;
    for (QAbstractButton *button : detail.groupsCard()->findChildren<QAbstractButton *>())
        if (button->accessibleName() == QStringLiteral("Team 에서 빼기")) removeTeam = button;
    ASSERT_NE(removeTeam, nullptr);
    removeTeam->click();
    EXPECT_FALSE(rig.c.buildDesk().hasPendingBuildChanges(QStringLiteral("B2")));
    EXPECT_EQ(rig.c.draft().changeCount(), 0);

    // Removing it from the external group keeps the submit button until applied, but says so.
    for (QAbstractButton *button : detail.groupsCard()->findChildren<QAbstractButton *>())
        if (button->accessibleName() == QStringLiteral("Friends 에서 빼기")) button->click();
    EXPECT_TRUE(rig.c.buildDesk().hasPendingGroupBuild(rig.c.groups().at(1), b2));
    EXPECT_TRUE(buildsPageShows(detail.groupsCard(), QStringLiteral("아직 어느 그룹에도 배포하지 않았습니다.")));
    EXPECT_NE(detail.submitButton(), nullptr);
}

using TFBuildDetailAtSmallText = KitSettingsTest;

// The cards beside the what-to-test card are made again when what they show changes, and shown
// from the event loop a moment later. At small text their column is narrower than the cards: sized
// from the layout, which counts the not yet shown cards as nothing, it was laid out too narrow and
// then widened in place past the page's edge until the next layout pass.
TEST_F(TFBuildDetailAtSmallText, TheSideColumnIsAsWideAsItsCardsFromTheMomentTheyAreMadeAgain) {
    // In English, whose longer words make the cards wider than the column's own least width.
    const ScopedCatalogue english("dovenrik_en");
    ASSERT_TRUE(english.holds("dovenrik_en"));
    defaults().setNumber(VeskSettings::textScaleKey, 0.85);
    BuildsPageRig rig;
    rig.load();
    rig.c.buildDesk().selectBuild(QStringLiteral("B2"));
    TFBuildsPage &page = rig.show();
    page.resize(1500, 900);
    settleLayouts();
    TFBuildDetail &detail = *page.detail();
    QMenu *menu = detail.groupMenuButton()->menu();
    ASSERT_EQ(menu->actions().size(), 1);
    // Drafting an addition changes the groups card: both side cards are made again, here and now.
    const QWidget *before = detail.groupsCard();
    menu->actions().at(0)->trigger();
    ASSERT_NE(detail.groupsCard(), before);
    const QWidget *column = detail.groupsCard()->parentWidget();
    ASSERT_FALSE(detail.groupsCard()->isVisible()) << "the new cards were expected to show from the event loop";
    ASSERT_LT(column->maximumWidth(), QWIDGETSIZE_MAX) << "the cards were expected beside the what-to-test card";
    for (const QWidget *card : {detail.groupsCard(), detail.reviewCard()})
        EXPECT_GE(column->minimumWidth(), card->minimumSizeHint().width()) << card->metaObject()->className();
    settleLayouts();
    EXPECT_LE(column->geometry().right(), column->parentWidget()->contentsRect().right());
}

TEST(TFBuildDetail, ExpiredBuildOffersNoActions) {
    BuildsPageRig rig;
    rig.load();
    rig.c.buildDesk().setHideExpired(false);
    rig.c.buildDesk().selectBuild(QStringLiteral("B1"));
    TFBuildDetail &detail = *rig.show().detail();
    EXPECT_EQ(detail.expireButton(), nullptr);
    EXPECT_FALSE(detail.groupMenuButton()->isEnabled());
    EXPECT_EQ(detail.submitButton(), nullptr);
    EXPECT_TRUE(buildsPageShows(detail.reviewCard(), QStringLiteral("만료된 빌드입니다.")));

    // Nothing selected: only the hint.
    rig.world.fake.builds.clear();
    SyncWait::run(rig.c.load());
    EXPECT_TRUE(detail.placeholder()->isVisibleTo(&detail));
    EXPECT_EQ(detail.groupsCard(), nullptr);
    EXPECT_TRUE(buildsPageShows(detail.placeholder(), QStringLiteral("왼쪽에서 빌드를 고르세요.")));
}

TEST(TFBuildDetail, ConfirmedActionsActOnAppStoreConnect) {
    BuildsPageRig rig;
    rig.world.fake.builds[0].internalState = QStringLiteral("MISSING_EXPORT_COMPLIANCE");
    rig.load();
    TFBuildDetail &detail = *rig.show().detail();
    ASSERT_EQ(rig.c.buildDesk().selectedBuildID(), QStringLiteral("B3"));

    // The compliance answer waits for its confirmation; cancelling sends nothing.
    ASSERT_NE(detail.complianceButton(), nullptr);
    detail.complianceButton()->click();
    ASSERT_NE(detail.dialog(), nullptr);
    detail.dialog()->cancelButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return detail.dialog() == nullptr; }));
    EXPECT_TRUE(rig.world.fake.writes.isEmpty());

    detail.complianceButton()->click();
    ASSERT_NE(detail.dialog(), nullptr);
    detail.dialog()->defaultButton()->click();
    // While it runs the actions wait; the draft edits and the review details stay open.
    ASSERT_FALSE(rig.c.busyAction().isEmpty());
    EXPECT_FALSE(detail.expireButton()->isEnabled());
    EXPECT_FALSE(detail.complianceButton()->isEnabled());
    EXPECT_TRUE(detail.groupMenuButton()->isEnabled());
    EXPECT_TRUE(detail.reviewDetailButton()->isEnabled());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.c.toastMessage() == QStringLiteral("수출 규정에 답했습니다"); }));
    EXPECT_EQ(rig.world.fake.writes, QStringList{QStringLiteral("PATCH /v1/builds/B3")});
    EXPECT_EQ(detail.complianceButton(), nullptr);

    // Expiring is destructive: Return does not answer it, its own button does.
    ASSERT_NE(detail.expireButton(), nullptr);
    detail.expireButton()->click();
    ASSERT_NE(detail.dialog(), nullptr);
    EXPECT_EQ(detail.dialog()->defaultButton(), nullptr);
    detail.dialog()->otherButtons().at(0)->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.build(QStringLiteral("B3")).expired; }));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.c.busyAction().isEmpty(); }));
    EXPECT_TRUE(rig.c.toastMessage().endsWith(QStringLiteral(" 을 만료시켰습니다")));
    EXPECT_EQ(detail.expireButton(), nullptr);

    // The review details open in a sheet of their own, once.
    detail.reviewDetailButton()->click();
    ASSERT_NE(detail.reviewSheet(), nullptr);
    TFReviewDetailSheet *sheet = detail.reviewSheet();
    detail.openReviewDetail();
    EXPECT_EQ(detail.reviewSheet(), sheet);
    sheet->cancelButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return detail.reviewSheet() == nullptr; }));
}

// In Spanish at the largest text size, in the room the page gives them, the build's steps, its
// usage tiles and its row's state and upload time read whole: the steps go down the side, the
// tiles take two rows and the state takes a line of its own under the build's number.
TEST(TFBuildsPage, LongWordsAtTheLargestTextSizeReadWhole) {
    LongWordsLargeText reader;
    ASSERT_TRUE(reader.installed());
    BuildsPageRig rig;
    // Waiting for its export compliance answer: the longest state there is.
    rig.world.fake.builds[0].internalState = QStringLiteral("MISSING_EXPORT_COMPLIANCE");
    rig.load();
    rig.c.buildDesk().setHideExpired(false);
    TFBuildsPage &page = rig.show();
    page.resize(1280, 800);
    settleLayouts();
    ASSERT_EQ(rig.c.buildDesk().selectedBuildID(), QStringLiteral("B3"));

    auto *steps = page.findChild<TFSteps *>();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(cutTexts(steps).join(u'|').toStdString(), "");
    EXPECT_EQ(paintedText(steps).toStdString(), TFSteps::stepTitles().join(QLatin1Char(' ')).toStdString());

    const QList<TFCountTile *> tiles = page.findChildren<TFCountTile *>();
    ASSERT_EQ(tiles.size(), 5);
    for (TFCountTile *tile : tiles) {
        EXPECT_EQ(cutTexts(tile).join(u'|').toStdString(), "");
        EXPECT_EQ(paintedText(tile).toStdString(),
                  QStringLiteral("%1 %2").arg(tile->figure().title).arg(tile->figure().count).toStdString());
    }

    QWidget *rows = page.list()->rowList()->viewport();
    EXPECT_EQ(cutTexts(rows).join(u'|').toStdString(), "");
    for (const QString &state : {QStringLiteral("Requiere cumplimiento de exportación"),
                                 QStringLiteral("Antes de la revisión beta")})
        EXPECT_TRUE(paintedText(rows).contains(state)) << paintedText(rows).toStdString();
    TestSupport::keepScreenshot(page, QStringLiteral("testflight-builds-long-words-largest-text"));
}
