#include "app/AppContext.h"
#include "app/AppUpdater.h"
#include "app/RootTabs.h"
#include "ui/DeferredContent.h"
#include "app/views/DovenrikApp.h"
#include "app/views/WindowHeightGuardProbe.h"
#include "dependencies/DependencyController.h"
#include "dependencies/DependencyReadme.h"
#include "dependencies/views/DependencyListView.h"
#include "dependencies/views/ReadmeEditorSheet.h"
#include "app/views/QuitGuard.h"
#include "jobspec/ArchiveJobSpec.h"
#include "jobs/IPAJobQueue.h"
#include "history/BuildHistoryStore.h"
#include "history/views/BuildHistoryView.h"
#include "history/views/HistoryPage.h"
#include "jobs/views/BuildPage.h"
#include "jobs/views/QueueStatusIcon.h"
#include "app/AppDelegate.h"
#include "store/StoreReleaseController.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseHistory.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseNavigation.h"
#include "store/StoreReleasePublishing.h"
#include "store/StoreReleaseReviews.h"
#include "store/StoreReleaseShots.h"
#include "store/StoreReleaseStatus.h"
#include "playlisting/PlayStoreReleaseController.h"
#include "playlisting/PlayStoreReleaseDrafts.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "app/views/LanguageMenu.h"
#include "app/views/MainWindow.h"
#include "app/views/PlatformPickerView.h"
#include "app/views/RootView.h"
#include "app/views/SettingsWindow.h"
#include "app/views/ShellStyle.h"
#include "app/views/Workspace.h"
#include "ios/IPAFormController.h"
#include "kit/VeskSettings.h"
#include "platform/Defaults.h"
#include "support/AccessibleNames.h"
#include "support/LayoutWatch.h"
#include "support/ManualTimers.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "ui/FloatingTabBar.h"
#include "ui/PlatformSwitcher.h"
#include "ui/ShellPage.h"
#include "ui/VeskDialog.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSymbol.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

struct ShellFixture {
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("d.json"))};
    std::unique_ptr<AppContext> context;
    ShellFixture() {
        VeskSettings::instance().use(&defaults);
        context = std::make_unique<AppContext>(defaults, dir.filePath(QStringLiteral("history")));
    }
    ~ShellFixture() { VeskSettings::instance().use(nullptr); }

    std::unique_ptr<MainWindow> window() {
        auto w = std::make_unique<MainWindow>(*context);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->rootView()->navigation().setTimings({40, 10});
        w->show();
        return w;
    }
};

// Two iOS builds: one runs, one waits. Without the iOS tools both end soon by themselves.
void enqueueTwoBuilds(ShellFixture &f) {
    for (const char *name : {"First", "Second"}) {
        IPAJobSpec spec;
        spec.projectFilePath = f.dir.filePath(QStringLiteral("App/App.xcodeproj"));
        spec.projectFolderPath = f.dir.filePath(QStringLiteral("App"));
        spec.scheme = QStringLiteral("App");
        spec.outputFolderPath = f.dir.filePath(QStringLiteral("out"));
        spec.ipaBaseName = QString::fromLatin1(name);
        spec.revealInFinder = false;
        f.context->jobQueue().enqueue(ArchiveJobSpec(spec));
    }
}

// The window active, as a person at the keyboard has it.
bool activated(MainWindow &w) {
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

bool settle(MainWindow &w, AppPlatform p) {
    return TestSupport::waitUntil([&] { return !w.rootView()->navigation().showsLoadingIndicator(p); }, 10000);
}

// Opens one tab of one platform's workspace and waits until its page is built.
bool visit(MainWindow &w, AppPlatform p, RootTab tab) {
    w.rootView()->navigation().switchPlatform(p);
    w.rootView()->navigation().selectTab(tab);
    return settle(w, p);
}

QList<QAction *> menuItems(MainWindow &w, const QString &title) {
    for (QAction *action : w.menuBar()->actions())
        if (action->text() == title)
            return action->menu()->actions();
    return {};
}

// Saves a picture of a window when DOVENRIK_SCREENSHOT_DIR is set, for a person to look at.
void saveShot(QWidget &widget, const QString &name) {
    const QString folder = qEnvironmentVariable("DOVENRIK_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget.grab().save(QDir(folder).filePath(name));
}

} // namespace

// 1280 × 860 where the screen holds that; the tests' screen is smaller, and holds the window's
// minimum wide and what it has high.
TEST(MainWindowShell, OpensAt1280By860OrWhatTheScreenHoldsWithTheRootViewsMinimum) {
    ShellFixture f;
    auto w = f.window();
    EXPECT_EQ(w->objectName(), QStringLiteral("main"));
    const QSize frame = w->frameGeometry().size() - w->size();
    const QSize minimum = w->minimumSizeHint().expandedTo(w->minimumSize());
    EXPECT_EQ(w->size(), QSize(1280, 860).boundedTo(w->screen()->availableGeometry().size() - frame).expandedTo(minimum));
    EXPECT_EQ(w->rootView()->minimumSize(), QSize(1200, 760));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Dovenrik"));
    EXPECT_FALSE(w->rootView()->picker()->isHidden());
    EXPECT_FALSE(QFontDatabase::families(QFontDatabase::Korean).isEmpty());
    saveShot(*w, QStringLiteral("picker.png"));
}

TEST(MainWindowShell, MenusHaveNoNewItemAndOneHelpItem) {
    ShellFixture f;
    auto w = f.window();
    for (QAction *menu : w->menuBar()->actions())
        for (QAction *item : menu->menu()->actions())
            EXPECT_FALSE(item->text().contains(QStringLiteral("새로")) || item->text().startsWith(QStringLiteral("New")))
                << item->text().toStdString();
    const QList<QAction *> help = menuItems(*w, QStringLiteral("도움말"));
    ASSERT_EQ(help.size(), 1);
    EXPECT_EQ(help[0]->text(), QStringLiteral("문의 · 제안 보내기…"));
    const QList<QAction *> windowMenu = menuItems(*w, QStringLiteral("윈도우"));
    ASSERT_EQ(windowMenu.size(), 1);
    EXPECT_EQ(windowMenu[0]->text(), QStringLiteral("Dovenrik"));
    // Unconfigured builds never check for updates.
    EXPECT_FALSE(w->updateCheckAction()->isEnabled());
}

TEST(MainWindowShell, TextSizeItemsEnableAndDisableWithTheSetting) {
    ShellFixture f;
    auto w = f.window();
    EXPECT_EQ(w->defaultTextAction()->text(), QStringLiteral("기본 텍스트 크기 (100%)"));
    EXPECT_FALSE(w->defaultTextAction()->isEnabled());
    w->largerTextAction()->trigger();
    EXPECT_DOUBLE_EQ(f.defaults.number(QStringLiteral("Dovenrik.textScale")), 1.1);
    EXPECT_TRUE(w->defaultTextAction()->isEnabled());
    f.defaults.setNumber(QStringLiteral("Dovenrik.textScale"), 1.5);
    EXPECT_FALSE(w->largerTextAction()->isEnabled());
    EXPECT_TRUE(w->smallerTextAction()->isEnabled());
    f.defaults.setNumber(QStringLiteral("Dovenrik.textScale"), 0.85);
    EXPECT_FALSE(w->smallerTextAction()->isEnabled());
    EXPECT_EQ(w->largerTextAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
}

TEST(MainWindowShell, PlatformAndTabSwitchingKeepsPagesAlive) {
    ShellFixture f;
    auto w = f.window();
    RootView &root = *w->rootView();
    RootNavigation &nav = root.navigation();
    nav.switchPlatform(AppPlatform::ios);
    ASSERT_TRUE(settle(*w, AppPlatform::ios));
    ShellPage *profiles = root.page({AppPlatform::ios, RootTab::profiles});
    ASSERT_NE(profiles, nullptr);
    EXPECT_TRUE(root.picker()->isHidden());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("프로파일 관리"));

    // Something the user typed into a page survives switching away and back.
    auto *field = new QLineEdit(profiles);
    field->setText(QStringLiteral("입력 중"));
    nav.selectTab(RootTab::build);
    ASSERT_TRUE(settle(*w, AppPlatform::ios));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("앱 빌드"));
    nav.switchPlatform(AppPlatform::android);
    ASSERT_TRUE(settle(*w, AppPlatform::android));
    EXPECT_TRUE(root.workspace(AppPlatform::ios)->isHidden());
    nav.switchPlatform(AppPlatform::ios);
    nav.selectTab(RootTab::profiles);
    ASSERT_TRUE(settle(*w, AppPlatform::ios));
    EXPECT_EQ(root.page({AppPlatform::ios, RootTab::profiles}), profiles);
    EXPECT_EQ(field->text(), QStringLiteral("입력 중"));
    EXPECT_FALSE(profiles->isHidden());
    EXPECT_EQ(profiles->activationCount(), 2);

    // A change of the text size restyles in place: same page, same text.
    f.defaults.setNumber(QStringLiteral("Dovenrik.textScale"), 1.1);
    QCoreApplication::processEvents();
    EXPECT_EQ(root.page({AppPlatform::ios, RootTab::profiles}), profiles);
    EXPECT_EQ(field->text(), QStringLiteral("입력 중"));
}

