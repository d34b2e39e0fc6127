/*
 * Sets up a run in a fixed order and steps its engine frame by frame in simulated time. Open gives
 * back a session only when the store, the analytics file and the ad policy can all be used, and
 * the constructor ties the engine's ad and scene listeners to the timeline before a scene is asked
 * for. A caller then uses Start, Step or RunFor, and finally Quit, which runs one last frame and
 * saves.
 */
#include "app/run/GameSession.h"

#include "app/run/QuitSignals.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PreferenceFile.h"
#include "platform/prefs/PreferenceService.h"
#include "platform/services/ads/MobileAdsService.h"
#include "platform/services/analytics/AnalyticsClock.h"
#include "platform/services/analytics/AnalyticsService.h"
#include "platform/services/device/DeviceClock.h"
#include "platform/services/device/Reachability.h"
#include "platform/services/device/TimeZone.h"
#include "platform/services/sdk/AdInventory.h"
#include "scenes/SceneTable.h"

namespace tv::app {
namespace {

// True when `candidate` is the store's file or one that SQLite keeps beside it, however the path spells it
// (relative, through a link, or a hard link to it).
bool IsPartOfTheStore(const std::filesystem::path& candidate, const std::filesystem::path& storeFile) {
    std::error_code ignored;
    const std::filesystem::path wanted = std::filesystem::weakly_canonical(candidate, ignored);
    for (const std::filesystem::path& file : prefs::PreferenceFile::FileAndCompanions(storeFile)) {
        // Comparing resolved paths works even when the file does not exist yet. A hard link has a
        // path of its own, so equivalent compares the files themselves; if it fails, it gives
        // false through the error code instead of throwing.
        if (std::filesystem::weakly_canonical(file, ignored) == wanted ||
            std::filesystem::equivalent(candidate, file, ignored)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::unique_ptr<GameSession> GameSession::Open(const RunOptions& options, std::ostream& out,
                                               std::ostream& err) {
    std::string error;
    // The std::string argument selects the other overload, which does the work.
    auto session = Open(options, out, error);
    if (!session) {
        err << "tarmacvane: " << error << "\n";
    }
    return session;
}

std::unique_ptr<GameSession> GameSession::Open(const RunOptions& options, std::ostream& out,
                                               std::string& error) {
    auto opened = prefs::DataDirectory::OpenStore(options.dataDir.value_or(""),
                                                  prefs::DataDirectory::Environment::FromProcess());
    if (!opened.store) {
        error = "the data directory can't be used: " + opened.error;
        return nullptr;
    }
    std::unique_ptr<services::AnalyticsSink> analytics;
    // The store has to be open by now because its path is compared, and the test has to come
    // before the output is opened on that path.
    if (options.analytics && IsPartOfTheStore(*options.analytics, opened.store->file())) {
        error = "the analytics file " + *options.analytics + " is the preference store " +
                opened.store->file().string() + " (or a file of it); choose another file";
        return nullptr;
    }
    if (options.analytics) {
        std::string why;
        analytics = services::AnalyticsService::OpenOutput(*options.analytics, why);
        if (!analytics) {
            error = "the analytics file can't be written: " + why;
            return nullptr;
        }
    }
    // The constructor is private, out of reach of make_unique. The store is passed as a shared
    // copy because the preference service is given the same one below.
    std::unique_ptr<GameSession> session(new GameSession(options, out, opened.store, std::move(analytics)));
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
                         std::shared_ptr<prefs::PreferenceStore> store,
                         std::unique_ptr<services::AnalyticsSink> analytics)
    : engine_(options.seed), timeline_(out), store_(std::move(store)), analytics_(std::move(analytics)),
      frameTime_(options.frameTime) {
    engine_.system<services::AnalyticsClock>();
    auto& clock = engine_.system<services::DeviceClock>();
    clock.SetZone(services::TimeZone::System());
    clock.SetUtcNow(services::DeviceClock::SystemUtcNow());
    // Both listeners capture `this`, so the session must stay at one address; Open hands it out by
    // unique_ptr, and moving that pointer does not move the session.
    engine_.system<services::MobileAdsService>().SetDisplayListener(
        [this](std::string_view line) { timeline_.Note(now(), "ad", line); });
    engine_.scenes().AddLoadedListener(
        [this](const core::Scene& scene) { timeline_.SceneLoaded(now(), scene); });
    scenes::SceneTable::RegisterAll(engine_.scenes());
    timeline_.Note(0.0, "start", "seed " + std::to_string(options.seed));
}

void GameSession::Start(int buildIndex) {
    engine_.scenes().RequestLoad(buildIndex);
    // A step of zero seconds carries out the load without advancing simulated time. It goes
    // straight to the engine, so the frame observer is not called for it.
    engine_.Step(0.0f);
}

void GameSession::Step() {
    engine_.Step(frameTime_);
    if (frameObserver_) {
        frameObserver_();
    }
}

void GameSession::RunFor(double seconds) {
    // The small allowance absorbs rounding in the summed frame times: a clock at 0.4999999999
    // counts as having reached 0.5 and does not cost an extra frame. Zero or negative seconds run
    // no frame.
    const double end = now() + seconds - 1e-9;
    while (!engine_.hasQuit() && !interrupted() && now() < end) {
        Step();
    }
}

bool GameSession::interrupted() {
    return QuitSignals::received() != 0;
}

bool GameSession::Quit(std::ostream& err) {
    if (interrupted()) {
        timeline_.Note(now(), "quit", "a quit signal arrived");
    }
    // The request is followed by one more frame, in which the engine carries it out, so the store
    // is checked only after that step.
    engine_.RequestQuit();
    engine_.Step(frameTime_);
    // The quit step saved the store; whatever a failed save left pending is tried once more and reported.
    if (!store_->Save()) {
        timeline_.Note(now(), "quit", "saving the preferences failed");
        err << "tarmacvane: saving the preferences to " << store_->file().string() << " failed\n";
        return false;
    }
    timeline_.Note(now(), "quit", "preferences saved");
    return true;
}

} // namespace tv::app
