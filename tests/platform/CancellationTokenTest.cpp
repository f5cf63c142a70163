#include "platform/CancellationToken.h"
#include "platform/ProcessRunner.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(CancellationToken, ACancelReachesChildrenButNeverParents) {
    auto job = CancellationToken::create();
    auto step = CancellationToken::createLinked(job);
    auto run = CancellationToken::createLinked(step);
    auto sibling = CancellationToken::createLinked(job);

    step->cancel();
    EXPECT_TRUE(step->isCancelled());
    EXPECT_TRUE(run->isCancelled()) << "a child follows its parent";
    EXPECT_FALSE(job->isCancelled()) << "a child's cancel stays below it";
    EXPECT_FALSE(sibling->isCancelled());

    int handlerRuns = 0;
    sibling->addHandler([&] { ++handlerRuns; });
    job->cancel();
    EXPECT_TRUE(sibling->isCancelled());
    EXPECT_EQ(handlerRuns, 1);
    job->cancel();
    EXPECT_EQ(handlerRuns, 1) << "handlers run once";

    // Linked to a parent that is already cancelled: cancelled from the start.
    EXPECT_TRUE(CancellationToken::createLinked(job)->isCancelled());
    // No parent: a token of its own.
    EXPECT_FALSE(CancellationToken::createLinked(nullptr)->isCancelled());
}

TEST(CancellationToken, AChildReleasesItsLinkWhenItGoesAway) {
    auto parent = CancellationToken::create();
    for (int i = 0; i < 100; ++i) {
        auto child = CancellationToken::createLinked(parent);
        EXPECT_EQ(parent->handlerCount(), 1u);
    }
    EXPECT_EQ(parent->handlerCount(), 0u);

    // The parent does not keep its children alive, nor the children their parent.
    std::weak_ptr<CancellationToken> weakChild = CancellationToken::createLinked(parent);
    EXPECT_TRUE(weakChild.expired());
    auto orphan = CancellationToken::createLinked(CancellationToken::create());
    orphan->cancel();
    EXPECT_TRUE(orphan->isCancelled());

    // Runs on the parent come and go without the parent growing.
    for (int i = 0; i < 100; ++i)
        std::make_shared<ProcessRunner::RunControl>(parent)->cancel();
    EXPECT_EQ(parent->handlerCount(), 0u);
    EXPECT_FALSE(parent->isCancelled());
}

TEST(CancellationToken, ChildrenComingAndGoingWhileTheParentIsCancelled) {
    // Whether a child links before, during or after the cancel, once cancel() has returned and
    // the child exists it is cancelled; children dropped meanwhile take their links with them.
    auto parent = CancellationToken::create();
    std::atomic<bool> stop{false};
    std::vector<std::vector<std::shared_ptr<CancellationToken>>> kept(4);
    std::vector<std::thread> workers;
    for (auto &mine : kept)
        workers.emplace_back([&parent, &stop, &mine] {
            for (int i = 0; !stop; ++i) {
                auto child = CancellationToken::createLinked(parent);
                if (i % 2 == 0 && mine.size() < 20000)
                    mine.push_back(std::move(child));
            }
        });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return parent->handlerCount() > 0; }));
    parent->cancel();
    stop = true;
    for (std::thread &worker : workers)
        worker.join();
    for (const auto &mine : kept)
        for (const auto &child : mine)
            ASSERT_TRUE(child->isCancelled());
    EXPECT_EQ(parent->handlerCount(), 0u);
}

TEST(CancellationToken, ARunLinkedToTheJobStopsWithItAndItsOwnLimitStaysBelow) {
    auto job = CancellationToken::create();
    auto control = std::make_shared<ProcessRunner::RunControl>(job);
    const std::exception_ptr thrown = TestSupport::cancelOnceStarted(
        [&] { ProcessRunner::runBlocking(QStringLiteral("/bin/sleep"), {QStringLiteral("30")}, {}, {}, control); },
        [&] { return control->pid() > 0; }, [&] { job->cancel(); });
    ASSERT_TRUE(thrown);
    EXPECT_THROW(std::rethrow_exception(thrown), CancellationError);
    EXPECT_TRUE(control->isCancelled());

    // The run's own time limit cancels the run's control, never the job.
    auto next = CancellationToken::create();
    auto limited = std::make_shared<ProcessRunner::RunControl>(next);
    ProcessRunner::Options options;
    options.timeout = std::chrono::milliseconds(50);
    EXPECT_THROW(ProcessRunner::runBlocking(QStringLiteral("/bin/sleep"), {QStringLiteral("30")}, options, {}, limited),
                 ProcessRunner::ProcessTimeoutError);
    EXPECT_TRUE(limited->isCancelled());
    EXPECT_FALSE(next->isCancelled());
}