TEST(MainWindowShell, OnlyTheActivePageSetsTitleAndToolbar) {
    ShellFixture f;
    auto w = f.window();
    RootView &root = *w->rootView();
    RootNavigation &nav = root.navigation();
    ASSERT_TRUE(visit(*w, AppPlatform::ios, RootTab::build));
    auto *build = qobject_cast<BuildPage *>(root.page({AppPlatform::ios, RootTab::build}));
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(w->installedToolbarContent(), build->toolbarContent());
    EXPECT_TRUE(build->queueButton()->isVisible());
    saveShot(*w, QStringLiteral("ios-build.png"));

    nav.selectTab(RootTab::ota);
    ASSERT_TRUE(settle(*w, AppPlatform::ios));
    ShellPage *ota = root.page({AppPlatform::ios, RootTab::ota});
    EXPECT_EQ(w->installedToolbarContent(), ota->toolbarContent());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("OTA 배포"));
    EXPECT_FALSE(build->isTabActive());
    // The hidden build page's queue button is not on screen, so its Ctrl+L is inert.
    EXPECT_FALSE(build->queueButton()->isVisible());

    // The job-queue sheet opens only from the page on screen.
    f.context->setQueuePresented(true);
    EXPECT_EQ(build->queueSheet(), nullptr);
    f.context->setQueuePresented(false);

    nav.switchPlatform(AppPlatform::android);
    nav.selectTab(RootTab::build);
    ASSERT_TRUE(settle(*w, AppPlatform::android));
    saveShot(*w, QStringLiteral("android-build.png"));
}

TEST(MainWindowShell, BuildPageShowsTheFormToastAndOpensTheSheetWhenActive) {
    ShellFixture f;
    auto w = f.window();
    RootNavigation &nav = w->rootView()->navigation();
    nav.switchPlatform(AppPlatform::ios);
    nav.selectTab(RootTab::build);
    ASSERT_TRUE(settle(*w, AppPlatform::ios));
    auto *build = qobject_cast<BuildPage *>(w->rootView()->page({AppPlatform::ios, RootTab::build}));
    f.context->ipaForm().setToastMessage(QStringLiteral("스킴을 고르세요"));
    EXPECT_TRUE(build->isToastVisible());
    EXPECT_EQ(build->toastText(), QStringLiteral("스킴을 고르세요"));
    saveShot(*w, QStringLiteral("ios-build-toast.png"));
    f.context->ipaForm().setToastMessage(QString());
    EXPECT_FALSE(build->isToastVisible());
    f.context->ipaForm().setMarketingVersion(QStringLiteral("2.0"));
    f.context->ipaForm().setBuildVersion(QStringLiteral("5"));
    // The page hands every version edit to the form, which copies it into the release metadata.
    EXPECT_EQ(f.context->ipaForm().state().metadata.version, QStringLiteral("2.0"));
    EXPECT_EQ(f.context->ipaForm().state().metadata.buildNumber, QStringLiteral("5"));

    build->queueButton()->click();
    ASSERT_NE(build->queueSheet(), nullptr);
    EXPECT_TRUE(f.context->isQueuePresented());
    // The sheet's buttons grow with the text size as its title does.
    auto *closeQueue = build->queueSheet()->findChild<QPushButton *>(QStringLiteral("closeQueue"));
    ASSERT_NE(closeQueue, nullptr);
    const double closeAtOne = closeQueue->font().pointSizeF();
    f.defaults.setNumber(VeskSettings::textScaleKey, 1.5);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return closeQueue->font().pointSizeF() > closeAtOne * 1.4; }));
    f.defaults.setNumber(VeskSettings::textScaleKey, 1.0);
    f.context->setQueuePresented(false);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return build->queueSheet() == nullptr; }, 10000));
    EXPECT_EQ(build->queueHelpText(), QStringLiteral("작업 대기열 열기"));
    EXPECT_EQ(BuildPage::queueHelpText(1, 2), QStringLiteral("작업 대기열 · 실행 1 · 대기 2"));
}

TEST(QueueStatusIcon, SymbolBadgeAndHelpFollowTheCounts) {
    const struct {
        int running, queued;
        const char *symbol, *badge;
        bool onAccent;
        const char *help;
    } cases[] = {
        {0, 0, "list.bullet.rectangle", "", false, "작업 대기열"},
        {0, 2, "list.bullet.rectangle", "2", false, "작업 대기열"},
        {1, 8, "arrow.triangle.2.circlepath", "9", true, "빌드 진행 중"},
        {3, 7, "arrow.triangle.2.circlepath", "9+", true, "빌드 진행 중"},
    };
    for (const auto &c : cases) {
        QueueStatusIcon icon;
        icon.setCounts(c.running, c.queued);
        EXPECT_EQ(icon.symbolName(), QString::fromLatin1(c.symbol));
        EXPECT_EQ(icon.badgeText(), QString::fromUtf8(c.badge));
        EXPECT_EQ(icon.badgeOnAccent(), c.onAccent);
        EXPECT_EQ(icon.helpText(), QString::fromUtf8(c.help));
    }
}

