/*
 * Prints events to a stream the caller must keep alive, staying attached from construction to
 * destruction.
 */
#include "platform/services/analytics/ConsoleAnalyticsSink.h"

#include "platform/services/analytics/AnalyticsService.h"

#include <fmt/format.h>

namespace tv::services {

ConsoleAnalyticsSink::ConsoleAnalyticsSink(std::ostream& out) : out_(out) {
    AnalyticsService::Attach(*this);
}

ConsoleAnalyticsSink::~ConsoleAnalyticsSink() {
    AnalyticsService::Detach(*this);
}

void ConsoleAnalyticsSink::Record(const AnalyticsEvent& event) {
    out_ << fmt::format("{:8.3f} s  analytics  {}\n", event.time, event.name);
    // Flushed per event so lines show up at once, even when output is buffered.
    out_.flush();
}

} // namespace tv::services
