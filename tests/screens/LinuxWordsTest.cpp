// The screen check's Linux table: screens whose texts differ between desktops, opened as a Linux
// user opens them, with what each must say here and what it must never say. A text of the Mac's
// (a way through Xcode's menus, a folder only Xcode writes) shown off the Mac sends the user to a
// program they do not have.

#include "PortalScreens.h"

#include "cleanup/views/IPACleanupView.h"
#include "platform/PlatformWords.h"
#include "screens/ScreenRig.h"
#include "screens/ScreenWorld.h"
#include "support/TestSupport.h"
#include "ui/DeferredContent.h"
#include "ui/DeskPanel.h"
#include "ui/VeskLabel.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using ScreenRig::ScreenWorld;
using ScreenRig::Shown;

// Every text a user can see inside area: labels and button titles of visible widgets.
QStringList shownTexts(QWidget &area) {
    QStringList texts;
    for (QWidget *widget : area.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&area)) continue;
        if (auto *label = qobject_cast<VeskLabel *>(widget))
            texts << label->text();
        else if (auto *plain = qobject_cast<QLabel *>(widget))
            texts << plain->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
    }
    return texts;
}

QWidget *panelTitled(QWidget &window, const QString &title) {
    for (DeskPanel *panel : window.findChildren<DeskPanel *>())
        if (panel->title() == title) return panel;
    return nullptr;
}

struct Row {
    QString name;
    std::function<Shown(ScreenWorld &)> open;
    // Where in the first window the texts are read; the whole window when empty.
    std::function<QWidget *(QWidget &)> area;
    QStringList shows;
    QStringList never;
};

} // namespace

TEST(LinuxWords, ScreensSayWhatThisDesktopHas) {
    ASSERT_EQ(PlatformWords::current(), PlatformWords::Desktop::other);
    const QString xcodeMenu = QStringLiteral("Xcode ›");
    const QList<Row> rows{
        {QStringLiteral("new profile, no usable certificate"),
         [](ScreenWorld &) { return PortalScreens::newProfileSheet(false); },
         {},
         {PlatformWords::certificateMakingPlace()},
         {xcodeMenu}},
        {QStringLiteral("regenerated profile, no usable certificate"),
         [](ScreenWorld &) { return PortalScreens::regenerateSheet(false); },
         {},
         {PlatformWords::certificateMakingPlace()},
         {xcodeMenu}},
        {QStringLiteral("iOS cleanup, the project's DerivedData"),
         [](ScreenWorld &world) { return ScreenRig::workspace(world, AppPlatform::ios, RootTab::cleanup); },
         [](QWidget &window) { return panelTitled(window, QStringLiteral("Xcode DerivedData")); },
         {PlatformWords::macWithXcodeNeeded()},
         {QStringLiteral("정리할 항목이 없습니다.")}},
    };
    for (const Row &row : rows) {
        const std::string name = row.name.toStdString();
        ScreenWorld world;
        Shown shown = row.open(world);
        ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 30000)) << name;
        TestSupport::waitUntil([&shown] { return ScreenRig::deferredContentLoaded(shown); }, 30000);
        // The redraw the last change queued.
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        QWidget &window = *shown.windows.front();
        QWidget *area = row.area ? row.area(window) : &window;
        ASSERT_NE(area, nullptr) << name;
        const QStringList texts = shownTexts(*area);
        const QString all = texts.join(QLatin1Char('\n'));
        for (const QString &wanted : row.shows)
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString &t) { return t.contains(wanted); }))
                << name << ": no text says \"" << wanted.toStdString() << "\" in\n" << all.toStdString();
        for (const QString &unwanted : row.never)
            EXPECT_FALSE(all.contains(unwanted)) << name << ": says \"" << unwanted.toStdString() << "\" in\n"
                                                 << all.toStdString();
    }
}
