#pragma once

#include "platform/core/engine/EngineSystem.h"

#include <atomic>
#include <thread>

namespace tv::core {
class Engine;
}

namespace tv::services {

// Gives analytics events the running engine's unscaled time. The engine's clocks belong to the main thread,
// so the clock publishes the time into an atomic every frame for events logged on other threads (the ad
// SDK's callbacks); events logged on the main thread read the engine directly and carry the exact time.
// Attach it with engine.system<AnalyticsClock>(); the latest clock attached is the one used.
class AnalyticsClock final : public core::EngineSystem {
public:
    explicit AnalyticsClock(core::Engine& engine);
    ~AnalyticsClock() override;
    AnalyticsClock(const AnalyticsClock&) = delete;
    AnalyticsClock& operator=(const AnalyticsClock&) = delete;

    void AfterUpdate(float deltaTime) override;
    void EndOfFrame() override;

    // The time as seen from the calling thread.
    double Now() const;

private:
    void publish();

    core::Engine& engine_;
    const std::thread::id mainThread_;
    std::atomic<double> published_{0.0};
};

} // namespace tv::services
