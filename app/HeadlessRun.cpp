/*
 * Runs the game with no player input for a set stretch of simulated time, then quits it and
 * returns 0. The preference store and the optional analytics output are opened before the engine
 * exists, and a failure there is reported on the error stream with status 2.
 */
#include "app/HeadlessRun.h"

#include "app/Timeline.h"
#include "platform/core/Engine.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PreferenceService.h"
#include "platform/services/AnalyticsClock.h"
#include "platform/services/AnalyticsService.h"
#include "scenes/SceneTable.h"

#include <memory>

namespace tv::app {

HeadlessRun::HeadlessRun(RunOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

int HeadlessRun::Run() {
    auto opened = prefs::DataDirectory::OpenStore(options_.dataDir.value_or(""),
                                                  prefs::DataDirectory::Environment::FromProcess());
    if (!opened.store) {
        err_ << "tarmacvane: the data directory can't be used: " << opened.error << "\n";
        return 2;
    }
    // Declared ahead of the engine, so it is destroyed after it and stays open through the
    // engine's shutdown.
    std::unique_ptr<services::AnalyticsSink> analyticsFile;
    if (options_.analytics) {
        std::string error;
        analyticsFile = services::AnalyticsService::OpenOutput(*options_.analytics, error);
        if (!analyticsFile) {
            err_ << "tarmacvane: the analytics file can't be written: " << error << "\n";
            return 2;
        }
    }

    core::Engine engine(options_.seed);
    engine.system<prefs::PreferenceService>().Use(opened.store);
    engine.system<services::AnalyticsClock>();
    Timeline timeline(out_);
    // Added before the first load request, so the start-up scene gets its line on the timeline
    // too. The lambda refers to locals, which is enough because all stepping happens inside this
    // method.
    engine.scenes().AddLoadedListener(
        [&](const core::Scene& scene) { timeline.SceneLoaded(engine.frameTime().unscaledTime, scene); });
    scenes::SceneTable::RegisterAll(engine.scenes());

    timeline.Note(0.0, "start", "seed " + std::to_string(options_.seed));
    engine.scenes().RequestLoad(0);
    engine.Step(0.0f); // the start-up scene is built at the end of this first frame
    engine.RunFor(options_.seconds, options_.frameTime);
    engine.RequestQuit();
    // The run has already used up its seconds; this extra frame is there to carry out the quit.
    engine.Step(options_.frameTime);
    timeline.Note(engine.frameTime().unscaledTime, "quit", "preferences saved");
    return 0;
}

} // namespace tv::app
