// The store editors' one status line: the refusal while another action runs, which goes with
// that action unless something else took the line meanwhile; the section an error belongs to;
// a gate another line shares; a gate that outlives the line.

#include "platform/BusyGate.h"
#include "storeediting/EditorStatus.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

TEST(EditorStatus, ARefusalGoesWithTheActionItWaitedForAndNothingElseDoes) {
    const struct {
        const char *name;
        bool errorMeanwhile;
        QString left;
    } cases[] = {
        {"only the refusal", false, QString()},
        {"an error came after it", true, QStringLiteral("읽지 못했습니다.")},
    };
    for (const auto &c : cases) {
        EditorStatus status;
        EXPECT_FALSE(status.refuseWhileBusy()) << c.name;
        std::optional<BusyGate::Hold> hold(status.busyGate()->begin(QStringLiteral("저장 중…")));
        ASSERT_TRUE(status.isBusy()) << c.name;
        ASSERT_TRUE(status.refuseWhileBusy(3)) << c.name;
        EXPECT_EQ(status.errorText(), status.busyGate()->refusal()) << c.name;
        EXPECT_EQ(status.errorSection(), std::optional(3)) << c.name;
        if (c.errorMeanwhile) status.setError(QStringLiteral("읽지 못했습니다."));
        QSignalSpy told(&status, &EditorStatus::statusChanged);
        hold.reset();
        EXPECT_FALSE(status.isBusy()) << c.name;
        EXPECT_EQ(status.errorText(), c.left) << c.name;
        EXPECT_EQ(told.size(), 1) << c.name;
    }
}

TEST(EditorStatus, ALineOnAnotherLinesGateSharesItsActionButIsNotToldOfIt) {
    EditorStatus owner;
    EditorStatus sharing(owner.busyGate());
    QSignalSpy ownerTold(&owner, &EditorStatus::statusChanged);
    QSignalSpy sharingTold(&sharing, &EditorStatus::statusChanged);
    {
        const BusyGate::Hold hold = owner.busyGate()->begin(QStringLiteral("제출 중…"));
        EXPECT_EQ(sharing.busyAction(), QStringLiteral("제출 중…"));
        EXPECT_TRUE(sharing.refuseWhileBusy());
    }
    EXPECT_EQ(ownerTold.size(), 2);
    EXPECT_EQ(sharingTold.size(), 1) << "its own refusal only";
    EXPECT_FALSE(sharing.isBusy());
}

TEST(EditorStatus, AHoldThatEndsAfterTheLineIsGoneTouchesNothing) {
    std::optional<BusyGate::Hold> hold;
    std::shared_ptr<BusyGate> gate;
    {
        EditorStatus status;
        gate = status.busyGate();
        hold.emplace(gate->begin(QStringLiteral("올리는 중…")));
    }
    hold.reset();
    EXPECT_FALSE(gate->isBusy());
}
