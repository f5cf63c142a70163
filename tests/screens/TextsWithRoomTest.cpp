// Texts that a screen draws itself show whole where the screen has room for them, in the
// languages whose texts run longest and at the largest text size: a row grows with its font,
// wraps, or gives the text the width it needs.

#include "screens/ScreenRig.h"
#include "screens/ScreenWorld.h"
#include "screens/StoreScreens.h"

#include "kit/VeskSettings.h"
#include "support/TestSupport.h"
#include "ui/VeskLabel.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

void settle() {
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The labels of window whose text starts with start.
QList<VeskLabel *> labelsStarting(QWidget &window, const QString &start) {
    QList<VeskLabel *> found;
    for (VeskLabel *label : window.findChildren<VeskLabel *>())
        if (label->isVisible() && label->text().startsWith(start)) found << label;
    return found;
}

} // namespace

// The plan panel's screenshot change names its display type in full beside its counts.
TEST(TextsWithRoom, ThePlanPanelNamesAScreenshotChangeInFull) {
    for (const char *code : {"en", "es"}) {
        ScreenRig::DisplayLanguage language{QString::fromLatin1(code)};
        ASSERT_TRUE(language.installed()) << code;
        ScreenRig::ScreenWorld world;
        world.defaults.setNumber(VeskSettings::textScaleKey, 1.5);
        ScreenRig::Shown shown = StoreScreens::editorPiece(std::nullopt);
        ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 30000));
        settle();
        QWidget &panel = *shown.windows.front();
        const QString start = QCoreApplication::translate("StoreReleasePlan", "스크린샷 · %1").section(QStringLiteral("%1"), 0, 0);
        const QList<VeskLabel *> titles = labelsStarting(panel, start);
        ASSERT_FALSE(titles.isEmpty()) << code << ": no label starts with " << start.toStdString();
        for (const VeskLabel *title : titles)
            EXPECT_FALSE(title->isCut()) << code << ": " << title->text().toStdString() << " in " << title->width() << " px";
    }
}
