#pragma once

#include <string>

namespace tv::services {

// One analytics event as the sinks see it: a bare name and the simulated time at which it was logged.
struct AnalyticsEvent {
    std::string name;
    // Seconds of the running engine's unscaled clock; 0 when no engine clock is attached.
    double time = 0.0;

    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

} // namespace tv::services
