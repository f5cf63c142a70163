#include "testflight/views/StoreTestFlightSection.h"
#include "appstoreconnect/AppleConnectStore.h"
#include "kit/VeskPalette.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/testflight/TestFlightWorld.h"
#include "testflight/TFFeedbackDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/TFCommonViews.h"
#include "ui/VeskLoading.h"
#include "ui/VeskSelection.h"
#include "ui/VeskSymbolButton.h"

#include <QAbstractButton>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {
bool labelHolds(const QWidget *root, const QString &text) {
    for (const QLabel *label : root->findChildren<QLabel *>())
        if (label->text() == text) return true;
    return false;
}
} // namespace

TEST(StoreTestFlightSection, ShownItPointsTheControllerAtTheEditorsAppAndKey) {
    TestFlightWorld world;
    TestFlightController &c = *world.controller;
    EXPECT_EQ(StoreTestFlightSection::loadKey(*world.store), QStringLiteral("A1|") + world.keyID());
    StoreTestFlightSection section(*world.store, c);
    EXPECT_FALSE(c.appID().has_value()); // nothing happens before it is shown
    section.resize(900, 600);
    section.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c.loaded() && !c.isLoading(); }));
    EXPECT_EQ(c.appID(), QStringLiteral("A1"));
    EXPECT_EQ(c.credentials()->keyID, world.keyID());
    EXPECT_EQ(world.fake.api().requestsTo(QStringLiteral("/v1/builds")).size(), 1);

    // Shown again: the same app and key keep what was read.
    section.hide();
    section.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(c.loaded());
    EXPECT_EQ(world.fake.api().requestsTo(QStringLiteral("/v1/builds")).size(), 1);

    // Without a key the app alone is passed on.
    world.store->listing().chooseKey(std::nullopt);
    EXPECT_EQ(StoreTestFlightSection::loadKey(*world.store), QStringLiteral("A1|"));
    EXPECT_FALSE(c.credentials().has_value());
    EXPECT_FALSE(c.loaded());
    world.defaults.remove(StoreReleaseSettings::selectedAppID);
    AppleConnectStore::saveKeySets({}, world.defaults);
    const StoreReleaseController none(world.defaults);
    EXPECT_EQ(StoreTestFlightSection::loadKey(none), QStringLiteral("|"));
}

TEST(StoreTestFlightSection, TabsTagErrorAndOverlayFollowTheController) {
    TestFlightWorld world;
    TestFlightController &c = *world.controller;
    StoreTestFlightSection section(*world.store, c);
    section.resize(900, 600);
    section.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c.loaded() && !c.isLoading(); }));

    EXPECT_EQ(section.tabs()->titles(), (QStringList{QStringLiteral("빌드"), QStringLiteral("그룹 · 테스터"),
                                                     QStringLiteral("피드백")}));
    c.setPage(TestFlightController::Page::feedback);
    EXPECT_EQ(section.tabs()->selection(), 2);
    EXPECT_EQ(section.page()->objectName(), QStringLiteral("feedback"));
    section.tabs()->setSelection(0);
    Q_EMIT section.tabs()->selectionChanged(0);
    EXPECT_EQ(c.page(), TestFlightController::Page::builds);
    EXPECT_EQ(section.page()->objectName(), QStringLiteral("builds"));

    // No unseen feedback, no tag; one more after a reload shows "새 피드백 1".
    EXPECT_EQ(section.newFeedbackTag(), nullptr);
    world.fake.crashFeedback.prepend(
        QJsonObject{{"type", "betaFeedbackCrashSubmissions"}, {"id", "FC2"}, {"attributes", QJsonObject()}});
    c.load();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c.feedbackDesk().unseenFeedbackCount() == 1 && !c.isLoading(); }));
    ASSERT_NE(section.newFeedbackTag(), nullptr);
    EXPECT_EQ(section.newFeedbackTag()->accessibleName(), QStringLiteral("새 피드백 1"));

    // The error row shows the text as it is; closing it empties the controller's error.
    EXPECT_EQ(section.errorRow(), nullptr);
    c.setErrorText(QStringLiteral("App Store Connect 가 요청을 거부했습니다."));
    ASSERT_NE(section.errorRow(), nullptr);
    EXPECT_TRUE(labelHolds(section.errorRow(), QStringLiteral("App Store Connect 가 요청을 거부했습니다.")));
    auto *close = section.errorRow()->findChild<VeskSymbolButton *>();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->accessibleName(), QStringLiteral("닫기"));
    close->click();
    EXPECT_TRUE(c.errorText().isEmpty());
    EXPECT_EQ(section.errorRow(), nullptr);

    // While a read runs the page is covered and the reload button waits.
    VeskSymbolButton *reload = tfReloadButton(c, &section);
    EXPECT_TRUE(reload->isEnabled());
    auto running = c.load();
    EXPECT_TRUE(c.isLoading());
    EXPECT_TRUE(section.overlay()->isActive());
    EXPECT_FALSE(reload->isEnabled());
    EXPECT_TRUE(section.tabs()->isEnabled());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !c.isLoading(); }));
    EXPECT_FALSE(section.overlay()->isActive());
    EXPECT_TRUE(reload->isEnabled());
    TestSupport::keepScreenshot(section, QStringLiteral("testflight-section"));
}

TEST(TFPendingDot, NamesTheUnappliedChange) {
    const TFPendingDot dot;
    EXPECT_EQ(dot.accessibleName(), QStringLiteral("적용하지 않은 변경"));
    EXPECT_EQ(dot.toolTip(), QStringLiteral("적용하지 않은 변경"));
    EXPECT_EQ(dot.size(), QSize(6, 6));
}

TEST(TFIconButton, LabelIsHelpAndNameAndDisabledIsMuted) {
    int pressed = 0;
    QWidget holder;
    TFIconButton button(QStringLiteral("trash"), QStringLiteral("그룹 삭제"), [&] { ++pressed; }, &holder);
    EXPECT_EQ(button.accessibleName(), QStringLiteral("그룹 삭제"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("그룹 삭제"));
    EXPECT_EQ(button.symbolColor(), VeskPalette::ink());
    button.click();
    EXPECT_EQ(pressed, 1);
    holder.setEnabled(false); // greys out with the view around it
    EXPECT_EQ(button.symbolColor(), VeskPalette::inkTertiary());
    button.click();
    EXPECT_EQ(pressed, 1);
}
