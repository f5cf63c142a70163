#include "portal/views/PortalProfilePage.h"
#include "portal/views/PortalProfileColumns.h"
#include "ui/VeskRowList.h"

#include "platform/SyncWait.h"
#include "support/ManualTimers.h"
#include "support/Screenshot.h"
#include "support/kit/KitSettingsFixture.h"
#include "support/TestSupport.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"

#include "PortalBrowserRig.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

namespace {

struct PageRig : BrowserRig {
    std::unique_ptr<PortalProfilePage> page;
    int manageKeys = 0;

    PageRig() {
        add(QStringLiteral("/v1/profiles"),
            portalProfile("P1", "Acme Ad Hoc", "IOS_APP_ADHOC", "U-P1", QByteArray("U-P1")));
        add(QStringLiteral("/v1/profiles"),
            portalProfile("P2", "Acme Store", "IOS_APP_STORE", "U-P2", QByteArray("U-P2"), "INVALID"));
        add(QStringLiteral("/v1/profiles"),
            portalProfile("P3", "Beta Dev", "IOS_APP_DEVELOPMENT", "U-P3", std::nullopt));
        page = std::make_unique<PortalProfilePage>(*browser, [this] { ++manageKeys; });
        page->resize(1100, 700);
    }
    bool settled() {
        return TestSupport::waitUntil([&] { return !browser->isLoading() && !browser->isInstalling(); });
    }
    QStringList rowIDs() {
        QCoreApplication::processEvents();
        return page->list()->shownIDs();
    }
    template <typename T> T *named(const QString &name) { return page->findChild<T *>(name); }
    int countNamed(const QString &name) { return int(page->findChildren<QWidget *>(name).size()); }
};

} // namespace

TEST(PortalProfilePage, ShowingThePageFetchesAndTheListFollowsSearchAndSelection) {
    PageRig rig;
    rig.page->show();
    ASSERT_TRUE(rig.settled());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.rowIDs().size() == 3; }));
    EXPECT_FALSE(rig.page->showsKeyNotice());
    EXPECT_EQ(rig.page->paneTabs()->titles(), (QStringList{"프로파일 3", "기기", "기록"}));
    EXPECT_EQ(rig.page->installAllButton()->text(), QStringLiteral("없는 항목 2개 설치"));
    EXPECT_TRUE(rig.page->installAllButton()->isEnabled());
    TestSupport::keepScreenshot(*rig.page, QStringLiteral("portal-profiles"));

    QTest::keyClicks(rig.page->list()->searchField(), QStringLiteral("developer"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.rowIDs() == QStringList{"P3"}; }));
    // The first profile stays in the detail although the search hides it.
    EXPECT_EQ(rig.browser->selectedProfile()->id, QStringLiteral("P1"));
    rig.page->list()->searchField()->clear();
    rig.browser->setSearchText(QString());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.rowIDs().size() == 3; }));

    QTest::mouseClick(rig.page->list()->rowList()->viewport(), Qt::LeftButton, {},
                      rig.page->list()->rowRect(QStringLiteral("P2")).center());
    EXPECT_EQ(rig.browser->selectedID(), QStringLiteral("P2"));
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        auto *regenerate = rig.named<QAbstractButton>(QStringLiteral("regenerateProfile"));
        return regenerate && regenerate->text() == QStringLiteral("갱신");
    }));
    // A redraw leaves no buttons of the profile shown before.
    EXPECT_EQ(rig.countNamed(QStringLiteral("installProfile")), 1);

    // The unusable profile's row offers renewing it; the usable ones do not.
    EXPECT_TRUE(rig.page->list()->renewRect(QStringLiteral("P1")).isEmpty());
    const QRect renew = rig.page->list()->renewRect(QStringLiteral("P2"));
    ASSERT_FALSE(renew.isEmpty());
    QTest::mouseClick(rig.page->list()->rowList()->viewport(), Qt::LeftButton, {}, renew.center());
    EXPECT_TRUE(TestSupport::waitUntil([&] { return rig.browser->regeneration() != nullptr; }));
}

