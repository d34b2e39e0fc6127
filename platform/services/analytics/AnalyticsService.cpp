/*
 * Keeps one process-wide registry of attached sinks and clocks behind a single mutex. Logging
 * takes the time from the newest clock, then passes the event to the sinks while still holding the
 * lock. A detach therefore waits for a running delivery, and the sink can be destroyed once it
 * returns.
 */
#include "platform/services/analytics/AnalyticsService.h"

#include "platform/services/analytics/AnalyticsClock.h"
#include "platform/services/analytics/ConsoleAnalyticsSink.h"
#include "platform/services/analytics/JsonLinesAnalyticsSink.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace tv::services {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<AnalyticsSink*> sinks;
    std::vector<const AnalyticsClock*> clocks;
};

// Built on first use, so a sink or clock attaching during static initialisation finds it ready.
Registry& State() {
    static Registry registry;
    return registry;
}

// The caller must hold the registry mutex, which isn't recursive.
double NowLocked(const Registry& registry) {
    return registry.clocks.empty() ? 0.0 : registry.clocks.back()->Now();
}

} // namespace

void AnalyticsService::LogEvent(std::string_view name) {
    Registry& registry = State();
    std::lock_guard lock(registry.mutex);
    if (registry.sinks.empty()) {
        return;
    }
    const AnalyticsEvent event{std::string(name), NowLocked(registry)};
    for (AnalyticsSink* sink : registry.sinks) {
        sink->Record(event);
    }
}

void AnalyticsService::Attach(AnalyticsSink& sink) {
    Registry& registry = State();
    std::lock_guard lock(registry.mutex);
    if (std::ranges::find(registry.sinks, &sink) == registry.sinks.end()) {
        registry.sinks.push_back(&sink);
    }
}

void AnalyticsService::Detach(AnalyticsSink& sink) {
    Registry& registry = State();
    std::lock_guard lock(registry.mutex);
    std::erase(registry.sinks, &sink);
}

std::unique_ptr<AnalyticsSink> AnalyticsService::OpenOutput(const std::string& path, std::string& error) {
    if (path.empty()) {
        return std::make_unique<ConsoleAnalyticsSink>();
    }
    return JsonLinesAnalyticsSink::OpenFile(path, error);
}

double AnalyticsService::Now() {
    Registry& registry = State();
    std::lock_guard lock(registry.mutex);
    return NowLocked(registry);
}

// The newest clock goes to the back and wins. With A then B attached, B gives the time; once B
// detaches, A takes over again.
void AnalyticsService::AttachClock(const AnalyticsClock& clock) {
    Registry& registry = State();
    std::lock_guard lock(registry.mutex);
    registry.clocks.push_back(&clock);
}

void AnalyticsService::DetachClock(const AnalyticsClock& clock) {
    Registry& registry = State();
    std::lock_guard lock(registry.mutex);
    std::erase(registry.clocks, &clock);
}

} // namespace tv::services
