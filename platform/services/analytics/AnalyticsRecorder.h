#pragma once

#include "platform/services/analytics/AnalyticsSink.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tv::services {

// Keeps every analytics event in memory while it lives, so tests can check what the game reported.
// Reading is safe while other threads log.
class AnalyticsRecorder final : public AnalyticsSink {
public:
    AnalyticsRecorder();
    ~AnalyticsRecorder() override;

    void Record(const AnalyticsEvent& event) override;

    std::vector<AnalyticsEvent> events() const;
    std::vector<std::string> names() const;
    int count(std::string_view name) const;
    bool contains(std::string_view name) const { return count(name) > 0; }
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<AnalyticsEvent> events_;
};

} // namespace tv::services
