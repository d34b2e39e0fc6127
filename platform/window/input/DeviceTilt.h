#pragma once

#include <glm/vec3.hpp>

#include <SDL2/SDL_sensor.h>
#include <SDL2/SDL_video.h>

union SDL_Event;

namespace tv::input {
class InputState;
}

namespace tv::window {

// How the device is tilted, for the tilt steering: the device's accelerometer where it has one, else the
// arrow keys. Readings reach the input state in the engine's form: in g, x along the screen's width and y
// along its height as the player holds it, pointing the way gravity pulls (a phone lying flat face up reads
// (0, 0, -1), tipped to the right a positive x).
class DeviceTilt {
public:
    // Tipping the device this far with a key held gives half a g sideways.
    static constexpr float kKeyTiltDegrees = 30.0f;

    // Opens the device's first accelerometer, when it has one.
    DeviceTilt();
    ~DeviceTilt();
    DeviceTilt(const DeviceTilt&) = delete;
    DeviceTilt& operator=(const DeviceTilt&) = delete;

    bool present() const { return sensor_ != nullptr; }
    // Passes a reading of the accelerometer on; false for any other event.
    bool Handle(const SDL_Event& event, input::InputState& input) const;
    // Without an accelerometer: the device tipped right (1) or left (-1) while that key is held, level (0)
    // otherwise.
    void Keys(int sideways, input::InputState& input) const;

    // A reading as SDL gives it (metres per second squared in the device's own axes, portrait, pointing away
    // from the ground) in the engine's form, for the way the screen is turned.
    static glm::vec3 FromSensor(const float values[3], SDL_DisplayOrientation orientation);
    static glm::vec3 FromKeys(int sideways);

private:
    SDL_Sensor* sensor_ = nullptr;
    bool subsystem_ = false;
};

} // namespace tv::window
