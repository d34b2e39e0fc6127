#include "analytics/LogHelper.h"
#include "analytics/LogSwitch.h"
#include "platform/services/analytics/AnalyticsRecorder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace tv {
namespace {

// The ad SDK reports from its own threads while the main thread reads what was sent and flips the debug
// switch; nothing may be lost or torn.
TEST(LogHelperThread, EventsFromManyThreadsAllArriveWhileTheMainThreadReads) {
    LogSwitch::Logs = false;
    services::AnalyticsRecorder recorder;
    test::LogCapture log;
    constexpr int kThreads = 4;
    constexpr int kEach = 200;

    std::atomic<bool> go{false};
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&go, &finished, t] {
            while (!go) {
                std::this_thread::yield();
            }
            for (int i = 0; i < kEach; ++i) {
                LogHelper::LogGAEvent("Thread" + std::to_string(t));
                LogHelper::LogSender(Events::Interstitial_Loaded_High_Ecpm);
            }
            ++finished;
        });
    }
    go = true;
    // Read and flip the switch for as long as the senders run.
    std::size_t seen = 0;
    for (bool quiet = false; finished < kThreads; quiet = !quiet) {
        LogSwitch::Logs = quiet;
        seen = recorder.names().size();
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    LogSwitch::Logs = false;

    EXPECT_LE(seen, recorder.events().size());
    EXPECT_EQ(recorder.events().size(), std::size_t{2 * kThreads * kEach});
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(recorder.count("Thread" + std::to_string(t)), kEach);
    }
    EXPECT_EQ(recorder.count("Admob_iAd_Loaded_H_Ecpm"), kThreads * kEach);
}

} // namespace
} // namespace tv
