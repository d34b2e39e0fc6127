#pragma once

#include "platform/window/loop/FrameClock.h"
#include "platform/window/loop/FramePacer.h"

#include <functional>
#include <optional>

namespace tv::core {
class Engine;
}

namespace tv::window {

class GameWindow;

// The window's frame loop. Each turn hands the waiting events to the engine, runs a frame and shows it, then
// waits as the pacer says. What a turn runs follows the application's state, as on a phone:
//  - in the foreground, a game frame as long as the clock says passed since the last (at most a quarter of a
//    second: a window dragged or a machine stalled resumes as if only that had passed);
//  - behind a full-screen advert, a paused frame: the advert's own time and the ad SDK's queues run, no
//    game frame does and scaled time stands still, and the advert's cover is shown until it closes;
//  - with the window's focus lost, as an app in the background, no frame at all: the turn only waits for the
//    window's next event.
// On a fixed frame time instead of the clock (a screenshot of a simulated moment) every turn is a frame of
// that time, run at once, whether or not the window has its focus.
class FrameLoop {
public:
    static constexpr float kLongestFrame = 0.25f;
    // How long a turn in the background waits for the window's next event.
    static constexpr int kBackgroundWaitMilliseconds = 100;

    FrameLoop(core::Engine& engine, GameWindow& window, FrameClock clock);
    FrameLoop(core::Engine& engine, GameWindow& window, float fixedFrameTime);

    // Sees each frame once drawn, before it is shown; false ends the loop.
    void setObserver(std::function<bool()> observer) { observer_ = std::move(observer); }

    // One turn; false once the window is closed or the observer has ended the loop.
    bool Turn();
    // Draws the frame just run, lets the observer see it, shows it and waits for the pacer; for a run whose
    // frames some other loop steps. False when the observer ends the loop.
    bool Show();

private:
    bool inBackground() const;
    float nextFrameTime();

    core::Engine& engine_;
    GameWindow& window_;
    std::optional<FrameClock> clock_;
    std::optional<FramePacer> pacer_;
    float fixedFrameTime_ = 0.0f;
    double last_ = 0.0;
    std::function<bool()> observer_;
};

} // namespace tv::window
