#pragma once

#include "platform/input/KeyCode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace tv::input {

// A named input axis ("Horizontal", "Vertical", "Mouse X", "Mouse Y") and its smoothed value.
//
// Keyboard axes follow their keys the way the usual engine's do: while a key of the axis is held the value
// moves toward -1 or 1 by `sensitivity` per second, and with no key (or both) held it falls back toward 0 by
// `gravity` per second; with `snap`, pressing the opposite direction first drops the value to 0. With the
// defaults (3 and 3) a held key reaches full travel in 1/3 s and a released one is back at 0 in 1/3 s. The
// raw value is -1, 0 or 1 at once. The time base is the frame's real (unscaled) delta, so the controls still
// answer while the game is paused.
//
// Mouse axes are the pointer's movement in this frame times `sensitivity`, with no smoothing.
//
// A driver may set an analog value (a stick, a test): it then stands for both the smoothed and the raw value
// until it is cleared.
class VirtualAxis {
public:
    enum class Source { Keys, MouseX, MouseY };

    struct Definition {
        std::string name;
        Source source = Source::Keys;
        KeyCode negative = KeyCode::None;
        KeyCode positive = KeyCode::None;
        KeyCode altNegative = KeyCode::None;
        KeyCode altPositive = KeyCode::None;
        float gravity = 3.0f;
        float sensitivity = 3.0f;
        bool snap = true;
    };

    explicit VirtualAxis(Definition definition) : definition_(std::move(definition)) {}

    const Definition& definition() const { return definition_; }

    // One frame of the keyboard smoothing: from `current` toward `target` (-1, 0 or 1) over `dt` seconds.
    static float Smooth(float current, float target, float dt, const Definition& definition);

    // Advances the smoothed value once per frame; a second call in the same frame changes nothing.
    void AdvanceTo(std::uint64_t frame, float target, float dt);
    void Restart(std::uint64_t frame) { lastFrame_ = frame; }

    float smoothed() const { return analog_.value_or(value_); }
    std::optional<float> analog() const { return analog_; }
    void setAnalog(std::optional<float> value) { analog_ = value; }

private:
    Definition definition_;
    float value_ = 0.0f;
    std::uint64_t lastFrame_ = 0;
    std::optional<float> analog_;
};

} // namespace tv::input
