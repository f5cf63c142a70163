#include "support/kit/KitSettingsFixture.h"

#include "kit/VeskAppearance.h"
#include "kit/VeskColorTheme.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"

#include <QSignalSpy>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <limits>

TEST(VeskTextScale, SnapsToNearestStepLowerOnTies) {
    const struct {
        double value, step;
    } cases[] = {
        {1.0, 1.0},   {1.05, 1.0},  {1.425, 1.35}, {1.3, 1.35}, {0.0, 0.85}, {-2.0, 0.85}, {3.0, 1.5},
        {0.885, 0.85}, {0.93, 0.92}, {1.15, 1.1},  {1.16, 1.2}, {1.5, 1.5},
        {std::numeric_limits<double>::infinity(), 0.85},
        {-std::numeric_limits<double>::infinity(), 0.85},
        {std::numeric_limits<double>::quiet_NaN(), 0.85},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VeskTextScale::snapped(c.value), c.step) << c.value;
}

TEST(VeskTextScale, StepsAndPercentText) {
    const struct {
        int count;
        double value, result;
    } steps[] = {
        {1, 1.5, 1.5}, {-1, 0.85, 0.85}, {1, 1.04, 1.1}, {10, 1.0, 1.5}, {-1, 1.0, 0.92},
        {-10, 1.35, 0.85}, {0, 1.3, 1.35}, {std::numeric_limits<int>::max(), 1.0, 1.5},
        {std::numeric_limits<int>::min(), 1.0, 0.85},
    };
    for (const auto &c : steps)
        EXPECT_EQ(VeskTextScale::stepped(c.count, c.value), c.result) << c.count << " from " << c.value;

    const struct {
        double value;
        const char *text;
    } percents[] = {{1.0, "100%"}, {1.04, "100%"}, {0.92, "92%"}, {0.85, "85%"}, {1.35, "135%"}, {1.1, "110%"}};
    for (const auto &c : percents)
        EXPECT_EQ(VeskTextScale::percentText(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(VeskTextScale, ScaledHeightsRoundHalfAwayFromZero) {
    const struct {
        double height, factor;
        int result;
    } cases[] = {{28, 1.5, 42}, {28, 0.85, 24}, {36, 1.2, 43}, {30, 1.2, 36}, {36, 0.85, 31},
                 {30, 0.85, 26}, {32, 1.35, 43}, {400, 1.35, 540}, {110, 0.92, 101}};
    for (const auto &c : cases)
        EXPECT_EQ(VeskTextScale::scaledHeight(c.height, c.factor), c.result) << c.height << " x " << c.factor;
}

using VeskTextScaleSetting = KitSettingsTest;

TEST_F(VeskTextScaleSetting, ReadsStoredNumberAndFollowsChanges) {
    EXPECT_EQ(VeskTextScale::factor(), 1.0) << "missing key";
    defaults().setString(VeskSettings::textScaleKey, QStringLiteral("1.2"));
    EXPECT_EQ(VeskTextScale::factor(), 1.0) << "a string is not a number";
    defaults().setNumber(VeskSettings::textScaleKey, 1.3);
    EXPECT_EQ(VeskTextScale::factor(), 1.35);
    defaults().setNumber(VeskSettings::textScaleKey, 3);
    EXPECT_EQ(VeskTextScale::factor(), 1.5);
    defaults().setNumber(VeskSettings::textScaleKey, -1);
    EXPECT_EQ(VeskTextScale::factor(), 0.85);
}

TEST_F(VeskTextScaleSetting, AChangeOfAnyKeyRestylesOnlyForAppearanceKeys) {
    QSignalSpy style(&VeskSettings::instance(), &VeskSettings::styleChanged);
    defaults().setNumber(QStringLiteral("unrelated"), 1);
    EXPECT_EQ(style.count(), 0);
    defaults().setNumber(VeskSettings::textScaleKey, 1.2);
    defaults().setString(VeskSettings::colorThemeKey, QStringLiteral("blackWhite"));
    defaults().setString(VeskSettings::appearanceModeKey, QStringLiteral("dark"));
    EXPECT_EQ(style.count(), 3);
}

using VeskColorThemeSetting = KitSettingsTest;

TEST_F(VeskColorThemeSetting, OnlyExactBlackWhiteLeavesTheBrand) {
    EXPECT_TRUE(VeskColorThemes::isBrand()) << "missing key";
    const struct {
        const char *stored;
        bool brand;
    } cases[] = {{"blackWhite", false}, {"BlackWhite", true}, {"", true}, {"dovenrik", true}, {"mono", true}};
    for (const auto &c : cases) {
        defaults().setString(VeskSettings::colorThemeKey, QString::fromLatin1(c.stored));
        EXPECT_EQ(VeskColorThemes::isBrand(), c.brand) << c.stored;
    }
}

TEST(VeskColorTheme, RawValuesAndCaseOrder) {
    EXPECT_EQ(VeskColorThemes::allCases(), (QList<VeskColorTheme>{VeskColorTheme::blackWhite, VeskColorTheme::dovenrik}));
    for (VeskColorTheme theme : VeskColorThemes::allCases())
        EXPECT_EQ(VeskColorThemes::fromRawValue(VeskColorThemes::rawValue(theme)), theme);
    EXPECT_FALSE(VeskColorThemes::fromRawValue(QStringLiteral("Dovenrik")));
    EXPECT_EQ(VeskColorThemes::displayName(VeskColorTheme::blackWhite), QStringLiteral("Black & White"));
}

TEST_F(VeskColorThemeSetting, PaletteResolvesFromAppearanceAndTheme) {
    const struct {
        const char *theme, *mode;
        bool systemDark;
        VeskColor color;
        QRgb expected;
    } cases[] = {
        {"blackWhite", "dark", false, VeskColor::accent, 0xFFF4F4F4},
        {"blackWhite", "dark", false, VeskColor::onAccent, 0xFF111111},
        {"dovenrik", "light", true, VeskColor::accent, 0xFF0089C4},
        {"dovenrik", "system", true, VeskColor::accent, 0xFFFF4FA0},
        {"dovenrik", "system", false, VeskColor::canvas, 0xFFF6F5FB},
        {"blackWhite", "light", false, VeskColor::ok, 0xFF1F8A4C},   // fixed colours ignore the theme
        {"blackWhite", "dark", false, VeskColor::bad, 0xFFE07070},
        {"blackWhite", "light", false, VeskColor::lime, 0xFF1F7A4C},
        {"dovenrik", "bogus", false, VeskColor::slate, 0xFF6B6B8A},  // unknown mode follows the system
        {"dovenrik", "light", false, VeskColor::hairline, qRgba(0x14, 0x14, 0x2B, 20)},
        {"blackWhite", "dark", false, VeskColor::hairlineStrong, qRgba(255, 255, 255, 41)},
    };
    for (const auto &c : cases) {
        defaults().setString(VeskSettings::colorThemeKey, QString::fromLatin1(c.theme));
        defaults().setString(VeskSettings::appearanceModeKey, QString::fromLatin1(c.mode));
        VeskSettings::instance().setSystemPrefersDarkOverride(c.systemDark);
        EXPECT_EQ(VeskPalette::resolve(c.color).rgba(), c.expected) << c.theme << " " << c.mode << " " << int(c.color);
    }
}

TEST_F(VeskColorThemeSetting, WebPaletteFollowsTheTheme) {
    EXPECT_EQ(VeskColorThemes::currentWebPalette().button, QStringLiteral("#0089C4"));
    defaults().setString(VeskSettings::colorThemeKey, QStringLiteral("blackWhite"));
    const VeskWebPalette web = VeskColorThemes::currentWebPalette();
    EXPECT_EQ(web.button, QStringLiteral("#111"));
    EXPECT_EQ(web.buttonDark, QStringLiteral("#f5f5f7"));
    EXPECT_EQ(web.codeDark, QStringLiteral("#2a2a2c"));
}

TEST(VeskAppearance, StoredModes) {
    EXPECT_EQ(VeskAppearance::forcedDark(QStringLiteral("dark")), true);
    EXPECT_EQ(VeskAppearance::forcedDark(QStringLiteral("light")), false);
    EXPECT_EQ(VeskAppearance::forcedDark(QStringLiteral("system")), std::nullopt);
    EXPECT_EQ(VeskAppearance::forcedDark(QStringLiteral("Dark")), std::nullopt);
}

TEST_F(VeskTextScaleSetting, ReadsFromWorkerThreadsSeeTheStoredScale) {
    defaults().setNumber(VeskSettings::textScaleKey, 1.2);
    EXPECT_EQ(VeskTextScale::factor(), 1.2);
    // Colour providers and layout code may read from any thread; the cache answers there too.
    const double fromWorker = QtConcurrent::run([] { return VeskTextScale::factor(); }).result();
    EXPECT_EQ(fromWorker, 1.2);
    const bool brandFromWorker = QtConcurrent::run([] { return VeskColorThemes::isBrand(); }).result();
    EXPECT_TRUE(brandFromWorker);
}
