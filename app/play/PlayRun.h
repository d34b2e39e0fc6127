#pragma once

#include "app/command/PlayOptions.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace tv::core {
class SceneRegistry;
}

namespace tv::window {
class FrameLoop;
class GameWindow;
} // namespace tv::window

namespace tv::app {

class GameSession;

// The game in a window: the player's own game from the start-up screen, or the bots to watch (the autoplay
// road, or the racing kit's race). The window's frame loop runs it: frames follow the wall clock at the
// display's pace, except while a screenshot is asked for: then they run on the fixed frame time, so the
// picture is of that simulated moment on any machine.
class PlayRun {
public:
    // The racing kit's first race level, started by --race: the kit loads its level n at build index n + 1.
    static constexpr int kFirstRaceLevel = 1;

    PlayRun(PlayOptions options, std::ostream& out, std::ostream& err);
    // The window's program's `play`: runs the parsed options on the standard streams.
    static int Start(const PlayOptions& options, int argc, char** argv);
    ~PlayRun();

    // 0 after a clean run; 2 without a display, on an unusable data directory or analytics file, or when a
    // screenshot was asked for and none was written; 128 + the signal after a quit signal.
    int Run();

private:
    // The build index the run opens first: the scene the options name, the kit's race, or the start-up
    // screen; nothing, said on the error stream, when the build has no such scene.
    std::optional<int> startIndex(const core::SceneRegistry& scenes);
    bool openWindow(GameSession& session);
    int playFree(GameSession& session, int buildIndex);
    // Each frame once drawn: writes the screenshot when its time has come. False to stop.
    bool observe(GameSession& session);

    PlayOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<window::GameWindow> window_;
    std::unique_ptr<window::FrameLoop> loop_;
    // 0 once the picture is written; 2 (said on the error stream) when it was never written, or 128 + the
    // signal after a quit signal.
    int screenshotOutcome() const;

    bool screenshotFailed_ = false;
    bool screenshotWritten_ = false;
    double lastFrameAt_ = 0.0;
};

} // namespace tv::app
