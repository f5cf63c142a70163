#include "platform/BusyGate.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

TEST(BusyGate, oneWriteAtATime) {
    int changes = 0;
    BusyGate gate([&] { ++changes; });
    {
        BusyGate::Hold first = gate.begin(QStringLiteral("적용하는 중…"));
        ASSERT_TRUE(first);
        EXPECT_FALSE(gate.begin(QStringLiteral("other")));
        EXPECT_EQ(gate.busyAction(), QStringLiteral("적용하는 중…"));
    }
    EXPECT_FALSE(gate.isBusy());
    EXPECT_EQ(changes, 2);
}

// A coroutine suspended with a hold can end after the owner of the gate went: the hold must let
// go without touching the destroyed gate (ASan or valgrind see the use after free otherwise).
TEST(BusyGate, holdOutlivesItsGate) {
    int changes = 0;
    auto gate = std::make_unique<BusyGate>([&] { ++changes; });
    std::optional<BusyGate::Hold> hold;
    hold.emplace(gate->begin(QStringLiteral("저장하는 중…")));
    ASSERT_TRUE(*hold);
    EXPECT_EQ(changes, 1);
    gate.reset();
    EXPECT_FALSE(*hold);
    hold.reset();
    EXPECT_EQ(changes, 1);
}
