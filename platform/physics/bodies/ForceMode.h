#pragma once

namespace tv::physics {

// How a force or torque handed to a Rigidbody is applied: over the coming step or at once, and whether the
// body's mass (or inertia) divides it.
enum class ForceMode {
    Force,          // newtons, integrated over the step; mass matters
    Acceleration,   // metres per second squared, integrated over the step; mass ignored
    Impulse,        // newton seconds, at once; mass matters
    VelocityChange, // metres per second, at once; mass ignored
};

} // namespace tv::physics
