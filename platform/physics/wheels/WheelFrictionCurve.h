#pragma once

namespace tv::physics {

// How much grip a tyre gives for how much it slips, in one direction (forward or sideways).
//
// The value at a slip s (its absolute value) is a force in newtons at the wheel's nominal load (its share of
// the body's weight standing still); the tyre model multiplies it by `stiffness` and by the actual load over
// the nominal one. The shape is the usual rise to a peak, then a settle:
//   0 .. extremumSlip:             rises from 0 to extremumValue, steep at first and flat at the peak
//                                  (value = extremumValue * t * (2 - t), t = s / extremumSlip);
//   extremumSlip .. asymptoteSlip: eases from extremumValue to asymptoteValue (a smooth step);
//   beyond asymptoteSlip:          stays at asymptoteValue.
// Forward slip is the slip ratio (wheel surface speed minus ground speed, over the ground speed, at least
// 1 m/s); sideways slip is the slip angle in radians (0 rolling straight, about 1.57 sliding fully sideways).
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 3000.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 2000.0f;
    float stiffness = 1.0f;

    // The curve's value (without stiffness) at |slip|.
    float Evaluate(float slip) const;
    // The largest value the curve reaches.
    float Peak() const;

    bool operator==(const WheelFrictionCurve&) const = default;

    // The defaults suit a wheel carrying about 300 kg (a 1200 kg car on four wheels): a peak near its load.
    static WheelFrictionCurve DefaultForward() { return {}; }
    static WheelFrictionCurve DefaultSideways() { return {0.25f, 3000.0f, 0.7f, 2250.0f, 1.0f}; }
};

} // namespace tv::physics
