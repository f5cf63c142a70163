#include "platform/Defaults.h"
#include "platform/GuiThread.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

TEST(GuiThread, TellsTheApplicationThreadFromWorkers) {
    EXPECT_TRUE(GuiThread::isCurrent());
    bool onWorker = true;
    std::thread([&] { onWorker = GuiThread::isCurrent(); }).join();
    EXPECT_FALSE(onWorker);
}

TEST(GuiThread, TheSettingsStoreRefusesChangesFromOtherThreads) {
#ifdef QT_NO_DEBUG
    GTEST_SKIP() << "the assertion is part of debug builds only";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("defaults.json")));
    defaults.setString(QStringLiteral("key"), QStringLiteral("value"));
    EXPECT_DEATH(std::thread([&] { defaults.setString(QStringLiteral("key"), QStringLiteral("other")); }).join(),
                 "off the GUI thread");
    EXPECT_DEATH(std::thread([&] { defaults.remove(QStringLiteral("key")); }).join(), "off the GUI thread");
    // Reading from a worker stays allowed.
    QString read;
    std::thread([&] { read = defaults.string(QStringLiteral("key")); }).join();
    EXPECT_EQ(read, QStringLiteral("value"));
}
