#include "platform/services/analytics/AnalyticsClock.h"
#include "platform/services/analytics/AnalyticsRecorder.h"
#include "platform/services/analytics/AnalyticsService.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace tv::services {
namespace {

class AnalyticsClockThread : public test::EngineFixture {};

// An SDK thread logs while the main thread runs frames: its events carry a time the engine has already
// reached, never a torn or future one, and reading the clock does not race the frame loop.
TEST_F(AnalyticsClockThread, EventsFromAnotherThreadCarryAPublishedTime) {
    engine.system<AnalyticsClock>();
    AnalyticsRecorder recorder;
    std::atomic<bool> stop{false};
    std::thread sdk([&stop] {
        do {
            AnalyticsService::LogEvent("FromSdk");
            std::this_thread::yield();
        } while (!stop);
    });
    for (int i = 0; i < 200; ++i) {
        step(1, 0.01f);
    }
    stop = true;
    sdk.join();
    const double end = engine.frameTime().unscaledTime;

    double last = 0.0;
    for (const AnalyticsEvent& event : recorder.events()) {
        EXPECT_GE(event.time, last);
        EXPECT_LE(event.time, end);
        last = event.time;
    }
    EXPECT_GT(recorder.count("FromSdk"), 0);
}

} // namespace
} // namespace tv::services
