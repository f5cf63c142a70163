#include "support/kit/KitSettingsFixture.h"

#include "platform/PlatformWords.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "ui/ExpiryBadge.h"
#include "ui/FloatingTabBar.h"
#include "ui/VeskFont.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskMotion.h"
#include "ui/VeskSelection.h"
#include "ui/VeskSidewaysScroll.h"
#include "ui/VeskStyle.h"
#include "ui/WidthCap.h"
#include "base/DateText.h"
#include "support/ManualTimers.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QVBoxLayout>

#include <optional>

using KitWidgets = KitSettingsTest;
using namespace std::chrono_literals;

namespace {
constexpr std::chrono::milliseconds tabBarDelay(VeskMotion::tabBarCommitDelayMs);
constexpr std::chrono::milliseconds capsuleDelay(VeskMotion::capsuleCommitDelayMs);

void clickAt(QWidget *widget, const QRectF &rect) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, rect.center().toPoint());
}
} // namespace

TEST_F(KitWidgets, ButtonAndBarHeightsFollowTheTextScale) {
    const struct {
        double scale;
        int filled28, inlineBar, stackedBar, keyCell110, tabButton;
    } cases[] = {{1.5, 42, 54, 45, 165, 54}, {0.85, 24, 31, 26, 94, 31}, {1.2, 34, 43, 36, 132, 43}, {0.92, 26, 33, 28, 101, 33}};
    for (const auto &c : cases) {
        defaults().setNumber(VeskSettings::textScaleKey, c.scale);
        VeskFilledButton button(QStringLiteral("확인"), 28);
        EXPECT_EQ(button.sizeHint().height(), c.filled28) << c.scale;
        VeskSubMenuBar bar({{QStringLiteral("빌드"), QStringLiteral("folder"), false}}, 0, true);
        EXPECT_EQ(bar.itemHeight(), c.inlineBar) << c.scale;
        bar.setInline(false);
        EXPECT_EQ(bar.itemHeight(), c.stackedBar) << c.scale;
        VeskKeyValueRow row(QStringLiteral("키"), QStringLiteral("값"), std::nullopt, false, 110);
        EXPECT_EQ(row.keyCellWidth(), c.keyCell110) << c.scale;
        FloatingTabBar tabs({{0, QStringLiteral("빌드"), QStringLiteral("folder"), std::nullopt, false}}, 0);
        EXPECT_EQ(tabs.buttonRect(0).height(), c.tabButton) << c.scale;
    }
}

// A count on the selected tab stays clear of its title at every text size: at 150 % it touched
// the first letter of "빌드".
TEST_F(KitWidgets, FloatingTabBarKeepsABadgeClearOfTheTitle) {
    for (double scale : VeskTextScale::steps) {
        defaults().setNumber(VeskSettings::textScaleKey, scale);
        for (const char *count : {"1", "33"}) {
            FloatingTabBar tabs({{0, QStringLiteral("빌드"), QStringLiteral("hammer"), QString::fromLatin1(count), false},
                                 {1, QStringLiteral("스토어"), QStringLiteral("folder"), std::nullopt, false}},
                                0);
            const QRectF badge = tabs.badgeRect(0);
            const QRectF title = tabs.titleRect(0);
            ASSERT_FALSE(badge.isEmpty() || title.isEmpty()) << scale;
            EXPECT_GE(title.left(), badge.right() + 2) << scale << " " << count;
            // The capsule still holds the whole title.
            const double advance = QFontMetricsF(VeskFont::scaled(12.5, QFont::DemiBold)).horizontalAdvance(QStringLiteral("빌드"));
            EXPECT_GE(title.width(), advance) << scale << " " << count;
            EXPECT_LE(title.right(), tabs.buttonRect(0).right()) << scale << " " << count;
        }
    }
}

