#include "app/WindowHeightGuard.h"

#include <gtest/gtest.h>

namespace {

class FakeWindow : public GuardedWindow {
public:
    QRectF currentFrame{100, 50, 1280, 860};
    double minimumHeight = 600;
    bool liveResize = false, fullScreen = false, zoomed = false;
    WindowHeightGuard *guard = nullptr;
    int setFrameCalls = 0;

    QRectF frame() const override { return currentFrame; }
    void setFrame(const QRectF &frame) override {
        ++setFrameCalls;
        currentFrame = frame;
        guard->windowDidResize();  // the re-entrant notification the guard's own change causes
    }
    bool inLiveResize() const override { return liveResize; }
    bool isFullScreen() const override { return fullScreen; }
    bool isZoomed() const override { return zoomed; }
    double minimumFrameHeight() const override { return minimumHeight; }

    // The content asks for more height by itself.
    void grow(double height, double width = -1) {
        currentFrame.setHeight(height);
        if (width >= 0)
            currentFrame.setWidth(width);
        guard->windowDidResize();
    }
};

struct GuardFixture {
    qint64 now = 1'000'000;
    QStringList log;
    WindowHeightGuard guard;
    FakeWindow window;
    GuardFixture() {
        guard.setClock([this] { return now; });
        guard.setLogSink([this](const QString &line) { log << line; });
        window.guard = &guard;
        guard.attach(&window);
        guard.arm(QStringLiteral("ios/build/build/library/store-home/play-home"));
        now += 1000;
    }
};

} // namespace

TEST(WindowHeightGuard, UndoesGrowthWhileArmedKeepingTheTopEdge) {
    GuardFixture f;
    f.window.grow(1000);
    EXPECT_EQ(f.window.currentFrame, QRectF(100, 50, 1280, 860));
    EXPECT_EQ(f.guard.settledFrame(), QRectF(100, 50, 1280, 860));
    ASSERT_EQ(f.log.size(), 1);
    EXPECT_EQ(f.log.first(), QStringLiteral("창 높이가 저절로 늘어 되돌림 860 → 1000 → 860 (화면 ios/build/build/library/store-home/play-home)"));
}

TEST(WindowHeightGuard, RestoresToTheMinimumHeightOrNotAtAll) {
    const struct {
        double minimum;
        double expectedHeight;
        bool restored;
    } cases[] = {{950, 950, true}, {999.7, 1000, false}, {600, 860, true}};
    for (const auto &c : cases) {
        GuardFixture f;
        f.window.minimumHeight = c.minimum;
        f.window.grow(1000);
        EXPECT_EQ(f.window.currentFrame.height(), c.expectedHeight) << c.minimum;
        ASSERT_EQ(f.log.size(), 1);
        EXPECT_EQ(f.log.first().contains(QStringLiteral("되돌리지 않음")), !c.restored) << c.minimum;
        EXPECT_EQ(f.guard.settledFrame().height(), c.expectedHeight) << c.minimum;
    }
}

TEST(WindowHeightGuard, AcceptsSmallGrowthWidthChangesAndUserResizesSilently) {
    GuardFixture a;
    a.window.grow(860.4);
    EXPECT_EQ(a.window.currentFrame.height(), 860.4);
    GuardFixture b;
    b.window.grow(1000, 1280.5);
    EXPECT_EQ(b.window.currentFrame.height(), 1000);
    for (int mode = 0; mode < 4; ++mode) {
        GuardFixture c;
        if (mode == 0) c.window.liveResize = true;
        if (mode == 1) c.window.fullScreen = true;
        if (mode == 2) c.window.zoomed = true;
        if (mode == 3) c.guard.fullScreenWillChange();
        c.window.grow(1000);
        EXPECT_EQ(c.window.currentFrame.height(), 1000) << mode;
        EXPECT_EQ(c.guard.settledFrame().height(), 1000) << mode;
        EXPECT_TRUE(c.log.isEmpty()) << mode;
    }
    EXPECT_TRUE(a.log.isEmpty());
    EXPECT_TRUE(b.log.isEmpty());
}

TEST(WindowHeightGuard, RestoresAtMostThreeTimesInTwoSeconds) {
    GuardFixture f;
    for (int i = 0; i < 4; ++i) {
        f.window.grow(1000 + i);
        f.now += 100;
    }
    EXPECT_EQ(f.window.setFrameCalls, 3);
    EXPECT_EQ(f.window.currentFrame.height(), 1003);
    EXPECT_TRUE(f.log.last().contains(QStringLiteral("되돌리지 않음")));
    // Once the oldest restore is 2 s old, the guard acts again.
    f.now += 2000;
    f.window.grow(1100);
    EXPECT_EQ(f.window.currentFrame.height(), 1003);
}

TEST(WindowHeightGuard, IsDisarmedBeforeTheFirstArmAndFourSecondsAfterIt) {
    GuardFixture f;
    f.now += 3000;  // 4 s after arm
    f.window.grow(1000);
    EXPECT_EQ(f.window.currentFrame.height(), 1000);
    ASSERT_EQ(f.log.size(), 1);
    EXPECT_EQ(f.log.first(), QStringLiteral("창 높이가 저절로 늘었다 860 → 1000 (화면 ios/build/build/library/store-home/play-home) — 되돌리지 않음"));

    qint64 now = 5000;
    QStringList log;
    WindowHeightGuard fresh;
    fresh.setClock([&] { return now; });
    fresh.setLogSink([&](const QString &l) { log << l; });
    FakeWindow window;
    window.guard = &fresh;
    fresh.attach(&window);
    window.grow(1000);
    EXPECT_EQ(window.currentFrame.height(), 1000);
    EXPECT_EQ(log.size(), 1);
}

TEST(WindowHeightGuard, MovesKeepingTheSizeUpdateTheSettledOrigin) {
    GuardFixture f;
    f.window.currentFrame.moveTo(300, 200);
    f.guard.windowDidMove();
    EXPECT_EQ(f.guard.settledFrame(), QRectF(300, 200, 1280, 860));
    f.window.currentFrame = QRectF(0, 0, 1000, 700);
    f.guard.windowDidMove();
    EXPECT_EQ(f.guard.settledFrame(), QRectF(300, 200, 1280, 860));
}

TEST(WindowHeightGuard, AttachingTheSameWindowTwiceIsOneAttachment) {
    GuardFixture f;
    f.guard.attach(&f.window);
    EXPECT_EQ(f.guard.attachCount(), 1);
    FakeWindow other;
    other.guard = &f.guard;
    f.guard.attach(&other);
    EXPECT_EQ(f.guard.attachCount(), 2);
    EXPECT_EQ(f.guard.window(), &other);
}
