/*
 * Picks one source of driver commands per call and returns them as a record whose numbers are
 * within range. A handed-in record wins and is cleaned up first; otherwise the on-screen controls
 * are read if the settings choose a scheme and the scene has them, and the keyboard is the
 * fallback. Two things last between calls: the reference to the controls that were found, and
 * whether the latest handed-in record was bad.
 */
#include "platform/packages/car/CarInputReader.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/input/Input.h"
#include "platform/packages/car/CarSettings.h"
#include "platform/packages/car/CarTouchControls.h"

#include <algorithm>
#include <cmath>

namespace tv::packages {
namespace {

// The finite test has to come first, because std::clamp hands a NaN straight back. An infinity
// also reads as 0 here, not as 1.
float Clamp01(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

float ClampSteer(float value) {
    return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
}

} // namespace

CarInputs CarInputReader::Read(const core::GameObject& car, const CarInputs* external) {
    if (external != nullptr) {
        return sanitised(car, *external);
    }
    if (CarSettings::Instance().onScreenControlType != OnScreenControlType::None) {
        // The scene is searched only while the cached reference is empty. Without controls in the
        // scene the search repeats on each call and the keyboard drives.
        if (!touchControls_) {
            touchControls_ = core::FindObjectOfType<CarTouchControls>();
        }
        if (const CarTouchControls* controls = touchControls_.get()) {
            return FromTouchControls(*controls);
        }
    }
    return FromKeyboard();
}

CarInputs CarInputReader::sanitised(const core::GameObject& car, CarInputs in) {
    const bool bad = !std::isfinite(in.throttle) || !std::isfinite(in.brake) || !std::isfinite(in.steer) ||
                     !std::isfinite(in.handbrake);
    // The flag still describes the previous handed-in record here, so the error is logged on the
    // change from good to bad: bad, bad, good, bad logs twice.
    if (bad && !badInputReported_) {
        core::Debug::LogError("CarController on '" + car.name +
                              "': an input that is not a number is read as 0");
    }
    badInputReported_ = bad;
    in.throttle = Clamp01(in.throttle);
    in.brake = Clamp01(in.brake);
    in.handbrake = Clamp01(in.handbrake);
    in.steer = ClampSteer(in.steer);
    return in;
}

CarInputs CarInputReader::FromTouchControls(const CarTouchControls& controls) {
    CarInputs in;
    in.throttle = CarTouchControls::Pressed(controls.gasButton) ? 1.0f : 0.0f;
    in.brake = CarTouchControls::Pressed(controls.brakeButton) ? 1.0f : 0.0f;
    in.handbrake = CarTouchControls::Pressed(controls.handbrakeButton) ? 1.0f : 0.0f;
    in.boost = CarTouchControls::Pressed(controls.boostButton);
    switch (CarSettings::Instance().onScreenControlType) {
    case OnScreenControlType::SteeringWheel:
        in.steer = controls.steeringWheel;
        break;
    case OnScreenControlType::Tilt:
        // With 0.5 for full lock, a tilt of 0.25 steers 0.5, and 0.8 gives 1.6, which the clamp
        // below cuts to 1. A setting of zero or less steers straight instead of dividing by it.
        in.steer = controls.tiltForFullLock > 0.0f ? input::Input::acceleration().x / controls.tiltForFullLock
                                                   : 0.0f;
        break;
    default:
        // Both buttons held together cancel out to 0.
        in.steer = (CarTouchControls::Pressed(controls.rightButton) ? 1.0f : 0.0f) -
                   (CarTouchControls::Pressed(controls.leftButton) ? 1.0f : 0.0f);
        break;
    }
    in.steer = ClampSteer(in.steer);
    return in;
}

CarInputs CarInputReader::FromKeyboard() {
    using input::Input;
    using input::KeyCode;
    auto held = [](KeyCode a, KeyCode b) { return Input::GetKey(a) || Input::GetKey(b); };
    CarInputs in;
    in.throttle = held(KeyCode::W, KeyCode::UpArrow) ? 1.0f : 0.0f;
    in.brake = held(KeyCode::S, KeyCode::DownArrow) ? 1.0f : 0.0f;
    in.steer = (held(KeyCode::D, KeyCode::RightArrow) ? 1.0f : 0.0f) -
               (held(KeyCode::A, KeyCode::LeftArrow) ? 1.0f : 0.0f);
    in.handbrake = Input::GetKey(KeyCode::Space) ? 1.0f : 0.0f;
    in.boost = Input::GetKey(KeyCode::LeftShift);
    return in;
}

} // namespace tv::packages