TEST_F(KitWidgets, FloatingTabBarCommitsOnlyTheLastQuickClick) {
    ManualTime time;
    QList<FloatingTabItem> items;
    for (int i = 0; i < 11; ++i)
        items.append({i, QStringLiteral("탭 %1").arg(i), QStringLiteral("folder"), std::nullopt, false});
    FloatingTabBar bar(items, 0);
    bar.resize(bar.sizeHint());
    bar.show();
    QSignalSpy selected(&bar, &FloatingTabBar::tabSelected);

    clickAt(&bar, bar.buttonRect(0));
    clickAt(&bar, bar.buttonRect(2));
    EXPECT_EQ(bar.displayedTab(), 2) << "the highlight moves at once";
    clickAt(&bar, bar.buttonRect(3));
    clickAt(&bar, bar.buttonRect(3));
    time.advance(tabBarDelay - 1ms);
    EXPECT_EQ(selected.count(), 0) << "nothing is committed within the delay";
    time.advance(1ms);
    EXPECT_EQ(selected.count(), 1);
    time.advance(1s);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.first().first().toInt(), 3);

    // Going back to the committed tab within the delay commits that tab.
    bar.setSelected(3);
    selected.clear();
    clickAt(&bar, bar.buttonRect(5));
    clickAt(&bar, bar.buttonRect(3));
    time.advance(1s);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.first().first().toInt(), 3);

    // A change made by the caller moves the highlight without a report.
    selected.clear();
    bar.setSelected(7);
    EXPECT_EQ(bar.displayedTab(), 7);
    time.advance(1s);
    EXPECT_EQ(selected.count(), 0);

    EXPECT_EQ(FloatingTabBar::shortcutFor(0), QKeySequence(Qt::CTRL | Qt::Key_1));
    EXPECT_TRUE(FloatingTabBar::shortcutFor(9).isEmpty());
    EXPECT_EQ(bar.toolTipFor(0), QStringLiteral("탭 0 (%1)").arg(PlatformWords::shortcut(QKeySequence(Qt::CTRL | Qt::Key_1))));
    EXPECT_EQ(bar.toolTipFor(9), QStringLiteral("탭 9"));
}

TEST_F(KitWidgets, FloatingTabBarShortcutSelectsTheFirstTab) {
    ManualTime time;
    QWidget window;
    auto *bar = new FloatingTabBar({{10, QStringLiteral("A"), QStringLiteral("folder"), std::nullopt, false},
                                    {20, QStringLiteral("B"), QStringLiteral("folder"), std::nullopt, false}},
                                   20, nullptr, &window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy selected(bar, &FloatingTabBar::tabSelected);
    QTest::keyClick(&window, Qt::Key_1, Qt::ControlModifier);
    time.advance(tabBarDelay);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.first().first().toInt(), 10);
}

TEST_F(KitWidgets, CapsuleTabsWriteOnlyTheLastClickAndFollowOutsideChanges) {
    ManualTime time;
    VeskCapsuleTabs tabs({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}, 0);
    tabs.resize(tabs.sizeHint());
    tabs.show();
    QSignalSpy changed(&tabs, &VeskCapsuleTabs::selectionChanged);
    clickAt(&tabs, tabs.itemRect(0));
    time.advance(1s);
    EXPECT_EQ(changed.count(), 0) << "clicking the chosen item does nothing";

    clickAt(&tabs, tabs.itemRect(1));
    clickAt(&tabs, tabs.itemRect(2));
    clickAt(&tabs, tabs.itemRect(3));
    EXPECT_EQ(tabs.displayedSelection(), 3);
    EXPECT_EQ(tabs.selection(), 0);
    time.advance(capsuleDelay - 1ms);
    EXPECT_EQ(changed.count(), 0) << "nothing is written within the delay";
    time.advance(1ms);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().toInt(), 3);

    tabs.setSelection(1);
    EXPECT_EQ(tabs.displayedSelection(), 1);

    tabs.setDisabled(true);
    changed.clear();
    clickAt(&tabs, tabs.itemRect(2));
    time.advance(1s);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(tabs.displayedSelection(), 1);
}

