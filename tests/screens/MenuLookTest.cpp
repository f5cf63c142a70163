// How the main window's menus read: a disabled item is visibly dimmer than an enabled one, in
// the light and in the dark appearance alike; menus follow the text size.

#include "app/AppContext.h"
#include "app/views/MainWindow.h"
#include "app/views/ShellStyle.h"
#include "history/BuildHistoryStore.h"
#include "kit/VeskSettings.h"
#include "platform/Defaults.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The distance of an item's text from the menu's background: the strongest difference of any
// pixel in the item's row from the row's most common colour.
double inkContrast(const QImage &image, const QRect &row) {
    QHash<QRgb, int> counts;
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    const QColor base(background);
    double strongest = 0;
    for (int y = row.top(); y <= row.bottom(); ++y) {
        for (int x = row.left(); x <= row.right(); ++x) {
            const QColor c(image.pixel(x, y));
            strongest = std::max(strongest, double(std::abs(c.lightnessF() - base.lightnessF())));
        }
    }
    return strongest;
}

QMenu *menuTitled(MainWindow &window, const QString &title) {
    for (QAction *action : window.menuBar()->actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

} // namespace

TEST(MenuLook, DisabledItemsAreDimmerInLightAndDark) {
    for (const char *appearance : {"light", "dark"}) {
        QTemporaryDir dir;
        Defaults defaults(dir.filePath(QStringLiteral("defaults.json")));
        VeskSettings::instance().use(&defaults);
        VeskSettings::instance().setSystemPrefersDarkOverride(false);
        defaults.setString(VeskSettings::appearanceModeKey, QString::fromLatin1(appearance));
        ShellStyle::applyAppearance(QString::fromLatin1(appearance));
        {
            AppContext context(defaults, dir.filePath(QStringLiteral("history")));
            MainWindow window(context);
            window.setAttribute(Qt::WA_DeleteOnClose, false);
            window.show();
            QMenu *view = menuTitled(window, QStringLiteral("보기"));
            ASSERT_NE(view, nullptr);
            // At the default size "텍스트 크게" is enabled and the default-size item is not.
            ASSERT_TRUE(window.largerTextAction()->isEnabled());
            ASSERT_FALSE(window.defaultTextAction()->isEnabled());
            view->ensurePolished();
            view->adjustSize();
            const QImage image = view->grab().toImage();
            const QString folder = qEnvironmentVariable("DOVENRIK_SCREENSHOT_DIR");
            if (!folder.isEmpty())
                image.save(QDir(folder).filePath(QStringLiteral("menu-view-%1.png").arg(QString::fromLatin1(appearance))));
            const double enabled = inkContrast(image, view->actionGeometry(window.largerTextAction()));
            const double disabled = inkContrast(image, view->actionGeometry(window.defaultTextAction()));
            EXPECT_GT(enabled, 0.5) << appearance << ": enabled items must read clearly";
            EXPECT_LT(disabled, enabled * 0.7) << appearance << ": disabled " << disabled << " vs enabled " << enabled;
            context.history().finishPendingWrites();
        }
        VeskSettings::instance().setSystemPrefersDarkOverride(std::nullopt);
        VeskSettings::instance().use(nullptr);
        QApplication::setPalette(QPalette());
    }
}

TEST(MenuLook, PopUpMenusFollowTheTextSize) {
    // A menu opened from a button is a window of its own and never takes the button's font: its
    // items must still grow with the text, the ones made before the change and after it alike.
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("defaults.json")));
    VeskSettings::instance().use(&defaults);
    ShellStyle::applyAppearance(QStringLiteral("light"));
    QToolButton button;
    button.setPopupMode(QToolButton::InstantPopup);
    auto *before = new QMenu(&button);
    before->addAction(QStringLiteral("upload-key.json"))->setCheckable(true);
    before->addSeparator();
    before->addAction(QStringLiteral("키 추가…"));
    button.setMenu(before);
    // A menu takes its class's font when it is polished, as it is before it first shows.
    before->ensurePolished();
    const double atOne = before->font().pointSizeF();

    defaults.setNumber(VeskSettings::textScaleKey, 1.5);
    ShellStyle::applyAppearance(QStringLiteral("light"));
    EXPECT_GT(before->font().pointSizeF(), atOne * 1.4);
    QMenu after(&button);
    after.ensurePolished();
    EXPECT_GT(after.font().pointSizeF(), atOne * 1.4);
    // Its rows grow with the text, so nothing is cut.
    before->adjustSize();
    const QRect row = before->actionGeometry(before->actions().constFirst());
    EXPECT_GE(row.height(), QFontMetrics(before->font()).height());
    const QString folder = qEnvironmentVariable("DOVENRIK_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        before->grab().save(QDir(folder).filePath(QStringLiteral("menu-text-150.png")));

    defaults.setNumber(VeskSettings::textScaleKey, 1.0);
    ShellStyle::applyAppearance(QStringLiteral("light"));
    EXPECT_NEAR(before->font().pointSizeF(), atOne, 0.01);
    VeskSettings::instance().use(nullptr);
    QApplication::setPalette(QPalette());
    QApplication::setFont(QApplication::font(), "QMenu");
}
