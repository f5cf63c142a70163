#include "screens/PortalScreens.h"
#include "screens/ScreenRig.h"
#include "screens/ScreenWorld.h"
#include "screens/StorePageScreens.h"

#include "app/views/AppPages.h"
#include "app/views/ShellStyle.h"
#include "app/views/Workspace.h"
#include "history/views/BuildHistoryView.h"
#include "history/views/HistoryPage.h"
#include "kit/VeskSettings.h"
#include "kit/VeskTextScale.h"
#include "releaseeditor/views/StoreFieldEditor.h"
#include "store/StoreListing.h"
#include "support/LayoutWatch.h"
#include "support/TestSupport.h"
#include "ui/FloatingTabBar.h"
#include "ui/ShellPage.h"
#include "ui/VeskLoading.h"
#include "ui/VeskSelection.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using ScreenRig::appearanceName;
using ScreenRig::check;
using ScreenRig::deferredContentLoaded;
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

ShellPage *shownPage(QWidget &window) {
    for (ShellPage *page : window.findChildren<ShellPage *>())
        if (page->isVisible())
            return page;
    return nullptr;
}

// The areas that scroll a page's content (not a text field's lines), lowest edge last.
QList<QAbstractScrollArea *> scrollingAreas(ShellPage &page) {
    QList<QAbstractScrollArea *> areas;
    for (QAbstractScrollArea *area : page.findChildren<QAbstractScrollArea *>())
        if (area->isVisible() && area->window() == page.window() &&
            (qobject_cast<QScrollArea *>(area) || qobject_cast<QAbstractItemView *>(area)))
            areas << area;
    const auto bottom = [&page](const QWidget *area) { return area->mapTo(&page, QPoint(0, area->height())).y(); };
    std::stable_sort(areas.begin(), areas.end(), [&](auto *a, auto *b) { return bottom(a) < bottom(b); });
    return areas;
}

// A page whose content scrolls runs it under the floating bottom bar: it does not end above the
// bar row, and its lowest scrolling area reaches the page's lower edge instead of leaving an
// empty band over the bar.
QStringList bottomBarFindings(QWidget &window, const QString &label) {
    ShellPage *page = shownPage(window);
    if (!page)
        return {label + QStringLiteral(": no page shows")};
    const QList<QAbstractScrollArea *> areas = scrollingAreas(*page);
    if (areas.isEmpty())
        return {};
    QStringList findings;
    if (page->contentsMargins().bottom() != 0)
        findings << QStringLiteral("%1: the page ends %2 px above its lower edge though it scrolls")
                        .arg(label)
                        .arg(page->contentsMargins().bottom());
    const QWidget *lowest = areas.back();
    const int bottom = lowest->mapTo(page, QPoint(0, lowest->height())).y();
    if (bottom < page->height() - 2)
        findings << QStringLiteral("%1: the lowest scrolling area (%2) ends %3 px above the page's lower edge")
                        .arg(label, QString::fromLatin1(lowest->metaObject()->className()))
                        .arg(page->height() - bottom);
    return findings;
}


// A field the user types into or picks from.
bool isField(const QWidget *widget) {
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly() && !qobject_cast<const QComboBox *>(line->parentWidget());
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    if (const auto *rich = qobject_cast<const QTextEdit *>(widget))
        return !rich->isReadOnly();
    return qobject_cast<const QComboBox *>(widget) != nullptr;
}

// Whether the bar draws more than a faint shadow at point or a pixel beside it.
bool drawnNear(const QImage &drawn, QPoint point) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint near = point + QPoint(dx, dy);
            if (drawn.rect().contains(near) && drawn.pixelColor(near).alpha() >= 48)
                return true;
        }
    return false;
}

