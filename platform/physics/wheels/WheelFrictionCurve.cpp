/*
 * Works out tyre grip piece by piece, from the magnitude of the slip alone, so braking and
 * driving, or left and right, give the same value.
 */
#include "platform/physics/wheels/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace tv::physics {

float WheelFrictionCurve::Evaluate(float slip) const {
    const float s = std::abs(slip);
    // The negated comparison also catches a NaN slip, which gives 0.
    if (!(s > 0.0f)) {
        return 0.0f;
    }
    if (s < extremumSlip) {
        const float t = s / extremumSlip;
        return extremumValue * t * (2.0f - t);
    }
    if (s < asymptoteSlip) {
        const float u = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        return extremumValue + (asymptoteValue - extremumValue) * u * u * (3.0f - 2.0f * u);
    }
    return asymptoteValue;
}

float WheelFrictionCurve::Peak() const {
    return std::max(extremumValue, asymptoteValue);
}

} // namespace tv::physics
