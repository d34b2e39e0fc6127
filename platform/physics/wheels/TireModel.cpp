/*
 * Works out one tyre's forces and new spin for a step, keeping no state between calls. Step spins
 * the wheel freely first, reads slip from that spin, turns slip into forces scaled by load, then
 * limits them by the shared grip ellipse and by what one step can use up. Only then does the
 * road's reaction act on the spin, so the order of these stages matters.
 */
#include "platform/physics/wheels/TireModel.h"

#include <algorithm>
#include <cmath>

namespace tv::physics {
namespace {

float Sign(float value) {
    return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
}

float ClampMagnitude(float value, float limit) {
    return std::clamp(value, -limit, limit);
}

} // namespace

float TireModel::ForwardSlip(float forwardSpeed, float surfaceSpeed) {
    // At 20 m/s over the ground with the tread at 22 m/s the slip is 0.1; a locked wheel at that
    // speed gives -1.
    return (surfaceSpeed - forwardSpeed) / std::max(std::abs(forwardSpeed), kMinimumSlipSpeed);
}

float TireModel::SidewaysSlip(float forwardSpeed, float sidewaysSpeed) {
    return std::atan2(sidewaysSpeed, std::max(std::abs(forwardSpeed), kMinimumSlipSpeed));
}

TireModel::Result TireModel::Step(const Input& in, const WheelFrictionCurve& forward,
                                  const WheelFrictionCurve& sideways) {
    Result out;
    const float dt = in.step;
    // The wheel first turns under motor, brake and damping alone; the brake may stop it but never reverse it,
    // and what the brake has left over this step still holds the wheel against the road below.
    float brakeLeft = (in.brakeTorque + in.dampingRate * std::abs(in.angularVelocity)) * dt;
    // Spends from a budget of angular impulse shared by both calls. With inertia 1.6, spin 10 and
    // a budget of 8, it uses 8 and leaves spin 5 with nothing for the second call.
    auto brakeTowardZero = [&](float spin) {
        const float used = std::min(std::abs(spin) * in.inertia, brakeLeft);
        brakeLeft -= used;
        return spin - Sign(spin) * used / in.inertia;
    };
    const float freeSpin = brakeTowardZero(in.angularVelocity + dt * in.motorTorque / in.inertia);
    const float freeSurface = freeSpin * in.radius;

    // Without a nominal load the factor is 0, so grip vanishes and only motor, brake and damping
    // act.
    const float load =
        in.nominalLoad > 0.0f ? std::clamp(in.load / in.nominalLoad, 0.0f, kMaximumLoadFactor) : 0.0f;
    const float forwardGrip = forward.stiffness * load;
    const float sidewaysGrip = sideways.stiffness * load;
    const float forwardSlip = ForwardSlip(in.forwardSpeed, freeSurface);
    out.sidewaysSlip = SidewaysSlip(in.forwardSpeed, in.sidewaysSpeed);
    float fx = Sign(forwardSlip) * forward.Evaluate(forwardSlip) * forwardGrip;
    float fy = -Sign(out.sidewaysSlip) * sideways.Evaluate(out.sidewaysSlip) * sidewaysGrip;

    const float peakX = forward.Peak() * forwardGrip;
    const float peakY = sideways.Peak() * sidewaysGrip;
    if (peakX > 0.0f && peakY > 0.0f) {
        const float used = (fx / peakX) * (fx / peakX) + (fy / peakY) * (fy / peakY);
        if (used > 1.0f) {
            // Both axes at their peak give used = 2, so each force shrinks to about 0.71 of its
            // peak.
            const float scale = 1.0f / std::sqrt(used);
            fx *= scale;
            fy *= scale;
        }
    }
    // A zero step would divide by zero in these limits.
    if (dt > 0.0f) {
        const float mobility =
            in.radius * in.radius / in.inertia + (in.forwardMass > 0.0f ? 1.0f / in.forwardMass : 0.0f);
        fx = ClampMagnitude(fx, std::abs(freeSurface - in.forwardSpeed) / (mobility * dt));
        fy = ClampMagnitude(fy, in.sidewaysMass * std::abs(in.sidewaysSpeed) / dt);
    }
    out.forwardForce = fx;
    out.sidewaysForce = fy;
    out.angularVelocity = brakeTowardZero(freeSpin - dt * fx * in.radius / in.inertia);
    // The slip that remains once the road has pulled the wheel toward the ground speed.
    out.forwardSlip = ForwardSlip(in.forwardSpeed, out.angularVelocity * in.radius);
    return out;
}

} // namespace tv::physics
