#pragma once

#include "app/PlayOptions.h"

#include <memory>
#include <ostream>
#include <string>

namespace tv::window {
class GameWindow;
}

namespace tv::app {

class GameSession;

// The game in a window: the player's own game from the start-up screen, or the bots to watch (the autoplay
// road, or the racing kit's race). Frames follow the wall clock, except while a screenshot is asked for:
// then they run on the fixed frame time, so the picture is of that simulated moment on any machine. While the
// window has lost its focus the player's game is paused and runs no frames, as an app in the background.
class PlayRun {
public:
    // The racing kit's first race level, started by --race: the kit loads its level n at build index n + 1.
    static constexpr int kFirstRaceLevel = 1;

    PlayRun(PlayOptions options, std::ostream& out, std::ostream& err);
    // The window's program's `play`: runs the parsed options on the standard streams.
    static int Start(const PlayOptions& options, int argc, char** argv);
    ~PlayRun();

    // 0 after a clean run; 2 without a display, on an unusable data directory or analytics file, or when the
    // screenshot can't be written.
    int Run();

private:
    bool openWindow(GameSession& session);
    int playFree(GameSession& session, int buildIndex);
    // After each frame: draws it, writes the screenshot when its time has come, shows it. False to stop.
    bool afterFrame(GameSession& session);

    PlayOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<window::GameWindow> window_;
    bool screenshotFailed_ = false;
};

} // namespace tv::app
