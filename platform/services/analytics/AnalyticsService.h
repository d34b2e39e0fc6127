#pragma once

#include "platform/services/analytics/AnalyticsSink.h"

#include <memory>
#include <string>
#include <string_view>

namespace tv::services {

class AnalyticsClock;

// The analytics service: logs named events without parameters to every attached sink. Process-wide and safe
// to call from any thread, because the ad SDK reports from its own callback threads.
class AnalyticsService {
public:
    // Stamps the event with the simulated time and hands it to every attached sink, in attachment order.
    static void LogEvent(std::string_view name);

    // Sinks attach themselves for their lifetime; these are their hooks. Attaching twice has no effect.
    static void Attach(AnalyticsSink& sink);
    static void Detach(AnalyticsSink& sink);

    // The program's output picked from its command line: JSON lines into `path`, or the console when the
    // path is empty. The returned sink is attached while it lives; it is empty when the file can't be
    // opened, with the reason in `error`.
    static std::unique_ptr<AnalyticsSink> OpenOutput(const std::string& path, std::string& error);

    // The simulated time an event logged now from this thread would carry.
    static double Now();

private:
    friend class AnalyticsClock;
    static void AttachClock(const AnalyticsClock& clock);
    static void DetachClock(const AnalyticsClock& clock);
};

} // namespace tv::services
