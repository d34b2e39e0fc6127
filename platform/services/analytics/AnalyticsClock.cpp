/*
 * Serves engine time to threads that may not touch the engine, by copying it into an atomic after
 * Update and at the end of the frame.
 */
#include "platform/services/analytics/AnalyticsClock.h"

#include "platform/core/engine/Engine.h"
#include "platform/services/analytics/AnalyticsService.h"

namespace tv::services {

AnalyticsClock::AnalyticsClock(core::Engine& engine)
    : engine_(engine), mainThread_(std::this_thread::get_id()) {
    // Publish before attaching, or another thread could read the initial 0.0 through the service.
    publish();
    AnalyticsService::AttachClock(*this);
}

AnalyticsClock::~AnalyticsClock() {
    AnalyticsService::DetachClock(*this);
}

void AnalyticsClock::AfterUpdate(float /*deltaTime*/) {
    publish();
}

void AnalyticsClock::EndOfFrame() {
    publish();
}

double AnalyticsClock::Now() const {
    if (std::this_thread::get_id() == mainThread_) {
        return engine_.frameTime().unscaledTime;
    }
    // Off the main thread the value can lag until the next publish.
    return published_.load(std::memory_order_acquire);
}

void AnalyticsClock::publish() {
    published_.store(engine_.frameTime().unscaledTime, std::memory_order_release);
}

} // namespace tv::services
