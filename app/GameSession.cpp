/*
 * Sets up a playable game around one engine, with its preference store, ad behaviour, network
 * state and timeline, then starts and quits it. Open does everything that can fail and returns
 * either a ready session or null with a reason. Start must follow to bring up a scene, and Quit
 * comes last.
 */
#include "app/GameSession.h"

#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PreferenceService.h"
#include "platform/services/AdInventory.h"
#include "platform/services/AnalyticsClock.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/MobileAdsService.h"
#include "platform/services/Reachability.h"
#include "scenes/SceneTable.h"

namespace tv::app {

// On failure `error` says which set-up step went wrong. The store and the analytics output are
// opened first, so that no engine is built when either is unusable.
std::unique_ptr<GameSession> GameSession::Open(const RunOptions& options, std::ostream& out,
                                               std::string& error) {
    auto opened = prefs::DataDirectory::OpenStore(options.dataDir.value_or(""),
                                                  prefs::DataDirectory::Environment::FromProcess());
    if (!opened.store) {
        error = "the data directory can't be used: " + opened.error;
        return nullptr;
    }
    std::unique_ptr<services::AnalyticsSink> analytics;
    if (options.analytics) {
        std::string why;
        analytics = services::AnalyticsService::OpenOutput(*options.analytics, why);
        if (!analytics) {
            error = "the analytics file can't be written: " + why;
            return nullptr;
        }
    }
    std::unique_ptr<GameSession> session(new GameSession(options, out, std::move(analytics)));
    // The store is put in place before a scene is loaded, so scene code finds the chosen
    // preferences from its first frame.
    session->engine_.system<prefs::PreferenceService>().Use(opened.store);
    std::string why;
    if (!session->engine_.system<services::AdInventory>().Configure(options.ads, why)) {
        error = "the ad fill policy can't be used: " + why;
        return nullptr;
    }
    if (options.offline) {
        session->engine_.system<services::Reachability>().set(services::NetworkReachability::NotReachable);
    }
    return session;
}

GameSession::GameSession(const RunOptions& options, std::ostream& out,
                         std::unique_ptr<services::AnalyticsSink> analytics)
    : engine_(options.seed), timeline_(out), analytics_(std::move(analytics)), frameTime_(options.frameTime) {
    engine_.system<services::AnalyticsClock>();
    engine_.system<services::DeviceClock>().SetNow(services::DeviceClock::SystemLocalNow());
    // This listener and the next capture `this`, so the session must stay at one address while its
    // engine lives; Open's unique_ptr keeps it there when ownership moves.
    engine_.system<services::MobileAdsService>().SetDisplayListener(
        [this](std::string_view line) { timeline_.Note(now(), "ad", line); });
    engine_.scenes().AddLoadedListener(
        [this](const core::Scene& scene) { timeline_.SceneLoaded(now(), scene); });
    scenes::SceneTable::RegisterAll(engine_.scenes());
    timeline_.Note(0.0, "start", "seed " + std::to_string(options.seed));
}

void GameSession::Start(int buildIndex) {
    engine_.scenes().RequestLoad(buildIndex);
    // A zero-length frame lets the engine act on the load request without advancing simulated
    // time.
    engine_.Step(0.0f);
}

void GameSession::Quit() {
    engine_.RequestQuit();
    // The request takes effect during a frame, so one more step is needed before the note can
    // report the saved preferences.
    engine_.Step(frameTime_);
    timeline_.Note(now(), "quit", "preferences saved");
}

} // namespace tv::app
