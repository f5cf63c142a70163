// The Play window's frame: its changes made together are told once.

#include "playlisting/PlayStoreReleaseNavigation.h"
#include "playlisting/PlayStoreReleaseStatus.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

TEST(PlayStoreReleaseStatus, ABatchTellsTheWindowOnceWhenTheLastOneEnds) {
    using Status = PlayStoreReleaseStatus;
    const struct {
        const char *name;
        std::function<void(Status &)> changes;
        qsizetype told;
    } cases[] = {
        {"several changes",
         [](Status &s) {
             s.setToast(QStringLiteral("저장했습니다."));
             s.setError(QStringLiteral("오류"));
             s.clearError();
         },
         1},
        {"a batch inside a batch",
         [](Status &s) {
             {
                 const Status::Batch inner(s);
                 s.setToast(QStringLiteral("저장했습니다."));
             }
             s.setError(QStringLiteral("오류"));
         },
         1},
        {"nothing changed", [](Status &) {}, 0},
    };
    for (const auto &c : cases) {
        PlayStoreReleaseNavigation navigation;
        Status status(navigation);
        QSignalSpy told(&status, &Status::statusChanged);
        {
            const Status::Batch once(status);
            c.changes(status);
            EXPECT_EQ(told.size(), 0) << c.name;
        }
        EXPECT_EQ(told.size(), c.told) << c.name;
        // Past the batch, every change is told at once again.
        status.setToast(QString());
        EXPECT_EQ(told.size(), c.told + 1) << c.name;
    }
}