// Where the floating bar lets the page show through (nothing drawn, or only its faint shadow),
// a click on a field there reaches the field, not the bar.
QStringList seeThroughHits(QWidget &window, const QString &label) {
    ShellPage *page = shownPage(window);
    Workspace *workspace = nullptr;
    for (Workspace *candidate : window.findChildren<Workspace *>())
        if (candidate->isVisible())
            workspace = candidate;
    if (!page || !workspace)
        return {label + QStringLiteral(": no page or tab bar shows")};
    QWidget *bar = workspace->tabBar()->parentWidget();
    QImage drawn(bar->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    bar->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
    QStringList findings;
    for (QWidget *field : page->findChildren<QWidget *>()) {
        if (!isField(field) || !field->isVisible() || field->window() != &window)
            continue;
        const QRect area(field->mapTo(&window, QPoint(0, 0)), field->size());
        bool found = false;
        for (int y = area.top(); y <= area.bottom() && !found; y += 2)
            for (int x = area.left(); x <= area.right() && !found; x += 2) {
                QWidget *hit = window.childAt(QPoint(x, y));
                if (!hit || (hit != bar && !bar->isAncestorOf(hit)))
                    continue;
                // On the bar's drawn edge (within a pixel of it, its soft outline) the click may go either way.
                const QPoint inBar = bar->mapFrom(&window, QPoint(x, y));
                if (drawnNear(drawn, inBar))
                    continue;
                found = true;
                findings << QStringLiteral("%1: a click on %2 at (%3, %4), where the page shows through the bar, reaches the bar")
                                .arg(label, QString::fromLatin1(field->metaObject()->className()))
                                .arg(x)
                                .arg(y);
            }
    }
    return findings;
}

// Every field of the shown page takes a click: scrolled as far toward the top as its areas go,
// the point at its centre belongs to the field, not to the floating bar lying over the page.
QStringList unreachableFields(QWidget &window, const QString &label) {
    ShellPage *page = shownPage(window);
    if (!page)
        return {label + QStringLiteral(": no page shows")};
    QStringList findings;
    QList<QPointer<QWidget>> fields;
    for (QWidget *field : page->findChildren<QWidget *>())
        if (isField(field) && field->isVisible() && field->window() == &window)
            fields << field;
    for (const QPointer<QWidget> &field : std::as_const(fields)) {
        if (!field)
            continue;
        for (QWidget *up = field->parentWidget(); up && up != page; up = up->parentWidget()) {
            auto *scroll = qobject_cast<QScrollArea *>(up);
            if (!scroll || !scroll->widget())
                continue;
            QScrollBar *bar = scroll->verticalScrollBar();
            bar->setValue(field->mapTo(scroll->widget(), QPoint(0, 0)).y() - 8);
        }
        const QPoint centre = field->mapTo(&window, field->rect().center());
        QWidget *hit = window.childAt(centre);
        if (hit != field && !field->isAncestorOf(hit))
            findings << QStringLiteral("%1: a click at the centre of %2 \"%3\" (%4, %5) reaches %6")
                            .arg(label, QString::fromLatin1(field->metaObject()->className()), field->accessibleName())
                            .arg(centre.x())
                            .arg(centre.y())
                            .arg(hit ? QString::fromLatin1(hit->metaObject()->className()) : QStringLiteral("nothing"));
    }
    return findings;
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
            ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 30000)) << name.toStdString();
            QWidget *window = shown.windows.front().get();
            const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize());
            for (const QSize size : {mainWindowSize, smallest}) {
                window->resize(size);
                const QString label = QStringLiteral("%1 %2 %3 %4×%5")
                                          .arg(name, VeskTextScale::percentText(scale), appearanceName(dark))
                                          .arg(window->width())
                                          .arg(window->height());
                // Audited once the content built after showing is in: while it is being built, a
                // check made under load could catch its panels between two layout passes.
                EXPECT_TRUE(TestSupport::waitUntil([&] { return deferredContentLoaded(shown); }, 30000)) << label.toStdString();
                failures << check(shown, label);
                failures << bottomBarFindings(*window, label);
                savePicture(*window, QStringLiteral("window-%1-%2-%3-%4").arg(name, appearanceName(dark))
                                         .arg(int(std::round(scale * 100)))
                                         .arg(size == mainWindowSize ? QStringLiteral("default") : QStringLiteral("smallest")));
            }
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " findings:\n" << failures.join(u'\n').toStdString();
}