// The rows are kept while nothing they show changed; a profile that expires meanwhile is one
// that changed, and its row offers renewing at the next redraw.
TEST(PortalProfilePage, AProfileThatExpiresWhileShownOffersRenewingAtTheNextRedraw) {
    BrowserRig rig;
    QDateTime clock(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    PortalProfileBrowser::Environment env;
    env.api = rig.api();
    env.connection = rig.keys.connectionTo(rig.fake.baseURL());
    env.now = [&clock] { return clock; };
    rig.browser = std::make_unique<PortalProfileBrowser>(*rig.lib, env);
    rig.browser->setCredentials(rig.credentials());
    QJsonObject expiring = portalProfile("P1", "Acme Ad Hoc", "IOS_APP_ADHOC", "U-P1", std::nullopt);
    QJsonObject attributes = expiring.value("attributes").toObject();
    attributes.insert("expirationDate", "2026-06-01T13:00:00.000+00:00");
    expiring.insert("attributes", attributes);
    rig.add(QStringLiteral("/v1/profiles"), expiring);
    rig.add(QStringLiteral("/v1/profiles"), portalProfile("P2", "Acme Store", "IOS_APP_STORE", "U-P2", std::nullopt));
    PortalProfilePage page(*rig.browser, [] {});
    page.resize(1100, 700);
    page.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page.list()->shownIDs().size() == 2; }));
    EXPECT_TRUE(page.list()->renewRect(QStringLiteral("P1")).isEmpty());

    // A change before the expiry keeps the row as it is.
    clock = clock.addSecs(30 * 60);
    Q_EMIT rig.browser->changed();
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.list()->renewRect(QStringLiteral("P1")).isEmpty());
    clock = clock.addSecs(30 * 60);
    Q_EMIT rig.browser->changed();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !page.list()->renewRect(QStringLiteral("P1")).isEmpty(); }));
    EXPECT_TRUE(page.list()->renewRect(QStringLiteral("P2")).isEmpty());
}

TEST(PortalProfilePage, TheDetailInstallsTheShownProfileAndHidesItAfterwards) {
    PageRig rig;
    rig.page->show();
    ASSERT_TRUE(rig.settled());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.named<QAbstractButton>(QStringLiteral("installProfile")); }));
    auto *install = rig.named<QAbstractButton>(QStringLiteral("installProfile"));
    EXPECT_EQ(install->text(), QStringLiteral("이 프로파일 설치"));
    EXPECT_EQ(rig.named<QAbstractButton>(QStringLiteral("regenerateProfile"))->text(),
              QStringLiteral("다시 만들기 (기기 넣기 · 빼기)"));
    install->click();
    ASSERT_TRUE(rig.settled());
    rig.lib.waitIdle();
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        auto *again = rig.named<QAbstractButton>(QStringLiteral("installProfile"));
        return again && again->text() == QStringLiteral("다시 설치");
    }));
    rig.page->list()->hideInstalledBox()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.rowIDs() == QStringList({"P2", "P3"}); }));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.page->list()->rowList()->isVisible(); }));
    TestSupport::keepScreenshot(*rig.page, QStringLiteral("portal-profiles-installed"));
}

