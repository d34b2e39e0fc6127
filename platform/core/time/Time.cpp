/*
 * Reads and writes the clocks of the current engine on behalf of static callers. Every getter goes
 * through Clocks and copies one value out, narrowing the double clocks to float at the last step.
 * The two setters check their argument first and write through the same reference, so a refused
 * value leaves the clock as it was.
 */
#include "platform/core/time/Time.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tv::core {
namespace {
// Looked up on each call and not kept, so the answer follows whichever engine is current.
FrameTime& Clocks() {
    return Engine::current().frameTime();
}
} // namespace

float Time::deltaTime() {
    return Clocks().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Clocks().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return Clocks().fixedDeltaTime;
}
float Time::time() {
    return static_cast<float>(Clocks().gameTime());
}
float Time::timeSinceLevelLoad() {
    const FrameTime& clocks = Clocks();
    // The first fixed steps after a load may lie a little before the load itself.
    return static_cast<float>(std::max(0.0, clocks.gameTime() - clocks.sceneLoadTime));
}
float Time::unscaledTime() {
    return static_cast<float>(Clocks().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(Clocks().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(Clocks().fixedTime);
}
float Time::timeScale() {
    return Clocks().timeScale;
}
std::uint64_t Time::frameCount() {
    return Clocks().frameCount;
}

void Time::setFixedDeltaTime(float seconds) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too;
    // infinity is caught by isfinite.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Debug::LogError("Time: fixed step must be a positive number of seconds, got " +
                        std::to_string(seconds));
        return;
    }
    Clocks().fixedDeltaTime = seconds;
}

void Time::setTimeScale(float scale) {
    // Zero passes, unlike for the fixed step.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Debug::LogError("Time: time scale must be zero or positive, got " + std::to_string(scale));
        return;
    }
    Clocks().timeScale = scale;
}

} // namespace tv::core