// The keys page builds its panes a moment after it shows: they still run under the bar, and the
// room after their content is the bar's measured height, so their end scrolls clear of it.
TEST(PageInWindowBottomBar, ContentBuiltLaterEndsClearOfTheMeasuredBar) {
    ScreenWorld world;
    Shown shown = workspace(world, AppPlatform::android, RootTab::apiKeys);
    ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 30000));
    QWidget &window = *shown.windows.front();
    window.resize(mainWindowSize);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return deferredContentLoaded(shown); }, 30000));
    ShellPage *page = shownPage(window);
    ASSERT_NE(page, nullptr);
    Workspace *workspace = nullptr;
    for (QWidget *up = page->parentWidget(); up && !workspace; up = up->parentWidget())
        workspace = qobject_cast<Workspace *>(up);
    ASSERT_NE(workspace, nullptr);
    ASSERT_GT(workspace->bottomBarHeight(), 0);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return page->bottomBarInset() == workspace->bottomBarHeight(); }, 30000));
    EXPECT_EQ(page->contentsMargins().bottom(), 0);
    int underBar = 0;
    for (QAbstractScrollArea *area : scrollingAreas(*page)) {
        auto *scroll = qobject_cast<QScrollArea *>(area);
        if (!scroll || !scroll->widget() || area->mapTo(page, QPoint(0, area->height())).y() < page->height() - 2)
            continue;
        ++underBar;
        EXPECT_EQ(scroll->widget()->contentsMargins().bottom(), workspace->bottomBarHeight());
    }
    // The key list and the detail beside it.
    EXPECT_EQ(underBar, 2);
}

INSTANTIATE_TEST_SUITE_P(PageTable, PageInWindow, ::testing::Range(0, int(AppPages::table().size())),
                         [](const ::testing::TestParamInfo<int> &info) { return rowName(info.param).toStdString(); });

// The floating bar leaves room for what lies under it: at the default and the smallest window,
// at 100 % and the largest text size, every field of the page can be scrolled out from under the
// bar and takes a click there.
class PageFieldsInWindow : public ::testing::TestWithParam<int> {};

