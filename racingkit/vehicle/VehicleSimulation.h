#pragma once

namespace tv {

namespace physics {
struct WheelFrictionCurve;
}

class VehicleControl;

// The second half of a kit car's physics step, on the car controller's own state:
//   1. first walk over the wheels (front right, front left, back right, back left): rev samples, brakes
//      and grip, the boost, the wheel models' spin, steer and height, and the ground under each wheel;
//   2. the engine: revs from the driven wheels through the gear, torque from the efficiency table;
//   3. second walk: motor torque to the driven wheels, steering to every wheel;
//   4. the engine sounds.
class VehicleSimulation {
public:
    static void Step(VehicleControl& car, float dt);
    // The engine's part of a step: the revs follow the driven wheels' average `revs` through the current
    // gear, and the result is the motor torque of this step.
    static float Engine(VehicleControl& car, float revs);

    // The forward friction curve past its peak, set when the wheels are built and again on every step.
    static void SetForwardCurve(physics::WheelFrictionCurve& curve);

    // The grip divisor never reaches zero, so the tyres never get an infinite stiffness.
    static constexpr float kMinimumSlipSum = 0.01f;
    // The sideways friction curve past its peak, set once when the wheels are built.
    static constexpr float kSidewaysAsymptoteGrip = 7500.0f; // N
    static constexpr float kSidewaysAsymptoteSlip = 2.0f;

private:
    struct Revs {
        float sum = 0.0f;
        int count = 0;
    };
    static void firstWalk(VehicleControl& car, float dt, Revs& revs);
    static void brakesAndGrip(VehicleControl& car, int index);
    static void setGrip(VehicleControl& car, int index);
    static void boost(VehicleControl& car, float dt);
    static void turnModel(VehicleControl& car, int index, float dt);
    static void ground(VehicleControl& car, int index, float dt);
    static void secondWalk(VehicleControl& car, float torque);
    static void engineSounds(VehicleControl& car);
};

} // namespace tv