TEST_F(KitWidgets, SubMenuBarShortcutsAndStyleMenu) {
    QList<VeskSubMenuBar::Item> items;
    for (int i = 0; i < 11; ++i)
        items.append({QStringLiteral("항목%1").arg(i + 1), QStringLiteral("folder"), false});
    VeskSubMenuBar bar(items, 0, false);
    EXPECT_EQ(VeskSubMenuBar::shortcutFor(8), QKeySequence(Qt::ALT | Qt::Key_9));
    EXPECT_TRUE(VeskSubMenuBar::shortcutFor(9).isEmpty());
    EXPECT_EQ(bar.helpText(0), QStringLiteral("항목1 (%1)").arg(PlatformWords::shortcut(QKeySequence(Qt::ALT | Qt::Key_1))));
    EXPECT_EQ(bar.helpText(10), QStringLiteral("항목11"));

    bar.resize(bar.sizeHint());
    bar.show();
    QSignalSpy changed(&bar, &VeskSubMenuBar::selectionChanged);
    clickAt(&bar, bar.itemRect(4));
    ASSERT_EQ(changed.count(), 1) << "the sub-menu bar writes at once";
    EXPECT_EQ(bar.selection(), 4);

    VeskSubMenuStyleMenu menu;
    auto checkedEntry = [&]() -> QString {
        for (QAction *action : menu.menu()->actions())
            if (action->isChecked())
                return action->data().toString();
        return {};
    };
    EXPECT_EQ(checkedEntry(), QStringLiteral("stacked")) << "missing key";
    defaults().setString(VeskSettings::subMenuStyleKey, QStringLiteral("sideways"));
    EXPECT_EQ(checkedEntry(), QString()) << "an unknown stored style checks nothing";
    for (QAction *action : menu.menu()->actions())
        if (action->data().toString() == QLatin1String("inline"))
            action->trigger();
    EXPECT_EQ(defaults().string(VeskSettings::subMenuStyleKey), QStringLiteral("inline"));
}

// A window narrower than the bar's titles (a language that names the sections at length, a
// large text size) gets a bar that gives way: the items from the last one on show their symbols
// alone as far as the room asks, the chosen item keeps its title, and every item stays inside
// the bar and answers a click.
TEST_F(KitWidgets, SubMenuBarGivesWayToANarrowWindow) {
    QList<VeskSubMenuBar::Item> items;
    for (const char *title : {"Compilación de apps", "Perfiles", "Inspección", "Bibliotecas", "Distribución OTA"})
        items.append({QString::fromUtf8(title), QStringLiteral("folder"), false});
    for (bool isInline : {true, false}) {
        VeskSubMenuBar bar(items, 1, isInline);
        const QSize whole = bar.sizeHint();
        ASSERT_LT(bar.minimumSizeHint().width(), whole.width()) << isInline;
        bar.resize(whole);
        bar.show();
        const double titled = bar.itemRect(1).width();
        const double lastTitled = bar.itemRect(4).width();
        // A little short: only the last item gives its title up.
        bar.resize(whole.width() - 10, whole.height());
        EXPECT_LT(bar.itemRect(4).width(), lastTitled) << isInline;
        EXPECT_LE(bar.itemRect(4).right(), bar.width() + 0.5) << isInline;
        EXPECT_DOUBLE_EQ(bar.itemRect(1).width(), titled) << isInline;
        bar.resize(bar.minimumSizeHint().width(), whole.height());
        for (int i = 0; i < items.size(); ++i)
            EXPECT_LE(bar.itemRect(i).right(), bar.width() + 0.5) << isInline << " item " << i;
        EXPECT_DOUBLE_EQ(bar.itemRect(1).width(), titled) << isInline;
        EXPECT_LT(bar.itemRect(3).width(), bar.itemRect(1).width()) << isInline;
        clickAt(&bar, bar.itemRect(3));
        EXPECT_EQ(bar.selection(), 3) << isInline;
        EXPECT_GT(bar.itemRect(3).width(), bar.itemRect(1).width()) << isInline << ": the chosen item shows its title";
        // Wide again, every title shows.
        bar.resize(whole);
        EXPECT_DOUBLE_EQ(bar.itemRect(1).width(), titled) << isInline;
    }
}