TEST_P(PageFieldsInWindow, EveryFieldScrollsClearOfTheBar) {
    const PageEntry &row = AppPages::table().at(GetParam());
    const QString name = rowName(GetParam());
    QStringList failures;
    ScreenWorld world;
    for (double scale : {1.0, VeskTextScale::steps.back()}) {
        world.defaults.setNumber(VeskSettings::textScaleKey, scale);
        Shown shown = workspace(world, row.platform, row.tab);
        ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 30000)) << name.toStdString();
        QWidget *window = shown.windows.front().get();
        const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize());
        for (const QSize size : {mainWindowSize, smallest}) {
            window->resize(size);
            const QString label = QStringLiteral("%1 %2 %3×%4")
                                      .arg(name, VeskTextScale::percentText(scale))
                                      .arg(window->width())
                                      .arg(window->height());
            EXPECT_TRUE(TestSupport::waitUntil([&] { return deferredContentLoaded(shown); }, 30000)) << label.toStdString();
            QCoreApplication::processEvents();
            failures << seeThroughHits(*window, label);
            failures << unreachableFields(*window, label);
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " findings:\n" << failures.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(PageTable, PageFieldsInWindow, ::testing::Range(0, int(AppPages::table().size())),
                         [](const ::testing::TestParamInfo<int> &info) { return rowName(info.param).toStdString(); });

// The App Store's texts in the smallest window, at 100 % and the largest text size: every field,
// "마케팅 URL" at the end of the column included, scrolls out from under the bar and takes a click.
TEST(PageFieldsInWindowStore, TheListingTextsScrollClearOfTheBarInTheSmallestWindow) {
    QStringList failures;
    for (double scale : {1.0, VeskTextScale::steps.back()}) {
        ScreenWorld world;
        world.defaults.setNumber(VeskSettings::textScaleKey, scale);
        Shown shown = openStorePageScreen(world.defaults, world.dir.path(), StorePageScreen::Kind::text);
        ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 30000));
        QWidget *window = shown.windows.front().get();
        window->resize(window->minimumSizeHint().expandedTo(window->minimumSize()));
        const QString label = QStringLiteral("store text %1 %2×%3")
                                  .arg(VeskTextScale::percentText(scale))
                                  .arg(window->width())
                                  .arg(window->height());
        EXPECT_TRUE(TestSupport::waitUntil([&] { return deferredContentLoaded(shown); }, 30000)) << label.toStdString();
        // On a busy machine the listing's load lasts long enough to dim the page for a moment.
        EXPECT_TRUE(TestSupport::waitUntil(
            [&] {
                const QList<VeskLoadingOverlay *> overlays = window->findChildren<VeskLoadingOverlay *>();
                return std::none_of(overlays.begin(), overlays.end(),
                                    [](const VeskLoadingOverlay *overlay) { return overlay->isVisible(); });
            },
            30000))
            << label.toStdString();
        QCoreApplication::processEvents();
        const QList<StoreFieldEditor *> editors = window->findChildren<StoreFieldEditor *>();
        const bool marketing = std::any_of(editors.begin(), editors.end(), [](const StoreFieldEditor *editor) {
            const QLineEdit *line = editor->lineEdit();
            return editor->field() == StoreField::marketingUrl && line && line->isVisible() && !line->isReadOnly();
        });
        EXPECT_TRUE(marketing) << label.toStdString() << ": no editable marketing URL field shows";
        failures << seeThroughHits(*window, label);
        failures << unreachableFields(*window, label);
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " findings:\n" << failures.join(u'\n').toStdString();
}

// The profiles tab's history pane: its card runs down to the page's lower edge and its list
// scrolls under the bar, with the bar's height as room after its last day.
TEST(PageInWindowBottomBar, TheProvisioningHistoryRunsUnderTheBar) {
    for (double scale : {1.0, VeskTextScale::steps.back()}) {
        ScreenWorld world;
        world.defaults.setNumber(VeskSettings::textScaleKey, scale);
        Shown shown = PortalScreens::profilePage(world.defaults, world.dir.path(), PortalScreens::PagePane::history);
        ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 10000));
        QWidget &window = *shown.windows.front();
        const QString label = QStringLiteral("history pane %1").arg(VeskTextScale::percentText(scale));
        EXPECT_TRUE(TestSupport::waitUntil([&] { return bottomBarFindings(window, label).isEmpty(); }, 30000))
            << bottomBarFindings(window, label).join(u'\n').toStdString();
        savePicture(window, QStringLiteral("window-ios_profiles-history-%1").arg(int(std::round(scale * 100))));
    }
}

