#include "app/TextSizeCommands.h"
#include "platform/Defaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(TextSizeCommands, StepFromTheSnappedScaleAndDisableAtTheirTargets) {
    const struct {
        std::optional<double> stored;
        double afterLarger, afterSmaller;
        bool canEnlarge, canShrink, canReset;
    } cases[] = {
        {std::nullopt, 1.1, 0.92, true, true, false},
        {1.04, 1.1, 0.92, true, true, false},
        {0.95, 1.0, 0.85, true, true, true},
        {1.5, 1.5, 1.35, false, true, true},
        {0.85, 0.92, 0.85, true, false, true},
        {1.35, 1.5, 1.2, true, true, true},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        Defaults defaults(dir.filePath(QStringLiteral("d.json")));
        auto restore = [&] {
            if (c.stored)
                defaults.setNumber(QStringLiteral("Dovenrik.textScale"), *c.stored);
            else
                defaults.remove(QStringLiteral("Dovenrik.textScale"));
        };
        restore();
        const double label = c.stored.value_or(-1);
        EXPECT_EQ(TextSizeCommands::canEnlarge(defaults), c.canEnlarge) << label;
        EXPECT_EQ(TextSizeCommands::canShrink(defaults), c.canShrink) << label;
        EXPECT_EQ(TextSizeCommands::canReset(defaults), c.canReset) << label;
        TextSizeCommands::larger(defaults);
        EXPECT_DOUBLE_EQ(defaults.number(QStringLiteral("Dovenrik.textScale")), c.afterLarger) << label;
        restore();
        TextSizeCommands::smaller(defaults);
        EXPECT_DOUBLE_EQ(defaults.number(QStringLiteral("Dovenrik.textScale")), c.afterSmaller) << label;
        TextSizeCommands::reset(defaults);
        EXPECT_DOUBLE_EQ(defaults.number(QStringLiteral("Dovenrik.textScale")), 1.0) << label;
    }
}
