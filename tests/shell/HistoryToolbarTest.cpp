#include "app/AppContext.h"
#include "app/views/AppPages.h"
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

// The history page's toolbar: the platform switcher, then the language and the appearance menus,
// so the appearance can be changed from the history page as from the build page.
TEST(HistoryPageToolbar, HoldsTheSwitcherThenTheLanguageAndAppearanceMenus) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    VeskSettings::instance().use(&defaults);
    {
        AppContext context(defaults, dir.filePath(QStringLiteral("history")));
        AppPages pages(context);
        std::unique_ptr<ShellPage> page(
            pages.create({AppPlatform::android, RootTab::history}, QStringLiteral("히스토리"), [](AppPlatform) {}, nullptr));
        ASSERT_NE(qobject_cast<HistoryPage *>(page.get()), nullptr);
        QWidget *toolbar = page->toolbarContent();
        QList<QWidget *> items;
        for (int i = 0; i < toolbar->layout()->count(); ++i)
            if (QWidget *widget = toolbar->layout()->itemAt(i)->widget())
                items << widget;
        ASSERT_EQ(items.size(), 3);
        EXPECT_NE(qobject_cast<PlatformSwitcher *>(items[0]), nullptr);
        EXPECT_NE(qobject_cast<LanguageMenu *>(items[1]), nullptr);
        EXPECT_NE(qobject_cast<AppearanceMenu *>(items[2]), nullptr);
        // The appearance menu writes the same setting as on every other page.
        auto *appearance = qobject_cast<AppearanceMenu *>(items[2]);
        QAction *dark = nullptr;
        for (QAction *action : appearance->menu()->actions())
            if (action->data().toString() == QStringLiteral("dark"))
                dark = action;
        ASSERT_NE(dark, nullptr);
        dark->trigger();
        EXPECT_EQ(defaults.string(VeskSettings::appearanceModeKey), QStringLiteral("dark"));
        context.history().finishPendingWrites();
    }
    VeskSettings::instance().use(nullptr);
}
