#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace tv::core {

// The small number helpers the game's code leans on, with the engine's conventions.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    static float Clamp(float value, float min, float max) {
        return std::clamp(value, min, std::max(min, max));
    }
    static int Clamp(int value, int min, int max) { return std::clamp(value, min, std::max(min, max)); }
    // The sum held within the range of int: a stored count or balance at an end stays there instead of
    // wrapping round to the other.
    static int AddClamped(int value, int delta) {
        const long long sum = static_cast<long long>(value) + delta;
        return static_cast<int>(
            std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float value) {
        return a == b ? 0.0f : Clamp01((value - a) / (b - a));
    }
    // A negative step moves away from the target, as the engine's does.
    static float MoveTowards(float current, float target, float maxDelta) {
        return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
    }
    // Halves go to the even neighbour (2.5 rounds to 2, 3.5 to 4).
    static int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
    static float Round(float value) { return std::nearbyint(value); }
    static int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
    static int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }
    static float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
    static bool Approximately(float a, float b) {
        return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-45f * 8.0f);
    }
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        return delta > 180.0f ? delta - 360.0f : delta;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Eases `current` toward `target` like a critically damped spring that settles in about `smoothTime`
    // seconds, never overshooting; `velocity` carries the spring's speed from one call to the next. A step
    // or smooth time that is not positive leaves the value where it is.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = std::numeric_limits<float>::infinity());
    // The same for an angle in degrees, along the shorter arc; the result stays on the same turn as
    // `current`, so a camera easing past 180 degrees does not spin the long way round.
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                                 float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());
};

} // namespace tv::core