TEST(PlatformSwitcher, OnlyTheLastQuickTapSwitches) {
    ManualTime time;
    const std::chrono::milliseconds delay(PlatformSwitcher::commitDelayMs);
    QList<AppPlatform> selected;
    int newsToggles = 0;
    PlatformSwitcher switcher(AppPlatform::ios, [&](AppPlatform p) { selected << p; });
    EXPECT_EQ(switcher.items().size(), 2);
    switcher.setNewsSwitch(NewsSwitch{false, 12, [&] { ++newsToggles; }});
    EXPECT_EQ(switcher.items().size(), 3);
    EXPECT_TRUE(switcher.showsNewsBadge());
    // A screen reader reads the badge with the item it stands on.
    EXPECT_EQ(switcher.itemName(2), QStringLiteral("소식, 읽지 않은 소식 12개"));
    EXPECT_EQ(switcher.toolTipFor(AppPlatform::ios), QStringLiteral("현재 iOS 화면"));
    EXPECT_EQ(switcher.toolTipFor(AppPlatform::android), QStringLiteral("Android 화면으로 전환"));

    switcher.select(AppPlatform::ios);  // already shown: nothing
    EXPECT_FALSE(switcher.hasPendingItem());
    switcher.select(AppPlatform::android);
    switcher.select(PlatformSwitcher::Item{});
    EXPECT_FALSE(switcher.showsNewsBadge());  // news pending: badge hidden
    switcher.select(AppPlatform::ios);
    time.advance(delay - std::chrono::milliseconds(1));
    EXPECT_TRUE(selected.isEmpty()) << "nothing switches within the delay";
    time.advance(std::chrono::milliseconds(151));
    // Only the last tap acts, even when it names the screen's own platform.
    EXPECT_EQ(selected, QList<AppPlatform>{AppPlatform::ios});
    EXPECT_EQ(newsToggles, 0);
    selected.clear();

    switcher.select(AppPlatform::android);
    switcher.select(PlatformSwitcher::Item{});
    time.advance(delay + std::chrono::milliseconds(150));
    EXPECT_TRUE(selected.isEmpty());
    EXPECT_EQ(newsToggles, 1);
    // Once the window shows the news, the highlight follows the real selection again.
    switcher.setNewsSwitch(NewsSwitch{true, 12, [&] { ++newsToggles; }});
    EXPECT_FALSE(switcher.hasPendingItem());
    EXPECT_EQ(switcher.shownItem(), PlatformSwitcher::Item{});
}

TEST(PlatformPickerView, HoverLeaveOnlyClearsItsOwnCardAndTheNoticeCountsJobs) {
    ShellFixture f;
    QList<AppPlatform> chosen;
    PlatformPickerView picker(*f.context, [&](AppPlatform p) { chosen << p; });
    picker.hoverEntered(AppPlatform::ios);
    picker.hoverEntered(AppPlatform::android);
    picker.hoverLeft(AppPlatform::ios);
    EXPECT_EQ(picker.hoveredPlatform(), AppPlatform::android);
    picker.choose(AppPlatform::android);
    EXPECT_EQ(chosen, QList<AppPlatform>{AppPlatform::android});
    EXPECT_EQ(picker.hoveredPlatform(), AppPlatform::android);
    EXPECT_EQ(PlatformPickerView::queueNoticeText(1, 2),
              QStringLiteral("대기열에 실행 1 · 대기 2 작업이 있습니다. 플랫폼을 바꿔도 계속 진행됩니다."));
    EXPECT_TRUE(PlatformPickerView::queueNoticeText(0, 0).isEmpty());
}

// Someone who uses no mouse gets in from the start page: the cards are buttons, the keys start on
// the first, Tab and the arrows go to the other, Return chooses; a screen reader reads each card's
// platform as its name and its lines as its description.
TEST(PlatformPickerView, TheCardsAreButtonsTheKeysReachAndPress) {
    ShellFixture f;
    auto w = f.window();
    ASSERT_TRUE(activated(*w));
    PlatformPickerView *picker = w->rootView()->picker();
    const QList<QWidget *> cards = picker->cards();
    ASSERT_EQ(cards.size(), 2);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return QApplication::focusWidget() == cards[0]; }))
        << "the page opens with the keys on the first card";
    const struct {
        int card;
        const char *name;
        const char *line;
    } named[] = {{0, "iOS", "Xcode 프로젝트 → IPA"}, {1, "Android", "Gradle 프로젝트 → APK / AAB"}};
    for (const auto &c : named) {
        QAccessibleInterface *card = QAccessible::queryAccessibleInterface(cards[c.card]);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->role(), QAccessible::Button) << c.name;
        EXPECT_EQ(card->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_TRUE(card->text(QAccessible::Description).contains(QString::fromUtf8(c.line))) << c.name;
    }
    QTest::keyClick(cards[0], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cards[1]);
    QTest::keyClick(cards[1], Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), cards[0]);
    QTest::keyClick(cards[0], Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), cards[1]);
    QTest::keyClick(cards[1], Qt::Key_Return);
    EXPECT_EQ(w->rootView()->navigation().currentPlatform(), AppPlatform::android);
}

