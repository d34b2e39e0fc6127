#pragma once

#include <cstdint>

namespace tv::core {

// The running engine's clocks, read and set the way game code expects.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    // Scaled seconds since start; inside FixedUpdate, the time of that fixed step.
    static float time();
    // Scaled seconds since the running scene was loaded, read like time().
    static float timeSinceLevelLoad();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedTime();
    static float timeScale();
    // Negative or non-finite scales are refused with a log line; the scale stays as it was.
    static void setTimeScale(float scale);
    static std::uint64_t frameCount();
};

} // namespace tv::core
