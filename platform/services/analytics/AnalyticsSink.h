#pragma once

#include "platform/services/analytics/AnalyticsEvent.h"

namespace tv::services {

// Where analytics events end up: a recorder in tests, a file or the console in the program.
// The service calls Record under its own lock, one event at a time, from whichever thread logged it; a sink
// must not log analytics events itself.
class AnalyticsSink {
public:
    AnalyticsSink() = default;
    AnalyticsSink(const AnalyticsSink&) = delete;
    AnalyticsSink& operator=(const AnalyticsSink&) = delete;
    virtual ~AnalyticsSink() = default;

    virtual void Record(const AnalyticsEvent& event) = 0;
};

} // namespace tv::services
