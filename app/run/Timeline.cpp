/*
 * Writes one line per note to the stream, and receives analytics events from construction until
 * destruction.
 */
#include "app/run/Timeline.h"

#include "platform/services/analytics/AnalyticsService.h"

#include <fmt/format.h>

namespace tv::app {

Timeline::Timeline(std::ostream& out) : out_(out) {
    services::AnalyticsService::Attach(*this);
}

Timeline::~Timeline() {
    services::AnalyticsService::Detach(*this);
}

void Timeline::Record(const services::AnalyticsEvent& event) {
    Note(event.time, "event", event.name);
}

void Timeline::SceneLoaded(double time, const core::Scene& scene) {
    Note(time, "scene", fmt::format("{} (build index {})", scene.name, scene.buildIndex));
}

void Timeline::Note(double time, std::string_view what, std::string_view detail) {
    // Keeps lines whole when notes come from several threads. A label longer than six characters,
    // such as "put back", is not cut but pushes the detail right.
    std::lock_guard lock(mutex_);
    out_ << fmt::format("{:8.2f} s  {:<6} {}\n", time, what, detail);
    out_.flush();
}

} // namespace tv::app
