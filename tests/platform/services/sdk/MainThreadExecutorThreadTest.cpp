/*
 * Queues callbacks from worker threads and from inside a running callback, then steps the engine
 * to run them. The callbacks write to locals of the test through references, so the queue has to
 * be drained before the test returns.
 */
#include "platform/services/sdk/MainThreadExecutor.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace tv::services {
namespace {

class MainThreadExecutorThread : public test::EngineFixture {
protected:
    MainThreadExecutor& executor = engine.system<MainThreadExecutor>();
};

// Callbacks queued from other threads all run, in the order each thread queued them, on the main thread.
TEST_F(MainThreadExecutorThread, CallbacksQueuedFromOtherThreadsRunOnTheMainThreadInOrder) {
    constexpr int kThreads = 4;
    constexpr int kEach = 250;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);
    // A plain int is enough as long as callbacks run on the main thread alone; only `done` is
    // written by the workers.
    int offMain = 0;
    std::atomic<int> done{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                executor.ExecuteInUpdate([&, t, i] {
                    offMain += std::this_thread::get_id() != mainThread ? 1 : 0;
                    seen[static_cast<std::size_t>(t)].push_back(i);
                });
            }
            ++done;
        });
    }
    // Frames run while the workers are still queueing, so adding and draining overlap.
    while (done < kThreads) {
        step();
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // A worker can queue its last callbacks after the loop's final step has drained the queue, so
    // one more frame is needed before counting.
    step();
    EXPECT_EQ(offMain, 0);
    for (const auto& list : seen) {
        ASSERT_EQ(list.size(), std::size_t{kEach});
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    }
}

TEST_F(MainThreadExecutorThread, ACallbackQueuedWhileTheQueueRunsWaitsForTheNextFrame) {
    std::vector<std::uint64_t> frames;
    executor.ExecuteInUpdate([&] {
        frames.push_back(engine.frameTime().frameCount);
        // Queued during frame 1, so it has to land in frame 2; running it in the same pass would
        // give {1, 1}.
        executor.ExecuteInUpdate([&] { frames.push_back(engine.frameTime().frameCount); });
    });
    EXPECT_EQ(executor.pending(), 1u);
    step();
    step();
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2}));
    EXPECT_EQ(executor.pending(), 0u);
}

} // namespace
} // namespace tv::services