// Han characters take different shapes in Japanese, Simplified and Traditional Chinese and
// Korean. The sub-menu titles name their own face, so a program shown in one of these languages
// paints them in that language's face, not the Korean one, and a Korean program in the Korean
// face; the machine's other CJK faces (the Noto set holds all four) never decide it.
TEST_F(KitWidgets, SubMenuTitlesDrawHanInTheDisplayLanguagesOwnFace) {
    const bool noto = QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK JP"));
    const struct {
        QLocale locale;
        const char *title;
        const char *notoFace, *dejavuFace;
    } cases[] = {
        {QLocale(QLocale::Korean, QLocale::SouthKorea), "서명 證明", "Noto Sans CJK KR", "NanumGothic"},
        {QLocale(QLocale::Japanese, QLocale::Japan), "署名と証明書", "Noto Sans CJK JP", "WenQuanYi Micro Hei"},
        {QLocale(QLocale::Chinese, QLocale::China), "签名证书", "Noto Sans CJK SC", "WenQuanYi Micro Hei"},
        {QLocale(QLocale::Chinese, QLocale::Taiwan), "簽署憑證", "Noto Sans CJK TC", "WenQuanYi Micro Hei"},
    };
    const QLocale before = DateText::displayLocale();
    const auto restore = qScopeGuard([&] { DateText::setDisplayLocale(before); });
    // The family whose glyphs font draws the first Han character of text with.
    const auto hanDrawnIn = [](const QFont &font, const QString &text) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const qsizetype han = text.indexOf(QRegularExpression(QStringLiteral("\\p{Han}")));
        for (const QGlyphRun &run : layout.glyphRuns(int(han), 1))
            return run.rawFont().familyName();
        return QString();
    };
    for (const auto &c : cases) {
        DateText::setDisplayLocale(c.locale);
        const QString face = QString::fromLatin1(noto ? c.notoFace : c.dejavuFace);
        const QString title = QString::fromUtf8(c.title);
        const QString name = c.locale.name();
        for (bool isInline : {true, false}) {
            VeskSubMenuBar bar({{QStringLiteral("Build"), QStringLiteral("hammer"), false},
                                {title, QStringLiteral("folder"), false}},
                               1, isInline);
            bar.resize(bar.sizeHint());
            std::optional<QFont> painted;
            for (const ShownTexts::Run &run : ShownTexts::paintedRuns(&bar))
                if (title.startsWith(run.text.left(1)))
                    painted = run.font;
            ASSERT_TRUE(painted) << qPrintable(name) << " the title was not painted";
            const QStringList families = painted->families();
            ASSERT_FALSE(families.isEmpty()) << qPrintable(name);
            EXPECT_EQ(families.first().toStdString(), face.toStdString()) << qPrintable(name + u' ' + families.join(u','));
            EXPECT_EQ(hanDrawnIn(*painted, title).toStdString(), face.toStdString()) << qPrintable(name);
        }
    }
}

// Capsule tabs in less room than their titles need share it: each item gives up the same part
// of what it can, cuts its title at the end and keeps a few letters; all stay inside and answer
// a click. Short titles that fit stay whole.
TEST_F(KitWidgets, CapsuleTabsShareTheRoomTheyAreGiven) {
    VeskCapsuleTabs tabs({QStringLiteral("Rellenar el marco"), QStringLiteral("Ajustar dentro del marco")}, 0);
    const QSize whole = tabs.sizeHint();
    ASSERT_LT(tabs.minimumSizeHint().width(), whole.width());
    const QRectF first = tabs.itemRect(0);
    tabs.resize(whole.width() - 40, whole.height());
    tabs.show();
    EXPECT_LT(tabs.itemRect(0).width(), first.width());
    EXPECT_LE(tabs.itemRect(1).right(), tabs.width());
    tabs.resize(tabs.minimumSizeHint());
    EXPECT_LE(tabs.itemRect(1).right(), tabs.width());
    EXPECT_GT(tabs.itemRect(0).width(), 20) << "a few letters stay";
    clickAt(&tabs, tabs.itemRect(1));
    EXPECT_EQ(tabs.displayedSelection(), 1);
    tabs.resize(whole);
    EXPECT_EQ(tabs.itemRect(0), first);
}

