#pragma once

#include "platform/services/analytics/AnalyticsSink.h"

#include <iostream>
#include <ostream>

namespace tv::services {

// Prints each analytics event as a readable line, "  12.345 s  analytics  <name>", for headless runs.
// Attached while it lives.
class ConsoleAnalyticsSink final : public AnalyticsSink {
public:
    explicit ConsoleAnalyticsSink(std::ostream& out = std::cout);
    ~ConsoleAnalyticsSink() override;

    void Record(const AnalyticsEvent& event) override;

private:
    std::ostream& out_;
};

} // namespace tv::services
