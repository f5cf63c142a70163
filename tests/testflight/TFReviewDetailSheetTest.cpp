#include "testflight/views/TFReviewDetailSheet.h"
#include "platform/SyncWait.h"
#include "support/TestSupport.h"
#include "support/testflight/TestFlightWorld.h"
#include "testflight/TFBuildDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/TestFlightEnvironment.h"
#include "ui/VeskPrimitives.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {
const QString reviewDetailPath = QStringLiteral("/v1/apps/A1/betaAppReviewDetail");

struct SheetRig {
    TestFlightWorld world;
    TestFlightController &c = *world.controller;

    void load() {
        c.configure(QStringLiteral("A1"), world.credentials);
        SyncWait::run(c.loadIfNeeded());
        ASSERT_TRUE(c.loaded());
    }
    int reviewReads() { return int(world.fake.api().requestsTo(reviewDetailPath).size()); }
};

} // namespace

TEST(TFReviewDetailSheet, DoneOnlyForARealChangeAndItDraftsOnlyThatPart) {
    SheetRig rig;
    rig.load();
    SyncWait::run(rig.c.buildDesk().loadReviewDetail());
    ASSERT_TRUE(rig.c.buildDesk().reviewDetail().has_value());
    const int reads = rig.reviewReads();
    auto *sheet = new TFReviewDetailSheet(rig.c.buildDesk());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<TFReviewDetailSheet> guard(sheet);
    sheet->show();
    // Already read: the form shows at once and nothing is read again.
    EXPECT_EQ(sheet->body(), TFReviewDetailSheet::Body::form);
    EXPECT_FALSE(sheet->unsavableNotice());
    EXPECT_EQ(rig.reviewReads(), reads);
    EXPECT_FALSE(sheet->doneButton()->isEnabled());
    EXPECT_EQ(sheet->field(QStringLiteral("비밀번호"))->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(sheet->demoAccountRow()->isVisibleTo(sheet));

    // One character enables "완료"; taking it away disables it again.
    QTest::keyClick(sheet->field(QStringLiteral("이름")), Qt::Key_End);
    QTest::keyClicks(sheet->field(QStringLiteral("이름")), QStringLiteral("x"));
    EXPECT_TRUE(sheet->doneButton()->isEnabled());
    QTest::keyClick(sheet->field(QStringLiteral("이름")), Qt::Key_Backspace);
    EXPECT_FALSE(sheet->doneButton()->isEnabled());

    // Switching the demo account off hides its fields but keeps the values.
    sheet->demoRequiredBox()->click();
    EXPECT_FALSE(sheet->demoAccountRow()->isVisibleTo(sheet));
    EXPECT_EQ(sheet->editing()->demoAccountName, QStringLiteral("demo"));
    sheet->demoRequiredBox()->click();
    EXPECT_FALSE(sheet->doneButton()->isEnabled());

    sheet->notesEditor()->setPlainText(QStringLiteral("new notes"));
    ASSERT_TRUE(sheet->doneButton()->isEnabled());
    QTest::keyClick(sheet, Qt::Key_Return);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return guard.isNull(); }));
    ASSERT_TRUE(rig.c.draft().reviewDetail.has_value());
    EXPECT_EQ(rig.c.draft().reviewDetail->changedParts(), QStringList{QStringLiteral("notes")});
    EXPECT_TRUE(rig.world.fake.writes.isEmpty());

    // Reopened, the sheet shows the drafted record; putting the loaded notes back withdraws it.
    TFReviewDetailSheet again(rig.c.buildDesk());
    again.show();
    EXPECT_EQ(again.notesEditor()->toPlainText(), QStringLiteral("new notes"));
    EXPECT_FALSE(again.doneButton()->isEnabled());
    again.notesEditor()->setPlainText(QStringLiteral("old notes"));
    again.doneButton()->click();
    EXPECT_FALSE(rig.c.draft().reviewDetail.has_value());
}

TEST(TFReviewDetailSheet, NothingReadMeansNothingToComplete) {
    SheetRig rig;
    rig.load();
    SyncWait::run(rig.c.buildDesk().loadReviewDetail());
    // A draft from before, then a read that fails: the drafted record shows, but without the
    // record App Store Connect holds "완료" stays off.
    TFReviewDetail edited = *rig.c.buildDesk().reviewDetail();
    edited.notes = QStringLiteral("drafted");
    rig.c.buildDesk().updateReviewDetail(*rig.c.buildDesk().reviewDetail(), edited);
    TestFlightController later(rig.world.defaults, [&] {
        TestFlightEnvironment env;
        env.api = TestFlightAPI::live(rig.world.connectionTo(rig.world.fake.baseURL()));
        env.passwords = rig.world.passwords;
        return env;
    }());
    later.configure(QStringLiteral("A1"), rig.world.credentials);
    rig.world.fake.failOnce.insert(QStringLiteral("GET ") + reviewDetailPath, FakeWebServer::Reply::json(403, R"({"errors":[{"status":"403","code":"FORBIDDEN_ERROR","title":"No access"}]})"));
    TFReviewDetailSheet sheet(later.buildDesk());
    sheet.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !sheet.isLoading(); }));
    ASSERT_EQ(sheet.body(), TFReviewDetailSheet::Body::form);
    EXPECT_FALSE(later.buildDesk().reviewDetail().has_value());
    EXPECT_FALSE(later.errorText().isEmpty());
    EXPECT_EQ(sheet.notesEditor()->toPlainText(), QStringLiteral("drafted"));
    // The sheet says why, and the form waits instead of taking edits that go nowhere.
    ASSERT_TRUE(sheet.unsavableNotice());
    EXPECT_TRUE(sheet.unsavableNotice()->isVisibleTo(&sheet));
    EXPECT_FALSE(sheet.notesEditor()->isEnabled());
    sheet.notesEditor()->setPlainText(QStringLiteral("typed on"));
    EXPECT_FALSE(sheet.doneButton()->isEnabled());

    // No record at all: the notice, and only "취소".
    rig.world.fake.reviewDetail.reset();
    later.discardDraft();
    TFReviewDetailSheet empty(later.buildDesk());
    EXPECT_TRUE(empty.isLoading());
    EXPECT_EQ(empty.body(), TFReviewDetailSheet::Body::loading);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !empty.isLoading(); }));
    EXPECT_EQ(empty.body(), TFReviewDetailSheet::Body::failed);
    EXPECT_FALSE(empty.doneButton()->isEnabled());
    QSignalSpy closed(&empty, &QDialog::rejected);
    empty.cancelButton()->click();
    EXPECT_EQ(closed.size(), 1);
}