// Once inside, the keys change the platform (from the View menu's keys and from the switcher),
// Tab reaches every bar, the arrows move inside a bar and Return presses; each item is an element a
// screen reader names; a page switch puts the keys in the page, so its own shortcuts answer.
TEST(MainWindowShell, TheKeysChangeThePlatformAndReachEveryBar) {
    ShellFixture f;
    auto w = f.window();
    ASSERT_TRUE(activated(*w));
    RootView &root = *w->rootView();
    RootNavigation &nav = root.navigation();

    const QList<QAction *> platforms = w->platformActions();
    ASSERT_EQ(platforms.size(), 3);
    for (int i = 0; i < platforms.size(); ++i)
        EXPECT_EQ(platforms[i]->shortcut(), MainWindow::platformShortcut(i));
    QTest::keyClick(w.get(), Qt::Key_2, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(nav.currentPlatform(), AppPlatform::android);
    ASSERT_TRUE(settle(*w, AppPlatform::android));
    QTest::keyClick(w.get(), Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(nav.currentPlatform(), AppPlatform::ios);
    ASSERT_TRUE(settle(*w, AppPlatform::ios));

    // The page switch put the keys in the page.
    ShellPage *page = root.activePage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page->isAncestorOf(QApplication::focusWidget()); }))
        << "the keys are in the page shown";

    Workspace *workspace = root.workspace(AppPlatform::ios);
    PlatformSwitcher *switcher = page->platformSwitcher();
    ASSERT_NE(switcher, nullptr);
    FloatingTabBar *tabs = workspace->tabBar();
    EXPECT_TRUE(AccessibleNames::notReachedByTab(w.get(), {switcher, tabs}).isEmpty());

    // Each item of the bars is an element of its own, named by its title, the shown one chosen.
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(tabs);
    ASSERT_GE(bar->childCount(), tabs->itemCount());
    QStringList tabNames;
    for (int i = 0; i < tabs->itemCount(); ++i) {
        QAccessibleInterface *item = bar->child(i);
        EXPECT_EQ(item->role(), QAccessible::PageTab);
        tabNames << item->text(QAccessible::Name);
        EXPECT_EQ(item->state().selected, tabs->isItemChosen(i));
    }
    EXPECT_EQ(tabNames, (QStringList{QStringLiteral("빌드"), QStringLiteral("프로파일"), QStringLiteral("스토어 배포"),
                                     QStringLiteral("API 키")}));
    // The theme menu is a button that opens a menu.
    auto *theme = w->findChild<AppearanceMenu *>();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(theme)->role(), QAccessible::ButtonMenu);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(theme)->text(QAccessible::Name), QStringLiteral("테마"));
    // Its tooltip is its name: read once, not again as its description.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(theme)->text(QAccessible::Description), QString());
    QAccessibleInterface *switcherItems = QAccessible::queryAccessibleInterface(switcher);
    ASSERT_GE(switcherItems->childCount(), 2);
    EXPECT_EQ(switcherItems->child(0)->text(QAccessible::Name), QStringLiteral("iOS"));
    EXPECT_EQ(switcherItems->child(1)->text(QAccessible::Name), QStringLiteral("Android"));

    // The arrows move inside the tab bar, Return presses the tab the keys are on.
    const RootTab before = nav.selectedTab();
    tabs->setFocus(Qt::TabFocusReason);
    const int chosen = tabs->focusedItem();
    ASSERT_GE(chosen, 0);
    QTest::keyClick(tabs, Qt::Key_Right);
    const int next = tabs->focusedItem();
    EXPECT_EQ(next, (chosen + 1) % tabs->itemCount());
    QTest::keyClick(tabs, Qt::Key_Return);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return nav.selectedTab() != before; }));
    ASSERT_TRUE(settle(*w, AppPlatform::ios));
    ShellPage *shown = root.activePage();
    ASSERT_NE(shown, page);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return shown->isAncestorOf(QApplication::focusWidget()); }))
        << "after the tab switch the keys are in its page";

    // The switcher, from the keys alone: Right goes to Android, Space presses it.
    PlatformSwitcher *shownSwitcher = shown->platformSwitcher();
    ASSERT_NE(shownSwitcher, nullptr);
    shownSwitcher->setFocus(Qt::TabFocusReason);
    QTest::keyClick(shownSwitcher, Qt::Key_Right);
    QTest::keyClick(shownSwitcher, Qt::Key_Space);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return nav.currentPlatform() == AppPlatform::android; }));
}

// Every text of the settings is heard as it reads: the captions that keep a shortcut on one line
// with word joiners were heard as "C⁠t⁠r⁠l⁠+⁠+", a joiner between every letter.
TEST(SettingsWindow, ItsTextsAreHeardWithoutTheJoinersThatHoldThemTogether) {
    ShellFixture f;
    AppUpdater updater(UpdaterConfiguration::Resolved{std::nullopt, std::nullopt, QStringLiteral("0.1.0")}, f.defaults);
    SettingsWindow settings(f.defaults, updater);
    settings.show();
    int joined = 0;
    for (const QLabel *label : settings.findChildren<QLabel *>()) {
        joined += label->text().contains(QChar(0x2060));
        const QString heard = QAccessible::queryAccessibleInterface(const_cast<QLabel *>(label))->text(QAccessible::Name);
        EXPECT_FALSE(heard.contains(QChar(0x2060))) << heard.toStdString();
    }
    EXPECT_GT(joined, 0) << "no caption holds a shortcut together any more: the test looks at nothing";
}

TEST(SettingsWindow, ShowsDefaultsAndWritesTypedValues) {
    ShellFixture f;
    AppUpdater updater(UpdaterConfiguration::Resolved{std::nullopt, std::nullopt, QStringLiteral("0.1.0")}, f.defaults);
    f.defaults.setNumber(QStringLiteral("Dovenrik.textScale"), 1.04);
    SettingsWindow settings(f.defaults, updater);
    settings.show();
    EXPECT_EQ(settings.textSizePicker()->currentText(), QStringLiteral("100% (기본)"));
    EXPECT_DOUBLE_EQ(f.defaults.number(QStringLiteral("Dovenrik.textScale")), 1.04);  // nothing written yet
    EXPECT_EQ(settings.playMinimumStepper()->value(), 36);
    EXPECT_EQ(settings.playMinimumTitle()->text(), QStringLiteral("Google Play 최소 targetSdk: 36"));
    EXPECT_TRUE(settings.newsToggle()->isChecked());
    EXPECT_FALSE(settings.automaticUpdatesToggle()->isEnabled());
    EXPECT_FALSE(settings.updateCheckButton()->isEnabled());
    // A build without an update feed has nothing its user could fix.
    EXPECT_FALSE(settings.updateNotice()->isVisible());
    EXPECT_EQ(settings.versionLabel()->text(), QStringLiteral("0.1.0"));
    saveShot(settings, QStringLiteral("settings.png"));

    auto *tabBar = settings.findChild<QTabBar *>();
    ASSERT_NE(tabBar, nullptr);
    const double tabAtOne = tabBar->font().pointSizeF();
    const int index = settings.textSizePicker()->findText(QStringLiteral("135%"));
    ASSERT_GE(index, 0);
    settings.textSizePicker()->setCurrentIndex(index);
    emit settings.textSizePicker()->activated(index);
    EXPECT_DOUBLE_EQ(f.defaults.number(QStringLiteral("Dovenrik.textScale")), 1.35);
    // The tab's title grows with the sections under it.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return tabBar->font().pointSizeF() > tabAtOne * 1.3; }));

    settings.playMinimumStepper()->setValue(60);
    settings.playMinimumStepper()->stepUp();
    EXPECT_EQ(f.defaults.integer(QStringLiteral("Dovenrik.inspect.playMinTargetSdk")), 60);
    settings.playMinimumStepper()->setValue(10);
    EXPECT_EQ(f.defaults.integer(QStringLiteral("Dovenrik.inspect.playMinTargetSdk")), 21);
    EXPECT_EQ(settings.playMinimumTitle()->text(), QStringLiteral("Google Play 최소 targetSdk: 21"));

    settings.newsToggle()->click();
    EXPECT_TRUE(f.defaults.value(QStringLiteral("Dovenrik.news.autoFetch")).isBool());
    EXPECT_FALSE(f.defaults.boolean(QStringLiteral("Dovenrik.news.autoFetch"), true));
}

