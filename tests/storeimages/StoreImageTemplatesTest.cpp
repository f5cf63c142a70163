#include "storeimages/views/StoreImageTemplates.h"
#include "platform/PlatformWords.h"

#include <QTest>

#include <gtest/gtest.h>

TEST(StoreImageTemplates, framesTakeTheShapeOfThePicture) {
    const struct {
        double aspect;
        QSizeF size;
    } cases[] = {
        {9.0 / 19.5, {300 * 9.0 / 19.5, 300}},
        {0.95, {200, 200}},
        {1.0, {200, 200}},
        {1.05, {200, 200}},
        {16.0 / 9.0, {360, 202.5}},
        {1.9, {360, 360 / 1.9}},
        {1024.0 / 500.0, {440, 440 / (1024.0 / 500.0)}},
    };
    for (const auto &c : cases) {
        const StoreImageTemplates::Frame frame = StoreImageTemplates::frameSize(c.aspect, 0.05);
        EXPECT_DOUBLE_EQ(frame.size.width(), c.size.width()) << c.aspect;
        EXPECT_DOUBLE_EQ(frame.size.height(), c.size.height()) << c.aspect;
        EXPECT_DOUBLE_EQ(frame.cornerRadius, std::min(c.size.width(), c.size.height()) * 0.05) << c.aspect;
    }
    EXPECT_DOUBLE_EQ(StoreImageTemplates::frameSize(1.0, 0.2).cornerRadius, 40);
}

TEST(StoreImageTemplates, aClickOpensThePickerOnlyWhenEnabled) {
    int opened = 0;
    StoreImageTemplates row(
        9.0 / 16.0, 4, 0.05, [](int n) { return QStringLiteral("스크린샷 %1").arg(n); }, QStringLiteral("1080×1920"),
        true, [&] { ++opened; });
    row.resize(600, row.height());
    row.show();
    ASSERT_EQ(row.frames().size(), 4);
    EXPECT_EQ(row.frames()[0]->title(), QStringLiteral("스크린샷 1"));
    EXPECT_EQ(row.frames()[3]->title(), QStringLiteral("스크린샷 4"));
    EXPECT_EQ(row.frames()[0]->toolTip(),
              QStringLiteral("눌러서 파일 고르기 — %1에서 끌어다 놓아도 됩니다").arg(PlatformWords::fileManagerName()));
    QTest::mouseClick(row.frames()[0], Qt::LeftButton);
    EXPECT_EQ(opened, 1);

    StoreImageTemplates off(1.0, 1, 0.2, [](int) { return QStringLiteral("아이콘"); }, QStringLiteral("512×512"), false,
                            [&] { ++opened; });
    off.show();
    ASSERT_EQ(off.frames().size(), 1);
    StoreImageTemplate *frame = off.frames().first();
    EXPECT_FALSE(frame->isEnabled());
    EXPECT_TRUE(frame->toolTip().isEmpty());
    EXPECT_DOUBLE_EQ(frame->cornerRadius(), 40);
    QTest::mouseClick(frame, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(frame->isHighlighted());
}

TEST(StoreImageTemplates, noFramesLeaveAnEmptyRow) {
    StoreImageTemplates row(1.6, 0, 0.05, {}, QString(), true, {});
    EXPECT_TRUE(row.frames().isEmpty());
}
