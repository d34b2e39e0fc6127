#pragma once

#include "platform/core/scenes/SceneRegistry.h"
#include "platform/services/analytics/AnalyticsEvent.h"
#include "platform/services/analytics/AnalyticsSink.h"

#include <mutex>
#include <ostream>
#include <string_view>

namespace tv::app {

// The readable record of a run: scene loads and analytics events, each with its simulated time.
class Timeline final : public services::AnalyticsSink {
public:
    explicit Timeline(std::ostream& out);
    ~Timeline() override;

    void Record(const services::AnalyticsEvent& event) override;
    void SceneLoaded(double time, const core::Scene& scene);
    void Note(double time, std::string_view what, std::string_view detail);

private:
    std::mutex mutex_;
    std::ostream& out_;
};

} // namespace tv::app