TEST(SettingsWindow, ClosesFromTheKeyboardAsTheMainWindowDoes) {
    ShellFixture f;
    AppUpdater updater(UpdaterConfiguration::Resolved{std::nullopt, std::nullopt, QStringLiteral("0.1.0")}, f.defaults);
    SettingsWindow settings(f.defaults, updater);
    // Ctrl+W as the main window, Escape as a sheet.
    for (const QKeyCombination key : {QKeyCombination(Qt::ControlModifier, Qt::Key_W), QKeyCombination(Qt::Key_Escape)}) {
        settings.show();
        settings.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&settings));
        QTest::keyClick(&settings, key.key(), key.keyboardModifiers());
        EXPECT_FALSE(settings.isVisible()) << QKeySequence(key).toString().toStdString();
    }
    // A window of its own for a screen reader, named by its title; its controls by their own rows.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&settings);
    EXPECT_EQ(window->role(), QAccessible::Window);
    // A picker is read by its choice on Linux; its own name is what other desktops read.
    EXPECT_EQ(settings.textSizePicker()->accessibleName(), QStringLiteral("텍스트 크기"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(settings.newsToggle())->text(QAccessible::Name),
              QStringLiteral("소식 자동으로 받기"));
    // The row of sections is read by what it switches between, not by the section shown; each
    // section is a tab of its own, chosen and pressable.
    QAccessibleInterface *sections = QAccessible::queryAccessibleInterface(settings.findChild<QTabBar *>());
    ASSERT_NE(sections, nullptr);
    EXPECT_EQ(sections->role(), QAccessible::PageTabList);
    EXPECT_EQ(sections->text(QAccessible::Name), QStringLiteral("설정 항목"));
    ASSERT_GE(sections->childCount(), 1);
    QAccessibleInterface *general = sections->child(0);
    EXPECT_EQ(general->role(), QAccessible::PageTab);
    EXPECT_EQ(general->text(QAccessible::Name), QStringLiteral("일반"));
    EXPECT_TRUE(general->state().selected);
    ASSERT_NE(general->actionInterface(), nullptr);
    EXPECT_TRUE(general->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

// A page's own keys answer while the keys are on the window's bars under it: Ctrl+Return builds
// (here, with no project, it points at what is missing), Ctrl+O asks for the file to inspect.
// They answered only from inside the page, and a user who had just chosen a tab was not there.
TEST(MainWindowShell, APagesKeysAnswerWhileTheKeysAreOnTheBars) {
    ShellFixture f;
    auto w = f.window();
    ASSERT_TRUE(activated(*w));
    RootView &root = *w->rootView();
    ASSERT_TRUE(visit(*w, AppPlatform::ios, RootTab::build));
    FloatingTabBar *tabs = root.workspace(AppPlatform::ios)->tabBar();
    tabs->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return tabs->hasFocus(); }));
    ASSERT_FALSE(f.context->ipaForm().state().blockedNoticeReason);
    QTest::keyClick(tabs, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(f.context->ipaForm().state().blockedNoticeReason) << "Ctrl+Return from the tab bar";

    ASSERT_TRUE(visit(*w, AppPlatform::ios, RootTab::artifactCheck));
    tabs->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return tabs->hasFocus(); }));
    QTest::keyClick(tabs, Qt::Key_O, Qt::ControlModifier);
    QFileDialog *dialog = nullptr;
    EXPECT_TRUE(TestSupport::waitUntil([&] { return (dialog = root.activePage()->findChild<QFileDialog *>()) != nullptr; }))
        << "Ctrl+O from the tab bar";
    if (dialog)
        dialog->reject();
}

// Settings open with the keys on a control a screen reader names, and Tab passes only such
// controls: the scroll area that frames the form took the keys first, a filler without a name.
TEST(SettingsWindow, OpensWithTheKeysOnANamedControl) {
    ShellFixture f;
    AppUpdater updater(UpdaterConfiguration::Resolved{std::nullopt, std::nullopt, QStringLiteral("0.1.0")}, f.defaults);
    SettingsWindow settings(f.defaults, updater);
    settings.show();
    settings.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&settings));
    QWidget *first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    for (QWidget *focus = first;;) {
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name).isEmpty())
            << focus->metaObject()->className();
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        if (!focus || focus == first)
            break;
    }
}

// A window that refits on every layout request it gets, and asks for the next one as it refits,
// kept a core busy for the rest of the session once opened, shown or closed.
TEST(SettingsWindow, OpenedOrClosedItLeavesTheProgramIdle) {
    ShellFixture f;
    AppUpdater updater(UpdaterConfiguration::Resolved{std::nullopt, std::nullopt, QStringLiteral("0.1.0")}, f.defaults);
    SettingsWindow settings(f.defaults, updater);
    LayoutWatch watch;
    settings.show();
    EXPECT_TRUE(watch.settle(10000)) << "asked by " << watch.receivers().toStdString();
    for (const bool shown : {true, false}) {
        settings.setVisible(shown);
        EXPECT_TRUE(watch.settle(10000)) << "asked by " << watch.receivers().toStdString();
        const LayoutWatch::Idle idle = watch.restingSecond();
        EXPECT_EQ(idle.requests, 0) << (shown ? "shown" : "closed") << "; asked by " << idle.receivers.toStdString();
        EXPECT_LT(idle.processorTime.count(), LayoutWatch::restingProcessorMs) << (shown ? "shown" : "closed");
    }
}

// A build that names a feed address without its key tells its publisher what is missing.
TEST(SettingsWindow, UpdateNoticeOnlyForAHalfConfiguredBuild) {
    ShellFixture f;
    AppUpdater updater(UpdaterConfiguration::Resolved{QUrl(QStringLiteral("https://example.com/appcast.xml")), std::nullopt,
                                                      QStringLiteral("0.1.0")},
                       f.defaults);
    SettingsWindow settings(f.defaults, updater);
    settings.show();
    EXPECT_TRUE(settings.updateNotice()->isVisible());
    EXPECT_FALSE(settings.updateCheckButton()->isEnabled());
}

TEST(LanguageMenu, AsksBeforeRestartingAndKeepsRunningWhenTheLaunchFails) {
    ShellFixture f;
    LanguageMenu menu(*f.context);
    QStringList messages;
    bool answer = false;
    int quits = 0;
    bool launchSucceeds = true;
    menu.confirm = [&](const QString &, const QString &message) { messages << message; return answer; };
    menu.launcher = [&] { return launchSucceeds; };
    menu.quit = [&] { ++quits; };

    EXPECT_TRUE(menu.rowLabels().first().startsWith(QStringLiteral("✓ ")));
    menu.pick(AppLanguage::system);
    EXPECT_TRUE(messages.isEmpty());

    menu.pick(AppLanguage::en);  // cancelled
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("English 화면으로 바꾸고 앱을 다시 시작합니다. 지금 하던 작업은 그대로 남아 있습니다."));
    EXPECT_FALSE(menu.pendingLanguage());
    EXPECT_FALSE(f.defaults.contains(QStringLiteral("Dovenrik.appLanguage")));

    answer = true;
    menu.pick(AppLanguage::ja);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(f.defaults.stringList(QStringLiteral("AppleLanguages")), QStringList{QStringLiteral("ja")});
    EXPECT_TRUE(menu.rowLabels()[3].startsWith(QStringLiteral("✓ ")));
}

