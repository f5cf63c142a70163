// The device lists the install popover shows.
#include "JobQueueFixture.h"
#include "platform/SyncWait.h"

#include <gtest/gtest.h>

TEST(IPAJobQueue, DeviceListsAreSharedAndReportMissingTools) {
    QueueFixture f;
    f.installer->listingGate.hold();
    // Two callers while one listing runs share it.
    std::optional<QList<DeviceInfo>> a, b;
    auto first = [&]() -> QCoro::Task<void> { a = co_await f.queue->loadDevices(AppPlatform::ios); };
    auto second = [&]() -> QCoro::Task<void> { b = co_await f.queue->loadDevices(AppPlatform::ios); };
    auto t1 = first();
    ASSERT_TRUE(waitFor([&] { return f.installer->listings == 1; }));
    auto t2 = second();
    EXPECT_TRUE(f.queue->isListingDevices(AppPlatform::ios));
    f.installer->listingGate.release();
    ASSERT_TRUE(waitFor([&] { return a && b; }));
    EXPECT_EQ(*a, f.installer->iosDevices);
    EXPECT_EQ(*b, f.installer->iosDevices);
    EXPECT_EQ(f.installer->listings, 1);
    EXPECT_FALSE(f.queue->isListingDevices(AppPlatform::ios));

    // No SDK anywhere: nothing runs, the reason is published.
    const auto android = SyncWait::run(f.queue->loadDevices(AppPlatform::android));
    EXPECT_TRUE(android.isEmpty());
    EXPECT_EQ(f.queue->deviceListError(AppPlatform::android),
              QStringLiteral("Android SDK 를 찾지 못했습니다. 앱 빌드 › 도구 › Android SDK 에서 SDK 경로를 확인하세요."));
    EXPECT_EQ(f.installer->listings, 1);
    f.sdk->sdk = "/opt/sdk";
    EXPECT_EQ(SyncWait::run(f.queue->loadDevices(AppPlatform::android)), f.installer->androidDevices);
    EXPECT_FALSE(f.queue->deviceListError(AppPlatform::android));

    // A hung device tool is given up after the time-out.
    f.installer->hangListing = true;
    std::optional<QList<DeviceInfo>> hung;
    auto third = [&]() -> QCoro::Task<void> { hung = co_await f.queue->loadDevices(AppPlatform::ios); };
    auto t3 = third();
    ASSERT_TRUE(waitFor([&] { return f.installer->listings == 3; }));
    f.timers->advance(399ms);
    deliverPosted();
    EXPECT_TRUE(f.queue->isListingDevices(AppPlatform::ios));
    f.timers->advance(1ms);
    ASSERT_TRUE(waitFor([&] { return hung.has_value(); }));
    EXPECT_TRUE(hung->isEmpty());
    EXPECT_TRUE(f.queue->deviceListError(AppPlatform::ios)->contains("안에 받지 못했습니다"));
}

TEST(IPAJobQueue, AListingOutlivedByItsQueueEndsWithoutBlockingTheEventLoop) {
    auto f = std::make_unique<QueueFixture>();
    f->sdk->sdk = "/opt/sdk";
    f->installer->listingGate.hold();
    std::optional<QList<DeviceInfo>> devices;
    auto listing = [&devices](IPAJobQueue &queue) -> QCoro::Task<void> {
        devices = co_await queue.loadDevices(AppPlatform::android);
    };
    auto running = listing(*f->queue);
    ASSERT_TRUE(waitFor([&] { return f->installer->listings == 1; }));
    // The queue goes while the listing runs and the event loop goes on, as when the program quits.
    f.reset();
    ASSERT_TRUE(waitFor([&] { return devices.has_value(); })) << "the caller was never resumed";
}
