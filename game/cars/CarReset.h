#pragma once

namespace tv::core {
class Transform;
} // namespace tv::core

namespace tv::packages {
class CarController;
} // namespace tv::packages

namespace tv {

// Puts a stuck or overturned car back on its wheels: it stops dead (no speed, no spin, its mass settings
// fresh), its throttle is cut, it stands upright on its heading, lifted 2 m and moved 5 m along its parent's
// z axis.
class CarReset {
public:
    CarReset() = delete;

    static void PutBackOnWheels(packages::CarController& car, core::Transform& pose);
};

} // namespace tv