TEST(DeferredContent, BuildsAMomentAfterShowingAndShowsTheGapAgainOnReturn) {
    ManualTime time;
    const std::chrono::milliseconds delay(DeferredContent::delayMs);
    int builds = 0;
    QWidget host;
    auto *deferred = new DeferredContent(1, [&](QWidget *parent) {
        ++builds;
        return new QLineEdit(parent);
    }, &host);
    host.show();
    EXPECT_FALSE(deferred->isLoaded());
    time.advance(delay);
    ASSERT_TRUE(deferred->isLoaded());
    EXPECT_EQ(builds, 1);
    auto *field = qobject_cast<QLineEdit *>(deferred->content());
    field->setText(QStringLiteral("남김"));

    // Leaving within the delay cancels the run; coming back shows the gap first, then the same content.
    deferred->hide();
    deferred->show();
    EXPECT_FALSE(deferred->isLoaded());
    deferred->hide();
    time.advance(delay * 3);
    EXPECT_FALSE(deferred->isLoaded());
    deferred->show();
    time.advance(delay);
    ASSERT_TRUE(deferred->isLoaded());
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(qobject_cast<QLineEdit *>(deferred->content())->text(), QStringLiteral("남김"));

    deferred->setId(2);
    EXPECT_FALSE(deferred->isLoaded());
    time.advance(delay);
    ASSERT_TRUE(deferred->isLoaded());
    EXPECT_EQ(builds, 2);
}

TEST(DeferredContent, ContentAndRevealedPartsFadeInFromUnderAVeilOfTheGround) {
    // An opacity effect would draw the whole content again into a picture at every step of the
    // fade: a veil of the window's ground over it thins away instead, and goes when the fade ends.
    ManualTime time;
    QWidget host;
    host.resize(300, 200);
    auto *deferred = new DeferredContent(1, [](QWidget *parent) { return new QLineEdit(parent); }, &host);
    deferred->resize(300, 100);
    auto *part = new QWidget(&host);
    part->setGeometry(0, 100, 300, 100);
    VeskReveal::apply(part, 2);
    host.show();
    time.advance(std::chrono::milliseconds(DeferredContent::delayMs));
    ASSERT_TRUE(deferred->isLoaded());
    const auto veil = [](QWidget *item) { return item->findChild<QWidget *>(QStringLiteral("fadeVeil")); };
    ASSERT_NE(veil(deferred->content()), nullptr);
    EXPECT_EQ(veil(deferred->content())->geometry(), deferred->content()->rect());
    EXPECT_EQ(deferred->content()->graphicsEffect(), nullptr);
    // A part waits hidden under its veil for its turn.
    ASSERT_NE(veil(part), nullptr);
    EXPECT_EQ(part->graphicsEffect(), nullptr);
    EXPECT_EQ(host.grab().toImage().pixelColor(150, 150), VeskPalette::canvas());
    time.advance(std::chrono::milliseconds(2 * VeskReveal::staggerMs));
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !TestSupport::isFading(host);
    }));
    EXPECT_EQ(veil(deferred->content()), nullptr);
    EXPECT_EQ(veil(part), nullptr);
}

TEST(ShellPage, OutsideTheRootViewAPageIsActiveWithItsOwnTitle) {
    PageContext context;
    context.title = QStringLiteral("앱 빌드");
    ShellPage page(context);
    EXPECT_TRUE(page.isTabActive());
    EXPECT_EQ(page.effectiveTitle(), QStringLiteral("앱 빌드"));
    page.show();
    EXPECT_EQ(page.activationCount(), 1);
    page.setTabEnvironment(true, QStringLiteral("OTA 배포"), 0);
    EXPECT_EQ(page.effectiveTitle(), QStringLiteral("OTA 배포"));
    page.setTabEnvironment(false, QStringLiteral("OTA 배포"), 0);
    page.setTabEnvironment(true, QStringLiteral("OTA 배포"), 0);
    EXPECT_EQ(page.activationCount(), 2);
}

TEST(DovenrikApp, ReopeningTheClosedWindowRunsTheAppearStepsAgainAndTheAppearanceFollowsTheSetting) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    VeskSettings::instance().setSystemPrefersDarkOverride(false);
    {
        DovenrikApp app(defaults);
        app.setQuitsWithoutTray(false);  // offscreen there is no tray
        app.openMainWindow();
        QPointer<MainWindow> first = app.mainWindow();
        ASSERT_TRUE(first);
        // The steps run once the window has drawn its first frame.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return app.context().storeRelease().startCount() == 1; }, 10000));
        first->close();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return first.isNull(); }, 10000));
        EXPECT_FALSE(AppDelegate::applicationShouldTerminateAfterLastWindowClosed());

        app.openMainWindow();
        ASSERT_NE(app.mainWindow(), nullptr);
        EXPECT_TRUE(app.mainWindow()->isVisible());
        QCoreApplication::processEvents();
        EXPECT_EQ(app.context().storeRelease().startCount(), 1);

        defaults.setString(QStringLiteral("appearanceMode"), QStringLiteral("dark"));
        EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128);
        defaults.setString(QStringLiteral("appearanceMode"), QStringLiteral("Dark"));  // not recognised: the system's
        EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 128);
    }
    VeskSettings::instance().setSystemPrefersDarkOverride(std::nullopt);
    VeskSettings::instance().use(nullptr);
}

TEST(MainWindowShell, TheHistoryTabHostsTheHistoryScreen) {
    ShellFixture f;
    auto w = f.window();
    RootNavigation &nav = w->rootView()->navigation();
    nav.switchPlatform(AppPlatform::android);
    nav.selectTab(RootTab::history);
    ASSERT_TRUE(settle(*w, AppPlatform::android));
    auto *page = qobject_cast<HistoryPage *>(w->rootView()->page({AppPlatform::android, RootTab::history}));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->view()->platform(), AppPlatform::android);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("히스토리"));
    saveShot(*w, QStringLiteral("android-history.png"));
    f.context->history().finishPendingWrites();
}

TEST(WindowHeightGuardProbe, UndoesAGrowthOfARealWindowRightAfterAPageChange) {
    qint64 now = 10'000;
    QStringList log;
    WindowHeightGuard guard;
    guard.setClock([&] { return now; });
    guard.setLogSink([&](const QString &line) { log << line; });
    QWidget window;
    window.setMinimumSize(400, 300);
    window.setGeometry(100, 100, 800, 600);
    window.show();
    QCoreApplication::processEvents();
    new WindowHeightGuardProbe(&window, guard);
    guard.arm(QStringLiteral("ios/build/build/library/store-home/play-home"));
    now += 500;
    window.resize(800, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.height(), 600);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.first().startsWith(QStringLiteral("창 높이가 저절로 늘어 되돌림 600 → 900 → 600")));
    now += 5000;
    window.resize(800, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.height(), 900);
}