// The install button turns into 「다시 설치」 in place: the second press of a quick double click,
// meant for the install that has just ended, does not download and record the profile again. A
// press a moment later does.
TEST(PortalProfilePage, ASecondPressJustAfterTheInstallDoesNotInstallAgain) {
    ManualTime time;
    PageRig rig;
    rig.page->show();
    ASSERT_TRUE(rig.settled());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.named<QAbstractButton>(QStringLiteral("installProfile")); }));
    // Each install is a line of the history.
    const auto lines = [&] {
        rig.lib.waitIdle();
        return rig.browser->paneTitle(PortalProfileBrowser::Pane::history);
    };
    const auto installed = [&] {
        return TestSupport::waitUntil([&] {
            auto *button = rig.named<QAbstractButton>(QStringLiteral("installProfile"));
            return button && button->text() == QStringLiteral("다시 설치") && !rig.browser->isInstalling();
        });
    };
    rig.named<QAbstractButton>(QStringLiteral("installProfile"))->click();
    ASSERT_TRUE(installed());
    ASSERT_EQ(lines(), QStringLiteral("기록 1"));

    time.advance(std::chrono::milliseconds(300));
    rig.named<QAbstractButton>(QStringLiteral("installProfile"))->click();
    ASSERT_TRUE(installed());
    EXPECT_EQ(lines(), QStringLiteral("기록 1"));
    EXPECT_FALSE(rig.browser->statusText().isEmpty());

    time.advance(std::chrono::milliseconds(2000));
    rig.named<QAbstractButton>(QStringLiteral("installProfile"))->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return lines() == QStringLiteral("기록 2"); }));
    ASSERT_TRUE(installed());
}

TEST(PortalProfilePage, WithoutACompleteKeyTheNoticeShowsAndTheToolbarIsOff) {
    PageRig rig;
    rig.browser->setCredentials(AppleConnectCredentials{});
    rig.page->show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.page->showsKeyNotice(); }));
    EXPECT_TRUE(rig.page->paneTabs()->isControlDisabled());
    EXPECT_FALSE(rig.page->reloadButton()->isEnabled());
    EXPECT_FALSE(rig.page->newProfileButton()->isEnabled());
    EXPECT_FALSE(rig.page->installAllButton()->isEnabled());
    EXPECT_EQ(rig.page->installAllButton()->text(), QStringLiteral("받을 항목 없음"));
    for (QAbstractButton *button : rig.page->findChildren<QAbstractButton *>())
        if (button->text() == QStringLiteral("API 키 관리")) button->click();
    EXPECT_EQ(rig.manageKeys, 1);
    EXPECT_TRUE(rig.fake.requestsTo(QStringLiteral("/v1/profiles")).isEmpty());
    TestSupport::keepScreenshot(*rig.page, QStringLiteral("portal-key-notice"));
}

// The key's label and path come from the user's files: its tooltip shows them as text, never
// as markup.
TEST(PortalProfilePage, TheKeysTooltipShowsItsNameAsText) {
    PageRig rig;
    AppleConnectCredentials key = rig.browser->credentials();
    key.label = QStringLiteral("<b>Team<i>Key");
    rig.browser->setCredentials(key);
    rig.page->show();
    ASSERT_TRUE(rig.settled());
    VeskLabel *shown = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        for (VeskLabel *label : rig.page->list()->findChildren<VeskLabel *>())
            if (label->text() == rig.browser->credentials().displayName())
                shown = label;
        return shown != nullptr;
    }));
    EXPECT_TRUE(TestSupport::shownToolTip(shown->toolTip()).startsWith(QStringLiteral("<b>Team<i>Key")))
        << shown->toolTip().toStdString();
}

using PortalProfileListText = KitSettingsTest;

TEST_F(PortalProfileListText, TheHeaderControlsFollowTheTextSize) {
    // The list header's check box and search field grow with the text as the labels beside them do.
    PageRig rig;
    QCheckBox *box = rig.page->list()->hideInstalledBox();
    QLineEdit *search = rig.page->list()->searchField();
    const double boxAtOne = box->font().pointSizeF();
    const double searchAtOne = search->font().pointSizeF();
    defaults().setNumber(VeskSettings::textScaleKey, 1.5);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return box->font().pointSizeF() > boxAtOne * 1.4; }));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return search->font().pointSizeF() > searchAtOne * 1.4; }));
    EXPECT_NE(qobject_cast<VeskFieldChrome *>(search->parentWidget()), nullptr);
}
