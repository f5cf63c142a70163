#include "kit/VeskSymbolMap.h"
#include "ui/VeskSymbol.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

struct Coverage {
    int inked = 0;       // pixels with any opacity
    bool oneHue = true;  // every inked pixel carries the requested colour
};

Coverage coverageOf(const QString &name, const QColor &color, QFont::Weight weight = QFont::Medium) {
    const QImage image = VeskSymbol::pixmap(name, 32, color, weight, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    Coverage c;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0)
                continue;
            ++c.inked;
            if (pixel.alpha() > 128 && (std::abs(pixel.red() - color.red()) > 2 || std::abs(pixel.green() - color.green()) > 2 ||
                                        std::abs(pixel.blue() - color.blue()) > 2))
                c.oneHue = false;
        }
    }
    return c;
}

} // namespace

TEST(SymbolTable, BindsEveryNameOnceToAnIconThatIsVendored) {
    EXPECT_TRUE(VeskSymbol::tableProblems().isEmpty()) << VeskSymbol::tableProblems().join(u'\n').toStdString();
    const QStringList names = VeskSymbol::names();
    ASSERT_GE(names.size(), 40);
    QFile license(QStringLiteral(DOVENRIK_SOURCE_DIR "/resources/symbols/LICENSE"));
    ASSERT_TRUE(license.open(QIODevice::ReadOnly)) << "the icon set's licence travels with its icons";
    EXPECT_TRUE(license.readAll().startsWith("MIT License"));
    for (const QString &name : names) {
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/symbols/tabler/%1.svg").arg(VeskSymbol::iconFor(name))))
            << name.toStdString() << " -> " << VeskSymbol::iconFor(name).toStdString();
        // Drawn in the caller's colour and nothing else: the palette tints every symbol.
        const Coverage c = coverageOf(name, QColor(0xE0, 0x12, 0x6B));
        EXPECT_GT(c.inked, 20) << name.toStdString();
        EXPECT_TRUE(c.oneHue) << name.toStdString();
    }
    EXPECT_TRUE(VeskSymbol::unknownNames().isEmpty());
}

TEST(SymbolTable, ANameBoundTwiceOrAMalformedLineIsReportedAndTheFirstBindingKept) {
    const VeskSymbolMap map = VeskSymbolMap::parse(QStringLiteral("# comment\n"
                                                                  "trash   outline/trash\n"
                                                                  "\n"
                                                                  "checklist outline/checklist\r\n"
                                                                  "trash   outline/trash-x\n"
                                                                  "folder  folder.svg\n"
                                                                  "key\n"));
    ASSERT_EQ(map.problems().size(), 3) << map.problems().join(u'\n').toStdString();
    EXPECT_EQ(map.problems()[0], QStringLiteral("line 5: \"trash\" is already bound on line 2"));
    EXPECT_TRUE(map.problems()[1].startsWith(QStringLiteral("line 6:")));
    EXPECT_TRUE(map.problems()[2].startsWith(QStringLiteral("line 7:")));
    EXPECT_EQ(map.iconFor(QStringLiteral("trash")), QStringLiteral("outline/trash"));
    EXPECT_EQ(map.iconFor(QStringLiteral("checklist")), QStringLiteral("outline/checklist"));
    EXPECT_FALSE(map.contains(QStringLiteral("folder")));
    EXPECT_EQ(map.bindings().size(), 2);
}

TEST(SymbolTable, HeavierWeightsInkMoreAndUnknownNamesAreRemembered) {
    const QColor ink(20, 20, 43);
    EXPECT_GT(coverageOf(QStringLiteral("trash"), ink, QFont::Bold).inked,
              coverageOf(QStringLiteral("trash"), ink, QFont::Normal).inked);
    // An unbound name still draws something (a small square), so a layout keeps its shape,
    // and the screen tests see the name.
    EXPECT_GT(coverageOf(QStringLiteral("no.such.symbol"), ink).inked, 0);
    EXPECT_TRUE(VeskSymbol::unknownNames().contains(QStringLiteral("no.such.symbol")));
}
