#include "platform/window/input/DeviceTilt.h"

#include "platform/core/math/Mathf.h"
#include "platform/input/InputState.h"

#include <SDL2/SDL.h>

#include <cmath>

namespace tv::window {

DeviceTilt::DeviceTilt() {
    subsystem_ = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
    if (!subsystem_) {
        return;
    }
    for (int i = 0; i < SDL_NumSensors() && sensor_ == nullptr; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            sensor_ = SDL_SensorOpen(i);
        }
    }
}

DeviceTilt::~DeviceTilt() {
    if (sensor_ != nullptr) {
        SDL_SensorClose(sensor_);
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
    }
}

bool DeviceTilt::Handle(const SDL_Event& event, input::InputState& input) const {
    if (event.type != SDL_SENSORUPDATE || sensor_ == nullptr ||
        event.sensor.which != SDL_SensorGetInstanceID(sensor_)) {
        return false;
    }
    input.SetAcceleration(FromSensor(event.sensor.data, SDL_GetDisplayOrientation(0)));
    return true;
}

void DeviceTilt::Keys(int sideways, input::InputState& input) const {
    if (!present()) {
        input.SetAcceleration(FromKeys(sideways));
    }
}

glm::vec3 DeviceTilt::FromSensor(const float values[3], SDL_DisplayOrientation orientation) {
    // SDL reads away from the ground in the portrait axes (x right, y to the top, z out of the screen); the
    // engine reads the pull of gravity in the axes of the screen as it is turned.
    const glm::vec3 g = glm::vec3(values[0], values[1], values[2]) / -SDL_STANDARD_GRAVITY;
    switch (orientation) {
    case SDL_ORIENTATION_PORTRAIT:
        return g;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
        return {-g.x, -g.y, g.z};
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
        // The left side up: the screen's right is the device's top.
        return {g.y, -g.x, g.z};
    default:
        // The right side up, as the game is played: the screen's right is the device's bottom.
        return {-g.y, g.x, g.z};
    }
}

glm::vec3 DeviceTilt::FromKeys(int sideways) {
    const float tip = static_cast<float>(sideways) * kKeyTiltDegrees * core::Mathf::Deg2Rad;
    return {std::sin(tip), 0.0f, -std::cos(tip)};
}

} // namespace tv::window