TEST(QuitGuard, AsksOnlyWhileJobsAreQueuedOrRunningAndTheQueueIsAttachedOnce) {
    ShellFixture f;
    int asked = 0;
    auto decline = [&](const QuitGuard::Stopping &) { ++asked; return false; };
    EXPECT_TRUE(QuitGuard::mayQuit(*f.context, nullptr, decline));
    EXPECT_EQ(asked, 0);

    f.context->runAppearSteps();
    EXPECT_EQ(f.context->jobQueue().history(), &f.context->history());
    f.context->runAppearSteps();

    enqueueTwoBuilds(f);
    ASSERT_GT(f.context->runningJobs() + f.context->queuedJobs(), 0);
    EXPECT_EQ(PlatformPickerView::queueNoticeText(f.context->runningJobs(), f.context->queuedJobs()).isEmpty(), false);
    EXPECT_FALSE(QuitGuard::mayQuit(*f.context, nullptr, decline));
    EXPECT_EQ(asked, 1);
    // Without the iOS tools every job ends; then quitting asks nothing.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return f.context->runningJobs() + f.context->queuedJobs() == 0; }, 5000));
    EXPECT_TRUE(QuitGuard::mayQuit(*f.context, nullptr, decline));
    EXPECT_EQ(asked, 1);
    f.context->jobQueue().flushPendingWrites();
    f.context->history().finishPendingWrites();
}

// A quit while a store write runs asks as one during a build does, naming each write; declined,
// the program stays.
TEST(QuitGuard, AsksWhileAStoreWriteRunsNamingIt) {
    ShellFixture f;
    QStringList named;
    const auto decline = [&](const QuitGuard::Stopping &stopping) {
        named = stopping.storeWrites;
        return false;
    };
    EXPECT_TRUE(QuitGuard::mayQuit(*f.context, nullptr, decline));
    EXPECT_TRUE(named.isEmpty());
    {
        const BusyGate::Hold apply = f.context->storeRelease().busyGate()->begin(QStringLiteral("TestFlight 변경 적용 중…"));
        const BusyGate::Hold save = f.context->playStoreRelease().status().busyGate()->begin(QStringLiteral("저장하고 검토에 보내는 중…"));
        EXPECT_FALSE(QuitGuard::mayQuit(*f.context, nullptr, decline));
        EXPECT_EQ(named, (QStringList{"App Store Connect · TestFlight 변경 적용 중…",
                                      "Google Play · 저장하고 검토에 보내는 중…"}));
        // What each store keeps of it: an App Store apply sends the rest next time, a Google Play
        // edit goes whole or not at all.
        EXPECT_EQ(QuitGuard::stoppingText(QuitGuard::whatWouldStop(*f.context)),
                  QStringLiteral("App Store Connect 에 보내던 것은 일부만 보내집니다:\nApp Store Connect · TestFlight 변경 "
                                 "적용 중…\n다음에 적용할 때 남은 것만 보냅니다.\nGoogle Play 에 보내던 것은 모두 가거나 "
                                 "하나도 가지 않습니다:\nGoogle Play · 저장하고 검토에 보내는 중…\n그래도 종료할까요?"));
    }
    named.clear();
    EXPECT_TRUE(QuitGuard::mayQuit(*f.context, nullptr, decline));
    EXPECT_TRUE(named.isEmpty());
}

// The Google Play draft lives in memory only: a quit with edits in it asks first, saving or not,
// and says that they are lost, not that they will be sent.
TEST(QuitGuard, AsksWhileGooglePlayEditsAreUnsavedSayingTheyAreLost) {
    ShellFixture f;
    int asked = 0;
    const auto decline = [&](const QuitGuard::Stopping &) { ++asked; return false; };
    PlayStoreSnapshot snapshot;
    snapshot.packageName = QStringLiteral("com.example.demo");
    snapshot.listings = {PlayStoreListing{QStringLiteral("ko-KR"), {{PlayStoreField::title, QStringLiteral("데모")}}}};
    PlayStoreDraft draft = PlayStoreDraft::fromSnapshot(snapshot, QDateTime::currentDateTimeUtc());
    f.context->playStoreRelease().drafts().setDraft(draft);
    EXPECT_TRUE(QuitGuard::mayQuit(*f.context, nullptr, decline)) << "a draft without edits";
    draft.setText(QStringLiteral("새 제목"), QStringLiteral("ko-KR"), PlayStoreField::title);
    f.context->playStoreRelease().drafts().setDraft(draft);
    EXPECT_FALSE(QuitGuard::mayQuit(*f.context, nullptr, decline));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(QuitGuard::stoppingText(QuitGuard::whatWouldStop(*f.context)),
              QStringLiteral("저장하지 않은 Google Play 변경 1개는 종료하면 사라집니다.\n그래도 종료할까요?"));
    {
        const BusyGate::Hold save = f.context->playStoreRelease().status().busyGate()->begin(QStringLiteral("저장하고 검토에 보내는 중…"));
        EXPECT_EQ(QuitGuard::stoppingText(QuitGuard::whatWouldStop(*f.context)),
                  QStringLiteral("Google Play 에 보내던 것은 모두 가거나 하나도 가지 않습니다:\nGoogle Play · 저장하고 검토에 "
                                 "보내는 중…\n저장하지 않은 Google Play 변경 1개는 종료하면 사라집니다.\n그래도 종료할까요?"));
    }
}

// The question on quitting says what runs now, not what ran when it opened, and closes by itself
// once nothing would stop, letting the quit go on.
TEST(QuitGuard, TheQuestionFollowsWhatRunsAndClosesOnceNothingDoes) {
    ShellFixture f;
    f.context->runAppearSteps();
    enqueueTwoBuilds(f);
    ASSERT_EQ(f.context->runningJobs(), 1);
    ASSERT_EQ(f.context->queuedJobs(), 1);
    // What the open question says, looked at on every pass of its event loop.
    QStringList seen;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            if (seen.isEmpty() || seen.last() != box->informativeText())
                seen << box->informativeText();
    });
    look.start(0);
    // Without the jobs ending the question would stay: it is turned down after a while instead.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    giveUp.start(60000);
    EXPECT_TRUE(QuitGuard::mayQuit(*f.context, nullptr)) << "the question stayed open";
    EXPECT_TRUE(giveUp.isActive());
    EXPECT_EQ(f.context->runningJobs() + f.context->queuedJobs(), 0);
    EXPECT_EQ(seen.value(0), QStringLiteral("실행 1 · 대기 1 작업이 멈춥니다. 그래도 종료할까요?"));
    EXPECT_TRUE(seen.contains(QStringLiteral("실행 1 · 대기 0 작업이 멈춥니다. 그래도 종료할까요?")))
        << seen.join(QLatin1Char('|')).toStdString();
    f.context->jobQueue().flushPendingWrites();
    f.context->history().finishPendingWrites();
}

