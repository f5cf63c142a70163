#include "app/AppContext.h"
#include "app/views/AppPages.h"
#include "app/RootTabs.h"
#include "app/views/LanguageMenu.h"
#include "history/BuildHistoryStore.h"
#include "history/views/HistoryPage.h"
#include "kit/VeskSettings.h"
#include "platform/Defaults.h"
#include "ui/PlatformSwitcher.h"
#include "ui/VeskDialog.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The toolbars of the history, artifact-check and OTA tabs: the platform switcher, then the
// language and the appearance menus, so the appearance can be changed there as from the build
// page.
TEST(PageToolbar, HoldsTheSwitcherThenTheLanguageAndAppearanceMenus) {
    const struct {
        RootTab tab;
        AppPlatform platform;
    } pagesShown[] = {
        {RootTab::history, AppPlatform::android},   {RootTab::artifactCheck, AppPlatform::ios},
        {RootTab::artifactCheck, AppPlatform::android}, {RootTab::ota, AppPlatform::ios},
        {RootTab::ota, AppPlatform::android},
    };
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    VeskSettings::instance().use(&defaults);
    {
        AppContext context(defaults, dir.filePath(QStringLiteral("history")));
        AppPages pages(context);
        for (const auto &shown : pagesShown) {
            const std::string name = RootTabs::caseName(shown.tab).toStdString() + " " +
                                     AppPlatforms::rawValue(shown.platform).toStdString();
            defaults.setString(VeskSettings::appearanceModeKey, QStringLiteral("system"));
            std::unique_ptr<ShellPage> page(
                pages.create({shown.platform, shown.tab}, QStringLiteral("탭"), [](AppPlatform) {}, nullptr));
            if (shown.tab == RootTab::history) {
                EXPECT_NE(qobject_cast<HistoryPage *>(page.get()), nullptr);
            }
            QWidget *toolbar = page->toolbarContent();
            QList<QWidget *> items;
            for (int i = 0; i < toolbar->layout()->count(); ++i)
                if (QWidget *widget = toolbar->layout()->itemAt(i)->widget())
                    items << widget;
            ASSERT_EQ(items.size(), 3) << name;
            EXPECT_NE(qobject_cast<PlatformSwitcher *>(items[0]), nullptr) << name;
            EXPECT_NE(qobject_cast<LanguageMenu *>(items[1]), nullptr) << name;
            EXPECT_NE(qobject_cast<AppearanceMenu *>(items[2]), nullptr) << name;
            // The appearance menu writes the same setting as on every other page.
            auto *appearance = qobject_cast<AppearanceMenu *>(items[2]);
            ASSERT_NE(appearance, nullptr) << name;
            QAction *dark = nullptr;
            for (QAction *action : appearance->menu()->actions())
                if (action->data().toString() == QStringLiteral("dark"))
                    dark = action;
            ASSERT_NE(dark, nullptr) << name;
            dark->trigger();
            EXPECT_EQ(defaults.string(VeskSettings::appearanceModeKey), QStringLiteral("dark")) << name;
        }
        context.history().finishPendingWrites();
    }
    VeskSettings::instance().use(nullptr);
}