// The round sub-menu style button beside the tab bar stays clear of the bar's capsule on every
// tab, in both sub-menu styles, at the largest text size in the default and the smallest window.
// Inline, the sub-menu rides in the tab bar where the window has room for it and floats above it
// where it has not.
TEST(PageInWindowBottomBar, TheStyleButtonStaysClearOfTheTabBar) {
    QStringList failures;
    for (const QString &style : {QStringLiteral("stacked"), QStringLiteral("inline")}) {
        ScreenWorld world;
        world.defaults.setString(VeskSettings::subMenuStyleKey, style);
        world.defaults.setNumber(VeskSettings::textScaleKey, VeskTextScale::steps.back());
        for (const PageEntry &row : AppPages::table()) {
            Shown shown = workspace(world, row.platform, row.tab);
            ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 30000));
            QWidget &window = *shown.windows.front();
            for (const bool smallest : {false, true}) {
                window.resize(smallest ? window.minimumSizeHint().expandedTo(window.minimumSize()) : mainWindowSize);
                QCoreApplication::processEvents();
                const QString label = QStringLiteral("%1 %2_%3 %4×%5")
                                          .arg(style, AppPlatforms::rawValue(row.platform), RootTabs::caseName(row.tab))
                                          .arg(window.width())
                                          .arg(window.height());
                Workspace *workspace = nullptr;
                for (Workspace *candidate : window.findChildren<Workspace *>())
                    if (candidate->isVisible()) workspace = candidate;
                VeskSubMenuStyleMenu *button = nullptr;
                for (VeskSubMenuStyleMenu *candidate : window.findChildren<VeskSubMenuStyleMenu *>())
                    if (candidate->isVisible()) button = candidate;
                if (!workspace || !button) {
                    failures << label + QStringLiteral(": no tab bar or style button shows");
                    continue;
                }
                const FloatingTabBar *bar = workspace->tabBar();
                const QMarginsF shadow = bar->shadowMargins();
                const QRect body = QRect(bar->mapTo(&window, QPoint(0, 0)), bar->sizeHint())
                                       .marginsRemoved(QMargins(int(shadow.left()), int(shadow.top()),
                                                                int(shadow.right()), int(shadow.bottom())));
                const QRect circle = QRect(button->mapTo(&window, QPoint(0, 0)), button->size()).adjusted(11, 11, -11, -11);
                if (bar->width() < bar->sizeHint().width())
                    failures << label + QStringLiteral(": the tab bar is %1 px wide of the %2 px it draws")
                                            .arg(bar->width())
                                            .arg(bar->sizeHint().width());
                if (circle.left() < body.right() + 8)
                    failures << label + QStringLiteral(": the style button (x %1) is %2 px after the capsule's end (x %3)")
                                            .arg(circle.left())
                                            .arg(circle.left() - body.right())
                                            .arg(body.right());
                if (!QRect(QPoint(0, 0), window.size()).contains(circle))
                    failures << label + QStringLiteral(": the style button lies outside the window");
                if (style == QStringLiteral("inline") && !smallest && row.tab == RootTab::build && !bar->inlineAccessory())
                    failures << label + QStringLiteral(": the build group does not ride in the tab bar though it has room");
                savePicture(window, QStringLiteral("dock-%1-%2_%3-%4")
                                        .arg(style, AppPlatforms::rawValue(row.platform), RootTabs::caseName(row.tab),
                                             smallest ? QStringLiteral("smallest") : QStringLiteral("default")));
            }
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

namespace {

// The shown workspace of a main window once its page has settled, and where its bar draws.
struct ShownBar {
    explicit ShownBar(Shown &shown) : window(*shown.windows.front()) {
        if (!TestSupport::waitUntil(shown.settled, 30000)) return;
        for (Workspace *candidate : window.findChildren<Workspace *>())
            if (candidate->isVisible()) space = candidate;
        if (space) bar = space->bottomBar();
    }
    // The bar's drawn capsules, in the window.
    QRegion drawn() const {
        const QRegion capsules = bar->mask().isEmpty() ? QRegion(bar->rect()) : bar->mask();
        return capsules.translated(bar->mapTo(&window, QPoint(0, 0)));
    }
    QWidget &window;
    Workspace *space = nullptr;
    QWidget *bar = nullptr;
};

} // namespace

// The bar slides out of the way of a control of the page it lies over: of the one the keys are
// on, and of the one the pointer rests on by the part the bar leaves showing; it comes back once
// the keys and the pointer are elsewhere. The OTA page's fields, in windows lower and lower until
// the bar lies over one of them.
TEST(PageInWindowBottomBar, TheBarStepsAsideForTheControlItCovers) {
    ScreenWorld world;
    Shown shown = workspace(world, AppPlatform::ios, RootTab::ota);
    const ShownBar at(shown);
    ASSERT_NE(at.bar, nullptr) << "the page never settled";
    QWidget &window = at.window;
    QLineEdit *covered = nullptr;
    for (int height = mainWindowSize.height(); height >= 400 && !covered; height -= 40) {
        window.resize(mainWindowSize.width(), height);
        QCoreApplication::processEvents();
        for (QLineEdit *field : shownPage(window)->findChildren<QLineEdit *>())
            if (field->isVisible() &&
                at.drawn().intersects(QRect(field->mapTo(&window, QPoint(0, 0)), field->size())) &&
                !at.drawn().contains(field->mapTo(&window, field->rect().topLeft() + QPoint(2, 2))))
                covered = field;
    }
    ASSERT_NE(covered, nullptr) << "no field of the page lies under the bar";
    const QRect field(covered->mapTo(&window, QPoint(0, 0)), covered->size());
    const QRect rest = at.bar->geometry();

    covered->setFocus();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !at.drawn().intersects(field); }))
        << "the keys' field stays covered";
    EXPECT_TRUE(at.space->isBarAside());
    at.space->tabBar()->setFocus();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return at.bar->geometry() == rest; })) << "the bar did not come back";

    // The pointer on the part of the field the bar leaves showing.
    const QPoint showing = covered->rect().topLeft() + QPoint(2, 2);
    QTest::mouseMove(covered, showing);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !at.drawn().intersects(field); }))
        << "the pointer's field stays covered";
    QTest::mouseMove(&window, QPoint(window.width() / 2, 10));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return at.bar->geometry() == rest; })) << "the bar did not come back";
}