TEST(ShellStyle, CheckBoxesShowTheirBoxInTheDarkAppearance) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    VeskSettings::instance().use(&defaults);
    VeskSettings::instance().setSystemPrefersDarkOverride(true);
    ShellStyle::installStyle();
    ShellStyle::applyAppearance(QStringLiteral("system"));
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        QCheckBox box;
        box.setEnabled(enabled);
        box.resize(box.sizeHint());
        QImage image(box.size(), QImage::Format_ARGB32);
        image.fill(QApplication::palette().color(QPalette::Window));
        box.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QStyleOptionButton option;
        option.initFrom(&box);
        const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
        // The box's left edge stands out from the window around it.
        const QColor window = QApplication::palette().color(QPalette::Window);
        int brightest = 0;
        for (int y = indicator.top(); y <= indicator.bottom(); ++y)
            brightest = std::max(brightest, qGray(image.pixel(indicator.left(), y)) - qGray(window.rgb()));
        EXPECT_GT(brightest, 20);
    }
    VeskSettings::instance().setSystemPrefersDarkOverride(std::nullopt);
    ShellStyle::applyAppearance(QStringLiteral("system"));
    VeskSettings::instance().use(nullptr);
}

TEST(ShellStyle, AWheelOverAPickerScrollsPastItWithoutChoosing) {
    ShellStyle::installStyle();
    QWidget window;
    auto *picker = new QComboBox(&window);
    picker->addItems({QStringLiteral("iOS"), QStringLiteral("macOS"), QStringLiteral("tvOS")});
    window.show();
    for (const bool focused : {false, true}) {
        SCOPED_TRACE(focused ? "focused" : "not focused");
        if (focused) picker->setFocus();
        const QPointF inside = QRectF(picker->rect()).center();
        QWheelEvent wheel(inside, picker->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(picker, &wheel);
        EXPECT_EQ(picker->currentIndex(), 0);
    }
}

TEST(ShellStyle, TheToolbarOverflowArrowsAreDrawnFromTheSymbolTable) {
    ShellStyle::installStyle();
    ShellStyle::installStyle();
    struct Case {
        QStyle::StandardPixmap which;
        const char *symbol;
    };
    for (const Case &c : {Case{QStyle::SP_ToolBarHorizontalExtensionButton, "chevron.right"},
                          Case{QStyle::SP_ToolBarVerticalExtensionButton, "chevron.down"}}) {
        SCOPED_TRACE(c.symbol);
        const QImage drawn = QApplication::style()->standardIcon(c.which).pixmap(16).toImage();
        const QIcon symbol = VeskSymbol::icon(QString::fromLatin1(c.symbol), VeskPalette::resolve(VeskColor::inkSecondary));
        EXPECT_EQ(drawn, symbol.pixmap(16).toImage());
    }
    // Every other standard icon is still the platform style's own.
    EXPECT_FALSE(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton).isNull());
}

// A reveal that found no file manager says so over the window and offers the path to copy.
TEST(ShellViews, ARevealWithoutAFileManagerOffersThePathToCopy) {
    QWidget host;
    host.resize(800, 600);
    host.show();
    const QString path = QStringLiteral("/home/kim/builds/Mosaic_2.1/Mosaic.ipa");
    QPointer<VeskDialog> dialog = MainWindow::presentRevealFailure(&host, path);
    ASSERT_TRUE(dialog);
    const QList<VeskButtonBase *> buttons = dialog->otherButtons();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.first()->text(), QStringLiteral("경로 복사"));
    QApplication::clipboard()->clear();
    buttons.first()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), path);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return dialog.isNull() || !dialog->isVisible(); }));
}

// Both library pages share one controller and stay built once visited: a README asked for on one
// page opens one sheet, on that page; one asked for by the other page waits for it to be shown.
TEST(MainWindowShell, AReadmeSheetOpensOnlyOnThePageThatAskedForIt) {
    ShellFixture f;
    auto w = f.window();
    RootView &root = *w->rootView();
    RootNavigation &nav = root.navigation();
    ASSERT_TRUE(visit(*w, AppPlatform::ios, RootTab::library));
    ASSERT_TRUE(visit(*w, AppPlatform::android, RootTab::library));
    auto *iosPage = qobject_cast<DependencyListView *>(root.page({AppPlatform::ios, RootTab::library}));
    auto *androidPage = qobject_cast<DependencyListView *>(root.page({AppPlatform::android, RootTab::library}));
    ASSERT_TRUE(iosPage && androidPage);
    const auto sheets = [&] { return w->findChildren<ReadmeEditorSheet *>(); };

    QTemporaryDir folder;
    DependencyController &controller = f.context->dependencies();
    controller.readme().openReadmeEditor(folder.path(), {}, AppPlatform::android); // what the page's button asks
    ASSERT_TRUE(TestSupport::waitUntil([&] { return androidPage->readmeSheet() != nullptr; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(sheets().size(), 1);
    EXPECT_EQ(iosPage->readmeSheet(), nullptr);
    saveShot(*w, QStringLiteral("android-library-readme.png"));
    androidPage->readmeSheet()->cancelButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return sheets().isEmpty(); }));

    controller.readme().openReadmeEditor(folder.path(), {}, AppPlatform::ios);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return controller.readme().readmeEditor().has_value(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(sheets().isEmpty());
    nav.switchPlatform(AppPlatform::ios);
    ASSERT_TRUE(settle(*w, AppPlatform::ios));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return iosPage->readmeSheet() != nullptr; }));
    EXPECT_EQ(sheets().size(), 1);
    iosPage->readmeSheet()->cancelButton()->click();
    EXPECT_FALSE(controller.readme().readmeEditor());
}

// A page switch puts the keys on a control a screen reader names: the page's first control, not
// the nameless scroll area that frames the page (Orca heard nothing on the library, the store,
// OTA and the artifact check).
TEST(MainWindowShell, APageSwitchPutsTheKeysOnANamedControlOfThePage) {
    ShellFixture f;
    auto w = f.window();
    ASSERT_TRUE(activated(*w));
    RootView &root = *w->rootView();
    for (AppPlatform p : {AppPlatform::ios, AppPlatform::android}) {
        root.navigation().switchPlatform(p);
        ASSERT_TRUE(settle(*w, p));
        for (const RootTab tab : RootTabs::visibleTabs(p)) {
            const int t = int(tab);
            root.workspace(p)->tabBar()->setFocus(Qt::TabFocusReason);
            root.navigation().selectTab(tab);
            ASSERT_TRUE(settle(*w, p));
            ShellPage *page = root.activePage();
            ASSERT_NE(page, nullptr);
            const QString where = QStringLiteral("%1 %2").arg(int(p)).arg(t);
            ASSERT_TRUE(TestSupport::waitUntil([&] { return page->isAncestorOf(QApplication::focusWidget()); }))
                << where.toStdString();
            QWidget *focus = QApplication::focusWidget();
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name).isEmpty())
                << where.toStdString() << " " << focus->metaObject()->className();
        }
    }
}