// Tabs squeezed once still ask for their whole titles: a row with room gives them back, after a
// larger text size too. They asked for the width they had, so the TestFlight tabs made at 100 %
// stayed that wide at 150 % and cut all three titles in a row with room to spare.
TEST_F(KitWidgets, CapsuleTabsAskForTheirWholeTitlesWhateverWidthTheyHave) {
    const QStringList titles{QStringLiteral("建置版本"), QStringLiteral("群組 · 測試人員"), QStringLiteral("意見回饋")};
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    auto *tabs = new VeskCapsuleTabs(titles, 0);
    row->addWidget(tabs);
    row->addStretch(1);
    window.resize(900, 80);
    window.show();
    const auto wholeTitlesShow = [&](const char *when) {
        QCoreApplication::processEvents();
        window.layout()->activate();
        const QFontMetricsF bold(VeskFont::scaled(12, QFont::DemiBold));
        for (int i = 0; i < titles.size(); ++i)
            EXPECT_GE(tabs->itemRect(i).width() + 0.5, std::ceil(bold.horizontalAdvance(titles[i])) + 20)
                << when << ": " << titles[i].toStdString();
    };
    wholeTitlesShow("at first");
    const int whole = tabs->sizeHint().width();
    tabs->resize(whole / 2, tabs->height());
    EXPECT_EQ(tabs->sizeHint().width(), whole) << "squeezed, the tabs still ask for their whole titles";
    window.resize(901, 80);
    wholeTitlesShow("given room again");
    defaults().setNumber(VeskSettings::textScaleKey, 1.5);
    wholeTitlesShow("at 150 %");
    EXPECT_GT(tabs->width(), whole);
}

// Narrower than what it holds, the sideways row scrolls: its content keeps the width it asks
// for instead of being squeezed into the row (capsule tabs would cut every title).
TEST_F(KitWidgets, ASidewaysRowScrollsRatherThanSqueezeItsContent) {
    const QStringList titles{QStringLiteral("Promotional Text"), QStringLiteral("What's New in This Version"),
                             QStringLiteral("Marketing URL")};
    auto *tabs = new VeskCapsuleTabs(titles, 0);
    VeskSidewaysScroll row(tabs);
    row.resize(200, row.sizeHint().height());
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    VeskCapsuleTabs alone(titles, 0);
    alone.resize(2000, 40);
    for (int i = 0; i < titles.size(); ++i)
        EXPECT_DOUBLE_EQ(tabs->itemRect(i).width(), alone.itemRect(i).width()) << titles[i].toStdString();
    EXPECT_GT(row.horizontalScrollBar()->maximum(), 0);
}

// A sideways row shows what lies under it (a card's fill in either theme), never the window
// colour a scroll area gives the widget it holds.
TEST_F(KitWidgets, ASidewaysRowTakesTheBackgroundItStandsOn) {
    class Card : public QWidget {
    protected:
        void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(0x20, 0x22, 0x26)); }
    };
    Card card;
    auto *column = new QVBoxLayout(&card);
    auto *content = new QWidget;
    auto *line = new QHBoxLayout(content);
    line->addWidget(new QLabel(QStringLiteral("a")));
    line->addStretch(1);
    auto *row = new VeskSidewaysScroll(content);
    column->addWidget(row);
    card.resize(400, 80);
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    const QImage shot = card.grab().toImage();
    const QPoint inside = row->geometry().center() + QPoint(row->width() / 4, 0);
    EXPECT_EQ(shot.pixelColor(inside * shot.devicePixelRatio()), QColor(0x20, 0x22, 0x26));
}

