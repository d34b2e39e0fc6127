/*
 * Runs one turn at a time: pump events, choose the kind of frame, step the engine, then draw,
 * present and pace. With a clock, frame times are measured and paced; with a fixed time there is
 * neither clock nor pacer, so turns never wait.
 */
#include "platform/window/loop/FrameLoop.h"

#include "platform/core/engine/Engine.h"
#include "platform/window/loop/GameWindow.h"

#include <algorithm>

namespace tv::window {

FrameLoop::FrameLoop(core::Engine& engine, GameWindow& window, FrameClock clock)
    : engine_(engine), window_(window), clock_(std::move(clock)), last_(clock_->now()) {
    // Built in the body because last_ is declared after pacer_ and so is not yet set when the
    // initialisers reach pacer_.
    pacer_.emplace(window.vsync(), window.refreshRate(), last_);
}

FrameLoop::FrameLoop(core::Engine& engine, GameWindow& window, float fixedFrameTime)
    : engine_(engine), window_(window), fixedFrameTime_(fixedFrameTime) {}

bool FrameLoop::inBackground() const {
    return clock_.has_value() && !window_.focused();
}

bool FrameLoop::Turn() {
    if (!window_.PumpEvents(inBackground() ? kBackgroundWaitMilliseconds : 0)) {
        return false;
    }
    // Asked again because the events just pumped may have changed the focus.
    if (inBackground()) {
        // The time away is no frame's time: the game resumes as it was.
        last_ = clock_->now();
        return true;
    }
    const float frameTime = nextFrameTime();
    if (window_.coveredByAdvert()) {
        engine_.StepPaused(frameTime);
    } else {
        engine_.Step(frameTime);
    }
    return Show();
}

float FrameLoop::nextFrameTime() {
    if (!clock_) {
        return fixedFrameTime_;
    }
    const double now = clock_->now();
    const auto elapsed = static_cast<float>(now - last_);
    // Takes the unclamped time, so a 1.5 s stall gives one frame of 0.25 s and the rest is
    // dropped, not carried over.
    last_ = now;
    return std::clamp(elapsed, 0.0f, kLongestFrame);
}

bool FrameLoop::Show() {
    window_.Draw();
    // Ending here leaves the drawn frame unpresented.
    if (observer_ && !observer_()) {
        return false;
    }
    window_.Present();
    if (pacer_) {
        const double wait = pacer_->WaitAfterFrame(clock_->now());
        if (wait > 0.0) {
            clock_->wait(wait);
        }
    }
    return true;
}

} // namespace tv::window
