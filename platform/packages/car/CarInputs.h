#pragma once

namespace tv::packages {

// One frame's driver commands for a car. Whoever drives (the on-screen buttons, the keyboard, a test or an
// autopilot) fills in this record and the car reads only this, so every driver moves the car the same way.
struct CarInputs {
    float throttle = 0.0f;  // 0..1
    float brake = 0.0f;     // 0..1; at a standstill it backs the car up
    float steer = 0.0f;     // -1 full left .. 1 full right
    float handbrake = 0.0f; // 0..1, locks the rear wheels
    bool boost = false;     // extra power while held and fuel remains
};

} // namespace tv::packages
