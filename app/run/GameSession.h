#pragma once

#include "app/command/RunOptions.h"
#include "app/run/Timeline.h"
#include "platform/core/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/analytics/AnalyticsSink.h"

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace tv::app {

// One run of the game as the program sets it up: the engine with the chosen seed, the preference store in the
// data directory, the analytics output, the scenes of the build and the timeline that reports them.
class GameSession {
public:
    // Empty, with the reason in `error`, when the data directory or the analytics file can't be used (an
    // analytics file that is the preference store, or one of the files SQLite keeps beside it, is refused:
    // writing events into it would destroy the player's progress).
    static std::unique_ptr<GameSession> Open(const RunOptions& options, std::ostream& out,
                                             std::string& error);
    // The same, reporting the reason on `err` as the program's own error line.
    static std::unique_ptr<GameSession> Open(const RunOptions& options, std::ostream& out, std::ostream& err);

    core::Engine& engine() { return engine_; }
    Timeline& timeline() { return timeline_; }
    double now() const { return engine_.frameTime().unscaledTime; }

    // Opens the scene and runs the frame in which it is built.
    void Start(int buildIndex);
    // One frame of the fixed frame time, then the frame observer.
    void Step();
    // Frames until `seconds` of simulated time have passed, the game quits or a quit signal arrives.
    void RunFor(double seconds);
    // Called after every frame, for a window that shows the run.
    void setFrameObserver(std::function<void()> observer) { frameObserver_ = std::move(observer); }
    // A quit signal (SIGINT, SIGTERM) has asked the run to stop.
    static bool interrupted();
    // Quits the game as the platform would, which saves the preference store; false, with the failure on the
    // timeline and on `err`, when the store could not be saved.
    bool Quit(std::ostream& err);

private:
    GameSession(const RunOptions& options, std::ostream& out, std::shared_ptr<prefs::PreferenceStore> store,
                std::unique_ptr<services::AnalyticsSink> analytics);

    core::Engine engine_;
    Timeline timeline_;
    std::shared_ptr<prefs::PreferenceStore> store_;
    std::unique_ptr<services::AnalyticsSink> analytics_;
    float frameTime_;
    std::function<void()> frameObserver_;
};

} // namespace tv::app