TEST_F(KitWidgets, LoadingOverlayWaitsForTheDelayDimsWithAFillAndTheAnimationPlays) {
    ManualTime time;
    QWidget host;
    auto *content = new QWidget(&host);
    content->setGeometry(0, 0, 200, 200);
    VeskLoadingOverlay overlay(content);
    host.show();

    overlay.setActive(true, std::nullopt, 250);
    time.advance(100ms);
    overlay.setActive(false);
    time.advance(300ms);
    EXPECT_FALSE(overlay.isShowing()) << "work shorter than the delay never dims";

    overlay.setActive(true, QStringLiteral("불러오는 중…"), 250);
    time.advance(249ms);
    EXPECT_FALSE(overlay.isShowing());
    time.advance(1ms);
    EXPECT_TRUE(overlay.isShowing());
    EXPECT_EQ(overlay.geometry(), content->geometry());
    overlay.setActive(false);
    EXPECT_FALSE(overlay.isShowing());

    // The dim is the ground laid over the content at 65 %: the content is never drawn through an
    // effect, which would render all of it again at every step of the fade.
    overlay.setActive(true, std::nullopt, 0);
    time.advance(0ms);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return overlay.dimming() == 1.0; }));
    EXPECT_EQ(content->graphicsEffect(), nullptr);
    content->setAutoFillBackground(true);
    QPalette red = content->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    content->setPalette(red);
    const QColor ground = VeskPalette::canvas();
    const QColor dimmed = host.grab().toImage().pixelColor(10, 10);
    EXPECT_NEAR(dimmed.red(), 0.35 * 255 + 0.65 * ground.red(), 2);
    EXPECT_NEAR(dimmed.green(), 0.65 * ground.green(), 2);
    overlay.setActive(false);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !overlay.isVisible(); }));
    EXPECT_EQ(host.grab().toImage().pixelColor(10, 10), QColor(255, 0, 0));

    VeskLoadingIndicator mini(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::mini);
    EXPECT_EQ(mini.animationSide(), 12);
    VeskLoadingIndicator sized(std::nullopt, 20.0, VeskLoadingIndicator::ControlSize::large);
    EXPECT_EQ(sized.animationSide(), 20);
    ASSERT_TRUE(sized.animation()->isLoaded()) << "the animation resource is missing or unreadable";
    EXPECT_GT(sized.animation()->frameCount(), 10u);
    EXPECT_TRUE(sized.animation()->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Two frames of the loop differ, and each has drawn pixels.
    const QImage a = sized.animation()->renderFrame(0, 64);
    const QImage b = sized.animation()->renderFrame(sized.animation()->frameCount() / 3, 64);
    EXPECT_NE(a, b);
    EXPECT_GT(a.pixelColor(32 - 12, 32 - 12).alpha(), 0);
}

// What follows the fonts alone has nothing to do when only the colours change, and a widget out
// of sight takes a new text size once, when it is shown again: a theme change with forty long
// editors and a list of thousands of cards behind the page laid them all out again.
TEST_F(KitWidgets, WhatFollowsTheTextSizeSkipsAThemeAndWaitsWhileHidden) {
    QWidget window;
    auto *shown = new QWidget(&window);
    auto *hidden = new QWidget(&window);
    hidden->hide();
    window.show();
    int shownRuns = 0;
    int hiddenRuns = 0;
    double hiddenScale = 0;
    VeskStyle::followTextSize(shown, [&] { ++shownRuns; });
    VeskStyle::followTextSize(hidden, [&] {
        ++hiddenRuns;
        hiddenScale = VeskTextScale::factor();
    });
    EXPECT_EQ(shownRuns, 1);
    EXPECT_EQ(hiddenRuns, 1);

    defaults().setString(VeskSettings::appearanceModeKey, QStringLiteral("dark"));
    defaults().setString(VeskSettings::colorThemeKey, QStringLiteral("mono"));
    EXPECT_EQ(shownRuns, 1) << "a change of colours alone";
    EXPECT_EQ(hiddenRuns, 1);

    defaults().setNumber(VeskSettings::textScaleKey, 1.2);
    defaults().setNumber(VeskSettings::textScaleKey, 1.5);
    EXPECT_EQ(shownRuns, 3);
    EXPECT_EQ(hiddenRuns, 1) << "hidden, it waits";
    hidden->show();
    EXPECT_EQ(hiddenRuns, 2) << "two changes taken at once";
    EXPECT_EQ(hiddenScale, 1.5);
    hidden->hide();
    hidden->show();
    EXPECT_EQ(hiddenRuns, 2) << "shown again without a change";

    // Hidden with its page, not only by itself.
    window.hide();
    defaults().setNumber(VeskSettings::textScaleKey, 1.0);
    EXPECT_EQ(shownRuns, 3);
    window.show();
    EXPECT_EQ(shownRuns, 4);
    EXPECT_EQ(hiddenRuns, 3);
}