// The same for a record's selectable texts on the history page (its paths, its error): the bar
// slides out of the way of the one the pointer rests on, and of the one being selected.
TEST(PageInWindowBottomBar, TheBarStepsAsideForAHistoryTextItCovers) {
    ScreenWorld world;
    // At the largest text the record's texts reach down to where the bar floats.
    world.defaults.setNumber(VeskSettings::textScaleKey, VeskTextScale::steps.back());
    const QUuid selection = world.iosSelection;
    Shown shown = workspace(world, AppPlatform::ios, RootTab::history, [selection](MainWindow &w) {
        if (auto *page = qobject_cast<HistoryPage *>(w.rootView()->page({AppPlatform::ios, RootTab::history})))
            page->view()->selectRecord(selection);
    });
    const ShownBar at(shown);
    ASSERT_NE(at.bar, nullptr) << "the page never settled";
    QWidget &window = at.window;
    QLabel *covered = nullptr;
    LayoutWatch layouts;
    for (int height = mainWindowSize.height(); height >= 400 && !covered; height -= 20) {
        window.resize(mainWindowSize.width(), height);
        ASSERT_TRUE(layouts.settle());
        for (QLabel *label : shownPage(window)->findChildren<QLabel *>())
            if (label->isVisible() && (label->textInteractionFlags() & Qt::TextSelectableByMouse) &&
                at.drawn().intersects(QRect(label->mapTo(&window, QPoint(0, 0)), label->size())) &&
                !at.drawn().contains(label->mapTo(&window, label->rect().topLeft() + QPoint(2, 2))))
                covered = label;
    }
    ASSERT_NE(covered, nullptr) << "no selectable text of the record lies under the bar";
    const QRect text(covered->mapTo(&window, QPoint(0, 0)), covered->size());
    const QRect rest = at.bar->geometry();

    QTest::mouseMove(covered, QPoint(2, 2));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !at.drawn().intersects(text); }))
        << "the pointer's text \"" << covered->text().toStdString() << "\" stays covered";
    QTest::mouseMove(&window, QPoint(window.width() / 2, 10));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return at.bar->geometry() == rest; })) << "the bar did not come back";

    // A selection begun with a press: the keys are on the text until it is let go.
    QTest::mousePress(covered, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(covered, Qt::LeftButton, {}, QPoint(8, 2));
    QTest::mouseMove(&window, QPoint(window.width() / 2, 10));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !at.drawn().intersects(text); }))
        << "the selected text stays covered";
    at.space->tabBar()->setFocus();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return at.bar->geometry() == rest; })) << "the bar did not come back";
}
