#pragma once

namespace tv::physics {

// A spring with a damper and a rest target, as a wheel's suspension uses it.
struct JointSpring {
    float spring = 35000.0f; // newtons per metre of compression
    float damper = 4500.0f;  // newtons per metre per second of compression speed
    // Where the wheel rests under its share of the body's weight, as a fraction of the suspension travel:
    // 0 fully extended, 1 fully compressed.
    float targetPosition = 0.5f;

    bool operator==(const JointSpring&) const = default;
};

} // namespace tv::physics