TEST_F(KitWidgets, DisabledButtonsNeverLookPressed) {
    VeskFilledButton filled(QStringLiteral("저장"), 28);
    filled.setEnabled(false);
    filled.setDown(true);
    EXPECT_FALSE(filled.looksPressed());
    filled.setEnabled(true);
    EXPECT_TRUE(filled.looksPressed());
}

TEST_F(KitWidgets, FloatingTabBarAccessoryFollowsTheSelectedTab) {
    QList<FloatingTabItem> items;
    for (int i = 0; i < 3; ++i)
        items.append({i, QStringLiteral("탭 %1").arg(i), QStringLiteral("folder"), std::nullopt, false});
    auto *accessory = new VeskSubMenuBar({{QStringLiteral("하위"), QStringLiteral("folder"), false}}, 0, true);
    FloatingTabBar bar(items, 1, accessory);
    bar.resize(bar.sizeHint());
    bar.show();
    EXPECT_TRUE(accessory->isVisible());
    EXPECT_EQ(bar.buttonRect(1).width(), VeskTextScale::scaledHeight(40)) << "no title beside an accessory";
    EXPECT_GT(accessory->geometry().left(), bar.buttonRect(1).right());
    EXPECT_LT(accessory->geometry().right(), bar.buttonRect(2).left());

    // While a click waits for its commit the clicked tab widens; the accessory stays with the
    // caller's tab until the caller follows.
    clickAt(&bar, bar.buttonRect(0));
    EXPECT_GT(bar.buttonRect(0).width(), VeskTextScale::scaledHeight(40));
    EXPECT_GT(accessory->geometry().left(), bar.buttonRect(1).right());
    bar.setSelected(0);
    EXPECT_TRUE(accessory->isVisible());
    EXPECT_LT(accessory->geometry().left(), bar.buttonRect(1).left());
}

TEST(WidthCapFloor, TheFloorIsAMinimumHintThatTheChildsOwnNeedAndTheCapBound) {
    struct Case {
        int childMinimum;
        int cap;
        int floor;
        bool keepsChild;
        int minimum;
    };
    const Case cases[] = {
        {100, QWIDGETSIZE_MAX, 300, true, 300}, // a narrow child still gets the floor
        {400, QWIDGETSIZE_MAX, 300, true, 400}, // a child that needs more (larger text) raises it
        {700, 600, 300, true, 600},             // never past the cap
        {100, QWIDGETSIZE_MAX, 0, true, 100},   // no floor: the child's own minimum
        {400, QWIDGETSIZE_MAX, 300, false, 300}, // not keeping the child: the floor alone
    };
    for (const Case &c : cases) {
        auto *child = new QWidget;
        auto *row = new QHBoxLayout(child);
        row->setContentsMargins(0, 0, 0, 0);
        auto *content = new QWidget(child);
        content->setFixedSize(c.childMinimum, 20);
        row->addWidget(content);
        WidthCap cap(child, c.cap, nullptr);
        cap.setKeepsChildMinimum(c.keepsChild);
        cap.setFloorWidth(c.floor);
        EXPECT_EQ(cap.minimumSizeHint().width(), c.minimum) << c.childMinimum << " " << c.floor;
    }

    // In a row with a greedy neighbour, the floor holds where a layout would squeeze the cap.
    QWidget host;
    auto *row = new QHBoxLayout(&host);
    row->setContentsMargins(0, 0, 0, 0);
    auto *child = new QWidget;
    (new QHBoxLayout(child))->addWidget(new QWidget(child));
    auto *cap = new WidthCap(child, QWIDGETSIZE_MAX, &host);
    cap->setKeepsChildMinimum(true);
    cap->setFloorWidth(250);
    row->addWidget(cap, 1);
    auto *neighbour = new QWidget(&host);
    neighbour->setMinimumWidth(100);
    neighbour->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(neighbour, 5);
    host.resize(300, 100);
    host.show();
    row->activate();
    EXPECT_GE(cap->width(), 250);
    cap->setFloorWidth(150);
    row->activate();
    EXPECT_LT(cap->width(), 250); // lowered, the floor gives way to the neighbour's stretch again
}

