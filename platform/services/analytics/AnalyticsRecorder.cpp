/*
 * Collects events in a vector guarded by its own mutex, since reads don't pass through the
 * service's lock. Construction attaches the recorder and destruction detaches it.
 */
#include "platform/services/analytics/AnalyticsRecorder.h"

#include "platform/services/analytics/AnalyticsService.h"

#include <algorithm>

namespace tv::services {

AnalyticsRecorder::AnalyticsRecorder() {
    AnalyticsService::Attach(*this);
}

AnalyticsRecorder::~AnalyticsRecorder() {
    AnalyticsService::Detach(*this);
}

void AnalyticsRecorder::Record(const AnalyticsEvent& event) {
    std::lock_guard lock(mutex_);
    events_.push_back(event);
}

// Returns a copy made under the lock, so the caller can walk it while other threads go on logging.
std::vector<AnalyticsEvent> AnalyticsRecorder::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<std::string> AnalyticsRecorder::names() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(events_.size());
    for (const AnalyticsEvent& event : events_) {
        out.push_back(event.name);
    }
    return out;
}

int AnalyticsRecorder::count(std::string_view name) const {
    std::lock_guard lock(mutex_);
    // Counts exact, case-sensitive matches of the whole name; an unknown name gives 0.
    return static_cast<int>(std::ranges::count(events_, name, &AnalyticsEvent::name));
}

void AnalyticsRecorder::clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

} // namespace tv::services
