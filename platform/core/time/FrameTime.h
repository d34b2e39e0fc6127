#pragma once

#include <cstdint>

namespace tv::core {

// The engine's clocks for one frame. Scaled time follows the time scale; unscaled time follows the real
// deltas the frame driver passes in, so tests and headless runs choose time exactly and never sleep.
struct FrameTime {
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 0.3333333f;

    float timeScale = 1.0f;
    float fixedDeltaTime = kDefaultFixedDeltaTime;
    float maximumDeltaTime = kMaximumDeltaTime;

    float deltaTime = 0.0f;         // scaled; reads the fixed step inside the fixed-step loop
    float unscaledDeltaTime = 0.0f; // the real delta of this frame, uncapped
    double time = 0.0;              // scaled time since start
    double unscaledTime = 0.0;      // real time since start
    double fixedTime = 0.0;         // scaled time of the last fixed step
    double sceneLoadTime = 0.0;     // scaled time at which the running scene was loaded
    double fixedAccumulator = 0.0;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
    float frameDeltaTime = 0.0f; // the scaled frame delta, kept while deltaTime reads the fixed step

    // The game clock as code reads it: inside the fixed-step loop it is the time of the step being run, so
    // a delay timed from a fixed step is measured in steps and does not jump by a whole frame.
    double gameTime() const { return inFixedStep ? fixedTime : time; }
};

} // namespace tv::core