TEST_F(KitWidgets, WrappedLabelBreaksAtItsLineBreaks) {
    // A text that says "first this.\nthen that." shows two lines however wide the label is.
    VeskLabel one(QStringLiteral("불러온 프로파일이 없습니다."), 12.5, QFont::Normal, VeskColor::ink);
    VeskLabel two(QStringLiteral("불러온 프로파일이 없습니다.\n불러오기를 누르세요."), 12.5, QFont::Normal, VeskColor::ink);
    one.setWrap(true);
    two.setWrap(true);
    EXPECT_GT(two.heightForWidth(2000), one.heightForWidth(2000));
    EXPECT_EQ(two.heightForWidth(2000), two.heightForWidth(1000));
    two.resize(2000, two.heightForWidth(2000));
    EXPECT_FALSE(two.isCut());
}

// A one-line label its layout gives whatever width there is takes the same room whatever it says:
// a new text repaints it without laying its row out again. One that asks for its text's width
// still does.
TEST_F(KitWidgets, OnlyALabelWhoseWidthCountsAsksItsLayoutAgainForANewText) {
    const struct {
        QSizePolicy::Policy horizontal;
        bool wrap;
        bool laidOutAgain;
    } cases[] = {{QSizePolicy::Ignored, false, false},
                 {QSizePolicy::Preferred, false, true},
                 {QSizePolicy::Ignored, true, true}};
    for (const auto &c : cases) {
        QWidget row;
        auto *line = new QHBoxLayout(&row);
        auto *label = new VeskLabel(QStringLiteral("1.png"), 11, QFont::Normal, VeskColor::ink, &row);
        label->setElide(Qt::ElideMiddle);
        label->setWrap(c.wrap);
        label->setSizePolicy(c.horizontal, label->sizePolicy().verticalPolicy());
        line->addWidget(label);
        row.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        struct LayoutRequests : QObject {
            int count = 0;
            bool eventFilter(QObject *, QEvent *event) override {
                if (event->type() == QEvent::LayoutRequest) ++count;
                return false;
            }
        } requests;
        row.installEventFilter(&requests);
        label->setText(QStringLiteral("스크린샷 새 홈 화면 - 아주 긴 이름.png"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        row.removeEventFilter(&requests);
        EXPECT_EQ(requests.count > 0, c.laidOutAgain) << int(c.horizontal) << " wrap " << c.wrap;
    }
}

// A row's delegate paints the badge with a painter that still holds the brush of what it drew
// before (the row's dot): the badge stays its light fill with the text readable on it.
TEST_F(KitWidgets, ExpiryBadgePaintedIntoARowKeepsItsLightFill) {
    const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    for (const QDateTime &expiry : {now.addDays(-1), now.addDays(3)}) {
        QImage image(240, 60, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setBrush(Qt::black);
        const double width = ExpiryBadge::paint(painter, 10, 30, expiry, now);
        painter.end();
        ASSERT_GT(width, 0) << expiry.toString().toStdString();
        // Inside the badge, left of its text.
        EXPECT_GT(image.pixelColor(13, 30).lightness(), 200) << expiry.toString().toStdString();
    }
}

// The kit's buttons answer Return and Enter as they answer Space: an outline button such as 「새 키」
// took only Space, so a screen reader's user pressing Return heard nothing happen.
TEST(KitButtons, ReturnEnterAndSpacePressTheButtonTheKeysAreOn) {
    const struct {
        Qt::Key key;
        bool enabled;
        int clicks;
    } cases[] = {{Qt::Key_Return, true, 1}, {Qt::Key_Enter, true, 1}, {Qt::Key_Space, true, 1}, {Qt::Key_Return, false, 0}};
    for (const auto &c : cases) {
        QWidget window;
        auto *outline = new VeskOutlineButton(QStringLiteral("새 키"), false, 32, &window);
        auto *filled = new VeskFilledButton(QStringLiteral("저장"), 32, &window);
        window.show();
        for (VeskButtonBase *button : {static_cast<VeskButtonBase *>(outline), static_cast<VeskButtonBase *>(filled)}) {
            button->setEnabled(c.enabled);
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            button->setFocus();
            QTest::keyClick(button, c.key);
            EXPECT_EQ(clicked.size(), c.clicks) << button->text().toStdString() << " key " << c.key << " enabled " << c.enabled;
        }
    }
}
