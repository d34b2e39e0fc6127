#pragma once

#include "platform/physics/wheels/WheelFrictionCurve.h"

namespace tv::physics {

// The tyre of one wheel for one physics step, as pure functions: slip from the contact patch's speeds and the
// wheel's spin, forces from the friction curves, and the new spin. WheelCollider runs it per wheel and step;
// tests call it with plain numbers.
//
// Forces never overshoot: the forward force is at most what makes wheel and ground speed meet within the
// step, the sideways force at most what stops the sideways slide within the step, so a car standing still
// stays still and slow sliding settles instead of shaking. Forward and sideways grip share one friction
// ellipse (each force over its curve's peak), so a locked or spinning wheel loses side grip.
class TireModel {
public:
    // Below this forward speed (m/s) slip is measured against it, so slip stays finite when standing still.
    static constexpr float kMinimumSlipSpeed = 1.0f;
    // The load factor is capped, so a hard landing does not give a tyre unbounded grip.
    static constexpr float kMaximumLoadFactor = 3.0f;

    struct Input {
        float forwardSpeed = 0.0f;    // contact patch velocity over the ground along the tyre, m/s
        float sidewaysSpeed = 0.0f;   // along the tyre's right, m/s
        float angularVelocity = 0.0f; // wheel spin, rad/s; positive rolls forward
        float radius = 0.4f;
        float inertia = 1.6f;     // the wheel's spin inertia, kg m^2
        float load = 0.0f;        // the suspension's push, N
        float nominalLoad = 0.0f; // the wheel's share of the body's weight, N
        float forwardMass =
            0.0f; // the body's effective mass at the contact along the tyre, this wheel's share
        float sidewaysMass = 0.0f; // likewise across it
        float motorTorque = 0.0f;
        float brakeTorque = 0.0f;
        float dampingRate = 0.0f; // spin damping torque per rad/s
        float step = 0.02f;       // seconds
    };

    struct Result {
        float forwardSlip = 0.0f;
        float sidewaysSlip = 0.0f;
        float forwardForce = 0.0f;  // on the body, along the tyre
        float sidewaysForce = 0.0f; // on the body, along the tyre's right
        float angularVelocity = 0.0f;
    };

    static float ForwardSlip(float forwardSpeed, float surfaceSpeed);
    static float SidewaysSlip(float forwardSpeed, float sidewaysSpeed);
    static Result Step(const Input& input, const WheelFrictionCurve& forward,
                       const WheelFrictionCurve& sideways);
};

} // namespace tv::physics
