#include "screens/ScreenRig.h"
#include "screens/ScreenWorld.h"

#include "app/views/AppPages.h"
#include "app/views/ShellStyle.h"
#include "kit/VeskSettings.h"
#include "kit/VeskTextScale.h"
#include "support/TestSupport.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using ScreenRig::appearanceName;
using ScreenRig::check;
using ScreenRig::mainWindowSize;
using ScreenRig::savePicture;
using ScreenRig::ScreenWorld;
using ScreenRig::Shown;
using ScreenRig::workspace;

// Every row of the page table, as a user opens it: inside the real main window (shell, tab bar,
// sub-menus, the floating bars), at the window's default size and at the smallest size it
// allows, at 100 % and at the largest text size, in light and in dark. Rows added to the table
// are checked without a line here.
class PageInWindow : public ::testing::TestWithParam<int> {};

QString rowName(int index) {
    const PageEntry &row = AppPages::table().at(index);
    return AppPlatforms::rawValue(row.platform) + QLatin1Char('_') + RootTabs::caseName(row.tab);
}

} // namespace

TEST_P(PageInWindow, HoldsAtTheDefaultAndTheSmallestWindowSize) {
    ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Korean).isEmpty()) << "no Korean font: text would be boxes";
    const PageEntry &row = AppPages::table().at(GetParam());
    const QString name = rowName(GetParam());
    QStringList failures;
    for (bool dark : {false, true}) {
        ScreenWorld world;
        world.defaults.setString(VeskSettings::appearanceModeKey, appearanceName(dark));
        ShellStyle::applyAppearance(appearanceName(dark));
        for (double scale : {1.0, VeskTextScale::steps.back()}) {
            world.defaults.setNumber(VeskSettings::textScaleKey, scale);
            Shown shown = workspace(world, row.platform, row.tab);
            ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 5000)) << name.toStdString();
            QWidget *window = shown.windows.front().get();
            const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize());
            for (const QSize size : {mainWindowSize, smallest}) {
                window->resize(size);
                const QString label = QStringLiteral("%1 %2 %3 %4×%5")
                                          .arg(name, VeskTextScale::percentText(scale), appearanceName(dark))
                                          .arg(window->width())
                                          .arg(window->height());
                failures << check(shown, label);
                savePicture(*window, QStringLiteral("window-%1-%2-%3-%4").arg(name, appearanceName(dark))
                                         .arg(int(std::round(scale * 100)))
                                         .arg(size == mainWindowSize ? QStringLiteral("default") : QStringLiteral("smallest")));
            }
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " findings:\n" << failures.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(PageTable, PageInWindow, ::testing::Range(0, int(AppPages::table().size())),
                         [](const ::testing::TestParamInfo<int> &info) { return rowName(info.param).toStdString(); });
